// The main road in the window, offscreen: a generated three-exposure bracket on disk is
// loaded through an open request, fused and shown; the HDR-phase slots fuse again or wait
// for the refresh button; the result is saved in every format and read back.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>

#include <cmath>
#include <memory>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "widgets/hdrprogresswindow.h"
#include "widgets/modalanswer.h"
#include "services/options.h"
#include "services/resultwriter.h"
#include "calc/KQ_calc.h"
#include "kernels/openclmanager.h"
#include "panels/hdrexposuredockwidget.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "series/exposureseries.h"
#include "windowtest.h"

namespace {

using windowtest::ContinueClicker;
using windowtest::FusionCounter;
using windowtest::kHeight;
using windowtest::kWidth;

struct SReadBack {
    FREE_IMAGE_TYPE eType = FIT_UNKNOWN;
    unsigned uiBpp = 0;
    int iWidth = 0, iHeight = 0;
    double dTopLeft[3] = {0, 0, 0};  // picture row 0, column 0, as 0..1
    double dBottomLeft[3] = {0, 0, 0};
    bool bOriginatingProgram = false;
    bool bProgramVersion = false;
};

double PixelValue(FIBITMAP* pBitmap, int iScanLine, int c)
{
    const BYTE* pLine = FreeImage_GetScanLine(pBitmap, iScanLine);
    switch (FreeImage_GetImageType(pBitmap)) {
    case FIT_RGB16: return reinterpret_cast<const WORD*>(pLine)[c] / 65535.0;
    case FIT_RGBF: return reinterpret_cast<const float*>(pLine)[c];
    case FIT_BITMAP: {
        const int channel = c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
        return pLine[channel] / 255.0;
    }
    default: return -1;
    }
}

SReadBack ReadBack(const QString& strPath)
{
    SReadBack r;
    const QByteArray path = QFile::encodeName(strPath);
    const FREE_IMAGE_FORMAT eFif = FreeImage_GetFileType(path.constData(), 0);
    FIBITMAP* pBitmap = eFif == FIF_UNKNOWN ? nullptr : FreeImage_Load(eFif, path.constData(), 0);
    if (!pBitmap) return r;
    r.eType = FreeImage_GetImageType(pBitmap);
    r.uiBpp = FreeImage_GetBPP(pBitmap);
    r.iWidth = int(FreeImage_GetWidth(pBitmap));
    r.iHeight = int(FreeImage_GetHeight(pBitmap));
    for (int c = 0; c < 3; ++c) {
        r.dTopLeft[c] = PixelValue(pBitmap, r.iHeight - 1, c);
        r.dBottomLeft[c] = PixelValue(pBitmap, 0, c);
    }
    FITAG* pTag = nullptr;
    r.bOriginatingProgram = FreeImage_GetMetadata(FIMD_IPTC, pBitmap, "OriginatingProgram", &pTag) && pTag;
    pTag = nullptr;
    r.bProgramVersion = FreeImage_GetMetadata(FIMD_IPTC, pBitmap, "ProgramVersion", &pTag) && pTag;
    FreeImage_Unload(pBitmap);
    return r;
}

}  // namespace

class TestWorkflow : public QObject {
    Q_OBJECT

private:
    windowtest::Environment m_Env;
    QTemporaryDir m_Images;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    std::unique_ptr<ContinueClicker> m_pClicker;

    // The bracket in a folder of its own per size.
    QStringList Bracket(int iWidth, int iHeight, const QString& strSubFolder)
    {
        return windowtest::WriteBracket(m_Images.path() + "/" + strSubFolder, iWidth, iHeight);
    }

