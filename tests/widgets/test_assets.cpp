// The embedded look: the application style sheet, its pictures, the icon
// theme and every resource name the code asks for.
#include "hdrstylesheet.h"

#include "services/stylesheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace
{
// Every icon name the program's windows ask the "silk" theme for.
const char* const s_szIconNames[] = {
    // progress window and main window
    "ProgrammSmybol", "ProgressWait", "ProgressContinue", "ProgressStop", "menuProject",
    // actions
    "newProject", "openProject", "saveProject", "saveProjectAs", "loadImage", "loadExposureLatitude", "batchbrowser",
    "saveResultImage", "sendResultImageTo", "UndoSpeichern", "UndoLaden", "ProgramQuit", "editExposureLatitude",
    "editWeightMaps", "postProcessing", "rawdevelopment", "ResetWindowPositions", "properties", "batch", "Web", "Help",
    "About", "help", "showExifInfo", "histogramm", "StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4",
    "FrameColor",
    // weight painting
    "PaintRed", "PaintGreen", "PaintBlue", "PaintBrush", "PaintSoften", "PaintFlat", "PaintStamp", "PaintErase",
    "PaintSmall", "PaintSmallMedium", "PaintMedium", "PaintMediumLarge", "PaintLarge", "PaintDeGhostFull",
    "PaintEraseFull",
    // widget kit, exposure panel, preview, picker
    "CollapsableArrowUp", "CollapsableArrowDown", "ExposureDelete", "PreviewMode", "RealtimeMode",
    "RealtimeModeRefresh", "BorderPixel", "Zoom1to1", "ZoomFit2Screen", "Geometrie", "Mirror", "Flip", "RotateLeft",
    "RotateRight", "AlignScroll", "AlignDetail", "MergeSliderZero", "MergeSliderRGB", "Pipette", "PfeilRechts",
    // post-processing panel and lists
    "KontextMenuTMadd", "FilterListAllActive", "FilterListAllInActive", "FilterListEnhanceActive",
    "FilterListEnhanceInActive", "FilterListGeometryActive", "FilterListGeometryInActive",
    "FilterListLuminanceActive", "FilterListLuminanceInActive", "FilterListColorActive", "FilterListColorInActive",
    "FilterListSmoothActive", "FilterListSmoothInActive", "FilterListArtisticActive", "FilterListArtisticInActive",
    "StacklistAllActive", "StacklistUptothis", "StacklistOnlythis", "StacklistAllInActive", "FilmTypPre",
    "FilmTypPost", "KontextMenuActive", "KontextMenuInactive", "KontextMenuDuplicate", "KontextMenuToDefault",
    "KontextMenuTop", "KontextMenuBottom", "KontextMenuDelete", "KontextMenuDeleteAll",
    // presets, batch, settings
    "PresetCopy", "PresetToDefault", "PresetSave", "PresetEdit", "PresetDelete", "PresetCombine", "PresetCombineAdd",
    "SetDefault", "Continue", "BatchSeriesLoad", "BatchSeriesDeactivate", "BatchSeriesDelete", "BatchSeriesNew",
    "BatchImageCut", "BatchImagePaste", "BatchImageDelete"};

// The 30 codes the application style sheet uses; the other six of the table
// belong to the widgets' own style sheets.
const char* const s_szSheetCodes[] = {
    "STYLE_BACKGROUND+9", "STYLE_BACKGROUND+6", "STYLE_BACKGROUND+5", "STYLE_BACKGROUND+4", "STYLE_BACKGROUND+3",
    "STYLE_BACKGROUND+2", "STYLE_BACKGROUND+1", "STYLE_BACKGROUND", "STYLE_BORDERCOLOR+3", "STYLE_BORDERCOLOR+1",
    "STYLE_BORDERCOLOR", "STYLE_BOXCOLOR+1", "STYLE_BOXCOLOR-1", "STYLE_BOXCOLOR", "STYLE_BORDERRADIUS-3",
    "STYLE_BORDERRADIUS-2", "STYLE_BORDERRADIUS-1", "STYLE_BORDERRADIUS+1", "STYLE_BORDERRADIUS",
    "STYLE_PROBARTEXTCOL", "STYLE_TEXTCOLOR-4", "STYLE_TEXTCOLOR-1", "STYLE_TEXTCOLOR+1", "STYLE_TEXTCOLOR",
    "STYLE_MAINCOLOR-2", "STYLE_MAINCOLOR-1", "STYLE_MAINCOLOR+1", "STYLE_MAINCOLOR+2", "STYLE_MAINCOLOR+3",
    "STYLE_MAINCOLOR"};

// Reads the application style sheet as Latin-1 text with its STYLE_ codes still in place. If the
// file cannot be opened it returns an empty string, so the callers fail on their own checks. For
// example, in sectionsInOrder the first indexOf gives -1, and -1 is not greater than the starting
// -1.
QString RawSheet()
{
    QFile file(QString::fromLatin1(g_szApplicationStyleSheet));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll());
}

