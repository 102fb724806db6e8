/*
 * Implements one series of the batch window as a group box: two rows of thumbnails for its
 * exposures and a larger result label showing the fused or post-processed preview. Adding or
 * removing an exposure runs RefreshExposureSeries, which redraws the thumbnails, fuses the series
 * with the HDR operator dock's kernel and parameters, and sets the box title. Hovering a label
 * copies its picture into the window's shared preview label, and the context menu mostly emits
 * signals. Much state is shared through HDRBatchWindow's static members, and BatchPreviewOnly
 * holds preview mode on for the length of each calculation.
 */
#include "batch/hdrbatchexposurewidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include "services/options.h"
#include "services/stylesheet.h"
#include "batch/batchpresetsource.h"
#include "batch/hdrbatchwindow.h"
#include "panels/hdroperatordockwidget.h"
#include "chains/postprocessing.h"
#include "series/seriesoptions.h"

// Saves both preview flags, the series options' and the global options', then sets both to true.
// The destructor restores the saved values, so a guard on the stack keeps preview mode only for
// its own scope.
BatchPreviewOnly::BatchPreviewOnly()
    : m_bOldSeries(SeriesOptions::PreviewMode())
    , m_bOldOptions(COptions::getInstance()->m_bPreviewMode)
{
    SeriesOptions::SetPreviewMode(true);
    COptions::getInstance()->m_bPreviewMode = true;
}

BatchPreviewOnly::~BatchPreviewOnly()
{
    SeriesOptions::SetPreviewMode(m_bOldSeries);
    COptions::getInstance()->m_bPreviewMode = m_bOldOptions;
}

// Fits the picture, keeping its aspect ratio, into the label minus a 1-pixel border on each side,
// then centres it. Example: a 42x34 label and a 400x300 picture give 40x30 placed at (1, 2).
QRect _HDRExposureLabel::PictureRect(QSize label, QSize picture)
{
    const QSize scaled = picture.scaled(label.width() - 2, label.height() - 2, Qt::KeepAspectRatio);
    return QRect((label.width() - scaled.width()) / 2, (label.height() - scaled.height()) / 2, scaled.width(),
                 scaled.height());
}

