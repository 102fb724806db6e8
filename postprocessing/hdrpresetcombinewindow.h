// "Voreinstellungen kombinieren": two presets of the gallery, A and B, their previews and the
// preview of A's steps followed by B's, stored on confirmation as a new user preset.
#pragma once

#include "widgets/hdrdialogs.h"

#include <functional>

class QComboBox;
class QPushButton;
class QTabWidget;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    HDRPresetCombineWindow(QWidget* pParent, HDRPresetsDockWidget* pPresetsDock);
    ~HDRPresetCombineWindow() override;

    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QComboBox* m_pPresetComboA = nullptr;
    QComboBox* m_pPresetComboB = nullptr;
    HDRPresetGroupBox* m_pPresetTileA = nullptr;
    HDRPresetGroupBox* m_pPresetTileB = nullptr;
    HDRPresetGroupBox* m_pPresetTileResult = nullptr;
    QString m_sResultPath;
    bool m_bResultSaved = false;

    // Test seam: answers the name prompt instead of the dialog (false: rejected).
    static std::function<bool(QString& name)> s_NameHook;

public slots:
    void done(int r) override;
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QString TempPath(const char* szName) const;
    // Files this dialog wrote in the current run; only these are deleted.
    bool m_bWroteTempA = false;
    bool m_bWroteTempB = false;
    bool m_bWroteResult = false;
};
