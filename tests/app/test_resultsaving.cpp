// The result-saving workflow on its own: a session with a small fused series, the workflow,
// the window's replaceable dialogs answered by the test, and the test serving the session's
// requests in place of the painting, HDR-phase and post-processing workflows. No main window.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <FreeImage.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/resultsaving.h"
#include "bracketseries.h"
#include "calc/KQ_calc.h"
#include "series/exposureseries.h"
#include "services/options.h"
#include "services/resultwriter.h"
#include "session/projectsession.h"
#include "widgets/modalanswer.h"
#include "filelimit.h"
#include "foldersnapshot.h"

namespace {

// The 16-bit TIFF at strPath against a top-down picture of three channels per pixel; an
// empty text when every pixel matches.
QString CompareTiff(const QString& strPath, const unsigned short* pPicture, int iWidth, int iHeight)
{
    FIBITMAP* pBitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(strPath).constData(), 0);
    if (!pBitmap) return "not readable: " + strPath;
    QString strError;
    if (FreeImage_GetImageType(pBitmap) != FIT_RGB16)
        strError = "not 16-bit RGB";
    else if (int(FreeImage_GetWidth(pBitmap)) != iWidth || int(FreeImage_GetHeight(pBitmap)) != iHeight)
        strError = QString("size %1 x %2, expected %3 x %4")
                       .arg(FreeImage_GetWidth(pBitmap))
                       .arg(FreeImage_GetHeight(pBitmap))
                       .arg(iWidth)
                       .arg(iHeight);
    for (int y = 0; y < iHeight && strError.isEmpty(); ++y) {
        const WORD* pLine = reinterpret_cast<const WORD*>(FreeImage_GetScanLine(pBitmap, iHeight - 1 - y));
        for (int x = 0; x < iWidth * 3 && strError.isEmpty(); ++x)
            if (pLine[x] != pPicture[size_t(y) * size_t(iWidth) * 3 + size_t(x)])
                strError = QString("pixel %1, %2 channel %3: %4, expected %5")
                               .arg(x / 3)
                               .arg(y)
                               .arg(x % 3)
                               .arg(pLine[x])
                               .arg(pPicture[size_t(y) * size_t(iWidth) * 3 + size_t(x)]);
    }
    FreeImage_Unload(pBitmap);
    return strError;
}

struct SFixture {
    CProjectSession session;
    QWidget parent;
    QString strFilter = ResultWriter::SaveDialogFilter();
    std::function<QString(const QString&, const QString&, const QString&, QString&)> saveDialog;
    std::function<bool(const QString&)> askRecompute;
    QString strDialogAnswer;  // the save dialog's answer; empty: cancelled
    bool bRecomputeAnswer = false;
    QStringList calls;  // the dialogs and the session's requests, in order
    QStringList holds;  // the progress logs that held for the user
    // The post-processing phase's answer to the chain-result request; not served without.
    bool bServeChain = false;
    std::vector<unsigned short> chainPicture;  // empty: no picture to save
    int iChainWidth = 0, iChainHeight = 0;
    std::unique_ptr<ResultSaving> pSaving;

    SFixture()
    {
        ModalAnswer::Install({nullptr, [this](const QString& strLog) { holds << strLog; }});
        saveDialog = [this](const QString&, const QString&, const QString&, QString&) {
            calls << "dialog";
            return strDialogAnswer;
        };
        askRecompute = [this](const QString&) {
            calls << "ask";
            return bRecomputeAnswer;
        };
        // The preview mode each request sees: the full-size work runs with it off.
        const auto mode = [] { return COptions::getInstance()->m_bPreviewMode ? " preview" : " full"; };
        QObject::connect(&session, &CProjectSession::endPaintingRequested, [this] { calls << "endPainting"; });
        QObject::connect(&session, &CProjectSession::workingSizeResultRequested, [this, mode] {
            calls << QString("workingSizeResult") + mode();
            // As the HDR phase does: the series fused again at the working size.
            session.Series()->HasStateChanged(true);
            session.Series()->HDR();
        });
        QObject::connect(&session, &CProjectSession::chainResultRequested,
                         [this, mode](unsigned short** ppPicture, int* piWidth, int* piHeight, bool bJustRun, bool* pbServed) {
                             calls << QString("chainResult") + mode() + (bJustRun ? " justRun" : "");
                             if (!bServeChain) return;
                             *ppPicture = chainPicture.empty() ? nullptr : chainPicture.data();
                             *piWidth = iChainWidth;
                             *piHeight = iChainHeight;
                             *pbServed = true;
                         });
        ResultSaving::SServices services;
        services.pParent = &parent;
        services.pSaveFilter = &strFilter;
        services.pSaveFileDialog = &saveDialog;
        services.pAskRecompute = &askRecompute;
        pSaving = std::make_unique<ResultSaving>(session, std::move(services));
    }
    ~SFixture() { ModalAnswer::Install({}); }
};

}  // namespace

