/*
 * Builds the preset gallery: factory tiles from the settings folder, user tiles from the user
 * folder, category filter buttons and a combine button above them. Picking a tile emits
 * updatePostProcessing with that tile's chain. A timer then renders the thumbnails one tile per
 * tick, preferring the checked category, and HDRPresetTimerStopHelper objects pause it while any
 * of them lives. Copying writes a temporary file and renames it to the next free "pp_vu_" number
 * before adding a tile. Deleting removes the file, makes another tile current and destroys the
 * tile later. Refused chain steps found while loading are gathered and shown as warnings in a
 * progress window once the event loop runs.
 */
#include "postprocessing/hdrpresetsdockwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <utility>

#include "calc/KQ_progress.h"
#include "calc/safefile.h"
#include "services/afterpaint.h"
#include "services/bundlepaths.h"
#include "services/foldermemory.h"
#include "services/stylesheet.h"
#include "dialogs/hdroptionswindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "chains/postprocessing.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrprogresswindow.h"

// Set once the constructor has built the tiles, and cleared by the destructor only if it still
// points here; the stop helpers reach the timer through it and do nothing while it is null.
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;
// The number of live stop helpers, shared by all of them.
unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;
std::function<QStringList(bool, const QString&)> HDRPresetsDockWidget::s_FileDialogHook;

namespace {

// With s_iFactoryVersion this gives "pp_v2_*.ini", which user files named "pp_vu_" never match.
const char* const s_szFactoryFilter = "pp_v%1_*.ini";
const int s_iFactoryVersion = 2;
// Milliseconds between two timer ticks, each of which renders at most two thumbnails.
const int s_iPreviewInterval = 20;

QStringList PresetFiles(const QString& folder, const QString& filter)
{
    QStringList paths;
    const QDir dir(folder);
    // QDir::Name sorts by file name, so user presets with six-digit padded numbers come in number
    // order.
    for (const QString& name : dir.entryList({filter}, QDir::Files, QDir::Name)) paths << dir.filePath(name);
    return paths;
}

QString FactoryFilter()
{
    return QString::fromLatin1(s_szFactoryFilter).arg(s_iFactoryVersion);
}

}  // namespace

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(title, pParent, flags), IProject()
{
    m_pPreviewTimer = new QTimer(this);
    m_pPreviewTimer->setInterval(s_iPreviewInterval);

    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }")));
    setMinimumHeight(300);

    m_pTitleWidget = CreateTitleWidget();
    m_pContentLayout->addWidget(m_pTitleWidget);
    m_pGalleryScrollArea = new QScrollArea(m_pContentWidget);
    m_pGalleryScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pGalleryScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pGalleryScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pGalleryScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    QWidget* pGrid = new QWidget(m_pGalleryScrollArea);
    m_pGridLayout = new QGridLayout(pGrid);
    m_pGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pGridLayout->setSpacing(5);
    m_pGalleryScrollArea->setWidget(pGrid);
    m_pContentLayout->addWidget(m_pGalleryScrollArea);

    // Factory tiles come first and user tiles after them. Every tile starts hidden until ReLayout
    // shows it.
    for (const QString& path : PresetFiles(FactoryFolder(), FactoryFilter())) CreateHDRPresetGroupBox(path);
    for (const QString& path : PresetFiles(UserFolder(), QStringLiteral("pp_vu_*.ini"))) CreateHDRPresetGroupBox(path);

    connect(m_pPreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);

    g_pHDRPresetsDockWidget = this;

    // The highlights are cleared and unused categories disabled. filterButtonClicked then runs
    // without a sender, which sets visibility and layout but selects nothing.
    resetLabelHighlights();
    EnableFilterButtons();
    filterButtonClicked();
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    m_pPreviewTimer->stop();
    // Frees the static buffer the tiles render their previews into.
    CPostProcessing::DeleteBuffer();
    if (g_pHDRPresetsDockWidget == this) g_pHDRPresetsDockWidget = nullptr;
}

QString HDRPresetsDockWidget::FactoryFolder()
{
    return BundlePaths::Folder(QStringLiteral("settings"));
}

