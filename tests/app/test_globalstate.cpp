// The global event filter: events are injected at window level, as the windowing system
// delivers them, so each mouse and key event reaches the application filter twice (window,
// then widget) and only the widget's copy may reach the receiver.
#include <QApplication>
#include <QMimeData>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <functional>

#include "services/globalstate.h"

namespace {

// Records what it is handed and answers with a fixed choice.
class Recorder : public IGlobalStateReceiver {
public:
    void eventActivate() override { ++m_iActivated; }
    void eventDeactivate() override { ++m_iDeactivated; }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        m_Types.append(int(pEvent->type()));
        m_Watched.append(pWatched);
        return m_bEndCapture;
    }

    bool m_bEndCapture = false;
    int m_iActivated = 0;
    int m_iDeactivated = 0;
    QList<int> m_Types;
    QList<QObject*> m_Watched;
};

// A widget that records the input events it receives.
class Target : public QWidget {
public:
    Target()
    {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setAcceptDrops(true);
        setMinimumSize(200, 150);
    }

    QList<int> m_Types;

protected:
    bool event(QEvent* pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::DragEnter:
            m_Types.append(int(pEvent->type()));
            break;
        default:
            break;
        }
        if (pEvent->type() == QEvent::DragEnter) static_cast<QDragEnterEvent*>(pEvent)->acceptProposedAction();
        // Keys end here instead of travelling on to the parent.
        if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease) {
            pEvent->accept();
            return true;
        }
        return QWidget::event(pEvent);
    }
};

using Inject = std::function<void(QWidget* pWindow, Target* pTarget)>;

QList<int> Types(std::initializer_list<QEvent::Type> types)
{
    QList<int> list;
    for (QEvent::Type t : types) list.append(int(t));
    return list;
}

}  // namespace

Q_DECLARE_METATYPE(Inject)

class TestGlobalState : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void capture_data();
    void capture();
    void keyEndingTheCaptureReachesItsWidget();
    void activateAndDeactivate();
    void receiverStartsAnotherCapture();

private:
    QWidget* m_pWindow = nullptr;
    Target* m_pTarget = nullptr;
};

void TestGlobalState::init()
{
    m_pWindow = new QWidget;
    auto* pLayout = new QVBoxLayout(m_pWindow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTarget = new Target;
    pLayout->addWidget(m_pTarget);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    QApplication::setActiveWindow(m_pWindow);
    m_pTarget->setFocus();
    QTRY_VERIFY(m_pTarget->hasFocus());
    m_pTarget->m_Types.clear();
}

void TestGlobalState::cleanup()
{
    CGlobalState::DeleteInstance();
    delete m_pWindow;
    m_pWindow = nullptr;
    m_pTarget = nullptr;
}

void TestGlobalState::capture_data()
{
    QTest::addColumn<Inject>("inject");
    QTest::addColumn<bool>("endCapture");
    QTest::addColumn<QList<int>>("handed");    // event types the receiver sees
    QTest::addColumn<QList<int>>("delivered"); // event types the widget receives
    QTest::addColumn<bool>("capturing");       // capture still on afterwards

    const QPoint at(40, 30);
    const Inject click = [at](QWidget* w, Target*) { QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at); };
    const Inject press = [at](QWidget* w, Target*) { QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at); };
    const Inject dblClick = [at](QWidget* w, Target*) {
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
    };
    const Inject key = [](QWidget* w, Target*) { QTest::keyClick(w->windowHandle(), Qt::Key_A); };
    const Inject move = [](QWidget* w, Target*) { QTest::mouseMove(w->windowHandle(), QPoint(60, 50)); };
    const Inject wheel = [at](QWidget* w, Target*) {
        QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w->windowHandle(), &event);
    };
    // A drag enters the window and is dropped, both sent to the window, which hands them on
    // to the widget under the pointer.
    const Inject drop = [at](QWidget* w, Target*) {
        QMimeData data;
        data.setText("x");
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->windowHandle(), &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->windowHandle(), &event);
    };
    const Inject repaint = [](QWidget*, Target* t) { t->repaint(); };

    using E = QEvent;
    QTest::newRow("click swallowed") << click << false << Types({E::MouseButtonPress, E::MouseButtonRelease})
                                     << QList<int>() << true;
    QTest::newRow("click ends capture, press delivered")
        << click << true << Types({E::MouseButtonPress}) << Types({E::MouseButtonPress, E::MouseButtonRelease})
        << false;
    QTest::newRow("press swallowed") << press << false << Types({E::MouseButtonPress}) << QList<int>() << true;
    QTest::newRow("double click swallowed")
        << dblClick << false
        << Types({E::MouseButtonPress, E::MouseButtonRelease, E::MouseButtonDblClick, E::MouseButtonRelease})
        << QList<int>() << true;
    QTest::newRow("key swallowed") << key << false << Types({E::KeyPress, E::KeyRelease}) << QList<int>() << true;
    QTest::newRow("key ends capture") << key << true << Types({E::KeyPress}) << Types({E::KeyPress, E::KeyRelease})
                                      << false;
    QTest::newRow("mouse move not handed") << move << false << QList<int>() << Types({E::MouseMove}) << true;
    QTest::newRow("wheel not handed") << wheel << false << QList<int>() << Types({E::Wheel}) << true;
    QTest::newRow("paint not handed") << repaint << false << QList<int>() << QList<int>() << true;
    QTest::newRow("drop swallowed") << drop << false << Types({E::Drop}) << Types({E::DragEnter}) << true;
    QTest::newRow("drop ends capture") << drop << true << Types({E::Drop}) << Types({E::DragEnter, E::Drop})
                                       << false;
}

