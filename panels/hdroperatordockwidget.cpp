/*
 * Builds the HDR operator panel from the operator catalogue XML: each listed operator becomes a
 * list row with its own stacked page of sliders, and m_pppSliders indexes those sliders by row and
 * slot. Choosing a preset writes its values into the sliders and selects its operator. Any slider,
 * operator or smoothing change runs CheckPreset, which falls back to the custom entry once the
 * values stop matching. The smoothing combo offers four levels per row and writes slot 4. Handlers
 * that change the operator or its values emit operatorUpdated; readers take the kernel name and a
 * 144-float block, and project files keep every slider value.
 */
#include "panels/hdroperatordockwidget.h"

#include "services/stylesheet.h"
#include "widgets/hdrslider.h"
#include "calc/safefile.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Set at the end of the constructor and cleared by the destructor only when it still points at
// this panel.
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

// Read once by the constructor, so changing it affects only panels built afterwards.
QString HDROperatorDockWidget::s_strCataloguePath = QStringLiteral(":/operators/HDROperators.xml");

namespace
{
// Catalogue texts are looked up under the catalogue's file name as translation context, the same
// context as the s_szCatalogueTexts entries.
const char* const kCatalogueContext = "HDROperators.xml";

QString CatalogueText(const QString& sKey)
{
    // The key goes through UTF-8 because the catalogue keys hold umlauts such as "Glättung"; an
    // untranslated key comes back unchanged.
    return QCoreApplication::translate(kCatalogueContext, sKey.toUtf8().constData());
}

// Which catalogue operators the panel offers.
bool IsListed(const QDomElement& op)
{
    // A missing "version" reads as 0 and passes the limit, but a missing "visible" fails. Both
    // passes of the constructor use this filter, so list row r, slider row r and stack page r stay
    // the same operator.
    return op.attribute(QStringLiteral("visible")) == QLatin1String("1") &&
           op.attribute(QStringLiteral("version")).toInt() <= 200;
}

// Whole-number attributes; text such as "0.0" or "abc" counts 0.
int IntAttribute(const QDomElement& e, const char* szName)
{
    // A missing attribute also reads 0, so a parameter without "order" is placed with order 0.
    return e.attribute(QLatin1String(szName)).toInt();
}

}  // namespace

// The catalogue's translated attribute texts, for the translation files (the catalogue is
// not source code, so they are marked here). The groove styles are passed through the
// translator too but are not texts.
const char* const HDROperatorDockWidget::s_szCatalogueTexts[] = {
    QT_TRANSLATE_NOOP("HDROperators.xml", "Durchschnitt"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Entropie"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Luminanz Distanz"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Farbmix"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Luminanz Entropie"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Luminanz RGB"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "lineare Luminanz"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "logarithmische Luminanz"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "quadrische Luminanz"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Farbsättigung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "absolute Distanz"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Focus Stacking RGB"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Focus Stacking Varianz"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Halo-Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Glättung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "niedrig"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hoch"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "gering"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "scharf"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "weich"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hart"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Halo Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Glättung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRaverage"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelFastHDRentropy"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelFastHDRdistance"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelFastHDRrgrbgb"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRlumentropy"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRlumrgb"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRlinear"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRloglinear"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRquadriclinear"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRsatlig"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelFastHDRabsdist"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRfocusstackrgb"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip KQ_calcPixelHDRfocusstackvar"),
    nullptr,
};

// The entry texts are translation keys of the panel.
const SHDRPreset HDROperatorDockWidget::s_HDRPresets[PresetCount] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset custom"), {-1, 0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"), {0, 0.01f, 0, 0.2f, 0.5f, 0}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"), {1, 0.01f, 0.5f, 0, 0.5f, 0}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"), {1, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"), {1, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"), {1, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"), {2, 0.01f, 0.5f, 0, 0.5f, 0}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"), {2, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"), {2, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"), {2, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"), {3, 0.01f, 0.2f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"), {3, 0.01f, 0.2f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"), {3, 0.01f, 0.2f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"), {4, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"), {4, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"), {4, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"), {5, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"), {5, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"), {5, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"), {6, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"), {6, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"), {6, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"), {7, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"), {7, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"), {7, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"), {8, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"), {8, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"), {8, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"), {9, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"), {9, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"), {9, 0.01f, 0.5f, 0.1f, 0.5f, 1}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"), {10, 0.01f, 0.5f, 0, 0.5f, 0}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"), {10, 0.01f, 0.5f, 0, 0.5f, 0.25f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"), {10, 0.01f, 0.5f, 0, 0.5f, 0.5f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"), {10, 0.01f, 0.5f, 0.1f, 0.5f, 0.75f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"), {11, 0.01f, 0.5f, 0, 0, 0.02f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"), {11, 0.01f, 0.5f, 0, 0, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"), {11, 0.01f, 0.5f, 0, 0, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"), {12, 0.01f, 0.5f, 0, 0, 0.02f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"), {12, 0.01f, 0.5f, 0, 0, 0.05f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"), {12, 0.01f, 0.5f, 0, 0, 0.1f}},
};

