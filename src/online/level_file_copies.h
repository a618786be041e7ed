#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarnwick {

class Component;

// The copies of the level file that come from outside the application: the cached one in the data folder, and a
// fresh one from the levels address. They are only text here; the level file's reader parses them.
namespace levelFileCopies {

// The cached copy.
std::string cachedPath();
// Its text, or nothing when there is none. A half-written copy that a download left when the game was killed goes.
std::optional<std::string> readCached();
// Puts `text` in place of the file at `path` in one step that a power cut cannot split. False when that could not be
// done, and the file is then as it was.
bool save(const std::string& text, const std::string& path);

// Whether there is an address to download a fresh copy from.
bool canDownload();
// Downloads a fresh copy and hands over its text, or nothing when the download failed. The answer waits on
// `listener`, and is not given once that is gone.
void download(Component& listener, std::function<void(std::optional<std::string> text)> done);

}  // namespace levelFileCopies
}  // namespace tarnwick