void TestGlobalState::capture()
{
    QFETCH(Inject, inject);
    QFETCH(bool, endCapture);
    QFETCH(QList<int>, handed);
    QFETCH(QList<int>, delivered);
    QFETCH(bool, capturing);

    Recorder recorder;
    recorder.m_bEndCapture = endCapture;
    CGlobalState::Activate(&recorder);
    QCOMPARE(recorder.m_iActivated, 1);
    inject(m_pWindow, m_pTarget);

    // Moving the pointer into the window to press there also delivers a move; only the
    // move row is about moves.
    QList<int> received = m_pTarget->m_Types;
    if (!delivered.contains(int(QEvent::MouseMove))) received.removeAll(int(QEvent::MouseMove));
    QCOMPARE(recorder.m_Types, handed);
    QCOMPARE(received, delivered);
    // Only the widget's copy of each event was handed over, never the window's.
    for (QObject* pWatched : recorder.m_Watched) QCOMPARE(pWatched, static_cast<QObject*>(m_pTarget));
    QVERIFY(CGlobalState::Instance());
    QCOMPARE(CGlobalState::Instance()->IsCapturing(), capturing);
    QCOMPARE(recorder.m_iDeactivated, capturing ? 0 : 1);
}

void TestGlobalState::keyEndingTheCaptureReachesItsWidget()
{
    // The receiver ends the capture on the key; the same key and everything after it reach
    // the widget, and the receiver is not asked again.
    Recorder recorder;
    recorder.m_bEndCapture = true;
    CGlobalState::Activate(&recorder);
    QTest::keyPress(m_pWindow->windowHandle(), Qt::Key_Escape);
    QCOMPARE(recorder.m_Types, Types({QEvent::KeyPress}));
    QCOMPARE(m_pTarget->m_Types, Types({QEvent::KeyPress}));
    QTest::keyRelease(m_pWindow->windowHandle(), Qt::Key_Escape);
    QTest::mouseClick(m_pWindow->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(recorder.m_Types.size(), 1);
    m_pTarget->m_Types.removeAll(int(QEvent::MouseMove));
    QCOMPARE(m_pTarget->m_Types,
             Types({QEvent::KeyPress, QEvent::KeyRelease, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    QCOMPARE(recorder.m_iDeactivated, 1);
}

void TestGlobalState::activateAndDeactivate()
{
    // Nothing to end or delete: harmless.
    CGlobalState::Deactivate();
    CGlobalState::DeleteInstance();
    CGlobalState::DeleteInstance();
    QVERIFY(!CGlobalState::Instance());

    Recorder first, second;
    CGlobalState::Activate(&first);
    CGlobalState* pFirstObject = CGlobalState::Instance();
    QVERIFY(pFirstObject && pFirstObject->IsCapturing());
    // A second Activate replaces the capture without telling the first receiver.
    CGlobalState::Activate(&second);
    QCOMPARE(first.m_iActivated, 1);
    QCOMPARE(first.m_iDeactivated, 0);
    QCOMPARE(second.m_iActivated, 1);
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key_B);
    QVERIFY(first.m_Types.isEmpty());
    QCOMPARE(second.m_Types.size(), 2);
    QVERIFY(m_pTarget->m_Types.isEmpty());

    // Deactivate tells the receiver and stops filtering; the object stays until replaced.
    CGlobalState::Deactivate();
    QCOMPARE(second.m_iDeactivated, 1);
    QVERIFY(CGlobalState::Instance());
    QVERIFY(!CGlobalState::Instance()->IsCapturing());
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key_C);
    QCOMPARE(second.m_Types.size(), 2);
    QCOMPARE(m_pTarget->m_Types, Types({QEvent::KeyPress, QEvent::KeyRelease}));
    CGlobalState::Deactivate();  // already ended: the receiver is told again, nothing else changes
    QCOMPARE(second.m_iDeactivated, 2);

    // DeleteInstance does not tell the receiver.
    CGlobalState::Activate(&first);
    CGlobalState::DeleteInstance();
    QVERIFY(!CGlobalState::Instance());
    QCOMPARE(first.m_iDeactivated, 0);
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key_D);
    QCOMPARE(first.m_Types.size(), 0);
}

void TestGlobalState::receiverStartsAnotherCapture()
{
    // A receiver that hands over to another one from inside its filter (deleting the capture
    // object that is calling it): the new capture stays on and takes the next events.
    struct HandOver : Recorder {
        Recorder* m_pNext = nullptr;
        bool eventFilter(QObject* pWatched, QEvent* pEvent) override
        {
            Recorder::eventFilter(pWatched, pEvent);
            CGlobalState::Activate(m_pNext);
            return m_bEndCapture;
        }
    };
    for (bool bEnd : {false, true}) {
        Recorder next;
        HandOver first;
        first.m_pNext = &next;
        first.m_bEndCapture = bEnd;
        m_pTarget->m_Types.clear();
        CGlobalState::Activate(&first);
        QTest::keyPress(m_pWindow->windowHandle(), Qt::Key_X);
        QCOMPARE(first.m_Types, Types({QEvent::KeyPress}));
        QCOMPARE(first.m_iDeactivated, 0);
        QCOMPARE(next.m_iActivated, 1);
        QVERIFY(CGlobalState::Instance() && CGlobalState::Instance()->IsCapturing());
        // The press reached the widget only when the first receiver let it through.
        QCOMPARE(m_pTarget->m_Types, bEnd ? Types({QEvent::KeyPress}) : QList<int>());
        QTest::keyRelease(m_pWindow->windowHandle(), Qt::Key_X);
        QCOMPARE(next.m_Types, Types({QEvent::KeyRelease}));
        CGlobalState::DeleteInstance();
    }
}

QTEST_MAIN(TestGlobalState)
#include "test_globalstate.moc"
