/*
 * Finds shipped files from the executable's own path, not the working directory.
 */
#include "platform/host/assets.h"

#include <filesystem>

namespace tarnwick {

std::string assetPath(std::string_view relative) {
    namespace fs = std::filesystem;
    static const fs::path root = [] {
        const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
        // Without assets beside it, /usr/bin/tarnwick looks in /usr/share/tarnwick.
        return fs::exists(home / "assets") ? home / "assets" : home.parent_path() / "share" / "tarnwick";
    }();
    return root / relative;
}

}  // namespace tarnwick
