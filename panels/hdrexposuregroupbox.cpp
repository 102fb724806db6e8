/*
 * Builds and drives the group box for one exposure. It holds a row of three clickable thumbnails,
 * a row with the master label, the synthetic check box and the delete button, then the global
 * weight and exposure value sliders and a spacer. SetExposure loads a CExposure into every part,
 * or empties the box when given null. MakeSyntheticClickable turns the same box into a single "add
 * synthetic exposure" check box, and the spacer's hidden state tells these two set-ups apart. The
 * box turns each user action into a signal, most of them carrying m_pExposure, and never changes
 * the exposure itself; the one thing it decides alone is to refuse unchecking the last active
 * exposure of the session's series.
 */
#include "panels/hdrexposuregroupbox.h"

#include "services/stylesheet.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Wrapping the text in qt tags makes Qt treat it as rich text, which Qt word-wraps in tool tips
// instead of showing one long line.
QString ToolTip(const QString& sText)
{
    return QStringLiteral("<qt>") + sText + QStringLiteral("</qt>");
}

// %1 takes the border width in pixels and %2 the background; SetWeightColor fills both before the
// STYLE_ codes go through ReplaceStyleSheetCodes.
const char* const kColourLabelStyle =
    "QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; border-color: "
    "#STYLE_BORDERCOLOR; background: %2; }";
}  // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* pParent)
    : QGroupBox(pParent)
{
    m_pMasterLabel = new QLabel(tr("Master"));
    m_pMasterLabel->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"));
    m_pDeleteButton = new QPushButton;
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete")));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pExposureLabel = new HDRExposureLabel;
    m_pWeightmapLabel = new HDRExposureLabel;
    m_pWeightColorLabel = new HDRExposureLabelWeightColor;
    // Global weight slider: range 0 to 100 with its centre at 50.
    m_pGlobalWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                          100, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pGlobalWeightSlider->SetCenterValueInt(50);
    // Exposure value slider: range -100 to 100 with its centre at 0, so it is symmetric around no
    // change.
    m_pExposureValueSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"),
                                           -100, 100, 1, 1, false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
    m_pExposureValueSlider->SetCenterValueInt(0);
    // This fixed 80-pixel spacer is shown only in the synthetic-add set-up, where it pads the
    // otherwise almost empty box; SetExposure hides it.
    m_pSpacer = new QWidget;
    m_pSpacer->setFixedHeight(80);
    m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLayout->setContentsMargins(4, 5, 4, 5);
    pLayout->setSpacing(5);

    auto* pLabelRow = new QHBoxLayout;
    pLabelRow->setContentsMargins(0, 1, 0, 1);
    pLabelRow->setSpacing(2);
    pLabelRow->addWidget(m_pExposureLabel);
    pLabelRow->addWidget(m_pWeightmapLabel);
    pLabelRow->addWidget(m_pWeightColorLabel);
    m_pExposureLabel->setToolTip(ToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel->setToolTip(ToolTip(tr("tooltip Gewichtungsbild")));
    m_pWeightColorLabel->setToolTip(ToolTip(tr("tooltip Gewichtungsfarbe")));
    m_pWeightColorLabel->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; border-color: "
                       "black; background: #STYLE_BACKGROUND;")
            .arg(1)));
    pLayout->addLayout(pLabelRow);

    auto* pFlagRow = new QHBoxLayout;
    pFlagRow->setContentsMargins(0, 0, 0, 0);
    pFlagRow->addWidget(m_pMasterLabel);
    pFlagRow->addWidget(m_pSyntheticCheckBox);
    pFlagRow->addWidget(m_pDeleteButton);
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox->setToolTip(ToolTip(tr("tooltip Synthetisch checkbox")));
    m_pDeleteButton->setToolTip(ToolTip(tr("Bild entfernen")));
    pLayout->addLayout(pFlagRow);

    m_pGlobalWeightSlider->setToolTip(ToolTip(tr("tooltip Global weight slider")));
    pLayout->addWidget(m_pGlobalWeightSlider);
    m_pExposureValueSlider->setToolTip(ToolTip(tr("tooltip EV slider")));
    pLayout->addWidget(m_pExposureValueSlider);
    pLayout->addWidget(m_pSpacer);

    // QGroupBox::clicked fires only on a user click and carries the new checked state, so
    // programmatic setChecked calls in this file never reach activateClicked.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    // All three labels share one slot, and labelClicked tells them apart with sender().
    connect(m_pExposureLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightmapLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightColorLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    connect(m_pGlobalWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderSynExposureValueChanged);

    // Until SetExposure gives it an exposure, the box starts with no check box and takes no input.
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    adjustSize();
}

