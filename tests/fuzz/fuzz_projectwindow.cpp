// A project opened through the main window: the frame ("Version", the data folder beside the
// file, "PostProcessing") and every participant's keys and data files, as the open request of
// a drop or the command line runs it. The window's message boxes and progress holds are
// answered by the harness ("Nein" to the save question, the escape button otherwise).
//
// The first input byte picks what the input replaces in a copy of a good project the window
// saved itself: even, the project file; odd, one of its data files (the second byte picks
// which). After each input:
// - the input's project file and data folder are byte-identical (opening never writes);
// - an opened project is consistent and names its path; a partly loaded one (a participant
//   failed, the series fused) stays open without its path and counts as modified, and its save
//   asks for a new name and opens again; a refused one leaves no series and no path; both
//   partial and refused are told in a message box that names the project file, and a
//   replaced data file that kept the project from opening whole is named in the series' log;
// - nothing the user had is lost: the good project, the user's preset and "options.ini" are
//   byte-identical, and the good project opens again to the same fused preview, byte for byte.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "../app/bracketscene.h"
#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "widgets/modalanswer.h"
#include "services/seriesoptions.h"
#include "calc/KQ_calc.h"
#include "dialogs/hdroptionswindow.h"
#include "fuzzutil.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "series/exposureseries.h"

namespace {

constexpr int kWidth = 512;  // the smallest picture a series takes is 500 x 500
constexpr int kHeight = 500;
// The user's presets in the user folder; the folder also holds settings that saving through a
// dialog updates (the last folder used).
const QStringList kPresetFiles = {"pp_*.ini"};

// What the harness saw of the window's questions since the last reset.
struct SAnswers {
    QStringList boxes;
    QStringList holds;
};

SAnswers& Answers()
{
    static SAnswers s_Answers;
    return s_Answers;
}

[[noreturn]] void Fail(const char* szWhy)
{
    std::fprintf(stderr, "fuzz_projectwindow: %s\n", szWhy);
    for (const QString& box : Answers().boxes) std::fprintf(stderr, "  box: %s\n", qPrintable(box));
    for (const QString& hold : Answers().holds) std::fprintf(stderr, "  progress log: %s\n", qPrintable(hold));
    std::fflush(stderr);
    std::abort();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names, sizes and bytes of every file in the folder (of those that match filter), in name
// order. Compared whole: a few megabytes, cheaper than hashing them.
QByteArray FolderBytes(const QString& folder, const QStringList& filter = {})
{
    QByteArray all;
    for (const QString& name : QDir(folder).entryList(filter, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QByteArray bytes = ReadAll(folder + "/" + name);
        all += name.toUtf8() + '\0' + QByteArray::number(bytes.size()) + '\0' + bytes;
    }
    return all;
}

void CopyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files, QDir::Name)) QFile::copy(from + "/" + name, to + "/" + name);
}

// The fused preview the window shows (the full result where there is no preview), bytes.
QByteArray PreviewBytes(const HDRMainWindow& window)
{
    const CExposureSeries* pSeries = window.Session().Series();
    if (!pSeries) return {};
    const bool bPreview = pSeries->m_pPreviewBuffer != nullptr;
    const unsigned short* pBuffer = bPreview ? pSeries->m_pPreviewBuffer : pSeries->m_pBuffer;
    if (!pBuffer) return {};
    const qsizetype iValues = bPreview ? qsizetype(pSeries->m_iPreviewWidth) * pSeries->m_iPreviewHeight * 3
                                       : qsizetype(pSeries->m_iWidth) * pSeries->m_iHeight * 3;
    return QByteArray(reinterpret_cast<const char*>(pBuffer), iValues * 2);
}

void InstallAnswerer()
{
    ModalAnswer::SAnswerer answerer;
    answerer.box = [](QMessageBox& box) -> QAbstractButton* {
        Answers().boxes << box.text() + "|" + box.informativeText();
        for (QAbstractButton* pButton : box.buttons())
            if (pButton->text() == QStringLiteral("Nein")) return pButton;
        return nullptr;
    };
    answerer.hold = [](const QString& strLog) { Answers().holds << strLog; };
    ModalAnswer::Install(std::move(answerer));
}

struct SFixture {
    HDRMainWindow* pWindow = nullptr;
    QString strGoodIni, strGoodData;
    QStringList dataFiles;  // of the good project, in name order
    QByteArray goodIni, goodData, userPresets, options, preview;
    QString strOwnPreset, strOptions;
};

bool OpenAndCheck(HDRMainWindow& window, const QString& strPath)
{
    window.openProject(strPath);
    return window.Session().Series() != nullptr;
}