QString HDRPresetsDockWidget::UserFolder()
{
    return BundlePaths::UserFolder();
}

void HDRPresetsDockWidget::GetInfoText(QString& sText)
{
    sText = tr("HDRPresetsDockWidget");
}

QWidget* HDRPresetsDockWidget::CreateTitleWidget()
{
    QWidget* pWidget = new QWidget(m_pContentWidget);
    QVBoxLayout* pLayout = new QVBoxLayout(pWidget);
    pLayout->setContentsMargins(2, 0, 2, 2);
    pLayout->setSpacing(2);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    // Entry order is the index order of m_FilterButtons, since CreateCategoryButton appends. The
    // first entry, with an empty key, is All and the second, keyed "user", is User.
    const struct {
        const char* szText;
        const char* szKey;
    } buttons[eButtonCount] = {
        {QT_TR_NOOP("Alle"), ""},
        {QT_TR_NOOP("Benutzer"), "user"},
        {QT_TR_NOOP("Natürlich"), "natural"},
        {QT_TR_NOOP("Surreal"), "surreal"},
        {QT_TR_NOOP("Landschaft"), "landscape"},
        {QT_TR_NOOP("Architektur"), "architecture"},
        {QT_TR_NOOP("Monochrom"), "monochrome"},
        {QT_TR_NOOP("Künstlerisch"), "artistic"},
    };
    // Buttons go two to a row, so the eight entries make four rows.
    for (int row = 0; row < eButtonCount / 2; ++row) {
        QHBoxLayout* pRow = new QHBoxLayout();
        pRow->setContentsMargins(0, 0, 0, 0);
        pRow->setSpacing(16);
        for (int i = row * 2; i < row * 2 + 2; ++i)
            pRow->addWidget(CreateCategoryButton(pWidget, tr(buttons[i].szText), QString::fromLatin1(buttons[i].szKey)));
        pLayout->addLayout(pRow);
    }

    QWidget* pSeparator = new QWidget(pWidget);
    pSeparator->setFixedHeight(2);
    pSeparator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    pLayout->addWidget(pSeparator);

    QHBoxLayout* pRow = new QHBoxLayout();
    pRow->setAlignment(Qt::AlignLeft);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(16);
    m_pCombineButton = new QPushButton(tr("Kombinieren"), pWidget);
    m_pCombineButton->setToolTip(QStringLiteral("<qt>") + tr("tooltip Votreinstellungen kombinieren") + QStringLiteral("</qt>"));
    m_pCombineButton->setFixedHeight(18);
    // The button spans two filter buttons and their gap: with the fixed width of 140 this is 2 *
    // 139 + 4 = 282.
    m_pCombineButton->setFixedWidth(2 * (m_FilterButtons[eAll]->width() - 1) + 4);
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::combineButtonClicked);
    pRow->addWidget(m_pCombineButton);
    pLayout->addLayout(pRow);
    return pWidget;
}

_QPushButton* HDRPresetsDockWidget::CreateCategoryButton(QWidget* pParent, const QString& text, const QString& key)
{
    _QPushButton* pButton = new _QPushButton(text, key, pParent);
    pButton->setFixedWidth(140);
    pButton->setCheckable(true);
    // Only the first button made, All, starts checked, because the list is empty only then.
    pButton->setChecked(m_FilterButtons.isEmpty());
    connect(pButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_FilterButtons.append(pButton);
    return pButton;
}

void HDRPresetsDockWidget::SetSession(const CProjectSession* pSession)
{
    m_pSession = pSession;
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes)
        if (pTile) pTile->SetSession(pSession);
}

