// Turns one recipe into one clip.

#include <exception>
#include <iostream>

#include "clip_file.h"
#include "mixer.h"
#include "recipe.h"

// The exit status is 2 for a wrong argument count, 1 when a standard exception stops the work, and
// 0 once the clip is written.
int main(int argc, char** argv) {
    using namespace tarnwick::sound;
    if (argc != 3) {
        std::cerr << "usage: synthesise RECIPE CLIP.wav|CLIP.ogg\n";
        return 2;
    }
    try {
        writeClip(argv[2], mix(readRecipe(argv[1])).clip);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
