// The post-processing phase in the window, offscreen: a generated three-exposure bracket is
// loaded and fused, the window switches to post-processing, a chain is picked, the panel adds
// a tone-mapping operator and a filter, edits, reorders and removes; each effective edit runs
// the chain (seen through the kernel observer) and the saved result equals the chain's output.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>

#include <memory>
#include <vector>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "widgets/hdrprogresswindow.h"
#include "services/options.h"
#include "services/seriesoptions.h"
#include "calc/KQ_calc.h"
#include "kernels/openclmanager.h"
#include "panels/hdrexifdockwidget.h"
#include "panels/hdrhistogramdockwidget.h"
#include "panels/hdrimagepreview.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrslider.h"
#include "windowtest.h"

namespace {

using windowtest::ContinueClicker;
using windowtest::kHeight;
using windowtest::kWidth;
const char* const kToneMapping = "KQ_calcPixelTMsigmoid";
const char* const kFilter = "KQ_calcPixelSharpen";

// Records the chain's passes: how often each kernel ran, at which width.
class KernelRecorder {
public:
    KernelRecorder()
    {
        OpenCLManager::setObserver([this](const OpenCLManager::SKernelCall& call) {
            m_Calls.push_back({call.name, call.width});
        });
    }
    ~KernelRecorder() { OpenCLManager::setObserver({}); }
    int Runs(const char* name, unsigned width = 0) const
    {
        int n = 0;
        for (const auto& c : m_Calls)
            if (c.first == name && (width == 0 || c.second == width)) ++n;
        return n;
    }
    void Clear() { m_Calls.clear(); }
    std::vector<std::pair<std::string, unsigned>> m_Calls;
};

// A 16-bit TIFF as rows top-down, 6 bytes a pixel.
std::vector<unsigned short> ReadTiff16(const QString& strPath, int& iWidth, int& iHeight)
{
    std::vector<unsigned short> pixels;
    const QByteArray path = QFile::encodeName(strPath);
    FIBITMAP* pBitmap = FreeImage_Load(FIF_TIFF, path.constData(), 0);
    if (!pBitmap) return pixels;
    iWidth = int(FreeImage_GetWidth(pBitmap));
    iHeight = int(FreeImage_GetHeight(pBitmap));
    if (FreeImage_GetImageType(pBitmap) == FIT_RGB16) {
        pixels.resize(size_t(iWidth) * iHeight * 3);
        for (int y = 0; y < iHeight; ++y) {
            const auto* pLine = reinterpret_cast<const unsigned short*>(FreeImage_GetScanLine(pBitmap, iHeight - 1 - y));
            std::copy(pLine, pLine + size_t(iWidth) * 3, pixels.begin() + size_t(y) * iWidth * 3);
        }
    }
    FreeImage_Unload(pBitmap);
    return pixels;
}

}  // namespace

class TestPostProcessWorkflow : public QObject {
    Q_OBJECT

    windowtest::Environment m_Env;
    QTemporaryDir m_Images;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    std::unique_ptr<ContinueClicker> m_pClicker;

    // fPreviewSize: a preview budget in megapixels for this load; 0 loads through the command
    // line's open request with the size the window's options apply.
    HDRMainWindow* LoadedWindow(float fPreviewSize = 0.0f)
    {
        const QStringList paths = windowtest::WriteBracket(m_Images.path());
        if (paths.isEmpty()) return nullptr;
        m_pWindow.reset();
        if (fPreviewSize > 0.0f) {
            m_pWindow = windowtest::WindowWithPreviewSize(fPreviewSize);
            KQ_UI_SetRawDevOnLoadMode(0);
            m_pWindow->loadExposureLatitude(paths);
        } else {
            m_pWindow = std::make_unique<HDRMainWindow>(-1, paths.join(' '));
        }
        return m_pWindow->Session().Series() ? m_pWindow.get() : nullptr;
    }