HDRPresetGroupBox* HDRPresetsDockWidget::CreateHDRPresetGroupBox(const QString& path)
{
    // Tiles are children of the grid widget inside the scroll area, not of the dock.
    HDRPresetGroupBox* pTile = new HDRPresetGroupBox(m_pGalleryScrollArea->widget());
    pTile->SetSession(m_pSession);
    pTile->setToolTip(QStringLiteral("<qt>") + tr("tooltip Preset Groupbox") + QStringLiteral("</qt>"));
    pTile->SetSettingsPath(path);
    // Each tile's chain is checked when the tile is created, so copied presets are checked too.
    NoteRefusedSteps(*pTile->m_pPostProcessing);
    // Both slots hang on the same signal and run in connection order: the chain is sent on first,
    // then resetLabelHighlights clears every highlight, and the tile's own code sets its highlight
    // again afterwards.
    connect(pTile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(pTile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(pTile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(pTile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    // Later tiles take the first tile's size so grid cells line up.
    if (!m_PresetGroupBoxes.isEmpty()) pTile->setFixedSize(m_PresetGroupBoxes.first()->size());
    pTile->hide();
    m_PresetGroupBoxes.append(pTile);
    return pTile;
}

void HDRPresetsDockWidget::NoteRefusedSteps(const CPostProcessing& chain)
{
    // A non-empty list means ShowPresetWarnings is already scheduled, so later warnings join that
    // batch instead of scheduling another.
    const bool bScheduled = !m_PendingWarnings.isEmpty();
    for (const int i : chain.RefusedSteps()) {
        const QString strText =
            tr("Voreinstellung „%1“ (%2): der Schritt Operator_%3 nennt „%4“, keinen Post-Processing-Operator; er wird "
               "übergangen.")
                .arg(CPostProcessing::VisibleText(chain.GetDisplayName()),
                     CPostProcessing::VisibleText(QDir::toNativeSeparators(chain.SettingsPath)),
                     QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                     CPostProcessing::VisibleText(chain.Operators[i].Kernel));
        std::printf("%s\n", strText.toUtf8().constData());
        m_PendingWarnings << strText;
    }
    // stdout is flushed once, after all of this chain's warnings are printed.
    std::fflush(stdout);
    if (!bScheduled && !m_PendingWarnings.isEmpty())
        QTimer::singleShot(0, this, &HDRPresetsDockWidget::ShowPresetWarnings);
}

void HDRPresetsDockWidget::ShowPresetWarnings()
{
    if (m_PendingWarnings.isEmpty()) return;
    // An operation pumping events (the start's open request loading pictures) has the one
    // current progress window; ours follows when it has ended.
    if (HDRProgressThread::HasCurrent()) {
        // Retries every 200 ms until no other progress window is current.
        QTimer::singleShot(200, this, &HDRPresetsDockWidget::ShowPresetWarnings);
        return;
    }
    // std::exchange empties the list first, so warnings noted while the window is open start a new
    // batch with its own timer.
    const QStringList warnings = std::exchange(m_PendingWarnings, QStringList());
    HDRProgressThread progress(1, tr("Voreinstellungen"), 0);
    for (const QString& strText : warnings)
        KQProgress::Message(eProgressMessages, strText.toUtf8().constData(), eMessageWarning);
    progress.HoldForReading();
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetPresetGroupBox(unsigned int uiIndex) const
{
    // The unsigned comparison also turns any index past the end into nullptr.
    return uiIndex < unsigned(m_PresetGroupBoxes.size()) ? m_PresetGroupBoxes[int(uiIndex)] : nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    // Returns the first highlighted tile in list order, or nullptr.
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes)
        if (pTile->IsHighlighted()) return pTile;
    return nullptr;
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) pTile->SetLabelHighlight(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) pTile->m_bCalculated = false;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    emit combineClicked();
}

// ---------------------------------------------------------------------------------------
// Filter and layout

void HDRPresetsDockWidget::filterButtonClicked()
{
    // Everything is hidden first; ReLayout shows again only the tiles that pass.
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) pTile->hide();
    // The sender is null for direct calls from the constructor and createNewPresetFromFilePath;
    // click() on a button still counts as a sender.
    _QPushButton* pSender = qobject_cast<_QPushButton*>(sender());
    if (pSender)
        for (_QPushButton* pButton : m_FilterButtons) pButton->setChecked(pButton == pSender);

    const bool bAll = m_FilterButtons[eAll]->isChecked();
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
        bool bPass = bAll;
        // A tile passes only if a checked button's key equals its chain's Category: with
        // "landscape" checked, only "landscape" tiles show.
        for (int i = eUser; !bPass && i < m_FilterButtons.size(); ++i)
            bPass = m_FilterButtons[i]->isChecked() && m_FilterButtons[i]->m_strKey == pTile->m_pPostProcessing->Category;
        pTile->m_bFilterVisible = bPass;
    }
    ReLayout();
    // Direct calls keep the current selection and scroll position.
    if (!pSender) return;

    HDRPresetGroupBox* pSelected = GetSelectedPresetGroupBox();
    // A current tile that is still visible stays current and is scrolled into view; otherwise the
    // first visible tile becomes current.
    if (pSelected && pSelected->m_bFilterVisible)
        ScrollToActivePreset();
    else
        SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    // A category button is enabled only if some tile has that category. All stays enabled even
    // with no tiles.
    for (int i = eUser; i < m_FilterButtons.size(); ++i) {
        bool bUsed = false;
        for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes)
            bUsed = bUsed || pTile->m_pPostProcessing->Category == m_FilterButtons[i]->m_strKey;
        m_FilterButtons[i]->setEnabled(bUsed);
    }
    m_FilterButtons[eAll]->setEnabled(true);
}

