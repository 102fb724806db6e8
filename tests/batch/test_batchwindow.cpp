// The batch window offscreen: modes, defaults, typed source, a generated folder grouped into
// series with previews, titles, and a scan stopped and restarted.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <atomic>

#include "../app/bracketscene.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchthreads.h"
#include "batch/hdrbatchwindow.h"
#include "calc/KQ_calc.h"
#include "series/exposure.h"

namespace {

std::atomic<int> g_iUnloads{0};
void CountingUnload(FIBITMAP* pBitmap)
{
    ++g_iUnloads;
    FreeImage_Unload(pBitmap);
}

// Scene at three gains; bMirror flips it left to right so that it is another picture.
void WriteBracket(QString const& folder, QString const& prefix, bool bMirror, int width, int height)
{
    const double evs[] = {-2.0, 0.0, 2.0};
    for (int k = 0; k < 3; ++k) {
        const QString path = folder + QStringLiteral("/%1_%2.tif").arg(prefix).arg(k);
        QVERIFY(bracketscene::Write(path.toStdString(), "tif", width, height, evs[k]));
        if (bMirror) {
            FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
            QVERIFY(dib);
            FreeImage_FlipVertical(dib);
            FreeImage_FlipHorizontal(dib);
            QVERIFY(FreeImage_Save(FIF_TIFF, dib, path.toLocal8Bit().constData(), TIFF_NONE));
            FreeImage_Unload(dib);
        }
    }
}

void WriteText(QString const& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture\n");
}

QVector<HDRBatchExposureWidget*> Present(HDRBatchWindow const& w)
{
    QVector<HDRBatchExposureWidget*> v;
    for (HDRBatchExposureWidget* p : w.m_BatchExposures)
        if (p && p->m_pExposureSeries) v.append(p);
    return v;
}

}  // namespace

class TestBatchWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FreeImage_Initialise();
        HDRBatchLoadThread::s_pfnUnload = &CountingUnload;
    }

    void modes()
    {
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        struct Row {
            int iMode;
            QString title;
            bool bBatchControls;
            int iEditWidth;
        } rows[] = {{0, "Stapelverarbeitung", true, 200}, {1, "Belichtungsreihen-Browser", false, 627}};
        for (const Row& r : rows) {
            w.setWindowMode(r.iMode);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.windowTitle(), r.title);
            QCOMPARE(w.m_pProcessingGroup->isVisible(), r.bBatchControls);
            QCOMPARE(w.m_pOutputGroup->isVisible(), r.bBatchControls);
            QCOMPARE(w.m_pStartButton->isVisible(), r.bBatchControls);
            QCOMPARE(w.m_pBrowserQuitButton->isVisible(), !r.bBatchControls);
            QCOMPARE(w.m_pSourceEdit->width(), r.iEditWidth);
            const bool bSmall = w.screen()->geometry().height() < 900;
            QCOMPARE(w.m_pScrollArea->height(), r.iMode == 0 ? (bSmall ? 315 : 405) : (bSmall ? 415 : 505));
            w.reject();
        }
    }

    void defaultsAndPanorama()
    {
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        KQ_UI_SetPanoramaMode(1);
        w.setWindowMode(0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(KQ_UI_GetPanoramaMode(), 0);
        QVERIFY(w.m_pSourceEdit->text().isEmpty());
        QVERIFY(w.m_pRecursiveCheck->isChecked());
        QCOMPARE(w.m_pMatchCombo->currentIndex(), 0);
        QCOMPARE(w.m_pMatchCombo->count(), 10);
        QCOMPARE(w.m_pFormatCombo->currentData().toString(), QStringLiteral(".jpg"));
        QCOMPARE(w.m_pStartButton->text(), QStringLiteral("Starten"));
        QVERIFY(!w.m_pAllActiveButton->isEnabled());
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
        w.m_pPanoramaCheck->click();
        QCOMPARE(KQ_UI_GetPanoramaMode(), 1);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(KQ_UI_GetPanoramaMode(), 1);
        KQ_UI_SetPanoramaMode(0);
        // Escape restores what was in force before the show, not what the box said.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_pPanoramaCheck->click();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(KQ_UI_GetPanoramaMode(), 0);
    }

    void typedPathScansOnce()
    {
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath("x");
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_pSourceEdit->setFocus();
        // Every prefix of the path ("/", "/tmp", ...) names a folder on the way.
        QTest::keyClicks(w.m_pSourceEdit, tmp.path() + "/x");
        QVERIFY(w.CurrentScanFolder().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(w.CurrentScanFolder(), tmp.path() + "/x", 3000);
        QTRY_COMPARE_WITH_TIMEOUT(w.m_pStatusLabel->text(), QStringLiteral("Der Quellordner enthält keine Bilddateien."), 3000);
        w.reject();
    }

    void folderGroupsIntoSeries()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        WriteBracket(root, "A", false, 800, 600);
        WriteBracket(root, "B", true, 800, 600);
        WriteText(root + "/notes.txt");
        WriteText(root + "/README");

        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.setWindowMode(0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_FolderChooser = [root](QWidget*, QString const& title, QString const&) {
            return title == QStringLiteral("Quellpfad auswählen") ? root : QString();
        };
        w.selectSource();
        QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
        const auto series = Present(w);
        QCOMPARE(series.size(), 2);
        QStringList titles;
        for (HDRBatchExposureWidget* p : series) {
            QCOMPARE(p->Count(), 3);
            QVERIFY(!p->m_pResultLabel->pixmap().isNull());
            QVERIFY(p->m_bReady);
            const QString first = p->m_pExposureSeries->m_Exposures.first()->m_strFileName;
            for (CExposure* e : p->m_pExposureSeries->m_Exposures) QCOMPARE(e->m_strFileName.left(1), first.left(1));
            titles.append(p->title());
        }
        titles.sort();
        QCOMPARE(titles.size(), 2);
        QVERIFY(titles[0].startsWith("A_") && titles[0].endsWith("_tif_plus2"));
        QVERIFY(titles[1].startsWith("B_") && titles[1].endsWith("_tif_plus2"));
        QCOMPARE(w.m_pStatusLabel->text(), QStringLiteral("Belichtungsreihen anpassen oder Berechnung starten"));
        QCOMPARE(w.m_pProgressBar->value(), 100);
        QVERIFY(w.m_pAllActiveButton->isEnabled());
        const QString groupTitle = w.m_pSeriesGroup->title();
        QCOMPARE(groupTitle, QStringLiteral("Belichtungsreihen: 2"));

        // Cut an image of one series, paste it into the other, then remove series and images.
        HDRBatchExposureWidget* pFrom = series[0];
        HDRBatchExposureWidget* pTo = series[1];
        emit pFrom->cutExposure(pFrom->m_pLabels[0]);
        QVERIFY(!pFrom->m_pLabels[0]->isEnabled());
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, pFrom);
        emit pTo->pasteExposure();
        QCOMPARE(pFrom->Count(), 2);
        QCOMPARE(pTo->Count(), 4);
        QVERIFY(!HDRBatchWindow::s_pCurrentlyCutBatchExposure);
        // Move to a new series.
        emit pTo->createNewSeries(pTo->m_pLabels[1]);
        QCOMPARE(pTo->Count(), 3);
        QCOMPARE(Present(w).size(), 3);
        QVERIFY(Present(w).last()->m_bReady);
        // Removing the last images hides the series.
        HDRBatchExposureWidget* pNew = Present(w).last();
        emit pNew->removeExposure(pNew->m_pLabels[0]);
        QCOMPARE(Present(w).size(), 2);
        QVERIFY(!pNew->isVisible());
        w.onepicSeriesClicked();
        QCOMPARE(Present(w).size(), 2);
        // Open as project fills the files to open and closes.
        emit pTo->openSeriesAsProject();
        QCOMPARE(w.m_FilesToOpen.size(), 3);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(w.m_BatchExposures.isEmpty());
    }

    void fixedGroupingTitles()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        WriteBracket(root, "A", false, 800, 600);
        WriteBracket(root, "B", true, 800, 600);
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.m_pMatchCombo->setCurrentIndex(w.m_pMatchCombo->findData(2));
        w.m_pSourceEdit->setText(root);
        w.pathChanged(root);
        QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
        const auto series = Present(w);
        QCOMPARE(series.size(), 3);
        QCOMPARE(series[0]->title(), QStringLiteral("seq2_00001"));
        QCOMPARE(series[2]->title(), QStringLiteral("seq2_00003"));
        w.reject();
    }

    void stopAndRestartChangesNothingOld()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path();
        WriteBracket(root, "A", false, 800, 600);
        WriteBracket(root, "B", true, 800, 600);
        HDRBatchWindow w(nullptr, nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        g_iUnloads = 0;
        w.m_pSourceEdit->setText(root);
        w.pathChanged(root);
        // Restart at once and again while loads are in flight.
        QTRY_VERIFY_WITH_TIMEOUT(w.IsLoading(), 5000);
        w.recursiveClicked();
        QTest::qWait(5);
        w.matchModeSelected(0);
        QTRY_VERIFY_WITH_TIMEOUT(w.PreviewsDone(), 60000);
        QTest::qWait(200);
        const auto series = Present(w);
        QCOMPARE(series.size(), 2);
        int images = 0;
        for (auto* p : series) images += p->Count();
        QCOMPARE(images, 6);
        // Every bitmap that was read was unloaded exactly once: the loads of the final scan
        // (6 pictures) plus whatever the stopped scans had read; never fewer than 6 and never
        // more than the pictures of three scans.
        QVERIFY(g_iUnloads >= 6);
        QVERIFY(g_iUnloads <= 18);
        w.reject();
    }

    void thumbnailPainting()
    {
        QCOMPARE(_HDRExposureLabel::PictureRect(QSize(42, 34), QSize(400, 300)), QRect(1, 2, 40, 30));
    }

    void menuRules()
    {
        using S = HDRBatchExposureWidget;
        const QSize a(800, 600), b(640, 480);
        struct Row {
            bool bUnder;
            int iCount;
            bool bCut, bOther;
            QSize cut;
            bool bMove, bCutOk, bPaste;
        } rows[] = {
            {false, 3, false, false, a, false, false, false}, {true, 1, false, false, a, false, true, false},
            {true, 3, false, false, a, true, true, false},    {false, 3, true, true, a, false, false, true},
            {false, 3, true, false, a, false, false, false},  {false, 18, true, true, a, false, false, false},
            {false, 17, true, true, b, false, false, false},
        };
        for (const Row& r : rows) {
            const S::SMenuState s = S::MenuState(r.bUnder, r.iCount, r.bCut, r.bOther, r.cut, a);
            QCOMPARE(s.bMove, r.bMove);
            QCOMPARE(s.bCut, r.bCutOk);
            QCOMPARE(s.bRemove, r.bCutOk);
            QCOMPARE(s.bPaste, r.bPaste);
        }
    }
};

QTEST_MAIN(TestBatchWindow)
#include "test_batchwindow.moc"
