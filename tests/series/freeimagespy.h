// Observes FreeImage_Load and FreeImage_Unload of the test program: the test executable
// defines both symbols, records each call and forwards it to the library (dlsym RTLD_NEXT).
// Header probes (FIF_LOAD_NOPIXELS) are recorded apart from pixel loads: a file is probed and
// then decoded, and both must stay countable one per file.
#pragma once

#include <FreeImage.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace freeimagespy {

struct LoadCall {
    std::string path;
    int flags = 0;
    FIBITMAP* result = nullptr;
    std::chrono::steady_clock::time_point start, end;
    int concurrentAtStart = 0;  // loads running when this one started, itself included
    int unloads = 0;            // probes only: how often this probe's header reached Unload
};

// Starts recording (and clears what was recorded); delayMs lengthens every pixel load.
void Start(int delayMs = 0);
void Stop();
// Loads that decode pixels.
std::vector<LoadCall> Loads();
// Header-only loads, with how often each probe's header was released.
std::vector<LoadCall> Probes();
// How often each pointer reached FreeImage_Unload while recording (probe headers left out).
std::map<const FIBITMAP*, int> Unloads();
// Pixel loads and probes running at once (both read the file under the loader's limit).
int MaxConcurrentLoads();

}  // namespace freeimagespy