void HDRPresetsDockWidget::SelectFirstVisiblePreset()
{
    // createNewPresetFromFilePath turns this off around its filter click so that the new tile, not
    // the first, becomes current.
    if (!m_bAutoSelect) return;
    // All calculated marks are cleared, so CreateAllPreviews finds nothing calculated and falls
    // back to highlights.
    resetCalculatedStates();
    resetLabelHighlights();
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
        if (!pTile->m_bFilterVisible) continue;
        pTile->SetLabelHighlight(true);
        // A direct call: it emits updatePostProcessing but does not trigger the tile-signal
        // connection that clears highlights.
        labelClicked(pTile);
        // The main window may have cleared the highlight while applying.
        pTile->SetLabelHighlight(true);
        break;
    }
    // The gallery scrolls to its start even when no tile is visible and nothing was selected.
    ScrollToStart();
}

void HDRPresetsDockWidget::ScrollToActivePreset()
{
    if (m_PresetGroupBoxes.isEmpty()) return;
    // The first tile is the fallback target, even if it is hidden.
    HDRPresetGroupBox* pTarget = m_PresetGroupBoxes.first();
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes)
        if (pTile->m_bFilterVisible && pTile->IsHighlighted()) {
            pTarget = pTile;
            break;
        }
    m_pGalleryScrollArea->ensureWidgetVisible(pTarget, 50, 50);
}

void HDRPresetsDockWidget::ScrollToStart()
{
    m_pGalleryScrollArea->verticalScrollBar()->setValue(0);
    m_pGalleryScrollArea->horizontalScrollBar()->setValue(0);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    // New tiles are appended last, so the end of the gallery shows the newest one.
    m_pGalleryScrollArea->verticalScrollBar()->setValue(m_pGalleryScrollArea->verticalScrollBar()->maximum());
    m_pGalleryScrollArea->horizontalScrollBar()->setValue(m_pGalleryScrollArea->horizontalScrollBar()->maximum());
}

void HDRPresetsDockWidget::ReLayout()
{
    if (m_PresetGroupBoxes.isEmpty()) return;
    // Every tile is taken out and only visible ones are put back in list order, so filtered-out
    // tiles leave no gaps.
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) m_pGridLayout->removeWidget(pTile);

    // At least one column, also in a floating dock narrower than one tile.
    int iColumns = 1;
    // Example: floating, 700 wide, with tiles 250 wide gives 700 / 258 = 2 columns. Docked, the
    // gallery always has one column.
    if (isFloating()) iColumns = std::max(1, width() / (m_PresetGroupBoxes.first()->width() + 8));
    int i = 0;
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
        if (!pTile->m_bFilterVisible) {
            pTile->hide();
            continue;
        }
        // i counts only visible tiles: with 2 columns the fifth visible tile (i = 4) goes to row
        // 2, column 0.
        m_pGridLayout->addWidget(pTile, i / iColumns, i % iColumns);
        pTile->show();
        ++i;
    }
    m_pGridLayout->setVerticalSpacing(20);

    // The gallery is sized from the dock and left as it is whenever the result would not be
    // positive: a dock 312 wide gives 300.
    if (width() - 12 > 0) m_pGalleryScrollArea->setFixedWidth(width() - 12);
    const int iHeight = height() - m_pTitleWidget->height() - 55 + (isFloating() ? 25 : 0);
    if (iHeight > 0) m_pGalleryScrollArea->setFixedHeight(iHeight);
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* pEvent)
{
    HDRDockWidget::resizeEvent(pEvent);
    ReLayout();
}