// Collects capture group iGroup of every non-overlapping match, in text order and with duplicates
// kept. Callers that need distinct values copy the list into a std::set. If nothing matches, the
// list is empty.
QStringList Matches(const QString& sText, const QRegularExpression& re, int iGroup = 1)
{
    QStringList found;
    for (auto it = re.globalMatch(sText); it.hasNext();)
        found << it.next().captured(iGroup);
    return found;
}

// Shared between CollectWarnings and styleSheetParsesAndPaints. The test clears it before
// installing the handler, so only messages from that test remain in it.
QStringList g_Warnings;
// Message handler that keeps the text of warning, critical and fatal messages and drops debug and
// info ones.
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& sMessage)
{
    // The offscreen platform's own notes are not about the style sheet.
    if (type != QtDebugMsg && type != QtInfoMsg && !sMessage.contains(QLatin1String("This plugin does not support")))
        g_Warnings << sMessage;
}
} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    // Works on the raw bytes. Where char is signed, any byte of 0x80 or above is negative and
    // fails the c >= 0x20 test, so the sheet must be plain ASCII plus newline, carriage return and
    // tab.
    void styleSheetIsPlainAsciiWithKnownCodes()
    {
        // Reads the file directly rather than through RawSheet, because the byte check must see
        // the bytes before any Latin-1 conversion.
        const QByteArray bytes = [] {
            QFile file(QString::fromLatin1(g_szApplicationStyleSheet));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(bytes.size() > 20000);
        for (const char c : bytes)
            QVERIFY((c >= 0x20 && c < 0x7f) || c == '\n' || c == '\r' || c == '\t');

        const QString sRaw = QString::fromLatin1(bytes);
        // Longest match first, as replacement order works.
        const QStringList codes = Matches(sRaw, QRegularExpression(QStringLiteral("(STYLE_[A-Z]+(?:[+-][0-9])?)")));
        // Repeated uses collapse in the set. The comparison fails both on a code in the sheet that
        // is not in s_szSheetCodes and on a listed code the sheet never uses.
        const std::set<QString> used(codes.begin(), codes.end());
        std::set<QString> expected;
        for (const char* sz : s_szSheetCodes)
            expected.insert(QLatin1String(sz));
        QCOMPARE(used, expected);
        // Every colour code stands after "#", every radius code alone.
        QVERIFY(!sRaw.contains(QRegularExpression(QStringLiteral("[^#]STYLE_(?!BORDERRADIUS)"))));
        QVERIFY(!sRaw.contains(QStringLiteral("#STYLE_BORDERRADIUS")));
    }

    // For every style index from 0 up to g_iStyleCodeCount - 1, the filled sheet must contain no
    // STYLE_ and each "#" hex run must be six digits. The lookahead rejects runs followed by an
    // identifier character, so "#2e2e2e;" is checked while the selector "#combine_addition" is
    // skipped. There, "c" is hex but the following "o" fails the lookahead. "#fff;" would fail the
    // size check.
    void noCodeLeftAfterReplacement()
    {
        const QString sRaw = RawSheet();
        for (int iStyle = 0; iStyle < g_iStyleCodeCount; ++iStyle)
        {
            const QString sFilled = ReplaceStyleSheetCodes(sRaw, iStyle);
            QVERIFY2(!sFilled.contains(QStringLiteral("STYLE_")), qPrintable(QString::number(iStyle)));
            // Colours became six hex digits after "#".
            for (const QString& sHex :
                 Matches(sFilled, QRegularExpression(QStringLiteral("#([0-9a-f]+)(?![0-9A-Za-z_])"))))
                QVERIFY2(sHex.size() == 6, qPrintable(sHex));
        }
        QString sRead;
        // With the default path, ReadStyleSheetFromCSS must return true and produce the same text
        // as filling style 0. For a resource that does not exist, it must return false.
        QVERIFY(ReadStyleSheetFromCSS(sRead));
        QCOMPARE(sRead, ReplaceStyleSheetCodes(sRaw, 0));
        QVERIFY(!ReadStyleSheetFromCSS(sRead, QStringLiteral(":/styles/missing.css")));
    }

    // Each selector's first occurrence must lie after the previous one's. The "\n{" suffix also
    // requires the brace to stand on the line after the selector name.
    void sectionsInOrder()
    {
        const QString sRaw = RawSheet();
        const char* const sections[] = {
            "QWidget\n{", "QScrollArea\n{", "QLabel\n{", "QMainWindow\n{", "QGroupBox\n{", "QProgressBar\n{",
            "QProgressBar::chunk", "QCheckBox\n{", "QListView\n{", "QToolTip\n{", "QDockWidget\n{", "QToolBar\n{",
            "QToolBar::separator:horizontal", "QToolButton\n{", "QToolBar QPushButton\n{", "QPushButton\n{",
            "QMenu\n{", "QMenuBar\n{", "QSlider\n{", "QTabBar::tab\n{", "QSpinBox, QDoubleSpinBox\n{",
            "QComboBox\n{", "QScrollBar:vertical\n{", "QScrollBar:horizontal\n{", "QTextBrowser\n{", "QTextEdit\n{",
            "QLineEdit\n{", "QWidget#properties_program", "QWidget#combine_addition", "QWidget#properties_calc",
            "QWidget#options_window", "QWidget#preset_combine_window", "QTabWidget#options_programm_tab::pane",
            "QTabWidget#combine_presets_tab::pane"};
        // Starts at -1, so the first section only has to exist. Any later section that is absent
        // returns -1 and fails, because iLast is by then at least 0.
        qsizetype iLast = -1;
        for (const char* sz : sections)
        {
            const qsizetype i = sRaw.indexOf(QLatin1String(sz));
            QVERIFY2(i > iLast, sz);
            iLast = i;
        }
    }

    // The capture takes everything between "url(" and ")", quotes included if there are any. The
    // ten named pictures are checked through the set, where count is 0 or 1. Every distinct
    // reference must then load as an image with an alpha channel.
    void pictureReferencesExist()
    {
        const QStringList urls = Matches(RawSheet(), QRegularExpression(QStringLiteral("url\\(([^)]+)\\)")));
        QVERIFY(urls.size() >= 10);
        std::set<QString> distinct(urls.begin(), urls.end());
        for (const char* sz : {":/checkbox_checked.png", ":/checkbox_unchecked.png", ":/checkbox_checked_hover.png",
                               ":/checkbox_unchecked_hover.png", ":/checkbox_checked_pressed.png",
                               ":/checkbox_unchecked_pressed.png", ":/checkbox_checked_disabled.png",
                               ":/checkbox_unchecked_disabled.png", ":/combobox_downarrow.png",
                               ":/combobox_downarrow_on.png"})
            QVERIFY2(distinct.count(QLatin1String(sz)) == 1, sz);
        for (const QString& sUrl : distinct)
        {
            const QImage image(sUrl);
            QVERIFY2(!image.isNull(), qPrintable(sUrl));
            QVERIFY2(image.hasAlphaChannel(), qPrintable(sUrl));
        }
    }

    // Qt reports a style sheet it cannot parse only as a warning.
    void styleSheetParsesAndPaints()
    {
        // Builds one widget of each kind the sheet has a section for. This includes a tab widget
        // named options_programm_tab for the "QTabWidget#options_programm_tab::pane" rule and a
        // push button inside the toolbar for "QToolBar QPushButton". Everything passed to the
        // layout, the toolbar or the window becomes a child and is deleted with the
        // stack-allocated window.
        QMainWindow window;
        window.setObjectName(QStringLiteral("main"));
        auto* pCentral = new QWidget;
        auto* pLayout = new QVBoxLayout(pCentral);
        auto* pGroup = new QGroupBox(QStringLiteral("Gruppe"));
        pGroup->setCheckable(true);
        pLayout->addWidget(pGroup);
        pLayout->addWidget(new QCheckBox(QStringLiteral("Luminanz")));
        auto* pBar = new QProgressBar;
        pBar->setValue(40);
        pLayout->addWidget(pBar);
        auto* pList = new QListWidget;
        pList->addItems({QStringLiteral("a"), QStringLiteral("b")});
        pList->setAlternatingRowColors(true);
        pList->item(0)->setCheckState(Qt::Checked);
        pLayout->addWidget(pList);
        pLayout->addWidget(new QPushButton(QStringLiteral("OK")));
        pLayout->addWidget(new QSlider(Qt::Horizontal));
        pLayout->addWidget(new QSpinBox);
        auto* pCombo = new QComboBox;
        pCombo->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        pLayout->addWidget(pCombo);
        pLayout->addWidget(new QLineEdit(QStringLiteral("Text")));
        pLayout->addWidget(new QTextBrowser);
        auto* pTabs = new QTabWidget;
        pTabs->setObjectName(QStringLiteral("options_programm_tab"));
        pTabs->addTab(new QWidget, QStringLiteral("Programm"));
        pLayout->addWidget(pTabs);
        auto* pScroll = new QScrollArea;
        pLayout->addWidget(pScroll);
        window.setCentralWidget(pCentral);
        auto* pTools = window.addToolBar(QStringLiteral("Werkzeugleiste"));
        pTools->addAction(QStringLiteral("x"));
        pTools->addSeparator();
        pTools->addWidget(new QPushButton(QStringLiteral("y")));
        window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
        auto* pDock = new QDockWidget(QStringLiteral("Informationen"));
        window.addDockWidget(Qt::RightDockWidgetArea, pDock);

        // The handler is installed only while the sheet is applied and the window is shown and
        // grabbed, so warnings raised during showing and painting are collected as well.
        g_Warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
        setStyleSheetFromCSS(&window);
        window.resize(800, 900);
        window.show();
        const bool bExposed = QTest::qWaitForWindowExposed(&window);
        const QImage shot = window.grab().toImage();
        const QImage central = pCentral->grab().toImage();
        // The previous handler is restored before any QVERIFY. A failing check returns from the
        // test at once and would otherwise leave CollectWarnings installed for later tests.
        qInstallMessageHandler(previous);
        QVERIFY(bExposed);
        QVERIFY2(g_Warnings.isEmpty(), qPrintable(g_Warnings.join(QLatin1Char('\n'))));
        // Shows that setStyleSheetFromCSS applies style index 0.
        QCOMPARE(window.styleSheet(), ReplaceStyleSheetCodes(RawSheet(), 0));
        // The dark scheme is applied: plain widgets on STYLE_BACKGROUND, the
        // main window's gradient ending in STYLE_BOXCOLOR.
        QCOMPARE(central.pixelColor(2, 2), QColor(0x2e, 0x2e, 0x2e));
        // Samples the pixel one row up from the bottom edge and two columns in from the right.
        QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 1), QColor(0x4e, 0x4e, 0x4e));
    }

    // For each listed name, the test checks four things. The name must be new in the list, since
    // insert reports false on a duplicate. The picture in the 16x16 folder must be 32 by 32 with
    // alpha and enough opaque pixels. The theme must resolve the name. Pixmaps requested at 16 and
    // at 32 must come back at those sizes.
    void iconThemeHasEveryName()
    {
        // The theme's index file must exist before the theme name is set, otherwise every
        // fromTheme lookup below would be null for a reason the loop could not name.
        QVERIFY(QFile::exists(QStringLiteral(":/icons/silk/index.theme")));
        QIcon::setThemeName(QStringLiteral("silk"));
        std::set<QString> names;
        for (const char* sz : s_szIconNames)
        {
            const QString sName = QLatin1String(sz);
            QVERIFY2(names.insert(sName).second, sz);
            const QImage image(QStringLiteral(":/icons/silk/16x16/") + sName + QStringLiteral(".png"));
            QVERIFY2(image.size() == QSize(32, 32), sz);
            QVERIFY2(image.hasAlphaChannel(), sz);
            // Counts pixels with alpha above 128. More than 40 of the 1024 pixels, about four
            // percent, are required, which rejects pictures that are nearly empty.
            int iOpaque = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    iOpaque += qAlpha(image.pixel(x, y)) > 128;
            QVERIFY2(iOpaque > 40, sz);
            const QIcon icon = QIcon::fromTheme(sName);
            QVERIFY2(!icon.isNull(), sz);
            QVERIFY2(icon.pixmap(16, 16).size() == QSize(16, 16), sz);
            QVERIFY2(icon.pixmap(32, 32).size() == QSize(32, 32), sz);
        }
        // Pictures of one name look different from each other's.
        std::set<QByteArray> distinctPictures;
        // Reads each picture's raw file bytes, so only byte-identical files collapse into one
        // entry of the set.
        for (const char* sz : s_szIconNames)
        {
            QFile file(QStringLiteral(":/icons/silk/16x16/") + QLatin1String(sz) + QStringLiteral(".png"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            distinctPictures.insert(file.readAll());
        }
        // Integer arithmetic: with 100 names, 100 * 8 / 10 gives 80, so at least 81 different
        // files are needed. Up to a fifth of the names may share a picture.
        QVERIFY(distinctPictures.size() > names.size() * 8 / 10);
    }

    void cursorPicturesExist()
    {
        // Each cursor picture must be 32 by 32 pixels with an alpha channel.
        for (const char* sz : {"Arrow", "Pipette", "ClosedHand", "OpenHand", "Cross", "Paint", "PaintStamp", "Smooth",
                               "SmoothStamp", "DeGhost", "Clear", "ClearStamp"})
        {
            const QImage image(QStringLiteral(":/cursor/Cursor_") + QLatin1String(sz) + QStringLiteral(".png"));
            QVERIFY2(image.size() == QSize(32, 32) && image.hasAlphaChannel(), sz);
        }
    }

    // Whatever the code asks the theme or the resources for by a literal name
    // must be there: fromTheme("...") and ":/..." paths in every source file.
    void everyNameInTheCodeExists()
    {
        // Root of the source tree, taken from the build-defined macro. The directories below are
        // resolved relative to it.
        const QString sRoot = QStringLiteral(BRIVANTO_SOURCE_DIR);
        // Captures the literal name in calls such as fromTheme(QStringLiteral("PresetSave")) or
        // fromTheme("Help"). Calls that pass a variable do not match and go unchecked.
        const QRegularExpression themeCall(
            QStringLiteral("fromTheme\\(\\s*(?:QStringLiteral|QLatin1String|QString::fromLatin1)?\\(?\\s*\"([^\"]+)\""));
        // Matches only quoted literals that begin with ":/" and end in .png, .css or .theme. The
        // tests directory is not among those searched, so this file's own ":/styles/missing.css"
        // is never checked.
        const QRegularExpression resourcePath(QStringLiteral("\"(:/[A-Za-z0-9_/.\\-]+\\.(?:png|css|theme))\""));
        std::set<QString> known;
        for (const char* sz : s_szIconNames)
            known.insert(QLatin1String(sz));
        int iFiles = 0;
        int iNames = 0;
        for (const char* szDir :
             {"calc", "kernels", "series", "app", "widgets", "panels", "postprocessing", "batch", "dialogs"})
        {
            // Recurses into subdirectories and takes only .cpp and .h files.
            QDirIterator it(sRoot + QLatin1Char('/') + QLatin1String(szDir), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
            {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString sText = QString::fromUtf8(file.readAll());
                ++iFiles;
                for (const QString& sName : Matches(sText, themeCall))
                {
                    ++iNames;
                    QVERIFY2(QFile::exists(QStringLiteral(":/icons/silk/16x16/") + sName + QStringLiteral(".png")),
                             qPrintable(file.fileName() + QStringLiteral(": ") + sName));
                    // Every name found in the code must also appear in s_szIconNames, so the size,
                    // alpha and opacity checks in iconThemeHasEveryName cover it.
                    QVERIFY2(known.count(sName), qPrintable(sName + QStringLiteral(" is missing from this test's list")));
                }
                for (const QString& sPath : Matches(sText, resourcePath))
                    QVERIFY2(QFile::exists(sPath), qPrintable(file.fileName() + QStringLiteral(": ") + sPath));
            }
        }
        // If the source root is wrong, the iterators find nothing and the loops pass without
        // checking anything. These lower bounds turn that case into a failure.
        QVERIFY(iFiles > 20);
        QVERIFY(iNames >= 3);
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
