/*
 * Builds the RAW development dialog, whose controls edit the process-wide live preparation record
 * directly: each group box, check box, combo box and slider writes its field through a lambda the
 * moment it changes, with no separate apply step. ShowRecord pushes the record back into the
 * controls with signals blocked, so it can run at construction (through defaultClicked) and on
 * every showing without echoing writes. White balance is handled apart: a preset list, a spin box
 * and a clickable colour strip all feed updateWhiteBalanceColorLabel, which keeps the chosen
 * temperature in m_fWhiteBalanceKelvin. The remember, disable and recover methods switch every
 * group off and later restore them, nesting by a depth counter. ShowRecord, the white-balance
 * handlers, the group-state methods, the button handlers, showEvent and done return early when
 * called off the GUI thread.
 */
#include "dialogs/hdrrawdevelopmentwindow.h"

#include "calc/KQ_painters.h"
#include "calc/KQ_statistics.h"
#include "services/hdrpixmapcreator.h"
#include "services/stylesheet.h"
#include "panels/hdrinfodockwidget.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Points at the most recently built window; the destructor clears it only while it still points at
// that window.
HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

namespace
{
// Fixed width of each group box; the colour strip label is 50 pixels narrower.
constexpr int kGroupWidth = 320;
// Pixel size of the temperature strip buffer, which the label stretches to its own size because it
// scales its contents.
constexpr int kStripWidth = 100;
constexpr int kStripHeight = 30;

// The record's group switches in the window's group order.
bool SPreparationSettings::* const kGroupFields[HDRRAWDevelopmentWindow::GroupCount] = {
    &SPreparationSettings::bColorSpace, &SPreparationSettings::bWhiteBalance, &SPreparationSettings::bDeNoise,
    &SPreparationSettings::bOptimize,   &SPreparationSettings::bAlignment,    &SPreparationSettings::bDeGhost};

// One list row: its text, marked for translation, and its temperature in kelvin, with -1 meaning
// automatic.
struct SWhiteBalancePreset
{
    const char* szText;
    int iKelvin;
};

// Entry i becomes row i of the white-balance list, translated with tr() when added; the custom row
// follows the last entry, so its index equals this array's size.
const SWhiteBalancePreset kWhiteBalancePresets[HDRRAWDevelopmentWindow::CustomWhiteBalanceRow] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000},
};

// Zero-sized arrow buttons, appended to each spin-box style set in this file so the box shows only
// its number.
const char* const kSpinBoxNoButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
// The #STYLE_BACKGROUND codes are resolved by ReplaceStyleSheetCodes, which only SetSpinBoxStyle
// applies.
const char* const kSpinBoxToolTip = " QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                                    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";

// The application style sheet draws list items itself and ignores their background brush; the
// preset rows show their colour temperature under the style's border and text.
class WhiteBalanceItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Fills the item's BackgroundRole brush first, then lets the base delegate draw border,
    // selection and text on top of it.
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>())
        {
            const QBrush brush = background.value<QBrush>();
            if (brush.style() != Qt::NoBrush)
                pPainter->fillRect(option.rect, brush);
        }
        QStyledItemDelegate::paint(pPainter, option, index);
    }
};

QString ToolTip(const QString& sKey)
{
    return QStringLiteral("<qt>") + sKey + QStringLiteral("</qt>");
}

// The window touches widgets and the live record: GUI thread only. A call from elsewhere is a
// programming error; builds without assertions refuse it with a diagnostic line.
bool OnGuiThread(const char* szWhere)
{
    if (SPreparationSettings::OnGuiThread())
        return true;
    // The warning comes before the assertion so the method's name is logged even when the
    // assertion aborts.
    qWarning("HDRRAWDevelopmentWindow::%s called off the GUI thread; ignored", szWhere);
    Q_ASSERT_X(false, szWhere, "HDRRAWDevelopmentWindow runs on the GUI thread only");
    return false;
}

// Creates a checkable, fixed-width group box with its own vertical layout and appends it to the
// given column; the other helpers add to that layout through layout(), so a group must come from
// here before they are used on it.
QGroupBox* NewGroup(const QString& sTitle, const QString& sToolTipKey, QWidget* pParent, QVBoxLayout* pColumn)
{
    auto* pGroup = new QGroupBox(sTitle, pParent);
    pGroup->setCheckable(true);
    pGroup->setFixedWidth(kGroupWidth);
    pGroup->setToolTip(ToolTip(sToolTipKey));
    // Constructing the layout with the group as parent installs it as the group's layout.
    new QVBoxLayout(pGroup);
    pColumn->addWidget(pGroup);
    return pGroup;
}