// The whole good state: project files, the user's presets, "options.ini".
void CheckNothingLost(const SFixture& f)
{
    if (ReadAll(f.strGoodIni) != f.goodIni || FolderBytes(f.strGoodData) != f.goodData) Fail("good project changed");
    if (FolderBytes(HDRPresetsDockWidget::UserFolder(), kPresetFiles) != f.userPresets) Fail("user presets changed");
    if (ReadAll(f.strOptions) != f.options) Fail("options.ini changed");
}

const SFixture& Fixture()
{
    static SFixture s_Fixture;
    SFixture& f = s_Fixture;
    if (f.pWindow) return f;
    const QString home = fuzz::Home();
    fuzz::EnsureApp<QApplication>();
    // An empty bundle: no factory presets to render, no textures to read.
    const QString bundle = home + "/bundle";
    QDir().mkpath(bundle + "/textures");
    BundlePaths::SetBundleFolderOverride(bundle);
    KQ_UI_Init((bundle + "/textures/").toLocal8Bit().constData(), 2);
    KQ_UI_SetCalcMode(KQ_CALCMODE_CPU);
    KQ_UI_SetCalcForceMode(KQ_CALCMODE_CPU);
    CProgramSeriesOptions::InstallInstance();
    InstallAnswerer();

    // The user's own preset.
    const QString user = HDRPresetsDockWidget::UserFolder();
    if (!user.startsWith(home)) Fail("user folder outside the fuzz home");
    QDir().mkpath(user);
    f.strOwnPreset = user + "pp_vu_000001.ini";
    fuzz::WriteFile(f.strOwnPreset,
                    "[General]\nTimeStamp=1700000000\nDisplayName=Eigen\nCategory=user\nVersionMajor=1\n"
                    "[Operator_000000]\nKernel=KQ_calcPixelSharpen\neType=1\nbActive=true\niprecalcSmooth=0\n");

    f.pWindow = new HDRMainWindow(-1, QString());
    HDRMainWindow& window = *f.pWindow;

    // A three-exposure bracket, loaded and saved by the window.
    QStringList bracket;
    const char* names[3] = {"b_middle", "c_dark", "a_bright"};
    const double ev[3] = {0.0, -2.0, 2.0};
    QDir().mkpath(home + "/bracket");
    for (int i = 0; i < 3; ++i) {
        const QString path = home + "/bracket/" + names[i] + ".tiff";
        if (!bracketscene::Write(QFile::encodeName(path).toStdString(), "tiff", kWidth, kHeight, ev[i])) Fail("bracket");
        bracket << path;
    }
    // The RAW development window would ask first; the bracket is plain TIFF.
    KQ_UI_SetRawDevOnLoadMode(0);
    window.loadExposureLatitude(bracket);
    if (!window.Session().Series()) Fail("the bracket did not load");
    const QByteArray saved = PreviewBytes(window);
    QDir().mkpath(home + "/good");
    f.strGoodIni = home + "/good/good.Brivanto";
    f.strGoodData = home + "/good/good.data";
    window.m_SaveFileDialog = [&f](const QString&, const QString&, const QString&, QString&) { return f.strGoodIni; };
    window.saveProjectAs();
    window.m_SaveFileDialog = [](const QString&, const QString&, const QString&, QString&) { return QString(); };
    if (window.saveProjectAct->isEnabled() || !QFileInfo(f.strGoodIni).isFile()) Fail("the good project was not saved");
    window.newProject();
    if (!OpenAndCheck(window, f.strGoodIni)) Fail("the good project does not open");
    f.preview = PreviewBytes(window);
    if (f.preview.isEmpty() || f.preview != saved) Fail("the good project reopens to another preview");
    window.newProject();

    f.dataFiles = QDir(f.strGoodData).entryList(QDir::Files, QDir::Name);
    f.goodIni = ReadAll(f.strGoodIni);
    f.goodData = FolderBytes(f.strGoodData);
    f.userPresets = FolderBytes(user, kPresetFiles);
    f.strOptions = HDROptionsWindow::OptionsFilePath();
    if (!f.strOptions.startsWith(home)) Fail("options.ini outside the fuzz home");
    f.options = ReadAll(f.strOptions);

    const QByteArray seeds = qgetenv("BRIVANTO_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        const QString dir = QString::fromLocal8Bit(seeds);
        QDir().mkpath(dir);
        fuzz::WriteFile(dir + "/good_project", QByteArray(1, '\0') + f.goodIni);
        for (int i = 0; i < f.dataFiles.size(); ++i)
            fuzz::WriteFile(dir + "/good_" + f.dataFiles[i],
                            QByteArray(1, '\1') + char(i) + ReadAll(f.strGoodData + "/" + f.dataFiles[i]));
    }
    Answers() = {};
    return f;
}

// A refusal the user is told about: a box, or a progress log that holds a warning or error.
bool Told()
{
    return !Answers().boxes.isEmpty() || !Answers().holds.isEmpty();
}

