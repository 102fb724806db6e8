#include "services/afterpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <utility>

namespace {

const QEvent::Type s_eWorkEvent = QEvent::Type(QEvent::registerEventType());

class CWorkEvent : public QEvent {
public:
    explicit CWorkEvent(std::function<void()> work) : QEvent(s_eWorkEvent), m_Work(std::move(work)) {}
    std::function<void()> m_Work;
};

// One per post, a child of the context: its death takes the posted work along.
class CWorkRunner : public QObject {
public:
    using QObject::QObject;

protected:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() != s_eWorkEvent) return QObject::event(pEvent);
        const std::function<void()> work = std::move(static_cast<CWorkEvent*>(pEvent)->m_Work);
        deleteLater();
        if (work) work();
        return true;
    }
};

}  // namespace

void AfterPaint::Post(QObject* pContext, std::function<void()> work)
{
    // Posts of equal priority keep their order, and a paint request is posted at low
    // priority when the first update of a window asks for it.
    QCoreApplication::postEvent(new CWorkRunner(pContext), new CWorkEvent(std::move(work)), Qt::LowEventPriority);
}
