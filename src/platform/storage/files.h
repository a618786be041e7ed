#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Writes the file so that a crash or a power cut leaves either the old contents or the new. On failure it logs why,
// leaves the old file as it was and returns false.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);
// Removes what replaceFile leaves beside the file when the process is killed while it writes.
void removeDraftOf(const std::filesystem::path& path);

}  // namespace tarnwick
