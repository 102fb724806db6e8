/*
 * Builds one gallery tile: a fixed-size picture label beside a column of five small icon buttons,
 * plus a CPostProcessing chain that the tile creates in its constructor and deletes in its
 * destructor. SetSettingsPath binds that chain to a preset file. The file name decides whether
 * rename, save and delete are offered. Save and rename write the chain's file here, while copy and
 * delete only ask the user and pass the request on through copyPresetClicked and
 * deletePresetClicked. UpdatePostProcessingInternal draws the picture from the session's series
 * preview through CPostProcessing's static buffer, so SetSession must come before any preview is
 * requested.
 */
#include "postprocessing/hdrpresetgroupbox.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>

#include "chains/postprocessing.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrexposurelabel.h"

// Empty unless set; when set, ReportFailure hands it the text instead of opening a box.
std::function<void(const QString&)> HDRPresetGroupBox::s_ReportHook;

void HDRPresetGroupBox::ReportFailure(QWidget* pParent, const QString& text)
{
    // With a hook in place no modal box opens, so an automated run never waits in exec().
    if (s_ReportHook) {
        s_ReportHook(text);
        return;
    }
    HDRMessageBox box(pParent, QMessageBox::Warning, tr("Voreinstellungen"), text, QString(), tr("Ok"));
    box.exec();
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* pParent)
    : QGroupBox(pParent)
{
    // The chain exists before any path is given and stays empty until SetSettingsPath reads a file
    // into it.
    m_pPostProcessing = new CPostProcessing();

    QHBoxLayout* pLayout = new QHBoxLayout(this);
    // SetFixedSize keeps the tile at its contents' size; the dock copies the first tile's size to
    // every later tile.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->setSpacing(8);

    m_pLabel = new HDRExposureLabel(this);
    m_pLabel->setFixedSize(230, 160);
    m_pLabel->m_bStayChecked = true;
    m_pLabel->m_iSelectedBorderWidth = 3;
    m_pLabel->UpdateStyle(false);
    pLayout->addWidget(m_pLabel);
    // qOverload<> picks the argument-less slot, which re-emits labelClicked with this tile as its
    // argument.
    connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    QVBoxLayout* pButtons = new QVBoxLayout();
    pButtons->setAlignment(Qt::AlignTop);
    pButtons->setSpacing(16);
    pLayout->addLayout(pButtons);
    // Each button is capped at 18 x 18 and added top-down, so the creation order below is the
    // on-screen order.
    auto makeButton = [&](const char* szIcon, const QString& tip) {
        QPushButton* pButton = new QPushButton(this);
        pButton->setIcon(QIcon::fromTheme(QString::fromLatin1(szIcon)));
        pButton->setMaximumSize(18, 18);
        pButton->setToolTip(tip);
        pButtons->addWidget(pButton);
        return pButton;
    };
    m_pCopyButton = makeButton("PresetCopy", tr("Duplizieren"));
    m_pReloadButton = makeButton("PresetToDefault", tr("Zurücksetzen"));
    m_pSaveButton = makeButton("PresetSave", tr("Einstellungen speichern"));
    m_pRenameButton = makeButton("PresetEdit", tr("Umbenennen"));
    m_pDeleteButton = makeButton("PresetDelete", tr("Löschen"));
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    // The lambda keeps reloadClicked's default of true, where a direct connection would pass
    // clicked()'s checked flag, which is false for these uncheckable buttons.
    connect(m_pReloadButton, &QPushButton::clicked, this, [this] { reloadClicked(); });
    connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
    connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);

    adjustSize();
}

HDRPresetGroupBox::~HDRPresetGroupBox()
{
    delete m_pPostProcessing;
}

void HDRPresetGroupBox::SetModified(bool bModified)
{
    // Reset and save are enabled only while the in-memory chain is marked as differing from its
    // file.
    m_pReloadButton->setEnabled(bModified);
    m_pSaveButton->setEnabled(bModified);
}

bool HDRPresetGroupBox::WriteChain()
{
    if (m_pPostProcessing->ToSettings()) return true;
    // The failure text names the chain's SettingsPath, the file the write was meant for.
    ReportFailure(this, tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(m_pPostProcessing->SettingsPath));
    return false;
}

void HDRPresetGroupBox::SetSettingsPath(const QString& path)
{
    // Only the file name decides: "_vu_" in a folder above does not make a user preset.
    const QString strName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Example: ".../pp_vu_000003.ini" is a user preset with all five buttons. ".../pp_v2_x.ini"
    // keeps only copy and reset.
    m_bUserPreset = strName.startsWith(QLatin1String("pp_vu_"));
    m_pRenameButton->setVisible(m_bUserPreset);
    m_pSaveButton->setVisible(m_bUserPreset);
    m_pDeleteButton->setVisible(m_bUserPreset);
    // The buttons are reset before reading, and the title is taken from the freshly read chain.
    SetModified(false);
    m_pPostProcessing->SetSettingsPath(path);
    m_pPostProcessing->FromSettings();
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
}

