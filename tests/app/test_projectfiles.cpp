// Project files and drops on the window, offscreen, with a generated three-exposure bracket:
// a saved project opens in a fresh window with the same result picture; failing saves keep
// the previous project; hostile or incomplete files open nothing; closing asks; drops
// dispatch by what was dropped.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QScopeGuard>
#include <qplatformdefs.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "widgets/hdrprogresswindow.h"
#include "widgets/modalanswer.h"
#include "services/options.h"
#include "services/seriesoptions.h"
#include "batch/hdrbatchwindow.h"
#include "dialogs/hdrrawdevelopmentwindow.h"
#include "calc/KQ_calc.h"
#include "series/exposureseries.h"
#include "series/KQ_deghost.h"
#include "series/preparationsettings.h"
#include "panels/hdrinfodockwidget.h"
#include "panels/hdroperatordockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "widgets/hdrdockwidget.h"
#include "filelimit.h"
#include "scopedumask.h"
#include "windowtest.h"

namespace {

// Answers modal boxes: presses "Fortfahren" of a waiting progress window and, for a message
// box, the button with the text in m_strAnswer (recording the box's texts).
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            windowtest::PressContinue();
            QWidget* pModal = QApplication::activeModalWidget();
            if (auto* pBatch = qobject_cast<HDRBatchWindow*>(pModal)) {
                // The batch window as a drop opened it: its source folder, then closed.
                m_BatchSources << pBatch->m_pSourceEdit->text();
                pBatch->reject();
                return;
            }
            if (auto* pRaw = qobject_cast<HDRRAWDevelopmentWindow*>(pModal)) {
                pRaw->reject();
                return;
            }
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            if (!pBox) return;
            m_Texts << pBox->text() + "|" + pBox->informativeText();
            for (QAbstractButton* pButton : pBox->buttons())
                if (pButton->text() == m_strAnswer) {
                    pButton->click();
                    return;
                }
        });
        m_Timer.start(10);
    }
    QString m_strAnswer;
    QStringList m_Texts;
    QStringList m_BatchSources;

private:
    QTimer m_Timer;
};

// Records, in order, what a scenario shows: a message box ("question"), the progress window
// ("progress") and the start page that a closed project leaves ("start page").
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(QWidget* pStartPage) : m_pStartPage(pStartPage) { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    QStringList m_Shown;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Show) return false;
        if (qobject_cast<HDRProgressWindow*>(pObject))
            m_Shown << "progress";
        else if (qobject_cast<QMessageBox*>(pObject))
            m_Shown << "question";
        else if (pObject == m_pStartPage)
            m_Shown << "start page";
        return false;
    }

private:
    QWidget* m_pStartPage;
};

// The log of the progress window that holds with the given text, line by line, each with its
// message type as the window shows it (by its colour).
struct SLogLine {
    QString text;
    unsigned type = 0;
};
QList<SLogLine> HeldLog(const QString& strLog)
{
    QList<SLogLine> lines;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pWindow = qobject_cast<HDRProgressWindow*>(pWidget);
        if (!pWindow || pWindow->LogText() != strLog) continue;
        const QTextEdit* pLog = pWindow->findChild<QTextEdit*>();
        if (!pLog) continue;
        for (QTextBlock block = pLog->document()->begin(); block.isValid(); block = block.next()) {
            const QColor color = block.begin().fragment().charFormat().foreground().color();
            const unsigned type = color == QColor(255, 128, 128) ? 2u : color == QColor(255, 255, 128) ? 1u : 0u;
            lines << SLogLine{block.text(), type};
        }
        return lines;
    }
    return lines;
}

}  // namespace

class TestProjectFiles : public QObject {
    Q_OBJECT

private:
    windowtest::Environment m_Env;
    QTemporaryDir m_Work;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    std::unique_ptr<BoxAnswerer> m_pAnswerer;
    QStringList m_Bracket;

    // fPreviewSize: the session's preview budget in megapixels; 0 keeps the one the window's
    // options apply.
    HDRMainWindow* FreshWindow(float fPreviewSize = 0.0f)
    {
        m_pWindow.reset();
        m_pWindow = fPreviewSize > 0.0f ? windowtest::WindowWithPreviewSize(fPreviewSize)
                                        : std::make_unique<HDRMainWindow>(-1, QString());
        return m_pWindow.get();
    }

    HDRMainWindow* LoadedWindow()
    {
        HDRMainWindow* pWindow = FreshWindow();
        pWindow->loadExposureLatitude(m_Bracket);
        return pWindow->Session().Series() ? pWindow : nullptr;
    }

    QString Folder(const QString& strName)
    {
        const QString strFolder = m_Work.path() + "/" + strName;
        QDir(strFolder).removeRecursively();
        QDir().mkpath(strFolder);
        return strFolder;
    }

    // The factory chain the earlier build's project holds an edited copy of.
    static constexpr const char* kLegacyPreset = "pp_v2_04_natural_bright.ini";

    // Installs that chain in the bundle and copies the earlier build's project with its data
    // folder into a fresh folder of the given name; returns the project file, empty when a copy
    // failed. The caller removes the bundle's settings folder when it must.
    QString CopyLegacyProject(const QString& strName)
    {
        const QString strPreset = kLegacyPreset;
        QDir().mkpath(m_Env.Bundle() + "/settings");
        if (!QFile::copy(QStringLiteral(BRIVANTO_SOURCE_DIR "/settings/") + strPreset,
                         m_Env.Bundle() + "/settings/" + strPreset))
            return {};
        const QString strSource = QStringLiteral(BRIVANTO_SOURCE_DIR "/tests/app/data/legacy_project");
        const QString strFolder = Folder(strName);
        if (!QFile::copy(strSource + "/legacy.Brivanto", strFolder + "/legacy.Brivanto")) return {};
        QDir().mkpath(strFolder + "/legacy.data");
        for (const QString& name : QDir(strSource + "/legacy.data").entryList(QDir::Files))
            if (!QFile::copy(strSource + "/legacy.data/" + name, strFolder + "/legacy.data/" + name)) return {};
        return strFolder + "/legacy.Brivanto";
    }

    static QByteArray ResultBytes(HDRMainWindow* pWindow, bool bPreview)
    {
        const CExposureSeries* pSeries = pWindow->Session().Series();
        const unsigned short* pBuffer = pSeries ? (bPreview ? pSeries->m_pPreviewBuffer : pSeries->m_pBuffer) : nullptr;
        if (!pBuffer) return {};
        return QByteArray(reinterpret_cast<const char*>(pBuffer),
                          bPreview ? qsizetype(pSeries->m_iPreviewWidth) * pSeries->m_iPreviewHeight * 6
                                   : qsizetype(pSeries->m_iWidth) * pSeries->m_iHeight * 6);
    }

