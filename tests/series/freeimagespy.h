// Observes FreeImage_Load and FreeImage_Unload of the test program: the test executable
// defines both symbols, records each call and forwards it to the library (dlsym RTLD_NEXT).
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
};

// Starts recording (and clears what was recorded); delayMs lengthens every load.
void Start(int delayMs = 0);
void Stop();
std::vector<LoadCall> Loads();
// How often each pointer reached FreeImage_Unload while recording.
std::map<const FIBITMAP*, int> Unloads();
int MaxConcurrentLoads();

}  // namespace freeimagespy
