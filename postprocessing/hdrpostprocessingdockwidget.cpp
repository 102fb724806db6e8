/*
 * Builds the post-processing dock: a tone-mapping list, a filter list whose items can be shown or
 * hidden by type, a chain list of chosen steps, two hidden groups, and a stacked area with one
 * parameter page per operator. The constructor creates the widgets first; then ReadCatalogue walks
 * the XML operator catalogue. For each shown operator it appends a list item, a template
 * SOperator, a parameter page and that page's SParameterSet, so index k names the same operator in
 * m_OperatorItems, m_Operators, m_ParameterSets and the stacked area. Items carry their catalogue
 * id under Qt::UserRole, which the Find helpers use to go from an item or chain row back to k.
 * Context-menu requests of the lists are routed through hidden buttons, so each button group has a
 * single handler.
 */
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "calc/KQ_calc.h"
#include "calc/safefile.h"
#include "panels/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"

// Set by the constructor; the destructor clears it only while it still points at that instance.
HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

// Indexed by type code, in the order of s_szTypeNames. filterButtonClicked also uses the
// background colour to tell an item's type, so the seven entries must stay distinct.
const QColor HDRPostProcessingDockWidget::s_PPOperatorColors[7] = {
    QColor(255, 127, 57, 28), QColor(248, 255, 57, 28), QColor(118, 255, 57, 28), QColor(57, 255, 211, 28),
    QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28), QColor(255, 57, 178, 28)};

// The index is the type code TypeCode returns; entry 6 is also the fallback for unknown types.
const char* const HDRPostProcessingDockWidget::s_szTypeNames[7] = {"tonemapping", "enhance", "geometry", "exposure",
                                                                   "color",       "smooth",  "artwork"};

