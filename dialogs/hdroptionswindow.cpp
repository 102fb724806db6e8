/*
 * Builds the options dialog, keeps its controls in step with options.ini in the user folder, and
 * pushes the chosen values into the calculation layer (the KQ_UI_ setters) and into COptions.
 * Construction builds a program page, which is the only tab, and a calculation page that is never
 * added to the tabs. It then gives every control its default, writes the file if it is absent,
 * reads the file back and applies it. FromSettings fills the controls through readers that accept
 * only sensible values, and Apply clears the file, rewrites it whole and sets the runtime values.
 * Every edit enables the Apply button through anythingChanged, and Cancel reloads the file with
 * the controls' signals blocked.
 */
#include "dialogs/hdroptionswindow.h"

#include "calc/KQ_calc.h"
#include "calc/KQ_painters.h"
#include "calc/safefile.h"
#include "services/bundlepaths.h"
#include "services/hdrpixmapcreator.h"
#include "services/options.h"
#include "services/stylesheet.h"
#include "panels/hdrinfodockwidget.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

// Points at the window once its controls exist, before the defaults and the file are loaded; the
// destructor clears it only while it still points at that window.
HDROptionsWindow* g_pOptionsWindow = nullptr;

// The names are only marked for translation here and are translated when the language combo is
// filled; entry k names the locale LOCALES[k].
const char* const HDROptionsWindow::LOCALE_NAMES[6] = {
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch"), QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "English US"), QT_TRANSLATE_NOOP("HDROptionsWindow", "French"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")};
// Locale codes in the same order as LOCALE_NAMES; each one becomes the item data of its combo
// entry and is what Apply hands to COptions.
const char* const HDROptionsWindow::LOCALES[6] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};

namespace
{
// One width for pages and groups, so that all groups line up in a column.
constexpr int kPageWidth = 798;
// The longest path the system takes (PATH_MAX).
constexpr qsizetype kMaxPathLength = 4096;

// Keys in options.ini, indexed by EPaths in the same order as the path entries; Apply and
// FromSettings both walk this table.
const char* const kPathKeys[HDROptionsWindow::ePathCount] = {"paths/projects", "paths/series", "paths/single",
                                                              "paths/results"};
// Keys of the editor entries, indexed by EExternals like kExternalDefaults.
const char* const kExternalKeys[HDROptionsWindow::eExternalCount] = {
    "external/editor", "external/editor_cs6", "external/editor_lr4", "external/editor_ele11"};
// Desktop-file ids of common image editors; entry 0 starts empty.
const char* const kExternalDefaults[HDROptionsWindow::eExternalCount] = {
    "", "gimp.desktop", "org.kde.krita.desktop", "org.darktable.darktable.desktop"};

// The <qt> wrapper makes Qt render the tip as rich text even when the translated text has no tags.
QString ToolTip(const QString& sText)
{
    return QStringLiteral("<qt>") + sText + QStringLiteral("</qt>");
}

// A value of the file as the settings object hands it over: text as read from disk, or the
// typed value this process wrote. Lists, and anything else that is neither, count as missing.
bool IsNumberType(const QVariant& value)
{
    switch (value.typeId())
    {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Accepts text, or a number in its text form; anything else returns false and leaves sValue as the
// caller set it. An INI value such as a,b comes back from QSettings as a list and so counts as
// missing.
bool ReadString(const QSettings& settings, const char* szKey, QString& sValue)
{
    const QVariant value = settings.value(QLatin1String(szKey));
    if (value.typeId() != QMetaType::QString && !IsNumberType(value))
        return false;
    sValue = value.toString();
    return true;
}

// A finite number; text that is no number, NaN, infinity and lists count as missing.
bool ReadNumber(const QSettings& settings, const char* szKey, double& dValue)
{
    const QVariant value = settings.value(QLatin1String(szKey));
    bool bOk = false;
    double d = 0.0;
    if (value.typeId() == QMetaType::QString)
        d = value.toString().trimmed().toDouble(&bOk);
    else if (IsNumberType(value))
        d = value.toDouble(&bOk);
    if (!bOk || !std::isfinite(d))
        return false;
    dValue = d;
    return true;
}

// Tries a typed bool first, then the words true or false in any case with spaces around them, and
// then any finite number, where non-zero is true. The value 2 that Apply writes for a checked box
// therefore reads as true, and "yes" counts as missing, leaving bValue untouched.
bool ReadBool(const QSettings& settings, const char* szKey, bool& bValue)
{
    const QVariant value = settings.value(QLatin1String(szKey));
    if (value.typeId() == QMetaType::Bool)
    {
        bValue = value.toBool();
        return true;
    }
    if (value.typeId() == QMetaType::QString)
    {
        const QString s = value.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("false"))
        {
            bValue = s == QLatin1String("true");
            return true;
        }
    }
    double d = 0.0;
    if (!ReadNumber(settings, szKey, d))
        return false;
    bValue = d != 0.0;
    return true;
}

// The caller installs the group's own layout afterwards, for example with a layout constructed on
// the group.
QGroupBox* NewGroup(const QString& sTitle, QWidget* pPage, QLayout* pPageLayout)
{
    auto* pGroup = new QGroupBox(sTitle, pPage);
    pGroup->setFixedWidth(kPageWidth);
    pPageLayout->addWidget(pGroup);
    return pGroup;
}

// The column of path lines inside a group, with room to its right.
QVBoxLayout* NewPathColumn(QGroupBox* pGroup)
{
    auto* pRow = new QHBoxLayout(pGroup);
    pRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pRow->setSizeConstraint(QLayout::SetFixedSize);
    auto* pRows = new QVBoxLayout;
    pRows->setSpacing(2);
    pRows->setContentsMargins(0, 0, 0, 0);
    pRow->addLayout(pRows);
    pRow->addSpacing(100);
    return pRows;
}

// One line of the column: caption, entry and button, 10 pixels apart with no margins.
QHBoxLayout* NewPathLine(QVBoxLayout* pRows)
{
    auto* pLine = new QHBoxLayout;
    pLine->setSpacing(10);
    pLine->setContentsMargins(0, 0, 0, 0);
    pRows->addLayout(pLine);
    return pLine;
}

// A caption, a number box and a note to its right: one row of a program-page group.
QDoubleSpinBox* NewNumberRow(QGroupBox* pGroup, const QString& sCaption, int iBoxWidth, int iDecimals, double dMinimum,
                             double dMaximum, double dStep, const QString& sToolTip, const QString& sNote)
{
    // Constructing the row on the group makes it the group's layout, so each group takes only one
    // number row.
    auto* pRow = new QHBoxLayout(pGroup);
    auto* pLabel = new QLabel(sCaption, pGroup);
    pLabel->setFixedWidth(157);
    pRow->addWidget(pLabel);
    auto* pBox = new QDoubleSpinBox(pGroup);
    pBox->setFixedSize(iBoxWidth, 24);
    pBox->setDecimals(iDecimals);
    pBox->setRange(dMinimum, dMaximum);
    pBox->setSingleStep(dStep);
    pBox->setAccelerated(true);
    pBox->setToolTip(ToolTip(sToolTip));
    pRow->addWidget(pBox);
    pRow->addSpacing(107);
    pRow->addWidget(new QLabel(sNote, pGroup));
    return pBox;
}

// Returns the page and hands back its layout through pLayout. The fixed-size constraint makes the
// page exactly as tall as its visible groups, which sit 20 pixels apart.
QWidget* NewPage(const char* szName, QWidget* pParent, QVBoxLayout*& pLayout)
{
    auto* pPage = new QWidget(pParent);
    pPage->setObjectName(QLatin1String(szName));
    pPage->setFixedWidth(kPageWidth);
    pLayout = new QVBoxLayout(pPage);
    pLayout->setContentsMargins(1, 1, 1, 1);
    pLayout->setSpacing(20);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    return pPage;
}

// An ARGB picture that a painter fills; the buffer is freed when the picture has become the
// label's pixmap. A buffer that cannot be had skips the picture.
template <typename Paint>
void PaintIntoLabel(QLabel* pLabel, int iWidth, int iHeight, Paint paint)
{
    // A zero or negative size paints nothing and leaves the label's picture as it was.
    if (iWidth <= 0 || iHeight <= 0)
        return;
    // The multiplication is done in size_t so that a large width times height cannot overflow int;
    // a failed allocation returns null instead of throwing.
    std::unique_ptr<unsigned int[]> pBuffer(new (std::nothrow) unsigned int[size_t(iWidth) * size_t(iHeight)]);
    if (!pBuffer)
        return;
    // When the painter fails, the label keeps its previous pixmap.
    if (paint(pBuffer.get()) != KQ_OK)
        return;
    // The QImage wraps the buffer without copying it, four bytes per pixel and per line, so the
    // buffer has to live until the pixmap is made.
    QImage image(reinterpret_cast<const uchar*>(pBuffer.get()), iWidth, iHeight, iWidth * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    pLabel->setPixmap(creator.m_Pixmap);
}

// A framed label of fixed size that shows its pixmap centred and unscaled on a grey background;
// ReplaceStyleSheetCodes fills in the border colour code.
QLabel* NewPreviewLabel(QWidget* pParent, int iWidth, int iHeight)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setFixedSize(iWidth, iHeight);
    pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pLabel->setScaledContents(false);
    pLabel->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46)));
    return pLabel;
}
} // namespace