// Picks one of three tables by list row. Rows 1, 2 and 10 get table 0, rows 11 and above get table
// 2, and every other row gets table 1. Example: row 11 gives 0.02, 0.04, 0.07, 0.1; row 5 gives
// 0.1, 0.25, 0.5, 1.0.
void HDROperatorDockWidget::SmoothingLevels(int iRow, float pfLevels[4])
{
    static const float s_Levels[3][4] = {{0.0f, 0.25f, 0.5f, 0.75f}, {0.1f, 0.25f, 0.5f, 1.0f}, {0.02f, 0.04f, 0.07f, 0.1f}};
    const int iTable = (iRow == 1 || iRow == 2 || iRow == 10) ? 0 : (iRow >= 11 ? 2 : 1);
    // Copies four floats, so the caller must supply room for four.
    std::memcpy(pfLevels, s_Levels[iTable], sizeof(s_Levels[iTable]));
}

// ---------------------------------------------------------------------------------------

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* pParent)
    : QListWidget(pParent)
{
    // The action belongs to the list and is reused by every context menu; without a matching theme
    // icon it shows an empty icon.
    m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault"), QIcon()), tr("zurücksetzen"), this);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // The emitted item is the one contextMenuEvent remembered, not the current item, so a reset
    // can hit a row other than the selected one.
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* pEvent)
{
    // The item is stored before the menu opens because the triggered action reaches contextClick
    // while exec is still running.
    m_pContextItem = itemAt(pEvent->pos());
    // Over empty list space no menu appears, and the stored item becomes null.
    if (m_pContextItem)
    {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        // exec blocks until the menu closes; the base handler runs afterwards either way.
        menu.exec(pEvent->globalPos());
    }
    QListWidget::contextMenuEvent(pEvent);
}

// ---------------------------------------------------------------------------------------

