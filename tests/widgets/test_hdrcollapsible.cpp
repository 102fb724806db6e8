// The collapsible group box and the clickable exposure labels.
#include "hdrcollapsible.h"
#include "hdrexposurelabel.h"

#include "services/stylesheet.h"

#include <QApplication>
#include <QEnterEvent>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// Relies on the "silk" theme that initTestCase sets. The image is compared against the arrow
// label's pixmap to tell open from folded.
QImage ThemeArrow(const char* szName)
{
    return QIcon::fromTheme(QLatin1String(szName)).pixmap(16, 16).toImage();
}

QLabel* ArrowLabel(HDRCollapsible& box)
{
    // The arrow is the header's first label.
    auto* pHeader = box.findChild<HDRCollapsibleHeader*>();
    // Returns null when the box has no HDRCollapsibleHeader; value(0) also gives null when the
    // header has no labels.
    return pHeader ? pHeader->findChildren<QLabel*>().value(0) : nullptr;
}
} // namespace

class TestHDRCollapsible : public QObject
{
    Q_OBJECT

private slots:
    // The theme is set once for all tests. The up and down arrows must load and differ, otherwise
    // the arrow comparisons later could not tell an open box from a folded one.
    void initTestCase()
    {
        QIcon::setThemeName(QStringLiteral("silk"));
        QVERIFY(!ThemeArrow("CollapsableArrowUp").isNull());
        QVERIFY(ThemeArrow("CollapsableArrowUp") != ThemeArrow("CollapsableArrowDown"));
    }

    // A new box starts open with margins 11, 2, 11, 11, spacing 3 and the up arrow in a 22 by 22
    // label.
    void freshBox()
    {
        HDRCollapsible box;
        QVERIFY(box.IsOpened());
        QCOMPARE(box.MainLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
        QCOMPARE(box.MainLayout()->spacing(), 3);
        QCOMPARE(ArrowLabel(box)->pixmap().toImage(), ThemeArrow("CollapsableArrowUp"));
        QCOMPARE(ArrowLabel(box)->size(), QSize(22, 22));
        // After SetHeader the header holds exactly two labels: the arrow first, then the title.
        // The title's sheet has its codes already replaced.
        box.SetHeader(QStringLiteral("Exif - main info"));
        const QList<QLabel*> labels = box.findChild<HDRCollapsibleHeader*>()->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[1]->text(), QStringLiteral("Exif - main info"));
        QVERIFY(!labels[1]->styleSheet().contains(QStringLiteral("STYLE_")));
        QVERIFY(labels[1]->styleSheet().contains(QStringLiteral("#919191")));
    }

