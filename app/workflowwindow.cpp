/*
 * Tells whether the HDR phase shows: from the exposure dock's visibility when the window has one,
 * otherwise from the session's phase.
 */
#include "app/workflowwindow.h"

#include <QWidget>

#include "session/projectsession.h"

bool IsHDRPhase(const SWorkflowWindow& window, const CProjectSession& session)
{
    if (window.pExposureDock) return window.pExposureDock->isVisibleTo(window.pWindow);
    return session.Phase() != CProjectSession::ePresetsPhase && session.Phase() != CProjectSession::ePostProcessingPhase;
}