// Nothing is inserted between the folder and the name, so UserFolder has to return a path that
// ends in a separator.
QString HDROptionsWindow::OptionsFilePath()
{
    return BundlePaths::UserFolder() + QStringLiteral("options.ini");
}

HDROptionsWindow::HDROptionsWindow(QWidget* pParent)
    : HDRInfoDialog(pParent)
{
    // The style sheet addresses the window by this name.
    setObjectName(QStringLiteral("options_window"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));
    auto* pColumn = new QVBoxLayout;
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(pColumn);

    // Both pages exist before the tab widget is made, because the program page becomes its first
    // tab; the calculation page is not added.
    CreateProgramPage();
    CreateCalcPage();

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm"));
    pColumn->addWidget(m_pTabWidget);
    // Connected after the first tab is added, so the currentChanged signal from that first addTab
    // does not reach tabChanged during construction; showEvent sets the information text instead.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    auto* pButtonRow = new QHBoxLayout;
    pColumn->addLayout(pButtonRow);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(ToolTip(tr("Einstellungen auf Standardwerte zurücksetzen")));
    pButtonRow->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);

    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setToolTip(ToolTip(tr("Einstellungen Bestätigen")));
    m_pCancelButton->setToolTip(ToolTip(tr("Einstellungen Abbrechen")));
    m_pApplyButton->setToolTip(ToolTip(tr("Einstellungen Übernehmen")));
    for (QPushButton* pButton : {m_pConfirmButton, m_pCancelButton, m_pApplyButton})
    {
        pButton->setFixedSize(106, 34);
        pButtonRow->addWidget(pButton);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);

    g_pOptionsWindow = this;
    // Every control holds its default before the file is read, so a key that is missing from the
    // file leaves its default in place; gamma stays at 2.2 and editors 1 to 3 keep their desktop
    // ids.
    defaultClickedSelective(true, false);
    defaultClickedSelective(false, true);

    // Every start writes the file and applies what it holds; a first start writes the
    // defaults before reading them back.
    if (!QFileInfo::exists(OptionsFilePath()))
        Apply(false);
    FromSettings();
    // Besides writing the file again, this pushes gamma, locale, force mode and preview size into
    // the calculation layer.
    Apply(false);

    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

// Another window may have taken the global pointer since this one was made; it is kept in that
// case.
HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

