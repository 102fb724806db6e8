// A baseline TIFF writer for the bench tools: uncompressed 16-bit RGB in one strip, written
// in one go from a picture buffer (which already has the file's sample order).
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <vector>

inline bool WriteTiff16Strip(const char* szPath, const unsigned short* pic, int w, int h)
{
    static_assert(sizeof(unsigned short) == 2 && std::endian::native == std::endian::little,
                  "the buffer is written as the file's little-endian 16-bit samples");
    const uint64_t bytes = (uint64_t)w * (uint64_t)h * 6;
    if (w <= 0 || h <= 0 || bytes > 0xFFFFFFFFull - 4096) return false;
    struct Entry {
        uint16_t tag, type;
        uint32_t count, value;
    };
    const uint32_t entries = 10;
    const uint32_t ifd = 8;
    const uint32_t bitsOffset = ifd + 2 + entries * 12 + 4;
    const uint32_t dataOffset = bitsOffset + 6;
    const Entry table[entries] = {
        {256, 4, 1, (uint32_t)w},            // ImageWidth
        {257, 4, 1, (uint32_t)h},            // ImageLength
        {258, 3, 3, bitsOffset},             // BitsPerSample: 16, 16, 16
        {259, 3, 1, 1},                      // Compression: none
        {262, 3, 1, 2},                      // PhotometricInterpretation: RGB
        {273, 4, 1, dataOffset},             // StripOffsets
        {277, 3, 1, 3},                      // SamplesPerPixel
        {278, 4, 1, (uint32_t)h},            // RowsPerStrip
        {279, 4, 1, (uint32_t)bytes},        // StripByteCounts
        {284, 3, 1, 1},                      // PlanarConfiguration: chunky
    };
    std::vector<unsigned char> head(dataOffset, 0);
    auto put16 = [&](size_t at, uint16_t v) { head[at] = (unsigned char)v; head[at + 1] = (unsigned char)(v >> 8); };
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) head[at + i] = (unsigned char)(v >> (8 * i));
    };
    head[0] = head[1] = 'I';
    put16(2, 42);
    put32(4, ifd);
    put16(ifd, (uint16_t)entries);
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t at = ifd + 2 + i * 12;
        put16(at, table[i].tag);
        put16(at + 2, table[i].type);
        put32(at + 4, table[i].count);
        // SHORT values sit in the first two bytes of the field.
        if (table[i].type == 3 && table[i].count == 1)
            put16(at + 8, (uint16_t)table[i].value);
        else
            put32(at + 8, table[i].value);
    }
    put32(ifd + 2 + entries * 12, 0);  // no further directory
    for (int c = 0; c < 3; ++c) put16(bitsOffset + 2 * c, 16);
    FILE* f = std::fopen(szPath, "wb");
    if (!f) return false;
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
    ok = ok && std::fwrite(pic, 1, (size_t)bytes, f) == (size_t)bytes;
    return std::fclose(f) == 0 && ok;
}