namespace {

// One translation context for every catalogue string, so names, labels and tooltips from the XML
// are all looked up under it.
const char* const s_szCatalogueContext = "PPOperators.xml";

QString CatalogueText(QString const& text)
{
    // translate takes the source text as bytes, here its UTF-8 form, and returns the text
    // unchanged when no translation exists.
    return QCoreApplication::translate(s_szCatalogueContext, text.toUtf8().constData());
}

QString Tip(QString const& translated)
{
    return QStringLiteral("<qt>") + translated + QStringLiteral("</qt>");
}

bool IsShown(QDomElement const& e)
{
    // Visibility depends on the visible and version attributes together; it is applied to
    // operators and to each of their parameters.
    return CPostProcessing::IsShownInCatalogue(e.attribute("visible"), e.attribute("version"));
}

QList<QDomElement> Children(QDomElement const& op, const char* szKind)
{
    QList<QDomElement> list;
    // elementsByTagName searches all descendants in document order, not only direct children.
    const QDomNodeList nodes = op.elementsByTagName(QString::fromLatin1(szKind));
    for (int i = 0; i < nodes.count(); ++i) list.append(nodes.at(i).toElement());
    return list;
}

// The layer combo stores each entry's index as its data, so this order fixes the value each layer
// mode carries.
const char* const s_szLayerModes[30] = {
    "00 Layer Normal",       "01 Layer Lighten",      "02 Layer Darken",        "03 Layer Multiply",
    "04 Layer Average",      "05 Layer Length",       "06 Layer DoubleDistance", "PS Layer Difference",
    "PS Layer Negation",     "PS Layer Screen",       "PS Layer Exclusion",     "11 Layer Square Divide",
    "PS Layer Soft Light",   "PS Layer Hard Light",   "14 Layer Color Dodge",   "15 Layer Color Burn",
    "16 Layer Linear Dodge", "17 Layer Linear Burn",  "PS Layer Linear Light",  "PS Layer Vivid Light",
    "PS Layer Pin Light",    "PS Layer Hard Mix",     "PS Layer Reflect",       "PS Layer Glow",
    "PS Layer Phoenix",      "25 Layer Divide",       "26 Layer Cubic",         "27 Layer Euclidean",
    "28 Layer Color Expand", "29 Layer Color Compress"};

}  // namespace

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(QString const& title, QWidget* pParent,
                                                         Qt::WindowFlags flags, QString const& catalogPath)
    : HDRDockWidget(title, pParent, flags), IProject()
{
    // A fixed-size content keeps every list at its full height; the dock scrolls instead.
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(19);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    // Published before any list or section exists; the destructor clears it again.
    g_pHDRPostProcessingDockWidget = this;

    // The catalogue is read first; a broken one still leaves a working, empty panel.
    QDomDocument document;
    QFile file;
    bool bCatalogue = false;
    // A file that cannot be opened leaves bCatalogue false without a message; only a parse error
    // prints its line and column.
    if (SafeFile::OpenForReading(file, catalogPath)) {
        const QByteArray xml = file.readAll();
        file.close();
        QString strError;
        int iLine = 0, iColumn = 0;
        bCatalogue = document.setContent(xml, &strError, &iLine, &iColumn);
        if (!bCatalogue) {
            std::printf("ERROR in PPOperators.xml: %s at line %d column %d\n", strError.toUtf8().constData(), iLine,
                        iColumn);
            std::fflush(stdout);
        }
    }

    // Tone-mapping section.
    m_pTonemappingSection = new HDRCollapsible(m_pContentWidget);
    m_pTonemappingSection->SetHeader(tr("Tonemapping"));
    m_pTonemappingSection->setMaximumWidth(290);
    m_pTonemappingSection->setStyleSheet("padding-top: 0px;");
    m_pTonemappingSection->setToolTip(Tip(tr("tooltip Tonemapping groupBox")));
    m_pContentLayout->addWidget(m_pTonemappingSection);
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingSection->AddWidget(m_pTonemappingList, true, true);
    m_pTonemappingList->setFixedWidth(256);
    m_pTonemappingList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTonemappingList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Negative spacing pulls the filter section up against the tone-mapping section.
    m_pContentLayout->addSpacing(-14);

    // Filter section with its (hidden) filter buttons and the filter list.
    m_pFilterSection = new HDRCollapsible(m_pContentWidget);
    m_pFilterSection->SetHeader(tr("Post-Processing Filter"));
    m_pFilterSection->setMaximumWidth(290);
    m_pFilterSection->setStyleSheet("padding-top: 0px;");
    m_pFilterSection->setToolTip(Tip(tr("tooltip Post-Processing Filter groupBox")));
    m_pContentLayout->addWidget(m_pFilterSection);
    m_pFilterButtonRow = new QHBoxLayout();
    m_pFilterButtonRow->setContentsMargins(11, 5, 11, 5);
    removeFilterButtonMargins();
    static const char* const s_szCategoryTips[6] = {
        QT_TR_NOOP("Kantenfilter"), QT_TR_NOOP("Geometriefilter"), QT_TR_NOOP("Belichtungsfilter"),
        QT_TR_NOOP("Farbfilter"),   QT_TR_NOOP("Glättungsfilter"), QT_TR_NOOP("künstlerische Filter")};
    // eFilterAll and eFilterNone act on every item. Every other index k is a checkable category
    // button coloured s_PPOperatorColors[k], which is the colour of items of type code k, with its
    // tip at k - 1.
    for (int i = 0; i < eFilterButtonCount; ++i) {
        QPushButton* pButton = new QPushButton(m_pContentWidget);
        pButton->setFixedSize(18, 18);
        if (i == eFilterAll) {
            pButton->setIcon(QIcon::fromTheme("FilterListAllActive"));
            pButton->setToolTip(Tip(tr("alle aktivieren")));
        } else if (i == eFilterNone) {
            pButton->setIcon(QIcon::fromTheme("FilterListAllInActive"));
            pButton->setToolTip(Tip(tr("alle deaktivieren")));
        } else {
            const QColor& c = s_PPOperatorColors[i];
            pButton->setCheckable(true);
            pButton->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c.red(),
                                                     c.green(), c.blue(), c.alpha()));
            pButton->setToolTip(Tip(tr(s_szCategoryTips[i - 1])));
        }
        // Both the filter logic and highlightRequested hear each click; filterButtonClicked tells
        // the buttons apart by sender().
        connect(pButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        connect(pButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::highlightRequested);
        m_pFilterButtonRow->addWidget(pButton);
        m_pFilterButton[i] = pButton;
    }
    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pFilterSection->AddWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedSize(256, 207);
    m_pPostProcessList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPostProcessList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // Grey conversion, built hidden: reached only through projects.
    auto* pGreyGroup = new QGroupBox(tr("Grauwandlung"), m_pContentWidget);
    pGreyGroup->setMaximumWidth(290);
    auto* pGreyLayout = new QVBoxLayout(pGreyGroup);
    m_pGreyHueSlider = new HDRSlider(pGreyGroup, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 0, 360,
                                     10, 1, false,
                                     "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                     "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff");
    m_pGreyHueSlider->setToolTip(Tip(tr("tooltip Greyscale Farbton Slider")));
    m_pGreyHueSlider->SetValueF(0.5f);
    m_pGreyIntensitySlider = new HDRSlider(pGreyGroup, tr("Intensität"), tr("normal"), tr("hell"),
                                           QStringLiteral("%"), -100, 100, 10, 1, false, "stop:0 #7f7f7f, stop:1 #ffffff");
    m_pGreyIntensitySlider->setToolTip(Tip(tr("tooltip Greyscale Intensity Slider")));
    m_pGreyIntensitySlider->SetCenterValueF(0.5f);
    // The centre value is set first, so that SetToCenterValue moves the slider to it.
    m_pGreyIntensitySlider->SetToCenterValue();
    pGreyLayout->addWidget(m_pGreyHueSlider);
    pGreyLayout->addWidget(m_pGreyIntensitySlider);
    // Either slider's change runs the same handler.
    connect(m_pGreyHueSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::GreyScaleChanged);
    connect(m_pGreyIntensitySlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::GreyScaleChanged);
    m_pContentLayout->addWidget(pGreyGroup);
    pGreyGroup->hide();

    // Film type, built hidden as well: projects still carry it.
    auto* pFilmGroup = new QGroupBox(tr("Filmtyp"), m_pContentWidget);
    pFilmGroup->setMaximumWidth(290);
    auto* pFilmLayout = new QVBoxLayout(pFilmGroup);
    pFilmLayout->setContentsMargins(11, 5, 11, 11);
    m_pContentLayout->addWidget(pFilmGroup);
    m_pFilmTypeCombo = new QComboBox(pFilmGroup);
    m_pFilmTypeCombo->setToolTip(Tip(tr("Tooltip Filmtyp")));
    m_FilmTypes.Load(FilmTypesFilePath());
    m_pFilmTypeCombo->addItems(m_FilmTypes.Names());
    // Registers this table as the current one; the destructor unregisters it only if it is still
    // current.
    SetCurrentFilmTypeTable(&m_FilmTypes);
    m_pFilmTypeCombo->setMaxVisibleItems(30);
    // Connected only after filling, because adding the first item sets the current index, which
    // would otherwise run filmTypIndexChanged during construction.
    connect(m_pFilmTypeCombo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::filmTypIndexChanged);
    auto* pFilmRow = new QHBoxLayout();
    pFilmRow->addWidget(m_pFilmTypeCombo);
    auto* pGap = new QLabel(pFilmGroup);
    pGap->setFixedWidth(5);
    pFilmRow->addWidget(pGap);
    m_pFilmPreButton = new QPushButton(pFilmGroup);
    m_pFilmPostButton = new QPushButton(pFilmGroup);
    for (QPushButton* pButton : {m_pFilmPreButton, m_pFilmPostButton}) {
        pButton->setFixedSize(20, 20);
        pButton->setCheckable(true);
        pFilmRow->addWidget(pButton);
    }
    m_pFilmPreButton->setIcon(QIcon::fromTheme("FilmTypPre"));
    m_pFilmPostButton->setIcon(QIcon::fromTheme("FilmTypPost"));
    m_pFilmPreButton->setToolTip(Tip(tr("Tooltip Filmtyp PreButton")));
    m_pFilmPostButton->setToolTip(Tip(tr("Tooltip Filmtyp PostButton")));
    // A mode other than 0 or 1 leaves both buttons unchecked.
    m_pFilmPreButton->setChecked(KQ_UI_GetFilmTypeAfterPPMode() == 0);
    m_pFilmPostButton->setChecked(KQ_UI_GetFilmTypeAfterPPMode() == 1);
    connect(m_pFilmPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmPostButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    pFilmLayout->addLayout(pFilmRow);
    pFilmGroup->hide();

    // The chain group with its (hidden) chain buttons and the chain list.
    m_pChainGroup = new QGroupBox(tr("gewählte Filter"), m_pContentWidget);
    m_pChainGroup->setMaximumWidth(290);
    m_pContentLayout->addWidget(m_pChainGroup);
    auto* pChainLayout = new QVBoxLayout(m_pChainGroup);
    pChainLayout->setContentsMargins(11, 5, 11, 11);
    pChainLayout->setSpacing(3);
    m_pChainGroup->setToolTip(Tip(tr("tooltip gewählte Filter groupBox")));
    // Icons and tips are indexed by button index, so their order must follow the chain-button
    // indexes used in chainRequests below.
    static const char* const s_szChainIcons[eChainButtonCount] = {"StacklistAllActive", "StacklistUptothis",
                                                                  "StacklistOnlythis", "StacklistAllInActive"};
    static const char* const s_szChainTips[eChainButtonCount] = {
        QT_TR_NOOP("alle gewählten Filter aktivieren"), QT_TR_NOOP("alle bis zum selektierten Filter einschalten"),
        QT_TR_NOOP("nur selektierten Filter einschalten"), QT_TR_NOOP("alle gewählten Filter deaktivieren")};
    for (int i = 0; i < eChainButtonCount; ++i) {
        QPushButton* pButton = new QPushButton(m_pChainGroup);
        pButton->setFixedSize(18, 18);
        pButton->setIcon(QIcon::fromTheme(s_szChainIcons[i]));
        pButton->setToolTip(Tip(tr(s_szChainTips[i])));
        connect(pButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        connect(pButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::highlightRequested);
        m_pChainButton[i] = pButton;
    }
    m_pOperatorList = new _QListWidget(m_pChainGroup);
    m_pOperatorList->setDragEnabled(true);
    // InternalMove lets the user reorder chain rows; the list reports this through orderChanged,
    // which is connected below.
    m_pOperatorList->setDragDropMode(QAbstractItemView::InternalMove);
    m_pOperatorList->setFixedSize(256, 202);
    m_pOperatorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pOperatorList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    pChainLayout->addWidget(m_pOperatorList);

    // The lists' requests.
    // The list connected its action already; a second connection would add every operator
    // twice.
    connect(m_pTonemappingList->AddAction(), &QAction::triggered, m_pTonemappingList,
            &HDRTonemappingListWidget::contextClick, Qt::UniqueConnection);
    // The filter list is cast to the tone-mapping list type so both share this loop; either list
    // sends a double-clicked or context-added item to addNewOperator.
    for (HDRTonemappingListWidget* pList : {m_pTonemappingList, static_cast<HDRTonemappingListWidget*>(m_pPostProcessList)}) {
        connect(pList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(pList, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
    // Collapsing the filter section sets the button row's margins and spacing to zero again.
    connect(m_pFilterSection, &HDRCollapsible::collapse, this, &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    const std::pair<void (HDRPostProcessListWidget::*)(), int> filterRequests[] = {
        {&HDRPostProcessListWidget::contextFilterAll, eFilterAll},
        {&HDRPostProcessListWidget::contextFilterEnhance, eFilterEnhance},
        {&HDRPostProcessListWidget::contextFilterGeometry, eFilterGeometry},
        {&HDRPostProcessListWidget::contextFilterExposure, eFilterExposure},
        {&HDRPostProcessListWidget::contextFilterColorize, eFilterColorize},
        {&HDRPostProcessListWidget::contextFilterSmooth, eFilterSmooth},
        {&HDRPostProcessListWidget::contextFilterArtistic, eFilterArtistic},
        {&HDRPostProcessListWidget::contextFilterNone, eFilterNone}};
    for (const auto& [signal, button] : filterRequests) {
        // Each context-menu request clicks its hidden button, so filterButtonClicked sees that
        // button as sender() exactly as for a real press; these buttons are never shown.
        connect(m_pPostProcessList, signal, m_pFilterButton[button], &QPushButton::click);
        m_pFilterButton[button]->hide();
    }
    connect(m_pOperatorList, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators);
    // Double-click and the context remove entry both run removeOperator on the item.
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator);
    connect(m_pOperatorList, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator);
    connect(m_pOperatorList, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator);
    connect(m_pOperatorList, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator);
    // Fires on any change of a chain item, including a toggle of its check box.
    connect(m_pOperatorList, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator);
    connect(m_pOperatorList, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged);
    const std::pair<void (_QListWidget::*)(), int> chainRequests[] = {
        {&_QListWidget::contextFilterAllActivate, eChainAllActive},
        {&_QListWidget::contextFilterAllToggle, eChainUpToThis},
        {&_QListWidget::contextFilterAllSingle, eChainOnlyThis},
        {&_QListWidget::contextFilterAllDeactivate, eChainAllInactive}};
    for (const auto& [signal, button] : chainRequests) {
        // Same routing as for the filter buttons: the hidden chain button becomes the sender for
        // choosenFilterButtonClicked.
        connect(m_pOperatorList, signal, m_pChainButton[button], &QPushButton::click);
        m_pChainButton[button]->hide();
    }
    // A click in any of the three lists also raises highlightRequested.
    for (QListWidget* pList : {static_cast<QListWidget*>(m_pTonemappingList), static_cast<QListWidget*>(m_pPostProcessList),
                               static_cast<QListWidget*>(m_pOperatorList)})
        connect(pList, &QListWidget::itemClicked, this, &HDRPostProcessingDockWidget::highlightRequested);
    for (QListWidget* pList : {static_cast<QListWidget*>(m_pTonemappingList), static_cast<QListWidget*>(m_pPostProcessList),
                               static_cast<QListWidget*>(m_pOperatorList)}) {
        // Mouse tracking makes itemEntered fire on plain hovering, which listItemEntered turns
        // into per-operator tooltips.
        pList->setMouseTracking(true);
        connect(pList, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    // Panorama, then the parameter area.
    pChainLayout->addSpacing(6);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChainGroup);
    m_pPanoramaCheckBox->setToolTip(Tip(tr("tooltip 360 Grad Panorama mode")));
    m_pPanoramaCheckBox->setChecked(false);
    pChainLayout->addWidget(m_pPanoramaCheckBox);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pContentLayout->addSpacing(-14);
    m_pParameterArea = new QStackedWidget(m_pContentWidget);
    m_pContentLayout->addWidget(m_pParameterArea);

    // Catalogue operators, pages and the two lists, once every widget they fill exists.
    if (bCatalogue) ReadCatalogue(document);

    // Headers and the tone-mapping list's height need the filled lists; every filter shown.
    updateListHeader();
    // 18 pixels per row minus 3 makes the list exactly as tall as its rows, so it never scrolls;
    // for example, 10 rows give 177 pixels.
    m_pTonemappingList->setFixedHeight(18 * m_pTonemappingList->count() - 3);
    // Clicking the all button shows every filter item, checks every category button and refreshes
    // the headers.
    ResetAllFilterButtons();
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Unregisters only this panel's own table and leaves any other registered table in place.
    if (CurrentFilmTypeTable() == &m_FilmTypes) SetCurrentFilmTypeTable(nullptr);
    if (g_pHDRPostProcessingDockWidget == this) g_pHDRPostProcessingDockWidget = nullptr;
    // Catalogue items that reached no list are the panel's own.
    for (QListWidgetItem* pItem : m_OperatorItems)
        if (!pItem->listWidget()) delete pItem;
    // The filter-button row is never placed in a widget, so no widget owns it.
    delete m_pFilterButtonRow;
}

int HDRPostProcessingDockWidget::TypeCode(QString const& typeText)
{
    // A linear match against s_szTypeNames; any other text, an empty one included, becomes 6,
    // artwork.
    for (int i = 0; i < 7; ++i)
        if (typeText == QLatin1String(s_szTypeNames[i])) return i;
    return 6;
}

void HDRPostProcessingDockWidget::ReadCatalogue(QDomDocument const& document)
{
    QStringList typeTexts;
    const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
    for (int n = 0; n < operators.count(); ++n) {
        const QDomElement e = operators.at(n).toElement();
        // An operator that is not shown gets no item, template, page or parameter set, which keeps
        // the four parallel indexes aligned.
        if (!IsShown(e)) continue;

        // Name, kernel, type; an unknown type is read as artwork, and said so.
        const QString name = CatalogueText(e.attribute("name"));
        const QString kernel = e.attribute("kernel");
        const QString typeText = e.attribute("type");
        const int iType = TypeCode(typeText);
        // Only a type that merely fell back to 6 is reported; a real artwork type prints nothing.
        if (iType == 6 && typeText != QLatin1String(s_szTypeNames[6])) {
            std::printf("PPOperators.xml: unknown type \"%s\" of \"%s\" read as artwork\n",
                        typeText.toUtf8().constData(), kernel.toUtf8().constData());
            std::fflush(stdout);
        }
        // Raw type texts are collected, so each unknown text forms its own group below and lands
        // in the filter list.
        if (!typeTexts.contains(typeText)) typeTexts.append(typeText);

        // The catalogue item.
        auto* pItem = new QListWidgetItem(name);
        // Every Find helper matches this catalogue id; when ids repeat, the first item wins.
        pItem->setData(Qt::UserRole, (uint)CPostProcessing::CatalogueId(kernel));
        // This type colour is what the filter buttons compare against.
        pItem->setBackground(s_PPOperatorColors[iType]);
        // The raw type text, used only to group the items when they are placed.
        pItem->setData(Qt::UserRole + 1, typeText);
        m_OperatorItems.append(pItem);

        // The template step a new chain row copies.
        SOperator op;
        op.Kernel = kernel;
        op.uiID = CPostProcessing::CatalogueId(kernel);
        op.Name = name;
        op.eType = iType;
        // Every new chain row starts as a copy of this template, switched on.
        op.bActive = true;
        // A missing precalcSmooth reads as 0, and each flag is true only for exactly "1".
        op.iprecalcSmooth = e.attribute("precalcSmooth").toInt();
        op.bReadBWPoint = e.attribute("readBWpoint") == QLatin1String("1");
        op.bCalcBW = e.attribute("calcBW") == QLatin1String("1");
        op.bCalcGradation = e.attribute("calcGradation") == QLatin1String("1");
        m_Operators.append(op);

        // The parameter page.
        BuildParameterPage(e, name);
    }

    // Each type in order of first appearance, its names sorted ignoring case. Items are placed
    // by catalogue index, so two operators of one name both reach their list.
    for (const QString& typeText : typeTexts) {
        // Collects the catalogue indexes of this type; sorting indexes rather than names keeps two
        // equal names apart.
        QVector<int> indexes;
        for (int k = 0; k < m_OperatorItems.size(); ++k)
            if (m_OperatorItems[k]->data(Qt::UserRole + 1).toString() == typeText) indexes.append(k);
        // stable_sort keeps catalogue order among names that are equal when case is ignored.
        std::stable_sort(indexes.begin(), indexes.end(), [this](int a, int b) {
            return caseInsensitiveLessThan(m_OperatorItems[a]->text(), m_OperatorItems[b]->text());
        });
        // Only the exact text "tonemapping" goes to the tone-mapping list; every other type,
        // unknown ones included, goes to the filter list.
        QListWidget* pList = typeText == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                      : static_cast<QListWidget*>(m_pPostProcessList);
        // addItem hands each item to its list; items that are never added stay the panel's to
        // delete.
        for (int k : indexes) pList->addItem(m_OperatorItems[k]);
    }
}

void HDRPostProcessingDockWidget::BuildParameterPage(QDomElement const& e, QString const& name)
{
    // The page lands in the stacked area at the same index as its operator's item and template.
    auto* pPage = new QGroupBox(name, this);
    m_pParameterArea->addWidget(pPage);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->setContentsMargins(9, 0, 10, 11);
    pLayout->addSpacing(5);
    // set refers into m_ParameterSets and stays valid here because nothing else is appended while
    // this page is built.
    m_ParameterSets.append(SParameterSet());
    SParameterSet& set = m_ParameterSets.last();
    auto tip = [](QDomElement const& p) { return Tip(CatalogueText(p.attribute("tooltip"))); };
    // Every catalogue parameter gets a widget with a fixed width, its catalogue tooltip and a
    // place on the page; one that is not shown is hidden and disabled, so the set still holds one
    // widget per parameter.
    auto place = [&](QWidget* pWidget, QDomElement const& p) {
        pWidget->setFixedWidth(253);
        pWidget->setToolTip(tip(p));
        pLayout->addWidget(pWidget);
        if (!IsShown(p)) {
            pWidget->hide();
            pWidget->setEnabled(false);
        }
    };
    // Stays false when the operator has only layer combos or no parameters at all, which puts the
    // no-parameters label on the page.
    bool bParameters = false;

    // The layer row: kept hidden, its values still travel with the step.
    for (const QDomElement& p : Children(e, "combo")) {
        auto* pCombo = new QComboBox(pPage);
        for (int i = 0; i < 30; ++i) pCombo->addItem(QString::fromLatin1(s_szLayerModes[i]), i);
        pCombo->setToolTip(tip(p));
        pCombo->setMaxVisibleItems(30);
        pCombo->setFixedWidth(125);
        pCombo->setCurrentIndex(0);
        auto* pLabel = new QLabel(tr("Deckkraft"), pPage);
        pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pLabel->setStyleSheet("font: 9px;");
        auto* pOpacity = new QDoubleSpinBox(pPage);
        pOpacity->setToolTip(Tip(tr("Tooltip LayerEffekt SpinBox")));
        pOpacity->setFixedSize(55, 22);
        pOpacity->setDecimals(0);
        pOpacity->setRange(0, 100);
        pOpacity->setSingleStep(10);
        pOpacity->setAccelerated(true);
        pOpacity->setValue(100);
        pOpacity->setSuffix("%");
        // The combo, label and spin box are never laid out or shown, yet their changes still reach
        // parameterValueChanged.
        pCombo->hide();
        pLabel->hide();
        pOpacity->hide();
        connect(pCombo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        connect(pOpacity, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.LayerCombos.append(pCombo);
        set.OpacitySpinBoxes.append(pOpacity);
    }
    for (const QDomElement& p : Children(e, "slider")) {
        auto* pSlider = new HDRSlider(pPage, CatalogueText(p.attribute("name")), CatalogueText(p.attribute("low")),
                                      CatalogueText(p.attribute("high")), p.attribute("unit"),
                                      p.attribute("min").toInt(), p.attribute("max").toInt(), 5,
                                      (unsigned)p.attribute("grating").toInt(), false,
                                      CatalogueText(p.attribute("style")));
        place(pSlider, p);
        // HDRSlider keeps its own enabled state besides QWidget's, so a hidden slider is disabled
        // through both.
        if (!IsShown(p)) pSlider->SetEnabled(false);
        const float fDefault = p.attribute("default").toFloat();
        pSlider->SetValueF(fDefault);
        // The default is both the start value and the centre the slider returns to.
        pSlider->SetCenterValueF(fDefault);
        connect(pSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.Sliders.append(pSlider);
        bParameters = true;
    }
    for (const QDomElement& p : Children(e, "line")) {
        auto* pPicker = new HDRPositionPicker(HDRPositionPicker::eLine, CatalogueText(p.attribute("name")), pPage);
        pPicker->SetSession(m_pSession);
        place(pPicker, p);
        // A line has two points, default slots 0 and 1; ResetToDefaultValues then applies them.
        pPicker->SetDefaultValue(p.attribute("x1").toFloat(), p.attribute("y1").toFloat(), 0u);
        pPicker->SetDefaultValue(p.attribute("x2").toFloat(), p.attribute("y2").toFloat(), 1u);
        pPicker->ResetToDefaultValues();
        connect(pPicker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.LinePickers.append(pPicker);
        bParameters = true;
    }
    for (const QDomElement& p : Children(e, "position")) {
        auto* pPicker = new HDRPositionPicker(HDRPositionPicker::ePosition, CatalogueText(p.attribute("name")), pPage);
        pPicker->SetSession(m_pSession);
        place(pPicker, p);
        pPicker->SetPositionType(p.attribute("type").toUInt());
        pPicker->SetDefaultValue(p.attribute("x").toFloat(), p.attribute("y").toFloat(), 0u);
        pPicker->ResetToDefaultValues();
        connect(pPicker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.PositionPickers.append(pPicker);
        bParameters = true;
    }
    for (const QDomElement& p : Children(e, "spline")) {
        auto* pPicker = new HDRPositionPicker(HDRPositionPicker::eCurve, CatalogueText(p.attribute("name")), pPage);
        pPicker->SetSession(m_pSession);
        // Category 1 selects effect curves and any other value gradation; the default attribute is
        // passed along with the mode.
        pPicker->SetSplineMode(p.attribute("category").toUInt() == 1 ? HDRPositionPicker::eEffect
                                                                     : HDRPositionPicker::eGradation,
                               p.attribute("default").toUInt());
        place(pPicker, p);
        connect(pPicker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.CurvePickers.append(pPicker);
        bParameters = true;
    }
    for (const QDomElement& p : Children(e, "color")) {
        auto* pPicker = new HDRPositionPicker(HDRPositionPicker::eColor, CatalogueText(p.attribute("name")), pPage);
        pPicker->SetSession(m_pSession);
        place(pPicker, p);
        pPicker->SetDefaultValue(p.attribute("r").toFloat(), p.attribute("g").toFloat(), p.attribute("b").toFloat());
        pPicker->ResetToDefaultValues();
        connect(pPicker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.ColorPickers.append(pPicker);
        bParameters = true;
    }
    // Gives a page with no adjustable widget a visible note instead of being blank.
    if (!bParameters) {
        auto* pLabel = new QLabel(tr("keine Parameter verfügbar"), pPage);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pLabel->setStyleSheet("font: italic");
        pLabel->setFixedSize(253, 15);
        pLayout->addWidget(pLabel);
    }
}

void HDRPostProcessingDockWidget::SetSession(const CProjectSession* pSession)
{
    // Pages built earlier received whatever session was set at that time, so every picker of every
    // set is updated here; sliders and combos take no session.
    m_pSession = pSession;
    for (const SParameterSet& set : m_ParameterSets)
        for (auto* pList : {&set.PositionPickers, &set.LinePickers, &set.CurvePickers, &set.ColorPickers})
            for (HDRPositionPicker* pPicker : *pList)
                pPicker->SetSession(pSession);
}

QGroupBox* HDRPostProcessingDockWidget::ParameterPage(int k) const
{
    // Null when k lies outside the stacked area or the page there is not a QGroupBox.
    return qobject_cast<QGroupBox*>(m_pParameterArea->widget(k));
}

void HDRPostProcessingDockWidget::GetInfoText(QString& text)
{
    text = tr("HDRPostProcessingDockWidget");
}

bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(QString const& a, QString const& b)
{
    // Compares lower-case copies, so "abc" sorts before "ABD".
    return a.toLower() < b.toLower();
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    // Goes through click so that the same handlers run as for a real press.
    m_pFilterButton[eFilterAll]->click();
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterButtonRow->setSpacing(0);
    m_pFilterButtonRow->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject* pSender = sender();
    // All and None set every filter item's visibility and every category button's check state
    // together.
    if (pSender == m_pFilterButton[eFilterAll] || pSender == m_pFilterButton[eFilterNone]) {
        const bool bAll = pSender == m_pFilterButton[eFilterAll];
        for (int i = 0; i < m_pPostProcessList->count(); ++i) m_pPostProcessList->item(i)->setHidden(!bAll);
        for (int k = eFilterEnhance; k <= eFilterArtistic; ++k) m_pFilterButton[k]->setChecked(bAll);
    } else {
        for (int k = eFilterEnhance; k <= eFilterArtistic; ++k) {
            if (pSender != m_pFilterButton[k]) continue;
            // A checkable button has already toggled when clicked fires, so isChecked gives the
            // new state.
            const bool bShow = m_pFilterButton[k]->isChecked();
            for (int i = 0; i < m_pPostProcessList->count(); ++i) {
                QListWidgetItem* pItem = m_pPostProcessList->item(i);
                // Items are matched to the button by background colour, which ReadCatalogue set
                // from the type code.
                if (pItem->background().color() == s_PPOperatorColors[k]) pItem->setHidden(!bShow);
            }
        }
    }
    // Visibility may have changed, so the shown count in the header is recounted.
    updateListHeader();
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    // Tone-mapping items are never hidden here, so that header shows only the total; the filter
    // header shows shown over total, and the chain title shows checked over total.
    m_pTonemappingSection->SetHeader(tr("Tonemapping") + QString(" (%1)").arg(m_pTonemappingList->count()));
    int iShown = 0;
    for (int i = 0; i < m_pPostProcessList->count(); ++i)
        if (!m_pPostProcessList->item(i)->isHidden()) ++iShown;
    m_pFilterSection->SetHeader(tr("Post-Processing Filter") +
                                QString(" (%1/%2)").arg(iShown).arg(m_pPostProcessList->count()));
    int iChecked = 0;
    for (int i = 0; i < m_pOperatorList->count(); ++i)
        if (m_pOperatorList->item(i)->checkState() == Qt::Checked) ++iChecked;
    m_pChainGroup->setTitle(tr("gewählte Filter") + QString(" (%1/%2)").arg(iChecked).arg(m_pOperatorList->count()));
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* pItem)
{
    if (!pItem) return;
    // Resolves the hovered item to its catalogue index through its id; an unknown id leaves the
    // tooltip as it was.
    const int k = FindOperatorListItemIdx(pItem->data(Qt::UserRole).toUInt());
    if (k < 0) return;
    QListWidget* pList = pItem->listWidget();
    if (!pList) return;
    // The tooltip belongs to the whole list and is replaced on each hover with the translation of
    // "tooltip " followed by the kernel.
    pList->setToolTip(Tip(CatalogueText(QStringLiteral("tooltip ") + m_Operators[k].Kernel)));
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdx(unsigned id) const
{
    // Linear scan; the first item with the id wins, and -1 means none matched.
    for (int k = 0; k < m_OperatorItems.size(); ++k)
        if (m_OperatorItems[k]->data(Qt::UserRole).toUInt() == id) return k;
    return -1;
}

QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(unsigned id) const
{
    const int k = FindOperatorListItemIdx(id);
    return k < 0 ? nullptr : m_OperatorItems[k];
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned row) const
{
    // A row beyond the chain list yields no item and so -1; otherwise the row's id leads back to
    // the catalogue index.
    QListWidgetItem* pItem = m_pOperatorList->item((int)row);
    return pItem ? FindOperatorListItemIdx(pItem->data(Qt::UserRole).toUInt()) : -1;
}
