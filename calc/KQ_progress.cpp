/*
 * Forwards the engine's posts to one process-wide reporter kept in an atomic pointer. Install
 * stores it with release order, and every forwarding function loads it with acquire order, then
 * returns without effect while it is null. Null texts reach the reporter as empty strings, and the
 * three-argument Message posts progress -1, a line without progress.
 */
#include "calc/KQ_progress.h"

#include <atomic>

namespace KQProgress {

namespace {
std::atomic<IProgressReporter*> s_reporter{nullptr};
}

void Install(IProgressReporter* reporter) { s_reporter.store(reporter, std::memory_order_release); }
IProgressReporter* Installed() { return s_reporter.load(std::memory_order_acquire); }

void OpenCategory(EProgressCategory category, bool lock)
{
    if (IProgressReporter* r = Installed()) r->OpenCategory(category, lock);
}

void Message(EProgressCategory category, const char* utf8Text, EMessageType type)
{
    if (IProgressReporter* r = Installed()) r->Post(category, utf8Text ? utf8Text : "", type, -1.0f);
}

void Message(EProgressCategory category, const char* utf8Text, EMessageType type, float progress)
{
    if (IProgressReporter* r = Installed()) r->Post(category, utf8Text ? utf8Text : "", type, progress);
}

void Progress(EProgressCategory category, float progress)
{
    if (IProgressReporter* r = Installed()) r->Post(category, "", eMessageInfo, progress);
}

void SetTitle(const char* utf8Text)
{
    if (IProgressReporter* r = Installed()) r->SetTitle(utf8Text ? utf8Text : "");
}

}  // namespace KQProgress
