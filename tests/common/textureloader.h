// Loads the effect textures into the calculation library's texture slots the way the main
// window does at start-up: allocate the slot, then copy at most the slot's size from the file
// (a missing file leaves the slot allocated and zero-filled, a short one fills its length).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/KQ_calc.h"

namespace kqtest {

struct STextureFile {
    const char* name;
    int slot;
    int width;
    int height;
};

// The 24 textures in loading order.
inline const std::vector<STextureFile>& TextureFiles()
{
    static const std::vector<STextureFile> files = [] {
        std::vector<STextureFile> f = {{"moon.dat", 0, 1000, 1000}, {"structure.dat", 1, 993, 993}, {"cubes.dat", 2, 512, 512}};
        static const char* const fabric[] = {"Fabric01.dat", "Fabric02.dat", "Fabric03.dat", "Fabric04.dat",
                                             "Fabric05.dat", "Fabric06.dat", "Fabric07.dat"};
        static const char* const crack[] = {"crack01.dat", "crack02.dat", "crack03.dat", "crack04.dat",
                                            "crack05.dat", "crack06.dat", "crack07.dat"};
        static const char* const paper[] = {"paper01.dat", "paper02.dat", "paper03.dat", "paper04.dat",
                                            "paper05.dat", "paper06.dat", "paper07.dat"};
        for (int k = 0; k < 7; ++k) f.push_back({fabric[k], 3 + k, 512, 512});
        for (int k = 0; k < 7; ++k) f.push_back({crack[k], 10 + k, 512, 512});
        for (int k = 0; k < 7; ++k) f.push_back({paper[k], 17 + k, 512, 512});
        return f;
    }();
    return files;
}

// Returns the number of bytes copied into the slot (0 when the file is missing).
inline long LoadTexture(const std::string& folder, const STextureFile& t, int bytesPerPixel = 6)
{
    KQ_UI_AllocTextureData(t.slot, t.width, t.height, bytesPerPixel);
    FILE* f = std::fopen((folder + "/" + t.name).c_str(), "rb");
    if (!f) return 0;
    std::vector<unsigned char> data;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    void* slot = KQ_UI_GetTexturePointer(t.slot);
    if (!slot) return 0;
    const size_t size = (size_t)t.width * (size_t)t.height * (size_t)bytesPerPixel;
    const size_t copy = data.size() < size ? data.size() : size;
    std::copy(data.begin(), data.begin() + (long)copy, static_cast<unsigned char*>(slot));
    return (long)copy;
}

// Loads all 24; returns how many files were found whole.
inline int LoadAllTextures(const std::string& folder)
{
    int whole = 0;
    for (const STextureFile& t : TextureFiles())
        if (LoadTexture(folder, t) == (long)t.width * t.height * 6) ++whole;
    return whole;
}

// Puts a picture of 16-bit RGB values into a slot (a fixture texture).
inline void SetTexture(int slot, int width, int height, const std::vector<uint16_t>& rgb)
{
    KQ_UI_AllocTextureData(slot, width, height, 6);
    void* p = KQ_UI_GetTexturePointer(slot);
    if (p) std::copy(rgb.begin(), rgb.end(), static_cast<uint16_t*>(p));
}

}  // namespace kqtest