void HDRPresetsDockWidget::showEvent(QShowEvent* pEvent)
{
    // A floating dock may grow without limit, 16777215 being Qt's largest widget size, so it can
    // hold more columns; a docked one is fixed at 312.
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(312);
            setMaximumWidth(16777215);
        } else {
            setFixedWidth(312);
        }
        m_pContentWidget->adjustSize();
    }
    HDRDockWidget::showEvent(pEvent);
}

// ---------------------------------------------------------------------------------------
// Previews

void HDRPresetsDockWidget::StartPreviewTimer()
{
    // While a stop helper is held the last release restarts the timer.
    if (HDRPresetTimerStopHelper::m_uiRefCnt == 0) m_pPreviewTimer->start(s_iPreviewInterval);
}

void HDRPresetsDockWidget::CreateAllPreviews()
{
    m_pPreviewTimer->stop();
    // Raising the round invalidates deferred tile renders that earlier rounds posted.
    const unsigned uiRound = ++m_uiPreviewRound;
    if (m_PresetGroupBoxes.isEmpty()) return;

    bool bAny = false;
    // Every calculated tile is highlighted. The chosen tile below is the last highlighted one in
    // list order, so with tiles 2 and 5 calculated, tile 5 is chosen.
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i)
        if (m_PresetGroupBoxes[i]->m_bCalculated) {
            m_PresetGroupBoxes[i]->SetLabelHighlight(true);
            bAny = true;
        }
    // With nothing calculated, the first visible tile is highlighted. With no visible tile and
    // none highlighted, the first tile is chosen anyway.
    if (!bAny)
        for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes)
            if (pTile->m_bFilterVisible) {
                pTile->SetLabelHighlight(true);
                break;
            }
    // Every tile is due again, for the timer to render in turn.
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) pTile->m_bPreviewDone = false;

    HDRPresetGroupBox* pChosen = m_PresetGroupBoxes.first();
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes)
        if (pTile->IsHighlighted()) pChosen = pTile;
    if (pChosen->m_pPostProcessing->bForceUpdate) {
        // A forced chain's tile pass also renders the main picture, from the preview.
        emit updatePostProcessing(pChosen->m_pPostProcessing, pChosen, true);
        // Marked done so the timer does not render it a second time.
        pChosen->m_bPreviewDone = true;
        emit updatePostProcessing(pChosen->m_pPostProcessing, pChosen, false);
    } else {
        // The main picture first; its tile, a thumbnail of it, once the picture is painted.
        emit updatePostProcessing(pChosen->m_pPostProcessing, pChosen, false);
        // The lambda holds the round it was posted in and compares it with m_uiPreviewRound when
        // it runs.
        AfterPaint::Post(pChosen, [this, pChosen, uiRound] {
            // The tile timer may have been first, or a later round chose again.
            if (pChosen->m_bPreviewDone || uiRound != m_uiPreviewRound) return;
            emit updatePostProcessing(pChosen->m_pPostProcessing, pChosen, true);
            pChosen->m_bPreviewDone = true;
        });
    }
    // The timer starts only if no stop helper is currently held.
    StartPreviewTimer();

    // Stored scroll positions, with -1 for none, are applied once and then cleared.
    if (m_iScrollVerPos >= 0) {
        m_pGalleryScrollArea->verticalScrollBar()->setValue(m_iScrollVerPos);
        m_iScrollVerPos = -1;
    }
    if (m_iScrollHorPos >= 0) {
        m_pGalleryScrollArea->horizontalScrollBar()->setValue(m_iScrollHorPos);
        m_iScrollHorPos = -1;
    }
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_pPreviewTimer->stop();
    // Pending deferred renders are cancelled and the pictures emptied, but the done flags stay as
    // they are.
    ++m_uiPreviewRound;
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) pTile->ClearLabel();
}

