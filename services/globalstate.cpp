#include "services/globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;
unsigned CGlobalState::s_uiGeneration = 0;

void CGlobalState::Activate(IGlobalStateReceiver* pReceiver)
{
    DeleteInstance();
    ++s_uiGeneration;
    s_pInstance = new CGlobalState(pReceiver);
    if (pReceiver) pReceiver->eventActivate();
    if (QCoreApplication* pApp = QCoreApplication::instance()) {
        pApp->installEventFilter(s_pInstance);
        s_pInstance->m_bInstalled = true;
    }
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance) return;
    if (s_pInstance->m_pReceiver) s_pInstance->m_pReceiver->eventDeactivate();
    if (QCoreApplication* pApp = QCoreApplication::instance()) pApp->removeEventFilter(s_pInstance);
    s_pInstance->m_bInstalled = false;
}

void CGlobalState::DeleteInstance()
{
    ++s_uiGeneration;
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool CGlobalState::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return QObject::eventFilter(pWatched, pEvent);
    }
    // Qt hands each mouse and key event to the window object first and then to the widget;
    // only the widget's copy is the receiver's, so one user action is judged once.
    if (!m_bInstalled || !m_pReceiver || !pWatched || !pWatched->isWidgetType())
        return QObject::eventFilter(pWatched, pEvent);
    const unsigned uiGeneration = s_uiGeneration;
    const bool bEndCapture = m_pReceiver->eventFilter(pWatched, pEvent);
    // The receiver may have started another capture or deleted this one (and with it this
    // object): then nothing here may be touched, and the new capture must not be ended.
    if (uiGeneration != s_uiGeneration) return !bEndCapture;
    if (!bEndCapture) return true;
    Deactivate();
    return QObject::eventFilter(pWatched, pEvent);
}
