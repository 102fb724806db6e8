// The post-processing panel: the operator catalogue as two lists (tone mapping, filters), the
// chain of chosen filters, one page of parameter widgets per catalogue operator, grey
// conversion and film type. It edits one chain, the current chain; the main window recomputes
// when the panel reports a change.
#pragma once

#include <QColor>
#include <QVarLengthArray>
#include <QVector>

#include <functional>

#include "chains/filmtypes.h"
#include "chains/postprocessing.h"
#include "series/project.h"
#include "widgets/hdrdockwidget.h"

class QCheckBox;
class QComboBox;
class QDomDocument;
class QDoubleSpinBox;
class QHBoxLayout;
class QGroupBox;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class CProjectSession;
class HDRCollapsible;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class _QListWidget;

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    // The widgets of one parameter page, each list in document order of its elements.
    struct SParameterSet {
        QVarLengthArray<QComboBox*, 256> LayerCombos;
        QVarLengthArray<QDoubleSpinBox*, 256> OpacitySpinBoxes;
        QVarLengthArray<HDRSlider*, 256> Sliders;
        QVarLengthArray<QPushButton*, 256> PlayButtons;  // the panel makes none
        QVarLengthArray<HDRPositionPicker*, 256> PositionPickers;
        QVarLengthArray<HDRPositionPicker*, 256> LinePickers;
        QVarLengthArray<HDRPositionPicker*, 256> ColorPickers;
        QVarLengthArray<HDRPositionPicker*, 256> CurvePickers;
    };

    // One colour per operator type, alpha 28; list rows and category buttons wear them.
    static const QColor s_PPOperatorColors[7];
    // The catalogue texts of the operator types, in type-code order.
    static const char* const s_szTypeNames[7];

    enum EFilterButton {
        eFilterAll, eFilterEnhance, eFilterGeometry, eFilterExposure, eFilterColorize,
        eFilterSmooth, eFilterArtistic, eFilterNone, eFilterButtonCount
    };
    enum EChainButton { eChainAllActive, eChainUpToThis, eChainOnlyThis, eChainAllInactive, eChainButtonCount };

    // The catalogue is read from catalogPath; the program uses the resource.
    HDRPostProcessingDockWidget(QString const& title, QWidget* pParent, Qt::WindowFlags flags,
                                QString const& catalogPath = QStringLiteral(":/operators/PPOperators.xml"));
    ~HDRPostProcessingDockWidget() override;
    // The open project, whose series the position pickers show; set once by the window.
    void SetSession(const CProjectSession* pSession);

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, QString const& strDataFolder) const override;
    void LoadProject(QSettings& settings, QString const& strDataFolder) override;

    static bool caseInsensitiveLessThan(QString const& a, QString const& b);
    // Operator type code of a catalogue type text; an unknown text counts as artistic.
    static int TypeCode(QString const& typeText);

    void SetCurrentPostProcessing(CPostProcessing* pPostProcessing);
    // The part of SetCurrentPostProcessing a run of the chain needs: the panel's shared settings
    // (grey scale, film type) go into it. Rows and page may follow later.
    void GiveSharedSettings(CPostProcessing* pPostProcessing) const;
    CPostProcessing* CurrentPostProcessing() const { return m_pPostProcessing; }
    void ResetAllFilterButtons();
    void updateListHeader();
    int FindOperatorListItemIdx(unsigned id) const;
    QListWidgetItem* FindOperatorListItem(unsigned id) const;
    int FindOperatorListItemIdxByRow(unsigned row) const;

    // Read access for the executor, the chain editor and the tests.
    const CFilmTypeTable& FilmTypeTable() const { return m_FilmTypes; }
    int CatalogueCount() const { return m_Operators.size(); }
    const SOperator& CatalogueOperator(int k) const { return m_Operators[k]; }
    QListWidgetItem* CatalogueItem(int k) const { return m_OperatorItems[k]; }
    const SParameterSet& ParameterSet(int k) const { return m_ParameterSets[k]; }
    QGroupBox* ParameterPage(int k) const;
    QStackedWidget* ParameterArea() const { return m_pParameterArea; }
    HDRTonemappingListWidget* TonemappingList() const { return m_pTonemappingList; }
    HDRPostProcessListWidget* FilterList() const { return m_pPostProcessList; }
    _QListWidget* ChainList() const { return m_pOperatorList; }
    QPushButton* FilterButton(int i) const { return m_pFilterButton[i]; }
    QPushButton* ChainButton(int i) const { return m_pChainButton[i]; }
    HDRCollapsible* TonemappingSection() const { return m_pTonemappingSection; }
    HDRCollapsible* FilterSection() const { return m_pFilterSection; }
    QGroupBox* ChainGroup() const { return m_pChainGroup; }
    QHBoxLayout* FilterButtonRow() const { return m_pFilterButtonRow; }
    HDRSlider* GreyHueSlider() const { return m_pGreyHueSlider; }
    HDRSlider* GreyIntensitySlider() const { return m_pGreyIntensitySlider; }
    QComboBox* FilmTypeCombo() const { return m_pFilmTypeCombo; }
    QPushButton* FilmPreButton() const { return m_pFilmPreButton; }
    QPushButton* FilmPostButton() const { return m_pFilmPostButton; }
    QCheckBox* PanoramaCheckBox() const { return m_pPanoramaCheckBox; }

    // What the panel asks of the preset gallery (settings for all chains, re-rendering every
    // tile). The gallery installs these; without them the panel only changes its own chain.
    struct SGalleryHooks {
        std::function<void(float fColor, float fSaturation)> setAllGreyScale;
        std::function<void(int iFilmType)> setAllFilmTypes;
        std::function<void()> createAllPreviews;
    };
    SGalleryHooks m_Gallery;
    // Answers a yes-or-no question (title, text); tests replace it. Empty: a question box.
    std::function<bool(const QString&, const QString&)> m_AskQuestion;

    void Resize();
    void setOperatorLayerIcon(QListWidgetItem* pItem, int iLayer);
    void updateAllLayerIcons();