HDROperatorDockWidget::HDROperatorDockWidget(const QString& sTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(sTitle, pParent, flags)
{
    // If the file cannot be opened or parsed, the document stays empty and the panel is built with
    // zero operators, no pages and only the custom preset.
    QDomDocument catalogue;
    {
        QFile file;
        if (SafeFile::OpenForReading(file, s_strCataloguePath))
        {
            QString sError;
            int iLine = 0, iColumn = 0;
            if (!catalogue.setContent(&file, &sError, &iLine, &iColumn))
            {
                std::printf("ERROR in HDROperators.xml: %s at line %d column %d\n", sError.toLocal8Bit().constData(),
                            iLine, iColumn);
                std::fflush(stdout);
                // Resetting discards the partly parsed content, so a broken catalogue never yields
                // a partial operator list.
                catalogue = QDomDocument();
            }
        }
    }
    // elementsByTagName searches all descendants, so operator elements nested anywhere under the
    // root are found, in document order.
    const QDomNodeList operators = catalogue.documentElement().elementsByTagName(QStringLiteral("operator"));

    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    m_pOperatorList = new _QListWidgetWithContextMenu;
    // The list width follows the content widget's width at construction time, minus 20.
    m_pOperatorList->setFixedWidth(m_pContentWidget->width() - 20);

    for (int i = 0; i < operators.count(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        if (!IsListed(op))
            continue;
        // Counts only listed operators; this count sizes the slider table and bounds every later
        // row check.
        ++m_uiOperatorCount;
        auto* pItem = new QListWidgetItem(CatalogueText(op.attribute(QStringLiteral("name"))));
        // The kernel name is kept in UserRole for GetKernelName and for the tooltip key in
        // listItemEntered.
        pItem->setData(Qt::UserRole, op.attribute(QStringLiteral("kernel")));
        m_pOperatorList->addItem(pItem);
        // The first listed operator becomes current before any signal is connected, so
        // operatorSelected does not run for it here.
        if (m_uiOperatorCount == 1)
            m_pOperatorList->setCurrentItem(pItem);
    }
    // One 18-pixel line per operator plus one spare line: for example, 13 operators give a height
    // of 252.
    m_pOperatorList->setFixedHeight(18 * (int(m_uiOperatorCount) + 1));
    // Slider rows are value-initialised by the trailing (), so every slot without a slider stays
    // null, and the other methods test for that null.
    m_pppSliders = new HDRSlider**[m_uiOperatorCount];
    for (unsigned int r = 0; r < m_uiOperatorCount; ++r)
        m_pppSliders[r] = new HDRSlider*[SlotCount]();

    // The preset group; it stays hidden but keeps the preset choice in step.
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"));
    m_pContentLayout->addWidget(m_pPresetGroupBox);
    m_pContentLayout->addWidget(m_pOperatorList);
    m_pPresetGroupBox->setFixedHeight(50);
    m_pPresetGroupBox->setToolTip(QStringLiteral("<qt>") + tr("tooltip HDRPreset Groupbox") + QStringLiteral("</qt>"));
    auto* pPresetLayout = new QVBoxLayout(m_pPresetGroupBox);
    pPresetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new QComboBox;
    m_pPresetComboBox->setFixedWidth(282);
    m_pPresetComboBox->setMaxVisibleItems(PresetCount);
    pPresetLayout->addWidget(m_pPresetComboBox);
    // A preset is offered only when its operator row exists; row 0 is the custom entry. The
    // table's operator rows never decrease, so only trailing presets drop out, and combo index
    // equals table index wherever the preset handlers use it.
    for (int r = 0; r < PresetCount; ++r)
        if (r == 0 || s_HDRPresets[r].fValues[0] < float(m_uiOperatorCount))
            m_pPresetComboBox->addItem(tr(s_HDRPresets[r].szName));
    // Index 4 is "Entropie weich". The combo signal is not connected yet and the sliders do not
    // exist, so this only marks the choice and applies no values.
    if (m_pPresetComboBox->count() > DefaultPreset)
        m_pPresetComboBox->setCurrentIndex(DefaultPreset);
    m_pContentLayout->addSpacing(-5);
    m_pContentLayout->addSpacing(10);

    // Its title and entries are filled by updateSmoothingComboBox.
    m_pSmoothingGroupBox = new QGroupBox;
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(QStringLiteral("<qt>") + tr("tooltip HDRSmoothing Groupbox") + QStringLiteral("</qt>"));
    auto* pSmoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    pSmoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new QComboBox;
    pSmoothingLayout->addWidget(m_pSmoothingComboBox);
    m_pContentLayout->addSpacing(7);

    m_pParameterGroupBox = new QGroupBox;
    m_pContentLayout->addWidget(m_pParameterGroupBox);
    auto* pParameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    pParameterLayout->setContentsMargins(0, 0, 0, 0);
    // Holds one page per listed operator, in list order, so the list row can serve directly as the
    // page index.
    m_pParameterStack = new QStackedWidget;
    pParameterLayout->addWidget(m_pParameterStack);

    // Together with the connection to itemDoubleClicked below, a context-menu reset does the same
    // as a double click on the item.
    connect(m_pOperatorList->m_pResetAction, &QAction::triggered, m_pOperatorList,
            &_QListWidgetWithContextMenu::contextClick);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
    // Qt calls slots in connection order, so the page switches before operatorSelected runs.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // itemEntered fires without a pressed button only while mouse tracking is on, hence the next
    // line.
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);
    m_pOperatorList->setMouseTracking(true);

    const QString sPageStyle = ReplaceStyleSheetCodes(QStringLiteral(
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
        "stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }"));
    // Set once: every style sheet change polishes all pages added so far again.
    m_pParameterStack->setStyleSheet(sPageStyle);
    unsigned int uiRow = 0;
    // The second pass repeats the first pass's filter, and uiRow counts only listed operators, so
    // the pages and slider rows line up with the list rows.
    for (int i = 0; i < operators.count(); ++i)
    {
        const QDomElement op = operators.at(i).toElement();
        if (!IsListed(op))
            continue;
        auto* pPage = new QWidget;
        m_pParameterStack->addWidget(pPage);
        auto* pPageLayout = new QVBoxLayout(pPage);
        pPageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

        const QDomNodeList parameters = op.elementsByTagName(QStringLiteral("parameter"));
        const int n = parameters.count();
        // Outer loop over order values, inner loop over every parameter: sliders are added in
        // ascending "order", and ties keep document order. Example: orders 2, 0, 1 add slots 1, 2,
        // 0. A parameter whose order lies outside 0..n-1 never gets a slider.
        for (int o = 0; o < n; ++o)
        {
            // iSlot is the parameter's position among all of the operator's parameter elements,
            // hidden ones included, so a hidden or non-slider parameter leaves its slot null.
            for (int iSlot = 0; iSlot < n; ++iSlot)
            {
                const QDomElement par = parameters.at(iSlot).toElement();
                if (IntAttribute(par, "order") != o)
                    continue;
                if (par.attribute(QStringLiteral("visible")) != QLatin1String("1") ||
                    par.attribute(QStringLiteral("type")) != QLatin1String("slider"))
                    continue;
                // Slots beyond the parameter block have nowhere to put their value.
                if (iSlot >= SlotCount)
                    continue;
                // The slider takes its integer range from min and max, and a negative "grating"
                // becomes 0. The style attribute also goes through the translator.
                auto* pSlider = new HDRSlider(pPage, CatalogueText(par.attribute(QStringLiteral("name"))),
                                              CatalogueText(par.attribute(QStringLiteral("low"))),
                                              CatalogueText(par.attribute(QStringLiteral("high"))),
                                              par.attribute(QStringLiteral("unit")), IntAttribute(par, "min"),
                                              IntAttribute(par, "max"), 5, unsigned(std::max(0, IntAttribute(par, "grating"))),
                                              false, CatalogueText(par.attribute(QStringLiteral("style"))));
                m_pppSliders[uiRow][iSlot] = pSlider;
                pPageLayout->addWidget(pSlider);
                pSlider->setToolTip(QStringLiteral("<qt>") + CatalogueText(par.attribute(QStringLiteral("tooltip"))) +
                                    QStringLiteral("</qt>"));
                // A missing default reads as 0. It becomes both the starting value and the centre
                // value that ResetValues returns to.
                const float fDefault = par.attribute(QStringLiteral("default")).toFloat();
                pSlider->SetValueF(fDefault);
                pSlider->SetCenterValueF(fDefault);
                connect(pSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
        // Counts pages even when an operator has no sliders, keeping the rows in step with the
        // list.
        ++uiRow;
    }

    // The preset group stays in the layout but hidden, while its combo keeps tracking the preset
    // choice.
    m_pPresetGroupBox->hide();
    g_pHDROperatorDockWidget = this;
    m_pContentWidget->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
    // Only the pointer arrays are freed here. Each slider is created with its page as parent and
    // lives in that page's layout, so Qt deletes it along with the page.
    for (unsigned int r = 0; r < m_uiOperatorCount; ++r)
        delete[] m_pppSliders[r];
    delete[] m_pppSliders;
}

HDRSlider* HDROperatorDockWidget::Slider(unsigned int uiRow, int iSlot) const
{
    // Guards both indices, so callers may ask for any row or slot and get null instead.
    if (uiRow >= m_uiOperatorCount || iSlot < 0 || iSlot >= SlotCount)
        return nullptr;
    return m_pppSliders[uiRow][iSlot];
}

QString HDROperatorDockWidget::GetKernelName() const
{
    const QListWidgetItem* pItem = m_pOperatorList->currentItem();
    // Empty when no row is current, for example with an empty catalogue.
    return pItem ? pItem->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetParameterValues(float* pfValues) const
{
    // The caller must supply ParameterCount (144) floats. All are zeroed first, so with no current
    // row, or no slider in a slot, the value stays 0.
    std::memset(pfValues, 0, sizeof(float) * ParameterCount);
    const int iRow = m_pOperatorList->currentRow();
    if (iRow < 0 || unsigned(iRow) >= m_uiOperatorCount)
        return;
    for (int i = 0; i < SlotCount; ++i)
        if (const HDRSlider* pSlider = m_pppSliders[iRow][i])
            pfValues[i * FloatsPerSlot] = pSlider->GetValueF();
}

void HDROperatorDockWidget::ResetPreset()
{
    // The guard covers a catalogue too short to offer the default preset.
    if (m_pPresetComboBox->count() > DefaultPreset)
        m_pPresetComboBox->setCurrentIndex(DefaultPreset);
}

void HDROperatorDockWidget::ResetAllValues()
{
    // Sliders are reset with their signals blocked, so nothing reacts until the row change below.
    for (unsigned int r = 0; r < m_uiOperatorCount; ++r)
        ResetValues(r);
    if (m_uiOperatorCount > 0)
        m_pOperatorList->setCurrentRow(m_uiOperatorCount > 1 ? 1 : 0);
}

void HDROperatorDockWidget::ResetValues(unsigned int uiRow)
{
    if (uiRow >= m_uiOperatorCount)
        return;
    for (int i = 0; i < SlotCount; ++i)
        if (HDRSlider* pSlider = m_pppSliders[uiRow][i])
        {
            // Blocking stops one valueUpdated per slider; callers run CheckPreset and emit once
            // afterwards.
            const QSignalBlocker block(pSlider);
            pSlider->SetToCenterValue();
        }
}

bool HDROperatorDockWidget::IsChangedToPreset() const
{
    // Returns true when the panel does not match the chosen preset.
    const int iIndex = m_pPresetComboBox->currentIndex();
    // Without a current entry (the batch window can leave the combo so) the choice is custom.
    if (iIndex < 0 || iIndex >= PresetCount)
        return true;
    // Entry 0 (custom) has operator -1, so it always counts as changed.
    const int iOp = int(s_HDRPresets[iIndex].fValues[0]);
    // A preset whose operator is not the selected row counts as changed.
    if (iOp < 0 || iOp != m_pOperatorList->currentRow() || unsigned(iOp) >= m_uiOperatorCount)
        return true;
    // Slots 0..4 are compared by exact float equality against preset values 1..5. Slots without a
    // slider are skipped, and slots 5..8 are never compared.
    for (int i = 0; i < 5; ++i)
        if (const HDRSlider* pSlider = m_pppSliders[iOp][i])
            if (pSlider->GetValueF() != s_HDRPresets[iIndex].fValues[i + 1])
                return true;
    return false;
}

void HDROperatorDockWidget::CheckPreset()
{
    // When the combo already shows the custom entry, setting it again changes nothing and emits
    // nothing. Otherwise comboBoxIndexChanged(0) runs and returns without touching a slider.
    if (IsChangedToPreset())
        m_pPresetComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::GetInfoText(QString& sText)
{
    sText = tr("HDROperatorDockWidget");
}

void HDROperatorDockWidget::comboBoxIndexChanged(int iIndex)
{
    // Rejects -1, which the combo emits when it is cleared or left without an entry.
    if (iIndex < 0 || iIndex >= PresetCount)
        return;
    const int iOp = int(s_HDRPresets[iIndex].fValues[0]);
    if (iOp < 0 || unsigned(iOp) >= m_uiOperatorCount)
        return;
    // Writes slots 0..4 of the preset's operator; slots without a slider are skipped.
    for (int i = 0; i < 5; ++i)
        if (HDRSlider* pSlider = m_pppSliders[iOp][i])
            pSlider->SetValueF(s_HDRPresets[iIndex].fValues[i + 1]);
    // If the row changes, operatorSelected also runs through currentRowChanged and emits
    // operatorUpdated as well.
    m_pOperatorList->setCurrentRow(iOp);
    // Refreshed here because setCurrentRow does nothing when the preset's operator is already
    // selected.
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::operatorSelected(int)
{
    CheckPreset();
    updateSmoothingComboBox();
    const QListWidgetItem* pItem = m_pOperatorList->currentItem();
    // The parameter group is titled with the operator's display name.
    m_pParameterGroupBox->setTitle(pItem ? pItem->text() : QString());
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    CheckPreset();
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* pItem)
{
    if (!pItem)
        return;
    // Returns the item's row to its catalogue defaults, the centre values set in the constructor.
    ResetValues(unsigned(m_pOperatorList->row(pItem)));
    CheckPreset();
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* pItem)
{
    if (!pItem)
        return;
    // Builds the key "tooltip " plus the kernel name, as listed among s_szCatalogueTexts, for
    // example "tooltip KQ_calcPixelHDRaverage".
    m_pOperatorList->setToolTip(QStringLiteral("<qt>") +
                                CatalogueText(QStringLiteral("tooltip ") + pItem->data(Qt::UserRole).toString()) +
                                QStringLiteral("</qt>"));
}

void HDROperatorDockWidget::smoothingSelected(int iIndex)
{
    // Index 0 "individuell" and -1 (cleared combo) change nothing.
    if (iIndex <= 0)
        return;
    const int iRow = m_pOperatorList->currentRow();
    if (iRow >= 0 && unsigned(iRow) < m_uiOperatorCount)
        if (HDRSlider* pSlider = m_pppSliders[iRow][4])
            pSlider->SetValueF(m_pSmoothingComboBox->itemData(iIndex).toFloat());
    {
        // Blocked so that comboBoxIndexChanged does not run on the switch to the custom entry.
        const QSignalBlocker block(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(0);
    }
    emit operatorUpdated();
}

void HDROperatorDockWidget::updateSmoothingComboBox()
{
    // Blocked so that clear and addItem do not call smoothingSelected.
    const QSignalBlocker block(m_pSmoothingComboBox);
    const QListWidgetItem* pItem = m_pOperatorList->currentItem();
    m_pSmoothingGroupBox->setTitle((pItem ? pItem->text() : QString()) + QStringLiteral(" ") + tr("Glättung"));
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    const int iRow = m_pOperatorList->currentRow();
    // Row 0 and invalid rows get only "individuell", with the combo disabled.
    if (iRow <= 0 || unsigned(iRow) >= m_uiOperatorCount)
    {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    float fLevels[4];
    SmoothingLevels(iRow, fLevels);
    const char* const szLevels[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"),
                                     QT_TR_NOOP("sehr weich")};
    for (int i = 0; i < 4; ++i)
        m_pSmoothingComboBox->addItem(tr(szLevels[i]), fLevels[i]);
    // Slot 4 is the smoothing slider; without it the combo stays on "individuell".
    const HDRSlider* pSmoothing = m_pppSliders[iRow][4];
    if (!pSmoothing)
        return;
    const float fValue = pSmoothing->GetValueF();
    for (int i = 0; i < 4; ++i)
        if (std::abs(fLevels[i] - fValue) < 0.01f)
        {
            m_pSmoothingComboBox->setCurrentIndex(i + 1);
            break;
        }
}

// ---------------------------------------------------------------------------------------
// Project share

void HDROperatorDockWidget::SaveProject(QSettings& settings, QString const&) const
{
    // A combo without a current entry is the custom choice.
    settings.setValue(QStringLiteral("OperatorDock/Preset"), std::max(0, m_pPresetComboBox->currentIndex()));
    // Saves -1 when no row is current; LoadProject turns that into row 0.
    settings.setValue(QStringLiteral("OperatorDock/Operator"), m_pOperatorList->currentRow());
    for (unsigned int r = 0; r < m_uiOperatorCount; ++r)
        for (int i = 0; i < SlotCount; ++i)
            if (const HDRSlider* pSlider = m_pppSliders[r][i])
                settings.setValue(QString::asprintf("OperatorDock/Operator%04u/Parameter%04d", r, i),
                                  QVariant(pSlider->GetValueF()));
}

void HDROperatorDockWidget::LoadProject(QSettings& settings, QString const&)
{
    // Blocks only this panel's own signals such as operatorUpdated; list, slider and combo signals
    // still reach the handlers.
    const QSignalBlocker block(this);
    for (unsigned int r = 0; r < m_uiOperatorCount; ++r)
        for (int i = 0; i < SlotCount; ++i)
            if (HDRSlider* pSlider = m_pppSliders[r][i])
                pSlider->SetValueF(
                    settings.value(QString::asprintf("OperatorDock/Operator%04u/Parameter%04d", r, i), 0).toFloat());
    // Out-of-range rows and indices would leave the panel without an operator or preset.
    int iRow = settings.value(QStringLiteral("OperatorDock/Operator"), 0).toInt();
    // -1 from an older save, or a row beyond the current catalogue, falls back to row 0.
    if (iRow < 0 || unsigned(iRow) >= m_uiOperatorCount)
        iRow = 0;
    if (m_uiOperatorCount > 0)
        m_pOperatorList->setCurrentRow(iRow);
    // The row may have been current already: show the loaded smoothing either way.
    updateSmoothingComboBox();
    int iPreset = settings.value(QStringLiteral("OperatorDock/Preset"), 0).toInt();
    // The preset is set last, after the row change and its CheckPreset. Choosing a new preset
    // index runs comboBoxIndexChanged, which writes that preset's values over the loaded ones for
    // its operator.
    if (iPreset < 0 || iPreset >= m_pPresetComboBox->count())
        iPreset = 0;
    m_pPresetComboBox->setCurrentIndex(iPreset);
}
