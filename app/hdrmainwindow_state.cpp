// Window layout between runs ("window.ini") and the window title.
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QToolBar>
#include <QPushButton>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cstdio>

#include "services/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "services/programtexts.h"
#include "app/windowstate.h"
#include "calc/safefile.h"
#include "widgets/windowfit.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "widgets/hdrdockwidget.h"

namespace {

// A dock size: two whole numbers a widget can take; anything else counts as missing.
std::optional<QSize> ReadSize(const QSettings& settings, const QString& group)
{
    // Both keys must be present, and each value is parsed as a 64-bit number so that an oversized
    // entry is caught by the range check instead of being cut to int first. For example, width
    // "abc" fails to parse, and a width of 20000000 is above QWIDGETSIZE_MAX; either gives
    // nullopt.
    const QString w = group + "/width", h = group + "/height";
    if (!settings.contains(w) || !settings.contains(h)) return std::nullopt;
    bool okW = false, okH = false;
    const qlonglong width = settings.value(w).toLongLong(&okW);
    const qlonglong height = settings.value(h).toLongLong(&okH);
    if (!okW || !okH || width < 0 || height < 0 || width > QWIDGETSIZE_MAX || height > QWIDGETSIZE_MAX)
        return std::nullopt;
    // After the range check both values fit in int.
    return QSize(int(width), int(height));
}

std::optional<bool> ReadBool(const QSettings& settings, const QString& key)
{
    // A missing key gives nullopt, so the caller keeps the action's current checked state; a
    // present value goes through QVariant::toBool.
    if (!settings.contains(key)) return std::nullopt;
    return settings.value(key).toBool();
}

// The window's own saved geometry and layout: Qt's byte arrays, bounded in size.
constexpr qsizetype kMaxWindowBytes = 64 * 1024;

std::optional<QByteArray> ReadBytes(const QSettings& settings, const QString& key)
{
    if (!settings.contains(key)) return std::nullopt;
    const QVariant value = settings.value(key);
    // Only a value stored as a byte array is accepted; a string or number under the same key
    // counts as missing.
    if (value.metaType().id() != QMetaType::QByteArray) return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    // An oversized value is dropped whole, never cut down to the limit.
    if (bytes.size() > kMaxWindowBytes) return std::nullopt;
    return bytes;
}

}  // namespace

// Each field of the result stays empty when its key is missing or invalid, so the caller only
// applies what was read successfully.
SWindowState SWindowState::Read(const QString& path)
{
    // Only these two keys may hold a byte array; no other binary value is decoded.
    const SafeSettings file(path, {QStringLiteral("window/geometry"), QStringLiteral("window/state")});
    const QSettings& settings = file.Settings();
    SWindowState state;
    state.geometry = ReadBytes(settings, "window/geometry");
    state.state = ReadBytes(settings, "window/state");
    state.presetsDock = ReadSize(settings, "presetsdock");
    state.infoDock = ReadSize(settings, "infodock");
    state.infoChecked = ReadBool(settings, "infoact/checked");
    state.exifChecked = ReadBool(settings, "exifact/checked");
    state.histogramChecked = ReadBool(settings, "histogramact/checked");
    state.frameColorChecked = ReadBool(settings, "framecoloract/checked");
    state.previewAdditionalChecked = ReadBool(settings, "imagepreview/additional/checked");
    return state;
}

QString HDRMainWindow::WindowStateFilePath()
{
    return BundlePaths::UserFolder() + "window.ini";
}

