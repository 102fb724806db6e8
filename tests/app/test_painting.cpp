// Weight-map painting in the window, offscreen: the stroke arithmetic, the exclusive choice
// of colours, tools and sizes, strokes from the preview label into the manual weight maps of
// a generated three-exposure bracket, the fusion that follows, and the whole-map questions.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "app/weightstroke.h"
#include "calc/KQ_calc.h"
#include "kernels/openclmanager.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "series/exposureseries.h"
#include "widgets/hdrdialogs.h"
#include "windowtest.h"

namespace {

using windowtest::FusionCounter;
using windowtest::kHeight;
using windowtest::kWidth;

// Answers the next question box with yes or no once it is shown.
void AnswerNextQuestion(bool bYes, QString* pTitle)
{
    // A zero-delay timer fires only once an event loop runs, which here is the loop of the modal
    // box that the caller's following trigger opens; so the box is already the active modal widget
    // when the lambda looks for it.
    QTimer::singleShot(0, [bYes, pTitle] {
        auto* pBox = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
        // Without a modal HDRMessageBox the lambda does nothing and the title stays unset, which
        // the caller's comparison of the title then shows.
        if (!pBox) return;
        // The title is read before the click, because the click closes the box.
        if (pTitle) *pTitle = pBox->windowTitle();
        (bYes ? pBox->m_pYesButton : pBox->m_pNoButton)->click();
    });
}

// With BRIVANTO_SCREENSHOTS set (a folder), the screen is saved for a look by eye, e.g. under
// xvfb-run with QT_QPA_PLATFORM=xcb.
void Screenshot(QWidget* pWindow, const char* szName)
{
    // Without the variable no screenshot is taken and the test runs at full speed.
    const QString strFolder = qEnvironmentVariable("BRIVANTO_SCREENSHOTS");
    if (strFolder.isEmpty()) return;
    // The wait lets pending paint events reach the screen before it is grabbed.
    QTest::qWait(200);
    QScreen* pScreen = QGuiApplication::primaryScreen();
    // Only under xcb with a primary screen is the whole screen grabbed; on other platforms, such
    // as offscreen, the window renders itself.
    const QPixmap shot = pScreen && QGuiApplication::platformName() == "xcb" ? pScreen->grabWindow(0) : pWindow->grab();
    shot.save(strFolder + "/" + szName + ".png");
}

// Snapshot of a width × height map; the size_t product avoids int overflow for large maps.
std::vector<short> Copy(const short* pMap, int iWidth, int iHeight)
{
    return std::vector<short>(pMap, pMap + size_t(iWidth) * size_t(iHeight));
}

// One dab written from its definition, slowly: on the disc of integer radius R = int(radius)
// around the integer centre, row by row with half = int(sqrt(R² - dy²)), each pixel gets
// int((R² - dy² - dx²) × strength / radius² × 32767) in single precision, the sum clamped to
// ±32767; a flat dab sets the same disc to 0. Only pixels inside the map change.
void ReferenceDab(std::vector<short>& map, int iWidth, int iHeight, float fX, float fY, float fRadius,
                  float fStrength, bool bFlat)
{
    // Centre and radius are truncated, e.g. 150.7 becomes 150 and a radius of 15.9 becomes 15; a
    // radius below 1 leaves the map untouched.
    const int cx = int(fX), cy = int(fY), R = int(fRadius);
    if (R < 1) return;
    // q uses the float radius, not R: with radius 15 and strength 0.05, q = 0.05 / 225.
    const float q = fStrength / (fRadius * fRadius);
    for (int y = cy - R; y <= cy + R; ++y) {
        if (y < 0 || y >= iHeight) continue;
        // At dy = ±R, o is 0 and the half width is 0, so the disc's top and bottom rows are single
        // pixels.
        const int o = R * R - (y - cy) * (y - cy);
        const int iHalf = int(std::sqrt(double(o)));
        for (int x = cx - iHalf; x <= cx + iHalf; ++x) {
            if (x < 0 || x >= iWidth) continue;
            short& v = map[size_t(y) * iWidth + x];
            if (bFlat) {
                v = 0;
                continue;
            }
            // At the centre dx = dy = 0, so with R = 15 the value is 225 × q = 0.05 of full
            // weight; at the rim it falls to 0.
            float fAdd = float(o - (x - cx) * (x - cx)) * q;
            // The two single-precision steps are kept apart so the rounding follows the order the
            // header gives; another order can round differently and break the byte-for-byte
            // comparison. For 0.05 this gives about 1638.35, truncated to 1638.
            fAdd = fAdd * 32767.0f;
            // The sum is clamped to ±32767, so -32768 is never written.
            v = short(std::clamp(int(v) + int(fAdd), -32767, 32767));
        }
    }
}

// A pattern of offsets, different per map, so that a dab's edge and a zeroed disc both show.
void FillPattern(short* pMap, int iWidth, int iHeight, int iSeed)
{
    // Values lie in [-12000, 12000], far enough from ±32767 that a dab's edge is not hidden by
    // clamping; seeds 2i and 2i+1 make every map's pattern different.
    for (size_t k = 0; k < size_t(iWidth) * size_t(iHeight); ++k)
        pMap[k] = short(int((k * 37 + size_t(iSeed) * 101) % 24001) - 12000);
}

}  // namespace

