// What every workflow takes of the window besides its own docks and actions: the parent of its
// dialogs and the exposure panel's dock, whose visibility says whether the HDR phase is shown.
#pragma once

class QWidget;
class CProjectSession;

struct SWorkflowWindow {
    QWidget* pWindow = nullptr;
    // Null where the window has no exposure panel; the session's phase answers then.
    const QWidget* pExposureDock = nullptr;
};

// True while the exposure panel is shown as far as the window is concerned (the window itself
// may be minimised or not yet shown).
bool IsHDRPhase(const SWorkflowWindow& window, const CProjectSession& session);
