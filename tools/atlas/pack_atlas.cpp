// Packs one folder of art, already rasterised, into an atlas.

#include <iostream>

#include "atlas.h"

// Loads every drawing before writeAtlas gets the list, so one that fails to load ends the run with
// status 1 and no page or index is written.
int main(int argc, char** argv) try {
    using namespace tarnwick::atlas;
    if (argc < 4) {
        std::cerr << "usage: pack_atlas INDEX.json RASTER_FOLDER DRAWING.svg...\n";
        return 2;
    }
    std::vector<Drawing> drawings;
    for (int i = 3; i < argc; ++i) drawings.push_back(Drawing::load(argv[i], argv[2]));
    writeAtlas(argv[1], std::move(drawings));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pack_atlas: " << error.what() << '\n';
    return 1;
}
