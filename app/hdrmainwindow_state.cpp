// Window layout between runs ("window.ini") and the window title.
#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSettings>

#include "app/bundlepaths.h"
#include "app/hdrmainwindow.h"
#include "app/programtexts.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrinfodockwidget.h"
#include "widgets/hdrdockwidget.h"

QString HDRMainWindow::WindowStateFilePath()
{
    return BundlePaths::UserFolder() + "window.ini";
}

void HDRMainWindow::persistentWindowState(bool bSave)
{
    QSettings settings(WindowStateFilePath(), QSettings::IniFormat);
    HDRDockWidget* pPresets = m_pDocks[eSlotPresets];

    if (bSave) {
        settings.setValue("window/geometry", saveGeometry());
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
        settings.sync();
        return;
    }

    if (settings.contains("window/geometry")) restoreGeometry(settings.value("window/geometry").toByteArray());
    if (settings.contains("window/state")) restoreState(settings.value("window/state").toByteArray(), 0);
    if (pPresets && settings.contains("presetsdock/width") && settings.contains("presetsdock/height")) {
        const unsigned uiHeight = settings.value("presetsdock/height").toUInt();
        const unsigned uiWidth = settings.value("presetsdock/width").toUInt();
        pPresets->resize(int(uiWidth), int(uiHeight));
    }
    if (settings.contains("infoact/checked")) showInfoAct->setChecked(settings.value("infoact/checked").toBool());
    if (settings.contains("infodock/width") && settings.contains("infodock/height")) {
        const unsigned uiHeight = settings.value("infodock/height").toUInt();
        const unsigned uiWidth = settings.value("infodock/width").toUInt();
        m_pInfoDockWidget->resize(int(uiWidth), int(uiHeight));
    }
    if (settings.contains("exifact/checked")) showExifAct->setChecked(settings.value("exifact/checked").toBool());
    if (settings.contains("histogramact/checked")) {
        showHistogramAct->setChecked(settings.value("histogramact/checked").toBool());
        showHistogramMenuAct->setChecked(settings.value("histogramact/checked").toBool());
    }
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (m_pImagePreview && settings.contains("imagepreview/additional/checked"))
        m_pImagePreview->m_pGeometryButton->setChecked(settings.value("imagepreview/additional/checked").toBool());

    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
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
    setWindowTitle(ComposeWindowTitle(ProgramTexts::Name(), ProgramTexts::Edition(), m_strProjectPath,
                                      saveProjectAct->isEnabled()));
}