// A message box whose informative text is the file's native path.
bool BoxNames(const QString& strPath)
{
    // The project's path is the informative text's first line; damaged data files follow it.
    const QString strNative = QDir::toNativeSeparators(strPath);
    for (const QString& box : Answers().boxes)
        if (box.section('|', 1).section('\n', 0, 0) == strNative) return true;
    return false;
}

// A partly loaded project: fused, and saved under a new name it opens again whole.
void CheckPartial(HDRMainWindow& window)
{
    if (PreviewBytes(window).isEmpty()) Fail("a partly loaded project has no fused picture");
    const QString folder = fuzz::Home() + "/partial";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString strSaved = folder + "/teilweise.Brivanto";
    int iAsked = 0;
    window.m_SaveFileDialog = [&](const QString&, const QString&, const QString&, QString&) {
        ++iAsked;
        return strSaved;
    };
    window.saveProject();
    window.m_SaveFileDialog = [](const QString&, const QString&, const QString&, QString&) { return QString(); };
    if (iAsked != 1) Fail("saving a partly loaded project did not ask for a name");
    if (window.saveProjectAct->isEnabled() || window.Session().ProjectPath() != strSaved) Fail("a partly loaded project was not saved");
    const QByteArray preview = PreviewBytes(window);
    window.newProject();
    Answers() = {};
    if (!OpenAndCheck(window, strSaved) || window.Session().ProjectPath() != strSaved) Fail("a saved partial project does not open");
    if (PreviewBytes(window) != preview) Fail("a saved partial project opens to another preview");
    if (Told()) Fail("a saved partial project opened with a message");
}

}  // namespace

// The window, the good project and its first opening take longer than one input may: they
// are made before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const SFixture& f = Fixture();
    HDRMainWindow& window = *f.pWindow;
    const QString folder = fuzz::Home() + "/input";
    const QString ini = folder + "/eingabe.Brivanto";
    const QString dataFolder = folder + "/eingabe.data";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    CopyFolder(f.strGoodData, dataFolder);
    QString strDataFile;  // the data file the input replaces
    if (data[0] % 2 == 0) {
        if (!fuzz::WriteFile(ini, fuzz::Bytes(data + 1, size - 1))) return 0;
    } else {
        if (size < 2 || f.dataFiles.isEmpty()) return 0;
        if (!fuzz::WriteFile(ini, f.goodIni)) return 0;
        strDataFile = dataFolder + "/" + f.dataFiles[data[1] % f.dataFiles.size()];
        if (!fuzz::WriteFile(strDataFile, fuzz::Bytes(data + 2, size - 2))) return 0;
    }
    const QByteArray iniBefore = ReadAll(ini);
    const QByteArray dataBefore = FolderBytes(dataFolder);

    Answers() = {};
    const bool bOpened = OpenAndCheck(window, ini);
    if (bOpened) {
        const CExposureSeries& series = *window.Session().Series();
        if (series.m_Exposures.isEmpty() || series.m_Exposures.size() > CExposureSeries::MaxExposures) Fail("exposure count");
        for (const CExposure* e : series.m_Exposures)
            if (e->m_iWidth != series.m_iWidth || e->m_iHeight != series.m_iHeight) Fail("exposure size");
        if (window.Session().ProjectPath().isEmpty()) {
            // Partly loaded.
            if (!window.saveProjectAct->isEnabled()) Fail("a partly loaded project counts as unmodified");
            if (!BoxNames(ini)) Fail("a partly loaded project without a message naming the file");
        } else {
            if (window.Session().ProjectPath() != ini) Fail("an opened project has another path");
            if (window.saveProjectAct->isEnabled()) Fail("an opened project counts as modified");
        }
    } else {
        if (!window.Session().ProjectPath().isEmpty()) Fail("a refused project kept its path");
        if (!BoxNames(ini)) Fail("a refused project without a message naming the file");
    }
    // A good project file with one data file replaced: when it did not open whole, that file
    // is what the series names in its log.
    if (!strDataFile.isEmpty() && (!bOpened || window.Session().ProjectPath().isEmpty()) &&
        !Answers().holds.join('\n').contains(QDir::toNativeSeparators(strDataFile)))
        Fail("the damaged data file is not named");
    if (ReadAll(ini) != iniBefore || FolderBytes(dataFolder) != dataBefore) Fail("opening wrote the input project");
    if (bOpened && window.Session().ProjectPath().isEmpty()) {
        CheckPartial(window);
        if (ReadAll(ini) != iniBefore || FolderBytes(dataFolder) != dataBefore) Fail("saving a partial project wrote the input");
    }

    window.newProject();
    if (window.Session().Series()) Fail("the project did not close");
    CheckNothingLost(f);
    Answers() = {};
    if (!OpenAndCheck(window, f.strGoodIni) || PreviewBytes(window) != f.preview)
        Fail("the good project no longer opens to the same preview");
    if (Told()) Fail("the good project opened with a message");
    window.newProject();
    CheckNothingLost(f);
    return 0;
}