// Renders both thumbnails at the labels' current sizes, so a label that has not been laid out yet
// gets a pixmap of whatever size it has now.
void HDRExposureGroupBox::UpdatePixmaps(CExposure* pExposure)
{
    m_pExposureLabel->setPixmap(pExposure->CreatePixmap(m_pExposureLabel->width(), m_pExposureLabel->height()));
    m_pWeightmapLabel->setPixmap(
        pExposure->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
}

void HDRExposureGroupBox::SetExposure(CExposure* pExposure, bool bOnlyPixmaps)
{
    // A thumbnail-only refresh leaves the exposure pointer, the flags, the sliders and the spacer
    // untouched; a null exposure here does nothing.
    if (bOnlyPixmaps)
    {
        if (pExposure)
            UpdatePixmaps(pExposure);
        return;
    }
    // MakeSyntheticClickable may have hidden these parts, so each of them is shown again before
    // the per-exposure visibility below decides which stay.
    for (QWidget* pPart : {static_cast<QWidget*>(m_pMasterLabel), static_cast<QWidget*>(m_pSyntheticCheckBox),
                           static_cast<QWidget*>(m_pDeleteButton), static_cast<QWidget*>(m_pExposureLabel),
                           static_cast<QWidget*>(m_pWeightmapLabel), static_cast<QWidget*>(m_pWeightColorLabel),
                           static_cast<QWidget*>(m_pGlobalWeightSlider), static_cast<QWidget*>(m_pExposureValueSlider)})
        pPart->show();
    // Restores the normal caption, which MakeSyntheticClickable replaces.
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pExposure = pExposure;
    if (pExposure)
    {
        show();
        // setChecked has no effect on a group box that is not checkable, so setCheckable must come
        // first.
        setCheckable(true);
        setChecked(pExposure->m_bActive);
        setEnabled(true);
        setTitle(pExposure->m_strFileName);
        // A master exposure shows the master label in place of the synthetic check box and the
        // delete button, so it can be neither marked synthetic nor deleted from this box.
        m_pMasterLabel->setVisible(pExposure->m_bMaster);
        m_pSyntheticCheckBox->setVisible(!pExposure->m_bMaster);
        m_pSyntheticCheckBox->setChecked(pExposure->m_bSynthetic);
        m_pDeleteButton->setVisible(!pExposure->m_bMaster);
        // The state is read back from the box after setChecked, so every control's enabled state
        // follows what the box actually shows.
        const bool bActive = isChecked();
        m_pDeleteButton->setEnabled(bActive);
        m_pExposureLabel->setEnabled(bActive);
        m_pWeightmapLabel->setEnabled(bActive);
        m_pWeightColorLabel->setEnabled(bActive);
        m_pGlobalWeightSlider->SetEnabled(bActive);
        m_pExposureValueSlider->SetEnabled(bActive);
        UpdatePixmaps(pExposure);
        m_pGlobalWeightSlider->SetValueF(pExposure->m_fGlobalWeight);
        m_pExposureValueSlider->SetValueF(pExposure->m_fExposureValue);
    }
    else
    {
        // An empty box is hidden and reset to neutral values, with the pointer already null, so
        // later clicks, label presses and slider moves emit nothing or are ignored.
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->hide();
        m_pSyntheticCheckBox->show();
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->show();
        m_pDeleteButton->setEnabled(true);
        m_pExposureLabel->clear();
        m_pWeightmapLabel->clear();
        SetWeightColor(eWeightColorNone);
        m_pGlobalWeightSlider->SetEnabled(true);
        m_pExposureValueSlider->SetEnabled(true);
        // Both sliders are set to the same float 0.5 through SetValueF.
        m_pGlobalWeightSlider->SetValueF(0.5f);
        m_pExposureValueSlider->SetValueF(0.5f);
    }
    // A hidden spacer marks the box as set up by SetExposure; MakeSyntheticClickable relies on
    // this flag.
    m_pSpacer->hide();
}

// When the box currently holds an exposure set-up, it is first emptied, which also nulls
// m_pExposure, so syntheticClicked then emits syntheticExposure with null.
void HDRExposureGroupBox::MakeSyntheticClickable()
{
    // isHidden, not isVisible: the panel itself may not be on screen.
    if (m_pSpacer->isHidden())
        SetExposure(nullptr, false);
    show();
    // With the box not checkable but checked and enabled, its children stay usable while the title
    // carries no check box.
    setCheckable(false);
    setChecked(true);
    setEnabled(true);
    for (QWidget* pPart : {static_cast<QWidget*>(m_pExposureLabel), static_cast<QWidget*>(m_pWeightmapLabel),
                           static_cast<QWidget*>(m_pWeightColorLabel), static_cast<QWidget*>(m_pDeleteButton),
                           static_cast<QWidget*>(m_pGlobalWeightSlider), static_cast<QWidget*>(m_pExposureValueSlider)})
    {
        pPart->setEnabled(false);
        pPart->hide();
    }
    m_pMasterLabel->hide();
    // The caption changes; SetExposure restores the usual text.
    m_pSyntheticCheckBox->setText(tr("synthetisches Bild hinzufügen"));
    m_pSyntheticCheckBox->show();
    m_pSpacer->show();
}

// The colour is stored first, so GetWeightColor answers even for values outside the table.
void HDRExposureGroupBox::SetWeightColor(EWeightColor eColor)
{
    m_eWeightColor = eColor;
    static const char* const s_szColours[3] = {"rgb(255, 0, 0)", "rgb(0, 255, 0)", "rgb(0, 0, 255)"};
    // Only red, green and blue (0 to 2) index the table; for example, eWeightColorGreen, which is
    // 1, picks rgb(0, 255, 0). Any other value, including eWeightColorNone, falls back to the
    // theme background code.
    const QString sBackground = (eColor >= eWeightColorRed && eColor <= eWeightColorBlue)
                                    ? QLatin1String(s_szColours[eColor])
                                    : QStringLiteral("#STYLE_BACKGROUND");
    m_pWeightColorLabel->setStyleSheet(
        ReplaceStyleSheetCodes(QString::fromLatin1(kColourLabelStyle).arg(1).arg(sBackground)));
    // Only for eWeightColorNone is the label's content cleared as well.
    if (eColor == eWeightColorNone)
        m_pWeightColorLabel->clear();
}

void HDRExposureGroupBox::SetLabelHighlights(bool bColour, bool bWeightmap)
{
    m_pExposureLabel->SetChecked(bColour);
    m_pWeightmapLabel->SetChecked(bWeightmap);
}

void HDRExposureGroupBox::activateClicked(bool bChecked)
{
    // The last active exposure cannot be switched off.
    const CExposureSeries* pSeries = m_pSession ? m_pSession->Series() : nullptr;
    // The emit comes before the main window changes the series, so a count of 1 while this box was
    // checked means this box is the only active exposure. Without a session this guard is skipped.
    if (!bChecked && pSeries && pSeries->GetNumActive() == 1)
    {
        // Blocking keeps the re-check from sending toggled, and returning skips activateExposure,
        // so the series never loses its last active exposure.
        const QSignalBlocker block(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, bChecked);
    // Sets only the delete button and the sliders; the thumbnail labels keep the enabled state
    // SetExposure gave them.
    m_pDeleteButton->setEnabled(bChecked);
    m_pGlobalWeightSlider->SetEnabled(bChecked);
    m_pExposureValueSlider->SetEnabled(bChecked);
}

void HDRExposureGroupBox::labelClicked()
{
    // An empty or synthetic-add box ignores thumbnail clicks.
    if (!m_pExposure)
        return;
    // When the slot is called directly rather than through a signal, sender() matches none of the
    // labels and nothing is emitted.
    QObject* pSender = sender();
    if (pSender == m_pExposureLabel)
        emit displayExposureColour(m_pExposure);
    else if (pSender == m_pWeightmapLabel)
        emit displayExposureWeightmap(m_pExposure);
    else if (pSender == m_pWeightColorLabel)
        emit selectWeightColor();
}

void HDRExposureGroupBox::syntheticClicked()
{
    // Emits even with a null exposure, which is the case in the synthetic-add set-up.
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    emit deleteExposure(m_pExposure);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    // Slider moves on an empty box are dropped, since the signals need a target exposure.
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pGlobalWeightSlider->GetValueF());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->GetValueF());
}
