/*
 * Finds the folder of shipped files from where the executable lies, and reads whole files out of
 * it.
 */
#include "platform/storage/assets.h"

#include <filesystem>
#include <stdexcept>

#include "platform/storage/files.h"

namespace tarnwick {

std::string assetPath(std::string_view relative) {
    namespace fs = std::filesystem;
    // Worked out once, on first use: for /opt/bin/game it is /opt/bin/assets if that exists,
    // otherwise /opt/share/tarnwick.
    static const fs::path root = [] {
        const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
        return fs::exists(home / "assets") ? home / "assets" : home.parent_path() / "share" / "tarnwick";
    }();
    // An absolute path would replace the root altogether.
    return root / relative;
}

namespace app {

std::string readAsset(std::string_view path) {
    std::optional<std::string> bytes = readFile(assetPath(path));
    if (!bytes) throw std::runtime_error("the file " + assetPath(path) + " is missing");
    return std::move(*bytes);
}

}  // namespace app

}  // namespace tarnwick
