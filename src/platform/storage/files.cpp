/*
 * Reads whole files, and replaces them by way of a draft that is written, synced and then renamed
 * over the target. Readers therefore meet the old contents or the new. A draft outlives its write
 * only when the process dies midway or its removal fails, which is what removeDraftOf is for.
 */
#include "platform/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "platform/storage/descriptor.h"

namespace tarnwick {
namespace {

// The draft lies in the target's own folder because a rename cannot cross file systems.
std::filesystem::path draftOf(const std::filesystem::path& path) {
    return path.string() + ".new";
}

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return false;
    // One write may take fewer bytes than it was given, so the rest is offered again; an
    // interrupted one took none.
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    // Synced before the rename, which could otherwise reach the disk ahead of the bytes.
    return ::fsync(file.number()) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> block;
    // Zero ends the file; an error is -1, which enters the loop and is sorted out there.
    while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = draftOf(path);
    if (!writeAndSync(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        log::warn("Cannot write {}: {}", path.string(), std::strerror(errno));
        ::unlink(draft.c_str());
        return false;
    }
    // The rename itself is safe from a power cut only once the folder is on disk.
    if (const Descriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY); folder) {
        ::fsync(folder.number());
    }
    return true;
}

void removeDraftOf(const std::filesystem::path& path) {
    const std::filesystem::path draft = draftOf(path);
    if (::unlink(draft.c_str()) == 0) log::info("Removed {}, left by a write that was cut short", draft.string());
}

}  // namespace tarnwick
