/*
 * Shows a weight preset combo above a fixed array of eighteen exposure boxes and a transparent
 * spacer, forwarding every box's signals as the panel's own. UpdateDisplay fills the boxes from a
 * series and adds one clickable synthetic slot after the last exposure. The series is reached only
 * through the session given to SetSession. A preset recalculates the series' global weights,
 * pushes exposure 0's weight through its box's slider and redisplays. The red, green and blue
 * weight colours are assigned to boxes either automatically from the master exposure or one at a
 * time by clicks.
 */
#include "panels/hdrexposuredockwidget.h"

#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrslider.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{
// The weight presets by combo index; the entry texts are translation keys of the panel.
const char* const kWeightPresets[] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
};

// Index 0 (custom) and any index outside 1..4 leave the weights unchanged.
void ApplyWeightPreset(CExposureSeries& series, int iIndex)
{
    switch (iIndex)
    {
    case 1: series.CalcGlobalHDRWeightsEqual(); break;
    case 2: series.CalcGlobalHDRWeightsLuminance(); break;
    case 3: series.CalcGlobalHDRWeightsCongruence(); break;
    case 4: series.CalcGlobalHDRWeightsLuminanceCongruence(); break;
    default: break;
    }
}

}  // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& sTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(sTitle, pParent, flags)
{
    // With a fixed size constraint, the content widget takes the layout's size hint, so the boxes
    // set its extent.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    m_pContentLayout->addSpacing(15);

    auto* pPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"));
    pPresetGroupBox->setFixedHeight(60);
    // The width is read from the content widget as it is at construction.
    pPresetGroupBox->setFixedWidth(m_pContentWidget->width() - 20);
    pPresetGroupBox->setToolTip(QStringLiteral("<qt>") + tr("tooltip HDRWeightPreset Groupbox") + QStringLiteral("</qt>"));
    auto* pPresetLayout = new QVBoxLayout(pPresetGroupBox);
    pPresetLayout->setContentsMargins(4, 1, 4, 5);
    m_pWeightPresetComboBox = new QComboBox;
    m_pWeightPresetComboBox->setMaximumWidth(270);
    m_pWeightPresetComboBox->setMaxVisibleItems(10);
    for (const char* szPreset : kWeightPresets)
        m_pWeightPresetComboBox->addItem(tr(szPreset));
    pPresetLayout->addWidget(m_pWeightPresetComboBox);
    m_pContentLayout->addWidget(pPresetGroupBox);
    // Index 1 (equal) is selected with signals blocked and before the connection below, so
    // construction applies no preset.
    ResetPresetToIndex(1);
    connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);

    for (HDRExposureGroupBox*& pBox : m_ppExposureGroupBoxes)
    {
        pBox = new HDRExposureGroupBox;
        m_pContentLayout->addWidget(pBox);
        pBox->setFixedWidth(m_pContentWidget->width() - 20);
        connect(pBox, &HDRExposureGroupBox::activateExposure, this, &HDRExposureDockWidget::activateExposure);
        connect(pBox, &HDRExposureGroupBox::syntheticExposure, this, &HDRExposureDockWidget::syntheticExposure);
        connect(pBox, &HDRExposureGroupBox::deleteExposure, this, &HDRExposureDockWidget::deleteExposure);
        connect(pBox, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::displayExposureColour);
        connect(pBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::displayExposureWeightmap);
        connect(pBox, &HDRExposureGroupBox::globalWeightChanged, this, &HDRExposureDockWidget::globalWeightChanged);
        connect(pBox, &HDRExposureGroupBox::synExposureValueChanged, this,
                &HDRExposureDockWidget::synExposureValueChanged);
        // Showing an exposure's colour or weight map also clears the label highlights of all
        // boxes; these slots run after the forwarding connections made above for the same signals.
        connect(pBox, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
        connect(pBox, &HDRExposureGroupBox::displayExposureWeightmap, this, &HDRExposureDockWidget::resetLabelHighlights);
        connect(pBox, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
        pBox->setToolTip(QStringLiteral("<qt>") + tr("tooltip Belichtungsreihenbild an/aus") + QStringLiteral("</qt>"));
    }

    // The transparent 200 px widget leaves empty room below the last box.
    auto* pClosing = new QWidget;
    pClosing->setFixedHeight(200);
    pClosing->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pContentLayout->addWidget(pClosing);
}

HDRExposureDockWidget::~HDRExposureDockWidget() = default;

void HDRExposureDockWidget::GetInfoText(QString& sText)
{
    sText = tr("HDRExposureDockWidget");
}

void HDRExposureDockWidget::SetStoredTitle(const QString& sTitle)
{
    // The shown title follows, in its highlighted form while the dock is highlighted.
    const bool bHighlighted = windowTitle().startsWith(QStringLiteral(">> "));
    m_strTitle = sTitle;
    setWindowTitle(bHighlighted ? QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<") : m_strTitle);
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* pSeries, bool bOnlyPixmaps)
{
    // n counts every exposure in the series, but only the first BoxCount can be shown.
    const int n = pSeries ? int(pSeries->m_Exposures.size()) : 0;
    // The pixmap-only path refreshes existing boxes and leaves the visible count, title and height
    // as they were.
    if (bOnlyPixmaps)
    {
        for (int i = 0; i < n && i < BoxCount; ++i)
            m_ppExposureGroupBoxes[i]->SetExposure(pSeries->m_Exposures[i], true);
        return;
    }
    if (n < 1)
    {
        for (HDRExposureGroupBox* pBox : m_ppExposureGroupBoxes)
            pBox->SetExposure(nullptr, false);
        m_uiVisibleBoxCount = 0;
        SetStoredTitle(tr("Belichtungsreihe"));
        return;
    }
    // The row height is taken from box 0 before any box changes.
    const int h = m_ppExposureGroupBoxes[0]->height();
    m_uiVisibleBoxCount = 0;
    // With 5 exposures, boxes 0..4 show them, box 5 becomes the synthetic slot and boxes 6..17 are
    // emptied, giving a visible count of 6. With 17 exposures, the last box gets no synthetic slot
    // and stays empty.
    for (int i = 0; i < BoxCount; ++i)
    {
        if (i < n)
        {
            m_ppExposureGroupBoxes[i]->SetExposure(pSeries->m_Exposures[i], false);
            ++m_uiVisibleBoxCount;
        }
        else if (i == n && i != BoxCount - 1)
        {
            m_ppExposureGroupBoxes[i]->MakeSyntheticClickable();
            ++m_uiVisibleBoxCount;
        }
        else
        {
            m_ppExposureGroupBoxes[i]->SetExposure(nullptr, false);
        }
    }
    SetStoredTitle(tr("Belichtungsreihe mit %n Bild(ern)", nullptr, n));
    // For example, a row of height 80 and 6 visible boxes give a content height of 600.
    m_pContentWidget->setFixedHeight((h + 20) * int(m_uiVisibleBoxCount));
}

// The first box holding the colour wins; an empty box holding it returns its null exposure.
CExposure* HDRExposureDockWidget::GetExposureByWeightColor(EWeightColor eColor) const
{
    for (const HDRExposureGroupBox* pBox : m_ppExposureGroupBoxes)
        if (pBox->GetWeightColor() == eColor)
            return pBox->m_pExposure;
    return nullptr;
}

void HDRExposureDockWidget::SetSession(const CProjectSession* pSession)
{
    m_pSession = pSession;
    for (HDRExposureGroupBox* pBox : m_ppExposureGroupBoxes)
        pBox->SetSession(pSession);
}

CExposureSeries* HDRExposureDockWidget::Series() const
{
    return m_pSession ? m_pSession->Series() : nullptr;
}

void HDRExposureDockWidget::ClearAllWeightColors()
{
    for (HDRExposureGroupBox* pBox : m_ppExposureGroupBoxes)
        pBox->SetWeightColor(eWeightColorNone);
}

// Green goes to the first active exposure at or after the first master, red to the nearest active
// one before it and blue to the nearest active one after it. With exposures 0..4 all active and
// master 2, this gives red 1, green 2 and blue 3. Without a master, only the last active exposure
// gets red. With no active exposure from the master onward, no colour is set.
void HDRExposureDockWidget::AutoSelectWeightColors()
{
    ClearAllWeightColors();
    CExposureSeries* pSeries = Series();
    const int n = pSeries ? std::min<int>(int(pSeries->m_Exposures.size()), BoxCount) : 0;
    // The lambda is only called with i below n, and n is 0 when there is no series.
    auto active = [&](int i) { return pSeries->m_Exposures[i]->m_bActive; };
    int m = -1;
    for (int i = 0; i < n && m < 0; ++i)
        if (pSeries->m_Exposures[i]->m_bMaster)
            m = i;
    if (m < 0)
    {
        for (int i = n - 1; i >= 0; --i)
            if (active(i))
            {
                m_ppExposureGroupBoxes[i]->SetWeightColor(eWeightColorRed);
                break;
            }
        return;
    }
    int g = -1;
    for (int i = m; i < n && g < 0; ++i)
        if (active(i))
            g = i;
    if (g < 0)
        return;
    m_ppExposureGroupBoxes[g]->SetWeightColor(eWeightColorGreen);
    for (int i = g - 1; i >= 0; --i)
        if (active(i))
        {
            m_ppExposureGroupBoxes[i]->SetWeightColor(eWeightColorRed);
            break;
        }
    for (int i = g + 1; i < n; ++i)
        if (active(i))
        {
            m_ppExposureGroupBoxes[i]->SetWeightColor(eWeightColorBlue);
            break;
        }
}

void HDRExposureDockWidget::ScrollToCenter()
{
    // Sets the vertical scroll position to the bottom of its range, value 0.
    m_pScrollArea->verticalScrollBar()->setValue(0);
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    for (HDRExposureGroupBox* pBox : m_ppExposureGroupBoxes)
        pBox->SetLabelHighlights(false, false);
}

void HDRExposureDockWidget::selectWeightColor()
{
    // Only a box can be the sender; any other caller changes nothing and emits nothing.
    auto* pBox = qobject_cast<HDRExposureGroupBox*>(sender());
    if (!pBox)
        return;
    // Clicking a coloured box clears it. Otherwise the box gets the first of red, green and blue
    // that no box holds. When all three are held, blue is taken from its holder and given to the
    // clicked box.
    if (pBox->GetWeightColor() != eWeightColorNone)
    {
        pBox->SetWeightColor(eWeightColorNone);
    }
    else
    {
        EWeightColor eFree = eWeightColorNone;
        for (EWeightColor eColor : {eWeightColorRed, eWeightColorGreen, eWeightColorBlue})
        {
            bool bHeld = false;
            for (const HDRExposureGroupBox* pOther : m_ppExposureGroupBoxes)
                bHeld = bHeld || pOther->GetWeightColor() == eColor;
            if (!bHeld)
            {
                eFree = eColor;
                break;
            }
        }
        if (eFree == eWeightColorNone)
        {
            for (HDRExposureGroupBox* pOther : m_ppExposureGroupBoxes)
                if (pOther->GetWeightColor() == eWeightColorBlue)
                {
                    pOther->SetWeightColor(eWeightColorNone);
                    break;
                }
            eFree = eWeightColorBlue;
        }
        pBox->SetWeightColor(eFree);
    }
    emit weightColorSelected();
}

void HDRExposureDockWidget::comboBoxIndexChanged(int iIndex)
{
    CExposureSeries* pSeries = Series();
    // A series without exposures has no weights to set.
    if (!pSeries || pSeries->m_Exposures.isEmpty())
        return;
    ApplyWeightPreset(*pSeries, iIndex);
    CExposure* pFirst = pSeries->m_Exposures[0];
    HDRExposureGroupBox* pBox = m_ppExposureGroupBoxes[0];
    // The slider first takes the weight the preset computed for exposure 0.
    pBox->m_pGlobalWeightSlider->SetValueF(pFirst->m_fGlobalWeight);
    // -1 tells the main window's weight slot that a preset, not the user, changed the weight;
    // the slot then stores the slider's value, so no fusion sees the marker.
    pFirst->m_fGlobalWeight = -1.0f;
    pBox->sliderWeightValueChanged();
    // Without a receiver that stored the value (or with the box showing another exposure) the
    // marker would stay: the weight becomes the slider's value here.
    if (pFirst->m_fGlobalWeight < 0.0f)
        pFirst->m_fGlobalWeight = pBox->m_pGlobalWeightSlider->GetValueF();
    // The full redisplay lets every box show its exposure's new weight.
    UpdateDisplay(pSeries, false);
}

void HDRExposureDockWidget::ResetPresetToIndex(int iIndex)
{
    // Blocking the signals keeps a restored index from applying its preset, so loading a project
    // only reselects the entry.
    const QSignalBlocker block(m_pWeightPresetComboBox);
    m_pWeightPresetComboBox->setCurrentIndex(iIndex);
}

void HDRExposureDockWidget::SaveProject(QSettings& settings, QString const&) const
{
    settings.setValue(QStringLiteral("ExposureDock/Preset"), m_pWeightPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, QString const&)
{
    // A project without the key falls back to index 0, the custom entry.
    ResetPresetToIndex(settings.value(QStringLiteral("ExposureDock/Preset"), 0).toInt());
}