    // Three factory presets of three steps each in the bundle, read when the window is built.
    void CopyPresets()
    {
        QDir().mkpath(m_Env.Bundle() + "/settings");
        for (const char* name : {"pp_v2_01_natural_balanced.ini", "pp_v2_04_natural_bright.ini",
                                 "pp_v2_16_architecture_crisp.ini"})
            QFile::copy(QStringLiteral(BRIVANTO_SOURCE_DIR "/settings/") + name, m_Env.Bundle() + "/settings/" + name);
    }
    void RemovePresets() { QDir(m_Env.Bundle() + "/settings").removeRecursively(); }

    int CatalogueIndex(HDRPostProcessingDockWidget* pPanel, const char* kernel)
    {
        for (int k = 0; k < pPanel->CatalogueCount(); ++k)
            if (pPanel->CatalogueOperator(k).Kernel == QLatin1String(kernel)) return k;
        return -1;
    }

    // The chain's output over the working picture, computed apart from the window.
    std::vector<unsigned short> ChainOutput(CPostProcessing& chain, HDRMainWindow* pWindow)
    {
        CExposureSeries* pSeries = pWindow->Session().Series();
        const bool bPreview = COptions::getInstance()->m_bPreviewMode;
        unsigned short* pSource = bPreview ? pSeries->m_pPreviewBuffer : pSeries->m_pBuffer;
        const QSize size = bPreview ? QSize(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight)
                                    : QSize(pSeries->m_iWidth, pSeries->m_iHeight);
        if (!CPostProcessing::InitBuffer(pSource, size, size, false)) return {};
        chain.Process(unsigned(pSeries->m_iWidth), unsigned(pSeries->m_iHeight), false);
        const unsigned short* pOut = CPostProcessing::GetBuffer();
        return std::vector<unsigned short>(pOut, pOut + size_t(size.width()) * size.height() * 3);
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

    // Real-time mode on or off, each edit of the panel: with it on the chain runs at once;
    // with it off only the refresh button lights, and pressing it runs the chain once.
    void editsRunTheChain_data()
    {
        QTest::addColumn<bool>("realTime");
        QTest::newRow("real time on") << true;
        QTest::newRow("real time off") << false;
    }
    void editsRunTheChain()
    {
        QFETCH(bool, realTime);
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
        QVERIFY(pPanel);
        pPanel->m_AskQuestion = [](const QString&, const QString&) { return true; };
        const int kTM = CatalogueIndex(pPanel, kToneMapping);
        const int kSharp = CatalogueIndex(pPanel, kFilter);
        QVERIFY(kTM >= 0 && kSharp >= 0);

        // To the post-processing phase; pick a chain.
        pWindow->postProcessingAct->trigger();
        QVERIFY(!pWindow->IsHDRPhase());
        CPostProcessing chain;
        pWindow->updatePostProcessing(&chain, nullptr);
        QCOMPARE(pWindow->Session().Chain(), &chain);
        // The panel follows once the picture is painted.
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), &chain);

        pWindow->m_pImagePreview->m_pRealTimeButton->setChecked(realTime);
        QCOMPARE(COptions::getInstance()->m_bRealTimeMode, realTime);
        KernelRecorder recorder;
        const unsigned w = unsigned(pWindow->Session().Series()->m_iPreviewWidth);

        auto expectRun = [&](const char* what, int iTM, int iSharp) {
            if (!realTime) {
                QVERIFY2(recorder.m_Calls.empty(), what);
                QVERIFY2(pWindow->m_pImagePreview->GetRefreshButtonEnabled(), what);
                pWindow->m_pImagePreview->m_pRefreshButton->click();
                QVERIFY2(!pWindow->m_pImagePreview->GetRefreshButtonEnabled(), what);
            }
            QVERIFY2(recorder.Runs(kToneMapping, w) == iTM, what);
            QVERIFY2(recorder.Runs(kFilter, w) == iSharp, what);
            recorder.Clear();
        };

