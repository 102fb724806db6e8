// Work that can wait until the window has painted what is already pending. A widget's update
// is a posted request of low priority; a queued call or a timer of zero would run before it,
// and so before the picture reaches the screen. This posts behind the pending paints instead.
#pragma once

#include <functional>

class QObject;

namespace AfterPaint {

// Runs work from the event loop once the paints requested so far are done. Nothing runs when
// pContext is destroyed first.
void Post(QObject* pContext, std::function<void()> work);

}  // namespace AfterPaint