    HDRMainWindow* LoadedWindow(int iWidth = kWidth, int iHeight = kHeight)
    {
        const QStringList paths = Bracket(iWidth, iHeight, QString("%1x%2").arg(iWidth).arg(iHeight));
        if (paths.size() != 3) return nullptr;
        m_pWindow.reset();
        // The open request of a command line: the paths joined by blanks.
        m_pWindow = std::make_unique<HDRMainWindow>(-1, paths.join(' '));
        return m_pWindow.get();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Env.Start());
        m_pClicker = std::make_unique<ContinueClicker>();
    }

    void cleanupTestCase()
    {
        m_pWindow.reset();
        m_pClicker.reset();
        m_Env.Stop();
    }

    void init()
    {
        windowtest::ResetOptions();
        QVERIFY(m_Env.ResetUserFolder());
    }

    void cleanup() { m_pWindow.reset(); }

    // The command line's paths are taken one by one, whatever their endings; a path that
    // cannot be loaded is named in the load's log and the others still make the series.
    void commandLinePathsOfMixedEndingsAllLoad()
    {
        const QString strFolder = m_Images.path() + "/mixed endings";
        QDir().mkpath(strFolder);
        struct SPicture {
            const char* szName;
            const char* szEnding;
            double dEv;
        };
        const SPicture pictures[] = {{"b_middle.jpg", "jpg", 0.0}, {"c_dark.tif", "tif", -2.0}, {"a_bright.tiff", "tiff", 2.0}};
        QStringList arguments;
        for (const SPicture& picture : pictures) {
            QVERIFY(bracketscene::Write(QFile::encodeName(strFolder + "/" + picture.szName).toStdString(),
                                        picture.szEnding, kWidth, kHeight, picture.dEv));
            arguments << picture.szName;
        }
        arguments << "gone.tif";
        QStringList holds;
        ModalAnswer::Install({nullptr, [&holds](const QString& strLog) { holds << strLog; }});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        m_pWindow = std::make_unique<HDRMainWindow>(-1, SOpenRequest::FromArguments(arguments, strFolder));
        CExposureSeries* pSeries = m_pWindow->Session().Series();
        QVERIFY(pSeries);
        QStringList loaded;
        for (CExposure* pExposure : pSeries->m_Exposures)
            if (!pExposure->m_bSynthetic) loaded << pExposure->m_strFileName;
        loaded.sort();
        QCOMPARE(loaded, QStringList({"a_bright.tiff", "b_middle.jpg", "c_dark.tif"}));
        QVERIFY2(holds.join('\n').contains("gone.tif"), qPrintable(holds.join('\n')));
    }

    void commandLineLoadsFusesAndShows()
    {
        FusionCounter fusions;
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        CExposureSeries* pSeries = pWindow->Session().Series();
        QVERIFY(pSeries);
        QCOMPARE(pSeries->m_Exposures.size(), 3);
        // Ordered by brightness, the middle exposure is the master; no synthetic exposures.
        QVERIFY(pSeries->m_Exposures[0]->m_strFileName.startsWith("c_dark"));
        QVERIFY(pSeries->m_Exposures[1]->m_strFileName.startsWith("b_middle"));
        QVERIFY(pSeries->m_Exposures[2]->m_strFileName.startsWith("a_bright"));
        for (CExposure* e : pSeries->m_Exposures) QVERIFY(!e->m_bSynthetic);
        QVERIFY(pSeries->m_pMaster);
        QVERIFY(pSeries->m_pPreviewBuffer);
        QCOMPARE(fusions.m_iPasses, 1);  // preview mode: the preview pass only

        // The result is on screen and the per-series commands are on.
        QVERIFY(!pWindow->m_pImagePreview->isHidden());
        QCOMPARE(pWindow->m_pImagePreview->PixmapSize(), QSize(kWidth, kHeight));
        QVERIFY(pWindow->saveResultImageAct->isEnabled());
        QVERIFY(pWindow->editExposureLatitudeAct->isEnabled());
        QVERIFY(!pWindow->sendResultImageToAct->isEnabled());
        QVERIFY(pWindow->saveProjectAsAct->isEnabled());
        QVERIFY(pWindow->m_pInfoDockWidgetStart->isHidden());
        QCOMPARE(pWindow->getProgressThreadDelay(), 500u);
        SPreviewSeriesInfo info;
        QVERIFY(pWindow->GetPreviewSeriesInfo(info));
        QCOMPARE(info.iExposureCount, 3);
        QCOMPARE(Host<ISeriesWindow>(), static_cast<ISeriesWindow*>(pWindow));
        // The HDR phase: the exposure panel shows one box per exposure and the box that adds a
        // synthetic exposure.
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::eExposureDock);
        QCOMPARE(pWindow->m_pExposureSeriesDock->VisibleBoxCount(), 4u);

        // The fused picture lies between the exposures: the sky keeps detail (not clipped
        // like the bright frame) and the shadow is lifted above the dark frame.
        const unsigned short* pResult = pSeries->m_pPreviewBuffer;
        const unsigned short* pDark = pSeries->m_Exposures[0]->m_pPreviewBuffer;
        const unsigned short* pBright = pSeries->m_Exposures[2]->m_pPreviewBuffer;
        const size_t uiSky = (size_t(25) * kWidth + 60) * 3;
        const size_t uiShadow = (size_t(470) * kWidth + 570) * 3;
        QCOMPARE(pBright[uiSky], (unsigned short)65535);
        QVERIFY(pResult[uiSky] < 65535);
        QVERIFY(pResult[uiShadow] > pDark[uiShadow]);
    }

    void savesEveryFormatAndReadsItBack_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bpp");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<int>("code");
        // IPTC tags reach the file where the format's writer stores IPTC (JPEG, TIFF). The TIFF
        // writer of Debian's FreeImage with its libtiff keeps only part of the IPTC block:
        // "ProgramVersion" arrives, "OriginatingProgram" does not (checked with exiftool).
        QTest::newRow("tif") << ".tif" << int(FIT_BITMAP) << 32 << false << 0;
        QTest::newRow("jpg") << ".jpg" << int(FIT_BITMAP) << 24 << true << 1;
        QTest::newRow("tiff") << ".tiff" << int(FIT_RGB16) << 48 << false << 2;
        QTest::newRow("png") << ".png" << int(FIT_RGB16) << 48 << false << 7;
        QTest::newRow("hdr") << ".hdr" << int(FIT_RGBF) << 96 << false << 3;
        QTest::newRow("exr") << ".exr" << int(FIT_RGBF) << 96 << false << 4;
        QTest::newRow("tif32") << ".tif32" << int(FIT_RGBF) << 96 << false << 5;
        QTest::newRow("pfm") << ".pfm" << int(FIT_RGBF) << 96 << false << 6;
    }

    void savesEveryFormatAndReadsItBack()
    {
        QFETCH(QString, ending);
        QFETCH(int, type);
        QFETCH(int, bpp);
        QFETCH(bool, tags);
        QFETCH(int, code);
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow && pWindow->Session().Series());
        // A non-ASCII folder: paths reach FreeImage in the file system's encoding.
        const QString strFolder = m_Images.path() + "/Ergebnisse ä";
        QDir().mkpath(strFolder);
        const QString strPath = strFolder + "/result" + ending;
        pWindow->saveResultImage(strPath);
        QVERIFY2(QFile::exists(strPath), qPrintable(strPath));
        const SReadBack r = ReadBack(strPath);
        QCOMPARE(int(r.eType), type);
        QCOMPARE(int(r.uiBpp), bpp);
        QCOMPARE(r.iWidth, kWidth);
        QCOMPARE(r.iHeight, kHeight);
        QCOMPARE(r.bOriginatingProgram, tags);
        QCOMPARE(r.bProgramVersion, tags || ending.startsWith(".tif"));
        QCOMPARE(HDRMainWindow::LastSavedFormat(), code);

        // Upright: the written top row is the picture's top row (bright sky); the bottom
        // row is the dark ground.
        const unsigned short* pPicture = pWindow->Session().Series()->m_pPreviewBuffer;
        const bool bFloat = r.eType == FIT_RGBF;
        for (int c = 0; c < 3; ++c) {
            double dExpected = pPicture[c] / 65535.0;
            if (bFloat) dExpected = std::pow(dExpected, double(KQ_UI_GetHDRGammaValue()));
            // JPEG is lossy, Radiance keeps 8 mantissa bits, OpenEXR half floats 11.
            const double dTolerance = ending == ".jpg"   ? 0.03
                                      : ending == ".hdr" ? 0.01
                                      : ending == ".exr" ? 1e-3
                                      : bFloat           ? 1e-5
                                                         : 1.0 / 255.0;
            QVERIFY2(std::fabs(r.dTopLeft[c] - dExpected) <= dTolerance,
                     qPrintable(QString("channel %1: %2 vs %3").arg(c).arg(r.dTopLeft[c]).arg(dExpected)));
            QVERIFY(r.dTopLeft[c] > r.dBottomLeft[c]);
        }
        // No temporary is left beside the result.
        QCOMPARE(QDir(strFolder).entryList(QDir::Files | QDir::Hidden).filter(".result").size(), 0);
    }

    void saveDialogRemembersTheFormatAndAddsTheEnding()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        QStringList proposed;
        QString strAnswer;
        QString strAnswerFilter;
        QString strStartPath;
        pWindow->m_SaveFileDialog = [&](const QString&, const QString& strStart, const QString& strFilters,
                                        QString& strSelected) -> QString {
            strStartPath = strStart;
            if (strFilters != pWindow->m_strSaveFilter) return QString();
            proposed << strSelected;
            if (!strAnswerFilter.isEmpty()) strSelected = strAnswerFilter;
            return strAnswer;
        };
        // No "lastsaveformat.ini": JPEG is proposed; the home folder and the master's name.
        strAnswer.clear();
        pWindow->saveResultImage();
        QCOMPARE(proposed.last(), QString("Jpeg 8-Bit (*.jpg)"));
        QCOMPARE(strStartPath, QDir::homePath() + "/b_middle.jpg");
        QVERIFY(!QFile::exists(m_Env.Home() + "/Brivanto/lastsaveformat.ini"));

        // A name without ending gets the chosen filter's ending.
        strAnswer = m_Images.path() + "/named";
        strAnswerFilter = "PNG 16-Bit (*.png)";
        pWindow->saveResultImage();
        QVERIFY(QFile::exists(m_Images.path() + "/named.png"));
        QCOMPARE(HDRMainWindow::LastSavedFormat(), 7);
        QCOMPARE(pWindow->pathfromFolderSettings("lastDialogPath"), m_Images.path());

        strAnswer.clear();
        pWindow->saveResultImage();
        QCOMPARE(proposed.last(), QString("PNG 16-Bit (*.png)"));
        QCOMPARE(strStartPath, m_Images.path() + "/b_middle.png");

        // A master named with dots keeps its name up to the last one, and the proposal ends
        // with the format's ending, so the dialog has no dot of the name to take for one.
        pWindow->Session().Series()->m_pMaster->m_strFileName = "f_+0.0.jpg";
        pWindow->saveResultImage();
        QCOMPARE(strStartPath, m_Images.path() + "/f_+0.0.png");
        pWindow->exportExposureSeries();
        QCOMPARE(strStartPath, m_Images.path() + "/f_+0.0.tiff");
        pWindow->Session().Series()->m_pMaster->m_strFileName = "noending";
        pWindow->saveResultImage();
        QCOMPARE(strStartPath, m_Images.path() + "/noending.png");
    }

    void unknownEndingsWriteNothingAndSayIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("upper-case TIF") << "x.TIF";
        QTest::newRow("jpeg") << "x.jpeg";
        QTest::newRow("bmp") << "x.bmp";
    }

    void unknownEndingsWriteNothingAndSayIt()
    {
        QFETCH(QString, name);
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const int iClicks = m_pClicker->m_iClicks;
        const QString strPath = m_Images.path() + "/" + name;
        pWindow->saveResultImage(strPath);
        QVERIFY(!QFile::exists(strPath));
        // The error held the progress window until it was confirmed; nothing recorded.
        QVERIFY(m_pClicker->m_iClicks > iClicks);
        QVERIFY(!QFile::exists(m_Env.Home() + "/Brivanto/lastsaveformat.ini"));
    }

    void previewSizeSavesOnlyWhenTheUserSaysSo()
    {
        m_pWindow = windowtest::WindowWithPreviewSize(0.1f);
        HDRMainWindow* pWindow = m_pWindow.get();
        // Interactive loads show the RAW development window first when this is on.
        KQ_UI_SetRawDevOnLoadMode(0);
        pWindow->loadExposureLatitude(Bracket(kWidth, kHeight, "preview"));
        QVERIFY(pWindow->Session().Series());
        QVERIFY(KQ_UI_GetPreviewScalingFactor() < 1.0f);
        const QSize preview(pWindow->Session().Series()->m_iPreviewWidth, pWindow->Session().Series()->m_iPreviewHeight);
        QVERIFY(preview.width() < kWidth);

        int iAsked = 0;
        bool bAnswer = false;
        pWindow->m_AskRecompute = [&](const QString& strText) {
            ++iAsked;
            if (strText != "Preview-Modus! Neu berechnen?") return false;
            return bAnswer;
        };
        const QString strNo = m_Images.path() + "/no.tiff";
        pWindow->saveResultImage(strNo);
        QCOMPARE(iAsked, 1);
        QCOMPARE(ReadBack(strNo).iWidth, preview.width());

        bAnswer = true;
        const QString strYes = m_Images.path() + "/yes.tiff";
        pWindow->saveResultImage(strYes);
        QCOMPARE(iAsked, 2);
        QCOMPARE(ReadBack(strYes).iWidth, kWidth);
        QCOMPARE(ReadBack(strYes).iHeight, kHeight);
        // Preview mode is on again afterwards.
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        QVERIFY(pWindow->m_pImagePreview->m_pPreviewModeButton->isChecked());
    }

    void slotsFuseAtOnceOrWaitForRefresh()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow && pWindow->Session().Series());
        CExposureSeries* pSeries = pWindow->Session().Series();
        CExposure* pDark = pSeries->m_Exposures[0];
        {
            // Real-time: each effective edit fuses once; an edit that changes nothing not.
            FusionCounter fusions;
            pWindow->globalWeightChanged(pDark, 0.37f);
            QCOMPARE(fusions.m_iPasses, 1);
            pWindow->globalWeightChanged(pDark, 0.37f);
            QCOMPARE(fusions.m_iPasses, 1);
            pWindow->activateExposure(pDark, false);
            QCOMPARE(fusions.m_iPasses, 2);
            pWindow->activateExposure(pDark, true);
            QCOMPARE(fusions.m_iPasses, 3);
            QVERIFY(!pWindow->m_pImagePreview->GetRefreshButtonEnabled());
        }
        {
            // Real-time off (the preview's button): edits only enable the refresh button.
            pWindow->m_pImagePreview->m_pRealTimeButton->setChecked(false);
            QVERIFY(!COptions::getInstance()->m_bRealTimeMode);
            FusionCounter fusions;
            pWindow->Session().SetModified(false);
            pWindow->globalWeightChanged(pDark, 0.3f);
            pWindow->activateExposure(pSeries->m_Exposures[2], false);
            QCOMPARE(fusions.m_iPasses, 0);
            QVERIFY(pWindow->m_pImagePreview->GetRefreshButtonEnabled());
            QVERIFY(pWindow->saveProjectAct->isEnabled());
            pWindow->m_pImagePreview->m_pRefreshButton->click();
            QCOMPARE(fusions.m_iPasses, 1);
            QVERIFY(!pWindow->m_pImagePreview->GetRefreshButtonEnabled());
            // Switching real-time on again refreshes only when something waits.
            pWindow->m_pImagePreview->m_pRealTimeButton->setChecked(true);
            QCOMPARE(fusions.m_iPasses, 1);
        }
    }

    void thumbnailsToggleBetweenExposureAndResult()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow && pWindow->Session().Series());
        CExposure* pBright = pWindow->Session().Series()->m_Exposures[2];
        pWindow->displayExposureWeightmap(pBright);
        QCOMPARE(pWindow->Session().ShownExposure(), pBright);
        QVERIFY(!pWindow->Session().ShownExposureColour());
        pWindow->displayExposureColour(pBright);
        QCOMPARE(pWindow->Session().ShownExposure(), pBright);
        QVERIFY(pWindow->Session().ShownExposureColour());
        pWindow->displayExposureColour(pBright);
        QVERIFY(!pWindow->Session().ShownExposure());

        // Deleting the shown exposure leaves the result on screen and two exposures.
        pWindow->displayExposureWeightmap(pBright);
        FusionCounter fusions;
        pWindow->deleteExposure(pBright);
        QCOMPARE(pWindow->Session().Series()->m_Exposures.size(), 2);
        QVERIFY(!pWindow->Session().ShownExposure());
        QCOMPARE(fusions.m_iPasses, 1);
        QVERIFY(pWindow->saveResultImageAct->isEnabled());
    }

    void aLoadWithoutImagesKeepsNoSeries()
    {
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString());
        HDRMainWindow* pWindow = m_pWindow.get();
        const QString strText = m_Images.path() + "/notanimage.txt";
        QFile file(strText);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("hello");
        file.close();
        KQ_UI_SetRawDevOnLoadMode(0);
        pWindow->loadExposureLatitude(QStringList{strText});
        QVERIFY(!pWindow->Session().Series());
        QVERIFY(!pWindow->saveResultImageAct->isEnabled());
        // The dialog path: a cancelled dialog loads nothing.
        pWindow->m_OpenFilesDialog = [](const QString&, const QString& strFolder, const QString&) {
            return strFolder == QDir::homePath() ? QStringList() : QStringList{"unexpected"};
        };
        pWindow->loadExposureLatitude();
        QVERIFY(!pWindow->Session().Series());
    }
};

QTEST_MAIN(TestWorkflow)
#include "test_workflow.moc"
