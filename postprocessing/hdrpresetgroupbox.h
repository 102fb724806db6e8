// One preset tile of the gallery: the preset's name as title, a 230 x 160 picture of the current
// HDR result run through the preset's chain, and buttons to copy, reset, save, rename and delete.
// The tile owns the chain read from its preset file; picking the tile hands this very chain to
// the main window, so edits live in it until they are saved or reset.
#pragma once

#include <QGroupBox>

#include <functional>

class QPushButton;
class CPostProcessing;
class CProjectSession;
class HDRExposureLabel;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRPresetGroupBox(QWidget* pParent);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file and reads it.
    void SetSettingsPath(const QString& path);
    // The open project, whose series' result the tile's picture is made from.
    void SetSession(const CProjectSession* pSession) { m_pSession = pSession; }
    // Renders the tile's picture from the current series' result; false without a result.
    bool UpdatePostProcessingInternal();
    // Shows the chains' preview buffer as the tile's picture.
    void UpdateLabelPixmap();
    void ClearLabel();
    void SetLabelHighlight(bool bHighlight);
    // A plain picture: no buttons, unchecked look (the checked state stays).
    void HideAllButtons();
    bool IsHighlighted() const;

    // A failed preset file operation: a warning box for the user; tests can catch the text.
    static void ReportFailure(QWidget* pParent, const QString& text);
    static std::function<void(const QString&)> s_ReportHook;

    HDRExposureLabel* m_pLabel = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pReloadButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewDone = false;
    bool m_bFilterVisible = true;

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadClicked(bool bForceUpdate = true);
    void saveClicked();
    void copyClicked();
    void deleteClicked();

private:
    const CProjectSession* m_pSession = nullptr;
    void SetModified(bool bModified);
    // Writes the chain to its file; a failure is reported and leaves reset and save enabled.
    bool WriteChain();
};