// Appends the check box to the layout that NewGroup installed.
QCheckBox* NewCheckBox(const QString& sText, const QString& sToolTipKey, QGroupBox* pGroup)
{
    auto* pCheckBox = new QCheckBox(sText, pGroup);
    pCheckBox->setToolTip(ToolTip(sToolTipKey));
    pGroup->layout()->addWidget(pCheckBox);
    return pCheckBox;
}

HDRSlider* NewSlider(QGroupBox* pGroup, const QString& sTitle, const QString& sLow, const QString& sHigh,
                     const QString& sUnit, const SPreparationSettings::SSlider& defaults, const QString& sToolTipKey)
{
    auto* pSlider = new HDRSlider(pGroup, sTitle, sLow, sHigh, sUnit, defaults.iMinimum, defaults.iMaximum, 5, 1,
                                  false, QStringLiteral(" "));
    // The record holds the default; the slider's centre is that default.
    pSlider->SetCenterValueInt(defaults.iValue);
    pSlider->SetToCenterValue();
    pSlider->setToolTip(ToolTip(sToolTipKey));
    pGroup->layout()->addWidget(pSlider);
    return pSlider;
}
} // namespace

// ---------------------------------------------------------------------------------------------

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget* pParent)
    : QLabel(pParent)
{
    // With tracking off, mouseMoveEvent arrives only while a button is held, so dragging along the
    // strip keeps choosing temperatures and mere hovering chooses none.
    setMouseTracking(false);
}

void HDRWhiteBalanceLabel::Report(QMouseEvent* pEvent)
{
    const float fWidth = static_cast<float>(width());
    // A zero width would divide by zero below.
    if (fWidth <= 0.0f)
        return;
    // Maps x linearly onto 1000 to 16500 K: with the label's width of 270, x = 0 gives 1000, x =
    // 135 gives 8750 and x = 270 gives 16500; a drag past either end gives values outside that
    // range, which whiteBalanceSelected(f32) clamps.
    emit valueSelected(static_cast<float>(pEvent->position().x()) / fWidth * 15500.0f + 1000.0f);
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* pEvent)
{
    QLabel::mousePressEvent(pEvent);
    Report(pEvent);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    QLabel::mouseMoveEvent(pEvent);
    // Without tracking a move arrives only with a button held; guard anyway.
    if (pEvent->buttons() != Qt::NoButton)
        Report(pEvent);
}

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* pParent)
    : QSpinBox(pParent)
{
    // textEdited is emitted only for user typing, not for setValue, so m_bEdited marks a user
    // change; whiteBalanceSpinboxUpdated reads and clears it.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_bEdited = true; });
}

void HDRWhiteBalanceSpinBox::SetValueQuiet(int iValue)
{
    // setValue may emit valueChanged first; the flag is cleared afterwards so a value set by the
    // program never counts as an edit.
    setValue(iValue);
    m_bEdited = false;
}

void HDRWhiteBalanceSpinBox::stepBy(int iSteps)
{
    // Arrow keys, page keys and the wheel.
    m_bEdited = true;
    QSpinBox::stepBy(iSteps);
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* pEvent)
{
    QAbstractSpinBox::focusInEvent(pEvent);
    // Connected to whiteBalanceSpinboxChanged, which turns the number black so a hidden number
    // becomes readable while the user types.
    emit gotFocus();
}