signals:
    void updateCurrentPostProcessing();
    // A button or list of the panel was clicked: the panel wants the highlight of the phase.
    void highlightRequested();
    // The panorama switch changed how the series is fused: the result must be fused again
    // before the chain runs on it.
    void fusionRequested();

public slots:
    void addOperator(QListWidgetItem* pItem, bool bSelect = false);
    void addNewOperator(QListWidgetItem* pItem);
    void copyOperator(QListWidgetItem* pItem);
    void removeAllOperators();
    void clearOperatorList();
    void removeOperator(QListWidgetItem* pItem);
    void resetOperator(QListWidgetItem* pItem);
    void operatorItemChanged(QListWidgetItem* pItem);
    void selectOperator(int row);
    void operatorOrderChanged();
    void GreyScaleChanged();
    void filmTypIndexChanged();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void sliderButtonPressed();
    void parameterValueChanged();
    void filterButtonClicked();
    void choosenFilterButtonClicked();
    void panoramaModeClicked();
    void listItemEntered(QListWidgetItem* pItem);
    void removeFilterButtonMargins();
    void SetFilmTypPrePost();

private:
    void ReadCatalogue(QDomDocument const& document);
    void BuildParameterPage(class QDomElement const& operatorElement, QString const& name);
    // Chain editing helpers.
    void AppendRow(QListWidgetItem* pItem, bool bSelect);
    SOperator NewStep(int k) const;
    void ShowStep(int k, const SOperator& op);
    void ShowPage(int k);
    void RebuildCheckStates();
    bool Ask(const QString& strTitle, const QString& strText);
    void EmitChanged();
    void GlobalChanged(bool bRenderTiles);

    QGroupBox* m_pChainGroup = nullptr;
    HDRCollapsible* m_pTonemappingSection = nullptr;
    HDRCollapsible* m_pFilterSection = nullptr;
    QHBoxLayout* m_pFilterButtonRow = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
    _QListWidget* m_pOperatorList = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QPushButton* m_pFilterButton[eFilterButtonCount] = {};
    QPushButton* m_pChainButton[eChainButtonCount] = {};
    HDRSlider* m_pGreyHueSlider = nullptr;
    HDRSlider* m_pGreyIntensitySlider = nullptr;
    QComboBox* m_pFilmTypeCombo = nullptr;
    QPushButton* m_pFilmPreButton = nullptr;
    QPushButton* m_pFilmPostButton = nullptr;
    CFilmTypeTable m_FilmTypes;
    QVarLengthArray<QListWidgetItem*, 256> m_OperatorItems;
    QVector<SOperator> m_Operators;
    QVarLengthArray<bool, 256> m_CheckStates;
    QStackedWidget* m_pParameterArea = nullptr;
    QVarLengthArray<SParameterSet, 256> m_ParameterSets;
    CPostProcessing* m_pPostProcessing = nullptr;
    const CProjectSession* m_pSession = nullptr;
};

extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