bool HDRPresetsDockWidget::RenderPreview(const QString& key)
{
    // Takes the first tile in list order that is not yet done and, with a key given, belongs to
    // that category; a call renders at most one tile.
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
        if (pTile->m_bPreviewDone) continue;
        if (!key.isEmpty() && pTile->m_pPostProcessing->Category != key) continue;
        // Without a series result nothing renders and the tile stays waiting.
        if (!pTile->UpdatePostProcessingInternal()) return false;
        pTile->m_bPreviewDone = true;
        // start() on a running timer restarts it, so the next tick comes a full interval after
        // this render.
        StartPreviewTimer();
        return true;
    }
    return false;
}

void HDRPresetsDockWidget::createOnePreview()
{
    // While the dock is hidden, ticks render nothing.
    if (!isVisible()) return;
    QString key;
    // The All button sits before eUser, so with All checked the key stays empty.
    for (int i = eUser; i < m_FilterButtons.size(); ++i)
        if (m_FilterButtons[i]->isChecked()) {
            key = m_FilterButtons[i]->m_strKey;
            break;
        }
    // At most two renders per tick: one from the checked category, then one from any category.
    // With All checked, only the second runs.
    if (!key.isEmpty()) RenderPreview(key);
    RenderPreview(QString());
}

void HDRPresetsDockWidget::SetAllFilmTypes(int iFilmType)
{
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i) m_PresetGroupBoxes[i]->m_pPostProcessing->SetFilmTyp(iFilmType);
}

void HDRPresetsDockWidget::SetAllGreyScale(float fColor, float fSaturation)
{
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i) {
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleColor(fColor);
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleSaturation(fSaturation);
    }
}

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    // Only the first of several nested helpers stops the timer.
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget) g_pHDRPresetsDockWidget->m_pPreviewTimer->stop();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    // The guard keeps the count from wrapping below zero.
    if (m_uiRefCnt != 0) --m_uiRefCnt;
    // Releasing the last helper starts the timer, whether or not it ran before the first one was
    // made.
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget) g_pHDRPresetsDockWidget->m_pPreviewTimer->start(s_iPreviewInterval);
}

// ---------------------------------------------------------------------------------------
// User presets: numbering, copy, new tiles, delete

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    // The highest "pp_vu_<digits>" plus one; names with other text after the prefix do not
    // count, and a number that is taken already is skipped.
    const QDir dir(UserFolder());
    // Starts at -1, so with no numbered files the first new name is "pp_vu_000000.ini".
    long long llHighest = -1;
    for (const QString& name : dir.entryList({QStringLiteral("pp_vu_*.ini")}, QDir::Files, QDir::Name)) {
        // Strips the six-character prefix and the four-character ".ini": "pp_vu_000012.ini" gives
        // "000012".
        const QString digits = name.mid(6, name.size() - 6 - 4);
        // Longer digit runs are skipped; nine digits at most, up to 999999999, leave room in long
        // long for the +1 below.
        if (digits.isEmpty() || digits.size() > 9) continue;
        bool bNumber = true;
        for (QChar c : digits) bNumber = bNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (bNumber) llHighest = std::max(llHighest, digits.toLongLong());
    }
    // %06lld pads to six digits, so a highest of 12 gives "pp_vu_000013.ini". Any name that
    // already exists, such as a directory, is skipped by counting upward.
    for (long long llNumber = llHighest + 1;; ++llNumber) {
        const QString path = dir.filePath(QString::asprintf("pp_vu_%06lld.ini", llNumber));
        if (!QFileInfo::exists(path)) return path;
    }
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    CPostProcessing* pChain = pPresetGroupBox->m_pPostProcessing;
    SafeFile::MakeFolders(UserFolder());
    const QString strNewPath = createNewPresetFilePath();
    // A fixed temporary name in the user folder, removed first so the write starts with no file
    // there.
    const QString strTemp = QDir(UserFolder()).filePath(QStringLiteral("temp.ini"));
    QFile::remove(strTemp);

    // The copy holds the chain as it is in memory, edits included; the source keeps its own
    // name, category and time stamp.
    const QString strName = pChain->DisplayName, strCategory = pChain->Category;
    const quint32 uiStamp = pChain->TimeStamp;
    // Seconds since the epoch, truncated to 32 bits.
    pChain->TimeStamp = quint32(QDateTime::currentSecsSinceEpoch());
    pChain->DisplayName = DisplayName;
    pChain->Category = QStringLiteral("user");
    // Written with the "user" category, so the copy shows under the User filter.
    const bool bWritten = pChain->ToSettings(strTemp);
    // The source's fields are restored whether or not the write succeeded.
    pChain->TimeStamp = uiStamp;
    pChain->DisplayName = strName;
    pChain->Category = strCategory;

    // rename never replaces an existing file.
    if (!bWritten || !QFile::rename(strTemp, strNewPath)) {
        // The temporary file is removed on failure, so only a fully written numbered file ever
        // appears.
        QFile::remove(strTemp);
        HDRPresetGroupBox::ReportFailure(this, tr("Die Voreinstellung konnte nicht angelegt werden: %1").arg(strNewPath));
        return;
    }
    // The new tile reads the file into a chain of its own, separate from the source tile's chain.
    createNewPresetFromFilePath(strNewPath);
}

