// The HDR operator panel: the fusion operators of the embedded catalogue, each with a page of
// sliders, the built-in HDR presets and the smoothing levels. Whoever fuses a series reads the
// selected operator's kernel name and its parameter block from here.
#pragma once

#include <QListWidget>
#include <QString>

#include "series/project.h"
#include "widgets/hdrdockwidget.h"

class QAction;
class QComboBox;
class QContextMenuEvent;
class QGroupBox;
class QStackedWidget;
class HDRSlider;

// A list whose items offer "zurücksetzen" in a context menu.
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidgetWithContextMenu(QWidget* pParent = nullptr);

    QAction* m_pResetAction = nullptr;
    // The item under the mouse at the last context-menu request, or null.
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void itemContextResetClicked(QListWidgetItem* pItem);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
};

// One row of the built-in HDR preset table: the list row of the operator (-1 none) and the
// normalised values of slots 0..4 (Radius, Halo-Anpassung, Entrauschung, Nacht-Tag, Glättung).
struct SHDRPreset
{
    const char* szName;
    float fValues[6];
};

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 9;
    static constexpr int FloatsPerSlot = 16;
    static constexpr int ParameterCount = SlotCount * FloatsPerSlot;
    static constexpr int PresetCount = 41;
    static constexpr int DefaultPreset = 4;
    static const SHDRPreset s_HDRPresets[PresetCount];
    // The four smoothing levels ("scharf", "normal", "weich", "sehr weich") of a list row.
    static void SmoothingLevels(int iRow, float pfLevels[4]);
    // The translated texts of the built-in catalogue (context "HDROperators.xml"), null-ended.
    static const char* const s_szCatalogueTexts[];
    // The catalogue the constructor reads; tests point it elsewhere before building a panel.
    static QString s_strCataloguePath;

    HDROperatorDockWidget(const QString& sTitle, QWidget* pParent = nullptr, Qt::WindowFlags flags = {});
    ~HDROperatorDockWidget() override;

    // The selected operator's kernel name; empty while no operator is listed.
    QString GetKernelName() const;
    // Fills 144 floats: slot i's first float is slider slot i of the selected operator as a
    // fraction 0..1, everything else 0.
    void GetParameterValues(float* pfValues) const;

    void ResetPreset();
    void ResetAllValues();
    void ResetValues(unsigned int uiRow);
    bool IsChangedToPreset() const;

    void GetInfoText(QString& sText) override;
    void SaveProject(QSettings& settings, QString const& strDataFolder) const override;
    void LoadProject(QSettings& settings, QString const& strDataFolder) override;

    unsigned int OperatorCount() const { return m_uiOperatorCount; }
    // The slider of a list row and slot, or null where the catalogue gives none.
    HDRSlider* Slider(unsigned int uiRow, int iSlot) const;
    QStackedWidget* ParameterStack() const { return m_pParameterStack; }

    QGroupBox* m_pPresetGroupBox = nullptr;
    // Public for the batch window, which mirrors and sets the preset choice.
    QComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    QComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;

signals:
    void operatorUpdated();

private slots:
    void comboBoxIndexChanged(int iIndex);
    void operatorSelected(int iRow);
    void parameterSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* pItem);
    void listItemEntered(QListWidgetItem* pItem);
    void smoothingSelected(int iIndex);

private:
    void updateSmoothingComboBox();
    // The preset check of every handler: back to "HDR Preset custom" when the sliders or the
    // operator left the current preset.
    void CheckPreset();

    // One row of SlotCount slider pointers per listed operator, null where there is no slider.
    HDRSlider*** m_pppSliders = nullptr;
    unsigned int m_uiOperatorCount = 0;
    QStackedWidget* m_pParameterStack = nullptr;
};

// The one operator panel; the batch reads the operator through it.
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