void _HDRExposureLabel::paintEvent(QPaintEvent* pEvent)
{
    // The frame and background come from the style sheet; only the picture is drawn here.
    QFrame::paintEvent(pEvent);
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    const QRect target = PictureRect(size(), picture.size());
    QPainter painter(this);
    // The picture is rescaled on every paint with fast sampling into the centred rectangle from
    // PictureRect, so it is letterboxed rather than stretched to the label.
    painter.drawPixmap(target.topLeft(), picture.scaled(target.size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

namespace {

// %1, %2 and %3 take the background's red, green and blue values; the STYLE_ codes are filled in
// by ReplaceStyleSheetCodes.
const char* const s_szThumbnailStyle =
    "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%1, %2, "
    "%3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } QLabel:disabled { "
    "border-color: #STYLE_BORDERCOLOR+3; }";

const char* const s_szResultStyle =
    "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
    "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }";

// Creates a fixed-size label with no frame line and with m_bHighlighting off; the caller puts it
// into a layout.
_HDRExposureLabel* MakeLabel(QWidget* pParent, QSize size)
{
    auto* pLabel = new _HDRExposureLabel(pParent);
    pLabel->setScaledContents(true);
    pLabel->setFixedSize(size);
    pLabel->setLineWidth(0);
    pLabel->m_bHighlighting = false;
    return pLabel;
}

}  // namespace

// Window mode 0 makes the box checkable and checked, so a series can be deactivated; other modes
// get a plain box and the browser tooltip. The constructor builds two rows of ThumbnailsPerRow
// labels, with the second row hidden, then the result label, the menu actions, and an empty
// series.
HDRBatchExposureWidget::HDRBatchExposureWidget(int iWindowMode)
    : m_iWindowMode(iWindowMode)
{
    setCheckable(iWindowMode == 0);
    if (iWindowMode == 0) setChecked(true);
    setToolTip(QStringLiteral("<qt>") +
               (iWindowMode == 0 ? tr("gefundene Belichtungsreihe") : tr("gefundene Belichtungsreihe Browser")) +
               QStringLiteral("</qt>"));

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(4, 2, 4, 4);
    auto* pColumn = new QVBoxLayout;
    pColumn->setSpacing(1);
    for (int row = 0; row < 2; ++row) {
        auto* pRow = new QHBoxLayout;
        pRow->setSpacing(1);
        pRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 0; k < ThumbnailsPerRow; ++k) {
            HDRExposureLabel* pLabel = MakeLabel(this, QSize(42, 34));
            // Labels are stored row by row, so thumbnail k stands for exposure k of the series.
            // ThumbnailIndex and RefreshExposureSeries both rely on this.
            m_pLabels[row * ThumbnailsPerRow + k] = pLabel;
            pRow->addWidget(pLabel);
            if (row == 1) pLabel->hide();
            connect(pLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered, Qt::DirectConnection);
            connect(pLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
        }
        pColumn->addLayout(pRow);
    }
    pLayout->addLayout(pColumn);
    pLayout->addSpacing(60);
    m_pResultLabel = MakeLabel(this, QSize(84, 68));
    m_pResultLabel->setStyleSheet(ReplaceStyleSheetCodes(QString::fromLatin1(s_szResultStyle)));
    connect(m_pResultLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pResultLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    pLayout->addWidget(m_pResultLabel);

    // Every action reports to contextMenuClicked, which tells them apart by sender().
    auto makeAction = [this](QAction*& pAction, const char* szIcon, QString const& text) {
        pAction = new QAction(QIcon::fromTheme(QString::fromLatin1(szIcon)), text, this);
        connect(pAction, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
    };
    makeAction(m_pOpenAsProjectAct, "BatchSeriesLoad", tr("Als Projekt öffnen"));
    makeAction(m_pDeactivateAct, "BatchSeriesDeactivate", tr("Belichtungsreihe deaktivieren"));
    makeAction(m_pRemoveSeriesAct, "BatchSeriesDelete", tr("Belichtungsreihe entfernen"));
    makeAction(m_pMoveToNewSeriesAct, "BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    makeAction(m_pCutAct, "BatchImageCut", tr("Bild ausschneiden"));
    makeAction(m_pPasteAct, "BatchImagePaste", tr("Bild einfügen"));
    makeAction(m_pRemoveImageAct, "BatchImageDelete", tr("Bild entfernen"));

    // Batch series stay out of the user's project.
    m_pExposureSeries = new CExposureSeries(false);
    m_pExposureSeries->m_bPreviewResultOnly = true;
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    // The widget owns its series and deletes it with itself.
    DeleteExposureSeries();
}

// Success is judged by the series growing. If AddExposure leaves the count unchanged, false is
// returned and nothing is redrawn.
bool HDRBatchExposureWidget::AddExposureBatch(CExposureBatch* pExposure)
{
    if (!m_pExposureSeries || !pExposure) return false;
    const int before = m_pExposureSeries->m_Exposures.size();
    m_pExposureSeries->AddExposure(pExposure);
    if (m_pExposureSeries->m_Exposures.size() == before) return false;
    RefreshExposureSeries();
    return true;
}

// Only the first min(Count(), NumThumbnails) labels are searched. A label past the last shown
// exposure, or any other widget, gives -1.
int HDRBatchExposureWidget::ThumbnailIndex(HDRExposureLabel const* pLabel) const
{
    const int n = std::min(Count(), NumThumbnails);
    for (int k = 0; k < n; ++k)
        if (m_pLabels[k] == pLabel) return k;
    return -1;
}

CExposureBatch* HDRBatchExposureWidget::RemoveExposureBatch(HDRExposureLabel* pLabel, bool bDelete)
{
    const int k = ThumbnailIndex(pLabel);
    if (k < 0) return nullptr;
    // Because labels follow series order, the thumbnail's index is also the exposure's position in
    // the series.
    auto* pExposure = static_cast<CExposureBatch*>(m_pExposureSeries->m_Exposures[k]);
    m_pExposureSeries->Remove(pExposure, bDelete, true);
    RefreshExposureSeries();
    // With bDelete set the exposure is gone and null is returned; otherwise the caller gets the
    // removed exposure back.
    return bDelete ? nullptr : pExposure;
}

// Copies each exposure's path in series order into a list that stays valid after
// DeleteExposureSeries.
void HDRBatchExposureWidget::RememberFilePaths()
{
    m_RememberedFiles.clear();
    if (!m_pExposureSeries) return;
    for (const CExposure* e : m_pExposureSeries->m_Exposures) {
        SExposure file;
        file.strPath = e->m_strFilePath;
        m_RememberedFiles.append(file);
    }
}

void HDRBatchExposureWidget::DeleteExposureSeries()
{
    delete m_pExposureSeries;
    // Nulling the pointer makes the other methods' null checks see that the series is gone, and a
    // second call, such as the one from the destructor, deletes nothing.
    m_pExposureSeries = nullptr;
}

HDRExposureLabel* HDRBatchExposureWidget::FindExposureLabel(HDRExposureLabel* pLabel) const
{
    if (!pLabel) return nullptr;
    // Accepts only this widget's result label or a thumbnail that holds an exposure, so a signal
    // from any other label is ignored.
    if (pLabel == m_pResultLabel || ThumbnailIndex(pLabel) >= 0) return pLabel;
    return nullptr;
}

float HDRBatchExposureWidget::CalculateMatch(CExposureBatch* pExposure)
{
    // Without a series every exposure scores 0.
    return m_pExposureSeries ? m_pExposureSeries->CalcCongruence(pExposure) : 0.0f;
}

void HDRBatchExposureWidget::DropLevelBitmaps()
{
    if (!m_pExposureSeries) return;
    // dynamic_cast passes over any exposure that is not a CExposureBatch.
    for (CExposure* e : m_pExposureSeries->m_Exposures)
        if (auto* pBatch = dynamic_cast<CExposureBatch*>(e)) pBatch->DropLevelBitmap();
}

// Copies the current kernel name and parameters from the global HDR operator dock into the series
// before fusing. Without the dock, the series fuses with the values it already holds.
void HDRBatchExposureWidget::CalculateHDR()
{
    if (!m_pExposureSeries) return;
    if (g_pHDROperatorDockWidget) {
        m_pExposureSeries->m_KernelName = g_pHDROperatorDockWidget->GetKernelName();
        g_pHDROperatorDockWidget->GetParameterValues(&m_pExposureSeries->m_pfParameters[0][0]);
    }
    m_pExposureSeries->HDR();
}

void HDRBatchExposureWidget::CalculatePP()
{
    if (!m_pExposureSeries) return;
    IBatchPresetSource* pSource = HDRBatchWindow::s_pPresetSource;
    CPostProcessing* pChain = pSource ? pSource->PresetChain(HDRBatchWindow::s_uiCurrentPPPresetIdx) : nullptr;
    if (!pChain) return;
    // The global preview flag picks both the buffer and its size. Under BatchPreviewOnly these are
    // the preview buffer and the preview size.
    const bool bPreview = COptions::getInstance()->m_bPreviewMode;
    unsigned short* pSourcePicture = bPreview ? m_pExposureSeries->m_pPreviewBuffer : m_pExposureSeries->m_pBuffer;
    const QSize size = bPreview ? QSize(m_pExposureSeries->m_iPreviewWidth, m_pExposureSeries->m_iPreviewHeight)
                                : QSize(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight);
    // Without a fused picture, or with zero width, there is nothing to process. If InitBuffer
    // fails, the chain is not run either.
    if (!pSourcePicture || size.width() <= 0) return;
    if (!CPostProcessing::InitBuffer(pSourcePicture, size, size, bPreview)) return;
    pChain->Process(size.width(), size.height(), bPreview);
}

// Does nothing while a batch run is active, or for an empty or hidden series. With a preset chain
// the post-processed pixmap is shown. Without a chain, or when that pixmap comes out null, the
// fused preview buffer is shown instead.
void HDRBatchExposureWidget::CalculatePreview(bool bCalculateHDR)
{
    if (HDRBatchWindow::RunActive()) return;
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.isEmpty() || !isVisible()) return;
    const BatchPreviewOnly previewOnly;
    if (bCalculateHDR) CalculateHDR();
    IBatchPresetSource* pSource = HDRBatchWindow::s_pPresetSource;
    CPostProcessing* pChain = pSource ? pSource->PresetChain(HDRBatchWindow::s_uiCurrentPPPresetIdx) : nullptr;
    if (pChain) {
        CalculatePP();
        const QPixmap picture = CPostProcessing::CreatePixmap(false, COptions::getInstance()->m_bPreviewMode);
        if (!picture.isNull()) {
            m_pResultLabel->setPixmap(picture);
            return;
        }
    }
    // No chain to run: the fused picture as it is.
    if (m_pExposureSeries->m_pPreviewBuffer)
        m_pResultLabel->setPixmap(m_pExposureSeries->CreatePixmap(m_pExposureSeries->m_iPreviewWidth,
                                                                  m_pExposureSeries->m_iPreviewHeight));
}

void HDRBatchExposureWidget::GenerateFileName()
{
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.isEmpty()) return;
    QString title;
    // With a fixed number of images per series, the title is seqN followed by the window's series
    // counter padded to five digits, e.g. seq3_00012. Otherwise it is built from the first file
    // name: IMG_1.CR2 in a series of 3 gives IMG_1_CR2_plus2, and a name without a dot is used
    // twice, e.g. RAW_RAW_plus2.
    if (HDRBatchWindow::s_uiNumExposuresPerSeries > 0) {
        title = QStringLiteral("seq%1_%2")
                    .arg(HDRBatchWindow::s_uiNumExposuresPerSeries)
                    .arg(HDRBatchWindow::s_uiNumExposureSeries, 5, 10, QLatin1Char('0'));
    } else {
        const QString name = m_pExposureSeries->m_Exposures.first()->m_strFileName;
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString base = dot < 0 ? name : name.left(dot);
        const QString ending = dot < 0 ? name : name.mid(dot + 1);
        title = QStringLiteral("%1_%2_plus%3").arg(base, ending).arg(m_pExposureSeries->m_Exposures.size() - 1);
    }
    setTitle(title);
}

void HDRBatchExposureWidget::RefreshExposureSeries()
{
    const BatchPreviewOnly previewOnly;
    // Every label is cleared first and only the first row is shown, so an emptied series leaves
    // blank first-row slots and a hidden second row.
    for (int k = 0; k < NumThumbnails; ++k) {
        m_pLabels[k]->setStyleSheet(QString());
        m_pLabels[k]->clear();
        m_pLabels[k]->setLineWidth(0);
        m_pLabels[k]->setVisible(k < ThumbnailsPerRow);
    }
    if (!m_pExposureSeries || m_pExposureSeries->m_Exposures.isEmpty()) return;
    const QString style = ReplaceStyleSheetCodes(QString::fromLatin1(s_szThumbnailStyle).arg(46).arg(46).arg(46));
    // At most NumThumbnails exposures get a thumbnail; any further ones stay in the series without
    // a picture.
    const int n = std::min<int>(m_pExposureSeries->m_Exposures.size(), NumThumbnails);
    for (int k = 0; k < n; ++k) {
        CExposure* e = m_pExposureSeries->m_Exposures[k];
        m_pLabels[k]->setPixmap(e->CreatePixmap(e->m_iPreviewWidth, e->m_iPreviewHeight));
        m_pLabels[k]->setStyleSheet(style);
        m_pLabels[k]->setLineWidth(2);
        m_pLabels[k]->show();
    }
    // The series is fused again after every change. The result label changes only when fusing
    // produced a preview buffer, and the title is regenerated afterwards.
    CalculateHDR();
    if (m_pExposureSeries->m_pPreviewBuffer)
        m_pResultLabel->setPixmap(m_pExposureSeries->CreatePixmap(m_pExposureSeries->m_iPreviewWidth,
                                                                  m_pExposureSeries->m_iPreviewHeight));
    GenerateFileName();
}

// Move needs a label under the mouse and at least two images, so the series keeps at least one.
// Paste needs a cut image from another series with the same full size, and fewer than
// MaxPasteCount images here.
HDRBatchExposureWidget::SMenuState HDRBatchExposureWidget::MenuState(bool bLabelUnderMouse, int iCount, bool bCutSet,
                                                                     bool bCutIsOther, QSize cutSize, QSize ownSize)
{
    SMenuState state;
    state.bMove = bLabelUnderMouse && iCount > 1;
    state.bCut = bLabelUnderMouse;
    state.bRemove = bLabelUnderMouse;
    state.bPaste = bCutSet && bCutIsOther && iCount < MaxPasteCount && cutSize == ownSize;
    return state;
}

void HDRBatchExposureWidget::FillContextMenu(QMenu& menu)
{
    // Before the series is ready, only Deactivate is offered, and only in window mode 0.
    if (!m_bReady) {
        if (m_iWindowMode == 0) menu.addAction(m_pDeactivateAct);
        return;
    }
    // The thumbnail under the mouse is fixed when the menu opens; contextMenuClicked later emits
    // its signals with this label.
    m_pLabelUnderMouse = nullptr;
    const int n = std::min(Count(), NumThumbnails);
    for (int k = 0; k < n; ++k)
        if (m_pLabels[k]->testAttribute(Qt::WA_UnderMouse)) {
            m_pLabelUnderMouse = m_pLabels[k];
            break;
        }
    HDRBatchExposureWidget* pCut = HDRBatchWindow::s_pCurrentlyCutBatchExposure;
    // A cut counts only when both the cut series and the cut label are set.
    const bool bCutSet = pCut && HDRBatchWindow::s_pCurrentlyCutExposureLabel;
    const QSize own = m_pExposureSeries ? QSize(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight) : QSize();
    const QSize cut = (pCut && pCut->m_pExposureSeries)
                          ? QSize(pCut->m_pExposureSeries->m_iWidth, pCut->m_pExposureSeries->m_iHeight)
                          : QSize(-2, -2);
    const SMenuState state = MenuState(m_pLabelUnderMouse != nullptr, Count(), bCutSet, pCut != this, cut, own);

    menu.addAction(m_pOpenAsProjectAct);
    menu.addSeparator();
    if (m_iWindowMode == 0) {
        menu.addAction(m_pDeactivateAct);
        menu.addAction(m_pRemoveSeriesAct);
    }
    menu.addSeparator();
    menu.addAction(m_pMoveToNewSeriesAct);
    m_pMoveToNewSeriesAct->setEnabled(state.bMove);
    menu.addSeparator();
    menu.addAction(m_pCutAct);
    m_pCutAct->setEnabled(state.bCut);
    menu.addAction(m_pPasteAct);
    m_pPasteAct->setEnabled(state.bPaste);
    menu.addAction(m_pRemoveImageAct);
    m_pRemoveImageAct->setEnabled(state.bRemove);
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // Clears the hover target and raises s_bContextMenuOpen, so the hover slots do nothing while
    // the blocking menu is open. A right-click also checks a checkable box.
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    HDRBatchWindow::s_bContextMenuOpen = true;
    if (isCheckable()) setChecked(true);
    QMenu menu(this);
    FillContextMenu(menu);
    if (!menu.isEmpty()) menu.exec(pEvent->globalPos());
    HDRBatchWindow::s_bContextMenuOpen = false;
    QGroupBox::contextMenuEvent(pEvent);
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* pAction = sender();
    // Only Deactivate is handled here, by unchecking the box; every other action emits a signal,
    // carrying the label under the mouse where an image is involved.
    if (pAction == m_pOpenAsProjectAct) emit openSeriesAsProject();
    else if (pAction == m_pDeactivateAct) setChecked(false);
    else if (pAction == m_pRemoveSeriesAct) emit removeSeries();
    else if (pAction == m_pMoveToNewSeriesAct) emit createNewSeries(m_pLabelUnderMouse);
    else if (pAction == m_pCutAct) emit cutExposure(m_pLabelUnderMouse);
    else if (pAction == m_pPasteAct) emit pasteExposure();
    else if (pAction == m_pRemoveImageAct) emit removeExposure(m_pLabelUnderMouse);
}

// Shows the hovered label's picture in the window's shared preview label, sized to the picture or
// 1x1 when there is none. The label is remembered, so entering it again does nothing.
void HDRBatchExposureWidget::labelEntered()
{
    if (HDRBatchWindow::RunActive()) return;
    if (!m_bReady || HDRBatchWindow::s_bContextMenuOpen || !m_pExposureSeries || !isVisible()) return;
    HDRExposureLabel* pLabel = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    if (!pLabel || pLabel == HDRBatchWindow::s_pCurrentExposureLabel || !HDRBatchWindow::s_pPreviewLabel) return;
    const QPixmap picture = pLabel->pixmap();
    HDRBatchWindow::s_pPreviewLabel->setPixmap(picture);
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(picture.isNull() ? QSize(1, 1) : picture.size());
    HDRBatchWindow::s_pCurrentExposureLabel = pLabel;
}

// Clears the shared preview only when the label being left is the one shown, so leaving another
// label does not wipe the current preview.
void HDRBatchExposureWidget::labelLeft()
{
    if (HDRBatchWindow::RunActive()) return;
    if (!m_bReady || HDRBatchWindow::s_bContextMenuOpen) return;
    HDRExposureLabel* pLabel = FindExposureLabel(qobject_cast<HDRExposureLabel*>(sender()));
    if (!pLabel || pLabel != HDRBatchWindow::s_pCurrentExposureLabel || !HDRBatchWindow::s_pPreviewLabel) return;
    HDRBatchWindow::s_pPreviewLabel->clear();
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(1, 1);
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
}
