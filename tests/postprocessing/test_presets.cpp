// The preset gallery, its tiles and the combination dialog, offscreen with a temporary HOME (the
// per-user folder) and a temporary bundle (the factory folder); and the shipped factory presets
// rendered through the real kernels on real-scene pictures.
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <FreeImage.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "services/bundlepaths.h"
#include "calc/KQ_calc.h"
#include "postprocessing/hdrpresetcombinewindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrprogresswindow.h"
#include "widgets/modalanswer.h"
#include "scopedumask.h"

namespace {

// Reads a whole file so that tests can compare files byte for byte. A file that cannot be opened,
// including one that does not exist, yields an empty array.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small chain file: one sharpen step.
void WritePreset(const QString& path, const QString& name, const QString& category, quint32 stamp = 0, float strength = 0.3f)
{
    // The chain goes through the same ToSettings writer the gallery reads back. A failing QVERIFY
    // here returns only from this helper, so the calling test carries on with whatever was
    // written.
    CPostProcessing chain;
    chain.SetDisplayName(name);
    chain.SetCategory(category);
    // The stamp defaults to 0. The user presets below get distinct stamps (1000003, 1000007),
    // which a project load can use to match a saved copy to its tile.
    chain.TimeStamp = stamp;
    SOperator op;
    op.Kernel = "KQ_calcPixelSharpen";
    op.eType = 1;
    op.bActive = true;
    SParameter p;
    // The strength lands in the first value of the only parameter. Tests read it back at
    // Operators[0].Parameters[0].pfValues[0] to tell an untouched preset (0.3) from an edited one.
    p.pfValues[0] = strength;
    op.Parameters << p;
    chain.Operators << op;
    QVERIFY(chain.ToSettings(path));
}

// A chain file of steps with these kernels, each active.
void WriteSteps(const QString& path, const QString& name, const QString& category, quint32 stamp, const QStringList& kernels)
{
    // Unlike WritePreset, each step keeps the default operator type and one default-constructed
    // parameter. This puts kernels the catalogue refuses into a file in the order given.
    CPostProcessing chain;
    chain.SetDisplayName(name);
    chain.SetCategory(category);
    chain.TimeStamp = stamp;
    // List order is step order, so the second kernel is stored as Operator_000001, the name the
    // warnings are checked for.
    for (const QString& kernel : kernels) {
        SOperator op;
        op.Kernel = kernel;
        op.bActive = true;
        op.Parameters << SParameter();
        chain.Operators << op;
    }
    QVERIFY(chain.ToSettings(path));
}

// The sharpen operator's name with more behind a NUL: no operator, however it is cut.
const QString kNulKernel = QString("KQ_calcPixelSharpen") + QChar(0) + "tail";
// The form the warnings are expected to show that name in: the NUL written as the four characters
// \x00 and the tail kept, so the whole name stays visible.
const QString kNulShown = "KQ_calcPixelSharpen\\x00tail";

// A 64 x 48 gradient as the series result.
struct SFakeResult {
    // The pixels are owned here and the series only points at them, so this object must outlive
    // every render that reads the series buffer.
    std::vector<unsigned short> pixels;
    CProjectSession session;
    CExposureSeries& series;
    // session is declared before series, so it is already constructed when NewSeries runs in the
    // initialiser list.
    SFakeResult(int w = 64, int h = 48) : series(session.NewSeries())
    {
        pixels.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    pixels[(size_t(y) * w + x) * 3 + c] = (unsigned short)(65535.0 * (x + y + c * 7) / (w + h + 14));
        // Full and preview size are the same, so the preview buffer is the whole result.
        series.m_iWidth = series.m_iPreviewWidth = w;
        series.m_iHeight = series.m_iPreviewHeight = h;
        series.m_pPreviewBuffer = pixels.data();
    }
    // The session is torn down after this body runs, so clearing the pointer first means it sees a
    // null buffer rather than this struct's vector.
    ~SFakeResult() { series.m_pPreviewBuffer = nullptr; }
};


// Real-scene pictures: a camera RAW (a mast, clouds and a wide landscape under a bright sky),
// developed at half size, scaled so that its brightest 0.5 % reach white and given a display
// gamma as a fused result has; the whole frame and two crops of it.
std::vector<std::vector<unsigned short>> RealScenes(int& w, int& h)
{
    // If the RAW cannot be loaded the vector comes back empty and w, h stay untouched. The
    // caller's size check of three then fails.
    std::vector<std::vector<unsigned short>> scenes;
    FIBITMAP* pRaw = FreeImage_Load(FIF_RAW, BRIVANTO_SAMPLE_RAW, RAW_HALFSIZE);
    if (!pRaw) return scenes;
    // The rectangles are in the half-size development: the whole 1761 x 1174 frame, its top-left
    // quarter and a lower-right region. QRect's right() is inclusive, so right() + 1 is the
    // exclusive edge FreeImage_Copy takes. For {700, 500, 1061, 674} that is 1761 and 1174, the
    // frame's edge.
    const QRect crops[3] = {{0, 0, 1761, 1174}, {0, 0, 880, 587}, {700, 500, 1061, 674}};
    w = 360;
    h = 240;
    for (const QRect& r : crops) {
        FIBITMAP* pCrop = FreeImage_Copy(pRaw, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        FIBITMAP* pSmall = FreeImage_Rescale(pCrop, w, h, FILTER_BILINEAR);
        FreeImage_Unload(pCrop);
        std::vector<float> lin(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            // FreeImage stores scan lines bottom-up, so line h - 1 - y is row y counted from the
            // top. Each pixel is read as a 16-bit RGB triple.
            const FIRGB16* row = (const FIRGB16*)FreeImage_GetScanLine(pSmall, h - 1 - y);
            for (int x = 0; x < w; ++x) {
                lin[(size_t(y) * w + x) * 3 + 0] = row[x].red;
                lin[(size_t(y) * w + x) * 3 + 1] = row[x].green;
                lin[(size_t(y) * w + x) * 3 + 2] = row[x].blue;
            }
        }
        FreeImage_Unload(pSmall);
        std::vector<float> sorted = lin;
        // nth_element only partitions, which is enough to put the 99.5th percentile at that index.
        // For 360 * 240 * 3 = 259200 values the index is 257904, leaving 1295 brighter values
        // above it.
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() * 0.995), sorted.end());
        // The floor of 1 keeps a black crop from dividing by zero.
        const float white = std::max(1.0f, sorted[size_t(sorted.size() * 0.995)]);
        std::vector<unsigned short> scene(lin.size());
        for (size_t i = 0; i < lin.size(); ++i)
            scene[i] = (unsigned short)std::lround(65535.0 * std::pow(std::min(1.0f, lin[i] / white), 1.0 / 2.2));
        scenes.push_back(std::move(scene));
    }
    // The RAW is freed only after all three crops have been copied from it.
    FreeImage_Unload(pRaw);
    return scenes;
}

}  // namespace