        // Pick an operator from each list.
        pPanel->addNewOperator(pPanel->CatalogueItem(kTM));
        expectRun("tone mapping added", 1, 0);
        pPanel->addNewOperator(pPanel->CatalogueItem(kSharp));
        // Steps before the first changed one are not run again: the executor keeps what
        // entered each step.
        expectRun("filter added", 0, 1);
        QCOMPARE(chain.Operators.size(), 2);

        // A slider edit of the filter.
        HDRSlider* pSlider = pPanel->ParameterSet(kSharp).Sliders[0];
        pSlider->SetValueInt(pSlider->value() + 10);
        emit pSlider->valueUpdated();
        expectRun("slider edit", 0, 1);
        QCOMPARE(chain.Operators[1].Parameters[0].pfValues[0], pSlider->GetValueF());

        // Swap the two steps: the chain follows the list.
        {
            const QSignalBlocker block(pPanel->ChainList());
            QListWidgetItem* pItem = pPanel->ChainList()->takeItem(1);
            pPanel->ChainList()->insertItem(0, pItem);
        }
        _QListWidget::OldIndexList.clear();
        _QListWidget::OldIndexList.append(1);
        _QListWidget::OldIndexList.append(0);
        emit pPanel->ChainList()->orderChanged();
        QCOMPARE(chain.Operators[0].Kernel, QString(kFilter));
        expectRun("reorder", 1, 1);

        // Remove the filter.
        pPanel->removeOperator(pPanel->ChainList()->item(0));
        QCOMPARE(chain.Operators.size(), 1);
        expectRun("remove", 1, 0);

