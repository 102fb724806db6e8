/*
 * Interposes FreeImage_Load and FreeImage_Unload. Each call reads and updates shared recording
 * state under g_Mutex, runs the library function found through dlsym(RTLD_NEXT) outside the lock,
 * then stores the finished call. Start clears all records and begins recording. The accessors
 * return copies under the same lock, so tests can read them while loads run on other threads.
 */
#include "freeimagespy.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>

#include <algorithm>
#include <mutex>
#include <thread>

namespace freeimagespy {
namespace {
std::mutex g_Mutex;
bool g_bRecording = false;
int g_iDelayMs = 0;
// Counts recorded loads, probes included, between entry and return; g_iMaxRunning keeps its peak
// since Start.
int g_iRunning = 0;
int g_iMaxRunning = 0;
std::vector<LoadCall> g_Loads;
std::vector<LoadCall> g_Probes;
std::map<const FIBITMAP*, size_t> g_LiveProbes;  // header -> index in g_Probes
// Unload counts per pointer for every pointer that is not a live probe header.
std::map<const FIBITMAP*, int> g_Unloads;
}  // namespace

void Start(int delayMs)
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    g_bRecording = true;
    g_iDelayMs = delayMs;
    g_iRunning = 0;
    g_iMaxRunning = 0;
    g_Loads.clear();
    g_Probes.clear();
    g_LiveProbes.clear();
    g_Unloads.clear();
}

void Stop()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    g_bRecording = false;
    // The records are kept so they can be read after Stop; only Start clears them.
    g_iDelayMs = 0;
}

std::vector<LoadCall> Loads()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    return g_Loads;
}

std::vector<LoadCall> Probes()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    return g_Probes;
}

std::map<const FIBITMAP*, int> Unloads()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    return g_Unloads;
}

int MaxConcurrentLoads()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    return g_iMaxRunning;
}

}  // namespace freeimagespy

using namespace freeimagespy;

extern "C" FIBITMAP* DLL_CALLCONV FreeImage_Load(FREE_IMAGE_FORMAT fif, const char* filename, int flags)
{
    using Fn = FIBITMAP* (*)(FREE_IMAGE_FORMAT, const char*, int);
    // Looked up once, on the first call; the static local's initialisation is thread-safe.
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "FreeImage_Load"));
    LoadCall call;
    bool recording = false;
    int delay = 0;
    const bool probe = (flags & FIF_LOAD_NOPIXELS) != 0;
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        recording = g_bRecording;
        // Only pixel loads are lengthened; probes run at full speed.
        delay = probe ? 0 : g_iDelayMs;
        if (recording) {
            call.path = filename ? filename : "";
            // The loader hands FreeImage the descriptor it checked; the record keeps the file's name.
            if (call.path.rfind("/proc/self/fd/", 0) == 0) {
                char target[4096];
                const ssize_t n = readlink(filename, target, sizeof target - 1);
                if (n > 0) call.path.assign(target, size_t(n));
            }
            call.flags = flags;
            call.start = std::chrono::steady_clock::now();
            // With two loads already running, this call records 3. The increment happens only
            // while recording, and so does the matching decrement (local flag), so a Stop during
            // the call keeps the count balanced.
            call.concurrentAtStart = ++g_iRunning;
            g_iMaxRunning = std::max(g_iMaxRunning, g_iRunning);
        }
    }
    // Sleeping outside the lock lets other loads start meanwhile and overlap this one.
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    FIBITMAP* result = real(fif, filename, flags);
    if (recording) {
        std::lock_guard<std::mutex> lock(g_Mutex);
        --g_iRunning;
        call.result = result;
        call.end = std::chrono::steady_clock::now();
        if (probe) {
            // The size is taken before push_back, so it is the new record's index.
            if (result) g_LiveProbes[result] = g_Probes.size();
            g_Probes.push_back(call);
        } else {
            g_Loads.push_back(call);
        }
    }
    return result;
}

extern "C" void DLL_CALLCONV FreeImage_Unload(FIBITMAP* dib)
{
    using Fn = void (*)(FIBITMAP*);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "FreeImage_Unload"));
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        if (g_bRecording) {
            // A released header's address may come back for the pixel load of the same file.
            auto it = g_LiveProbes.find(dib);
            if (it != g_LiveProbes.end()) {
                // Erasing the entry means a later bitmap at the same address is counted in
                // g_Unloads, not against this probe.
                ++g_Probes[it->second].unloads;
                g_LiveProbes.erase(it);
            } else {
                ++g_Unloads[dib];
            }
        }
    }
    // The check marker is no bitmap: reaching FreeImage with it is a fault.
    if (dib == reinterpret_cast<FIBITMAP*>(static_cast<uintptr_t>(1))) return;
    real(dib);
}