// Both temporary folders live as long as the test object and are removed with it. The environment
// and the bundle override point into them for the whole run.
class TestPresets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Home;
    QTemporaryDir m_Bundle;
    // File names are appended to these directly, so the folders are expected to end in a
    // separator.
    QString m_User, m_Factory;
    // Receives each text the tiles report through s_ReportHook; every failed write is expected to
    // add exactly one.
    QStringList m_Reports;
    QStringList m_Holds;  // logs of the progress windows held for reading

    // Deletes and recreates both folders, so every test function starts with an empty gallery. It
    // runs from init and again in the middle of combinationDialog.
    void Reset()
    {
        for (const QString& folder : {m_User, m_Factory}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        m_Reports.clear();
        m_Holds.clear();
    }
    // Tests rely on the resulting gallery order: factory files by name at indices 0-2, then user
    // files at 3-4. With 3 and 7 taken, the next user number is 8.
    void ThreeFactoryTwoUser()
    {
        WritePreset(m_Factory + "pp_v2_01_a.ini", "Natur A", "natural");
        WritePreset(m_Factory + "pp_v2_02_b.ini", "Surreal B", "surreal");
        WritePreset(m_Factory + "pp_v2_03_c.ini", "Mono C", "monochrome");
        WritePreset(m_User + "pp_vu_000003.ini", "Mein 3", "user", 1000003);
        WritePreset(m_User + "pp_vu_000007.ini", "Mein 7", "user", 1000007);
    }
    // Answers the next modal dialog: text for an input dialog, yes/no for a message box.
    static void Answer(const QString& text, bool bAccept)
    {
        QTimer::singleShot(0, [=] {
            QWidget* pModal = QApplication::activeModalWidget();
            if (auto* pInput = qobject_cast<QInputDialog*>(pModal)) {
                pInput->setTextValue(text);
                bAccept ? pInput->accept() : pInput->reject();
            } else if (auto* pBox = qobject_cast<QMessageBox*>(pModal)) {
                for (QAbstractButton* pButton : pBox->buttons())
                    if ((pBox->buttonRole(pButton) == QMessageBox::YesRole) == bAccept) {
                        pButton->click();
                        return;
                    }
            }
        });
    }

private slots:
    // Order matters: HOME and the bundle override must be set before UserFolder and
    // Folder("settings") are asked, or the paths would point outside the temporary folders.
    void initTestCase()
    {
        QVERIFY(m_Home.isValid() && m_Bundle.isValid());
        // Moves the per-user folder under the temporary HOME. The startsWith check below confirms
        // it took effect.
        qputenv("HOME", m_Home.path().toLocal8Bit());
        BundlePaths::SetBundleFolderOverride(m_Bundle.path());
        m_User = BundlePaths::UserFolder();
        m_Factory = BundlePaths::Folder("settings");
        QVERIFY(m_User.startsWith(m_Home.path()));
        // Registered so that QSignalSpy can store these pointer arguments and value<>() can read
        // them back.
        qRegisterMetaType<CPostProcessing*>();
        qRegisterMetaType<HDRPresetGroupBox*>();
        // Every report a tile would show goes to m_Reports instead, so tests can count failures
        // without a window.
        HDRPresetGroupBox::s_ReportHook = [this](const QString& text) { m_Reports << text; };
        // The second member receives the log of each progress window that would be held for
        // reading, so warnings are collected instead of waiting on a person.
        ModalAnswer::Install({nullptr, [this](const QString& strLog) { m_Holds << strLog; }});
        // Paired with KQ_UI_Release in cleanupTestCase. The kernels rendered by previews and
        // factoryPresetsLookRight need this set up.
        KQ_UI_Init(nullptr, QThread::idealThreadCount());
        QIcon::setThemeName("silk");
    }
    void cleanupTestCase()
    {
        // An empty answer set removes the hooks installed in initTestCase before the kernels are
        // released.
        ModalAnswer::Install({});
        KQ_UI_Release();
    }
    void init() { Reset(); }

    // The rows show the rule: one past the highest all-digit suffix, padded or not, written with
    // six digits, starting at 000000. Names with text after the prefix are ignored. With 000009
    // and pp_vu_10 the highest is 10, so the result is 000011.
    void numbering_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << "pp_vu_000000.ini";
        QTest::newRow("last 41") << QStringList{"pp_vu_000003.ini", "pp_vu_000041.ini"} << "pp_vu_000042.ini";
        QTest::newRow("text after the prefix") << QStringList{"pp_vu_000005.ini", "pp_vu_abc.ini"} << "pp_vu_000006.ini";
        QTest::newRow("only text") << QStringList{"pp_vu_abc.ini"} << "pp_vu_000000.ini";
        QTest::newRow("next taken by a longer name") << QStringList{"pp_vu_000009.ini", "pp_vu_10.ini"} << "pp_vu_000011.ini";
        QTest::newRow("next taken") << QStringList{"pp_vu_000001.ini", "pp_vu_2.ini", "pp_vu_000002.ini"}
                                    << "pp_vu_000003.ini";
    }
    void numbering()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        // Each file name doubles as the display name; only the file names matter here.
        for (const QString& name : files) WritePreset(m_User + name, name, "user");
        // The gallery scans its folders when it is constructed, so the files must exist before
        // this line.
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        const QString path = dock.createNewPresetFilePath();
        QCOMPARE(path, m_User + expected);
        // The path is only proposed; asking for it creates no file.
        QVERIFY(!QFile::exists(path));
    }

    void tilesAndButtonsPerKind()
    {
        ThreeFactoryTwoUser();
        // "_vu_" in a folder name does not make a user preset.
        QDir().mkpath(m_Home.path() + "/x_vu_y");
        // The file lies under HOME but in neither preset folder, so the gallery must not list it.
        WritePreset(m_Home.path() + "/x_vu_y/pp_v2_09.ini", "Fremd", "natural");
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        // Only the five files of the two preset folders are tiles. An index past the end gives a
        // null tile rather than failing.
        QCOMPARE(dock.GetPresetCount(), 5);
        QCOMPARE(dock.GetPresetGroupBox(5), nullptr);
        // Without a translator the category key is shown as it stands.
        QCOMPARE(dock.GetPresetGroupBox(0)->title(), QString("natural Natur A"));
        QCOMPARE(dock.GetPresetGroupBox(3)->title(), QString("user Mein 3"));
        for (int i = 0; i < 5; ++i) {
            HDRPresetGroupBox* pTile = dock.GetPresetGroupBox(i);
            // Only tiles from the user folder are user presets, so only they show save, delete and
            // rename. Copy and reset show on every tile.
            QCOMPARE(pTile->m_bUserPreset, i >= 3);
            QVERIFY(!pTile->m_pCopyButton->isHidden() && !pTile->m_pReloadButton->isHidden());
            QCOMPARE(!pTile->m_pSaveButton->isHidden(), i >= 3);
            QCOMPARE(!pTile->m_pDeleteButton->isHidden(), i >= 3);
            QCOMPARE(!pTile->m_pRenameButton->isHidden(), i >= 3);
            // Save and reset stay disabled until the chain is edited.
            QVERIFY(!pTile->m_pSaveButton->isEnabled() && !pTile->m_pReloadButton->isEnabled());
        }
        HDRPresetGroupBox foreign(nullptr);
        // The user flag comes from the path alone, and "_vu_" in a folder name does not count.
        foreign.SetSettingsPath(m_Home.path() + "/x_vu_y/pp_v2_09.ini");
        QVERIFY(!foreign.m_bUserPreset);
        QVERIFY(foreign.m_pDeleteButton->isHidden());
        // Filter buttons: categories without presets are disabled.
        QVERIFY(dock.FilterButton(HDRPresetsDockWidget::eNatural)->isEnabled());
        QVERIFY(!dock.FilterButton(HDRPresetsDockWidget::eLandscape)->isEnabled());
        QVERIFY(dock.FilterButton(HDRPresetsDockWidget::eAll)->isChecked());
    }

    void copyCarriesEditsAndTouchesNothingElse()
    {
        ThreeFactoryTwoUser();
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        // The source tile (index 1, surreal) is outside the natural filter; the copy must switch
        // the filter to user anyway.
        dock.FilterButton(HDRPresetsDockWidget::eNatural)->click();
        QMap<QString, QByteArray> before;
        for (const QString& f : QDir(m_User).entryList(QDir::Files)) before[m_User + f] = Bytes(m_User + f);
        for (const QString& f : QDir(m_Factory).entryList(QDir::Files)) before[m_Factory + f] = Bytes(m_Factory + f);

        HDRPresetGroupBox* pSource = dock.GetPresetGroupBox(1);
        // The edit is made in memory only. The copy must take it, while the source's file stays as
        // it was.
        pSource->m_pPostProcessing->Operators[0].Parameters[0].pfValues[0] = 0.75f;  // an unsaved edit
        pSource->m_pReloadButton->setEnabled(true);
        // qOverload picks the two-argument form of the overloaded signal.
        QSignalSpy applied(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
        Answer("Kopie X", true);
        pSource->copyClicked();

        QCOMPARE(dock.GetPresetCount(), 6);
        HDRPresetGroupBox* pCopy = dock.GetPresetGroupBox(5);
        // The copy takes number 8, one past the highest user number 7.
        QCOMPARE(pCopy->m_pPostProcessing->SettingsPath, m_User + "pp_vu_000008.ini");
        QCOMPARE(pCopy->m_pPostProcessing->DisplayName, QString("Kopie X"));
        QCOMPARE(pCopy->m_pPostProcessing->Category, QString("user"));
        QVERIFY(pCopy->m_pPostProcessing->TimeStamp > 0);
        QCOMPARE(pCopy->m_pPostProcessing->Operators[0].Parameters[0].pfValues[0], 0.75f);
        QVERIFY(pCopy->IsHighlighted());
        QVERIFY(!applied.isEmpty());
        // The copy is applied: the last emission names its tile.
        QCOMPARE(applied.last().at(1).value<HDRPresetGroupBox*>(), pCopy);
        QVERIFY(dock.FilterButton(HDRPresetsDockWidget::eUser)->isChecked());
        // The source keeps its edit, name and stamp; every other file is byte-identical.
        QCOMPARE(pSource->m_pPostProcessing->DisplayName, QString("Surreal B"));
        QCOMPARE(pSource->m_pPostProcessing->Operators[0].Parameters[0].pfValues[0], 0.75f);
        // Only files that existed before are compared; the new copy is not in the map.
        for (auto it = before.begin(); it != before.end(); ++it) QCOMPARE(Bytes(it.key()), it.value());
        // The copy goes through the scratch file temp.ini, which must be gone afterwards.
        QVERIFY(!QFile::exists(m_User + "temp.ini"));
        QVERIFY(m_Reports.isEmpty());
    }

    // What the gallery writes takes the one rule of written files: the user folder it makes,
    // a copy and an imported preset are new (0777 and 0666 less the umask); a preset saved
    // over its file keeps that file's mode. Under masks where a mode set by hand shows.
    void writtenPresetsTakeTheUmask()
    {
        // lstat does not follow a link, and the mask keeps permission and special bits. 0xFFFF can
        // never be a mode under that mask, so a failing stat always fails the comparison.
        auto modeOf = [](const QString& path) {
            struct stat st {};
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
        };
        // ScopedUmask restores the previous mask when each iteration's scope ends, so every case
        // runs under exactly one mask.
        for (const mode_t mask : kqtest::kUnusualUmasks) {
            const QString strCase = "umask " + QString::number(mask, 8);
            const kqtest::ScopedUmask umask(mask);
            // Removing the user folder makes the gallery create it again under this iteration's
            // mask.
            QDir(m_User).removeRecursively();
            WritePreset(m_Factory + "pp_v2_01_a.ini", "Natur A", "natural");
            QTemporaryDir outside;
            const QString strImport = outside.filePath("import.ini");
            WritePreset(strImport, "Fremd", "landscape", 42);

            HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
            Answer("Kopie", true);
            dock.GetPresetGroupBox(0)->copyClicked();
            QCOMPARE(dock.GetPresetCount(), 2);
            dock.ImportFiles({strImport});
            QCOMPARE(dock.GetPresetCount(), 3);
            // Under umask 027, for example, the folder must be 0750 and both files 0640.
            QVERIFY2(modeOf(QDir(m_User).absolutePath()) == (0777u & ~mask), qPrintable(strCase));
            const QStringList written = QDir(m_User).entryList(QDir::Files | QDir::Hidden);
            // Exactly two files, hidden ones counted: the copy and the import, with no scratch
            // file left behind.
            QCOMPARE(written.size(), 2);
            for (const QString& name : written)
                QVERIFY2(modeOf(m_User + name) == (0666u & ~mask), qPrintable(strCase + " " + name));

            HDRPresetGroupBox* pCopy = dock.GetPresetGroupBox(1);
            QVERIFY(pCopy->m_bUserPreset);
            const QString strCopy = pCopy->m_pPostProcessing->SettingsPath;
            // The odd mode is set by hand so that saving over the file would show if the file were
            // recreated instead of kept.
            QVERIFY(::chmod(QFile::encodeName(strCopy).constData(), kqtest::kOddFileMode) == 0);
            pCopy->m_pSaveButton->setEnabled(true);
            Answer("Umbenannt", true);
            // Renaming with save enabled writes the file, as the stored display name shows.
            pCopy->renameClicked();
            CPostProcessing stored;
            stored.SetSettingsPath(strCopy);
            stored.FromSettings();
            QCOMPARE(stored.DisplayName, QString("Umbenannt"));
            QVERIFY2(modeOf(strCopy) == kqtest::kOddFileMode, qPrintable(strCase));
        }
    }

    void failedWritesAreReported()
    {
        ThreeFactoryTwoUser();
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        // A folder in the scratch file's place: the copy fails, nothing else changes.
        QDir().mkpath(m_User + "temp.ini/block");
        Answer("Kopie", true);
        dock.GetPresetGroupBox(0)->copyClicked();
        QCOMPARE(m_Reports.size(), 1);
        QCOMPARE(dock.GetPresetCount(), 5);
        // Still only the two user presets: the failed copy left no numbered file.
        QCOMPARE(QDir(m_User).entryList({"pp_vu_*.ini"}, QDir::Files).size(), 2);

        // A folder in the preset file's place: save fails and keeps reset and save enabled.
        HDRPresetGroupBox* pTile = dock.GetPresetGroupBox(3);
        const QString path = pTile->m_pPostProcessing->SettingsPath;
        QVERIFY(QFile::remove(path));
        // The same trick at the preset's own path makes the save fail.
        QVERIFY(QDir().mkpath(path + "/block"));
        pTile->m_pReloadButton->setEnabled(true);
        pTile->m_pSaveButton->setEnabled(true);
        pTile->saveClicked();
        QCOMPARE(m_Reports.size(), 2);
        // After a failed save both buttons stay enabled, so the unsaved edit can still be saved or
        // reset.
        QVERIFY(pTile->m_pReloadButton->isEnabled() && pTile->m_pSaveButton->isEnabled());

        // That tile cannot be deleted either: its file stays, and so does the tile.
        dock.deletePresetClicked(pTile);
        QCOMPARE(m_Reports.size(), 3);
        QCOMPARE(dock.GetPresetCount(), 5);
    }

    void deletingTheCurrentTileAppliesAnother()
    {
        ThreeFactoryTwoUser();
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        // Choosing the user filter highlights its first tile, "Mein 3" at index 3.
        dock.FilterButton(HDRPresetsDockWidget::eUser)->click();
        HDRPresetGroupBox* pTile = dock.GetPresetGroupBox(3);
        QVERIFY(pTile->IsHighlighted());
        // Marks the tile as the one applied, which is the case where deleting it must apply
        // another.
        pTile->m_bCalculated = true;
        QSignalSpy applied(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
        QSignalSpy removed(&dock, &HDRPresetsDockWidget::presetRemoved);
        QPointer<HDRPresetGroupBox> pGone(pTile);
        // The text is ignored by a message box; true clicks the Yes button of the confirmation.
        Answer(QString(), true);
        pTile->deleteClicked();
        QVERIFY(!QFile::exists(m_User + "pp_vu_000003.ini"));
        QCOMPARE(dock.GetPresetCount(), 4);
        QCOMPARE(applied.size(), 1);
        // After removal, index 3 is the former index 4, "Mein 7", and it is the tile applied.
        QCOMPARE(applied.first().at(1).value<HDRPresetGroupBox*>(), dock.GetPresetGroupBox(3));
        QVERIFY(dock.GetPresetGroupBox(3)->IsHighlighted());
        QCOMPARE(removed.size(), 1);
        // The tile is destroyed through deleteLater, so deferred deletes must be dispatched before
        // the QPointer turns null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pGone.isNull());

        // "Nein" keeps tile and file; deleting the last user preset returns to "Alle".
        HDRPresetGroupBox* pLast = dock.GetPresetGroupBox(3);
        // Declining the confirmation leaves tile and file in place.
        Answer(QString(), false);
        pLast->deleteClicked();
        QCOMPARE(dock.GetPresetCount(), 4);
        Answer(QString(), true);
        pLast->deleteClicked();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dock.GetPresetCount(), 3);
        // With no user preset left, the filter returns to all, the user filter is disabled and the
        // first tile is highlighted.
        QVERIFY(dock.FilterButton(HDRPresetsDockWidget::eAll)->isChecked());
        QVERIFY(!dock.FilterButton(HDRPresetsDockWidget::eUser)->isEnabled());
        QVERIFY(dock.GetPresetGroupBox(0)->IsHighlighted());
    }

    void renameAndReset()
    {
        ThreeFactoryTwoUser();
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        HDRPresetGroupBox* pTile = dock.GetPresetGroupBox(4);
        pTile->m_pPostProcessing->Operators[0].Parameters[0].pfValues[0] = 0.9f;
        pTile->m_pSaveButton->setEnabled(true);
        // An empty name is accepted as it is.
        Answer("", true);
        pTile->renameClicked();
        // The title keeps the separating space even with an empty name.
        QCOMPARE(pTile->title(), QString("user "));
        CPostProcessing stored;
        stored.SetSettingsPath(pTile->m_pPostProcessing->SettingsPath);
        stored.FromSettings();
        QCOMPARE(stored.DisplayName, QString());
        // The rename also wrote the pending 0.9 edit and then disabled save.
        QCOMPARE(stored.Operators[0].Parameters[0].pfValues[0], 0.9f);
        QVERIFY(!pTile->m_pSaveButton->isEnabled());

        HDRPresetGroupBox* pFactory = dock.GetPresetGroupBox(0);
        // Clearing the steps in memory gives the reset something visible to restore.
        pFactory->m_pPostProcessing->Operators.clear();
        QSignalSpy applied(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
        pFactory->m_pReloadButton->setEnabled(true);
        pFactory->m_pReloadButton->click();
        // The reset read the file back (one step) and flagged the chain to be recomputed. It was
        // applied once and highlighted.
        QCOMPARE(pFactory->m_pPostProcessing->Operators.size(), 1);
        QVERIFY(pFactory->m_pPostProcessing->bForceUpdate);
        QVERIFY(!pFactory->m_pReloadButton->isEnabled());
        QCOMPARE(applied.size(), 1);
        QVERIFY(pFactory->IsHighlighted());
    }

    void projectRoundTrip()
    {
        ThreeFactoryTwoUser();
        QTemporaryDir data;
        QSettings project(data.filePath("project.ini"), QSettings::IniFormat);
        {
            HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
            auto edit = [](HDRPresetGroupBox* pTile, float v) {
                pTile->m_pPostProcessing->Operators[0].Parameters[0].pfValues[0] = v;
                pTile->m_pReloadButton->setEnabled(true);
                pTile->m_pSaveButton->setEnabled(true);
            };
            // Two combined presets made in the same second carry the same stamp.
            WritePreset(m_User + "pp_vu_000008.ini", "A + B", "user", 2000000);
            WritePreset(m_User + "pp_vu_000009.ini", "A + C", "user", 2000000);
            // Added after construction, these become tiles 5 and 6 behind the two user presets.
            dock.createNewPresetFromFilePath(m_User + "pp_vu_000008.ini");
            dock.createNewPresetFromFilePath(m_User + "pp_vu_000009.ini");
            // Edits go to tiles 1 (factory "Surreal B"), 4 ("Mein 7"), 5 and 6. Each edit enables
            // reset and save as a real edit would.
            edit(dock.GetPresetGroupBox(1), 0.11f);
            edit(dock.GetPresetGroupBox(4), 0.44f);
            edit(dock.GetPresetGroupBox(5), 0.55f);
            edit(dock.GetPresetGroupBox(6), 0.66f);
            dock.resetLabelHighlights();
            dock.GetPresetGroupBox(6)->SetLabelHighlight(true);
            dock.FilterButton(HDRPresetsDockWidget::eUser)->setChecked(true);
            dock.FilterButton(HDRPresetsDockWidget::eAll)->setChecked(false);
            // A stale pp_ file already in the data folder must be gone after the save.
            QFile::copy(m_User + "pp_vu_000003.ini", data.filePath("pp_old_stale.ini"));
            // Saving writes one pp_ file per edited tile, named after its preset, and drops the
            // stale one.
            dock.SaveProject(project, data.path());
        }
        QCOMPARE(QDir(data.path()).entryList({"pp_*.ini"}, QDir::Files),
                 (QStringList{"pp_v2_02_b.ini", "pp_vu_000007.ini", "pp_vu_000008.ini", "pp_vu_000009.ini"}));
        // A preset added before loading moves the indices.
        WritePreset(m_User + "pp_vu_000001.ini", "Neu", "user", 1000001);
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        QCOMPARE(dock.GetPresetCount(), 8);
        dock.LoadProject(project, data.path());
        auto value = [&](int i) { return dock.GetPresetGroupBox(i)->m_pPostProcessing->Operators[0].Parameters[0].pfValues[0]; };
        QCOMPARE(value(1), 0.11f);
        QCOMPARE(value(3), 0.3f);  // "Neu" takes nothing
        QCOMPARE(value(5), 0.44f);
        QCOMPARE(value(6), 0.55f);
        QCOMPARE(value(7), 0.66f);
        // Exactly the tiles that received a copy show reset enabled.
        for (int i : {1, 5, 6, 7}) QVERIFY(dock.GetPresetGroupBox(i)->m_pReloadButton->isEnabled());
        for (int i : {0, 2, 3, 4}) QVERIFY(!dock.GetPresetGroupBox(i)->m_pReloadButton->isEnabled());
        // The selection follows the file, not the stale index.
        QVERIFY(dock.GetPresetGroupBox(7)->m_bCalculated);
        QVERIFY(dock.FilterButton(HDRPresetsDockWidget::eUser)->isChecked());
        QVERIFY(!dock.FilterButton(HDRPresetsDockWidget::eAll)->isChecked());

        // A project without filter keys shows every preset.
        QSettings bare(data.filePath("bare.ini"), QSettings::IniFormat);
        dock.LoadProject(bare, QString());
        QVERIFY(dock.FilterButton(HDRPresetsDockWidget::eAll)->isChecked());
        QVERIFY(dock.GetPresetGroupBox(0)->m_bFilterVisible);
    }

    void timerHelperAndTickOrder()
    {
        ThreeFactoryTwoUser();
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        // Floating and shown so that the dock has an exposed window while previews are made.
        dock.setFloating(true);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        SFakeResult result;
        dock.SetSession(&result.session);
        {
            // Previews stay stopped while any helper lives, nested or not. The timer starts only
            // when the outermost one ends.
            HDRPresetTimerStopHelper outer;
            {
                HDRPresetTimerStopHelper inner;
                dock.CreateAllPreviews();
                QVERIFY(!dock.PreviewTimer()->isActive());
            }
            QVERIFY(!dock.PreviewTimer()->isActive());
        }
        QVERIFY(dock.PreviewTimer()->isActive());
        // Stopped so that each following step is driven by hand.
        dock.PreviewTimer()->stop();

        // The chosen category first, then the rest in gallery order, two a tick at most.
        dock.FilterButton(HDRPresetsDockWidget::eUser)->click();
        dock.CreateAllPreviews();
        dock.PreviewTimer()->stop();
        // One character per tile in gallery order: '1' once its preview is done.
        auto done = [&] {
            QString s;
            for (int i = 0; i < dock.GetPresetCount(); ++i) s += dock.GetPresetGroupBox(i)->m_bPreviewDone ? '1' : '0';
            return s;
        };
        // The selected tile is rendered by the main window, after its main picture.
        QCOMPARE(done(), QString("00000"));
        // QTRY spins the event loop, where the selected tile 3 gets its preview through the main
        // window path.
        QTRY_COMPARE(done(), QString("00010"));
        dock.createOnePreview();
        // The first tick renders two: the remaining user tile 4 and then tile 0, the first of the
        // rest.
        QCOMPARE(done(), QString("10011"));
        dock.createOnePreview();
        // Each later tick renders at most two and takes what is left in gallery order, here tile 1
        // and then tile 2.
        QCOMPARE(done(), QString("11011"));
        dock.createOnePreview();
        QCOMPARE(done(), QString("11111"));
        QVERIFY(!dock.GetPresetGroupBox(0)->m_pLabel->pixmap().isNull());
        // Clearing removes every picture and stops the timer.
        dock.ClearAllPreviews();
        QVERIFY(dock.GetPresetGroupBox(0)->m_pLabel->pixmap().isNull());
        QVERIFY(!dock.PreviewTimer()->isActive());
    }

    void importTable()
    {
        ThreeFactoryTwoUser();
        QTemporaryDir outside;
        // Writes an ordinary preset, then removes and overwrites keys with QSettings. Each file
        // differs from a good one only in those keys.
        auto write = [&](const QString& name, const QStringList& drop, const QMap<QString, QVariant>& set) {
            const QString path = outside.filePath(name);
            WritePreset(path, "Fremd " + name, "landscape", 42);
            QSettings s(path, QSettings::IniFormat);
            for (const QString& k : drop) s.remove(k);
            for (auto it = set.begin(); it != set.end(); ++it) s.setValue(it.key(), it.value());
            return path;
        };
        const QString good = write("good.ini", {}, {});
        const QString noCategory = write("nocat.ini", {"Category"}, {});
        const QString noStamp = write("nostamp.ini", {"TimeStamp", "DisplayName"}, {});
        const QString newer = write("newer.ini", {"Category"}, {{"VersionMinor", 24}});
        const QString garbage = outside.filePath("garbage.ini");
        {
            QFile f(garbage);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Written with QFile rather than QSettings. The explicit length 9 keeps the leading
            // zero byte, which would otherwise end the literal.
            f.write(QByteArray("\x00\xff[[[\n=\n", 9) + QByteArray(5000, '\xfe'));
        }
        // The codes are checked against each file's place in the import report below: nocat and
        // garbage share a code and both land among the faulty presets.
        QCOMPARE(HDRPresetsDockWidget::CheckSettingsImportable(good), 0);
        QCOMPARE(HDRPresetsDockWidget::CheckSettingsImportable(noCategory), 3);
        QCOMPARE(HDRPresetsDockWidget::CheckSettingsImportable(noStamp), 2);
        QCOMPARE(HDRPresetsDockWidget::CheckSettingsImportable(newer), 4);
        QCOMPARE(HDRPresetsDockWidget::CheckSettingsImportable(garbage), 3);
        // A file already in the user folder gets a code of its own.
        QCOMPARE(HDRPresetsDockWidget::CheckSettingsImportable(m_User + "pp_vu_000003.ini"), 5);

        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        const QString report =
            dock.ImportFiles({good, noCategory, QString(newer).replace('/', '\\'), garbage, m_User + "pp_vu_000007.ini"});
        // Groups come in the order imported, present, incompatible, faulty. Each name is followed
        // by two spaces, and groups are separated by two CR LF pairs.
        QCOMPARE(report, QString("Importierte Presets: good.ini  \r\n\r\nBereits vorhandene Presets: pp_vu_000007.ini  "
                                 "\r\n\r\nInkompatible Presets: newer.ini  \r\n\r\nFehlerhafte Presets: nocat.ini  garbage.ini  "));
        QCOMPARE(dock.GetPresetCount(), 6);
        // The import copies the file unchanged to the next user number, 000008.
        QCOMPARE(Bytes(m_User + "pp_vu_000008.ini"), Bytes(good));
        QVERIFY(dock.GetPresetGroupBox(5)->IsHighlighted());
        // A second import of the same file is already present.
        QVERIFY(dock.ImportFiles({good}).startsWith("Bereits vorhandene Presets:"));
    }

    void hostileChainFilesRenderWithoutHarm()
    {
        // Kernel names that are no filter, an absurd parameter count and huge values.
        const QString path = m_User + "pp_vu_000001.ini";
        {
            QSettings s(path, QSettings::IniFormat);
            s.setValue("Category", "user");
            s.setValue("Operator_000000/Kernel", "KQ_calcPixelHDRlinear");
            s.setValue("Operator_000000/bActive", true);
            s.setValue("Operator_000001/Kernel", "no such kernel");
            s.setValue("Operator_000001/bActive", true);
            s.setValue("Operator_000002/Kernel", "KQ_calcPixelRotate");
            s.setValue("Operator_000002/bActive", true);
            for (int j = 0; j < 40; ++j) {
                // Forty parameters, each claiming 100000 values with a maximal unsigned value, on
                // a kernel that does exist.
                s.setValue(QString("Operator_000002/Parameter_%1/pfValues/size").arg(j), 100000);
                s.setValue(QString("Operator_000002/Parameter_%1/pfValues/1/uiValue").arg(j), "4294967295");
            }
        }
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        QCOMPARE(dock.GetPresetCount(), 1);
        CPostProcessing* pChain = dock.GetPresetGroupBox(0)->m_pPostProcessing;
        QCOMPARE(pChain->Operators.size(), 3);
        // Reading caps the parameter count at MaxParameters but keeps all three steps.
        QVERIFY(pChain->Operators[2].Parameters.size() <= SOperator::MaxParameters);
        SFakeResult result;
        dock.SetSession(&result.session);
        // Rendering on the fake result must succeed despite the refused steps.
        QVERIFY(dock.GetPresetGroupBox(0)->UpdatePostProcessingInternal());
        // The two steps naming no operator are said once each, in one window (the rotation is
        // an operator of the catalogue).
        QTRY_COMPARE(m_Holds.size(), 1);
        QCOMPARE(m_Holds.first().count(", keinen Post-Processing-Operator; er wird übergangen."), 2);
        QCOMPARE(m_Holds.first().count("Operator_000000 nennt „KQ_calcPixelHDRlinear“"), 1);
        QCOMPARE(m_Holds.first().count("Operator_000001 nennt „no such kernel“"), 1);
    }


    // A step naming no operator is said once, when the gallery reads its preset: the preset's
    // name, its file and the step's name in full with a NUL shown, as a warning in a progress
    // window held for reading. Rendering, picking or resetting the tile says nothing more.
    void refusedStepsAreSaidOnceAtLoad_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("factory preset") << "factory";
        QTest::newRow("user preset") << "user";
        QTest::newRow("imported preset") << "import";
    }
    void refusedStepsAreSaidOnceAtLoad()
    {
        QFETCH(QString, source);
        ThreeFactoryTwoUser();
        QTemporaryDir outside;
        const QString strWritten = source == "factory" ? m_Factory + "pp_v2_04_d.ini"
                                   : source == "user"  ? m_User + "pp_vu_000005.ini"
                                                       : outside.filePath("fremd.ini");
        // A factory file gets a factory category, the others "user". Of the four steps, the NUL
        // name and the flip are refused; sharpen and the tone mapping are accepted.
        WriteSteps(strWritten, "Kaputt", source == "factory" ? "natural" : "user", 42,
                   {"KQ_calcPixelSharpen", kNulKernel, "KQ_calcPixelXFlip", "KQ_calcPixelTMfattal"});
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        QString strTile = strWritten;
        if (source == "import") {
            // The outside file is not scanned, so before the import nothing is said.
            QVERIFY(m_Holds.isEmpty());
            QVERIFY(dock.ImportFiles({strWritten}).startsWith("Importierte Presets:"));
            // The imported copy takes the next user number, 8.
            strTile = m_User + "pp_vu_000008.ini";
        }
        QTRY_COMPARE(m_Holds.size(), 1);
        const QString strLog = m_Holds.first();
        // Each warning starts with the preset's name and its native path, so the path is that of
        // the tile, not of the outside file.
        const QString strHead = "Voreinstellung „Kaputt“ (" + QDir::toNativeSeparators(strTile) + "): der Schritt ";
        QCOMPARE(strLog.count(strHead), 2);
        QCOMPARE(strLog.count(strHead + "Operator_000001 nennt „" + kNulShown +
                              "“, keinen Post-Processing-Operator; er wird übergangen."), 1);
        QCOMPARE(strLog.count(strHead + "Operator_000002 nennt „KQ_calcPixelXFlip“, keinen Post-Processing-Operator; "
                                        "er wird übergangen."), 1);
        // No other preset of the gallery is named.
        QCOMPARE(strLog.count("Voreinstellung „"), 2);

        HDRPresetGroupBox* pTile = nullptr;
        // Found by path, as its index differs between the three sources.
        for (HDRPresetGroupBox* pEach : dock.PresetGroupBoxes())
            if (pEach->m_pPostProcessing->SettingsPath == strTile) pTile = pEach;
        QVERIFY(pTile);
        // The refused steps are kept in the chain, so all four remain.
        QCOMPARE(pTile->m_pPostProcessing->Operators.size(), 4);
        SFakeResult result;
        dock.SetSession(&result.session);
        QSignalSpy applied(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing));
        QVERIFY(pTile->UpdatePostProcessingInternal());
        pTile->labelClicked();
        pTile->m_pReloadButton->setEnabled(true);
        pTile->m_pReloadButton->click();
        // Picking and resetting each apply the tile once.
        QCOMPARE(applied.size(), 2);
        QVERIFY(pTile->UpdatePostProcessingInternal());
        // A report due would be on its way now: the gallery's are sent from the event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Still one held window: neither rendering, picking nor resetting said anything more.
        QCOMPARE(m_Holds.size(), 1);
    }

    // The window's start may load pictures before control returns to the event loop, with a
    // progress window of its own that pumps events: the gallery's warnings wait until it has
    // ended instead of taking its place as the current one.
    void refusedStepsWaitForARunningOperation()
    {
        // The only preset has one refused step, so exactly one warning is due.
        WriteSteps(m_User + "pp_vu_000001.ini", "Kaputt", "user", 42, {"KQ_calcPixelXFlip"});
        auto pOperation = std::make_unique<HDRProgressThread>(1, 600000);  // never shows on its own
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        // The dock is built while the operation is current, as it would be during the window's
        // start.
        QVERIFY(HDRProgressThread::HasCurrent());
        // What the operation posts while it pumps events.
        HDRProgressThread::AddMessage(eProgressLoad, QStringLiteral("Bild geladen"), eMessageInfo);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Pumping events while the operation lives must not show the gallery's warning.
        QVERIFY(m_Holds.isEmpty());
        QVERIFY(HDRProgressThread::HasCurrent());
        // Ending the operation lets the held warning through, in its own window that carries none
        // of the operation's messages.
        pOperation.reset();
        QVERIFY(!HDRProgressThread::HasCurrent());
        QTRY_COMPARE(m_Holds.size(), 1);
        QVERIFY2(m_Holds.first().contains("Operator_000000 nennt „KQ_calcPixelXFlip“"), qPrintable(m_Holds.first()));
        QVERIFY(!m_Holds.first().contains("Bild geladen"));
        QVERIFY(!HDRProgressThread::HasCurrent());
    }

    // A project's copy of a preset: a step naming no operator is said as the load's warning
    // naming the copy, the preset and the step in full; a copy that no preset of the gallery
    // takes (a stamp of 0, a stamp no user preset carries, a factory preset that is gone) is
    // said too instead of being dropped. The rule that matches a copy stays as it was.
    void projectCopiesSayWhatIsLeftOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("stamp");
        QTest::addColumn<QStringList>("kernels");
        // Tile indices follow the gallery order of ThreeFactoryTwoUser.
        QTest::addColumn<int>("applied");       // the tile the copy goes to, -1 none
        QTest::addColumn<QStringList>("said");  // parts of the one warning; empty: no warning
        QTest::addColumn<int>("held");          // a tile that carries edits before the load, -1 none
        const QStringList good{"KQ_calcPixelSharpen"};
        QTest::newRow("user copy") << "pp_vu_000003.ini" << 1000003u << good << 3 << QStringList{} << -1;
        // The file name differs, but the stamp 1000007 matches "Mein 7", so the copy goes to tile
        // 4.
        QTest::newRow("user copy under another name") << "pp_vu_000011.ini" << 1000007u << good << 4 << QStringList{} << -1;
        QTest::newRow("user copy with a refused step")
            << "pp_vu_000003.ini" << 1000003u << QStringList{"KQ_calcPixelSharpen", kNulKernel} << 3
            << QStringList{"die Kopie ", "pp_vu_000003.ini der Voreinstellung „Kopie“ nennt im Schritt Operator_000001 den Filter „" +
                               kNulShown + "“, den es nicht gibt; der Schritt wird übergangen"} << -1;
        QTest::newRow("factory copy with a refused step")
            << "pp_v2_02_b.ini" << 0u << QStringList{"KQ_calcPixelXFlip"} << 1
            << QStringList{"pp_v2_02_b.ini der Voreinstellung „Kopie“ nennt im Schritt Operator_000000 den Filter "
                           "„KQ_calcPixelXFlip“"} << -1;
        QTest::newRow("user copy of stamp 0")
            << "pp_vu_000003.ini" << 0u << good << -1
            << QStringList{"die Kopie ", "pp_vu_000003.ini der Voreinstellung „Kopie“ (Zeitstempel 0) passt zu keiner "
                                         "Voreinstellung der Galerie; sie wird übergangen"} << -1;
        QTest::newRow("user copy of a stamp no preset carries")
            << "pp_vu_000050.ini" << 12345u << good << -1
            << QStringList{"pp_vu_000050.ini der Voreinstellung „Kopie“ (Zeitstempel 12345) passt zu keiner"} << -1;
        QTest::newRow("factory copy of a preset that is gone")
            << "pp_v2_99_weg.ini" << 0u << good << -1
            << QStringList{"pp_v2_99_weg.ini der Voreinstellung „Kopie“ (Zeitstempel 0) passt zu keiner"} << -1;
        // The tile keeps its edits, as the load takes no second copy into one tile; the copy has
        // a preset, so nothing claims it has none.
        QTest::newRow("factory copy of a tile already edited") << "pp_v2_02_b.ini" << 0u << good << -1 << QStringList{} << 1;
        QTest::newRow("user copy of a tile already edited") << "pp_vu_000003.ini" << 1000003u << good << -1 << QStringList{} << 3;
    }
    void projectCopiesSayWhatIsLeftOut()
    {
        QFETCH(QString, name);
        QFETCH(quint32, stamp);
        QFETCH(QStringList, kernels);
        QFETCH(int, applied);
        QFETCH(QStringList, said);
        QFETCH(int, held);
        ThreeFactoryTwoUser();
        QTemporaryDir data;
        // The category follows the name: a pp_vu_ copy is a user preset, anything else is filed as
        // surreal.
        WriteSteps(data.filePath(name), "Kopie", name.startsWith("pp_vu_") ? "user" : "surreal", stamp, kernels);
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        // Enabling reset stands in for an edit made before the load.
        if (held >= 0) dock.GetPresetGroupBox(held)->m_pReloadButton->setEnabled(true);
        QSettings project(data.filePath("project.ini"), QSettings::IniFormat);
        // No project.ini is written: the copies are found as files in the data folder, and loading
        // through IProject reaches this dock.
        QVERIFY(IProject::Load(project, data.path()));
        for (int i = 0; i < dock.GetPresetCount(); ++i)
            QCOMPARE(dock.GetPresetGroupBox(i)->m_pReloadButton->isEnabled(), i == applied || i == held);
        if (applied >= 0)
            QCOMPARE(dock.GetPresetGroupBox(applied)->m_pPostProcessing->Operators.size(), kernels.size());
        const QStringList ignored = IProject::Ignored();
        // At most one message about left-out copies, and none when nothing is expected.
        QCOMPARE(ignored.size(), said.isEmpty() ? 0 : 1);
        for (const QString& part : said) QVERIFY2(ignored.first().contains(part), qPrintable(ignored.first()));
        // The message names the copy by its native path.
        if (!said.isEmpty()) QVERIFY2(ignored.first().contains(QDir::toNativeSeparators(data.filePath(name))), qPrintable(ignored.first()));
        // The gallery itself read nothing wrong.
        QCoreApplication::processEvents();
        // Problems in copies are said by the load only, never through a held progress window.
        QVERIFY(m_Holds.isEmpty());
    }

    void factoryPresetsLookRight()
    {
        // Pictures meant to be stark (outlines on white paper, flat comic areas) may clip.
        const QStringList mayClip = {"pp_v2_26_artistic_comic.ini", "pp_v2_27_artistic_pencil.ini"};
        int w = 0, h = 0;
        std::vector<std::vector<unsigned short>> scenes = RealScenes(w, h);
        QCOMPARE(int(scenes.size()), 3);
        // The shipped factory presets from the source tree, not the temporary bundle.
        const QDir shipped(BRIVANTO_SOURCE_DIR "/settings");
        const QStringList files = shipped.entryList({"pp_v2_*.ini"}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 30);
        QMap<QString, int> perCategory;
        for (const QString& file : files) {
            CPostProcessing chain;
            chain.SetSettingsPath(shipped.filePath(file));
            chain.FromSettings();
            ++perCategory[chain.Category];
            for (size_t s = 0; s < scenes.size(); ++s) {
                // Each scene is loaded into the shared buffer and rendered into a preview of at
                // most 230 x 160.
                QVERIFY(CPostProcessing::InitBuffer(scenes[s].data(), QSize(w, h), QSize(230, 160), true));
                chain.Process(unsigned(w), unsigned(h), true);
                const QSize size = CPostProcessing::GetPreviewBufferSize();
                const unsigned short* p = CPostProcessing::GetPreviewBuffer();
                const size_t n = size_t(size.width()) * size.height();
                double sum = 0, sum2 = 0;
                size_t clipped = 0;
                for (size_t i = 0; i < n; ++i) {
                    // Luma with the Rec. 601 weights, scaled to 0..1.
                    const double l = (0.299 * p[i * 3] + 0.587 * p[i * 3 + 1] + 0.114 * p[i * 3 + 2]) / 65535.0;
                    sum += l;
                    sum2 += l * l;
                    // Within half a percent of black or white counts as clipped.
                    if (l >= 0.995 || l <= 0.005) ++clipped;
                }
                // Variance as E[l²] - mean². With mean 0.5 and E[l²] 0.26 it is 0.01, so sd is
                // 0.1. The max guards against a tiny negative from rounding.
                const double mean = sum / n, sd = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
                const QString where = QString("%1 on scene %2: mean %3, sd %4, clipped %5 %").arg(file).arg(s)
                                          .arg(mean, 0, 'f', 3).arg(sd, 0, 'f', 3).arg(100.0 * clipped / n, 0, 'f', 2);
                qInfo("%s", qPrintable(where));
                // Every preset must keep some contrast and a middle brightness, and most must clip
                // under 5 % of pixels.
                QVERIFY2(sd > 0.03, qPrintable(where));
                QVERIFY2(mean >= 0.15 && mean <= 0.85, qPrintable(where));
                if (!mayClip.contains(file)) QVERIFY2(clipped < 0.05 * n, qPrintable(where));
            }
        }
        for (const char* category : {"natural", "surreal", "landscape", "architecture", "monochrome", "artistic"})
            QVERIFY2(perCategory.value(category) >= 5, category);
        // Frees the shared buffer once, after all presets and scenes.
        CPostProcessing::DeleteBuffer();
    }

    void combinationDialog()
    {
        ThreeFactoryTwoUser();
        SFakeResult result;
        HDRPresetsDockWidget dock("Voreinstellungen", nullptr, {});
        dock.SetSession(&result.session);
        // The window lists the dock's presets and adds its result to that gallery.
        HDRPresetCombineWindow window(nullptr, &dock);

        // Cancel after changes leaves no file behind; A = B doubles the steps.
        window.show();
        QCOMPARE(window.m_pPresetComboA->count(), 5);
        QCOMPARE(window.m_pPresetComboA->currentIndex(), 0);
        const QString result0 = m_User + "pp_vu_000008.ini";
        // The proposed result takes the next user number, 8.
        QCOMPARE(window.m_sResultPath, result0);
        // A and B both start at "Natur A", so the result holds its single step twice and is named
        // "A + B".
        QCOMPARE(window.m_pPresetTileResult->m_pPostProcessing->Operators.size(), 2);
        QCOMPARE(window.m_pPresetTileResult->m_pPostProcessing->DisplayName, QString("Natur A + Natur A"));
        window.m_pPresetComboB->setCurrentIndex(2);
        // Changing B writes the result and a scratch file for A at once.
        QVERIFY(QFile::exists(result0) && QFile::exists(m_User + "_tempA.ini"));
        // Cancelling removes the result and both scratch files; the gallery is unchanged.
        window.cancelClicked();
        QVERIFY(!QFile::exists(result0));
        QVERIFY(!QFile::exists(m_User + "_tempA.ini") && !QFile::exists(m_User + "_tempB.ini"));
        QCOMPARE(dock.GetPresetCount(), 5);

        // A file that appears at the proposed name is left alone; the result takes the next.
        dock.GetPresetGroupBox(1)->SetLabelHighlight(true);
        window.show();
        QCOMPARE(window.m_pPresetComboA->currentIndex(), 1);
        window.reject();
        // A file at the next name before the dialog shows is never touched.
        WritePreset(result0, "Fremd", "user", 77);
        const QByteArray foreign = Bytes(result0);
        window.show();
        QCOMPARE(window.m_sResultPath, m_User + "pp_vu_000009.ini");
        window.m_pPresetComboB->setCurrentIndex(3);
        window.reject();
        QCOMPARE(Bytes(result0), foreign);
        window.show();
        window.m_pPresetComboB->setCurrentIndex(3);
        // A rejected name keeps the dialog and its file; the accepted one stores the result.
        HDRPresetCombineWindow::s_NameHook = [](QString&) { return false; };
        window.confirmClicked();
        QVERIFY(window.isVisible() && QFile::exists(window.m_sResultPath));
        // An accepted name ends the dialog and adds the result as a user preset.
        HDRPresetCombineWindow::s_NameHook = [](QString& name) { name = "Mix"; return true; };
        window.confirmClicked();
        HDRPresetCombineWindow::s_NameHook = nullptr;
        QVERIFY(!window.isVisible());
        QCOMPARE(Bytes(result0), foreign);
        // The foreign file at 000008 appeared after the gallery was built, so only the result
        // becomes a new tile.
        QCOMPARE(dock.GetPresetCount(), 6);  // the foreign file is no tile of this gallery
        CPostProcessing* pMix = dock.GetPresetGroupBox(5)->m_pPostProcessing;
        QCOMPARE(pMix->SettingsPath, m_User + "pp_vu_000009.ini");
        QCOMPARE(pMix->DisplayName, QString("Mix"));
        QCOMPARE(pMix->Category, QString("user"));
        QVERIFY(pMix->TimeStamp > 0);
        QCOMPARE(pMix->Operators.size(), 2);
        QVERIFY(dock.GetPresetGroupBox(5)->IsHighlighted());
        QVERIFY(!QFile::exists(m_User + "_tempA.ini"));

        // An empty gallery: nothing to combine, nothing looked up.
        Reset();
        HDRPresetsDockWidget empty("Voreinstellungen", nullptr, {});
        HDRPresetCombineWindow emptyWindow(nullptr, &empty);
        emptyWindow.show();
        QVERIFY(!emptyWindow.m_pCombineButton->isEnabled());
        emptyWindow.reject();
        QVERIFY(QDir(m_User).entryList(QDir::Files).isEmpty());
    }
};

// Creates the QApplication the widget tests need and runs every private slot. The moc include is
// required because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestPresets)
#include "test_presets.moc"