        // The preview shows the chain's picture.
        QCOMPARE(pWindow->m_pImagePreview->PixmapSize(), QSize(kWidth, kHeight));
        pPanel->SetCurrentPostProcessing(nullptr);
        pWindow->Session().SetChain(nullptr);
    }

    // A save in this phase writes the current chain's output; after an edit with real time off
    // the chain runs first, so the file holds the edit.
    void saveWritesTheChainsResult()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
        pWindow->postProcessingAct->trigger();
        CPostProcessing chain;
        pWindow->updatePostProcessing(&chain, nullptr);
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), &chain);
        pPanel->addNewOperator(pPanel->CatalogueItem(CatalogueIndex(pPanel, kToneMapping)));
        pPanel->addNewOperator(pPanel->CatalogueItem(CatalogueIndex(pPanel, kFilter)));

        const QString strFirst = m_Images.path() + "/chain1.tiff";
        pWindow->saveResultImage(strFirst);
        int w = 0, h = 0;
        std::vector<unsigned short> saved = ReadTiff16(strFirst, w, h);
        QCOMPARE(QSize(w, h), QSize(kWidth, kHeight));
        QVERIFY(saved == ChainOutput(chain, pWindow));

        // Real time off, an edit that is not yet shown.
        pWindow->m_pImagePreview->m_pRealTimeButton->setChecked(false);
        HDRSlider* pSlider = pPanel->ParameterSet(CatalogueIndex(pPanel, kFilter)).Sliders[0];
        pSlider->SetValueInt(100);
        emit pSlider->valueUpdated();
        const QString strSecond = m_Images.path() + "/chain2.tiff";
        pWindow->saveResultImage(strSecond);
        std::vector<unsigned short> savedAfterEdit = ReadTiff16(strSecond, w, h);
        QVERIFY(saved != savedAfterEdit);

        const std::vector<unsigned short> expected = ChainOutput(chain, pWindow);
        QVERIFY(!expected.empty());
        QVERIFY(savedAfterEdit == expected);

        // Without a chain nothing is written.
        pWindow->Session().SetChain(nullptr);
        const QString strThird = m_Images.path() + "/nochain.tiff";
        pWindow->saveResultImage(strThird);
        QVERIFY(!QFile::exists(strThird));
        pPanel->SetCurrentPostProcessing(nullptr);
    }

    // Real time on or off: picking a tile, picking it again, a slider edit and the refresh
    // button, each against the chain runs at the working size.
    void pickEditRefresh_data()
    {
        QTest::addColumn<bool>("realTime");
        QTest::newRow("real time on") << true;
        QTest::newRow("real time off") << false;
    }
    void pickEditRefresh()
    {
        QFETCH(bool, realTime);
        CopyPresets();
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        HDRPresetsDockWidget* pGallery = pWindow->m_pPresetsDockWidget;
        HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
        QCOMPARE(pGallery->GetPresetCount(), 3);
        pWindow->postProcessingAct->trigger();
        QCOMPARE(pWindow->Session().Chain(), pGallery->GetPresetGroupBox(0)->m_pPostProcessing);
        pWindow->m_pImagePreview->m_pRealTimeButton->setChecked(realTime);
        pWindow->m_pImagePreview->SetRefreshButtonEnabled(false);
        const unsigned w = unsigned(pWindow->Session().Series()->m_iPreviewWidth);
        KernelRecorder recorder;
        auto mainRuns = [&](const char* kernel) {
            const int n = recorder.Runs(kernel, w);
            recorder.Clear();
            return n;
        };

        // Another tile: its chain is shown (its tone mapping is the sigmoid one).
        HDRPresetGroupBox* pTile = pGallery->GetPresetGroupBox(1);
        QTest::mouseClick(pTile->m_pLabel, Qt::LeftButton);
        QCOMPARE(pGallery->GetSelectedPresetGroupBox(), pTile);
        QCOMPARE(pWindow->Session().Chain(), pTile->m_pPostProcessing);
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), pTile->m_pPostProcessing);
        QCOMPARE(mainRuns("KQ_calcPixelTMsigmoid"), 1);
        QVERIFY(!pWindow->m_pImagePreview->GetRefreshButtonEnabled());

        // The same tile again: only without real time is it rendered anew, and then from the
        // pictures kept of the last run, as nothing changed.
        QTest::mouseClick(pTile->m_pLabel, Qt::LeftButton);
        QCOMPARE(mainRuns("KQ_calcPixelTMsigmoid"), 0);
        if (!realTime) QCOMPARE(CPostProcessing::LastRunSkippedSteps(false), pTile->m_pPostProcessing->Operators.size());

        // The last step's slider.
        CPostProcessing* pChain = pTile->m_pPostProcessing;
        const int iLast = pChain->Operators.size() - 1;
        QCOMPARE(pChain->Operators[iLast].Kernel, QString(kFilter));
        pPanel->selectOperator(iLast);
        HDRSlider* pSlider = pPanel->ParameterSet(CatalogueIndex(pPanel, kFilter)).Sliders[0];
        pSlider->SetValueInt(pSlider->value() > 50 ? 10 : 90);
        emit pSlider->valueUpdated();
        QCOMPARE(recorder.Runs("KQ_calcPixelTMsigmoid", w), 0);
        QCOMPARE(mainRuns(kFilter), realTime ? 1 : 0);
        QCOMPARE(pWindow->m_pImagePreview->GetRefreshButtonEnabled(), !realTime);
        // The tile's reset and save buttons light up either way.
        QVERIFY(pTile->m_pReloadButton->isEnabled() && pTile->m_pSaveButton->isEnabled());

        // Refresh: one run with real time off; with it on there is nothing to refresh.
        if (!realTime) {
            pWindow->m_pImagePreview->m_pRefreshButton->click();
            QCOMPARE(mainRuns(kFilter), 1);
            QVERIFY(!pWindow->m_pImagePreview->GetRefreshButtonEnabled());
        }
        QCOMPARE(pChain->Operators[iLast].Parameters[0].pfValues[0], pSlider->GetValueF());
        m_pWindow.reset();
        RemovePresets();
    }

    // The switch to post-processing and a pick in the gallery show the main picture first; the
    // panel, the histogram and the chosen tile's thumbnail follow from the event loop and end
    // as a run of the chain apart leaves them.
    void followUpsEndAsTheChainLeavesThem_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("switch") << false;
        QTest::newRow("pick") << true;
    }
    void followUpsEndAsTheChainLeavesThem()
    {
        QFETCH(bool, pick);
        CopyPresets();
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        HDRPresetsDockWidget* pGallery = pWindow->m_pPresetsDockWidget;
        HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
        auto* pHistogram = static_cast<HDRHistogramDockWidget*>(pWindow->DockWidget(HDRMainWindow::eSlotHistogram));
        QVERIFY(pGallery && pPanel && pHistogram);
        QCOMPARE(pGallery->GetPresetCount(), 3);
        HDRPresetGroupBox* pTile = pGallery->GetPresetGroupBox(0);
        const qint64 llHistogramBefore = pHistogram->m_pHistogramLabel->pixmap().cacheKey();
        // The data dock shows another exposure than the master, as after a click in the HDR phase.
        auto* pExif = static_cast<HDRExifDockwidget*>(pWindow->DockWidget(HDRMainWindow::eSlotExif));
        CExposureSeries* pSeries = pWindow->Session().Series();
        CExposure* pOther = pSeries->m_Exposures.first() == pSeries->m_pMaster ? pSeries->m_Exposures.last()
                                                                                : pSeries->m_Exposures.first();
        pExif->UpdateExif(pOther);
        auto exifShows = [pExif](CExposure* p) { return pExif->windowTitle().endsWith(p->m_strFileName); };
        QVERIFY(exifShows(pOther) && !exifShows(pSeries->m_pMaster));
        pWindow->postProcessingAct->trigger();
        if (pick) {
            QTRY_COMPARE(pPanel->CurrentPostProcessing(), pTile->m_pPostProcessing);
            QTRY_VERIFY(pTile->m_bPreviewDone);
            pTile = pGallery->GetPresetGroupBox(2);
            QTest::mouseClick(pTile->m_pLabel, Qt::LeftButton);
        }
        CPostProcessing* pChain = pTile->m_pPostProcessing;
        QCOMPARE(pWindow->Session().Chain(), pChain);
        // Nothing of the rest has run yet.
        QVERIFY(pPanel->CurrentPostProcessing() != pChain);
        if (!pick) {
            QVERIFY(!pTile->m_bPreviewDone);
            QVERIFY(exifShows(pOther));
            QCOMPARE(pHistogram->m_pHistogramLabel->pixmap().cacheKey(), llHistogramBefore);
        }
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), pChain);
        if (!pick) QTRY_VERIFY(pTile->m_bPreviewDone);
        QCOMPARE(pPanel->ChainList()->count(), pChain->Operators.size());
        QVERIFY(exifShows(pSeries->m_pMaster));

        // What the window shows, against the chain run apart (no tile may render meanwhile).
        HDRPresetTimerStopHelper pause;
        const QImage picture = pWindow->m_pImagePreview->m_pImageLabel->pixmap().toImage();
        const QImage histogram = pHistogram->m_pHistogramLabel->pixmap().toImage();
        const QImage thumbnail = pTile->m_pLabel->pixmap().toImage();
        QVERIFY(!ChainOutput(*pChain, pWindow).empty());
        QCOMPARE(picture, CPostProcessing::CreatePixmap(true, false).toImage());
        QLabel* pHistogramLabel = pHistogram->m_pHistogramLabel;
        QCOMPARE(histogram, CPostProcessing::CreateHistogram(pHistogramLabel->width(), pHistogramLabel->height(),
                                                             pHistogram->m_pLuminanceCheckBox->isChecked(),
                                                             pHistogram->m_pRedCheckBox->isChecked(),
                                                             pHistogram->m_pGreenCheckBox->isChecked(),
                                                             pHistogram->m_pBlueCheckBox->isChecked(),
                                                             pHistogram->m_pCumulativeCheckBox->isChecked())
                                .toImage());
        if (!pick) {
            QVERIFY(CPostProcessing::InitBuffer(pSeries->m_pPreviewBuffer,
                                                QSize(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight),
                                                pTile->m_pLabel->size(), true));
            pChain->Process(unsigned(pSeries->m_iWidth), unsigned(pSeries->m_iHeight), true);
            QCOMPARE(thumbnail, CPostProcessing::CreatePixmap(false, true).toImage());
        }
        RemovePresets();
    }

    // Real time off, a weight edited but not yet fused: switching to post-processing fuses it
    // first, so the chain runs over the picture the edit gives, not the one shown before.
    void phaseSwitchFusesAPendingEdit()
    {
        CopyPresets();
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        CExposureSeries* pSeries = pWindow->Session().Series();
        CExposure* pDark = pSeries->m_Exposures[0];
        const size_t uiValues = size_t(pSeries->m_iPreviewWidth) * pSeries->m_iPreviewHeight * 3;
        auto fused = [&] { return std::vector<unsigned short>(pSeries->m_pPreviewBuffer, pSeries->m_pPreviewBuffer + uiValues); };

        // The picture of the new weight, fused at once with real time on; then the old weight again.
        const float fWeight = pDark->m_fGlobalWeight;
        const float fNewWeight = fWeight > 0.5f ? 0.1f : 0.9f;
        const std::vector<unsigned short> before = fused();
        pWindow->globalWeightChanged(pDark, fNewWeight);
        const std::vector<unsigned short> expected = fused();
        QVERIFY(expected != before);
        pWindow->globalWeightChanged(pDark, fWeight);
        QVERIFY(fused() == before);

        // Real time off: the edit waits for the refresh button.
        pWindow->m_pImagePreview->m_pRealTimeButton->setChecked(false);
        KernelRecorder recorder;
        pWindow->globalWeightChanged(pDark, fNewWeight);
        QCOMPARE(recorder.Runs("KQ_calcPixelbwpoint"), 0);
        QVERIFY(pWindow->m_pImagePreview->GetRefreshButtonEnabled());
        QVERIFY(fused() == before);

        pWindow->postProcessingAct->trigger();
        QVERIFY(!pWindow->IsHDRPhase());
        // One fusion pass (it ends with the black-and-white point of its result), before the
        // chain's first kernel.
        const auto first = [&](const char* name) {
            for (size_t k = 0; k < recorder.m_Calls.size(); ++k)
                if (recorder.m_Calls[k].first == name) return long(k);
            return -1L;
        };
        CPostProcessing* pChain = pWindow->Session().Chain();
        QVERIFY(pChain && !pChain->Operators.isEmpty());
        const long lFusion = first("KQ_calcPixelbwpoint");
        const long lChain = first(pChain->Operators.first().Kernel.toLatin1().constData());
        QVERIFY2(lFusion >= 0, "no fusion pass");
        QVERIFY2(lChain > lFusion, qPrintable(QString("fusion at %1, chain at %2").arg(lFusion).arg(lChain)));
        QVERIFY(fused() == expected);
        QVERIFY(!pWindow->m_pImagePreview->GetRefreshButtonEnabled());

        // The main picture is the chain over the new fusion.
        QCOMPARE(CPostProcessing::GetBufferSize(), QSize(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight));
        const unsigned short* pShown = CPostProcessing::GetBuffer();
        const std::vector<unsigned short> shown(pShown, pShown + uiValues);
        QVERIFY(shown == ChainOutput(*pChain, pWindow));
        m_pWindow.reset();
        RemovePresets();
    }

    // Deleting the chosen preset while the panel edits its chain: the gallery applies another
    // tile; deleting the last one leaves no current chain, and edits, refresh and save then
    // touch nothing of the deleted tiles (run under the sanitizers too).
    void deletingTheCurrentPreset()
    {
        CopyPresets();
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        HDRPresetsDockWidget* pGallery = pWindow->m_pPresetsDockWidget;
        HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
        pPanel->m_AskQuestion = [](const QString&, const QString&) { return true; };
        pWindow->postProcessingAct->trigger();
        HDRPresetGroupBox* pFirst = pGallery->GetPresetGroupBox(0);
        QCOMPARE(pWindow->Session().Chain(), pFirst->m_pPostProcessing);
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), pFirst->m_pPostProcessing);
        const int kSharp = CatalogueIndex(pPanel, kFilter);
        pPanel->selectOperator(pPanel->ChainList()->count() - 1);

        pGallery->deletePresetClicked(pFirst);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(pGallery->GetPresetCount(), 2);
        CPostProcessing* pNext = pGallery->GetPresetGroupBox(0)->m_pPostProcessing;
        QCOMPARE(pWindow->Session().Chain(), pNext);
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), pNext);
        QCOMPARE(pPanel->ChainList()->count(), pNext->Operators.size());

        // The panel edits the chain now shown, and a save holds that chain's result.
        pPanel->selectOperator(pNext->Operators.size() - 1);
        HDRSlider* pSlider = pPanel->ParameterSet(kSharp).Sliders[0];
        pSlider->SetValueInt(77);
        emit pSlider->valueUpdated();
        QCOMPARE(pNext->Operators.last().Parameters[0].pfValues[0], pSlider->GetValueF());
        const QString strSaved = m_Images.path() + "/afterdelete.tiff";
        pWindow->saveResultImage(strSaved);
        int w = 0, h = 0;
        QVERIFY(ReadTiff16(strSaved, w, h) == ChainOutput(*pNext, pWindow));

        // Delete the rest, the shown one last.
        pGallery->deletePresetClicked(pGallery->GetPresetGroupBox(1));
        pGallery->deletePresetClicked(pGallery->GetPresetGroupBox(0));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(pGallery->GetPresetCount(), 0);
        QVERIFY(!pWindow->Session().Chain());
        QVERIFY(!pPanel->CurrentPostProcessing());
        QCOMPARE(pPanel->ChainList()->count(), 0);

        KernelRecorder recorder;
        emit pSlider->valueUpdated();
        pPanel->addNewOperator(pPanel->CatalogueItem(kSharp));
        pWindow->m_pImagePreview->SetRefreshButtonEnabled(true);
        pWindow->m_pImagePreview->m_pRefreshButton->click();
        pWindow->updateCurrentPostProcessing();
        QApplication::processEvents();
        QVERIFY(recorder.m_Calls.empty());
        const QString strNothing = m_Images.path() + "/nothing.tiff";
        pWindow->saveResultImage(strNothing);
        QVERIFY(!QFile::exists(strNothing));
        m_pWindow.reset();
        RemovePresets();
    }

    // Toggling preview mode in this phase reruns fusion and chain at the new size.
    void previewModeRedoesTheChain()
    {
        HDRMainWindow* pWindow = LoadedWindow(0.1f);
        QVERIFY(pWindow);
        const int iPreviewWidth = pWindow->Session().Series()->m_iPreviewWidth;
        QVERIFY2(iPreviewWidth < kWidth, qPrintable(QString::number(iPreviewWidth)));
        HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
        pWindow->postProcessingAct->trigger();
        CPostProcessing chain;
        pWindow->updatePostProcessing(&chain, nullptr);
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), &chain);
        pPanel->addNewOperator(pPanel->CatalogueItem(CatalogueIndex(pPanel, kToneMapping)));
        QCOMPARE(CPostProcessing::GetBufferSize().width(), iPreviewWidth);
        KernelRecorder recorder;
        pWindow->m_pImagePreview->m_pPreviewModeButton->toggle();
        QCOMPARE(COptions::getInstance()->m_bPreviewMode, false);
        QCOMPARE(recorder.Runs(kToneMapping, unsigned(kWidth)), 1);
        QCOMPARE(CPostProcessing::GetBufferSize(), QSize(kWidth, kHeight));
        pPanel->SetCurrentPostProcessing(nullptr);
    }

    // A save in preview mode that the user wants at full size fuses once and runs the chain
    // once, both at full size; the preview button is not touched and preview mode stays on.
    void fullSizeSaveFusesAndRunsTheChainOnce()
    {
        // As in the program: the series reads the preview mode from the options.
        CProgramSeriesOptions::InstallInstance();
        const std::shared_ptr<void> uninstall(nullptr, [](void*) { SeriesOptions::Install(nullptr); });
        HDRMainWindow* pWindow = LoadedWindow(0.1f);
        QVERIFY(pWindow);
        const unsigned uiPreviewWidth = unsigned(pWindow->Session().Series()->m_iPreviewWidth);
        QVERIFY(uiPreviewWidth < unsigned(kWidth));
        HDRPostProcessingDockWidget* pPanel = pWindow->m_pPostProcessingDockWidget;
        pWindow->postProcessingAct->trigger();
        CPostProcessing chain;
        pWindow->updatePostProcessing(&chain, nullptr);
        QTRY_COMPARE(pPanel->CurrentPostProcessing(), &chain);
        pPanel->addNewOperator(pPanel->CatalogueItem(CatalogueIndex(pPanel, kToneMapping)));
        int iAsked = 0;
        pWindow->m_AskRecompute = [&iAsked](const QString&) { return ++iAsked > 0; };
        QSignalSpy toggles(pWindow->m_pImagePreview->m_pPreviewModeButton, &QPushButton::toggled);
        KernelRecorder recorder;
        const QString strPath = m_Images.path() + "/full.tiff";
        pWindow->saveResultImage(strPath);
        QCOMPARE(iAsked, 1);
        // One fusion of two passes (the black and white point closes each): the preview, then
        // the full size; and one chain run at full size.
        QCOMPARE(recorder.Runs("KQ_calcPixelbwpoint"), 2);
        QCOMPARE(recorder.Runs(kToneMapping), 1);
        QCOMPARE(recorder.Runs(kToneMapping, unsigned(kWidth)), 1);
        QCOMPARE(toggles.count(), 0);
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        QVERIFY(pWindow->m_pImagePreview->m_pPreviewModeButton->isChecked());
        int iWidth = 0, iHeight = 0;
        const std::vector<unsigned short> saved = ReadTiff16(strPath, iWidth, iHeight);
        QCOMPARE(QSize(iWidth, iHeight), QSize(kWidth, kHeight));
        pPanel->SetCurrentPostProcessing(nullptr);

        // The same chain over the series loaded with preview mode off writes the same bytes. Both
        // windows keep one preview size: the series measures its exposures on the preview.
        COptions::getInstance()->m_bPreviewMode = false;
        HDRMainWindow* pFull = LoadedWindow(0.1f);
        QVERIFY(pFull);
        QCOMPARE(pFull->Session().Series()->m_iPreviewWidth, int(uiPreviewWidth));
        HDRPostProcessingDockWidget* pFullPanel = pFull->m_pPostProcessingDockWidget;
        pFull->postProcessingAct->trigger();
        CPostProcessing fullChain;
        pFull->updatePostProcessing(&fullChain, nullptr);
        QTRY_COMPARE(pFullPanel->CurrentPostProcessing(), &fullChain);
        pFullPanel->addNewOperator(pFullPanel->CatalogueItem(CatalogueIndex(pFullPanel, kToneMapping)));
        const QString strFullPath = m_Images.path() + "/full2.tiff";
        pFull->saveResultImage(strFullPath);
        const std::vector<unsigned short> reference = ReadTiff16(strFullPath, iWidth, iHeight);
        pFullPanel->SetCurrentPostProcessing(nullptr);
        COptions::getInstance()->m_bPreviewMode = true;
        QCOMPARE(QSize(iWidth, iHeight), QSize(kWidth, kHeight));
        QVERIFY(!saved.empty());
        QVERIFY(saved == reference);
    }
};

QTEST_MAIN(TestPostProcessWorkflow)
#include "test_postprocess_workflow.moc"