// Several groups are hidden, but their controls still hold values: Apply writes the editor
// entries, the OpenCL state and the preview size from them.
void HDROptionsWindow::CreateProgramPage()
{
    QVBoxLayout* pPageLayout = nullptr;
    m_pProgramPage = NewPage("properties_program", this, pPageLayout);

    // Default folders.
    {
        QGroupBox* pGroup = NewGroup(tr("Standardpfade"), m_pProgramPage, pPageLayout);
        QVBoxLayout* pRows = NewPathColumn(pGroup);
        const QString sCaptions[ePathCount] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                               tr("Ergebnisbilder")};
        const QString sToolTips[ePathCount] = {tr("PATH_PROJECTS"), tr("PATH_SERIES"), tr("PATH_SINGLE"),
                                               tr("PATH_RESULTS")};
        // Row i belongs to EPaths value i and to kPathKeys[i]; selectPathClicked finds the row by
        // comparing the sender with m_pPathButton.
        for (int i = 0; i < ePathCount; ++i)
        {
            QHBoxLayout* pLine = NewPathLine(pRows);
            m_pPathLabel[i] = new QLabel(sCaptions[i], pGroup);
            m_pPathLabel[i]->setFixedWidth(194);
            pLine->addWidget(m_pPathLabel[i]);
            m_pPathEdit[i] = new QLineEdit(pGroup);
            m_pPathEdit[i]->setFixedSize(400, 24);
            m_pPathEdit[i]->setToolTip(ToolTip(sToolTips[i]));
            pLine->addWidget(m_pPathEdit[i]);
            m_pPathButton[i] = new QPushButton(QStringLiteral("..."), pGroup);
            m_pPathButton[i]->setFixedSize(64, 32);
            m_pPathButton[i]->setToolTip(ToolTip(tr("Pfad auswählen")));
            pLine->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
            // Typing into an entry enables the Apply button.
            connect(m_pPathEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
            connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        }
    }

    // Outside image editors (hidden).
    {
        QGroupBox* pGroup = NewGroup(tr("Externe Programme"), m_pProgramPage, pPageLayout);
        QVBoxLayout* pRows = NewPathColumn(pGroup);
        const QString sCaptions[eExternalCount] = {tr("Bildbearbeiter"), tr("Bildbearbeiter CS6"),
                                                   tr("Bildbearbeiter LR4"), tr("Bildbearbeiter ELE11")};
        // Only row 0 keeps a visible box and entry, and the choose buttons are hidden on every
        // row; the whole group is hidden below.
        for (int i = 0; i < eExternalCount; ++i)
        {
            QHBoxLayout* pLine = NewPathLine(pRows);
            m_pExternalCheckBox[i] = new QCheckBox(sCaptions[i], pGroup);
            m_pExternalCheckBox[i]->setFixedWidth(204);
            pLine->addWidget(m_pExternalCheckBox[i]);
            m_pExternalEdit[i] = new QLineEdit(pGroup);
            m_pExternalEdit[i]->setFixedSize(400, 24);
            pLine->addWidget(m_pExternalEdit[i]);
            m_pExternalButton[i] = new QPushButton(QStringLiteral("..."), pGroup);
            m_pExternalButton[i]->setFixedSize(64, 32);
            m_pExternalButton[i]->setToolTip(ToolTip(tr("Programm auswählen")));
            pLine->addWidget(m_pExternalButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
            m_pExternalButton[i]->hide();
            auto* pSpace = new QLabel(pGroup);
            pSpace->setFixedWidth(58);
            pLine->addWidget(pSpace);
            // clicked, unlike toggled, is not emitted by setChecked, so SelectExternal can set the
            // boxes without calling this slot again.
            connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this,
                    &HDROptionsWindow::selectExternalCheckboxClicked);
            connect(m_pExternalEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
            connect(m_pExternalButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
            if (i > 0)
            {
                m_pExternalCheckBox[i]->hide();
                m_pExternalEdit[i]->hide();
            }
        }
        m_pExternalEdit[0]->setToolTip(ToolTip(tr("EXTERNAL_EDITOR")));
        pGroup->hide();
    }

    // HDR gamma.
    {
        QGroupBox* pGroup = NewGroup(tr("Gamma Optionen"), m_pProgramPage, pPageLayout);
        // From 0.1 to 9.9 in steps of 0.1 with one decimal; FromSettings clamps a stored value
        // into this range, so 12 becomes 9.9.
        m_pGammaSpinBox = NewNumberRow(pGroup, tr("HDR Gamma-Wert"), 50, 1, 0.1, 9.9, 0.1, tr("Tooltip HDR Gamma Wert"),
                                       tr("Wird nur bei Fließkomma-Bildformaten genutzt."));
        // setValue from the defaults or from FromSettings also fires this; showEvent disables the
        // Apply button again before the window appears.
        connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    }

    // Display language.
    {
        QGroupBox* pGroup = NewGroup(tr("Sprache"), m_pProgramPage, pPageLayout);
        auto* pRow = new QHBoxLayout(pGroup);
        m_pLanguageLabel = new QLabel(tr("Anzeigesprache"), pGroup);
        m_pLanguageLabel->setFixedWidth(160);
        pRow->addWidget(m_pLanguageLabel);
        m_pLanguageComboBox = new QComboBox(pGroup);
        m_pLanguageComboBox->setFixedWidth(150);
        pRow->addWidget(m_pLanguageComboBox);
        pRow->addSpacing(10);
        m_pRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."), pGroup);
        pRow->addWidget(m_pRestartLabel);

        // Only locales that COptions reports as available are offered. If none is, English GB
        // (entry 1) is added anyway, so the combo is never empty and Apply always has a locale to
        // set.
        const COptions* pOptions = COptions::getInstance();
        for (int k = 0; k < 6; ++k)
        {
            const QString sLocale = QLatin1String(LOCALES[k]);
            if (pOptions->IsLocaleAvailable(sLocale))
                m_pLanguageComboBox->addItem(QCoreApplication::translate("HDROptionsWindow", LOCALE_NAMES[k]),
                                             sLocale);
        }
        if (m_pLanguageComboBox->count() == 0)
            m_pLanguageComboBox->addItem(QCoreApplication::translate("HDROptionsWindow", LOCALE_NAMES[1]),
                                         QLatin1String(LOCALES[1]));
        // Selected before the signal is connected, so construction shows no restart warning.
        FromLocale();
        // Later changes reach anythingChanged, which recognises the combo as sender and shows the
        // restart warning.
        connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    }

    // OpenCL (hidden). Start-up forces the processor, so the box is disabled then.
    {
        QGroupBox* pGroup = NewGroup(tr("GPU Beschleunigung"), m_pProgramPage, pPageLayout);
        auto* pRow = new QHBoxLayout(pGroup);
        m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), pGroup);
        m_pOpenCLCheckBox->setToolTip(ToolTip(tr("OpenCL aktivieren/deaktivieren")));
        pRow->addWidget(m_pOpenCLCheckBox);
        connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        // The box is usable only while the calculation layer reports force mode 0; Apply sets mode
        // 0 for a checked box and 1 for an unchecked one.
        m_pOpenCLCheckBox->setEnabled(KQ_UI_GetCalcForceMode() == 0);
        if (!m_pOpenCLCheckBox->isEnabled())
            pGroup->setTitle(pGroup->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") +
                             QStringLiteral(")"));
        pGroup->hide();
    }

    // Project compression (hidden).
    {
        QGroupBox* pGroup = NewGroup(tr("Projekte"), m_pProgramPage, pPageLayout);
        auto* pRow = new QHBoxLayout(pGroup);
        pRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* pLabel = new QLabel(tr("Kompression"), pGroup);
        pLabel->setFixedWidth(157);
        pRow->addWidget(pLabel);
        m_pCompressionSlider = new HDRSlider(pGroup, tr("Stufe"), tr("aus"), tr("hoch"), QStringLiteral(" "), 0, 5, 1,
                                             1, true, QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"));
        m_pCompressionSlider->SetCenterValueInt(2);
        m_pCompressionSlider->setFixedWidth(220);
        m_pCompressionSlider->setToolTip(ToolTip(tr("Tooltip Projektkompression")));
        pRow->addWidget(m_pCompressionSlider);
        pRow->addSpacing(107);
        // Each slider update sets the compression level in the calculation layer at once, without
        // waiting for Apply.
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        pGroup->hide();
    }

    // Preview size (hidden).
    {
        QGroupBox* pGroup = NewGroup(tr("Groupbox Previewgröße"), m_pProgramPage, pPageLayout);
        // From 0.1 to 1.95 megapixels in steps of 0.05, with two decimals.
        m_pPreviewSizeSpinBox = NewNumberRow(pGroup, tr("Previewgröße"), 150, 2, 0.1, 1.95, 0.05,
                                             tr("Tooltip HDR Preview Size"), QString());
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        pGroup->hide();
    }
}

// The groups here are hidden as well. The sliders only repaint their previews, except the
// iteration slider, which sets the calculation layer directly.
void HDROptionsWindow::CreateCalcPage()
{
    QVBoxLayout* pPageLayout = nullptr;
    m_pCalcPage = NewPage("properties_calc", this, pPageLayout);
    // Never part of the tabs; hidden so that it does not sit on top of the window.
    m_pCalcPage->hide();

    // All sliders of this page share the same construction arguments after the range and the width
    // of 320 pixels.
    auto newSlider = [](QWidget* pParent, const QString& sName, const QString& sLow, const QString& sHigh,
                        const QString& sUnit, int iMin, int iMax, const char* szGradient) {
        auto* pSlider =
            new HDRSlider(pParent, sName, sLow, sHigh, sUnit, iMin, iMax, 5, 1, true, QLatin1String(szGradient));
        pSlider->setFixedWidth(320);
        return pSlider;
    };

    // Quality.
    {
        QGroupBox* pGroup = NewGroup(tr("Qualität"), m_pCalcPage, pPageLayout);
        auto* pRow = new QHBoxLayout(pGroup);
        pRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pRow->setSizeConstraint(QLayout::SetFixedSize);
        auto* pColumn = new QVBoxLayout;
        pRow->addLayout(pColumn);
        pRow->addSpacing(131);
        auto* pInner = new QHBoxLayout;
        pColumn->addLayout(pInner);
        auto* pSliders = new QVBoxLayout;
        pInner->addLayout(pSliders);
        m_pQualitySlider = newSlider(pGroup, tr("Berechnungsqualität"), tr("minimal"), tr("maximal"),
                                     QStringLiteral("%"), 1, 200, "stop:0 #3f3f3f, stop:1 #bfbfbf");
        m_pQualitySlider->SetCenterValueInt(100);
        m_pQualitySlider->setToolTip(ToolTip(tr("m_pQualitySlider")));
        m_pSuperquadricSlider = newSlider(pGroup, tr("Superquadrik"), tr("klein"), tr("groß"), QStringLiteral("%"), 1,
                                          100, "stop:0 #3f3f3f, stop:1 #bfbfbf");
        m_pSuperquadricSlider->SetCenterValueInt(50);
        m_pSuperquadricSlider->setToolTip(ToolTip(tr("m_pSuperquadricSlider")));
        pSliders->addWidget(m_pQualitySlider);
        pSliders->addWidget(m_pSuperquadricSlider);
        pInner->addSpacing(10);
        m_pQualityLabel = NewPreviewLabel(pGroup, 101, 101);
        m_pQualityLabel->setToolTip(ToolTip(tr("m_pQualityLabel")));
        pInner->addWidget(m_pQualityLabel);
        pInner->addSpacing(10);
        auto* pRates = new QVBoxLayout;
        pInner->addLayout(pRates);
        auto* pRateLabel = new QLabel(tr("Abtastrate"), pGroup);
        pRateLabel->setFixedSize(160, 18);
        pRateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pRates->addWidget(pRateLabel);
        pRates->setSpacing(13);
        const QString sRates[4] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra")};
        const QString sRateTips[4] = {tr("Tooltip Abtastrate low"), tr("Tooltip Abtastrate normal"),
                                      tr("Tooltip Abtastrate high"), tr("Tooltip Abtastrate ultra")};
        // The four buttons are checkable and act as one choice only through sampleRateClicked,
        // which unchecks the others; no button group enforces this.
        for (int i = 0; i < 4; ++i)
        {
            m_pSampleRateButton[i] = new QPushButton(sRates[i], pGroup);
            m_pSampleRateButton[i]->setCheckable(true);
            m_pSampleRateButton[i]->setFixedSize(181, 18);
            m_pSampleRateButton[i]->setToolTip(ToolTip(sRateTips[i]));
            pRates->addWidget(m_pSampleRateButton[i]);
            connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        }
        // Both sliders feed the same kernel preview.
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        pGroup->hide();
    }

    // HDR options: smoothing mode and exposure curve.
    {
        QGroupBox* pGroup = NewGroup(tr("HDR Optionen"), m_pCalcPage, pPageLayout);
        auto* pColumn = new QVBoxLayout(pGroup);
        pColumn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* pBlurRow = new QHBoxLayout;
        pColumn->addLayout(pBlurRow);
        m_pBlurModeLabel = new QLabel(tr("Glättungsmodus"), pGroup);
        m_pBlurModeLabel->setFixedWidth(160);
        pBlurRow->addWidget(m_pBlurModeLabel);
        m_pBlurModeComboBox = new QComboBox(pGroup);
        m_pBlurModeComboBox->setFixedWidth(150);
        // Item data equals the index, 0 to 3; the default is index 1.
        m_pBlurModeComboBox->addItem(tr("Linear"), 0);
        m_pBlurModeComboBox->addItem(tr("Bilinear"), 1);
        m_pBlurModeComboBox->addItem(tr("Trilinear"), 2);
        m_pBlurModeComboBox->addItem(tr("Quadlinear"), 3);
        m_pBlurModeComboBox->setToolTip(ToolTip(tr("m_pBlurModeComboBox")));
        pBlurRow->addWidget(m_pBlurModeComboBox);
        pBlurRow->addStretch();
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        pColumn->addSpacing(5);
        auto* pLine = new QWidget(pGroup);
        pLine->setFixedHeight(1);
        pLine->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
        pColumn->addWidget(pLine);
        pColumn->addSpacing(5);
        auto* pCurveRow = new QHBoxLayout;
        pColumn->addLayout(pCurveRow);
        m_pOptimizeSlider = newSlider(pGroup, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), QStringLiteral("%"),
                                      -100, 100, "stop:0 #0f0f0f, stop:1 #efefef");
        m_pOptimizeSlider->SetCenterValueInt(0);
        m_pOptimizeSlider->setToolTip(ToolTip(tr("m_pOptimizeSlider")));
        pCurveRow->addWidget(m_pOptimizeSlider);
        pCurveRow->addSpacing(10);
        m_pOptimizeLabel = NewPreviewLabel(pGroup, 101, 51);
        m_pOptimizeLabel->setToolTip(ToolTip(tr("m_pOptimizeLabel")));
        pCurveRow->addWidget(m_pOptimizeLabel);
        pCurveRow->addStretch();
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
        pGroup->hide();
    }

    // Tone-mapping iterations.
    {
        QGroupBox* pGroup = NewGroup(tr("Tonemapping Optionen"), m_pCalcPage, pPageLayout);
        auto* pColumn = new QVBoxLayout(pGroup);
        m_pTM3dRSlider = newSlider(pGroup, tr("Iterationen"), tr("keine"), tr("10"), QStringLiteral(" "), 0, 10,
                                   "stop:0 #1f1f1f, stop:1 #dfdfdf");
        m_pTM3dRSlider->SetCenterValueInt(2);
        m_pTM3dRSlider->setToolTip(ToolTip(tr("Tooltip Options m_pTM3dRSlider")));
        pColumn->addWidget(m_pTM3dRSlider);
        connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
        pGroup->hide();
    }

    // Luminance conversion.
    {
        QGroupBox* pGroup = NewGroup(tr("Luminanzkonvertierung"), m_pCalcPage, pPageLayout);
        auto* pColumn = new QVBoxLayout(pGroup);
        auto* pPresetRow = new QHBoxLayout;
        pColumn->addLayout(pPresetRow);
        m_pLuminancePresetsLabel = new QLabel(tr("Voreinstellungen"), pGroup);
        m_pLuminancePresetsLabel->setFixedWidth(160);
        pPresetRow->addWidget(m_pLuminancePresetsLabel);
        m_pLuminancePresetsComboBox = new QComboBox(pGroup);
        m_pLuminancePresetsComboBox->setFixedWidth(150);
        // Index 0, with data -1, stands for weights the user set by hand. The other items carry a
        // type code for KQ_UI_GetLuminanzConvFromType whose order differs from the list (SDTV 3
        // before HDTV 2), so the code is read from the item data, never from the index.
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setToolTip(ToolTip(tr("m_pLuminancePresetsComboBox")));
        pPresetRow->addWidget(m_pLuminancePresetsComboBox);
        pPresetRow->addStretch();
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);

        auto* pRow = new QHBoxLayout;
        pRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pColumn->addLayout(pRow);
        auto* pSliders = new QVBoxLayout;
        pRow->addLayout(pSliders);
        m_pLuminanceRSlider =
            newSlider(pGroup, tr("Rot"), QString(), QString(), QStringLiteral("%"), 0, 100, "stop:0 #080000, stop:1 #f80000");
        m_pLuminanceGSlider =
            newSlider(pGroup, tr("Grün"), QString(), QString(), QStringLiteral("%"), 0, 100, "stop:0 #000800, stop:1 #00f800");
        m_pLuminanceBSlider =
            newSlider(pGroup, tr("Blau"), QString(), QString(), QStringLiteral("%"), 0, 100, "stop:0 #000008, stop:1 #0000f8");
        m_pLuminanceRSlider->setToolTip(ToolTip(tr("m_pLuminanceRSlider")));
        m_pLuminanceGSlider->setToolTip(ToolTip(tr("m_pLuminanceGSlider")));
        m_pLuminanceBSlider->setToolTip(ToolTip(tr("m_pLuminanceBSlider")));
        for (HDRSlider* pSlider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        {
            pSlider->SetCenterValueInt(50);
            pSliders->addWidget(pSlider);
            connect(pSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
        }
        pRow->addSpacing(10);
        m_pLuminanceColorLabel = NewPreviewLabel(pGroup, 101, 101);
        m_pLuminanceColorLabel->setToolTip(ToolTip(tr("m_pLuminanceColorLabel")));
        pRow->addWidget(m_pLuminanceColorLabel);
        pRow->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(pGroup);
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
        pRow->addWidget(m_pLuminanceArrowLabel);
        pRow->addSpacing(10);
        // Made the same size as the colour label, because luminanceUpdated takes the colour
        // label's size for both pictures.
        m_pLuminanceGrayLabel =
            NewPreviewLabel(pGroup, m_pLuminanceColorLabel->width(), m_pLuminanceColorLabel->height());
        m_pLuminanceGrayLabel->setToolTip(ToolTip(tr("m_pLuminanceGrayLabel")));
        pRow->addWidget(m_pLuminanceGrayLabel);
        pGroup->hide();
    }
}

// An index out of range gives an empty string, and an entry that names no existing folder gives
// the working directory. An empty entry is returned as it stands, since QDir of an empty path
// means the working directory, which exists.
QString HDROptionsWindow::GetPath(EPaths ePath) const
{
    if (ePath < 0 || ePath >= ePathCount)
        return QString();
    const QString sPath = m_pPathEdit[ePath]->text();
    if (QDir(sPath).exists())
        return sPath;
    return QDir::currentPath();
}

// The entry's text as typed, with no check on the file or on the desktop id.
QString HDROptionsWindow::GetExternal(EExternals eExternal) const
{
    if (eExternal < 0 || eExternal >= eExternalCount)
        return QString();
    return m_pExternalEdit[eExternal]->text();
}

void HDROptionsWindow::defaultClickedSelective(bool bProgram, bool bCalc)
{
    if (bProgram)
    {
        // All entries are emptied first; then editors 1 to 3 get their desktop ids, while entry 0
        // stays empty and is selected.
        for (QLineEdit* pEdit : m_pPathEdit)
            pEdit->setText(QString());
        for (QLineEdit* pEdit : m_pExternalEdit)
            pEdit->setText(QString());
        for (int i = 1; i < eExternalCount; ++i)
            m_pExternalEdit[i]->setText(QLatin1String(kExternalDefaults[i]));
        SelectExternal(0);
        // Checked only when the box is enabled, so a disabled OpenCL box always defaults to
        // unchecked.
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pCompressionSlider->SetValueF(0.2f);
        m_pPreviewSizeSpinBox->setValue(1.0);
    }
    if (bCalc)
    {
        m_pQualitySlider->SetToCenterValue();
        m_pSuperquadricSlider->SetToCenterValue();
        for (int i = 0; i < 4; ++i)
            m_pSampleRateButton[i]->setChecked(i == 1);
        // Called directly so that the kernel preview is painted from the reset sliders and rate;
        // optimizeChanged below does the same for the curve preview.
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->SetToCenterValue();
        optimizeChanged();
        m_pTM3dRSlider->SetValueF(0.2f);
        // Runs luminancePresetSelected through the combo's signal; a combo already at 1 is
        // set again by hand so that the sliders always follow the preset.
        if (m_pLuminancePresetsComboBox->currentIndex() == 1)
            luminancePresetSelected();
        else
            m_pLuminancePresetsComboBox->setCurrentIndex(1);
    }
}

// Resets only the pages that are visible at the moment of the click; the calculation page is
// hidden when it is made and is not a tab.
void HDROptionsWindow::defaultClicked()
{
    defaultClickedSelective(m_pProgramPage->isVisible(), m_pCalcPage->isVisible());
}

// Checks exactly the box at iIndex; an index outside 0 to eExternalCount-1 unchecks every box
// while m_iExternalIdx keeps that index.
void HDROptionsWindow::SelectExternal(int iIndex)
{
    m_iExternalIdx = iIndex;
    for (int i = 0; i < eExternalCount; ++i)
        m_pExternalCheckBox[i]->setChecked(i == iIndex);
}

// When no item carries the locale that COptions holds, the combo stays on whatever entry it
// showed.
void HDROptionsWindow::FromLocale()
{
    const QString sLocale = COptions::getInstance()->GetLocale();
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i)
    {
        if (m_pLanguageComboBox->itemData(i).toString() == sLocale)
        {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

void HDROptionsWindow::FromSettings()
{
    // The language is not read from this file, because Apply hands it to COptions rather than to
    // the file; FromLocale below takes it from there.
    const SafeSettings file(OptionsFilePath());
    const QSettings& settings = file.Settings();

    // Paths and the first editor: a missing (or unreadable) key empties the entry. A path
    // that is not an existing folder, or longer than any path can be, is dropped too, so the
    // next write does not keep it.
    for (int i = 0; i < ePathCount; ++i)
    {
        QString sValue;
        ReadString(settings, kPathKeys[i], sValue);
        if (sValue.size() > kMaxPathLength || (!sValue.isEmpty() && !QFileInfo(sValue).isDir()))
            sValue.clear();
        m_pPathEdit[i]->setText(sValue);
    }
    {
        // sValue starts empty, so a missing or unreadable key empties the first editor's entry.
        QString sValue;
        ReadString(settings, kExternalKeys[0], sValue);
        m_pExternalEdit[0]->setText(sValue);
    }
    // The other editors keep what they hold unless the file has them.
    for (int i = 1; i < eExternalCount; ++i)
    {
        QString sValue;
        if (ReadString(settings, kExternalKeys[i], sValue))
            m_pExternalEdit[i]->setText(sValue);
    }
    // The stored selection is read but never used: after a load the first editor is selected.
    SelectExternal(0);

    double dGamma = 0.0;
    // A missing or non-finite value keeps the box as it is: 2.2 after construction, or the current
    // value when Cancel reloads. A stored 0.05 becomes 0.1.
    if (ReadNumber(settings, "gamma/value", dGamma))
        m_pGammaSpinBox->setValue(std::clamp(dGamma, m_pGammaSpinBox->minimum(), m_pGammaSpinBox->maximum()));

    FromLocale();

    // A disabled box is unchecked whatever the file says.
    if (!m_pOpenCLCheckBox->isEnabled())
    {
        m_pOpenCLCheckBox->setChecked(false);
    }
    else
    {
        bool bOpenCL = false;
        // A missing or unreadable key leaves bOpenCL false.
        ReadBool(settings, "OpenCL/activated", bOpenCL);
        m_pOpenCLCheckBox->setChecked(bOpenCL);
    }
}

bool HDROptionsWindow::Apply(bool bInteractive)
{
    // Set at the start, so it is true even when the write fails.
    m_bApplied = true;

    const QString sPath = OptionsFilePath();
    // The folder is made first so that the save can create the file in it.
    SafeFile::MakeFolders(QFileInfo(sPath).absolutePath());
    bool bWritten = false;
    {
        // Scoped, so the settings object is finished before a failure is reported below.
        SafeSettings file(sPath);
        QSettings& settings = file.Settings();
        // After clear the file holds only the keys written below; any other key that was in it is
        // gone after a successful save.
        settings.clear();
        for (int i = 0; i < ePathCount; ++i)
            settings.setValue(QLatin1String(kPathKeys[i]), m_pPathEdit[i]->text());
        for (int i = 0; i < eExternalCount; ++i)
            settings.setValue(QLatin1String(kExternalKeys[i]), m_pExternalEdit[i]->text());
        settings.setValue(QStringLiteral("external/index"), m_iExternalIdx);
        settings.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
        KQ_UI_SetHDRGammaValue(static_cast<float>(m_pGammaSpinBox->value()));
        // The locale goes to COptions and not to the file.
        COptions::getInstance()->SetLocale(m_pLanguageComboBox->currentData().toString());
        KQ_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
        // The check state is stored as a number, 2 for checked and 0 for unchecked, which ReadBool
        // reads as true and false.
        settings.setValue(QStringLiteral("OpenCL/activated"), static_cast<int>(m_pOpenCLCheckBox->checkState()));
        settings.setValue(QStringLiteral("previewsize/value"), m_pPreviewSizeSpinBox->value());
        KQ_UI_SetPreviewSize(static_cast<float>(m_pPreviewSizeSpinBox->value()));
        // Disabled before the save, and it stays disabled when the save fails.
        m_pApplyButton->setEnabled(false);
        bWritten = file.Save();
    }
    if (bWritten)
        return true;

    // The values stay applied for this session; only the file is behind.
    std::printf("Options could not be written: %s\n", QFile::encodeName(sPath).constData());
    std::fflush(stdout);
    // Only the buttons pass true; construction reports a failure on standard output alone.
    if (bInteractive)
    {
        HDRMessageBox box(this, QMessageBox::Warning, QString(),
                          tr("Die Einstellungen konnten nicht gespeichert werden:") + QStringLiteral("\n") +
                              QDir::toNativeSeparators(sPath),
                          QString(), tr("Ok"));
        box.exec();
    }
    return false;
}

void HDROptionsWindow::applyClicked()
{
    Apply(true);
}

void HDROptionsWindow::confirmClicked()
{
    // The window closes even when saving failed, after the warning has been shown.
    Apply(true);
    close();
}

void HDROptionsWindow::SetControlsSignalsBlocked(bool bBlocked)
{
    // These are the controls that FromSettings writes; blocking them keeps its setText, setValue
    // and setChecked calls from reaching anythingChanged.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pPathEdit[0], m_pPathEdit[1], m_pPathEdit[2], m_pPathEdit[3], m_pExternalEdit[0],
             m_pExternalEdit[1], m_pExternalEdit[2], m_pExternalEdit[3], m_pExternalCheckBox[0],
             m_pExternalCheckBox[1], m_pExternalCheckBox[2], m_pExternalCheckBox[3], m_pGammaSpinBox,
             m_pLanguageComboBox, m_pOpenCLCheckBox, m_pPreviewSizeSpinBox})
        pWidget->blockSignals(bBlocked);
}

void HDROptionsWindow::cancelClicked()
{
    // The stored values go back without counting as changes: no restart warning for the
    // language, and nothing is left to apply.
    SetControlsSignalsBlocked(true);
    FromSettings();
    SetControlsSignalsBlocked(false);
    m_pApplyButton->setEnabled(false);
    close();
}

void HDROptionsWindow::selectPathClicked()
{
    // Falls back to row 0 when the sender is none of the path buttons; the folder dialog starts at
    // the entry's current text.
    int iRow = 0;
    for (int i = 0; i < ePathCount; ++i)
        if (sender() == m_pPathButton[i])
            iRow = i;
    const QString sFolder = QFileDialog::getExistingDirectory(this, tr("Pfad auswählen"), m_pPathEdit[iRow]->text(),
                                                              QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string and leaves the entry unchanged; a chosen folder
    // fires textChanged and so enables the Apply button.
    if (!sFolder.isEmpty())
        m_pPathEdit[iRow]->setText(sFolder);
}

void HDROptionsWindow::selectExternalClicked()
{
    // When the sender is not a choose button, the checked box decides the row; the loop runs
    // downwards, so the lowest checked index wins, and with boxes 1 and 3 checked row 1 is used.
    int iRow = -1;
    for (int i = 0; i < eExternalCount; ++i)
        if (sender() == m_pExternalButton[i])
            iRow = i;
    if (iRow < 0)
    {
        iRow = 0;
        for (int i = eExternalCount - 1; i >= 0; --i)
            if (m_pExternalCheckBox[i]->isChecked())
                iRow = i;
    }
    // An outside editor is an executable; a desktop-file id can be typed into the entry.
    const QString sFile = QFileDialog::getOpenFileName(this, tr("Programm auswählen"), m_pExternalEdit[iRow]->text());
    if (!sFile.isEmpty())
        m_pExternalEdit[iRow]->setText(QDir::toNativeSeparators(sFile));
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    int iRow = 0;
    for (int i = 0; i < eExternalCount; ++i)
        if (sender() == m_pExternalCheckBox[i])
            iRow = i;
    // Exactly one entry stays selected: unchecking the selected one falls back to entry 0.
    SelectExternal(m_pExternalCheckBox[iRow]->isChecked() ? iRow : 0);
    // Called by hand, because the setChecked calls in SelectExternal emit no clicked signal.
    anythingChanged();
}

void HDROptionsWindow::CompressionLevelChanged()
{
    // Reaches the calculation layer on every slider update; Cancel does not undo it.
    KQ_UI_SetCompressionLevel(m_pCompressionSlider->GetValueInt());
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    QPushButton* pSender = nullptr;
    // Manual exclusivity: a click on the already checked button has just unchecked it, and it is
    // checked again below. A sender that is none of the four buttons changes nothing but still
    // enables the Apply button.
    for (QPushButton* pButton : m_pSampleRateButton)
        if (sender() == pButton)
            pSender = pButton;
    if (pSender)
    {
        for (QPushButton* pButton : m_pSampleRateButton)
            pButton->setChecked(false);
        pSender->setChecked(true);
    }
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    const int iWidth = m_pQualityLabel->width();
    const int iHeight = m_pQualityLabel->height();
    // The kernel is a share of the label's size: a slider value of 0.5 gives fScale 0.675 and, on
    // the 101 × 101 label, a 68 × 68 kernel. The clamp keeps each side between 5 pixels and the
    // label's side.
    const float fScale = 0.55f * m_pQualitySlider->GetValueF() + 0.4f;
    const int iKernelWidth = KQ_iclamp(static_cast<int>(static_cast<float>(iWidth) * fScale), 5, iWidth);
    const int iKernelHeight = KQ_iclamp(static_cast<int>(static_cast<float>(iHeight) * fScale), 5, iHeight);
    // A superquadric value of 0.5 gives exponent 3.5, and a value of 1 gives 0.
    const float fExponent = (1.0f - m_pSuperquadricSlider->GetValueF()) * 7.0f;
    PaintIntoLabel(m_pQualityLabel, iKernelWidth, iKernelHeight, [&](unsigned int* pBuffer) {
        return KQ_UI_argb_paintSuperquadricKernel(pBuffer, iKernelWidth, iKernelHeight, iKernelWidth, fExponent);
    });
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const int iWidth = m_pOptimizeLabel->width();
    const int iHeight = m_pOptimizeLabel->height();
    // A slider value of 0 gives exponent 4.0, and a value of 1 gives 0.25.
    const float fExponent = (1.0f - m_pOptimizeSlider->GetValueF()) * 3.75f + 0.25f;
    PaintIntoLabel(m_pOptimizeLabel, iWidth, iHeight, [&](unsigned int* pBuffer) {
        return KQ_UI_argb_paintOptimizeLatitudeExponent(pBuffer, iWidth, iHeight, iWidth, fExponent);
    });
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // The iteration count reaches the calculation layer at once, like the compression level.
    KQ_UI_SetTM3dIterations(m_pTM3dRSlider->GetValueInt());
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int iIndex = m_pLuminancePresetsComboBox->currentIndex();
    // The user entry (index 0), or no selection (-1), leaves the sliders as they are.
    if (iIndex <= 0)
        return;
    float fRed = 0.0f;
    float fGreen = 0.0f;
    float fBlue = 0.0f;
    KQ_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->itemData(iIndex).toInt(), &fRed, &fGreen, &fBlue);
    m_pLuminanceRSlider->SetValueF(fRed);
    m_pLuminanceGSlider->SetValueF(fGreen);
    m_pLuminanceBSlider->SetValueF(fBlue);
    luminanceUpdated();
}

// Keeps the three weights summing to the whole: the moved slider keeps its value and the other two
// share the rest in their current proportion. A signal from any other object is ignored.
void HDROptionsWindow::luminanceSliderUpdated()
{
    HDRSlider* pMoved = nullptr;
    HDRSlider* pFirst = nullptr;
    HDRSlider* pSecond = nullptr;
    if (sender() == m_pLuminanceRSlider)
    {
        pMoved = m_pLuminanceRSlider;
        pFirst = m_pLuminanceGSlider;
        pSecond = m_pLuminanceBSlider;
    }
    else if (sender() == m_pLuminanceGSlider)
    {
        pMoved = m_pLuminanceGSlider;
        pFirst = m_pLuminanceRSlider;
        pSecond = m_pLuminanceBSlider;
    }
    else if (sender() == m_pLuminanceBSlider)
    {
        pMoved = m_pLuminanceBSlider;
        pFirst = m_pLuminanceRSlider;
        pSecond = m_pLuminanceGSlider;
    }
    else
    {
        return;
    }

    {
        // The combo switches to the user entry with its signal blocked, so luminancePresetSelected
        // does not run.
        const QSignalBlocker block(m_pLuminancePresetsComboBox);
        m_pLuminancePresetsComboBox->setCurrentIndex(0);
    }

    const float a = pMoved->GetValueF();
    const float b = pFirst->GetValueF();
    const float c = pSecond->GetValueF();
    // With a at 0.5, b at 0.3 and c at 0.1, b becomes 0.5 × 0.3 / 0.4 = 0.375 and c becomes 0.125.
    // When b + c is 0.01 or less, as when both are 0, the rest is split evenly and no division by
    // a near-zero sum takes place.
    if (b + c > 0.01f)
    {
        pFirst->SetValueF((1.0f - a) * b / (b + c));
        pSecond->SetValueF((1.0f - a) * c / (b + c));
    }
    else
    {
        pFirst->SetValueF((1.0f - a) * 0.5f);
        pSecond->SetValueF((1.0f - a) * 0.5f);
    }

    // The moved slider takes what the other two leave, in the sliders' own steps, so the
    // three always add up to the whole range. When a moved slider at its minimum leaves the
    // other two rounding up past the whole, the larger one gives the excess back.
    const int iSpan = pMoved->maximum() - pMoved->minimum();
    int iFirst = pFirst->GetValueInt() - pFirst->minimum();
    int iSecond = pSecond->GetValueInt() - pSecond->minimum();
    const int iExcess = iFirst + iSecond - iSpan;
    // With a span of 100, a moved slider at its minimum and the others at 51 and 50, the excess is
    // 1: the first drops to 50 and the moved slider gets 100 − 50 − 50 = 0.
    if (iExcess > 0)
    {
        if (iFirst >= iSecond)
            iFirst -= iExcess;
        else
            iSecond -= iExcess;
        pFirst->SetValueInt(pFirst->minimum() + iFirst);
        pSecond->SetValueInt(pSecond->minimum() + iSecond);
    }
    pMoved->SetValueInt(pMoved->minimum() + iSpan - iFirst - iSecond);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const float fRed = m_pLuminanceRSlider->GetValueF();
    const float fGreen = m_pLuminanceGSlider->GetValueF();
    const float fBlue = m_pLuminanceBSlider->GetValueF();
    const int iWidth = m_pLuminanceColorLabel->width();
    const int iHeight = m_pLuminanceColorLabel->height();

    // The colour circle is painted once, on the first call that has a size, and its buffer stays
    // in m_pColorCircleBuffer. A failed allocation leaves the member null and is retried on the
    // next call; a failed paint keeps the buffer, so the circle is never tried again.
    if (!m_pColorCircleBuffer && iWidth > 0 && iHeight > 0)
    {
        m_pColorCircleBuffer.reset(new (std::nothrow) unsigned int[size_t(iWidth) * size_t(iHeight)]);
        if (m_pColorCircleBuffer &&
            KQ_UI_argb_paintColorCircle(m_pColorCircleBuffer.get(), iWidth, iHeight, iWidth) == KQ_OK)
        {
            QImage image(reinterpret_cast<const uchar*>(m_pColorCircleBuffer.get()), iWidth, iHeight, iWidth * 4,
                         QImage::Format_ARGB32);
            HDRPixmapCreator creator(&image);
            m_pLuminanceColorLabel->setPixmap(creator.m_Pixmap);
        }
    }

    // The grey circle is painted again on every call from the three current weights.
    PaintIntoLabel(m_pLuminanceGrayLabel, iWidth, iHeight, [&](unsigned int* pBuffer) {
        return KQ_UI_argb_paintColorCircleGreyscale(pBuffer, iWidth, iHeight, iWidth, fRed, fGreen, fBlue);
    });
    anythingChanged();
}

void HDROptionsWindow::tabChanged(int index)
{
    // Index 0 takes the program text and any other index the calculation text; both are
    // translation keys.
    const QString sText = index == 0 ? tr("HDROptionsWindow Programm MAC") : tr("HDROptionsWindow Berechnung");
    // With an information dock, the dock shows the text and the window's browser copies the dock's
    // rendered HTML; without one, the browser gets the text directly.
    if (InfoDock())
    {
        InfoDock()->UpdateText(sText);
        if (m_pInfoBrowser)
            m_pInfoBrowser->setHtml(InfoDock()->m_pTextBrowser->document()->toHtml());
    }
    else if (m_pInfoBrowser)
    {
        m_pInfoBrowser->setHtml(sText);
    }
}

void HDROptionsWindow::anythingChanged()
{
    // Every change of the language combo that reaches this slot shows the restart warning; changes
    // made with signals blocked, or before the connection exists, do not.
    if (sender() == m_pLanguageComboBox)
    {
        HDRMessageBox box(this, QMessageBox::Warning, QString(), tr("Erfordert einen Neustart des Programms."),
                          QString(), tr("Ok"));
        box.exec();
    }
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::showEvent(QShowEvent* pEvent)
{
    // Reset on each showing; Apply sets it again.
    m_bApplied = false;
    if (InfoDock())
        InfoDock()->m_sSavedText = InfoDock()->m_sText;
    // setCurrentIndex(0) emits nothing when tab 0 is already current, so tabChanged is called by
    // hand in that case.
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);
    // Any change made before the window appears does not count as pending.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(pEvent);
}

void HDROptionsWindow::done(int r)
{
    // Puts back the dock text saved in showEvent, whichever button closed the window.
    if (InfoDock())
        InfoDock()->UpdateText(InfoDock()->m_sSavedText);
    HDRInfoDialog::done(r);
}