void HDRPresetGroupBox::labelClicked()
{
    emit labelClicked(this);
}

void HDRPresetGroupBox::renameClicked()
{
    HDRInputDialog dialog(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                          m_pPostProcessing->GetDisplayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // Cancelling leaves both the name and the file untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    m_pPostProcessing->SetDisplayName(dialog.textValue());
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
    // The new name goes to the file at once. If that write fails, the failure is reported and the
    // new name stays only in memory and in the title.
    saveClicked();
}

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate)
{
    // The file is read again, dropping in-memory edits, and the labelClicked emission then hands
    // this chain to the dock, which passes it on as the current preset.
    m_pPostProcessing->FromSettings();
    // The dock's CreateAllPreviews checks this flag to decide whether the tile or the main picture
    // is rendered first.
    m_pPostProcessing->bForceUpdate = bForceUpdate;
    SetModified(false);
    emit labelClicked(this);
    // This comes after the emission because the dock answers labelClicked by clearing every tile's
    // highlight, this tile's included.
    SetLabelHighlight(true);
}

void HDRPresetGroupBox::saveClicked()
{
    // A failed write keeps the edits marked, so they can still be saved or reset.
    if (WriteChain()) SetModified(false);
}

void HDRPresetGroupBox::copyClicked()
{
    // The name is prefilled from the current one, for example "Natur" becomes "Natur (Kopie)".
    HDRInputDialog dialog(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                          m_pPostProcessing->GetDisplayName() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")"),
                          tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The tile writes no file itself; the receiver creates the copy and its new tile.
    emit copyPresetClicked(this, dialog.textValue());
}

void HDRPresetGroupBox::deleteClicked()
{
    HDRMessageBox box(this, QMessageBox::Question, tr("Voreinstellung löschen"),
                      tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_pPostProcessing->GetDisplayName()),
                      tr("Ja"), tr("Nein"));
    box.exec();
    // Unless the box reports yes, nothing is deleted.
    if (!box.YesClicked()) return;
    // The receiver destroys this tile: nothing of it is touched after the emission.
    emit deletePresetClicked(this);
}

bool HDRPresetGroupBox::UpdatePostProcessingInternal()
{
    CExposureSeries* pSeries = m_pSession ? m_pSession->Series() : nullptr;
    // Without a session, series, preview buffer or a positive preview size, nothing is drawn and
    // false tells the dock's RenderPreview to leave this tile waiting.
    if (!pSeries || !pSeries->m_pPreviewBuffer || pSeries->m_iPreviewWidth <= 0 || pSeries->m_iPreviewHeight <= 0)
        return false;
    // The preview is loaded into CPostProcessing's own static buffer, sized to this tile's label,
    // and UpdateLabelPixmap reads it back after Process.
    if (!CPostProcessing::InitBuffer(pSeries->m_pPreviewBuffer, QSize(pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight),
                                     m_pLabel->size(), true))
        return false;
    // When the series has no full size, the preview size is used instead: preview 800 x 533 with
    // m_iWidth 0 gives Process(800, 533).
    const int iWidth = pSeries->m_iWidth > 0 ? pSeries->m_iWidth : pSeries->m_iPreviewWidth;
    const int iHeight = pSeries->m_iHeight > 0 ? pSeries->m_iHeight : pSeries->m_iPreviewHeight;
    m_pPostProcessing->Process(unsigned(iWidth), unsigned(iHeight), true);
    UpdateLabelPixmap();
    return true;
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    // The picture comes from the shared buffer, so it shows whichever chain was processed last;
    // this call has to follow this tile's own Process.
    m_pLabel->setPixmap(CPostProcessing::CreatePixmap(false, true));
}

void HDRPresetGroupBox::ClearLabel()
{
    m_pLabel->clear();
}

void HDRPresetGroupBox::SetLabelHighlight(bool bHighlight)
{
    m_pLabel->SetChecked(bHighlight);
}

bool HDRPresetGroupBox::IsHighlighted() const
{
    return m_pLabel->m_bChecked;
}

void HDRPresetGroupBox::HideAllButtons()
{
    m_pCopyButton->hide();
    m_pReloadButton->hide();
    m_pSaveButton->hide();
    m_pRenameButton->hide();
    m_pDeleteButton->hide();
    m_pLabel->UpdateStyle(false);
}
