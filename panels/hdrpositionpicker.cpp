/*
 * Builds and runs an editor widget for one parameter of a picture, which is either a position, a
 * line, three points, a six-knot curve or a colour on a wheel. HDRPositionPickerLabel turns mouse
 * input into fractions of its own size and forwards them to HDRPositionPicker's slots. The picker
 * holds all state in m_pfValues, keeps its spin boxes and combo boxes in step without letting
 * their signals echo back, and redraws through KQ_UI_positionBox. Changes made by the user end in
 * valueUpdated(). Programmatic setters (SetPos, SetColor, SetSplineMode) emit nothing. In colour
 * mode a pipette takes a pixel from the central preview through eventFilter while the global state
 * has the picker active.
 */
#include "panels/hdrpositionpicker.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "services/hdrpixmapcreator.h"
#include "services/stylesheet.h"
#include "calc/KQ_painters.h"
#include "panels/hdrimagepreview.h"
#include "panels/hdrpreviewzoom.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "widgets/hdrcursor.h"

// ---------------------------------------------------------------------------------------------
// HDRPositionPickerLabel

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* pParent) : QLabel(pParent)
{
    // Without tracking, Qt sends move events only while a button is held, so hover selection in
    // HDRPositionPicker::mouseMove would never run.
    setMouseTracking(true);
}

// Converts the event position to fractions of the label's size, clamped to 0..1, so presses and
// drags just outside the label land on the edge. A label of zero width or height reports 0 instead
// of dividing by zero.
void HDRPositionPickerLabel::Fractions(QMouseEvent* pEvent, f32& fx, f32& fy) const
{
    const QPointF p = pEvent->position();
    // Example: x = 131 on a width of 262 gives 0.5, and x = 300 gives 1.0 after clamping.
    fx = width() > 0 ? std::clamp((f32)(p.x() / width()), 0.0f, 1.0f) : 0.0f;
    fy = height() > 0 ? std::clamp((f32)(p.y() / height()), 0.0f, 1.0f) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* pEvent)
{
    QLabel::mousePressEvent(pEvent);
    f32 fx, fy;
    Fractions(pEvent, fx, fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QLabel::mouseReleaseEvent(pEvent);
    f32 fx, fy;
    Fractions(pEvent, fx, fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    QLabel::mouseMoveEvent(pEvent);
    f32 fx, fy;
    Fractions(pEvent, fx, fy);
    // A move with the left button held is a drag. Any other move, including one with only the
    // right button held, is treated as hovering.
    if (pEvent->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}

// ---------------------------------------------------------------------------------------------
// HDRPositionPicker

const float HDRPositionPicker::s_ppppfSplineDefaults[2][7][8][2] = {
    {
        {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.27f}, {0.4f, 0.52f}, {0.6f, 0.74f}, {0.8f, 0.9f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.08f}, {0.4f, 0.2f}, {0.6f, 0.39f}, {0.8f, 0.7f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.26f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.75f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.4f}, {0.4f, 0.49f}, {0.6f, 0.51f}, {0.8f, 0.6f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0.2f}, {0.2f, 0}, {0.4f, 0.3f}, {0.6f, 0.7f}, {0.8f, 1}, {1, 0.8f}, {0, 0}, {0, 0}},
    },
    {
        {{0, 1}, {0.2f, 1}, {0.4f, 1}, {0.6f, 1}, {0.8f, 1}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.02f}, {0.4f, 0.04f}, {0.6f, 0.2f}, {0.8f, 0.8f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.15f}, {0.4f, 0.85f}, {0.6f, 0.85f}, {0.8f, 0.15f}, {1, 0}, {0, 0}, {0, 0}},
        {{0, 1}, {0.2f, 0.8f}, {0.4f, 0.2f}, {0.6f, 0.04f}, {0.8f, 0.02f}, {1, 0}, {0, 0}, {0, 0}},
        {{0, 1}, {0.15f, 0.8f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.85f, 0.8f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 0}, {0.2f, 0.1f}, {0.4f, 0.35f}, {0.6f, 0.65f}, {0.8f, 0.9f}, {1, 1}, {0, 0}, {0, 0}},
        {{0, 1}, {0.2f, 0.9f}, {0.4f, 0.65f}, {0.6f, 0.35f}, {0.8f, 0.1f}, {1, 0}, {0, 0}, {0, 0}},
    },
};

namespace {

// Combo entry 0 is the custom setting, and entries 1..7 load s_ppppfSplineDefaults[family][entry -
// 1].
const char* const s_szGradationTexts[8] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
};
const char* const s_szEffectTexts[8] = {
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
    QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
};

// Zero-sized arrow buttons, applied together with NoButtons. SetMode's colour case appends this to
// its border rule because a new style sheet replaces the old one.
const char* const s_szHideArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// A colour level from a channel 0..1. Rounded, so a level that went through the preset file's
// truncating encoding (slightly below n/255) comes back as n.
int Level(float c)
{
    // Example: 0.5 gives 127.5, which rounds to 128. A value of 1.2 is first clamped to 1 and
    // gives 255.
    return (int)std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f);
}

}  // namespace

