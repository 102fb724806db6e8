// Application-wide capture of the user's next input: while a capture runs, every mouse
// button, key and drop event for a widget goes to one receiver first, which swallows it or
// ends the capture (the colour picker's pipette takes the next click on the preview this way).
#pragma once

#include <QObject>

class QEvent;

class IGlobalStateReceiver {
public:
    // Called when a capture for this receiver starts.
    virtual void eventActivate() {}
    // Called when the capture ends through Deactivate (not when it is replaced or deleted).
    virtual void eventDeactivate() {}
    // False: swallow the event and keep capturing. True: end the capture and deliver the
    // event normally.
    virtual bool eventFilter(QObject* pWatched, QEvent* pEvent) = 0;
};

// GUI thread only. At most one capture object exists; its application event filter is
// installed only while it captures.
class CGlobalState : public QObject {
    Q_OBJECT

public:
    // Starts a capture for the receiver (not owned), replacing any earlier capture object
    // without telling its receiver.
    static void Activate(IGlobalStateReceiver* pReceiver);
    // Ends the current capture: tells the receiver and removes the filter. The object stays
    // until the next Activate or DeleteInstance.
    static void Deactivate();
    // Deletes the capture object at shutdown; the receiver is not told.
    static void DeleteInstance();

    static CGlobalState* Instance() { return s_pInstance; }
    bool IsCapturing() const { return m_bInstalled; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* pReceiver) : m_pReceiver(pReceiver) {}

    static CGlobalState* s_pInstance;
    static unsigned s_uiGeneration;  // changes whenever the capture object is replaced or deleted

    IGlobalStateReceiver* m_pReceiver;
    bool m_bInstalled = false;
};