class TestResultSaving : public QObject {
    Q_OBJECT

    QTemporaryDir m_Home;
    QTemporaryDir m_Images;  // the bracket's files
    std::unique_ptr<QTemporaryDir> m_pResults;  // one per case

    QString Results() const { return m_pResults->path(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Home.isValid() && m_Images.isValid());
        // The remembered format and folders live in the home's program folder.
        qputenv("HOME", m_Home.path().toLocal8Bit());
        QVERIFY(QDir().mkpath(m_Home.path() + "/Brivanto"));
    }

    void init()
    {
        m_pResults = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pResults->isValid());
        COptions::getInstance()->m_bPreviewMode = true;
        COptions::getInstance()->m_bRealTimeMode = true;
        KQ_UI_SetPreviewSize(1.0f);
    }

    void cleanup()
    {
        COptions::getInstance()->m_bPreviewMode = true;
        KQ_UI_SetPreviewSize(1.0f);
    }

    // Saving ends painting first, then asks for the name; a preview smaller than the picture
    // asks whether to compute at full size. "Yes" asks for the result at the working size with
    // the preview mode off, then for the chain's result (which has just run), and writes the
    // picture it got; preview mode is on again afterwards. Outside the post-processing phase
    // the chain request goes unserved and the series' own picture is written.
    void saveWritesWhatItGot_data()
    {
        QTest::addColumn<float>("previewMegapixels");
        QTest::addColumn<bool>("bAnswerYes");
        QTest::addColumn<bool>("bChain");
        QTest::addColumn<QStringList>("expectedCalls");
        const QStringList fullSize{"endPainting", "dialog", "ask", "workingSizeResult full", "chainResult full justRun"};
        QTest::newRow("HDR phase, preview at full size")
            << 1.0f << false << false << QStringList{"endPainting", "dialog", "chainResult preview"};
        QTest::newRow("HDR phase, smaller preview, no")
            << 0.1f << false << false << QStringList{"endPainting", "dialog", "ask", "chainResult preview"};
        QTest::newRow("HDR phase, smaller preview, yes") << 0.1f << true << false << fullSize;
        QTest::newRow("post-processing, smaller preview, yes") << 0.1f << true << true << fullSize;
        QTest::newRow("post-processing, smaller preview, no")
            << 0.1f << false << true << QStringList{"endPainting", "dialog", "ask", "chainResult preview"};
    }
    void saveWritesWhatItGot()
    {
        QFETCH(float, previewMegapixels);
        QFETCH(bool, bAnswerYes);
        QFETCH(bool, bChain);
        QFETCH(QStringList, expectedCalls);
        KQ_UI_SetPreviewSize(previewMegapixels);
        SFixture f;
        QVERIFY(bracketseries::Load(f.session, m_Images));
        CExposureSeries* pSeries = f.session.Series();
        QCOMPARE(KQ_UI_GetPreviewScalingFactor() < 1.0f, previewMegapixels < 1.0f);
        f.strDialogAnswer = Results() + "/result.tiff";
        f.bRecomputeAnswer = bAnswerYes;
        f.bServeChain = bChain;
        if (bChain) {
            // A picture of its own size and pattern, unlike anything the series holds.
            f.iChainWidth = 37;
            f.iChainHeight = 23;
            f.chainPicture.resize(size_t(f.iChainWidth) * size_t(f.iChainHeight) * 3);
            for (size_t i = 0; i < f.chainPicture.size(); ++i) f.chainPicture[i] = (unsigned short)(i * 977u + 13u);
        }

        f.pSaving->SaveResultImage(QString(), false);

        QCOMPARE(f.calls, expectedCalls);
        QVERIFY2(f.holds.isEmpty(), qPrintable(f.holds.join('\n')));
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        QVERIFY(!f.session.IsBusy());
        // The chain's picture where it was served, else the series' picture of the size saved.
        QString strMismatch;
        if (bChain)
            strMismatch = CompareTiff(f.strDialogAnswer, f.chainPicture.data(), f.iChainWidth, f.iChainHeight);
        else if (bAnswerYes)
            strMismatch = CompareTiff(f.strDialogAnswer, pSeries->m_pBuffer, pSeries->m_iWidth, pSeries->m_iHeight);
        else
            strMismatch = CompareTiff(f.strDialogAnswer, pSeries->m_pPreviewBuffer, pSeries->m_iPreviewWidth,
                                      pSeries->m_iPreviewHeight);
        QVERIFY2(strMismatch.isEmpty(), qPrintable(strMismatch));
        if (!bChain) QCOMPARE(pSeries->m_iPreviewWidth < pSeries->m_iWidth, previewMegapixels < 1.0f);
        QCOMPARE(ResultSaving::LastSavedFormat(), 2);
    }

    // A cancelled dialog: painting has ended, nothing else is asked for, no file is written
    // and nothing the program remembers (format, folder) changes.
    void cancelledDialogChangesNothing()
    {
        SFixture f;
        QVERIFY(bracketseries::Load(f.session, m_Images));
        f.bServeChain = true;
        f.chainPicture.assign(3, 7);
        f.iChainWidth = f.iChainHeight = 1;
        // A save before leaves a format, a folder and a file to keep.
        f.strDialogAnswer = Results() + "/first.jpg";
        f.pSaving->SaveResultImage(QString(), false);
        QCOMPARE(ResultSaving::LastSavedFormat(), 1);
        const QMap<QString, QByteArray> home = Snapshot(m_Home.path());
        const QMap<QString, QByteArray> results = Snapshot(Results());
        QCOMPARE(results.size(), 1);
        QVERIFY(!home.isEmpty());
        f.session.SetModified(false);
        f.calls.clear();
        f.saveDialog = [&f](const QString&, const QString&, const QString&, QString& strSelected) {
            f.calls << "dialog";
            // Another format chosen, then cancelled.
            strSelected = "TIFF 16-Bit (*.tiff)";
            return QString();
        };

        f.pSaving->SaveResultImage(QString(), false);

        QCOMPARE(f.calls, (QStringList{"endPainting", "dialog"}));
        QCOMPARE(Snapshot(m_Home.path()), home);
        QCOMPARE(Snapshot(Results()), results);
        QVERIFY(f.holds.isEmpty());
        QVERIFY(!f.session.IsModified());
        QVERIFY(!f.session.IsBusy());
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
    }

    // Without exposures there is nothing to save: nothing is asked, painting goes on.
    void withoutExposuresNothingIsAsked()
    {
        SFixture f;
        f.strDialogAnswer = Results() + "/result.tiff";
        f.pSaving->SaveResultImage(QString(), false);
        f.session.NewSeries();
        f.pSaving->SaveResultImage(QString(), false);
        f.pSaving->SaveResultImage(Results() + "/named.tiff", false);
        QVERIFY(f.calls.isEmpty());
        QVERIFY(QDir(Results()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A refused write, a write over an earlier result that fails halfway (the file-size limit
    // stops it) and a chain without a picture are reported (the failed writes with the file's
    // name); none leaves a file behind, and the earlier result keeps every byte.
    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("target is a folder") << "folder" << QString();
        QTest::newRow("earlier result, write cut short") << "earlier result" << QString();
        QTest::newRow("chain without picture") << "" << QString("Kein Post-Processing gewählt: es wurde nichts gespeichert.");
    }
    void failuresAreReported()
    {
        QFETCH(QString, target);
        QFETCH(QString, expectedText);
        SFixture f;
        QVERIFY(bracketseries::Load(f.session, m_Images));
        const QString strTarget = Results() + "/result.tiff";
        f.bServeChain = target != "folder";  // served; without a picture unless one is given below
        if (target == "folder") {
            QVERIFY(QDir().mkpath(strTarget + "/kept"));
            expectedText = ResultWriter::FileErrorText(strTarget);
        } else if (target == "earlier result") {
            f.iChainWidth = 160;
            f.iChainHeight = 120;
            f.chainPicture.assign(size_t(f.iChainWidth) * size_t(f.iChainHeight) * 3, 4000);
            f.pSaving->SaveResultImage(strTarget, false);
            QVERIFY2(f.holds.isEmpty(), qPrintable(f.holds.join('\n')));
            for (size_t i = 0; i < f.chainPicture.size(); ++i) f.chainPicture[i] = (unsigned short)(i * 977u + 13u);
            expectedText = ResultWriter::FileErrorText(strTarget);
        }
        const QMap<QString, QByteArray> before = Snapshot(Results());
        std::optional<kqtest::FileSizeLimit> limit;
        if (target == "earlier result") {
            limit.emplace(rlim_t(QFileInfo(strTarget).size() / 2));
            QVERIFY(limit->Active());
        }
        f.pSaving->SaveResultImage(strTarget, false);
        limit.reset();

        QCOMPARE(f.holds.size(), 1);
        QVERIFY2(f.holds.first().contains(expectedText), qPrintable(f.holds.first()));
        QCOMPARE(QFileInfo(strTarget).isDir(), target == "folder");
        QVERIFY(QDir(strTarget + "/kept").exists() == (target == "folder"));
        // The earlier result as it was, and no temporary beside it.
        QCOMPARE(Snapshot(Results()), before);
        QVERIFY(!f.session.IsBusy());
    }
};

QTEST_MAIN(TestResultSaving)
#include "test_resultsaving.moc"
