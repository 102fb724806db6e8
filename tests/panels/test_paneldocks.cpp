// Histogram, information and EXIF docks.
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdrinfodockwidget.h"

#include "widgets/hdrcollapsible.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace
{
// Builds an HTML table of iRows rows with uppercase <TR> tags. Row i shows "Key" followed by i, so
// "Key19" appears only when a 20-row table is displayed.
QString Table(int iRows)
{
    QString s = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">");
    for (int i = 0; i < iRows; ++i)
        s += QStringLiteral("<TR><TD width=\"125\">Key%1</TD><TD width=\"200\">%1</TD><TD width=\"200\">&nbsp;</TD></TR>")
                 .arg(i);
    return s + QStringLiteral("</table>");
}

// An exposure whose metadata tables are already read: main info (20 rows), advanced
// info (4 rows), a maker note (2 rows) and the comments, which are never shown.
CExposure* MakeExposure()
{
    // Allocated with new; the caller deletes it, and exifSectionsAndHeights does so while the dock
    // still shows the data.
    auto* pExposure = new CExposure;
    pExposure->SetFilePath(QStringLiteral("/photos/series/IMG_0001.JPG"));
    SExifData& exif = pExposure->m_ExifData;
    // Table index 0 holds the comments and index 3 is absent. Main, advanced and maker note fill
    // sections 0, 1 and 3 of the dock.
    exif.titles.insert(0, QStringLiteral("Comments"));
    exif.tables.insert(0, Table(1));
    exif.titles.insert(1, QStringLiteral("Exif - main info"));
    exif.tables.insert(1, Table(20));
    exif.titles.insert(2, QStringLiteral("Exif - advanced info"));
    // Lowercased so the row count can be seen to ignore the case of "<tr>".
    exif.tables.insert(2, Table(4).toLower());
    exif.titles.insert(4, QStringLiteral("Canon Makernote"));
    exif.tables.insert(4, Table(2));
    pExposure->m_bExifLoaded = true;
    return pExposure;
}
}

class TestPanelDocks : public QObject
{
    Q_OBJECT

private slots:
    // All four channel boxes start checked and cumulative unchecked. Every click on a box emits
    // updateHistogram once, whether it checks or unchecks. A click on the label emits
    // showHistogram, and closing the dock emits closeClicked.
    void histogramDock()
    {
        HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
        QVERIFY(dock.m_pLuminanceCheckBox->isChecked());
        QVERIFY(dock.m_pRedCheckBox->isChecked());
        QVERIFY(dock.m_pGreenCheckBox->isChecked());
        QVERIFY(dock.m_pBlueCheckBox->isChecked());
        QVERIFY(!dock.m_pCumulativeCheckBox->isChecked());
        QCOMPARE(dock.m_pHistogramLabel->size(), QSize(270, 160));
        QCOMPARE(dock.m_pRedCheckBox->toolTip(), QStringLiteral("<qt>tooltip Histogramm Rotanteil</qt>"));
        QVERIFY(dock.features() & QDockWidget::DockWidgetClosable);

        QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
        QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
        int iExpected = 0;
        for (QCheckBox* pBox : {dock.m_pLuminanceCheckBox, dock.m_pRedCheckBox, dock.m_pGreenCheckBox,
                                dock.m_pBlueCheckBox, dock.m_pCumulativeCheckBox})
        {
            pBox->click();
            QCOMPARE(update.count(), ++iExpected);
        }
        QCOMPARE(show.count(), 0);
        // The point (200, 100) lies inside the 270 by 160 label.
        QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(show.count(), 1);

        QPixmap pixmap(270, 160);
        pixmap.fill(Qt::red);
        dock.SetPixmap(pixmap);
        QCOMPARE(dock.m_pHistogramLabel->pixmap().size(), QSize(270, 160));

        QSignalSpy closed(&dock, &HDRHistogramDockWidget::closeClicked);
        dock.show();
        dock.close();
        QCOMPARE(closed.count(), 1);
    }