// ---------------------------------------------------------------------------------------------

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* pParent)
    : HDRInfoDialog(pParent)
    , m_fWhiteBalanceKelvin(SPreparationSettings::Live().fWhiteBalanceKelvin)
{
    Q_ASSERT_X(SPreparationSettings::OnGuiThread(), "HDRRAWDevelopmentWindow", "built on the GUI thread");
    // Until the first rememberGroupboxStates call, recoverGroupboxStates restores these default
    // group states.
    const SPreparationSettings defaults;
    for (int i = 0; i < GroupCount; ++i)
        m_bRememberedGroupStates[i] = defaults.*kGroupFields[i];

    setObjectName(QStringLiteral("rawdevelopment_window"));
    setWindowTitle(tr("RAW-Entwicklung"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment")));
    // The dialog takes its layout's size and cannot be resized by the user.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* pOuter = new QVBoxLayout;
    m_pMainLayout->addLayout(pOuter);
    auto* pColumns = new QHBoxLayout;
    pColumns->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pOuter->addLayout(pColumns);
    auto* pLeft = new QVBoxLayout;
    auto* pRight = new QVBoxLayout;
    pLeft->setAlignment(Qt::AlignTop);
    pRight->setAlignment(Qt::AlignTop);
    pColumns->addLayout(pLeft);
    pColumns->addLayout(pRight);

    // Colour space.
    m_pColorSpaceGroup = NewGroup(tr("Farbraum"), tr("RAW Farbraum Groupbox"), this, pLeft);
    m_pColorSpaceCombo = new QComboBox(m_pColorSpaceGroup);
    m_pColorSpaceCombo->setFixedWidth(300);
    m_pColorSpaceCombo->setMaxVisibleItems(16);
    m_pColorSpaceCombo->setToolTip(ToolTip(tr("RAW Farbraum")));
    // Row i names the record's space i.
    for (int i = 0; i < SPreparationSettings::ColorSpaceCount; ++i)
        m_pColorSpaceCombo->addItem(tr(SPreparationSettings::ColorSpaceNames[i]));
    m_pColorSpaceGroup->layout()->addWidget(m_pColorSpaceCombo);

    // White balance.
    m_pWhiteBalanceGroup = NewGroup(tr("Weißabgleich"), tr("RAW WhiteBalance Groupbox"), this, pLeft);
    m_pWhiteBalanceList = new QListWidget(m_pWhiteBalanceGroup);
    m_pWhiteBalanceList->setFixedHeight(250);
    m_pWhiteBalanceList->setToolTip(ToolTip(tr("RAW WhiteBalance Listbox")));
    // Each item keeps its kelvin value in Qt::UserRole; the handlers read the temperature from
    // there, never from the text.
    for (const SWhiteBalancePreset& preset : kWhiteBalancePresets)
        m_pWhiteBalanceList->addItem(createListWidgetItem(tr(preset.szText), preset.iKelvin));
    // The custom row is not translated and never shown.
    m_pWhiteBalanceList->addItem(createListWidgetItem(QStringLiteral("###invisible###"), 0));
    // Row 0, automatic with -1, gets no tint.
    for (int iRow = 1; iRow < WhiteBalanceRowCount; ++iRow)
    {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        KQ_UI_GetRGBFromTemperatur(&r, &g, &b, static_cast<float>(m_pWhiteBalanceList->item(iRow)->data(Qt::UserRole).toInt()));
        // The channels are scaled by 255 and floored; alpha 64 keeps the tint faint under the text
        // drawn by WhiteBalanceItemDelegate.
        m_pWhiteBalanceList->item(iRow)->setBackground(
            QColor(int(std::floor(255.0f * r)), int(std::floor(255.0f * g)), int(std::floor(255.0f * b)), 64));
    }
    m_pWhiteBalanceList->setRowHidden(CustomWhiteBalanceRow, true);
    m_pWhiteBalanceList->setItemDelegate(new WhiteBalanceItemDelegate(m_pWhiteBalanceList));
    m_pWhiteBalanceGroup->layout()->addWidget(m_pWhiteBalanceList);

    auto* pPanel = new QWidget(m_pWhiteBalanceGroup);
    pPanel->setFixedHeight(75);
    pPanel->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* pGrid = new QGridLayout(pPanel);
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(int(KelvinMin)), pPanel);
    m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur"), pPanel);
    m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
    m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(pPanel);
    m_pWhiteBalanceSpinBox->setFixedWidth(45);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // setValue clamps any value into this range, including automatic's -1.
    m_pWhiteBalanceSpinBox->setRange(int(KelvinMin), int(KelvinMax));
    m_pWhiteBalanceSpinBox->setToolTip(ToolTip(tr("RAW WhiteBalance Temperatur Slider")));
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(int(KelvinMax)), pPanel);
    m_pWhiteBalanceColorLabel = new HDRWhiteBalanceLabel(pPanel);
    m_pWhiteBalanceColorLabel->setScaledContents(true);
    // The 100 by 30 strip is stretched to 270 by 30 pixels, and Report maps clicks over this
    // width.
    m_pWhiteBalanceColorLabel->setFixedSize(kGroupWidth - 50, 30);
    m_pWhiteBalanceColorLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    pGrid->addWidget(m_pWhiteBalanceMinLabel, 0, 0);
    pGrid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1);
    pGrid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
    pGrid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3);
    pGrid->addWidget(m_pWhiteBalanceColorLabel, 1, 0, 1, 4);
    m_pWhiteBalanceGroup->layout()->addWidget(pPanel);

    // Short alias for the defaults that supply each slider's range and centre.
    const SPreparationSettings& d = defaults;

    // Denoising.
    m_pDeNoiseGroup = NewGroup(tr("Entrauschen"), tr("RAW DeNoise Groupbox"), this, pRight);
    m_pDeNoiseStrengthSlider = NewSlider(m_pDeNoiseGroup, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"),
                                         d.DeNoiseStrength, tr("RAW DeNoise Slider Schärfe"));
    m_pDeNoiseDarkCheckBox = NewCheckBox(tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"),
                                         m_pDeNoiseGroup);
    m_pHotPixelCheckBox = NewCheckBox(tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"), m_pDeNoiseGroup);

    // Exposure optimisation.
    m_pOptimizeGroup = NewGroup(tr("Optimierung der Belichtung"), tr("RAW Optimize Groupbox"), this, pRight);
    m_pOptimizeExposureCheckBox =
        NewCheckBox(tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"), m_pOptimizeGroup);
    m_pOptimizeDarkAreasCheckBox =
        NewCheckBox(tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"), m_pOptimizeGroup);

    // Alignment.
    m_pAlignmentGroup = NewGroup(tr("Ausrichtung"), tr("RAW Alignment Groupbox"), this, pRight);
    m_pAlignShiftCheckBox = NewCheckBox(tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"), m_pAlignmentGroup);
    {
        auto* pRow = new QHBoxLayout;
        pRow->setContentsMargins(0, 0, 0, 0);
        auto* pIndent = new QWidget(m_pAlignmentGroup);
        pIndent->setFixedWidth(5);
        pIndent->setStyleSheet(QStringLiteral("background: transparent;"));
        pRow->addWidget(pIndent);
        m_pAutoCropCheckBox = new QCheckBox(tr("automatischer Beschnitt ausgerichteter Bilder"), m_pAlignmentGroup);
        m_pAutoCropCheckBox->setToolTip(ToolTip(tr("RAW automatischer Beschnitt")));
        pRow->addWidget(m_pAutoCropCheckBox);
        // NewGroup installed a QVBoxLayout, so the cast holds; the row indents the auto-crop box
        // under the shift option.
        static_cast<QVBoxLayout*>(m_pAlignmentGroup->layout())->addLayout(pRow);
    }
    m_pAlignMotionCheckBox = NewCheckBox(tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                         tr("RAW Align Ghosting/Details"), m_pAlignmentGroup);
    m_pAlignMicroDetailsCheckBox =
        NewCheckBox(tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"), m_pAlignmentGroup);
    m_pAlignPrecisionSlider = NewSlider(m_pAlignmentGroup, tr("Genauigkeit"), tr("gering"), tr("hoch"),
                                        QStringLiteral("%"), d.AlignPrecision, tr("RAW Align Genauigkeit Slider"));
    m_pAlignSearchRadiusSlider = NewSlider(m_pAlignmentGroup, tr("Suchradius"), tr("gering"), tr("hoch"),
                                           QStringLiteral("px"), d.AlignSearchRadius, tr("RAW Align Suchradius Slider"));
    {
        auto* pSpacer = new QWidget(m_pAlignmentGroup);
        pSpacer->setFixedSize(5, 5);
        pSpacer->setStyleSheet(QStringLiteral("background: transparent;"));
        m_pAlignmentGroup->layout()->addWidget(pSpacer);
    }
    m_pGeneticAlgorithmCheckBox =
        NewCheckBox(tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"), m_pAlignmentGroup);
    // Hidden controls stay connected and ShowRecord still sets them, so their record fields keep
    // their values and the genetic-algorithm enable still counts micro details.
    m_pAlignMicroDetailsCheckBox->hide();
    m_pAlignPrecisionSlider->hide();
    m_pAlignSearchRadiusSlider->hide();

    // De-ghosting.
    m_pDeGhostGroup = NewGroup(tr("Geisterbildkorrektur"), tr("RAW DeGhost Groupbox"), this, pRight);
    m_pLocalMTBCheckBox = NewCheckBox(tr("use local MTB"), tr("tooltip use local MTB"), m_pDeGhostGroup);
    // Hidden like the alignment extras, yet still wired to bLocalMTB below.
    m_pLocalMTBCheckBox->hide();
    m_pDeGhostStrengthSlider = NewSlider(m_pDeGhostGroup, tr("Schärfe"), tr("schwach"), tr("stark"),
                                         QStringLiteral("%"), d.DeGhostStrength, tr("RAW DeGhost Slider Schärfe"));

    // Buttons.
    auto* pButtonRow = new QHBoxLayout;
    pOuter->addLayout(pButtonRow);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(ToolTip(tr("RAW auf Standardwerte zurücksetzen")));
    pButtonRow->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    pButtonRow->addStretch(1);
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setIcon(QIcon::fromTheme(QStringLiteral("Continue")));
    m_pConfirmButton->setToolTip(ToolTip(tr("RAW Bestätigen")));
    pButtonRow->addWidget(m_pConfirmButton, 0, Qt::AlignRight);

    // The window's own connections.
    connect(m_pAlignShiftCheckBox, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    connect(m_pAlignMotionCheckBox, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    connect(m_pAlignMicroDetailsCheckBox, &QCheckBox::toggled, this,
            &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    // Auto crop can be changed only while shift correction is on.
    connect(m_pAlignShiftCheckBox, &QCheckBox::toggled, m_pAutoCropCheckBox, &QCheckBox::setEnabled);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    // Fires for user clicks and also for setCurrentRow(CustomWhiteBalanceRow) in the other
    // handlers; whiteBalanceSelected(int) ignores the custom row, so those calls leave the chosen
    // temperature alone.
    connect(m_pWhiteBalanceList, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // editingFinished also fires on focus loss; the handler filters with the edited flag.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceColorLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // Any value change, including one from SetValueQuiet outside a signal blocker, restores the
    // black number.
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // Every other control writes its record field at once.
    for (int i = 0; i < GroupCount; ++i)
    {
        bool SPreparationSettings::*pField = kGroupFields[i];
        // The member pointer is captured by value, so each lambda writes its own switch;
        // disableAllGroupboxStates and recoverGroupboxStates write the record through this path
        // too.
        connect(Group(i), &QGroupBox::toggled, this, [this, pField](bool bOn) { Record().*pField = bOn; });
    }
    connect(m_pColorSpaceCombo, &QComboBox::currentIndexChanged, this,
            [this](int iRow) { Record().iColorSpace = iRow; });
    const std::pair<QCheckBox*, bool SPreparationSettings::*> checkBoxes[] = {
        {m_pDeNoiseDarkCheckBox, &SPreparationSettings::bDeNoiseDark},
        {m_pHotPixelCheckBox, &SPreparationSettings::bHotPixel},
        {m_pOptimizeExposureCheckBox, &SPreparationSettings::bOptimizeExposure},
        {m_pOptimizeDarkAreasCheckBox, &SPreparationSettings::bOptimizeDarkAreas},
        {m_pAlignShiftCheckBox, &SPreparationSettings::bAlignShift},
        {m_pAlignMotionCheckBox, &SPreparationSettings::bAlignMotion},
        {m_pAlignMicroDetailsCheckBox, &SPreparationSettings::bAlignMicroDetails},
        {m_pGeneticAlgorithmCheckBox, &SPreparationSettings::bGeneticAlgorithm},
        {m_pAutoCropCheckBox, &SPreparationSettings::bAutoCrop},
        {m_pLocalMTBCheckBox, &SPreparationSettings::bLocalMTB},
    };
    // Check boxes and sliders follow the same pattern: every change goes to the live record at
    // once.
    for (const auto& entry : checkBoxes) {
        const auto pField = entry.second;
        connect(entry.first, &QCheckBox::toggled, this, [this, pField](bool bOn) { Record().*pField = bOn; });
    }
    const std::pair<HDRSlider*, SPreparationSettings::SSlider SPreparationSettings::*> sliders[] = {
        {m_pDeNoiseStrengthSlider, &SPreparationSettings::DeNoiseStrength},
        {m_pAlignSearchRadiusSlider, &SPreparationSettings::AlignSearchRadius},
        {m_pAlignPrecisionSlider, &SPreparationSettings::AlignPrecision},
        {m_pDeGhostStrengthSlider, &SPreparationSettings::DeGhostStrength},
    };
    for (const auto& entry : sliders) {
        HDRSlider* const pSlider = entry.first;
        const auto pField = entry.second;
        // Only the slider's integer value is written; the record keeps its own minimum and
        // maximum.
        connect(pSlider, &HDRSlider::valueUpdated, this,
                [this, pSlider, pField] { (Record().*pField).iValue = pSlider->GetValueInt(); });
    }

    // A new window starts from the defaults.
    defaultClicked();
    // The reset above replaced the shared live record itself, not only the controls, and its
    // ShowRecord also set m_fWhiteBalanceKelvin over the value taken from the record in the
    // initialiser list.
    m_pConfirmButton->setFocus();
    CreateInfoArea();
    // Published only once the window is fully built.
    g_pRAWDevelopment = this;
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // A later window may have taken over the pointer; it is cleared only while it still names this
    // one.
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

SPreparationSettings& HDRRAWDevelopmentWindow::Record()
{
    // The window keeps no copy of the settings; only m_fWhiteBalanceKelvin lives apart from the
    // record.
    return SPreparationSettings::Live();
}

QGroupBox* HDRRAWDevelopmentWindow::Group(int i) const
{
    // Same order as kGroupFields: group i must be the box whose toggle writes field i.
    QGroupBox* const groups[GroupCount] = {m_pColorSpaceGroup, m_pWhiteBalanceGroup, m_pDeNoiseGroup,
                                           m_pOptimizeGroup,   m_pAlignmentGroup,    m_pDeGhostGroup};
    // Out-of-range indices give null.
    return i >= 0 && i < GroupCount ? groups[i] : nullptr;
}

QListWidgetItem* HDRRAWDevelopmentWindow::createListWidgetItem(const QString& sText, int iKelvin)
{
    // The item has no owner here; addItem takes ownership.
    auto* pItem = new QListWidgetItem(sText);
    pItem->setData(Qt::UserRole, iKelvin);
    return pItem;
}

void HDRRAWDevelopmentWindow::ShowRecord()
{
    if (!OnGuiThread(__func__))
        return;
    const SPreparationSettings& r = Record();
    const QList<QWidget*> controls = {m_pColorSpaceCombo,
                                      m_pWhiteBalanceList,
                                      m_pWhiteBalanceSpinBox,
                                      m_pDeNoiseStrengthSlider,
                                      m_pDeNoiseDarkCheckBox,
                                      m_pHotPixelCheckBox,
                                      m_pOptimizeExposureCheckBox,
                                      m_pOptimizeDarkAreasCheckBox,
                                      m_pAlignShiftCheckBox,
                                      m_pAlignMotionCheckBox,
                                      m_pAlignMicroDetailsCheckBox,
                                      m_pAlignSearchRadiusSlider,
                                      m_pAlignPrecisionSlider,
                                      m_pGeneticAlgorithmCheckBox,
                                      m_pAutoCropCheckBox,
                                      m_pLocalMTBCheckBox,
                                      m_pDeGhostStrengthSlider};
    // Every control and group stays blocked until the function returns, so the setters below
    // neither write back to the record nor run alignmentAlgorithmSelected or auto crop's
    // setEnabled; that is why both enable states are set by hand further down.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* pControl : controls)
        blockers.push_back(std::make_unique<QSignalBlocker>(pControl));
    for (int i = 0; i < GroupCount; ++i)
        blockers.push_back(std::make_unique<QSignalBlocker>(Group(i)));

    for (int i = 0; i < GroupCount; ++i)
        Group(i)->setChecked(r.*kGroupFields[i]);
    m_pColorSpaceCombo->setCurrentIndex(r.iColorSpace);
    m_pDeNoiseStrengthSlider->SetValueInt(r.DeNoiseStrength.iValue);
    m_pDeNoiseDarkCheckBox->setChecked(r.bDeNoiseDark);
    m_pHotPixelCheckBox->setChecked(r.bHotPixel);
    m_pOptimizeExposureCheckBox->setChecked(r.bOptimizeExposure);
    m_pOptimizeDarkAreasCheckBox->setChecked(r.bOptimizeDarkAreas);
    m_pAlignShiftCheckBox->setChecked(r.bAlignShift);
    m_pAlignMotionCheckBox->setChecked(r.bAlignMotion);
    m_pAlignMicroDetailsCheckBox->setChecked(r.bAlignMicroDetails);
    m_pAlignSearchRadiusSlider->SetValueInt(r.AlignSearchRadius.iValue);
    m_pAlignPrecisionSlider->SetValueInt(r.AlignPrecision.iValue);
    m_pGeneticAlgorithmCheckBox->setChecked(r.bGeneticAlgorithm);
    m_pAutoCropCheckBox->setChecked(r.bAutoCrop);
    m_pLocalMTBCheckBox->setChecked(r.bLocalMTB);
    m_pDeGhostStrengthSlider->SetValueInt(r.DeGhostStrength.iValue);
    // Mirrors the two toggled connections that the blockers suppress.
    m_pAutoCropCheckBox->setEnabled(r.bAlignShift);
    m_pGeneticAlgorithmCheckBox->setEnabled(r.bAlignShift || r.bAlignMotion || r.bAlignMicroDetails);

    // White balance: automatic is row 0; a temperature shows its preset row, or the custom row
    // when no preset has it (or when the custom row already shows exactly this temperature).
    const float fKelvin = r.fWhiteBalanceKelvin;
    // Traced with the presets as listed: a negative temperature selects row 0, 5000 K selects row
    // 7, 5100 K matches no preset and selects the custom row, and 5000 K while the custom row
    // already shows 5000 keeps the custom row.
    int iRow = 0;
    if (fKelvin >= 0.0f)
    {
        iRow = CustomWhiteBalanceRow;
        const bool bCustomShown = m_pWhiteBalanceList->currentRow() == CustomWhiteBalanceRow &&
                                  m_pWhiteBalanceSpinBox->value() == int(fKelvin);
        // Exact float comparison: a preset matches only when the stored temperature equals its
        // integer kelvin.
        for (int i = 1; i < CustomWhiteBalanceRow && !bCustomShown; ++i)
            if (float(m_pWhiteBalanceList->item(i)->data(Qt::UserRole).toInt()) == fKelvin)
                iRow = i;
    }
    // Signals are blocked, so whiteBalanceSelected(int) does not run; the strip, spin box and
    // style are set below instead.
    m_pWhiteBalanceList->setCurrentRow(iRow);
    updateWhiteBalanceColorLabel(iRow == 0 ? -1.0f : fKelvin);
    // Must follow updateWhiteBalanceColorLabel, because it reads the temperature that call stores.
    SetSpinBoxFromKelvin();
    // Automatic hides the number, the custom row shows it black, a preset row shows it in the
    // style's text colour.
    if (iRow == 0)
        SetSpinBoxStyle(false);
    else if (iRow == CustomWhiteBalanceRow)
        m_pWhiteBalanceSpinBox->setStyleSheet(QStringLiteral("QSpinBox { color: black; } ") +
                                              QLatin1String(kSpinBoxNoButtons));
    else
        SetSpinBoxStyle(true);
}

// Paints the strip with a marker for fKelvin and stores the clamped value, or -1, as the chosen
// temperature; halfway between KelvinMin and KelvinMax the fraction is 0.5 and the marker sits
// mid-strip, any value from 0 up to KelvinMin gives fraction 0, and any negative value means
// automatic.
void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float fKelvin)
{
    if (!OnGuiThread(__func__))
        return;
    // Automatic is exactly -1 (no marker); a temperature is stored as itself, clamped.
    float fFraction = -1.0f;
    if (fKelvin >= 0.0f)
    {
        fKelvin = std::clamp(fKelvin, KelvinMin, KelvinMax);
        fFraction = (fKelvin - KelvinMin) / (KelvinMax - KelvinMin);
    }
    else
        fKelvin = -1.0f;

    // On a failed allocation the label keeps its old pixmap, but the temperature is still stored
    // below.
    std::unique_ptr<unsigned int[]> pStrip(new (std::nothrow) unsigned int[kStripWidth * kStripHeight]);
    if (pStrip)
    {
        KQ_UI_paintColorTemperatur(pStrip.get(), kStripWidth, kStripHeight, kStripWidth, KelvinMin, KelvinMax,
                                   fFraction);
        // The stride is kStripWidth * 4 bytes, one 32-bit pixel each; QImage wraps pStrip without
        // copying, so the pixmap must be made before pStrip is freed at the end of this block.
        QImage image(reinterpret_cast<const uchar*>(pStrip.get()), kStripWidth, kStripHeight, kStripWidth * 4,
                     QImage::Format_ARGB32);
        HDRPixmapCreator creator(&image);
        m_pWhiteBalanceColorLabel->setPixmap(creator.m_Pixmap);
    }
    // Stored even when painting was skipped, since the spin box and later handlers read it.
    m_fWhiteBalanceKelvin = fKelvin;
}

void HDRRAWDevelopmentWindow::SetSpinBoxFromKelvin()
{
    // The spin box clamps; automatic (-1) shows as 1000.
    QSignalBlocker blocker(m_pWhiteBalanceSpinBox);
    // The blocker keeps valueChanged from forcing the black style, and SetValueQuiet clears the
    // edited flag so a later focus loss does not count as a user edit.
    m_pWhiteBalanceSpinBox->SetValueQuiet(int(m_fWhiteBalanceKelvin));
}

void HDRRAWDevelopmentWindow::SetSpinBoxStyle(bool bNumberVisible)
{
    // Transparent text hides the number while the box keeps its size; used for automatic.
    const QString sColor = bNumberVisible ? QStringLiteral("#STYLE_TEXTCOLOR") : QStringLiteral("transparent");
    // Only this style goes through ReplaceStyleSheetCodes, which resolves the #STYLE_ codes.
    m_pWhiteBalanceSpinBox->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("QSpinBox { color: %1; } ").arg(sColor) +
                                                                 QLatin1String(kSpinBoxNoButtons) +
                                                                 QLatin1String(kSpinBoxToolTip)));
}

// Applies a clicked preset row: the strip, the stored temperature and the spin-box number follow
// the row's UserRole kelvin.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(int iRow)
{
    if (!OnGuiThread(__func__))
        return;
    // The custom row and anything past it are ignored, as is -1 when the list has no current row;
    // the custom temperature comes from the strip or the spin box instead.
    if (iRow < 0 || iRow >= CustomWhiteBalanceRow)
        return;
    QListWidgetItem* pItem = m_pWhiteBalanceList->item(iRow);
    if (!pItem)
        return;
    updateWhiteBalanceColorLabel(static_cast<float>(pItem->data(Qt::UserRole).toInt()));
    // Setting the value shows the number in black; the row's own look follows.
    m_pWhiteBalanceSpinBox->SetValueQuiet(int(m_fWhiteBalanceKelvin));
    // Must come after the value change, whose valueChanged runs whiteBalanceSpinboxChanged and its
    // black style; for row 0 this hides the number again.
    SetSpinBoxStyle(iRow != 0);
}

// Takes a temperature from the colour strip and marks the custom row.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    if (!OnGuiThread(__func__))
        return;
    float fKelvin = fValue;
    // The negated comparison also sends NaN to KelvinMin.
    if (!(fKelvin >= KelvinMin))
        fKelvin = KelvinMin;
    if (fKelvin > KelvinMax)
        fKelvin = KelvinMax;
    updateWhiteBalanceColorLabel(fKelvin);
    // Emits currentRowChanged, which whiteBalanceSelected(int) ignores for this row.
    m_pWhiteBalanceList->setCurrentRow(CustomWhiteBalanceRow);
    // Reads back the value stored by updateWhiteBalanceColorLabel, so the number matches the
    // marker.
    m_pWhiteBalanceSpinBox->SetValueQuiet(int(m_fWhiteBalanceKelvin));
    // Also when the value did not change (1000 K while automatic showed 1000 invisibly).
    whiteBalanceSpinboxChanged();
}

// Runs on editingFinished and turns a typed temperature into a custom choice.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    if (!OnGuiThread(__func__))
        return;
    // Qt finishes an edit on every focus loss too; only a real edit chooses a temperature.
    if (!m_pWhiteBalanceSpinBox->IsEdited())
        return;
    m_pWhiteBalanceSpinBox->ClearEdited();
    // The spin box has already clamped the typed value into KelvinMin to KelvinMax.
    updateWhiteBalanceColorLabel(static_cast<float>(m_pWhiteBalanceSpinBox->value()));
    // A typed temperature counts as custom even when it equals a preset.
    m_pWhiteBalanceList->setCurrentRow(CustomWhiteBalanceRow);
    whiteBalanceSpinboxChanged();
}

// Shows the number in black, with no tool-tip style, once the user has touched the spin box or the
// strip.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    if (!OnGuiThread(__func__))
        return;
    m_pWhiteBalanceSpinBox->setStyleSheet(QStringLiteral("QSpinBox { color: black; } ") +
                                          QLatin1String(kSpinBoxNoButtons));
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    if (!OnGuiThread(__func__))
        return;
    // Enabled while at least one alignment method is checked, the hidden micro-details option
    // included.
    m_pGeneticAlgorithmCheckBox->setEnabled(m_pAlignShiftCheckBox->isChecked() ||
                                            m_pAlignMotionCheckBox->isChecked() ||
                                            m_pAlignMicroDetailsCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    if (!OnGuiThread(__func__))
        return;
    // Closing a visible dialog rejects it, so done() runs, restores the dock text and emits
    // closed; the record was written with every change, so there is nothing to apply here.
    close();
}

void HDRRAWDevelopmentWindow::defaultClicked()
{
    if (!OnGuiThread(__func__))
        return;
    // Replaces the whole live record with a default-constructed one, white balance included, and
    // then shows it.
    Record() = SPreparationSettings();
    ShowRecord();
}

// Nesting is counted in m_iRememberDepth and only the outermost call stores the states: remember
// (0 to 1, stores), remember (1 to 2, skips), recover (2 to 1, skips), recover (1 to 0, restores).
void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    if (!OnGuiThread(__func__))
        return;
    // An inner remember (a request during another request's load) sees the groups already
    // off; storing that would lose the user's states.
    if (m_iRememberDepth++ > 0)
        return;
    for (int i = 0; i < GroupCount; ++i)
        m_bRememberedGroupStates[i] = Group(i)->isChecked();
}

void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    if (!OnGuiThread(__func__))
        return;
    // Signals are not blocked, so each uncheck also writes false into the record's group switch
    // through the toggled lambdas.
    for (int i = 0; i < GroupCount; ++i)
        Group(i)->setChecked(false);
}

void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    if (!OnGuiThread(__func__))
        return;
    // At depth 0, a recover without a remember, it restores the last remembered states, or the
    // defaults set in the constructor.
    if (m_iRememberDepth > 0 && --m_iRememberDepth > 0)
        return;
    // These setters write the restored switches back into the record through the toggled lambdas
    // as well.
    for (int i = 0; i < GroupCount; ++i)
        Group(i)->setChecked(m_bRememberedGroupStates[i]);
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* pEvent)
{
    if (!OnGuiThread(__func__))
        return;
    // Without a dock only the controls are refreshed.
    if (InfoDock())
    {
        // Keeps the dock's text so done() can put it back.
        InfoDock()->m_sSavedText = InfoDock()->m_sText;
        InfoDock()->UpdateText(tr("HDRRAWDevelopmentWindow VERSION_NORMAL"));
    }
    // Refreshes the controls from the record, which other code may have changed while the window
    // was hidden, before the base showEvent so the window appears already filled.
    ShowRecord();
    HDRInfoDialog::showEvent(pEvent);
}

void HDRRAWDevelopmentWindow::done(int r)
{
    if (!OnGuiThread(__func__))
        return;
    // Puts back the text saved in showEvent.
    if (InfoDock())
        InfoDock()->UpdateText(InfoDock()->m_sSavedText);
    HDRInfoDialog::done(r);
    // Emitted only after the base dialog has finished.
    emit closed();
}
