// The program's cursors: plain arrows before Init, the pictures with their hot
// spots after it, and plain arrows again once the application object is gone.
#include "hdrcursor.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <QTest>

#include <cstdio>
#include <memory>

namespace
{
struct SExpected
{
    const HDRCursorSlot* pCursor;
    const char* szName;
    QPoint hotSpot;
};

// Hot spots as the painting tools, the picker and the preview need them; the
// cross is centred on its 32 x 32 picture.
const SExpected s_Expected[] = {
    {&HDRCursor::Arrow, "Arrow", {0, 0}},
    {&HDRCursor::Pipette, "Pipette", {0, 31}},
    {&HDRCursor::ClosedHand, "ClosedHand", {8, 8}},
    {&HDRCursor::OpenHand, "OpenHand", {8, 8}},
    {&HDRCursor::Cross, "Cross", {16, 16}},
    {&HDRCursor::Paint, "Paint", {0, 0}},
    {&HDRCursor::PaintStamp, "PaintStamp", {0, 0}},
    {&HDRCursor::Smooth, "Smooth", {0, 0}},
    {&HDRCursor::SmoothStamp, "SmoothStamp", {0, 0}},
    {&HDRCursor::DeGhost, "DeGhost", {0, 0}},
    {&HDRCursor::Clear, "Clear", {0, 0}},
    {&HDRCursor::ClearStamp, "ClearStamp", {0, 0}},
};

bool NoneHeld()
{
    for (const SExpected& e : s_Expected)
        if (e.pCursor->IsHeld())
            return false;
    return true;
}

bool AllArrows()
{
    for (const SExpected& e : s_Expected)
        if ((*e.pCursor)->shape() != Qt::ArrowCursor || !(*e.pCursor)->pixmap().isNull())
            return false;
    return true;
}

int Alpha(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}
} // namespace

class TestHDRCursor : public QObject
{
    Q_OBJECT

private slots:
    void beforeInitAllArrows()
    {
        QVERIFY(NoneHeld());
        QVERIFY(AllArrows());
        // A widget can take one before Init.
        QWidget widget;
        widget.setCursor(HDRCursor::OpenHand);
        QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
    }

    void hotSpots()
    {
        HDRCursor::Init();
        for (const SExpected& e : s_Expected)
        {
            QVERIFY2((*e.pCursor)->shape() == Qt::BitmapCursor, e.szName);
            QVERIFY2((*e.pCursor)->pixmap().size() == QSize(32, 32), e.szName);
            QVERIFY2((*e.pCursor)->pixmap().hasAlphaChannel(), e.szName);
            QCOMPARE((*e.pCursor)->hotSpot(), e.hotSpot);
        }
        // Init again loads the same pictures.
        HDRCursor::Init();
        QCOMPARE(HDRCursor::Pipette->hotSpot(), QPoint(0, 31));
    }

    // The picture's pointing part lies on the hot spot.
    void picturesPointAtHotSpot()
    {
        const QImage pipette = HDRCursor::Pipette->pixmap().toImage();
        QVERIFY(Alpha(pipette, 0, 31) > 0 || Alpha(pipette, 1, 30) > 100);
        QCOMPARE(Alpha(pipette, 31, 0), 0);
        QCOMPARE(Alpha(pipette, 31, 31), 0);
        const QImage cross = HDRCursor::Cross->pixmap().toImage();
        QVERIFY(Alpha(cross, 16, 16) > 100);
        QVERIFY(Alpha(cross, 16, 4) > 100);
        QVERIFY(Alpha(cross, 4, 16) > 100);
        QCOMPARE(Alpha(cross, 4, 4), 0);
        for (const HDRCursorSlot* pTool : {&HDRCursor::Arrow, &HDRCursor::Paint, &HDRCursor::Smooth, &HDRCursor::DeGhost,
                                     &HDRCursor::Clear, &HDRCursor::PaintStamp, &HDRCursor::SmoothStamp,
                                     &HDRCursor::ClearStamp})
            QVERIFY(Alpha((*pTool)->pixmap().toImage(), 1, 1) > 100);
        const QImage hand = HDRCursor::OpenHand->pixmap().toImage();
        QVERIFY(Alpha(hand, 8, 8) > 100 || Alpha(hand, 9, 9) > 100);
    }

    void usableAsCursor()
    {
        QWidget widget;
        widget.setCursor(HDRCursor::Cross);
        QCOMPARE(widget.cursor().hotSpot(), QPoint(16, 16));
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        QCOMPARE(QApplication::overrideCursor()->hotSpot(), QPoint(0, 31));
        QApplication::restoreOverrideCursor();
    }

    void releaseRestoresArrows()
    {
        HDRCursor::Release();
        QVERIFY(NoneHeld());
        QVERIFY(AllArrows());
        HDRCursor::Init();
        QCOMPARE(HDRCursor::ClosedHand->hotSpot(), QPoint(8, 8));
    }
};

#include "test_hdrcursor.moc"

int main(int argc, char** argv)
{
    int iResult = 0;
    {
        QApplication app(argc, argv);
        TestHDRCursor test;
        iResult = QTest::qExec(&test, argc, argv);
        // The last case left the pictures loaded; they must be dropped while
        // the application object still exists.
    }
    if (!NoneHeld())
    {
        std::printf("FAIL: the cursors still hold their pictures after the application object ended\n");
        return 1;
    }
    return iResult;
}