    // Area 0 stands for floating; such a dock is first added on the left and then floated.
    void infoDockSizesPerArea_data()
    {
        QTest::addColumn<int>("area");
        QTest::newRow("left") << (int)Qt::LeftDockWidgetArea;
        QTest::newRow("right") << (int)Qt::RightDockWidgetArea;
        QTest::newRow("top") << (int)Qt::TopDockWidgetArea;
        QTest::newRow("bottom") << (int)Qt::BottomDockWidgetArea;
        QTest::newRow("floating") << 0;
    }

    void infoDockSizesPerArea()
    {
        QFETCH(int, area);
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        window.resize(1200, 900);
        auto* pDock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
        window.addDockWidget(area ? (Qt::DockWidgetArea)area : Qt::LeftDockWidgetArea, pDock);
        pDock->setFloating(area == 0);
        pDock->UpdateText(QStringLiteral("<b>Hilfe</b>"));
        pDock->EnableFixedSize(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pDock->hide();
        pDock->show();
        QApplication::processEvents();

        // In the top and bottom areas the height is fixed at 120 and the width is free. At the
        // sides the width is fixed at 340 with a minimum height of 200. Floating, only the minimum
        // of 340 by 200 holds.
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
        {
            QCOMPARE(pDock->minimumHeight(), 120);
            QCOMPARE(pDock->maximumHeight(), 120);
            QTRY_COMPARE(pDock->height(), 120);
            QCOMPARE(pDock->minimumWidth(), 1);
        }
        else if (area != 0)
        {
            QCOMPARE(pDock->minimumWidth(), 340);
            QCOMPARE(pDock->maximumWidth(), 340);
            QTRY_COMPARE(pDock->width(), 340);
            QCOMPARE(pDock->minimumHeight(), 200);
            QCOMPARE(pDock->maximumHeight(), QWIDGETSIZE_MAX);
        }
        else
        {
            QCOMPARE(pDock->minimumSize(), QSize(340, 200));
            QCOMPARE(pDock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            QTRY_VERIFY(pDock->width() >= 340 && pDock->height() >= 200);
        }
        // The browser fills the dock less its margins.
        QTRY_COMPARE(pDock->m_pTextBrowser->width(), pDock->width() - 30);
        QCOMPARE(pDock->m_pTextBrowser->height(), pDock->height() - 30);
        QCOMPARE(pDock->m_sText, QStringLiteral("<b>Hilfe</b>"));

        // Turning fixed size off removes every limit and sets the size hint back to 1 by 1.
        pDock->EnableFixedSize(false);
        QCOMPARE(pDock->minimumSize(), QSize(1, 1));
        QCOMPARE(pDock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(pDock->sizeHint(), QSize(1, 1));
    }

    // Destroying the dock that was installed as the IHelpTextView host resets InfoDock() to null.
    void infoDockPointerClearedWithTheDock()
    {
        auto* pDock = new HDRInfoDockWidget(QStringLiteral("Informationen"));
        InstallHost<IHelpTextView>(pDock);
        delete pDock;
        QVERIFY(!InfoDock());
    }

    void infoDockFollowsAMove()
    {
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        window.resize(1200, 900);
        auto* pDock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, pDock);
        pDock->EnableFixedSize(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(pDock->maximumWidth(), 340);
        // Moving from the left to the bottom area switches the fixed width to a fixed height
        // without another call to EnableFixedSize.
        window.addDockWidget(Qt::BottomDockWidgetArea, pDock);
        QCOMPARE(pDock->maximumHeight(), 120);
        QCOMPARE(pDock->maximumWidth(), QWIDGETSIZE_MAX);
    }

    void exifSectionsAndHeights()
    {
        HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // Before any exposure: sections 1 and 2 open, nothing sized.
        QVERIFY(dock.m_pSections[0]->IsOpened());
        QVERIFY(dock.m_pSections[1]->IsOpened());
        for (int i = 2; i < 8; ++i)
            QVERIFY(!dock.m_pSections[i]->IsOpened());
        // Called before any exposure to cover the case of having no tables.
        dock.resizeContent();

        CExposure* pExposure = MakeExposure();
        dock.UpdateExif(pExposure);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Exif-Informationen: IMG_0001.JPG"));
        // Only the models present: main, advanced, maker note.
        const bool shown[8] = {true, true, false, true, false, false, false, false};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(!dock.m_pSections[i]->isHidden(), shown[i]);
        bool bMakerTitle = false;
        for (QLabel* pLabel : dock.m_pSections[3]->findChildren<QLabel*>())
            bMakerTitle |= pLabel->text() == QLatin1String("Canon Makernote");
        QVERIFY(bMakerTitle);
        QVERIFY(dock.m_pSectionBrowsers[0]->toPlainText().contains(QLatin1String("Key19")));

        // Open: 15 per row + 65; closed: 50; width 580.
        QCOMPARE(dock.m_pSections[0]->height(), 15 * 20 + 65);
        QCOMPARE(dock.m_pSections[1]->height(), 15 * 4 + 65);  // "<tr>" counted without case
        QCOMPARE(dock.m_pSections[3]->height(), 50);
        QCOMPARE(dock.m_pSections[0]->width(), 580);
        QCOMPARE(dock.m_pContentWidget->height(), 365 + 125 + 50 + 50);
        // Sections are 580 wide, the content 600, and the dock at most 620.
        QCOMPARE(dock.m_pContentWidget->width(), 600);
        QCOMPARE(dock.maximumWidth(), 620);

        // Opening a section resizes the content at once.
        dock.m_pSections[3]->Collapse(true);
        QCOMPARE(dock.m_pSections[3]->height(), 15 * 2 + 65);
        QCOMPARE(dock.m_pContentWidget->height(), 365 + 125 + 95 + 50);
        dock.m_pSections[0]->Collapse(false);
        QCOMPARE(dock.m_pSections[0]->height(), 50);

        // The defaults come back whatever the user opened, and are laid out.
        dock.ShowDefaultCategories();
        QVERIFY(dock.m_pSections[0]->IsOpened());
        QVERIFY(!dock.m_pSections[3]->IsOpened());
        QCOMPARE(dock.m_pSections[0]->height(), 365);
        QCOMPARE(dock.m_pSections[3]->height(), 50);

        // A new project deletes the exposure; the dock keeps working on its own copy.
        delete pExposure;
        dock.m_pSections[3]->Collapse(true);
        QCOMPARE(dock.m_pSections[3]->height(), 95);
        dock.m_pSections[1]->Collapse(false);
        QCOMPARE(dock.m_pSections[1]->height(), 50);
        QVERIFY(dock.m_pSectionBrowsers[0]->toPlainText().contains(QLatin1String("Key19")));

        // An exposure without metadata hides every section.
        CExposure bare;
        bare.m_bExifLoaded = true;
        bare.SetFilePath(QStringLiteral("/x/plain.tif"));
        dock.UpdateExif(&bare);
        for (int i = 0; i < 8; ++i)
            QVERIFY(dock.m_pSections[i]->isHidden());
        QCOMPARE(dock.m_pContentWidget->height(), 50);
    }

    void exifDockWidthDockedAndFloating()
    {
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        auto* pDock = new HDRExifDockwidget(QStringLiteral("Exif-Informationen"), &window);
        window.addDockWidget(Qt::RightDockWidgetArea, pDock);
        CExposure* pExposure = MakeExposure();
        pDock->UpdateExif(pExposure);
        delete pExposure;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Docked at the right, the width is fixed at 340; floating, it may range from 340 to 620.
        QCOMPARE(pDock->minimumWidth(), 340);
        QCOMPARE(pDock->maximumWidth(), 340);
        pDock->setFloating(true);
        pDock->hide();
        pDock->show();
        QCOMPARE(pDock->minimumWidth(), 340);
        QCOMPARE(pDock->maximumWidth(), 620);
    }
};

QTEST_MAIN(TestPanelDocks)
#include "test_paneldocks.moc"