// The control area is a stack with three pages: 0 holds the spin boxes, 1 the gradation combo and
// 2 the effect combo. SetMode chooses the page and hides the parts that the mode does not use.
HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& title, QWidget* pParent)
    : QWidget(pParent), m_eMode(mode)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* pTitleRow = new QHBoxLayout();
    pTitleRow->setSpacing(0);
    pTitleRow->setContentsMargins(0, 0, 0, 0);
    pTitleRow->setSizeConstraint(QLayout::SetFixedSize);
    m_pTitleLabel = new QLabel(title, this);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setStyleSheet("font-size: 11px;");
    pTitleRow->addWidget(m_pTitleLabel, 1);

    m_pControlArea = new QStackedWidget(this);
    // Caps the controls so the title keeps room. The colour mode raises the minimum to 180 for its
    // three boxes.
    m_pControlArea->setMaximumWidth(120);
    pTitleRow->addWidget(m_pControlArea, 2);

    // Page 0: pipette and three spin boxes.
    m_pSpinBoxPage = new QWidget(m_pControlArea);
    auto* pSpinLayout = new QHBoxLayout(m_pSpinBoxPage);
    pSpinLayout->setSpacing(0);
    pSpinLayout->setContentsMargins(2, 2, 2, 2);
    pSpinLayout->setAlignment(Qt::AlignRight);
    m_pPipetteButton = new QPushButton(m_pSpinBoxPage);
    m_pPipetteButton->setIcon(QIcon::fromTheme("Pipette"));
    m_pPipetteButton->setToolTip("<qt>" + tr("Pipette") + "</qt>");
    m_pPipetteButton->setCheckable(true);
    m_pPipetteButton->hide();
    m_pPipetteButton->setFixedSize(22, 22);
    connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
    pSpinLayout->addWidget(m_pPipetteButton);
    for (int i = 0; i < 3; ++i) {
        m_pSpinLabel[i] = new QLabel("#:", m_pSpinBoxPage);
        m_pSpinLabel[i]->setFixedWidth(20);
        m_pSpinLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinLabel[i]->setStyleSheet("font-size: 11px;");
        pSpinLayout->addWidget(m_pSpinLabel[i]);
        m_pSpinBox[i] = new QSpinBox(m_pSpinBoxPage);
        m_pSpinBox[i]->setFixedWidth(45);
        m_pSpinBox[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // 0..255 suits colour levels. UpdateExposureSeries raises the two position maxima to the
        // series' pixel size.
        m_pSpinBox[i]->setRange(0, 255);
        m_pSpinBox[i]->setStyleSheet(s_szHideArrows);
        // With keyboard tracking off, valueChanged fires on Enter or focus loss, not on every
        // keystroke. A half-typed number therefore never moves the point.
        m_pSpinBox[i]->setKeyboardTracking(false);
        connect(m_pSpinBox[i], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        pSpinLayout->addWidget(m_pSpinBox[i]);
    }
    m_pControlArea->addWidget(m_pSpinBoxPage);

    // Pages 1 and 2: the curve presets.
    m_pGradationCombo = new QComboBox(m_pControlArea);
    m_pEffectCombo = new QComboBox(m_pControlArea);
    for (int i = 0; i < 8; ++i) {
        m_pGradationCombo->addItem(tr(s_szGradationTexts[i]));
        m_pEffectCombo->addItem(tr(s_szEffectTexts[i]));
    }
    // Both combos share one slot. The slot tells them apart by sender(), or by m_eSplineMode when
    // it is called directly.
    connect(m_pGradationCombo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    connect(m_pEffectCombo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    m_pControlArea->addWidget(m_pGradationCombo);
    m_pControlArea->addWidget(m_pEffectCombo);
    pLayout->addLayout(pTitleRow);

    m_pDisplay = new HDRPositionPickerLabel(this);
    m_pDisplay->setFixedSize(DisplaySize, DisplaySize);
    m_pDisplay->setScaledContents(false);
    connect(m_pDisplay, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
    connect(m_pDisplay, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
    connect(m_pDisplay, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
    connect(m_pDisplay, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    pLayout->addWidget(m_pDisplay);

    // Called after every widget exists, because each branch of SetMode touches the control area,
    // the labels or the spin boxes.
    SetMode(mode);
    adjustSize();
}

void HDRPositionPicker::SetMode(EMode eMode)
{
    switch (eMode) {
    case ePosition:
        m_pControlArea->setCurrentIndex(0);
        m_pSpinLabel[0]->setText(" X:");
        m_pSpinLabel[1]->setText(" Y:");
        // A position needs only X and Y, so the third label and spin box are hidden.
        m_pSpinLabel[2]->hide();
        m_pSpinBox[2]->hide();
        break;
    case eLine:
    case eThreePoints:
        // Lines and three points are edited only by dragging on the display, so no controls are
        // shown.
        m_pControlArea->hide();
        break;
    case eCurve:
        m_pControlArea->setCurrentIndex(1);
        break;
    case eColor: {
        m_pControlArea->setCurrentIndex(0);
        m_pControlArea->setMinimumWidth(180);
        m_pPipetteButton->show();
        // A single blank label stands before all three boxes. The coloured borders say which
        // channel each box holds.
        m_pSpinLabel[0]->setText(" ");
        m_pSpinLabel[1]->hide();
        m_pSpinLabel[2]->hide();
        const char* const szColour[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_pSpinBox[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ").arg(szColour[i]) +
                s_szHideArrows);
        break;
    }
    }
}

void HDRPositionPicker::showEvent(QShowEvent* pEvent)
{
    // Set on each show rather than in the constructor. ReplaceStyleSheetCodes fills in the style
    // code at the time the picker appears.
    m_pSpinBoxPage->setStyleSheet(ReplaceStyleSheetCodes(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"));
    QWidget::showEvent(pEvent);
    // Draws the picture that UpdateDisplay put off while the picker was hidden.
    if (m_bDisplayStale) UpdateDisplay();
}

// Number of (x, y) pairs used in m_pfValues. The colour mode uses one pair, for the wheel
// position, plus the three channel fractions in slots 2..4.
int HDRPositionPicker::PointCount() const
{
    switch (m_eMode) {
    case ePosition:
    case eColor: return 1;
    case eLine: return 2;
    case eThreePoints: return 3;
    case eCurve: return 6;
    }
    return 0;
}

void HDRPositionPicker::SetPositionType(unsigned int uiType)
{
    m_uiPositionType = uiType;
}

void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned int i)
{
    // Eight pairs fill the sixteen floats. Larger indices are ignored.
    if (i >= 8) return;
    m_pfDefaults[2 * i] = x;
    m_pfDefaults[2 * i + 1] = y;
}

// In colour mode the defaults use the same layout as the values: [0], [1] hold the wheel position
// from ColorToPos and [2..4] hold r, g and b divided by 255 (255 gives 1.0).
void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eColor) return;
    m_pfDefaults[2] = (float)r / 255.0f;
    m_pfDefaults[3] = (float)g / 255.0f;
    m_pfDefaults[4] = (float)b / 255.0f;
    ColorToPos(r, g, b, m_pfDefaults[0], m_pfDefaults[1]);
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(Level(r), Level(g), Level(b));
}

// Loads the preset into the values and then copies the values, whatever the mode, into
// m_pfDefaults. ResetToDefaultValues replays this call for curves. Preset 0 (custom) loads
// nothing, because comboBoxIndexChanged ignores index 0, so the current knots become the defaults.
void HDRPositionPicker::SetSplineMode(ESplineMode eMode, unsigned int uiPreset)
{
    m_eSplineMode = eMode;
    m_uiSplinePreset = uiPreset;
    if (m_eMode == eCurve) {
        // Presets above 7 fall back to the last combo entry.
        const int index = (int)std::min(uiPreset, 7u);
        if (eMode == eGradation) {
            m_pEffectCombo->hide();
            m_pEffectCombo->setEnabled(false);
            m_pGradationCombo->setEnabled(true);
            m_pControlArea->setCurrentIndex(1);
            // A combo already on the entry reports no change; the preset is loaded anyway.
            if (m_pGradationCombo->currentIndex() == index)
                comboBoxIndexChanged(index);
            else
                m_pGradationCombo->setCurrentIndex(index);
        } else {
            m_pGradationCombo->hide();
            m_pGradationCombo->setEnabled(false);
            m_pEffectCombo->setEnabled(true);
            m_pControlArea->setCurrentIndex(2);
            if (m_pEffectCombo->currentIndex() == index)
                comboBoxIndexChanged(index);
            else
                m_pEffectCombo->setCurrentIndex(index);
        }
    }
    // Runs after the preset is loaded, so the defaults hold the preset's knots.
    std::copy(m_pfValues, m_pfValues + 16, m_pfDefaults);
}

void HDRPositionPicker::ResetToDefaultValues()
{
    switch (m_eMode) {
    // Returns directly because SetSplineMode already redraws through comboBoxIndexChanged when it
    // loads a preset.
    case eCurve: SetSplineMode(m_eSplineMode, m_uiSplinePreset); return;
    // The colour is recomputed from the stored wheel position through PosToColor. The levels shown
    // therefore come from the wheel, not from m_pfDefaults[2..4].
    case eColor: SetPos(m_pfDefaults[0], m_pfDefaults[1], 0); break;
    default:
        for (int i = 0; i < PointCount(); ++i) SetPos(m_pfDefaults[2 * i], m_pfDefaults[2 * i + 1], (unsigned)i);
        break;
    }
    UpdateDisplay();
}

// Stores a point without clamping or redrawing. setPos adds the mode's move rules and the redraw.
// In colour mode i is ignored and the channels are derived from the wheel position.
void HDRPositionPicker::SetPos(float x, float y, unsigned int i)
{
    if (m_eMode == eColor) {
        m_pfValues[0] = x;
        m_pfValues[1] = y;
        int r, g, b;
        PosToColor(x, y, r, g, b);
        m_pfValues[2] = (float)r / 255.0f;
        m_pfValues[3] = (float)g / 255.0f;
        m_pfValues[4] = (float)b / 255.0f;
        // Signals are blocked in SetSpinBoxValue, so these writes do not come back through
        // spinboxEditingFinished.
        SetSpinBoxValue(m_pSpinBox[0], r);
        SetSpinBoxValue(m_pSpinBox[1], g);
        SetSpinBoxValue(m_pSpinBox[2], b);
        return;
    }
    if (i >= 8) return;
    m_pfValues[2 * i] = x;
    m_pfValues[2 * i + 1] = y;
    // The spin boxes show the pair just written, scaled by maximum + 1 and truncated. Example:
    // with a maximum of 4000, x = 0.5 gives 4000.5, which is shown as 4000. With the maximum of
    // 255, x = 1.0 gives 256, which QSpinBox clamps to 255.
    SetSpinBoxValue(m_pSpinBox[0], (int)((float)(m_pSpinBox[0]->maximum() + 1) * x));
    SetSpinBoxValue(m_pSpinBox[1], (int)((float)(m_pSpinBox[1]->maximum() + 1) * y));
}

void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eColor) return;
    m_pfValues[2] = (float)r / 255.0f;
    m_pfValues[3] = (float)g / 255.0f;
    m_pfValues[4] = (float)b / 255.0f;
    // The wheel position follows the colour, so the marker moves to where ColorToPos puts r, g, b.
    ColorToPos(r, g, b, m_pfValues[0], m_pfValues[1]);
    SetSpinBoxValue(m_pSpinBox[0], r);
    SetSpinBoxValue(m_pSpinBox[1], g);
    SetSpinBoxValue(m_pSpinBox[2], b);
}

void HDRPositionPicker::SetColor(float r, float g, float b)
{
    SetColor(Level(r), Level(g), Level(b));
}

void HDRPositionPicker::RefreshComboBox()
{
    // Selects the combo entry that matches the current knots without loading anything. Signals are
    // blocked, so showing a preset does not write it back.
    if (m_eMode != eCurve) return;
    const int family = m_eSplineMode == eEffect ? 1 : 0;
    int entry = 0;
    // The first preset whose eight points all lie within MinDistance on both coordinates wins, and
    // that gives entry p + 1. If no preset matches, entry 0 (custom) is selected.
    for (int p = 0; p < 7 && entry == 0; ++p) {
        bool bMatch = true;
        for (int k = 0; k < 8 && bMatch; ++k)
            bMatch = std::fabs(m_pfValues[2 * k] - s_ppppfSplineDefaults[family][p][k][0]) <= MinDistance &&
                     std::fabs(m_pfValues[2 * k + 1] - s_ppppfSplineDefaults[family][p][k][1]) <= MinDistance;
        if (bMatch) entry = p + 1;
    }
    QComboBox* pCombo = family == 1 ? m_pEffectCombo : m_pGradationCombo;
    const bool bBlocked = pCombo->blockSignals(true);
    pCombo->setCurrentIndex(entry);
    pCombo->blockSignals(bBlocked);
}

void HDRPositionPicker::UpdateDisplay()
{
    // The panel holds a picker for every parameter of every operator, most of them on pages
    // that are not shown: those draw when they are shown.
    if (!isVisible()) {
        m_bDisplayStale = true;
        return;
    }
    m_bDisplayStale = false;
    const int w = m_pDisplay->width(), h = m_pDisplay->height();
    // A label of zero size has no image to draw into. The stale flag is already cleared, so it
    // waits for the next call.
    if (w <= 0 || h <= 0) return;
    QImage image(w, h, QImage::Format_ARGB32);
    const CExposureSeries* pSeries = m_pSession ? m_pSession->Series() : nullptr;
    // Only the non-colour modes draw the series' preview under the points. The colour wheel, or a
    // picker without a preview buffer, is painted without a picture.
    const bool bPicture = m_eMode != eColor && pSeries && pSeries->m_pPreviewBuffer && pSeries->m_iPreviewWidth > 0 &&
                          pSeries->m_iPreviewHeight > 0;
    // The painter writes width x height words; QImage rows are exactly that wide for ARGB32.
    // The painter writes width x height words without padding, which is the layout of an
    // ARGB32 image's rows.
    unsigned int* argb = reinterpret_cast<unsigned int*>(image.bits());
    KQ_UI_positionBox(bPicture ? pSeries->m_iPreviewWidth : 0, bPicture ? pSeries->m_iPreviewHeight : 0,
                      bPicture ? pSeries->m_pPreviewBuffer : nullptr, w, h, argb, m_pfValues, 0x2E00, 0x2E00,
                      0x2E00, bPicture ? 0 : 1, bPicture ? 1 : 0, m_eMode == ePosition, m_eMode == eLine,
                      m_eMode == eThreePoints, m_eMode == eCurve, m_eMode == eColor, (int)m_uiPositionType);
    // HDRPixmapCreator turns the filled image into the pixmap the label shows.
    HDRPixmapCreator creator(&image);
    m_pDisplay->setPixmap(creator.m_Pixmap);
}

int HDRPositionPicker::DisplayHeightFor(int w, int h)
{
    if (w <= 0) return 0;
    // In floating point: integer H / W would make every portrait series square.
    const double d = std::clamp((double)h / (double)w * DisplaySize, (double)MinDisplayHeight, (double)MaxDisplayHeight);
    return (int)d;
}

void HDRPositionPicker::UpdateExposureSeries()
{
    const CExposureSeries* pSeries = m_pSession ? m_pSession->Series() : nullptr;
    if (!pSeries || pSeries->m_iWidth <= 0 || pSeries->m_iHeight <= 0) return;
    // The maxima become pixel counts, so the X and Y boxes show pixel coordinates. SetPos scales
    // by these maxima.
    m_pSpinBox[0]->setMaximum(pSeries->m_iWidth);
    m_pSpinBox[1]->setMaximum(pSeries->m_iHeight);
    m_pDisplay->setFixedSize(DisplaySize, DisplayHeightFor(pSeries->m_iWidth, pSeries->m_iHeight));
}

void HDRPositionPicker::GetValues(float* pfOut) const
{
    // Copies all sixteen floats, used or not, so pfOut must hold at least sixteen.
    std::copy(m_pfValues, m_pfValues + 16, pfOut);
}

void HDRPositionPicker::GetDefaultValues(float* pfOut) const
{
    std::copy(m_pfDefaults, m_pfDefaults + 16, pfOut);
}

void HDRPositionPicker::SetSpinBoxValue(QSpinBox* pSpinBox, int iValue)
{
    // The previous blocking state is restored, not simply cleared, so a caller that had already
    // blocked signals keeps them blocked.
    const bool bBlocked = pSpinBox->blockSignals(true);
    pSpinBox->setValue(iValue);
    pSpinBox->blockSignals(bBlocked);
}

// Changes (x, y) in place before SetPos. A rejected move keeps the point where it is, not at the
// nearest allowed place.
void HDRPositionPicker::ClampMinDist(float& x, float& y, unsigned int i) const
{
    // 0.05 itself is refused; the tolerance keeps a distance that is 0.05 in decimal from
    // slipping through on float rounding.
    auto within = [](float ax, float ay, float bx, float by) {
        const float dx = ax - bx, dy = ay - by;
        // Example: points 0.05 apart give a distance of about 0.0500001 in float, which is still
        // within MinDistance + 1e-6 and is refused.
        return std::sqrt(dx * dx + dy * dy) <= MinDistance + 1e-6f;
    };
    switch (m_eMode) {
    case ePosition: return;
    case eLine:
    case eThreePoints: {
        const int n = PointCount();
        // An index past the mode's points is passed through unchanged.
        if ((int)i >= n) return;
        for (int k = 0; k < n; ++k) {
            if (k == (int)i) continue;
            if (within(x, y, m_pfValues[2 * k], m_pfValues[2 * k + 1])) {
                // The whole move is discarded, in both x and y, if it would come within
                // MinDistance of any other point.
                x = m_pfValues[2 * i];
                y = m_pfValues[2 * i + 1];
                return;
            }
        }
        return;
    }
    case eCurve:
        if (i > 5) return;
        // Only x is limited: an inner knot keeps its x when the new x would come closer than
        // MinDistance to either neighbour. y moves freely. Knot 0 stays at x = 0 and knot 5 at x =
        // 1, so the curve always spans the full range.
        if (i > 0 && x < m_pfValues[2 * (i - 1)] + MinDistance) x = m_pfValues[2 * i];
        if (i <= 4 && x > m_pfValues[2 * (i + 1)] - MinDistance) x = m_pfValues[2 * i];
        if (i == 0) x = 0.0f;
        if (i == 5) x = 1.0f;
        return;
    case eColor: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Points outside the wheel of radius 0.5 around the centre are pulled onto its rim along
        // the same direction. Example: (1, 1) lies at r = 0.707 and becomes about (0.854, 0.854),
        // while (1, 0.5) lies exactly on the rim and stays.
        if (r > 0.5f) {
            x = 0.5f + dx / r * 0.5f;
            y = 0.5f + dy / r * 0.5f;
        }
        return;
    }
    }
}

// The path used for user input: move rules, store, redraw. Callers emit valueUpdated themselves.
void HDRPositionPicker::setPos(float x, float y, unsigned int i)
{
    ClampMinDist(x, y, i);
    SetPos(x, y, i);
    UpdateDisplay();
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    if (m_eMode != eColor) return;
    SetColor(r, g, b);
    UpdateDisplay();
}

void HDRPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b)
{
    float fr = 0, fg = 0, fb = 0;
    KQ_UI_PostoRGB(&fr, &fg, &fb, x, y);
    // Truncates rather than rounds, so 0.999 becomes 254. SetColor(float) uses Level, which
    // rounds.
    r = (int)(fr * 255.0f);
    g = (int)(fg * 255.0f);
    b = (int)(fb * 255.0f);
}

void HDRPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y)
{
    KQ_UI_RGBtoPos(&x, &y, (float)r / 255.0f, (float)g / 255.0f, (float)b / 255.0f);
}

void HDRPositionPicker::spinboxEditingFinished()
{
    if (m_eMode == ePosition) {
        QObject* pSender = sender();
        // Both position boxes share this slot, so the sender selects the axis. The value is
        // divided by the maximum, guarded to at least 1. Example: 2000 of 4000 gives 0.5.
        if (pSender == m_pSpinBox[0])
            setPos((float)m_pSpinBox[0]->value() / (float)std::max(1, m_pSpinBox[0]->maximum()), m_pfValues[1], 0);
        else if (pSender == m_pSpinBox[1])
            setPos(m_pfValues[0], (float)m_pSpinBox[1]->value() / (float)std::max(1, m_pSpinBox[1]->maximum()), 0);
        else
            return;
        emit valueUpdated();
    } else if (m_eMode == eColor) {
        // Any of the three colour boxes commits all three. The wheel position is then recomputed
        // from the levels.
        setColor(m_pSpinBox[0]->value(), m_pSpinBox[1]->value(), m_pSpinBox[2]->value());
        emit valueUpdated();
    }
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    // Entry 0 (custom) leaves the knots alone. This is why mouseDrag can reset the combos to 0
    // without losing the dragged curve.
    if (m_eMode != eCurve || index <= 0 || index > 7) return;
    const int family = sender() == m_pEffectCombo || (!sender() && m_eSplineMode == eEffect) ? 1 : 0;
    // Writes all eight points, including the two unused (0, 0) pairs, so RefreshComboBox can
    // compare all eight.
    for (int k = 0; k < 8; ++k)
        SetPos(s_ppppfSplineDefaults[family][index - 1][k][0], s_ppppfSplineDefaults[family][index - 1][k][1],
               (unsigned)k);
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::mouseMove(f32 fx, f32 fy)
{
    // Selection follows hover. A point counts as hit when the cursor lies within 6 pixels of it on
    // both axes, and the lowest index wins when points overlap.
    m_iSelectedPoint = -1;
    const float w = (float)std::max(1, m_pDisplay->width()), h = (float)std::max(1, m_pDisplay->height());
    for (int k = 0; k < PointCount(); ++k) {
        const float px = m_pfValues[2 * k];
        // Curve values have 0 at the bottom while the label's y grows downward, so the stored y is
        // flipped for the test.
        const float py = m_eMode == eCurve ? 1.0f - m_pfValues[2 * k + 1] : m_pfValues[2 * k + 1];
        if (std::fabs(fx - px) < 6.0f / w && std::fabs(fy - py) < 6.0f / h) {
            m_iSelectedPoint = k;
            break;
        }
    }
    if (m_iSelectedPoint >= 0)
        m_pDisplay->unsetCursor();
    else
        m_pDisplay->setCursor(HDRCursor::Cross);
}

void HDRPositionPicker::mousePress(f32 fx, f32 fy)
{
    // Only the position and the colour jump to a press. Line, three-point and curve points must be
    // grabbed by hovering over them first.
    if (m_eMode != ePosition && m_eMode != eColor) return;
    setPos(fx, fy, 0);
    // After the move, point 0 lies under the press, so mouseMove selects it for the following
    // drag.
    mouseMove(fx, fy);
    // The wheel clamp can leave the marker on the rim away from the cursor, where mouseMove finds
    // nothing. Point 0 is therefore forced so that dragging still works.
    if (m_eMode == eColor) m_iSelectedPoint = 0;
}

void HDRPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iSelectedPoint < 0) return;
    const unsigned i = (unsigned)m_iSelectedPoint;
    const float oldX = m_pfValues[2 * i], oldY = m_pfValues[2 * i + 1];
    // Flipped back into curve coordinates, the inverse of the test in mouseMove.
    const float y = m_eMode == eCurve ? 1.0f - fy : fy;
    setPos(fx, y, i);
    // Compares the requested position, not the clamped one. The combos return to custom, and
    // comboBoxIndexChanged ignores index 0.
    if (m_eMode == eCurve && (fx != oldX || y != oldY)) {
        m_pGradationCombo->setCurrentIndex(0);
        m_pEffectCombo->setCurrentIndex(0);
    }
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    // A hover and release with nothing selected emits nothing. The drag itself emits nothing, so
    // one change is reported per gesture.
    if (m_iSelectedPoint >= 0) emit valueUpdated();
}

void HDRPositionPicker::pipetteButtonClicked()
{
    // eventDeactivate records whether the mouse was over the button when the pipette ended. In
    // that case this click is taken as ending the pipette, and the button stays unchecked instead
    // of starting it again.
    if (m_bPipetteButtonHovered) {
        m_bPipetteButtonHovered = false;
        m_pPipetteButton->setChecked(false);
    } else if (m_pPipetteButton->isChecked()) {
        CGlobalState::Activate(this);
    }
}

void HDRPositionPicker::eventActivate()
{
    m_bPipettePressed = false;
    // Pushes the pipette cursor for the whole application. eventDeactivate pops it, and each push
    // needs exactly one pop.
    QApplication::setOverrideCursor(HDRCursor::Pipette);
}

void HDRPositionPicker::eventDeactivate()
{
    m_bPipetteButtonHovered = m_pPipetteButton->underMouse();
    m_pPipetteButton->setChecked(false);
    QApplication::restoreOverrideCursor();
}

bool HDRPositionPicker::PickFromPreview(QObject* pObject, QEvent* pEvent)
{
    // The cast below relies on eventFilter calling this only for press and double-click events.
    _QPreviewLabel* pLabel = g_pPreviewImage;
    if (!pLabel || pObject != pLabel) return false;
    auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    if (!(pMouse->buttons() & Qt::LeftButton)) return false;
    const QPixmap pm = pLabel->pixmap();
    QPoint pixel;
    // No picture, or a label without width: nothing to pick, but the press is still the
    // pipette's own.
    if (!pm.isNull() && HDRPreviewZoom::LabelToPixmap(pMouse->position().toPoint(), pLabel->size(), pm.size(), pixel)) {
        const QRgb rgb = pm.copy(pixel.x(), pixel.y(), 1, 1).toImage().pixel(0, 0);
        setColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
        emit valueUpdated();
    }
    return true;
}

bool HDRPositionPicker::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // Returning true consumes the event. Only presses on the preview, and their matching releases,
    // reach their targets, and every other event this filter sees is consumed while the pipette is
    // active.
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // the second click of a quick pair is another pick
        if (PickFromPreview(pObject, pEvent)) {
            m_bPipettePressed = true;
            // The press is passed on to the preview, and the release that follows is allowed
            // through too.
            return false;
        }
        return true;
    case QEvent::MouseButtonRelease:
        // A release passes only when its press belonged to the pipette. Releases of presses made
        // before activation are consumed.
        if (m_bPipettePressed) {
            m_bPipettePressed = false;
            return false;
        }
        return true;
    default: return true;
    }
}