    static QByteArray ReadAll(const QString& strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Names and bytes of every entry in the folder, in name order.
    static QByteArray FolderBytes(const QString& strFolder)
    {
        QByteArray all;
        for (const QString& name : QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            all += name.toUtf8() + '\0' + ReadAll(strFolder + "/" + name) + '\0';
        return all;
    }

    // Bit for bit, with the extent of any difference in the failure message.
    static bool Same(const QByteArray& a, const QByteArray& b, QString& strWhy)
    {
        if (a.size() != b.size()) {
            strWhy = QString("sizes %1 and %2").arg(a.size()).arg(b.size());
            return false;
        }
        int iMaxDiff = 0;
        qsizetype iDiffering = 0;
        const auto* pA = reinterpret_cast<const unsigned short*>(a.constData());
        const auto* pB = reinterpret_cast<const unsigned short*>(b.constData());
        for (qsizetype i = 0; i < a.size() / 2; ++i) {
            iMaxDiff = std::max(iMaxDiff, std::abs(int(pA[i]) - int(pB[i])));
            iDiffering += pA[i] != pB[i];
        }
        strWhy = QString("%1 of %2 values differ, largest difference %3").arg(iDiffering).arg(a.size() / 2).arg(iMaxDiff);
        return iDiffering == 0;
    }

    // Saves the loaded window's project under strPath through "Projekt speichern unter...".
    bool SaveAs(HDRMainWindow* pWindow, const QString& strAnswer)
    {
        pWindow->m_SaveFileDialog = [strAnswer](const QString&, const QString&, const QString&, QString&) {
            return strAnswer;
        };
        pWindow->saveProjectAs();
        return !pWindow->saveProjectAct->isEnabled();
    }

    static void Drop(HDRMainWindow* pWindow, const QList<QUrl>& urls, bool* pbEnterAccepted)
    {
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &enter);
        if (pbEnterAccepted) *pbEnterAccepted = enter.isAccepted();
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &drop);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Env.Start());
        m_pAnswerer = std::make_unique<BoxAnswerer>();
        // The series reads preview mode from the options, as in the program.
        CProgramSeriesOptions::InstallInstance();
        m_Bracket = windowtest::WriteBracket(m_Work.path() + "/bracket");
        QCOMPARE(m_Bracket.size(), 3);
    }

    void cleanupTestCase()
    {
        m_pWindow.reset();
        m_pAnswerer.reset();
        m_Env.Stop();
        SeriesOptions::Install(nullptr);
    }

    void init()
    {
        windowtest::ResetOptions();
        QVERIFY(m_Env.ResetUserFolder());
        KQ_UI_SetAskForSaveProjectMode(1);
        // Loads go straight on, without the RAW development window.
        KQ_UI_SetRawDevOnLoadMode(0);
        m_pAnswerer->m_strAnswer.clear();
        m_pAnswerer->m_Texts.clear();
    }

    void cleanup()
    {
        // No question when the test's window goes.
        if (m_pWindow) m_pWindow->Session().SetModified(false);
        m_pWindow.reset();
    }

    void savedProjectOpensWithTheSameResult_data()
    {
        QTest::addColumn<float>("previewSize");
        QTest::addColumn<bool>("compression");
        QTest::addColumn<bool>("deGhost");
        QTest::addColumn<bool>("single");
        QTest::newRow("preview is the full size") << 1.0f << true << false << false;
        QTest::newRow("smaller preview, de-ghosted and erased") << 0.1f << true << true << false;
        QTest::newRow("one image and its synthetic exposures") << 0.1f << true << false << true;
        QTest::newRow("uncompressed data files") << 0.1f << false << true << false;
    }

    void savedProjectOpensWithTheSameResult()
    {
        QFETCH(float, previewSize);
        QFETCH(bool, compression);
        QFETCH(bool, deGhost);
        QFETCH(bool, single);
        const int iCompression = KQ_UI_GetBufferCompressionMode();
        KQ_UI_SetBufferCompressionMode(compression ? 1 : 0);
        SPreparationSettings& live = SPreparationSettings::Live();
        const SPreparationSettings kept = live;
        live.bDeGhost = deGhost;
        auto restore = qScopeGuard([&] {
            live = kept;
            KQ_UI_SetBufferCompressionMode(iCompression);
        });

        HDRMainWindow* pWindow = FreshWindow(previewSize);
        pWindow->loadExposureLatitude(single ? QStringList{m_Bracket.first()} : m_Bracket);
        QVERIFY(pWindow->Session().Series());
        CExposureSeries* pSeries = pWindow->Session().Series();
        // The row's budget is the one in force: one below the picture's size makes a smaller preview.
        QCOMPARE(pSeries->m_iPreviewWidth < pSeries->m_iWidth,
                 double(previewSize) * 1e6 < double(pSeries->m_iWidth) * pSeries->m_iHeight);
        // Erasing writes the preview map and the full map each at its own size, as the erase
        // tool does; a painted map travels with the project.
        CExposure* pPainted = pSeries->m_Exposures[1];
        QVERIFY(pPainted->m_pManualWeightMap && pPainted->m_pPreviewManualWeightMap);
        const float fScale = float(pSeries->m_iPreviewWidth) / float(pSeries->m_iWidth);
        for (int i = 0; i < 8; ++i) {
            KQ_UI_BrushPaint(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight, pPainted->m_pPreviewManualWeightMap,
                             (200 + 20 * i) * fScale, 150 * fScale, 60 * fScale, -0.2f);
            KQ_UI_BrushPaint(pSeries->m_iWidth, pSeries->m_iHeight, pPainted->m_pManualWeightMap, 200 + 20 * i, 150,
                             60, -0.2f);
        }
        const std::vector<short> paintedMap(pPainted->m_pManualWeightMap,
                                            pPainted->m_pManualWeightMap + pSeries->m_iWidth * pSeries->m_iHeight);
        // Both sizes are fused: the preview and the full-size picture must come back.
        COptions::getInstance()->m_bPreviewMode = false;
        pSeries->HasStateChanged(true);
        QVERIFY(pSeries->HDR());
        const QByteArray preview = ResultBytes(pWindow, true);
        const QByteArray full = ResultBytes(pWindow, false);
        QVERIFY(!preview.isEmpty() && !full.isEmpty());
        const QString strFolder = Folder("alpha");
        pWindow->Session().SetModified(true);
        // A name typed without the ending gains it.
        QVERIFY(SaveAs(pWindow, strFolder + "/alpha"));
        const QString strProject = strFolder + "/alpha.Brivanto";
        QCOMPARE(pWindow->Session().ProjectPath(), strProject);
        QVERIFY(QFileInfo(strProject).isFile());
        QVERIFY(QFileInfo(strFolder + "/alpha.data").isDir());
        const int iMaster = int(pSeries->m_Exposures.indexOf(pSeries->m_pMaster));
        QVERIFY(QFile::exists(strFolder + QString::asprintf("/alpha.data/CMap%04i.dat", iMaster)));
        // Nothing of the staging is left beside the project.
        QCOMPARE(QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"alpha.Brivanto", "alpha.data"}));
        QVERIFY(!pWindow->windowTitle().contains('*'));
        QVERIFY(pWindow->windowTitle().endsWith(strProject));
        {
            QSettings ini(strProject, QSettings::IniFormat);
            QCOMPARE(ini.value("Version").toInt(), 200);
            QCOMPARE(ini.value("PostProcessing").toBool(), false);
            QCOMPARE(ini.value("ExposureSeries/Size").toInt(), pSeries->m_Exposures.size());
        }
        // Saving leaves the open project's picture as it was.
        pSeries->HasStateChanged(true);
        QVERIFY(pSeries->HDR());
        const QByteArray previewAfterSave = ResultBytes(pWindow, true);
        const QByteArray fullAfterSave = ResultBytes(pWindow, false);

        HDRMainWindow* pFresh = FreshWindow(previewSize);
        COptions::getInstance()->m_bPreviewMode = false;
        pFresh->openProject(strProject);
        QVERIFY(pFresh->Session().Series());
        const CExposure* pReopened = pFresh->Session().Series()->m_Exposures[1];
        QVERIFY(std::equal(paintedMap.begin(), paintedMap.end(), pReopened->m_pManualWeightMap));
        // The fusion runs again on the stored pictures and maps: the very same picture, at
        // both sizes.
        QString strWhy;
        QVERIFY2(Same(preview, ResultBytes(pFresh, true), strWhy), qPrintable("preview: " + strWhy));
        QVERIFY2(Same(full, ResultBytes(pFresh, false), strWhy), qPrintable("full size: " + strWhy));
        QVERIFY2(Same(preview, previewAfterSave, strWhy), qPrintable("preview after saving: " + strWhy));
        QVERIFY2(Same(full, fullAfterSave, strWhy), qPrintable("full size after saving: " + strWhy));
        QCOMPARE(pFresh->Session().ProjectPath(), strProject);
        QVERIFY(!pFresh->saveProjectAct->isEnabled());
        QVERIFY(pFresh->windowTitle().endsWith(" - " + strProject));
        QCOMPARE(pFresh->DockPhase(), HDRMainWindow::eExposureDock);
        // The first change marks it.
        pFresh->MarkProjectModified();
        QVERIFY(pFresh->windowTitle().endsWith(" - *" + strProject));
    }

    void reSaveDropsStaleKeysAndPostProcessingRoundTrips()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("beta");
        const QString strProject = strFolder + "/beta.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        {
            QSettings ini(strProject, QSettings::IniFormat);
            ini.setValue("Stale/Key", 1);
        }
        QFile stale(strFolder + "/beta.data/stale.dat");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        // The post-processing phase hides the exposure panel.
        pWindow->DockWidget(HDRMainWindow::eSlotExposure)->hide();
        pWindow->DockWidget(HDRMainWindow::eSlotPostProcessing)->show();
        pWindow->Session().SetModified(true);
        pWindow->saveProject();
        QVERIFY(!pWindow->saveProjectAct->isEnabled());
        {
            QSettings ini(strProject, QSettings::IniFormat);
            QVERIFY(!ini.contains("Stale/Key"));
            QCOMPARE(ini.value("PostProcessing").toBool(), true);
        }
        QVERIFY(!QFile::exists(strFolder + "/beta.data/stale.dat"));

        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(pFresh->Session().Series());
        QVERIFY(pFresh->DockWidget(HDRMainWindow::eSlotExposure)->isHidden());
        QVERIFY(!pFresh->DockWidget(HDRMainWindow::eSlotPostProcessing)->isHidden());
    }

    void failingSaveKeepsThePreviousProject_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("parent is a regular file") << "parent";
        QTest::newRow("data folder is a file") << "datafile";
        QTest::newRow("participant fails") << "participant";
        QTest::newRow("files open but cannot be written out") << "commit";
        QTest::newRow("project file cannot be replaced") << "projectfile";
    }

    void failingSaveKeepsThePreviousProject()
    {
        QFETCH(QString, how);
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("gamma");
        QString strProject = strFolder + "/gamma.Brivanto";
        const QString strData = strFolder + "/gamma.data";
        QVERIFY(SaveAs(pWindow, strProject));
        const QByteArray iniBefore = ReadAll(strProject);
        const QByteArray dataBefore = FolderBytes(strData);
        QVERIFY(!iniBefore.isEmpty());
        QVERIFY(dataBefore.contains("CMap0000.dat"));
        // What the failing save would write differs from what is there.
        short* pMap = pWindow->Session().Series()->m_Exposures[0]->m_pManualWeightMap;
        QVERIFY(pMap);
        pMap[0] ^= 0x0F0F;

        // A participant that fails, or that takes the project file's place with a folder that
        // holds a file once the new project is written (the file itself steps aside).
        struct SParticipant : IProject {
            std::function<void(QSettings&, QString const&)> save;
            bool bFail = false;
            void SaveProject(QSettings& settings, QString const& strFolder) const override
            {
                save(settings, strFolder);
                if (bFail) MarkFailed();
            }
            void LoadProject(QSettings&, QString const&) override {}
        };
        std::unique_ptr<SParticipant> pParticipant;
        const QString strAside = strFolder + "/aside.Brivanto";
        if (how == "parent") {
            QFile file(strFolder + "/plain");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            pWindow->Session().SetProjectPath(strFolder + "/plain/delta.Brivanto");
        } else if (how == "datafile") {
            pWindow->Session().SetProjectPath(strFolder + "/eps.Brivanto");
            QFile file(strFolder + "/eps.data");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        } else if (how == "participant") {
            pParticipant = std::make_unique<SParticipant>();
            pParticipant->save = [](QSettings& settings, QString const& strFolder) {
                settings.setValue("Failing/Key", 1);
                QFile(strFolder + "/junk.dat").open(QIODevice::WriteOnly);
            };
            pParticipant->bFail = true;
        } else if (how == "projectfile") {
            pParticipant = std::make_unique<SParticipant>();
            pParticipant->save = [strProject, strAside](QSettings&, QString const&) {
                QFile::rename(strProject, strAside);
                QDir().mkpath(strProject);
                QFile inside(strProject + "/inside");
                inside.open(QIODevice::WriteOnly);
                inside.write("x");
            };
        }
        pWindow->MarkProjectModified();
        if (how == "commit") {
            // Compressed data files that open but whose content cannot be written out.
            const int iCompress = KQ_UI_GetBufferCompressionMode();
            KQ_UI_SetBufferCompressionMode(1);
            kqtest::NoFileGrowth limit;
            QVERIFY(limit.Active());
            pWindow->saveProject();
            KQ_UI_SetBufferCompressionMode(iCompress);
        } else {
            pWindow->saveProject();
        }
        QVERIFY(pWindow->saveProjectAct->isEnabled());
        QVERIFY(pWindow->windowTitle().contains(" - *"));
        // The path stays attached.
        QVERIFY(!pWindow->Session().ProjectPath().isEmpty());
        pParticipant.reset();
        if (how == "projectfile") {
            QCOMPARE(ReadAll(strProject + "/inside"), QByteArray("x"));
            QVERIFY(QDir(strProject).removeRecursively());
            QVERIFY(QFile::rename(strAside, strProject));
        }

        QCOMPARE(ReadAll(strProject), iniBefore);
        QCOMPARE(FolderBytes(strData), dataBefore);
        QStringList left = QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        left.removeAll("plain");
        left.removeAll("eps.data");
        QCOMPARE(left, QStringList({"gamma.Brivanto", "gamma.data"}));

        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(pFresh->Session().Series());
        QCOMPARE(pFresh->Session().Series()->m_Exposures.size(), 3);
    }

    // "Projekt speichern unter..." into a place that cannot take the project, for a saved
    // project and for an untitled one that "Projekt speichern" sends there: the file error
    // names the target, and the path, the title and the modified flag stay exactly as they
    // were, so the next "Projekt speichern" writes the old file or asks again.
    void failedSaveAsKeepsTheProjectAsItWas_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QString>("named");  // what the file error names, in the folder
        QTest::newRow("parent is a regular file") << "parent" << true << "plain/new.Brivanto";
        QTest::newRow("data folder is a file") << "datafile" << true << "new.data";
        QTest::newRow("link to a FIFO") << "fifo" << true << "new.Brivanto";
        QTest::newRow("untitled, parent is a regular file") << "parent" << false << "plain/new.Brivanto";
        QTest::newRow("untitled, link to a FIFO") << "fifo" << false << "new.Brivanto";
    }

    void failedSaveAsKeepsTheProjectAsItWas()
    {
        QFETCH(QString, how);
        QFETCH(bool, titled);
        QFETCH(QString, named);
        QStringList holds;
        ModalAnswer::Install({nullptr, [&holds](const QString& strLog) { holds << strLog; }});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("saveasfailed");
        const QString strKept = strFolder + "/kept.Brivanto";
        if (titled) QVERIFY(SaveAs(pWindow, strKept));
        pWindow->MarkProjectModified();
        QString strTarget = strFolder + "/new.Brivanto";
        if (how == "parent") {
            QFile file(strFolder + "/plain");
            QVERIFY(file.open(QIODevice::WriteOnly));
            strTarget = strFolder + "/plain/new.Brivanto";
        } else if (how == "datafile") {
            QFile file(strFolder + "/new.data");
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(::mkfifo(QFile::encodeName(strFolder + "/fifo").constData(), 0644) == 0);
            QVERIFY(::symlink(QFile::encodeName(strFolder + "/fifo").constData(), QFile::encodeName(strTarget).constData()) == 0);
        }
        const QString strPathBefore = pWindow->Session().ProjectPath();
        const QString strTitleBefore = pWindow->windowTitle();
        const QString strDialogFolderBefore = pWindow->pathfromFolderSettings("lastDialogPath");
        QCOMPARE(strPathBefore, titled ? strKept : QString());
        int iAsked = 0;
        QString strAnswer = strTarget;
        pWindow->m_SaveFileDialog = [&](const QString&, const QString&, const QString&, QString&) {
            ++iAsked;
            return strAnswer;
        };
        if (titled)
            pWindow->saveProjectAs();
        else
            pWindow->saveProject();
        QCOMPARE(iAsked, 1);
        QVERIFY2(holds.join('\n').contains(QDir::toNativeSeparators(strFolder + "/" + named)), qPrintable(holds.join('\n')));
        QCOMPARE(pWindow->Session().ProjectPath(), strPathBefore);
        QCOMPARE(pWindow->windowTitle(), strTitleBefore);
        // The dialogs do not start next time in a folder that took nothing (or is no folder).
        QCOMPARE(pWindow->pathfromFolderSettings("lastDialogPath"), strDialogFolderBefore);
        QVERIFY(pWindow->Session().IsModified());
        QVERIFY(pWindow->saveProjectAct->isEnabled());

        // The next "Projekt speichern": the old file without a question, or the question again.
        strAnswer = strFolder + "/second.Brivanto";
        pWindow->saveProject();
        QCOMPARE(iAsked, titled ? 1 : 2);
        QCOMPARE(pWindow->Session().ProjectPath(), titled ? strKept : strAnswer);
        QVERIFY(!pWindow->Session().IsModified());
        QVERIFY(QFileInfo(pWindow->Session().ProjectPath()).isFile());
        QVERIFY(!QFileInfo::exists(strFolder + "/new.Brivanto") || QFileInfo(strFolder + "/new.Brivanto").isSymLink());
    }

    void openFailuresOpenNothing_data()
    {
        QTest::addColumn<QString>("version");  // "-" removes the key
        QTest::addColumn<bool>("dataFolder");
        QTest::addColumn<QString>("message");
        const QString strIncomplete = "Projektdateien unvollständig.";
        const QString strIncompatible = "Projektdateien sind nicht kompatibel.";
        QTest::newRow("no data folder") << "200" << false << strIncomplete;
        QTest::newRow("version 199") << "199" << true << strIncompatible;
        QTest::newRow("no version") << "-" << true << strIncompatible;
        QTest::newRow("version wraps to 200") << "4294967496" << true << strIncompatible;
        QTest::newRow("version text") << "200abc" << true << strIncompatible;
    }

    void openFailuresOpenNothing()
    {
        QFETCH(QString, version);
        QFETCH(bool, dataFolder);
        QFETCH(QString, message);
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("open");
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        {
            QSettings ini(strProject, QSettings::IniFormat);
            if (version == "-")
                ini.remove("Version");
            else
                ini.setValue("Version", version);
        }
        if (!dataFolder) QVERIFY(QDir(strFolder + "/p.data").removeRecursively());
        m_pAnswerer->m_strAnswer = "Ok";
        m_pAnswerer->m_Texts.clear();
        // A box with "Cancel" only: the warning of an incomplete project.
        if (!dataFolder) m_pAnswerer->m_strAnswer = QApplication::translate("QPlatformTheme", "Cancel");
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(!pFresh->Session().Series());
        QVERIFY(pFresh->Session().ProjectPath().isEmpty());
        // The German text as it stands, the file as the box's informative text.
        // The box names the missing data folder too.
        const QString strNamed = dataFolder ? QDir::toNativeSeparators(strProject)
                                            : QDir::toNativeSeparators(strProject) + "\n" +
                                                  QDir::toNativeSeparators(strFolder + "/p.data");
        QCOMPARE(m_pAnswerer->m_Texts, QStringList({message + "|" + strNamed}));
    }

    // A damaged data file. A participant's own file, or an exposure's weight map (it counts as
    // missing, a neutral map): the series is usable, so the project stays open without its
    // path and counts as modified; saving asks for a new name, the damaged project stays byte
    // for byte as it was, and the saved one opens to the same picture. An exposure's picture:
    // nothing usable is left, the project closes. The series names its damaged file in the
    // progress log.
    void damagedDataFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("named");
        QTest::newRow("a participant's own file") << "extra.dat" << true << false;
        QTest::newRow("an exposure's picture") << "CMap0001.dat" << false << true;
        QTest::newRow("an exposure's weight map") << "MWMap0001.dat" << true << true;
    }

    void damagedDataFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, kept);
        QFETCH(bool, named);
        // The progress logs that held for the user.
        QStringList holds;
        ModalAnswer::Install({nullptr, [&holds](const QString& strLog) { holds << strLog; }});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        static const QByteArray s_Extra("participant data 0123456789");
        // A participant with a data file of its own, checked whole when read back.
        struct SDataParticipant : IProject {
            void SaveProject(QSettings&, QString const& strFolder) const override
            {
                QFile data(strFolder + "/extra.dat");
                if (!data.open(QIODevice::WriteOnly) || data.write(s_Extra) != s_Extra.size()) MarkFailed();
            }
            void LoadProject(QSettings&, QString const& strFolder) override
            {
                QFile data(strFolder + "/extra.dat");
                if (!data.open(QIODevice::ReadOnly) || data.readAll() != s_Extra) MarkFailed();
            }
        };
        const auto pParticipant = std::make_unique<SDataParticipant>();

        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("damaged");
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        const QString strDamaged = strFolder + "/p.data/" + file;
        QVERIFY(QFileInfo(strDamaged).isFile());
        {
            QFile damaged(strDamaged);
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write("damaged");
        }
        const QByteArray iniBefore = ReadAll(strProject);
        const QByteArray dataBefore = FolderBytes(strFolder + "/p.data");

        m_pAnswerer->m_strAnswer = kept ? "Ok" : QApplication::translate("QPlatformTheme", "Cancel");
        m_pAnswerer->m_Texts.clear();
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        const QString strNative = QDir::toNativeSeparators(strProject);
        QCOMPARE(ReadAll(strProject), iniBefore);
        QCOMPARE(FolderBytes(strFolder + "/p.data"), dataBefore);
        QVERIFY(pFresh->Session().ProjectPath().isEmpty());
        const QString strNamed = QDir::toNativeSeparators(strDamaged) + " konnte nicht gelesen werden";
        QCOMPARE(holds.join('\n').contains(strNamed), named);
        // The box names the project and the damaged data file the series found.
        const QString strListed = strNative + (named ? "\n" + QDir::toNativeSeparators(strDamaged) : QString());
        if (!kept) {
            QVERIFY(!pFresh->Session().Series());
            QVERIFY(!pFresh->saveProjectAsAct->isEnabled());
            QCOMPARE(m_pAnswerer->m_Texts, QStringList({"Projektdateien unvollständig.|" + strListed}));
            return;
        }
        QVERIFY(pFresh->Session().Series());
        QCOMPARE(pFresh->Session().Series()->m_Exposures.size(), 3);
        QVERIFY(pFresh->saveProjectAct->isEnabled());
        QVERIFY(!pFresh->windowTitle().contains("p.Brivanto"));
        QCOMPARE(m_pAnswerer->m_Texts,
                 QStringList({"Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen "
                              "gefragt; die Projektdateien bleiben unverändert.|" +
                              strListed}));
        const bool bPreview = pFresh->Session().Series()->m_pPreviewBuffer != nullptr;
        const QByteArray picture = ResultBytes(pFresh, bPreview);
        QVERIFY(!picture.isEmpty());

        // "Speichern" asks for a name; the answer is a new file beside the damaged one.
        const QString strSaved = strFolder + "/saved.Brivanto";
        int iAsked = 0;
        pFresh->m_SaveFileDialog = [&](const QString&, const QString&, const QString&, QString&) {
            ++iAsked;
            return strSaved;
        };
        pFresh->saveProject();
        QCOMPARE(iAsked, 1);
        QVERIFY(!pFresh->saveProjectAct->isEnabled());
        QCOMPARE(pFresh->Session().ProjectPath(), strSaved);
        QCOMPARE(ReadAll(strProject), iniBefore);
        QCOMPARE(FolderBytes(strFolder + "/p.data"), dataBefore);

        m_pAnswerer->m_Texts.clear();
        HDRMainWindow* pReopened = FreshWindow();
        pReopened->openProject(strSaved);
        QVERIFY(pReopened->Session().Series());
        QCOMPARE(pReopened->Session().ProjectPath(), strSaved);
        QVERIFY(!pReopened->saveProjectAct->isEnabled());
        QVERIFY(m_pAnswerer->m_Texts.isEmpty());
        QString strWhy;
        QVERIFY2(Same(ResultBytes(pReopened, bPreview), picture, strWhy), qPrintable(strWhy));
    }

    void hostileProjectsOpenNothingAndReadNoOutsidePath()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("hostile");
        const QString strProject = strFolder + "/h.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        // A project whose master names a device instead of its picture file: the series
        // loads from the data folder and the device is never opened.
        {
            QSettings ini(strProject, QSettings::IniFormat);
            for (int k = 0; k < 3; ++k) ini.setValue(QString::asprintf("Exposure%04i/FilePath", k), "/dev/zero");
        }
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(pFresh->Session().Series());
        for (CExposure* e : pFresh->Session().Series()->m_Exposures) QVERIFY(e->m_strFilePath.isEmpty());
        pFresh->Session().SetModified(false);

        // Sizes that do not fit the data files: nothing opens, no crash, the user is told.
        {
            QSettings ini(strProject, QSettings::IniFormat);
            ini.setValue("ExposureSeries/Width", 4000000000.0);
            ini.setValue("ExposureSeries/Size", -5);
        }
        // Every file is there: the box claims none missing.
        m_pAnswerer->m_strAnswer = "Ok";
        m_pAnswerer->m_Texts.clear();
        pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(!pFresh->Session().Series());
        QVERIFY(pFresh->Session().ProjectPath().isEmpty());
        QVERIFY(!pFresh->saveProjectAsAct->isEnabled());
        QCOMPARE(m_pAnswerer->m_Texts,
                 QStringList({"Projekt konnte nicht geladen werden.|" + QDir::toNativeSeparators(strProject)}));
    }

    // A project path that names no regular file (a FIFO, a link loop, a folder) opens nothing
    // and never blocks; a project file with a value in Qt's binary notation is refused as
    // damaged before the value is decoded. Each refusal names the file.
    void projectFilesThatAreNotProjectsAreRefusedNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString strIncomplete = "Projektdateien unvollständig.";
        const QString strIncompatible = "Projektdateien sind nicht kompatibel.";
        QTest::newRow("fifo") << "fifo" << strIncomplete;
        QTest::newRow("link to a fifo") << "fifolink" << strIncomplete;
        QTest::newRow("link loop") << "loop" << strIncomplete;
        QTest::newRow("folder") << "folder" << strIncomplete;
        QTest::newRow("variant value") << "variant" << strIncompatible;
        QTest::newRow("escaped variant value") << "escaped" << strIncompatible;
    }

    void projectFilesThatAreNotProjectsAreRefusedNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("notproject");
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        pWindow->Session().SetModified(false);
        const QByteArray fifoPath = QFile::encodeName(strFolder + "/fifo");
        QVERIFY(::mkfifo(fifoPath.constData(), 0644) == 0);
        auto replace = [&](const QByteArray& target) {
            return QFile::remove(strProject) && ::symlink(target.constData(), QFile::encodeName(strProject).constData()) == 0;
        };
        if (kind == "fifo") {
            QVERIFY(QFile::remove(strProject));
            QVERIFY(::mkfifo(QFile::encodeName(strProject).constData(), 0644) == 0);
        } else if (kind == "fifolink") {
            QVERIFY(replace(fifoPath));
        } else if (kind == "loop") {
            QVERIFY(replace(QFile::encodeName(strProject)));
        } else if (kind == "folder") {
            QVERIFY(QFile::remove(strProject));
            QVERIFY(QDir(strFolder).mkdir("p.Brivanto"));
        } else {
            // A list claiming 2^31-1 items: Qt would try to allocate for all of them.
            QByteArray ini = ReadAll(strProject);
            const QByteArray bomb = kind == "variant" ? QByteArray("@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)")
                                                      : QByteArray("\\x40Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
            ini.replace("[ExposureSeries]\n", "[ExposureSeries]\nBomb=" + bomb + "\n");
            QVERIFY(ini.contains("Bomb="));
            QFile file(strProject);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(ini);
        }
        const QString strCancel = QApplication::translate("QPlatformTheme", "Cancel");
        m_pAnswerer->m_strAnswer = message.contains("unvollst") ? strCancel : QString("Ok");
        m_pAnswerer->m_Texts.clear();
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(!pFresh->Session().Series());
        QVERIFY(pFresh->Session().ProjectPath().isEmpty());
        QCOMPARE(m_pAnswerer->m_Texts, QStringList({message + "|" + QDir::toNativeSeparators(strProject)}));
        // The FIFO is still one: nothing was written into or over it.
        QT_STATBUF st;
        QVERIFY(QT_STAT(fifoPath.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    // A data file that is a FIFO, a link loop or damaged: the load neither blocks nor stops
    // at the first one, and every damaged file is named.
    void everyDamagedDataFileIsNamed()
    {
        QStringList holds;
        ModalAnswer::Install({nullptr, [&holds](const QString& strLog) { holds << strLog; }});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("damagedall");
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        pWindow->Session().SetModified(false);
        const QString strData = strFolder + "/p.data/";
        const QStringList damaged = {strData + "MWMap0000.dat", strData + "MWMap0001.dat", strData + "MWMap0002.dat"};
        for (const QString& path : damaged) QVERIFY(QFileInfo(path).isFile());
        QVERIFY(QFile::remove(damaged[0]));
        QVERIFY(::mkfifo(QFile::encodeName(damaged[0]).constData(), 0644) == 0);
        QVERIFY(QFile::remove(damaged[1]));
        QVERIFY(::symlink(QFile::encodeName(damaged[1]).constData(), QFile::encodeName(damaged[1]).constData()) == 0);
        {
            QFile file(damaged[2]);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("damaged");
        }
        m_pAnswerer->m_strAnswer = "Ok";
        m_pAnswerer->m_Texts.clear();
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        // The weight maps are optional: the series stays open, without the project's name.
        QVERIFY(pFresh->Session().Series());
        QVERIFY(pFresh->Session().ProjectPath().isEmpty());
        const QString strLog = holds.join('\n');
        for (const QString& path : damaged)
            QVERIFY2(strLog.contains(QDir::toNativeSeparators(path) + " konnte nicht gelesen werden"), qPrintable(strLog));
        // The partial-load warning lists them too.
        QCOMPARE(m_pAnswerer->m_Texts.size(), 1);
        for (const QString& path : damaged)
            QVERIFY2(m_pAnswerer->m_Texts.first().contains(QDir::toNativeSeparators(path)), qPrintable(m_pAnswerer->m_Texts.first()));
        QT_STATBUF st;
        QVERIFY(QT_STAT(QFile::encodeName(damaged[0]).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    // A damaged project is refused with an error in the progress window that names the project
    // file, the key (or data file), its value and what was expected; nothing opens. The box
    // that follows calls the project incomplete only when a data file is missing; a refused
    // value leaves every file in place.
    void refusalsSayWhy_data()
    {
        QTest::addColumn<QStringList>("edits");  // key=value; "-key" removes, "rm:name" deletes a data file
        QTest::addColumn<QStringList>("named");  // what the error line must name
        const QString s = "ExposureSeries/";
        QTest::newRow("size -1") << QStringList{s + "Size=-1"} << QStringList{s + "Size", "„-1“", "1 bis 2147483647"};
        QTest::newRow("size 0") << QStringList{s + "Size=0"} << QStringList{s + "Size", "„0“"};
        QTest::newRow("size missing") << QStringList{"-" + s + "Size"} << QStringList{s + "Size", "fehlt"};
        QTest::newRow("0 x 0") << QStringList{s + "Width=0", s + "Height=0"} << QStringList{s + "Width", "„0“"};
        QTest::newRow("negative height") << QStringList{s + "Height=-16"} << QStringList{s + "Height", "„-16“"};
        QTest::newRow("INT_MAX width") << QStringList{s + "Width=2147483647"} << QStringList{s + "Width", "„2147483647“", "1 bis 1048576"};
        QTest::newRow("65536 squared") << QStringList{s + "Width=65536", s + "Height=65536"}
                                       << QStringList{s + "Width", s + "Height", "65536 × 65536", "höchstens"};
        QTest::newRow("preview wider than the picture") << QStringList{s + "WidthPrev=100000"} << QStringList{s + "WidthPrev", "„100000“"};
        QTest::newRow("height not a number") << QStringList{s + "Height=abc"} << QStringList{s + "Height", "„abc“"};
        QTest::newRow("NaN scaling") << QStringList{s + "ScalingFactor=nan"} << QStringList{s + "ScalingFactor", "„nan“", "0 bis 1"};
        QTest::newRow("scaling out of range") << QStringList{s + "ScalingFactor=2"} << QStringList{s + "ScalingFactor", "„2“"};
        QTest::newRow("inf weight") << QStringList{"Exposure0001/GlobalWeight=inf"} << QStringList{"Exposure0001/GlobalWeight", "„inf“"};
        QTest::newRow("exposure value 1.5") << QStringList{"Exposure0002/ExposureValue=1.5"} << QStringList{"Exposure0002/ExposureValue", "„1.5“"};
        QTest::newRow("negative luminance") << QStringList{"Exposure0000/AvgLuminance=-0.2"} << QStringList{"Exposure0000/AvgLuminance", "„-0.2“"};
        QTest::newRow("all exposures synthetic")
            << QStringList{"Exposure0000/Synthetic=true", "Exposure0001/Synthetic=true", "Exposure0002/Synthetic=true"}
            << QStringList{"Synthetic = true", "mindestens eine geladene Belichtung"};
        QTest::newRow("picture file missing") << QStringList{"rm:CMap0001.dat"} << QStringList{"CMap0001.dat", "Bytes"};
    }

    void refusalsSayWhy()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, named);
        QStringList holds;
        QList<SLogLine> lines;
        QStringList boxes;
        ModalAnswer::Install({[&boxes](QMessageBox& box) {
                                  boxes << box.text() + "|" + box.informativeText();
                                  return box.buttons().value(0);
                              },
                              [&](const QString& strLog) {
                                  holds << strLog;
                                  lines = HeldLog(strLog);
                              }});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("refused");
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        pWindow->Session().SetModified(false);
        {
            QSettings ini(strProject, QSettings::IniFormat);
            for (const QString& edit : edits) {
                if (edit.startsWith("-"))
                    ini.remove(edit.mid(1));
                else if (!edit.startsWith("rm:"))
                    ini.setValue(edit.section('=', 0, 0), edit.section('=', 1));
            }
        }
        for (const QString& edit : edits)
            if (edit.startsWith("rm:")) QVERIFY(QFile::remove(strFolder + "/p.data/" + edit.mid(3)));
        m_pAnswerer->m_strAnswer = QApplication::translate("QPlatformTheme", "Cancel");
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(!pFresh->Session().Series());
        QCOMPARE(holds.size(), 1);
        const QString strHead = "Projekt " + QDir::toNativeSeparators(strProject) + " nicht geladen: ";
        QList<SLogLine> reasons;
        for (const SLogLine& line : lines)
            if (line.text.startsWith(strHead)) reasons << line;
        QVERIFY2(reasons.size() == 1, qPrintable(holds.first()));
        QCOMPARE(reasons.first().type, unsigned(eMessageError));
        for (const QString& part : named) QVERIFY2(reasons.first().text.contains(part), qPrintable(reasons.first().text));
        QVERIFY2(reasons.first().text.contains("erwartet"), qPrintable(reasons.first().text));
        QString strBox = "Projekt konnte nicht geladen werden.|" + QDir::toNativeSeparators(strProject);
        for (const QString& edit : edits)
            if (edit.startsWith("rm:"))
                strBox = "Projektdateien unvollständig.|" + QDir::toNativeSeparators(strProject) + "\n" +
                         QDir::toNativeSeparators(strFolder + "/p.data/" + edit.mid(3));
        QCOMPARE(boxes, QStringList{strBox});
    }

    // A project that opens with something left out says what, as a warning in the progress
    // window, which waits until it was read; the project opens under its own name.
    void leftOutPartsAreWarned_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("slot gap") << "gap" << QStringList{"Exposure0001", "fehlt"};
        QTest::newRow("group beyond the size") << "beyond" << QStringList{"Exposure0007", "ExposureSeries/Size 3", "übergangen"};
        QTest::newRow("compression header that lies") << "header" << QStringList{"CMap0000.dat", "komprimierte Daten", "übergangen"};
        QTest::newRow("low bits beside a raw picture") << "lowbits" << QStringList{"CLow0000.dat", "übergangen"};
        QTest::newRow("duplicate key") << "duplicate" << QStringList{"Exposure0000/Active", "mehrmals", "„true“"};
        QTest::newRow("no exposure marked master") << "master" << QStringList{"Masterbelichtung", "neu gewählt"};
        QTest::newRow("preset copy naming an unknown kernel")
            << "kernel" << QStringList{"pp_v2_04_natural_bright.ini", "Operator_000001", "KQ_calcPixelNoSuchFilter", "übergangen"};
    }

    void leftOutPartsAreWarned()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, named);
        QStringList holds;
        QList<SLogLine> lines;
        // The load's hold comes first.
        ModalAnswer::Install({nullptr, [&](const QString& strLog) {
                                  holds << strLog;
                                  if (holds.size() == 1) lines = HeldLog(strLog);
                              }});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        const int iCompression = KQ_UI_GetBufferCompressionMode();
        const auto restore = qScopeGuard([iCompression] { KQ_UI_SetBufferCompressionMode(iCompression); });
        QString strProject;
        if (how == "kernel") {
            // The earlier build's project holds an edited copy of a factory chain.
            const QString strPreset = kLegacyPreset;
            strProject = CopyLegacyProject("unknownkernel");
            QVERIFY(!strProject.isEmpty());
            const QString strFolder = QFileInfo(strProject).path();
            QFile::setPermissions(strFolder + "/legacy.data/" + strPreset, QFile::ReadOwner | QFile::WriteOwner);
            QSettings copy(strFolder + "/legacy.data/" + strPreset, QSettings::IniFormat);
            QVERIFY(copy.contains("Operator_000001/Kernel"));
            copy.setValue("Operator_000001/Kernel", "KQ_calcPixelNoSuchFilter");
        } else {
            // The raw form of the data files for the two cases about compression.
            KQ_UI_SetBufferCompressionMode(how == "header" || how == "lowbits" ? 0 : 1);
            HDRMainWindow* pWindow = LoadedWindow();
            QVERIFY(pWindow);
            const QString strFolder = Folder("leftout");
            strProject = strFolder + "/p.Brivanto";
            QVERIFY(SaveAs(pWindow, strProject));
            pWindow->Session().SetModified(false);
            const QString strPicture = strFolder + "/p.data/CMap0000.dat";
            if (how == "gap" || how == "beyond" || how == "master") {
                QSettings ini(strProject, QSettings::IniFormat);
                if (how == "gap") {
                    // The gap is not the master's: an invalid master is a warning of its own.
                    if (ini.value("Exposure0001/Master").toBool()) ini.setValue("Exposure0000/Master", true);
                    ini.remove("Exposure0001");
                }
                if (how == "beyond") ini.setValue("Exposure0007/FileName", "x.tif");
                if (how == "master")
                    for (int k = 0; k < 3; ++k) ini.setValue(QString::asprintf("Exposure%04i/Master", k), false);
            } else if (how == "header") {
                // A raw picture that begins as the compressed form does: its length, then a
                // zlib header.
                QByteArray bytes = ReadAll(strPicture);
                const quint32 n = quint32(bytes.size());
                const char head[6] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n), char(0x78), char(0x9c)};
                bytes.replace(0, 6, QByteArray(head, 6));
                QFile file(strPicture);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(file.write(bytes), bytes.size());
            } else if (how == "lowbits") {
                QSettings ini(strProject, QSettings::IniFormat);
                const qint64 pixels = ini.value("ExposureSeries/Width").toLongLong() * ini.value("ExposureSeries/Height").toLongLong();
                QFile file(strFolder + "/p.data/CLow0000.dat");
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(file.write(QByteArray((pixels * 3 + 7) / 8, '\0')), (pixels * 3 + 7) / 8);
            } else if (how == "duplicate") {
                QFile file(strProject);
                QVERIFY(file.open(QIODevice::Append));
                file.write("\n[Exposure0000]\nActive=true\n");
            }
        }
        m_pAnswerer->m_strAnswer = "Ok";
        m_pAnswerer->m_Texts.clear();
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        if (how == "kernel") QDir(m_Env.Bundle() + "/settings").removeRecursively();
        QVERIFY(pFresh->Session().Series());
        QCOMPARE(pFresh->Session().ProjectPath(), strProject);
        QVERIFY(m_pAnswerer->m_Texts.isEmpty());
        // The chain of the copy runs after the open and says again that its step was not run.
        QCOMPARE(holds.size(), how == "kernel" ? 2 : 1);
        if (how == "kernel") QVERIFY2(holds.last().contains("KQ_calcPixelNoSuchFilter ist kein Post-Processing-Operator"), qPrintable(holds.last()));
        const QString strHead = "Projekt " + QDir::toNativeSeparators(strProject) + ": ";
        QList<SLogLine> warnings;
        for (const SLogLine& line : lines) {
            QVERIFY2(line.type != unsigned(eMessageError), qPrintable(line.text));
            if (line.text.startsWith(strHead)) warnings << line;
        }
        QVERIFY2(warnings.size() == 1, qPrintable(holds.first()));
        QCOMPARE(warnings.first().type, unsigned(eMessageWarning));
        for (const QString& part : named) QVERIFY2(warnings.first().text.contains(part), qPrintable(warnings.first().text));
    }

    // A project written elsewhere with a byte order mark and CRLF line ends opens like any other.
    void byteOrderMarkAndCrLfOpen()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("bomcrlf");
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        pWindow->Session().SetModified(false);
        QByteArray ini = ReadAll(strProject);
        QVERIFY(!ini.contains('\r'));
        ini.replace("\n", "\r\n");
        {
            QFile file(strProject);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("\xEF\xBB\xBF" + ini);
        }
        m_pAnswerer->m_strAnswer = "Ok";
        m_pAnswerer->m_Texts.clear();
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(pFresh->Session().Series());
        QCOMPARE(pFresh->Session().Series()->m_Exposures.size(), 3);
        QCOMPARE(pFresh->Session().ProjectPath(), strProject);
        QVERIFY2(m_pAnswerer->m_Texts.isEmpty(), qPrintable(m_pAnswerer->m_Texts.join('\n')));
    }

    // A save replaces only a regular file: through a link to one the link stays and its file
    // is the project; a link to a FIFO or a device is left alone and the failure named. New
    // project files and data folders get the umask's permissions.
    void saveReplacesOnlyRegularFilesWithUsualPermissions()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("savelinks");
        const mode_t mask = ::umask(022);
        ::umask(mask);
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        QT_STATBUF st;
        QVERIFY(QT_STAT(QFile::encodeName(strProject).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, 0666u & ~mask);
        QVERIFY(QT_STAT(QFile::encodeName(strFolder + "/p.data").constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, 0777u & ~mask);
        for (const QString& name : QDir(strFolder + "/p.data").entryList(QDir::Files)) {
            QVERIFY(QT_STAT(QFile::encodeName(strFolder + "/p.data/" + name).constData(), &st) == 0);
            QVERIFY2((st.st_mode & 07777) == (0666u & ~mask), qPrintable(name));
        }

        // Through a link to a regular file elsewhere: the link stays, the file is the project.
        const QString strElsewhere = Folder("savelinks-target") + "/real.Brivanto";
        QVERIFY(QFile::copy(strProject, strElsewhere));
        const QString strLinked = strFolder + "/linked.Brivanto";
        QVERIFY(::symlink(QFile::encodeName(strElsewhere).constData(), QFile::encodeName(strLinked).constData()) == 0);
        pWindow->MarkProjectModified();
        QVERIFY(SaveAs(pWindow, strLinked));
        QVERIFY(QFileInfo(strLinked).isSymLink());
        QCOMPARE(QFileInfo(strLinked).symLinkTarget(), strElsewhere);
        QVERIFY(ReadAll(strElsewhere).contains("Version=200"));

        // Through a link to a FIFO: nothing happens to it, the save fails naming the file.
        const QString strFifo = strFolder + "/fifo";
        QVERIFY(::mkfifo(QFile::encodeName(strFifo).constData(), 0644) == 0);
        const QString strToFifo = strFolder + "/tofifo.Brivanto";
        QVERIFY(::symlink(QFile::encodeName(strFifo).constData(), QFile::encodeName(strToFifo).constData()) == 0);
        QStringList holds;
        ModalAnswer::Install({nullptr, [&holds](const QString& strLog) { holds << strLog; }});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });
        pWindow->MarkProjectModified();
        QVERIFY(!SaveAs(pWindow, strToFifo));
        QVERIFY(QFileInfo(strToFifo).isSymLink());
        QVERIFY(QT_STAT(QFile::encodeName(strFifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        QVERIFY2(holds.join('\n').contains(QDir::toNativeSeparators(strToFifo)), qPrintable(holds.join('\n')));
        const QStringList left = QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QCOMPARE(left, QStringList({"fifo", "linked.Brivanto", "linked.data", "p.Brivanto", "p.data", "tofifo.Brivanto"}));
    }

    // Every file a project save writes takes the one rule: the project file, its data folder,
    // the series' data files and the copies of edited presets are new with 0666 (folders
    // 0777) less the umask; the project file and the data folder a save replaces keep their
    // modes. Under masks where a mode set by hand (0644, 0755) shows.
    void everyProjectFileTakesTheUmaskOrKeepsTheReplacedMode()
    {
        const QString strPreset = kLegacyPreset;
        auto removePreset = qScopeGuard([this] { QDir(m_Env.Bundle() + "/settings").removeRecursively(); });
        // A project with an edited preset, so that its save writes a preset copy too.
        const QString strLegacyProject = CopyLegacyProject("umask-source");
        QVERIFY(!strLegacyProject.isEmpty());
        const QString strLegacy = QFileInfo(strLegacyProject).path();

        auto modeOf = [](const QString& strPath) {
            QT_STATBUF st;
            return QT_STAT(QFile::encodeName(strPath).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
        };
        for (const mode_t mask : kqtest::kUnusualUmasks) {
            const QString strMask = QString::number(mask, 8);
            const kqtest::ScopedUmask umask(mask);
            HDRMainWindow* pWindow = FreshWindow();
            pWindow->openProject(strLegacy + "/legacy.Brivanto");
            QVERIFY(pWindow->Session().Series());
            const QString strFolder = Folder("umask" + strMask);
            const QString strProject = strFolder + "/p.Brivanto", strData = strFolder + "/p.data";
            for (int iSave = 0; iSave < 2; ++iSave) {
                if (iSave == 1) {
                    // The second save replaces a project file and a data folder of odd modes.
                    QVERIFY(::chmod(QFile::encodeName(strProject).constData(), kqtest::kOddFileMode) == 0);
                    QVERIFY(::chmod(QFile::encodeName(strData).constData(), kqtest::kOddFolderMode) == 0);
                    pWindow->MarkProjectModified();
                }
                QVERIFY(SaveAs(pWindow, strProject));
                const QString strCase = "umask " + strMask + " save " + QString::number(iSave);
                QVERIFY2(modeOf(strProject) == (iSave ? kqtest::kOddFileMode : 0666u & ~mask), qPrintable(strCase));
                QVERIFY2(modeOf(strData) == (iSave ? kqtest::kOddFolderMode : 0777u & ~mask), qPrintable(strCase));
                const QStringList files = QDir(strData).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                QVERIFY2(files.contains(strPreset) && files.contains("CMap0000.dat"), qPrintable(files.join(' ')));
                for (const QString& name : files)
                    QVERIFY2(modeOf(strData + "/" + name) == (0666u & ~mask), qPrintable(strCase + " " + name));
            }
        }
    }

    // The pictures a project names elsewhere are followed for reading only: opening, saving
    // the project and a result, and closing leave them and their folder as they were; a
    // stored name that climbs out of its folder is cut to the name.
    void storedPathsAreOnlyRead()
    {
        const QString strOutside = Folder("outside");
        const QString strPicture = strOutside + "/elsewhere.tiff";
        QVERIFY(QFile::copy(m_Bracket.first(), strPicture));
        const QByteArray pictureBytes = [&] {
            QFile f(strPicture);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const QDateTime modified = QFileInfo(strPicture).lastModified();

        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("paths");
        const QString strProject = strFolder + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        {
            QSettings ini(strProject, QSettings::IniFormat);
            for (int k = 0; k < 3; ++k) {
                ini.setValue(QString::asprintf("Exposure%04i/FilePath", k), strPicture);
                ini.setValue(QString::asprintf("Exposure%04i/FileName", k), "../../../outside/elsewhere.tiff");
            }
        }
        HDRMainWindow* pFresh = FreshWindow();
        pFresh->openProject(strProject);
        QVERIFY(pFresh->Session().Series());
        for (CExposure* e : pFresh->Session().Series()->m_Exposures) {
            QCOMPARE(e->m_strFilePath, strPicture);
            QCOMPARE(e->m_strFileName, QString("elsewhere.tiff"));
        }
        // Reading the metadata, saving a result (which copies the master's metadata) and the
        // project under another name, and closing.
        QVERIFY(pFresh->Session().Series()->m_pMaster->GetExif());
        pFresh->saveResultImage(strFolder + "/result.tiff");
        QVERIFY(QFileInfo(strFolder + "/result.tiff").isFile());
        QVERIFY(SaveAs(pFresh, strFolder + "/q.Brivanto"));
        pFresh->Session().SetModified(false);
        QVERIFY(pFresh->newProject());

        QCOMPARE(QDir(strOutside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"elsewhere.tiff"}));
        QFile picture(strPicture);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QCOMPARE(picture.readAll(), pictureBytes);
        QCOMPARE(QFileInfo(strPicture).lastModified(), modified);
    }

    void newProjectAsksBeforeDiscarding_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("seriesKept");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Abbrechen") << "Abbrechen" << false << true << false;
        QTest::newRow("Nein") << "Nein" << true << false << false;
        QTest::newRow("Ja") << "Ja" << true << false << true;
        QTest::newRow("Ja, dialog cancelled") << "Ja-cancel" << false << true << false;
    }

    void newProjectAsksBeforeDiscarding()
    {
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(bool, seriesKept);
        QFETCH(bool, saved);
        // Without a series: nothing to ask, nothing reset.
        HDRMainWindow* pWindow = FreshWindow();
        QVERIFY(pWindow->newProject());
        QVERIFY(m_pAnswerer->m_Texts.isEmpty());

        pWindow = LoadedWindow();
        QVERIFY(pWindow);
        pWindow->MarkProjectModified();
        const QString strFolder = Folder("new");
        const QString strAnswer = answer == "Ja-cancel" ? QString() : strFolder + "/n.Brivanto";
        pWindow->m_SaveFileDialog = [strAnswer](const QString&, const QString&, const QString&, QString&) {
            return strAnswer;
        };
        m_pAnswerer->m_strAnswer = answer == "Ja-cancel" ? "Ja" : answer;
        QCOMPARE(pWindow->newProject(), result);
        QCOMPARE(m_pAnswerer->m_Texts.size(), 1);
        QCOMPARE(m_pAnswerer->m_Texts.first(), QString("Warnung|Projekt nicht gespeichert. Speichern?"));
        QCOMPARE(pWindow->Session().Series() != nullptr, seriesKept);
        QCOMPARE(QFile::exists(strFolder + "/n.Brivanto"), saved);
        if (!seriesKept) {
            QVERIFY(!pWindow->saveProjectAct->isEnabled());
            QVERIFY(!pWindow->saveProjectAsAct->isEnabled());
            QVERIFY(pWindow->Session().ProjectPath().isEmpty());
            QVERIFY(!pWindow->m_pInfoDockWidgetStart->isHidden());
        } else {
            QVERIFY(pWindow->saveProjectAct->isEnabled());
        }

        // With asking off nothing is asked.
        if (seriesKept) {
            KQ_UI_SetAskForSaveProjectMode(0);
            m_pAnswerer->m_Texts.clear();
            QVERIFY(pWindow->newProject());
            QVERIFY(m_pAnswerer->m_Texts.isEmpty());
            QVERIFY(!pWindow->Session().Series());
        }
    }

    // Closing the window or an open request that replaces a modified project asks only while
    // asking is on; with it off both go ahead without a word.
    void closingOrAnOpenRequestAsksOnlyWhenAskingIsOn_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<bool>("close");
        QTest::newRow("close, asking on") << true << true;
        QTest::newRow("close, asking off") << false << true;
        QTest::newRow("open request, asking on") << true << false;
        QTest::newRow("open request, asking off") << false << false;
    }

    void closingOrAnOpenRequestAsksOnlyWhenAskingIsOn()
    {
        QFETCH(bool, ask);
        QFETCH(bool, close);
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strFolder = Folder("request");
        const QString strOther = strFolder + "/other.Brivanto";
        QVERIFY(SaveAs(pWindow, strOther));
        pWindow->Session().SetProjectPath(QString());
        pWindow->show();
        pWindow->MarkProjectModified();
        KQ_UI_SetAskForSaveProjectMode(ask ? 1 : 0);
        m_pAnswerer->m_strAnswer = "Abbrechen";
        CExposureSeries* pBefore = pWindow->Session().Series();
        bool bReplaced = false;
        if (close) {
            bReplaced = pWindow->close();
        } else {
            pWindow->InterpretReceivedMessage(strOther);
            bReplaced = pWindow->Session().ProjectPath() == strOther;
        }
        QCOMPARE(m_pAnswerer->m_Texts.size(), ask ? 1 : 0);
        if (ask) QCOMPARE(m_pAnswerer->m_Texts.first(), QString("Warnung|Projekt nicht gespeichert. Speichern?"));
        // "Abbrechen" keeps the project; without the question it goes.
        QCOMPARE(bReplaced, !ask);
        if (ask) {
            QVERIFY(pWindow->isVisible());
            QCOMPARE(pWindow->Session().Series(), pBefore);
            QVERIFY(pWindow->saveProjectAct->isEnabled());
        }
    }

    void closingAModifiedProjectAsks()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        pWindow->show();
        pWindow->MarkProjectModified();
        m_pAnswerer->m_strAnswer = "Abbrechen";
        QVERIFY(!pWindow->close());
        QVERIFY(pWindow->isVisible());
        QCOMPARE(m_pAnswerer->m_Texts.size(), 1);
        m_pAnswerer->m_strAnswer = "Nein";
        QVERIFY(pWindow->close());
        QCOMPARE(m_pAnswerer->m_Texts.size(), 2);
    }

    // The commands that replace the open series through a file dialog show the dialog first:
    // its Cancel leaves the series and the project's state as they were and asks nothing; only
    // a chosen file leads to the save question, whose three answers keep their meaning.
    void aCancelledOpenDialogChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");  // "" cancels the dialog, else the question's answer
        QTest::addColumn<bool>("replaced");
        for (const char* szCommand : {"series", "image", "project"}) {
            QTest::addRow("%s, dialog cancelled", szCommand) << szCommand << "" << false;
            QTest::addRow("%s, Abbrechen", szCommand) << szCommand << "Abbrechen" << false;
            QTest::addRow("%s, Nein", szCommand) << szCommand << "Nein" << true;
            QTest::addRow("%s, Ja", szCommand) << szCommand << "Ja" << true;
        }
    }

    void aCancelledOpenDialogChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        const QString strFolder = Folder("cancel");
        const QString strOther = strFolder + "/other.Brivanto";
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        QVERIFY(SaveAs(pWindow, strOther));
        // The open series has two pictures: neither command's result has two.
        pWindow = FreshWindow();
        pWindow->loadExposureLatitude(m_Bracket.mid(0, 2));
        QVERIFY(pWindow->Session().Series());
        auto pictures = [pWindow] {
            int n = 0;
            for (CExposure* pExposure : pWindow->Session().Series()->m_Exposures) n += pExposure->m_bSynthetic ? 0 : 1;
            return n;
        };
        QCOMPARE(pictures(), 2);
        pWindow->MarkProjectModified();
        const QString strSaved = strFolder + "/saved.Brivanto";
        pWindow->m_SaveFileDialog = [strSaved](const QString&, const QString&, const QString&, QString&) {
            return strSaved;
        };

        // What happened, in order: the dialog and the save question.
        QStringList events;
        pWindow->m_OpenFilesDialog = [&](const QString& strTitle, const QString&, const QString&) {
            events << "dialog " + strTitle;
            if (answer.isEmpty()) return QStringList();
            if (command == "project") return QStringList{strOther};
            return command == "series" ? m_Bracket : QStringList{m_Bracket.first()};
        };
        ModalAnswer::Install({[&](QMessageBox& box) -> QAbstractButton* {
                                  events << "question " + box.informativeText();
                                  for (QAbstractButton* pButton : box.buttons())
                                      if (pButton->text() == answer) return pButton;
                                  return nullptr;
                              },
                              nullptr});
        const auto uninstall = qScopeGuard([] { ModalAnswer::Install({}); });

        CExposureSeries* pBefore = pWindow->Session().Series();
        if (command == "series")
            pWindow->loadExposureLatitudeAct->trigger();
        else if (command == "image")
            pWindow->loadImageAct->trigger();
        else
            pWindow->openProjectAct->trigger();

        const QString strTitle = command == "series" ? "Belichtungsreihe laden"
                                 : command == "image" ? "Einzelbild laden"
                                                      : "Projekt laden";
        QStringList expected{"dialog " + strTitle};
        if (!answer.isEmpty()) expected << "question Projekt nicht gespeichert. Speichern?";
        QCOMPARE(events, expected);
        QCOMPARE(QFile::exists(strSaved), answer == "Ja");
        if (!replaced) {
            QCOMPARE(pWindow->Session().Series(), pBefore);
            QCOMPARE(pictures(), 2);
            QVERIFY(pWindow->saveProjectAct->isEnabled());
            QVERIFY(pWindow->m_pInfoDockWidgetStart->isHidden());
            return;
        }
        QVERIFY(pWindow->Session().Series());
        QCOMPARE(pictures(), command == "image" ? 1 : 3);
        if (command == "project") QCOMPARE(pWindow->Session().ProjectPath(), strOther);
    }

    // Opening a project over a modified one: the save question first, then the progress
    // window, and only then is the old project torn down (the start page it leaves shows).
    void openShowsProgressBeforeTheOldProjectGoes()
    {
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strProject = Folder("progress") + "/p.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        // A shown window, so that its start page really shows again.
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        QVERIFY(!pWindow->findChild<HDRInfoDockWidget*>("m_pInfoDockWidgetStart")->isVisible());
        pWindow->MarkProjectModified();
        m_pAnswerer->m_strAnswer = "Nein";
        ShowRecorder recorder(pWindow->findChild<HDRInfoDockWidget*>("m_pInfoDockWidgetStart"));
        pWindow->openProject(strProject);
        QVERIFY(pWindow->Session().Series());
        QCOMPARE(pWindow->Session().ProjectPath(), strProject);
        const QStringList shown = recorder.m_Shown;
        const qsizetype iQuestion = shown.indexOf("question");
        const qsizetype iProgress = shown.indexOf("progress");
        const qsizetype iStartPage = shown.indexOf("start page");
        QVERIFY2(iQuestion >= 0 && iProgress > iQuestion && iStartPage > iProgress, qPrintable(shown.join(", ")));
    }

    // A project written by an earlier build (two pictures and their synthetic exposure, edited
    // sliders of the second operator, the post-processing phase with an edited copy of a
    // factory chain) opens with what it holds. The pictures' original paths point nowhere now.
    void projectOfAnEarlierBuildOpens()
    {
        // The factory chain whose edited copy the project holds: the only tile, though the
        // project names tile 1, so the file name finds it.
        const QString strPreset = kLegacyPreset;
        auto removePreset = qScopeGuard([this] { QDir(m_Env.Bundle() + "/settings").removeRecursively(); });
        const QString strLegacyProject = CopyLegacyProject("earlier");
        QVERIFY(!strLegacyProject.isEmpty());
        const QString strFolder = QFileInfo(strLegacyProject).path();

        HDRMainWindow* pWindow = FreshWindow();
        pWindow->openProject(strFolder + "/legacy.Brivanto");
        const CExposureSeries* pSeries = pWindow->Session().Series();
        QVERIFY(pSeries);
        QCOMPARE(pWindow->Session().ProjectPath(), strFolder + "/legacy.Brivanto");
        QVERIFY(!pWindow->saveProjectAct->isEnabled());

        // The series: names, master, synthetic exposure, exposure values, fused at full size.
        QCOMPARE(pSeries->m_Exposures.size(), 3);
        QCOMPARE(QSize(pSeries->m_iWidth, pSeries->m_iHeight), QSize(500, 500));
        const char* const names[3] = {"c_dark.tiff", "b_middle.tiff", ""};
        const bool synthetic[3] = {false, false, true};
        const float values[3] = {0.5f, 0.5f, 0.6f};
        for (int i = 0; i < 3; ++i) {
            const CExposure* pExposure = pSeries->m_Exposures[i];
            QCOMPARE(pExposure->m_strFileName, QString(names[i]));
            QCOMPARE(pExposure->m_bSynthetic, synthetic[i]);
            QCOMPARE(pExposure->m_fExposureValue, values[i]);
            QVERIFY(pExposure->m_strFilePath.isEmpty());
        }
        QCOMPARE(pSeries->m_pMaster, pSeries->m_Exposures[1]);
        QVERIFY(pSeries->m_pBuffer);

        // The operator: its row, its sliders, and the series fused with them.
        auto* pOperators = pWindow->findChild<HDROperatorDockWidget*>();
        QVERIFY(pOperators);
        QCOMPARE(pOperators->m_pOperatorList->currentRow(), 1);
        QCOMPARE(pOperators->GetKernelName(), QString("KQ_calcPixelFastHDRentropy"));
        std::vector<float> parameters(HDROperatorDockWidget::ParameterCount);
        pOperators->GetParameterValues(parameters.data());
        const int iSlot = HDROperatorDockWidget::FloatsPerSlot;
        QCOMPARE(parameters[2 * iSlot], 0.23f);
        QCOMPARE(parameters[3 * iSlot], 0.5986111164f);
        QCOMPARE(parameters[4 * iSlot], 0.5f);
        QCOMPARE(pSeries->m_KernelName, QString("KQ_calcPixelFastHDRentropy"));
        QCOMPARE(pSeries->m_pfParameters[2][0], 0.23f);
        QCOMPARE(pSeries->m_pfParameters[3][0], 0.5986111164f);

        // The post-processing phase with the edited chain current (factory value 0.2).
        QCOMPARE(pWindow->DockPhase(), HDRMainWindow::ePresetsDock);
        HDRPresetsDockWidget* pGallery = pWindow->m_pPresetsDockWidget;
        QCOMPARE(pGallery->GetPresetCount(), 1);
        HDRPresetGroupBox* pTile = pGallery->GetPresetGroupBox(0);
        QCOMPARE(pWindow->Session().Chain(), pTile->m_pPostProcessing);
        QVERIFY(pTile->m_pReloadButton->isEnabled());
        const CPostProcessing* pChain = pTile->m_pPostProcessing;
        QCOMPARE(pChain->Operators.size(), 3);
        QCOMPARE(pChain->Operators.last().Kernel, QString("KQ_calcPixelSharpen"));
        QCOMPARE(pChain->Operators.last().Parameters[0].pfValues[0], 0.9f);
    }

    void dropsDispatchByWhatWasDropped()
    {
        const QString strFolder = Folder("drops");
        // A project file.
        HDRMainWindow* pWindow = LoadedWindow();
        QVERIFY(pWindow);
        const QString strProject = strFolder + "/d.Brivanto";
        QVERIFY(SaveAs(pWindow, strProject));
        pWindow = FreshWindow();
        bool bAccepted = false;
        Drop(pWindow, {QUrl::fromLocalFile(strProject)}, &bAccepted);
        QVERIFY(bAccepted);
        QVERIFY(pWindow->Session().Series());
        QCOMPARE(pWindow->Session().ProjectPath(), strProject);

        // Several files: one series in the order of the drop (the series orders by brightness).
        pWindow = FreshWindow();
        QList<QUrl> urls;
        for (const QString& strPath : m_Bracket) urls << QUrl::fromLocalFile(strPath);
        Drop(pWindow, urls, &bAccepted);
        QVERIFY(bAccepted);
        QVERIFY(pWindow->Session().Series());
        QCOMPARE(pWindow->Session().Series()->m_Exposures.size(), 3);

        // One file: a single image (plus its synthetic exposures).
        pWindow = FreshWindow();
        Drop(pWindow, {QUrl::fromLocalFile(m_Bracket.first())}, &bAccepted);
        QVERIFY(bAccepted);
        QVERIFY(pWindow->Session().Series());
        int iLoaded = 0;
        for (CExposure* e : pWindow->Session().Series()->m_Exposures) iLoaded += e->m_bSynthetic ? 0 : 1;
        QCOMPARE(iLoaded, 1);

        // The same word in upper case is no project: it goes to the image loader, which
        // refuses it; nothing opens.
        pWindow = FreshWindow();
        QFile upper(strFolder + "/u.BRIVANTO");
        QVERIFY(upper.open(QIODevice::WriteOnly));
        upper.write("not a picture");
        upper.close();
        Drop(pWindow, {QUrl::fromLocalFile(upper.fileName())}, nullptr);
        QVERIFY(!pWindow->Session().Series());
        QVERIFY(pWindow->Session().ProjectPath().isEmpty());

        // Non-local and empty URLs: refused, nothing happens.
        pWindow = FreshWindow();
        Drop(pWindow, {QUrl("https://example.org/a.jpg")}, &bAccepted);
        QVERIFY(!bAccepted);
        Drop(pWindow, {QUrl()}, &bAccepted);
        QVERIFY(!bAccepted);
        QVERIFY(!pWindow->Session().Series());
        // A folder: the batch window opens after the drop has returned, with that folder as
        // its source.
        pWindow = FreshWindow();
        const QString strDropped = Folder("dropped folder");
        m_pAnswerer->m_BatchSources.clear();
        Drop(pWindow, {QUrl::fromLocalFile(strDropped)}, &bAccepted);
        QVERIFY(bAccepted);
        QVERIFY(m_pAnswerer->m_BatchSources.isEmpty());
        QTRY_COMPARE(m_pAnswerer->m_BatchSources.size(), 1);
        QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(m_pAnswerer->m_BatchSources.first())),
                 QDir::cleanPath(strDropped));
        // The folder was for that one showing; the next batch run starts without it.
        QTimer::singleShot(0, pWindow, &HDRMainWindow::batchProcessing);
        QTRY_COMPARE(m_pAnswerer->m_BatchSources.size(), 2);
        QVERIFY(QDir::cleanPath(m_pAnswerer->m_BatchSources.last()) != QDir::cleanPath(strDropped));

        // Text without URLs.
        QMimeData text;
        text.setText("hello");
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &enter);
        QVERIFY(!enter.isAccepted());
    }

    void aFullSeriesTakesOnlyAProject_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("images");
        QTest::addColumn<bool>("project");
        QTest::newRow("17") << 17 << true << true << true;
        QTest::newRow("18") << 18 << false << false << true;
    }

    void aFullSeriesTakesOnlyAProject()
    {
        QFETCH(int, count);
        QFETCH(bool, image);
        QFETCH(bool, images);
        QFETCH(bool, project);
        HDRMainWindow* pWindow = FreshWindow();
        pWindow->Session().NewSeries();
        for (int i = 0; i < count; ++i) pWindow->Session().Series()->m_Exposures.append(new CExposure());
        auto accepted = [&](const QStringList& paths) {
            QMimeData mime;
            QList<QUrl> urls;
            for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
            mime.setUrls(urls);
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pWindow, &enter);
            return enter.isAccepted();
        };
        QCOMPARE(accepted({"/x/a.jpg"}), image);
        QCOMPARE(accepted({"/x/a.jpg", "/x/b.jpg"}), images);
        QCOMPARE(accepted({"/x/p.Brivanto"}), project);
        QCOMPARE(accepted({"/x/p.Brivanto", "/x/q.Brivanto"}), images);
    }
};

QTEST_MAIN(TestProjectFiles)
#include "test_projectfiles.moc"
