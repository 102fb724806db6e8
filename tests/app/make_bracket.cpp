// Writes a synthetic exposure bracket: one scene of about twelve stops (sky with a sun,
// a lit wall, a deep shadow, textured ground, a colour chart) rendered at -2, 0 and +2 EV
// through the sRGB curve. Usage: make_bracket <folder> <width> <height> <ending>...
// (endings: jpg, tif for 8-bit TIFF, tiff for 16-bit TIFF). Files: dark, middle, bright.
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bracketscene.h"

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: make_bracket <folder> <width> <height> <ending>...\n");
        return 2;
    }
    FreeImage_Initialise(FALSE);
    const std::string folder = argv[1];
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    if (width < 8 || height < 8) return 2;
    const char* names[3] = {"dark", "middle", "bright"};
    const double ev[3] = {-2.0, 0.0, 2.0};
    int status = 0;
    for (int a = 4; a < argc; ++a) {
        const std::string ending = argv[a];
        for (int e = 0; e < 3; ++e) {
            const std::string path = folder + "/" + names[e] + "." + ending;
            if (!bracketscene::Write(path, ending, width, height, ev[e])) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                status = 1;
            }
        }
    }
    FreeImage_DeInitialise();
    return status;
}
