/*
 * A dialog that combines two presets from the presets dock into a new user preset. Each show
 * refills both combos from the dock's tiles, with the highlighted tile preselected for A. Every
 * selection change writes both presets to temporary files in the user folder, loads both into one
 * CPostProcessing (A first, then B) and writes the result to a fresh preset path for the result
 * tile to preview. Flags record which files this dialog wrote. Confirming names and saves the
 * result and hands its path to the dock, and done removes the temporary files and any unsaved
 * result.
 */
#include "postprocessing/hdrpresetcombinewindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "calc/safefile.h"
#include "services/stylesheet.h"
#include "panels/hdrinfodockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "chains/postprocessing.h"
#include "widgets/hdrexposurelabel.h"

// Empty by default. When set, it gets the proposed name in place of the input dialog, may edit it,
// and returns whether to go on.
std::function<bool(QString&)> HDRPresetCombineWindow::s_NameHook;

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* pParent, HDRPresetsDockWidget* pPresetsDock)
    : HDRInfoDialog(pParent), m_pPresetsDock(pPresetsDock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    QVBoxLayout* pColumn = new QVBoxLayout();
    m_pMainLayout->addLayout(pColumn);

    QWidget* pPage = new QWidget();
    pPage->setObjectName(QStringLiteral("combine_addition"));
    QVBoxLayout* pPageLayout = new QVBoxLayout(pPage);
    pPageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pPageLayout->setSpacing(20);
    pPage->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));

    // Every tile shares the dock's session, or null without a dock, and shows no buttons or
    // highlighting. Its tooltip is wrapped in <qt> so it is shown as rich text.
    auto makeTile = [&](const QString& tip) {
        HDRPresetGroupBox* pTile = new HDRPresetGroupBox(pPage);
        pTile->SetSession(pPresetsDock ? pPresetsDock->Session() : nullptr);
        pTile->HideAllButtons();
        pTile->m_pLabel->m_bHighlighting = false;
        pTile->setToolTip(QStringLiteral("<qt>") + tip + QStringLiteral("</qt>"));
        return pTile;
    };
    QHBoxLayout* pTop = new QHBoxLayout();
    QVBoxLayout* pColumnA = new QVBoxLayout();
    m_pPresetComboA = new QComboBox(pPage);
    m_pPresetComboA->setContentsMargins(0, 0, 0, 0);
    m_pPresetComboA->setToolTip(QStringLiteral("<qt>") + tr("PostProcessing Preset A") + QStringLiteral("</qt>"));
    m_pPresetTileA = makeTile(tr("tooltip Preset Groupbox A"));
    pColumnA->addWidget(m_pPresetComboA);
    pColumnA->addWidget(m_pPresetTileA);
    pTop->addLayout(pColumnA);
    pTop->addSpacing(10);
    QLabel* pPlus = new QLabel(pPage);
    pPlus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    pPlus->setAlignment(Qt::AlignCenter);
    pPlus->setScaledContents(false);
    pTop->addWidget(pPlus);
    pTop->addSpacing(10);
    QVBoxLayout* pColumnB = new QVBoxLayout();
    m_pPresetComboB = new QComboBox(pPage);
    m_pPresetComboB->setToolTip(QStringLiteral("<qt>") + tr("PostProcessing Preset B") + QStringLiteral("</qt>"));
    m_pPresetTileB = makeTile(tr("tooltip Preset Groupbox B"));
    pColumnB->addWidget(m_pPresetComboB);
    pColumnB->addWidget(m_pPresetTileB);
    pTop->addLayout(pColumnB);
    pPageLayout->addLayout(pTop);
    m_pPresetTileResult = makeTile(tr("tooltip Preset Groupbox Result"));
    m_pPresetTileResult->m_pLabel->setFixedSize(596, 320);
    pPageLayout->addWidget(m_pPresetTileResult, 0, Qt::AlignHCenter);

    // Both combos share one slot, which reads both indices itself, so the index passed by the
    // signal does not matter.
    for (QComboBox* pCombo : {m_pPresetComboA, m_pPresetComboB}) {
        pCombo->setMaxVisibleItems(15);
        connect(pCombo, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
    }

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(pPage, tr("Addieren"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    pColumn->addWidget(m_pTabWidget);

    QHBoxLayout* pButtons = new QHBoxLayout();
    pButtons->addWidget(new QWidget(this));
    m_pCombineButton = new QPushButton(tr("Kombinieren"), this);
    m_pCombineButton->setToolTip(QStringLiteral("<qt>") + tr("Kombinieren ausführen") + QStringLiteral("</qt>"));
    m_pCombineButton->setFixedSize(106, 34);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(QStringLiteral("<qt>") + tr("Kombinieren abbrechen") + QStringLiteral("</qt>"));
    m_pCancelButton->setFixedSize(106, 34);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    pButtons->addWidget(m_pCombineButton);
    pButtons->addWidget(m_pCancelButton);
    pColumn->addLayout(pButtons);

    m_pCombineButton->setFocus();
    CreateInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

// Temporary files live in the user preset folder next to the real presets.
QString HDRPresetCombineWindow::TempPath(const char* szName) const
{
    return QDir(HDRPresetsDockWidget::UserFolder()).filePath(QString::fromLatin1(szName));
}

void HDRPresetCombineWindow::showEvent(QShowEvent* pEvent)
{
    // Saved so that done can restore the info text this dialog replaces.
    if (InfoDock()) InfoDock()->m_sSavedText = InfoDock()->m_sText;
    // currentChanged fires only when the index really changes, so tabChanged is called directly
    // when tab 0 is already current; the info text is thus refreshed on every show.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);

    // The folder must exist before any temporary file or result is written into it.
    SafeFile::MakeFolders(HDRPresetsDockWidget::UserFolder());
    // Each showing gets a new result path, and the flags start cleared so done deletes nothing
    // from an earlier run.
    m_sResultPath = m_pPresetsDock->createNewPresetFilePath();
    m_bResultSaved = false;
    m_bWroteResult = false;

    {
        // Blocking keeps clear and addItem from running presetSelected once per row; one explicit
        // call follows after the fill.
        const QSignalBlocker blockA(m_pPresetComboA), blockB(m_pPresetComboB);
        m_pPresetComboA->clear();
        m_pPresetComboB->clear();
        int iSelected = 0;
        const QVector<HDRPresetGroupBox*>& tiles = m_pPresetsDock->PresetGroupBoxes();
        for (int i = 0; i < tiles.size(); ++i) {
            m_pPresetComboA->addItem(tiles[i]->title());
            m_pPresetComboB->addItem(tiles[i]->title());
            // If several tiles are highlighted the last one wins; with none, A starts at row 0.
            if (tiles[i]->IsHighlighted()) iSelected = i;
        }
        if (!tiles.isEmpty()) {
            m_pPresetComboA->setCurrentIndex(iSelected);
            m_pPresetComboB->setCurrentIndex(0);
        }
    }
    // An empty gallery leaves nothing to combine, so the button is disabled.
    m_pCombineButton->setEnabled(m_pPresetComboA->count() > 0);
    presetSelected(-1);
    // Combos are sized to the tiles below them, whose width is known only once the dialog is
    // shown.
    m_pPresetComboA->setFixedWidth(m_pPresetTileA->width());
    m_pPresetComboB->setFixedWidth(m_pPresetTileB->width());
    HDRInfoDialog::showEvent(pEvent);
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    if (!InfoDock()) return;
    // Only tab 0 has a text of its own; the browser then copies whatever the info dock shows.
    if (index == 0) InfoDock()->UpdateText(tr("HDRPresetCombineWindow Addition"));
    if (m_pInfoBrowser) m_pInfoBrowser->setHtml(InfoDock()->m_pTextBrowser->document()->toHtml());
}

void HDRPresetCombineWindow::presetSelected(int)
{
    // std::max keeps -1 from becoming a huge unsigned; the real check for an empty combo follows.
    HDRPresetGroupBox* pTileA = m_pPresetsDock->GetPresetGroupBox(unsigned(std::max(0, m_pPresetComboA->currentIndex())));
    HDRPresetGroupBox* pTileB = m_pPresetsDock->GetPresetGroupBox(unsigned(std::max(0, m_pPresetComboB->currentIndex())));
    // No rows (an empty gallery): nothing to look up.
    if (m_pPresetComboA->currentIndex() < 0 || m_pPresetComboB->currentIndex() < 0 || !pTileA || !pTileB) return;

    const QString strTempA = TempPath("_tempA.ini"), strTempB = TempPath("_tempB.ini");
    // ToSettings runs first, and the flag stays true once set, so a later failed write does not
    // forget a file that still has to be deleted.
    m_bWroteTempA = pTileA->m_pPostProcessing->ToSettings(strTempA) || m_bWroteTempA;
    m_bWroteTempB = pTileB->m_pPostProcessing->ToSettings(strTempB) || m_bWroteTempB;
    m_pPresetTileA->SetSettingsPath(strTempA);
    m_pPresetTileA->HideAllButtons();
    m_pPresetTileA->UpdatePostProcessingInternal();
    m_pPresetTileB->SetSettingsPath(strTempB);
    m_pPresetTileB->HideAllButtons();
    m_pPresetTileB->UpdatePostProcessingInternal();

    // The result path is ours only once we wrote it; a file someone else put there meanwhile
    // stays, and the result takes the next free name.
    if (m_bWroteResult)
        QFile::remove(m_sResultPath);
    else if (QFileInfo::exists(m_sResultPath))
        m_sResultPath = m_pPresetsDock->createNewPresetFilePath();
    // A is loaded first and B second into the same object; what B's load keeps of A is decided by
    // CPostProcessing.
    CPostProcessing combined;
    combined.FromSettings(strTempA);
    combined.FromSettings(strTempB);
    combined.SetDisplayName(pTileA->m_pPostProcessing->GetDisplayName() + QStringLiteral(" + ") +
                            pTileB->m_pPostProcessing->GetDisplayName());
    combined.SetCategory(QStringLiteral("user"));
    // The flag records only a successful write; on failure the partial file is removed and the
    // error is reported.
    m_bWroteResult = combined.ToSettings(m_sResultPath);
    if (!m_bWroteResult) {
        QFile::remove(m_sResultPath);
        HDRPresetGroupBox::ReportFailure(this, tr("Die Voreinstellung konnte nicht angelegt werden: %1").arg(m_sResultPath));
    }
    m_pPresetTileResult->SetSettingsPath(m_sResultPath);
    m_pPresetTileResult->HideAllButtons();
    m_pPresetTileResult->UpdatePostProcessingInternal();
}

void HDRPresetCombineWindow::confirmClicked()
{
    // Nothing was written to save, for example after a failed combination.
    if (!m_bWroteResult) return;
    QString strName = m_pPresetTileResult->m_pPostProcessing->GetDisplayName();
    bool bAccepted = false;
    if (s_NameHook) {
        bAccepted = s_NameHook(strName);
    } else {
        HDRInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"), strName, tr("OK"),
                              tr("Abbrechen"));
        dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        bAccepted = dialog.exec() == QDialog::Accepted;
        strName = dialog.textValue();
    }
    if (!bAccepted) return;
    CPostProcessing* pChain = m_pPresetTileResult->m_pPostProcessing;
    pChain->SetDisplayName(strName);
    // A stamp of its own, so a project finds this preset again.
    pChain->TimeStamp = quint32(QDateTime::currentSecsSinceEpoch());
    // A failed save returns without closing, so the user can retry and done still deletes the
    // unsaved result later.
    if (!pChain->ToSettings()) {
        HDRPresetGroupBox::ReportFailure(this, tr("Die Voreinstellung konnte nicht gespeichert werden: %1").arg(m_sResultPath));
        return;
    }
    // Set before accept so that done keeps the result file.
    m_bResultSaved = true;
    // accept runs done and closes the dialog; the dock is told about the new preset only
    // afterwards, using the saved path.
    const QString strPath = m_sResultPath;
    accept();
    m_pPresetsDock->createNewPresetFromFilePath(strPath);
}

void HDRPresetCombineWindow::cancelClicked()
{
    reject();
}

// done runs on accept, on reject and on closing the dialog, so all cleanup happens here.
void HDRPresetCombineWindow::done(int r)
{
    if (InfoDock()) InfoDock()->UpdateText(InfoDock()->m_sSavedText);
    if (m_bWroteTempA) QFile::remove(TempPath("_tempA.ini"));
    if (m_bWroteTempB) QFile::remove(TempPath("_tempB.ini"));
    m_bWroteTempA = m_bWroteTempB = false;
    // The result file is deleted only when this dialog wrote it and it was not saved.
    if (!m_bResultSaved && m_bWroteResult) QFile::remove(m_sResultPath);
    m_bWroteResult = false;
    HDRInfoDialog::done(r);
}
