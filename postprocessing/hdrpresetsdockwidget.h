// The preset gallery, dock "Voreinstellungen": every factory and user preset as a tile in a
// filtered grid whose pictures render in the background from the current HDR result. It hands
// the picked tile's chain to the main window, makes user presets by copying, importing and
// combining, deletes them, and keeps the modified presets with a project.
#pragma once

#include <QPushButton>
#include <QVarLengthArray>
#include <QVector>

#include <functional>

#include "series/project.h"
#include "widgets/hdrdockwidget.h"

class QGridLayout;
class QScrollArea;
class QTimer;
class CPostProcessing;
class CProjectSession;
class HDRPresetGroupBox;

// A category filter button: its key is a chain's "Category" value, empty for every category.
class _QPushButton : public QPushButton
{
    Q_OBJECT

public:
    _QPushButton(const QString& text, const QString& key, QWidget* pParent)
        : QPushButton(text, pParent), m_strKey(key)
    {
    }
    QString m_strKey;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    enum EFilterButton { eAll, eUser, eNatural, eSurreal, eLandscape, eArchitecture, eMonochrome, eArtistic, eButtonCount };
    enum EImport { eImportable = 0, eNoTimeStamp = 1, eNoDisplayName = 2, eNoCategory = 3, eNewerVersion = 4, eAlreadyPresent = 5 };

    HDRPresetsDockWidget(const QString& title, QWidget* pParent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;
    // The open project, whose series' result the tiles show; set once by the window, before
    // the combination window takes it from here.
    void SetSession(const CProjectSession* pSession);
    const CProjectSession* Session() const { return m_pSession; }

    void GetInfoText(QString& sText) override;
    void SaveProject(QSettings& settings, QString const& strDataFolder) const override;
    void LoadProject(QSettings& settings, QString const& strDataFolder) override;

    void CreateAllPreviews();
    void ClearAllPreviews();
    void SetAllFilmTypes(int iFilmType);
    void SetAllGreyScale(float fColor, float fSaturation);
    // The tile at that index in gallery order; null beyond the last.
    HDRPresetGroupBox* GetPresetGroupBox(unsigned int uiIndex) const;
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    int GetPresetCount() const { return m_PresetGroupBoxes.size(); }
    const QVector<HDRPresetGroupBox*>& PresetGroupBoxes() const { return m_PresetGroupBoxes; }
    void ScrollToStart();
    void ScrollToEnd();
    void ReLayout();

    // Where the presets live: factory presets beside the program, user presets per user.
    static QString FactoryFolder();
    static QString UserFolder();
    // 0 importable, 1..3 a key missing (the last missing one), 4 newer version, 5 already present.
    static int CheckSettingsImportable(const QString& path);
    // Start folder of the import and export dialogs.
    static QString DialogStartFolder();

    _QPushButton* FilterButton(int i) const { return m_FilterButtons[i]; }
    QPushButton* CombineButton() const { return m_pCombineButton; }
    QScrollArea* GalleryScrollArea() const { return m_pGalleryScrollArea; }
    QTimer* PreviewTimer() const { return m_pPreviewTimer; }
    QWidget* TitleWidget() const { return m_pTitleWidget; }

    // Import without the file dialog: the report text, as the message box would show it.
    QString ImportFiles(const QStringList& paths);
    // Test seam: replaces the import and export file dialogs.
    static std::function<QStringList(bool bSave, const QString& proposal)> s_FileDialogHook;

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void combineClicked();
    // A tile is about to go; its chain lives until control returns to the event loop.
    void presetRemoved(CPostProcessing* pPostProcessing);

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    QString createNewPresetFilePath();
    HDRPresetGroupBox* createNewPresetFromFilePath(QString path);
    void combineButtonClicked();
    void filterButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void createOnePreview();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    friend class HDRPresetTimerStopHelper;
    QWidget* CreateTitleWidget();
    _QPushButton* CreateCategoryButton(QWidget* pParent, const QString& text, const QString& key);
    HDRPresetGroupBox* CreateHDRPresetGroupBox(const QString& path);
    void EnableFilterButtons();
    void SelectFirstVisiblePreset();
    void ScrollToActivePreset();
    bool RenderPreview(const QString& key);
    void StartPreviewTimer();
    // Says once, when the gallery reads a preset, which of its steps name no operator: on
    // standard output at once, and as warnings in a progress window of its own held for
    // reading, once control is back in the event loop (never in the middle of building the
    // gallery) and no other operation's progress window is open.
    void NoteRefusedSteps(const CPostProcessing& chain);
    void ShowPresetWarnings();

    QWidget* m_pTitleWidget = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_FilterButtons;
    QPushButton* m_pCombineButton = nullptr;
    QScrollArea* m_pGalleryScrollArea = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    QVector<HDRPresetGroupBox*> m_PresetGroupBoxes;
    const CProjectSession* m_pSession = nullptr;
    int m_iScrollVerPos = -1;
    int m_iScrollHorPos = -1;
    bool m_bAutoSelect = true;
    unsigned m_uiPreviewRound = 0;  // a later CreateAllPreviews or ClearAllPreviews drops the chosen tile's pending render
    QTimer* m_pPreviewTimer = nullptr;
    QStringList m_PendingWarnings;  // noted, not shown yet
};

// Held by the main window around each of its post-processing operations: the first holder
// stops the gallery's preview timer, the last release starts it again.
class HDRPresetTimerStopHelper
{
public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;

    static unsigned int m_uiRefCnt;
};

extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;