// With bSave the current layout is written to the file; without it, the file is read and applied
// to the window.
void HDRMainWindow::persistentWindowState(bool bSave)
{
    HDRDockWidget* pPresets = m_pDocks[eSlotPresets];

    if (bSave) {
        // The byte-array keys passed here are the same two that Read accepts, so what is written
        // can be read back.
        SafeSettings file(WindowStateFilePath(), {QStringLiteral("window/geometry"), QStringLiteral("window/state")});
        QSettings& settings = file.Settings();
        settings.setValue("window/geometry", saveGeometry());
        // Version 0 here must match the version passed to restoreState when loading.
        settings.setValue("window/state", saveState(0));
        // A dock that is not part of the window has no size to keep.
        if (pPresets) {
            settings.setValue("presetsdock/width", pPresets->geometry().width());
            settings.setValue("presetsdock/height", pPresets->geometry().height());
        }
        settings.setValue("infoact/checked", showInfoAct->isChecked());
        settings.setValue("infodock/width", m_pInfoDockWidget->geometry().width());
        settings.setValue("infodock/height", m_pInfoDockWidget->geometry().height());
        settings.setValue("exifact/checked", showExifAct->isChecked());
        settings.setValue("histogramact/checked", showHistogramAct->isChecked());
        settings.setValue("framecoloract/checked", frameColorAct->isChecked());
        if (m_pImagePreview)
            settings.setValue("imagepreview/additional/checked", m_pImagePreview->m_pGeometryButton->isChecked());
        // A failed write is only reported on standard output; the method returns either way.
        if (!file.Save())
            std::printf("Window state could not be written: %s\n", QFile::encodeName(file.Path()).constData());
        return;
    }

    // Geometry is restored before the dock and tool bar state, and screen fitting follows both.
    const SWindowState state = SWindowState::Read(WindowStateFilePath());
    if (state.geometry) restoreGeometry(*state.geometry);
    if (state.state) restoreState(*state.state, 0);
    // Whatever was restored (a screen that is gone, a maximised window, floating docks),
    // every window lands on a screen.
    FitToScreen();
    if (pPresets && state.presetsDock) pPresets->resize(*state.presetsDock);
    if (state.infoChecked) showInfoAct->setChecked(*state.infoChecked);
    if (state.infoDock) m_pInfoDockWidget->resize(*state.infoDock);
    if (state.exifChecked) showExifAct->setChecked(*state.exifChecked);
    // The tool bar and menu histogram actions get the same value so they agree.
    if (state.histogramChecked) {
        showHistogramAct->setChecked(*state.histogramChecked);
        showHistogramMenuAct->setChecked(*state.histogramChecked);
    }
    // The action is flipped only when the stored value differs from its current state, so an
    // unchanged setting causes no toggle.
    if (state.frameColorChecked && *state.frameColorChecked != frameColorAct->isChecked()) frameColorAct->toggle();
    if (m_pImagePreview && state.previewAdditionalChecked)
        m_pImagePreview->m_pGeometryButton->setChecked(*state.previewAdditionalChecked);

    // The info dock is shown only when its action is both enabled and checked; the start widget is
    // shown instead whenever the action is disabled.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
}

void HDRMainWindow::FitToScreen()
{
    FitWindowToScreens(*this);
    // Floating docks and tool bars are windows of their own.
    for (QDockWidget* pDock : findChildren<QDockWidget*>())
        if (pDock->isFloating()) FitWindowToScreens(*pDock);
    for (QToolBar* pBar : findChildren<QToolBar*>())
        if (pBar->isWindow()) FitWindowToScreens(*pBar);
}

QString HDRMainWindow::ComposeWindowTitle(const QString& strName, const QString& strEdition,
                                          const QString& strProjectPath, bool bModified)
{
    QString strProject;
    if (!strProjectPath.isEmpty()) strProject = QString(" - ") + (bModified ? "*" : "") + strProjectPath;
    // One pass: a "%" inside a filled-in text is never expanded again.
    return QString("%1 %2 %3%4").arg(strName, strEdition, QString(), strProject);
}

void HDRMainWindow::updateWindowTitle()
{
    // The title is rebuilt from the session's current project path and modified flag each time
    // this is called.
    setWindowTitle(ComposeWindowTitle(ProgramTexts::Name(), ProgramTexts::Edition(), m_Session.ProjectPath(),
                                      m_Session.IsModified()));
}
