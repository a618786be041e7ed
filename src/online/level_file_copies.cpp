#include "online/level_file_copies.h"

#include <utility>

#include "platform/host/app.h"
#include "platform/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/files.h"

namespace tarnwick::levelFileCopies {

std::string cachedPath() {
    return app::dataFolder() + "/zeviraruv.xml";
}

std::optional<std::string> readCached() {
    const std::string path = cachedPath();
    // A download saves its copy within one step of the main loop, so no write of it is under way now.
    removeDraftOf(path);
    std::optional<std::string> text = readFile(path);
    if (text) log::debug("Reading the level file {} ({} bytes)", path, text->size());
    return text;
}

// The size, not the text: a level file runs to hundreds of kilobytes.
bool save(const std::string& text, const std::string& path) {
    log::debug("file path :: {} ({} bytes)", path, text.size());
    if (replaceFile(path, text)) return true;
    log::warn("The level file could not be saved as {}", path);
    return false;
}

bool canDownload() {
    return !app::settings().levelsUrl.empty();
}

void download(Component& listener, std::function<void(std::optional<std::string> text)> done) {
    app::fetch({.url = app::settings().levelsUrl}, listener, [done = std::move(done)](const HttpResponse& answer) {
        log::debug("Download Completed in callback");
        done(answer.ok() ? std::optional(answer.body) : std::nullopt);
    });
}

}  // namespace tarnwick::levelFileCopies