    void headerClickFolds()
    {
        QWidget window;
        auto* pLayout = new QVBoxLayout(&window);
        auto* pBox = new HDRCollapsible(&window);
        pLayout->addWidget(pBox);
        auto* pInside = new QLabel(QStringLiteral("inside"));
        auto* pKept = new QLabel(QStringLiteral("kept"));
        auto* pElsewhere = new QLabel(QStringLiteral("elsewhere"), &window);
        pLayout->addWidget(pElsewhere);
        // As the assertions below show, a true second argument puts the widget into the box's
        // layout, and a true third argument hides it with the box. pKept is in the layout but
        // stays visible, while pElsewhere stays in the window's layout but still folds.
        pBox->AddWidget(pInside, true, true);
        pBox->AddWidget(pKept, true, false);
        pBox->AddWidget(pElsewhere, false, true);
        QCOMPARE(pBox->MainLayout()->indexOf(pInside), 1);
        QCOMPARE(pBox->MainLayout()->indexOf(pElsewhere), -1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The spy must exist before the first click so it counts every collapse signal.
        QSignalSpy collapsed(pBox, &HDRCollapsible::collapse);
        auto* pHeader = pBox->findChild<HDRCollapsibleHeader*>();
        // Clicking the header near its top-left corner toggles the box. Here it folds the box,
        // sets the bottom margin to 2 and swaps in the down arrow.
        QTest::mouseClick(pHeader, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!pBox->IsOpened());
        QCOMPARE(collapsed.count(), 1);
        QVERIFY(!pInside->isVisible());
        QVERIFY(!pElsewhere->isVisible());
        QVERIFY(pKept->isVisible());
        QCOMPARE(pBox->MainLayout()->contentsMargins().bottom(), 2);
        QCOMPARE(ArrowLabel(*pBox)->pixmap().toImage(), ThemeArrow("CollapsableArrowDown"));

        // A second click reopens the box, shows both folding widgets again and restores the bottom
        // margin of 11.
        QTest::mouseClick(pHeader, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(pBox->IsOpened());
        QCOMPARE(collapsed.count(), 2);
        QVERIFY(pInside->isVisible());
        QVERIFY(pElsewhere->isVisible());
        QCOMPARE(pBox->MainLayout()->contentsMargins().bottom(), 11);
        QCOMPARE(ArrowLabel(*pBox)->pixmap().toImage(), ThemeArrow("CollapsableArrowUp"));
    }

    // Each step: the call, then whether the box is open, its bottom margin and
    // how many collapse() signals were seen so far.
    void foldTable()
    {
        HDRCollapsible box;
        QSignalSpy collapsed(&box, &HDRCollapsible::collapse);
        const struct
        {
            int iCall; // 0 Collapse(false), 1 Collapse(true), 2 header click slot
            bool bOpen;
            int iBottom;
            int iSignals;
        } steps[] = {
            {1, true, 11, 1}, // already open: still emits
            {0, false, 2, 2},
            {0, false, 2, 3}, // already folded: still emits
            {2, true, 11, 4},
            {2, false, 2, 5},
            {1, true, 11, 6},
        };
        // The steps run in sequence on one box and the spy counts are cumulative. Collapse(true)
        // opens and Collapse(false) folds, and each call emits collapse() even when the state does
        // not change. collapseClicked toggles, as in steps four and five: open, then folded.
        for (const auto& step : steps)
        {
            if (step.iCall == 2)
                box.collapseClicked();
            else
                box.Collapse(step.iCall == 1);
            QCOMPARE(box.IsOpened(), step.bOpen);
            QCOMPARE(box.MainLayout()->contentsMargins(), QMargins(11, 2, 11, step.iBottom));
            QCOMPARE(int(collapsed.count()), step.iSignals);
        }
    }

    // A layout inserted with true has its margins zeroed while folded and restored on reopening,
    // here 4, 5, 6, 7. A layout inserted with false keeps its margins throughout.
    void foldedLayoutMargins()
    {
        HDRCollapsible box;
        auto* pFolding = new QVBoxLayout;
        pFolding->setContentsMargins(4, 5, 6, 7);
        auto* pPlain = new QVBoxLayout;
        pPlain->setContentsMargins(1, 2, 3, 4);
        box.InsertLayout(pFolding, true);
        box.InsertLayout(pPlain, false);
        box.Collapse(false);
        QCOMPARE(pFolding->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(pPlain->contentsMargins(), QMargins(1, 2, 3, 4));
        box.Collapse(true);
        QCOMPARE(pFolding->contentsMargins(), QMargins(4, 5, 6, 7));
    }

    // Default label state: unchecked, highlighting on, not sticky, unlocked, selected border width
    // 2 and no style sheet. The weight-colour label is narrower at 24 by 60.
    void labelConstruction()
    {
        HDRExposureLabel label;
        QCOMPARE(label.size(), QSize(104, 60));
        QCOMPARE(label.frameShape(), QFrame::Box);
        QCOMPARE(label.lineWidth(), 1);
        QCOMPARE(label.alignment(), Qt::AlignCenter);
        QVERIFY(!label.m_bChecked);
        QVERIFY(label.m_bHighlighting);
        QVERIFY(!label.m_bStayChecked);
        QVERIFY(!label.m_bLocked);
        QCOMPARE(label.m_iSelectedBorderWidth, 2);
        QVERIFY(label.styleSheet().isEmpty());
        HDRExposureLabelWeightColor colour;
        QCOMPARE(colour.size(), QSize(24, 60));
    }

    // Each row sets the four flags and then makes one left press. With highlighting, a press
    // toggles the check, except that stayChecked only ever checks. Without highlighting the press
    // still emits clicked but leaves the state and sheet alone. A locked label does nothing and
    // emits nothing.
    void labelPress_data()
    {
        QTest::addColumn<bool>("highlighting");
        QTest::addColumn<bool>("stayChecked");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("style"); // "selected", "plain" or "" (untouched)
        QTest::newRow("default checks") << true << false << false << false << true << 1 << "selected";
        QTest::newRow("default unchecks") << true << false << false << true << false << 1 << "plain";
        QTest::newRow("stay checked keeps") << true << true << false << true << true << 1 << "selected";
        QTest::newRow("stay checked checks") << true << true << false << false << true << 1 << "selected";
        QTest::newRow("no highlighting") << false << false << false << false << false << 1 << "";
        QTest::newRow("no highlighting checked") << false << false << false << true << true << 1 << "";
        QTest::newRow("locked") << true << false << true << false << false << 0 << "";
    }

    void labelPress()
    {
        QFETCH(bool, highlighting);
        QFETCH(bool, stayChecked);
        QFETCH(bool, locked);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, checkedAfter);
        QFETCH(int, clicks);
        QFETCH(QString, style);
        HDRExposureLabel label;
        // Fields are set directly rather than through SetChecked, so the sheet is still empty
        // before the press. The "untouched" rows depend on this.
        label.m_bChecked = checkedBefore;
        label.m_bHighlighting = highlighting;
        label.m_bStayChecked = stayChecked;
        label.m_bLocked = locked;
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(label.m_bChecked, checkedAfter);
        QCOMPARE(int(clicked.count()), clicks);
        const QString sSheet = label.styleSheet();
        if (style.isEmpty())
            QVERIFY(sSheet.isEmpty());
        else if (style == QLatin1String("selected"))
        {
            // Width 2 comes from the default m_iSelectedBorderWidth, as selectedBorderWidth shows
            // by changing it to 3.
            QVERIFY(sSheet.contains(QStringLiteral("border-width: 2px")));
            QVERIFY(sSheet.contains(QStringLiteral("border-color: #8f8f9f")));
            QVERIFY(sSheet.contains(QStringLiteral("border-radius: 5px")));
        }
        else
        {
            QVERIFY(sSheet.contains(QStringLiteral("border-width: 1px")));
            QVERIFY(sSheet.contains(QStringLiteral("stop: 0 #2f2f2f, stop: 1 #3f3f3f")));
            QVERIFY(sSheet.contains(QStringLiteral("border-radius: 3px")));
        }
        QVERIFY(!sSheet.contains(QStringLiteral("STYLE_")));
    }

    void anyButtonToggles()
    {
        HDRExposureLabel label;
        // The right button checks and the middle button unchecks, so any button toggles.
        QTest::mousePress(&label, Qt::RightButton);
        QVERIFY(label.m_bChecked);
        QTest::mousePress(&label, Qt::MiddleButton);
        QVERIFY(!label.m_bChecked);
    }

    void receiverIsOverriddenByToggle()
    {
        HDRExposureLabel label;
        // The receiver unchecks the label while clicked is being handled, yet the label ends up
        // checked. The press's own state change therefore wins over a receiver's change.
        connect(&label, &HDRExposureLabel::clicked, &label, [&label] { label.SetChecked(false); });
        QTest::mousePress(&label, Qt::LeftButton);
        QVERIFY(label.m_bChecked);
    }

    void selectedBorderWidth()
    {
        HDRExposureLabel label;
        // SetChecked(true) draws the selected border with this width. UpdateStyle(false) redraws
        // the plain 1px sheet without changing m_bChecked.
        label.m_iSelectedBorderWidth = 3;
        label.SetChecked(true);
        QVERIFY(label.styleSheet().contains(QStringLiteral("border-width: 3px")));
        label.UpdateStyle(false);
        QVERIFY(label.styleSheet().contains(QStringLiteral("border-width: 1px")));
        QVERIFY(label.m_bChecked); // UpdateStyle leaves the state alone
    }

    void weightColourOnlyReports()
    {
        HDRExposureLabelWeightColor label;
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        // Three presses give three clicked signals, but the weight-colour label never checks and
        // never gets a style sheet.
        for (int i = 0; i < 3; ++i)
            QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 3);
        QVERIFY(!label.m_bChecked);
        QVERIFY(label.styleSheet().isEmpty());
    }

    void hoverSignals()
    {
        HDRExposureLabel label;
        QList<QString> order;
        connect(&label, &HDRExposureLabel::entered, [&order] { order << QStringLiteral("entered"); });
        connect(&label, &HDRExposureLabel::left, [&order] { order << QStringLiteral("left"); });
        // sendEvent delivers the events synchronously, so the order list is complete when the
        // comparison runs. The three points are local, scene and global positions.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&label, &leave);
        QCOMPARE(order, (QList<QString>{QStringLiteral("entered"), QStringLiteral("left")}));
    }
};

QTEST_MAIN(TestHDRCollapsible)
#include "test_hdrcollapsible.moc"