// Each test that loads a bracket gets its own window in m_pWindow, which cleanup releases, so no
// window or painted map carries over into the next test.
class TestPainting : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase and stopped in cleanupTestCase; its user folder is reset before
    // every test.
    windowtest::Environment m_Env;
    // The bracket is written again into this folder by every LoadedWindow call.
    QTemporaryDir m_Images;
    // Owns the window under test; it is destroyed before the environment stops.
    std::unique_ptr<HDRMainWindow> m_pWindow;

    // fPreviewSize: the preview budget in megapixels for this load; 0 keeps the one the window's
    // options apply.
    HDRMainWindow* LoadedWindow(float fPreviewSize = 0.0f)
    {
        // An empty path list means the bracket could not be written; callers QVERIFY the null
        // result.
        const QStringList paths = windowtest::WriteBracket(m_Images.path() + "/bracket");
        if (paths.isEmpty()) return nullptr;
        // The previous window is destroyed before the new one is built, so at most one window
        // exists at a time.
        m_pWindow.reset();
        m_pWindow = fPreviewSize > 0.0f ? windowtest::WindowWithPreviewSize(fPreviewSize)
                                        : std::make_unique<HDRMainWindow>(-1, QString());
        HDRMainWindow* pWindow = m_pWindow.get();
        // The tool bar reports its visibility only inside a shown window.
        pWindow->show();
        KQ_UI_SetRawDevOnLoadMode(0);
        pWindow->loadExposureLatitude(paths);
        // Every test indexes the exposures 0 to 2, so anything other than exactly three loaded
        // exposures is treated as a failed load.
        if (!pWindow->Session().Series() || pWindow->Session().Series()->m_Exposures.size() != 3) return nullptr;
        return pWindow;
    }

    // Painting mode through its action: the colours go round the master (red dark, green
    // middle, blue bright) and red is picked.
    static void EnterPainting(HDRMainWindow* pWindow) { pWindow->editWeightMapsAct->trigger(); }

    static _QPreviewLabel* Label(HDRMainWindow* pWindow) { return pWindow->m_pImagePreview->m_pImageLabel; }

    // Sends a drag to the preview label: a press at the first point, one move per further point
    // and a release at the last; points must not be empty.
    static void Stroke(HDRMainWindow* pWindow, const QVector<QPoint>& points)
    {
        QWidget* pLabel = Label(pWindow);
        QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, points.first());
        for (int i = 1; i < points.size(); ++i) {
            // The move is built by hand so that its buttons state carries the held left button, as
            // a real drag does.
            QMouseEvent move(QEvent::MouseMove, QPointF(points[i]), pLabel->mapToGlobal(QPointF(points[i])),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pLabel, &move);
        }
        QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, points.last());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Env.Start());
    }

    void cleanupTestCase()
    {
        m_pWindow.reset();
        m_Env.Stop();
    }

    void init()
    {
        // Options reset per test, so a row that toggled preview mode does not leave the next test
        // in full-size mode.
        windowtest::ResetOptions();
        QVERIFY(m_Env.ResetUserFolder());
    }

    void cleanup() { m_pWindow.reset(); }

    void labelPointsMapToBothMaps_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("halving");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPoint>("label");
        QTest::addColumn<QPointF>("full");
        QTest::addColumn<QPointF>("previewMap");
        // At 100 % in preview mode a label pixel is a preview pixel: 200,100 stays 200,100 in the
        // preview map and divides by the scale 0.5 to 400,200 in the full map.
        QTest::newRow("100 %, preview half size") << 100 << 1 << true << 0.5f << QPoint(200, 100) << QPointF(400, 200)
                                                  << QPointF(200, 100);
        // At 200 % on the full picture the label divides by 2 to 100,50, and the preview map is
        // that times 0.25: 25,12.5.
        QTest::newRow("200 %, full size") << 200 << 1 << false << 0.25f << QPoint(200, 100) << QPointF(100, 50)
                                          << QPointF(25, 12.5);
        // At 50 %, 10,20 doubles to 20,40 working pixels and doubles again for the halving to
        // 40,80; the preview map is half of that.
        QTest::newRow("50 %, halved display") << 50 << 2 << false << 0.5f << QPoint(10, 20) << QPointF(40, 80)
                                              << QPointF(20, 40);
        // At 25 % in preview mode, 5,7 is 20,28 preview pixels and 20 / 0.2 = 100, 28 / 0.2 = 140
        // full pixels.
        QTest::newRow("25 %, preview") << 25 << 1 << true << 0.2f << QPoint(5, 7) << QPointF(100, 140)
                                       << QPointF(20, 28);
    }

    void labelPointsMapToBothMaps()
    {
        QFETCH(int, zoom);
        QFETCH(int, halving);
        QFETCH(bool, preview);
        QFETCH(float, scale);
        QFETCH(QPoint, label);
        QFETCH(QPointF, full);
        QFETCH(QPointF, previewMap);
        // Aggregate in field order: zoom percent, halving, preview mode, preview scale.
        const WeightStroke::SView view{zoom, halving, preview, scale};
        const WeightStroke::SPoint p = WeightStroke::MapPoint(label, view);
        // Float results are compared within 1e-4 rather than exactly.
        QVERIFY2(std::fabs(p.full.x() - full.x()) < 1e-4 && std::fabs(p.full.y() - full.y()) < 1e-4,
                 qPrintable(QString("full %1,%2").arg(p.full.x()).arg(p.full.y())));
        QVERIFY2(std::fabs(p.preview.x() - previewMap.x()) < 1e-4 && std::fabs(p.preview.y() - previewMap.y()) < 1e-4,
                 qPrintable(QString("preview %1,%2").arg(p.preview.x()).arg(p.preview.y())));
    }

    void closePointsAreSkippedByTheirWorkingDistance()
    {
        const WeightStroke::SView full100{100, 1, false, 1.0f};
        QVarLengthArray<QPoint, 256> stroke;
        // Each within 3 of the first on both axes: only the first is painted.
        for (QPoint p : {QPoint(100, 100), QPoint(101, 101), QPoint(102, 102), QPoint(100, 102)}) stroke.append(p);
        int iSkipped = -1;
        // PaintedPoints returns the kept points and writes the number of dropped ones into
        // iSkipped.
        QCOMPARE(WeightStroke::PaintedPoints(stroke, full100, iSkipped).size(), 1);
        QCOMPARE(iSkipped, 3);
        // 3 apart on one axis is far enough.
        stroke.append(QPoint(103, 100));
        stroke.append(QPoint(103, 110));
        QCOMPARE(WeightStroke::PaintedPoints(stroke, full100, iSkipped).size(), 3);
        QCOMPARE(iSkipped, 3);
        // At 50 % two label pixels are four working pixels: nothing is skipped.
        QVarLengthArray<QPoint, 256> line;
        // Ten points 2 label pixels apart on one row.
        for (int x = 0; x < 20; x += 2) line.append(QPoint(x, 5));
        QCOMPARE(WeightStroke::PaintedPoints(line, WeightStroke::SView{50, 1, false, 1.0f}, iSkipped).size(), 10);
        QCOMPARE(iSkipped, 0);
        // At 100 % the steps of 2 fall under the distance of 3, measured from the last painted
        // point: 0, 4, 8, 12 and 16 are kept and the five odd steps are skipped.
        QCOMPARE(WeightStroke::PaintedPoints(line, full100, iSkipped).size(), 5);
        QCOMPARE(iSkipped, 5);
    }

    void stampStrengthsAndSizes()
    {
        // The strength is negated and shared among the other exposures: 0.05 over 3 gives -0.05 /
        // 2, over 5 gives -0.05 / 4.
        QCOMPARE(WeightStroke::StampStrength(0.05f, 3), -0.025f);
        QCOMPARE(WeightStroke::StampStrength(0.05f, 5), -0.0125f);
        // With one or two exposures the share is not divided, giving the full -0.05.
        QCOMPARE(WeightStroke::StampStrength(0.05f, 1), -0.05f);
        QCOMPARE(WeightStroke::StampStrength(0.05f, 2), -0.05f);
        const float factors[5] = {0.25f, 0.5f, 1.0f, 2.0f, 3.0f};
        // Index 0 to 4 runs from small to large; any other index, such as 7, falls back to the
        // medium factor 1.
        for (int i = 0; i < 5; ++i) QCOMPARE(WeightStroke::SizeFactor(i), factors[i]);
        QCOMPARE(WeightStroke::SizeFactor(7), 1.0f);
    }

    void toolBarHoldsTheActionsInOrder()
    {
        // No bracket is loaded here: the bar is checked in its state before painting mode.
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString());
        HDRMainWindow* pWindow = m_pWindow.get();
        QToolBar* pBar = pWindow->m_pPaintToolBar;
        // The German title is compared literally, so a changed bar title fails here.
        QCOMPARE(pBar->windowTitle(), QString("Zeichenutensilien"));
        QVERIFY(pBar->isHidden());
        QStringList names;
        // Actions without an object name, such as separators, are left out of the order.
        for (QAction* pAction : pBar->actions())
            if (!pAction->objectName().isEmpty()) names << pAction->objectName();
        const QStringList expected = {"paintColorRedAct",     "paintColorGreenAct",      "paintColorBlueAct",
                                      "paintBrushAct",        "paintSoftenAct",          "paintFlatAct",
                                      "paintStampAct",        "paintEraseAct",           "paintSizeSmallAct",
                                      "paintSizeSmallMediumAct", "paintSizeMediumAct",   "paintSizeMediumLargeAct",
                                      "paintSizeLargeAct",    "paintFullDeGhostAct",     "paintFullEraseAct"};
        // Only the first named actions are compared; further named actions after them don't fail
        // the test.
        QCOMPARE(names.mid(0, expected.size()), expected);
        QVERIFY(pWindow->paintSizeMediumAct->isChecked());
        QCOMPARE(pWindow->CheckedBrushFactor(), 1.0f);
        // Before painting mode the colours and tools are disabled, while the whole-map erase is
        // already checkable.
        QVERIFY(!pWindow->paintColorRedAct->isEnabled());
        QVERIFY(!pWindow->paintBrushAct->isEnabled());
        QVERIFY(pWindow->paintFullEraseAct->isCheckable());
    }

    void choicesStayExclusive()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        CExposureSeries* pSeries = pWindow->Session().Series();
        EnterPainting(pWindow);
        QVERIFY(pWindow->IsPaintingMode());
        QVERIFY(pWindow->m_pPaintToolBar->isVisible());
        HDRExposureDockWidget* pDock = pWindow->m_pExposureSeriesDock;
        // Entering painting mode assigns red, green and blue to the dark, middle and bright
        // exposure.
        QCOMPARE(pDock->GetExposureByWeightColor(eWeightColorRed), pSeries->m_Exposures[0]);
        QCOMPARE(pDock->GetExposureByWeightColor(eWeightColorGreen), pSeries->m_Exposures[1]);
        QCOMPARE(pDock->GetExposureByWeightColor(eWeightColorBlue), pSeries->m_Exposures[2]);
        QCOMPARE(pWindow->CheckedWeightColor(), 0);
        // Tools are offered, none chosen: the preview does not paint yet.
        QVERIFY(pWindow->paintBrushAct->isEnabled());
        QVERIFY(!pWindow->paintStampAct->isEnabled());
        QVERIFY(!Label(pWindow)->IsPaintMode());

        QAction* red = pWindow->paintColorRedAct;
        QAction* green = pWindow->paintColorGreenAct;
        QAction* blue = pWindow->paintColorBlueAct;
        QAction* brush = pWindow->paintBrushAct;
        QAction* soften = pWindow->paintSoftenAct;
        QAction* flat = pWindow->paintFlatAct;
        QAction* stamp = pWindow->paintStampAct;
        QAction* erase = pWindow->paintEraseAct;
        struct SStep {
            QAction* pClick;
            std::vector<QAction*> checked;  // of the colours and tools
            bool bStampEnabled;
            bool bPaintMode;
        };
        // The stamp is enabled only while the brush, soften or flat tool is checked; the label
        // paints only while some tool is checked.
        const std::vector<SStep> steps = {
            {red, {red}, false, false},                 // the checked colour stays checked
            {green, {green}, false, false},
            {brush, {green, brush}, true, true},
            {stamp, {green, brush, stamp}, true, true},
            {erase, {green, erase}, false, true},        // the eraser has no stamp
            {soften, {green, soften}, true, true},
            {flat, {green, flat}, true, true},
            {flat, {green}, false, false},               // unchecking the tool stops painting
            {blue, {blue}, false, false},
            {brush, {blue, brush}, true, true},
        };
        const std::vector<QAction*> all = {red, green, blue, brush, soften, flat, stamp, erase};
        // After each click all eight colour and tool actions are checked against the table, and a
        // failure names the step and the action.
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i].pClick->trigger();
            for (QAction* pAction : all) {
                const bool bExpected =
                    std::find(steps[i].checked.begin(), steps[i].checked.end(), pAction) != steps[i].checked.end();
                QVERIFY2(pAction->isChecked() == bExpected,
                         qPrintable(QString("step %1: %2").arg(i).arg(pAction->objectName())));
            }
            QVERIFY2(stamp->isEnabled() == steps[i].bStampEnabled, qPrintable(QString("step %1").arg(i)));
            QVERIFY2(Label(pWindow)->IsPaintMode() == steps[i].bPaintMode, qPrintable(QString("step %1").arg(i)));
        }

        // Sizes: one at a time, the checked one stays; the preview's stroke carries the factor.
        pWindow->paintSizeLargeAct->trigger();
        // The second trigger confirms that clicking the checked size keeps it checked.
        pWindow->paintSizeLargeAct->trigger();
        QVERIFY(pWindow->paintSizeLargeAct->isChecked());
        for (QAction* pSize : {pWindow->paintSizeSmallAct, pWindow->paintSizeSmallMediumAct, pWindow->paintSizeMediumAct,
                               pWindow->paintSizeMediumLargeAct})
            QVERIFY(!pSize->isChecked());
        QCOMPARE(pWindow->CheckedBrushFactor(), 3.0f);
        QSignalSpy strokes(pWindow->m_pImagePreview, &HDRImagePreview::drawEnded);
        // Actual size sets 100 % zoom, so the click's label point is a working-picture pixel.
        pWindow->m_pImagePreview->actualSizeClicked();
        QTest::mouseClick(Label(pWindow), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(strokes.size(), 1);
        // The medium size is 600 × 0.1 × 0.5 = 30 full pixels; the large factor 3 makes it 90.
        QCOMPARE(strokes.first().at(1).toFloat(), 600.0f * 0.1f * 0.5f * 3.0f);

        // A right release quits the tool but keeps colour and size.
        QTest::mouseRelease(pWindow->m_pImagePreview->m_pScrollArea->viewport(), Qt::RightButton);
        // The tool and the stamp's availability go; the checks below show colour and size stay.
        QVERIFY(!brush->isChecked() && !stamp->isEnabled());
        QVERIFY(blue->isChecked());
        QVERIFY(pWindow->paintSizeLargeAct->isChecked());
        QVERIFY(!Label(pWindow)->IsPaintMode());
    }

    void aStrokePaintsWhereItWentAndFusesOnce()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        CExposureSeries* pSeries = pWindow->Session().Series();
        // Width equal to kWidth means every preview map has the full map's size and indices.
        QCOMPARE(pSeries->m_iPreviewWidth, kWidth);  // preview size 1 MP: previews are full size
        EnterPainting(pWindow);
        pWindow->paintColorBlueAct->trigger();  // the bright exposure
        pWindow->paintBrushAct->trigger();
        pWindow->m_pImagePreview->actualSizeClicked();
        QCOMPARE(pWindow->m_pImagePreview->GetZoom(), 100);

        CExposure* pBright = pSeries->m_Exposures[2];
        // Both map sizes of all three exposures and the fused 16-bit RGB preview are saved before
        // the stroke.
        std::vector<std::vector<short>> before, previewBefore;
        for (CExposure* e : pSeries->m_Exposures) {
            before.push_back(Copy(e->m_pManualWeightMap, e->m_iWidth, e->m_iHeight));
            previewBefore.push_back(Copy(e->m_pPreviewManualWeightMap, e->m_iPreviewWidth, e->m_iPreviewHeight));
        }
        const std::vector<unsigned short> resultBefore(pSeries->m_pPreviewBuffer,
                                                       pSeries->m_pPreviewBuffer + size_t(kWidth) * kHeight * 3);

        // A horizontal line through the sky, where the bright exposure is clipped white.
        QVector<QPoint> line;
        for (int x = 100; x <= 200; ++x) line << QPoint(x, 100);
        Screenshot(pWindow, "painting_before");
        // The counter records fusion passes while it exists; the whole stroke must trigger exactly
        // one, not one per dab.
        FusionCounter fusions;
        Stroke(pWindow, line);
        QCOMPARE(fusions.m_iPasses, 1);
        Screenshot(pWindow, "painting_after");

        // Brush radius: 600 * 0.05 / 2 = 15 full pixels around the painted points.
        const int iRadius = 15;
        int iRaised = 0;
        for (int i = 0; i < 3; ++i) {
            CExposure* e = pSeries->m_Exposures[i];
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const size_t k = size_t(y) * kWidth + x;
                    const int iDelta = e->m_pManualWeightMap[k] - before[i][k];
                    const int iPreviewDelta = e->m_pPreviewManualWeightMap[k] - previewBefore[i][k];
                    // The box bounds every disc of radius 15 around the line: x from 85 to 215, y
                    // from 85 to 115.
                    const bool bInside = x >= 100 - iRadius && x <= 200 + iRadius && std::abs(y - 100) <= iRadius;
                    // Outside the box, or on another exposure, neither map may change; inside, the
                    // bright map may only rise.
                    if (e != pBright || !bInside) {
                        QVERIFY2(iDelta == 0 && iPreviewDelta == 0,
                                 qPrintable(QString("exposure %1 changed at %2,%3").arg(i).arg(x).arg(y)));
                    } else {
                        QVERIFY(iDelta >= 0);
                        if (iDelta > 0) ++iRaised;
                    }
                }
        }
        // Along the line the weight rose by many overlapping dabs of 0.05 each.
        const size_t uiMid = size_t(100) * kWidth + 150;
        // 1638 is int(0.05 × 32767), one dab's centre value; more than five of them must have
        // piled up at 150,100.
        QVERIFY2(pBright->m_pManualWeightMap[uiMid] - before[2][uiMid] > 5 * 1638,
                 qPrintable(QString::number(pBright->m_pManualWeightMap[uiMid] - before[2][uiMid])));
        // The preview map is the same size here, so its value at the same index must equal the
        // full map's.
        QCOMPARE(pBright->m_pPreviewManualWeightMap[uiMid], pBright->m_pManualWeightMap[uiMid]);
        // The swept band covers about 100 × 31 + π × 15² ≈ 3800 pixels; rim pixels whose share
        // truncates to 0 don't rise, so the bound asks for most of the band, not all.
        QVERIFY(iRaised > 2500);

        // The result follows: brighter along the line, unchanged far away from it.
        const unsigned short* pAfter = pSeries->m_pPreviewBuffer;
        // Index × 3 + 1 is the green channel of the RGB preview buffer.
        QVERIFY2(pAfter[uiMid * 3 + 1] > resultBefore[uiMid * 3 + 1] + 500,
                 qPrintable(QString("%1 -> %2").arg(resultBefore[uiMid * 3 + 1]).arg(pAfter[uiMid * 3 + 1])));
        for (QPoint far : {QPoint(500, 450), QPoint(50, 400), QPoint(400, 20)}) {
            const size_t k = (size_t(far.y()) * kWidth + far.x()) * 3 + 1;
            // Far points may drift by at most 64 out of 65535.
            QVERIFY2(std::abs(int(pAfter[k]) - int(resultBefore[k])) <= 64,
                     qPrintable(QString("%1,%2: %3 -> %4").arg(far.x()).arg(far.y()).arg(resultBefore[k]).arg(pAfter[k])));
        }
    }

    void stampAndEraseDabs()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        CExposureSeries* pSeries = pWindow->Session().Series();
        EnterPainting(pWindow);
        pWindow->paintColorGreenAct->trigger();  // the master
        pWindow->paintBrushAct->trigger();
        pWindow->paintStampAct->trigger();
        pWindow->m_pImagePreview->actualSizeClicked();
        std::vector<std::vector<short>> before;
        for (CExposure* e : pSeries->m_Exposures) before.push_back(Copy(e->m_pManualWeightMap, kWidth, kHeight));
        // Index of pixel 300,250, the click below and the centre of its dab.
        const size_t k = size_t(250) * kWidth + 300;
        QTest::mouseClick(Label(pWindow), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
        // One dab of radius 15: +0.05 on the master, -0.025 on each of the other two.
        QCOMPARE(pSeries->m_Exposures[1]->m_pManualWeightMap[k] - before[1][k], int(0.05f * 32767.0f));
        QCOMPARE(pSeries->m_Exposures[0]->m_pManualWeightMap[k] - before[0][k], int(-0.025f * 32767.0f));
        QCOMPARE(pSeries->m_Exposures[2]->m_pManualWeightMap[k] - before[2][k], int(-0.025f * 32767.0f));

        // The eraser writes both map sizes at their own coordinates.
        pWindow->paintEraseAct->trigger();
        // Choosing the eraser unchecks the stamp, so only the master map changes.
        QVERIFY(!pWindow->paintStampAct->isChecked());
        for (CExposure* e : pSeries->m_Exposures) {
            // Zeroed maps make the eraser's result absolute: its centre value is the dab itself.
            std::fill(e->m_pManualWeightMap, e->m_pManualWeightMap + size_t(kWidth) * kHeight, short(0));
            std::fill(e->m_pPreviewManualWeightMap, e->m_pPreviewManualWeightMap + size_t(kWidth) * kHeight, short(0));
        }
        QTest::mouseClick(Label(pWindow), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
        CExposure* pMaster = pSeries->m_Exposures[1];
        // The eraser's strength is -0.03: int(-983.01) = -983 in both map sizes.
        QCOMPARE(int(pMaster->m_pManualWeightMap[k]), int(-0.03f * 32767.0f));
        QCOMPARE(int(pMaster->m_pPreviewManualWeightMap[k]), int(-0.03f * 32767.0f));
        QCOMPARE(int(pSeries->m_Exposures[0]->m_pManualWeightMap[k]), 0);

        // Flat clears the disc again.
        pWindow->paintFlatAct->trigger();
        QTest::mouseClick(Label(pWindow), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
        // A flat dab writes 0 over the disc whatever the map held.
        QCOMPARE(int(pMaster->m_pManualWeightMap[k]), 0);
        QCOMPARE(int(pMaster->m_pPreviewManualWeightMap[k]), 0);
    }

    // A preview smaller than the picture: each tool's dabs land on both maps at their own
    // coordinates and radii (the preview's scaled by the preview scaling factor), byte for
    // byte as the dab's definition gives them.
    void dabsAtASmallerPreview_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<bool>("previewMode");  // the working picture: the preview or the full one
        // Only flat rows use the stamp; flat zeroes its disc whatever the strength, so one
        // strength serves every map.
        QTest::newRow("erase") << "erase" << false << true;
        QTest::newRow("flat") << "flat" << false << true;
        QTest::newRow("flat with stamp") << "flat" << true << true;
        QTest::newRow("brush (full-size map)") << "brush" << false << true;
        QTest::newRow("erase, full-size working picture") << "erase" << false << false;
        QTest::newRow("flat, full-size working picture") << "flat" << false << false;
    }

    void dabsAtASmallerPreview()
    {
        QFETCH(QString, tool);
        QFETCH(bool, stamp);
        QFETCH(bool, previewMode);
        // 0.1 MP for a 600 x 500 bracket: the preview is a bit over half the size.
        HDRMainWindow* pWindow = LoadedWindow(0.1f);
        QVERIFY(pWindow);
        CExposureSeries* pSeries = pWindow->Session().Series();
        // The preview scale is read after the load, since the 0.1 MP budget decides it.
        const float s = KQ_UI_GetPreviewScalingFactor();
        QVERIFY2(s > 0.3f && s < 0.8f, qPrintable(QString("%1, preview %2 x %3").arg(s).arg(pSeries->m_iPreviewWidth).arg(pSeries->m_iPreviewHeight)));
        // The preview width is the full width times s, truncated.
        QCOMPARE(pSeries->m_iPreviewWidth, int(float(kWidth) * s));
        // After init's reset the window starts in preview mode; toggling the button makes the full
        // picture the working one.
        if (!previewMode) pWindow->m_pImagePreview->m_pPreviewModeButton->toggle();
        QCOMPARE(COptions::getInstance()->m_bPreviewMode, previewMode);
        EnterPainting(pWindow);
        pWindow->paintColorGreenAct->trigger();  // the master
        const bool bFlat = tool == "flat";
        const bool bBrush = tool == "brush";
        (bFlat ? pWindow->paintFlatAct : bBrush ? pWindow->paintBrushAct : pWindow->paintEraseAct)->trigger();
        if (stamp) pWindow->paintStampAct->trigger();
        // The stamp is checked only in the rows that ask for it.
        QCOMPARE(pWindow->paintStampAct->isChecked(), stamp);
        pWindow->m_pImagePreview->actualSizeClicked();
        QCOMPARE(pWindow->m_pImagePreview->GetZoom(), 100);

        CExposure* pMaster = pSeries->m_Exposures[1];
        std::vector<std::vector<short>> full, preview;
        for (int i = 0; i < 3; ++i) {
            CExposure* e = pSeries->m_Exposures[i];
            // Seeds 2i and 2i + 1 give each of the six maps its own pattern.
            FillPattern(e->m_pManualWeightMap, e->m_iWidth, e->m_iHeight, 2 * i);
            FillPattern(e->m_pPreviewManualWeightMap, e->m_iPreviewWidth, e->m_iPreviewHeight, 2 * i + 1);
            full.push_back(Copy(e->m_pManualWeightMap, e->m_iWidth, e->m_iHeight));
            preview.push_back(Copy(e->m_pPreviewManualWeightMap, e->m_iPreviewWidth, e->m_iPreviewHeight));
        }

        // At 100 % a label pixel is a pixel of the working picture. The second point lies within
        // 3 of the first and is skipped; the third is painted.
        QSignalSpy strokes(pWindow->m_pImagePreview, &HDRImagePreview::drawEnded);
        // 151,121 is within 3 of 150,120 on both axes and is dropped; 170,128 is 20 away and is
        // painted.
        Stroke(pWindow, {QPoint(150, 120), QPoint(151, 121), QPoint(170, 128)});
        QCOMPARE(strokes.size(), 1);
        const float fBrushSize = strokes.first().at(1).toFloat();
        // The spy's second argument is the brush size: medium, 30 full-picture pixels.
        QCOMPARE(fBrushSize, 600.0f * 0.1f * 0.5f);  // medium size, in full-picture pixels

        // The brush adds 0.05 and the eraser -0.03; flat ignores the strength.
        const float fStrength = bBrush ? 0.05f : -0.03f;
        // Dabs are replayed in stroke order, since each adds to and clamps the map the one before
        // left.
        for (QPoint p : {QPoint(150, 120), QPoint(170, 128)}) {
            for (int i = 0; i < 3; ++i) {
                CExposure* e = pSeries->m_Exposures[i];
                // Without the stamp only the master map changes.
                if (e != pMaster && !stamp) continue;
                const float x = float(p.x()), y = float(p.y());
                // In preview mode label pixels are preview pixels and divide by s for the full
                // map; otherwise they are full pixels and multiply by s for the preview map. With
                // s = 0.5, label 150,120 would be full 300,240.
                const QPointF atFull = previewMode ? QPointF(x / s, y / s) : QPointF(x, y);
                const QPointF atPreview = previewMode ? QPointF(x, y) : QPointF(x * s, y * s);
                // The full map's radius is half the brush size, 15; the preview map's is s × 15.
                ReferenceDab(full[i], e->m_iWidth, e->m_iHeight, float(atFull.x()), float(atFull.y()),
                             fBrushSize / 2.0f, fStrength, bFlat);
                ReferenceDab(preview[i], e->m_iPreviewWidth, e->m_iPreviewHeight, float(atPreview.x()),
                             float(atPreview.y()), s * fBrushSize / 2.0f, fStrength, bFlat);
            }
        }
        for (int i = 0; i < 3; ++i) {
            CExposure* e = pSeries->m_Exposures[i];
            const std::vector<short> gotFull = Copy(e->m_pManualWeightMap, e->m_iWidth, e->m_iHeight);
            const std::vector<short> gotPreview =
                Copy(e->m_pPreviewManualWeightMap, e->m_iPreviewWidth, e->m_iPreviewHeight);
            for (auto [pGot, pWant, iWidth, szMap] :
                 {std::tuple(&gotFull, &full[i], e->m_iWidth, "full"),
                  std::tuple(&gotPreview, &preview[i], e->m_iPreviewWidth, "preview")}) {
                // The brush paints the full-size map only; its preview is rebuilt from that.
                if (bBrush && pGot == &gotPreview) continue;
                // The first differing value is reported as x = k mod width, y = k / width of that
                // map.
                const auto mismatch = std::mismatch(pGot->begin(), pGot->end(), pWant->begin());
                if (mismatch.first == pGot->end()) continue;
                const long k = long(mismatch.first - pGot->begin());
                QFAIL(qPrintable(QString("exposure %1, %2 map at %3,%4: %5, expected %6")
                                     .arg(i)
                                     .arg(szMap)
                                     .arg(k % iWidth)
                                     .arg(k / iWidth)
                                     .arg(*mismatch.first)
                                     .arg(*mismatch.second)));
            }
        }
    }

    void wholeMapQuestions()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        CExposureSeries* pSeries = pWindow->Session().Series();
        EnterPainting(pWindow);
        CExposure* pDark = pSeries->m_Exposures[0];
        // 777 marks one cell of the dark exposure in both map sizes, so an erase that is refused
        // or done shows there.
        pDark->m_pManualWeightMap[1234] = 777;
        pDark->m_pPreviewManualWeightMap[1234] = 777;
        {
            FusionCounter fusions;
            QString strTitle;
            // Answering no keeps the maps, leaves the action unchecked and starts no fusion.
            AnswerNextQuestion(false, &strTitle);
            pWindow->paintFullEraseAct->trigger();
            QCOMPARE(strTitle, QString("Weightmaps löschen"));
            QCOMPARE(int(pDark->m_pManualWeightMap[1234]), 777);
            QVERIFY(!pWindow->paintFullEraseAct->isChecked());
            QCOMPARE(fusions.m_iPasses, 0);
        }
        {
            FusionCounter fusions;
            // Answering yes clears both map sizes and fuses exactly once.
            AnswerNextQuestion(true, nullptr);
            pWindow->paintFullEraseAct->trigger();
            QCOMPARE(int(pDark->m_pManualWeightMap[1234]), 0);
            QCOMPARE(int(pDark->m_pPreviewManualWeightMap[1234]), 0);
            QVERIFY(!pWindow->paintFullEraseAct->isChecked());
            QCOMPARE(fusions.m_iPasses, 1);
        }
        {
            QString strTitle;
            AnswerNextQuestion(false, &strTitle);
            // Only the title and the unchecked action are tested for the de-ghosting question,
            // answered with no.
            pWindow->paintFullDeGhostAct->trigger();
            QCOMPARE(strTitle, QString("automatische Geisterbildkorrektur"));
            QVERIFY(!pWindow->paintFullDeGhostAct->isChecked());
        }
    }

    void paintingModeEndsWithItsToolBarAndPhase()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        EnterPainting(pWindow);
        pWindow->paintBrushAct->trigger();
        QVERIFY(Label(pWindow)->IsPaintMode());

        // Hiding the bar by its own toggle ends painting mode and clears the colours.
        pWindow->m_pPaintToolBar->toggleViewAction()->trigger();
        QVERIFY(!pWindow->IsPaintingMode());
        QVERIFY(!Label(pWindow)->IsPaintMode());
        QVERIFY(!pWindow->m_pExposureSeriesDock->GetExposureByWeightColor(eWeightColorRed));

        // Showing it alone does not start painting.
        pWindow->m_pPaintToolBar->toggleViewAction()->trigger();
        // The toggle alone leaves the bar hidden and painting mode off.
        QVERIFY(pWindow->m_pPaintToolBar->isHidden());
        QVERIFY(!pWindow->IsPaintingMode());

        // Assigning a first colour in the panel turns painting mode on with that colour.
        HDRExposureGroupBox* pBox = pWindow->m_pExposureSeriesDock->Box(2);
        emit pBox->selectWeightColor();
        QVERIFY(pWindow->IsPaintingMode());
        QVERIFY(pWindow->m_pPaintToolBar->isVisible());
        QCOMPARE(pWindow->CheckedWeightColor(), 0);
        QCOMPARE(pWindow->m_pExposureSeriesDock->GetExposureByWeightColor(eWeightColorRed),
                 pWindow->Session().Series()->m_Exposures[2]);

        // Leaving the HDR phase ends it.
        pWindow->updateDockWidgets(HDRMainWindow::ePostProcessingDock);
        QVERIFY(!pWindow->IsPaintingMode());
        QVERIFY(pWindow->m_pPaintToolBar->isHidden());

        // A stroke without a painted exposure fuses nothing.
        FusionCounter fusions;
        QVarLengthArray<QPoint, 256> stroke;
        stroke.append(QPoint(10, 10));
        // The slot is called directly with one point and size 30; with no painted exposure it must
        // start no fusion.
        pWindow->weightDrawEnded(stroke, 30.0f);
        QCOMPARE(fusions.m_iPasses, 0);
    }
};

// QTEST_MAIN builds the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestPainting)
#include "test_painting.moc"