HDRPresetGroupBox* HDRPresetsDockWidget::createNewPresetFromFilePath(QString path)
{
    HDRPresetGroupBox* pTile = CreateHDRPresetGroupBox(path);
    EnableFilterButtons();
    // With All or User checked the new tile is visible already, so a direct call only relays out.
    // Otherwise User is clicked with auto-select off.
    if (m_FilterButtons[eAll]->isChecked() || m_FilterButtons[eUser]->isChecked()) {
        filterButtonClicked();
    } else {
        m_bAutoSelect = false;
        m_FilterButtons[eUser]->click();
        m_bAutoSelect = true;
    }
    // Makes the new tile current: its file is read again, its chain sent on with bForceUpdate set,
    // and its highlight set.
    pTile->reloadClicked(true);
    ScrollToEnd();
    return pTile;
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int iIndex = m_PresetGroupBoxes.indexOf(pPresetGroupBox);
    // A tile that is not in the gallery is ignored.
    if (iIndex < 0) return;
    // The tile counts as current if it is highlighted or marked calculated.
    const bool bCurrent = pPresetGroupBox->IsHighlighted() || pPresetGroupBox->m_bCalculated;
    const QString strPath = pPresetGroupBox->m_pPostProcessing->SettingsPath;
    // A file that is already gone is not an error; only a failed removal keeps the tile.
    if (QFileInfo::exists(strPath) && !QFile::remove(strPath)) {
        HDRPresetGroupBox::ReportFailure(this, tr("Die Voreinstellung konnte nicht gelöscht werden: %1").arg(strPath));
        return;
    }
    // The tile leaves the list first, so no later layout or selection can pick it.
    m_PresetGroupBoxes.removeAt(iIndex);
    m_pGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    pPresetGroupBox->SetLabelHighlight(false);
    pPresetGroupBox->m_bCalculated = false;
    EnableFilterButtons();

    // Another tile becomes current before this one goes.
    if (!m_FilterButtons[eUser]->isEnabled() && m_FilterButtons[eUser]->isChecked()) {
        // The last user preset is gone while User is checked: clicking All has a sender, so a new
        // current tile is chosen there.
        m_FilterButtons[eAll]->click();
    } else {
        ReLayout();
        if (bCurrent) SelectFirstVisiblePreset();
    }
    // Sent after another tile has become current. The chain still exists here because the tile,
    // which deletes it, is destroyed only later.
    emit presetRemoved(pPresetGroupBox->m_pPostProcessing);
    // deleteLater destroys the tile after this slot and the tile's own emission have returned to
    // the event loop.
    pPresetGroupBox->deleteLater();
}
