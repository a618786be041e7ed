/*
 * Holds every preference in memory and saves changes to the store in batches. The constructor
 * claims the folder, checks access and loads the values; after that, reads use the map alone.
 * Setting or deleting a key alters the map and notes the key in `unsaved_`, and commit writes the
 * noted keys in one transaction. A save that fails keeps them noted, so the next commit tries
 * again.
 */
#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/log.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/preference_file.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Another program may hold the store for a moment, to read it or to copy it. A step waits a little for it, but not
// again and again while it stays locked, which would stall the game; a launch and a quit can afford to wait longer.
constexpr std::chrono::milliseconds launchPatience = 3s, stepPatience = 50ms, closingPatience = 3s;

// The system drops the lock when the process ends, however it ends.
std::unique_ptr<Descriptor> claimFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
    }
    // The lock belongs to this open descriptor, so it lasts as long as the returned object does.
    auto lock = std::make_unique<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
    if (!*lock) {
        throw std::runtime_error(
            fmt::format("cannot open the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    // Only a lock held elsewhere stops the launch; a failure of another kind, as on a file system
    // without locks, lets the game go on.
    if (::flock(lock->number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder.string()));
    }
    return lock;
}

// Played on, a store that this account may not read or write would start afresh and never save, or never be saved.
void checkAccess(const fs::path& path, int mode) {
    // AT_EACCESS asks about the effective user, whose rights decide whether files open.
    if (::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0) return;
    throw std::runtime_error(fmt::format("this account cannot read and write {} ({}); give it access and try again",
                                         path.string(), std::strerror(errno)));
}

void checkAccessToStore(const fs::path& folder, const fs::path& store) {
    // SQLite makes and removes its journals beside the store, so the folder itself must be
    // writable too.
    checkAccess(folder, R_OK | W_OK | X_OK);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path file = store;
        file += suffix;
        std::error_code absent;
        if (fs::exists(file, absent)) checkAccess(file, R_OK | W_OK);
    }
}

}  // namespace

Preferences::Preferences(const fs::path& dataFolder)
    : folder_(dataFolder), path_(dataFolder / "preferences.db"), folderLock_(claimFolder(dataFolder)) {
    const fs::path& path = path_;
    checkAccessToStore(dataFolder, path);
    try {
        // The inner try deals with damage alone. Whatever fails while the damaged store is
        // replaced reaches the outer handlers.
        try {
            file_ = std::make_unique<PreferenceFile>(path);
            file_->setPatience(launchPatience);
            values_ = file_->load();
        } catch (const PreferenceFile::Damaged& damage) {
            // Closed before it is renamed, as setAside requires.
            file_.reset();
            damagedCopy_ = PreferenceFile::setAside(path);
            log::warn("The saved game is damaged ({}); it is kept as {}", damage.what(), damagedCopy_.string());
            // The load threw before it could assign, so `values_` is still empty and the game
            // starts afresh.
            file_ = std::make_unique<PreferenceFile>(path);
        }
        file_->setPatience(stepPatience);
        noteWhereItIs();
    } catch (const PreferenceFile::Locked&) {
        // Played on, the game would start afresh and never save.
        throw std::runtime_error(fmt::format("another program is holding {}; close it and try again", path.string()));
    } catch (const std::runtime_error& error) {
        // Likewise.
        throw std::runtime_error(fmt::format("cannot use {} ({})", path.string(), error.what()));
    }
}

// Saves nothing by itself: changes not yet committed are lost unless commitBeforeClosing runs
// first.
Preferences::~Preferences() = default;

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = held<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = held<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = held<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Preferences::Value> Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    return entry->second;
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// Setting an equal value costs no write. The kind counts as well: the int 1 and the float 1
// differ, so going from one to the other is saved.
void Preferences::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    markChanged(key);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::deleteKey(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    // Marked before the erase, as `key` may be a view of the entry's own text. Noted but no longer
    // among the values, the key is deleted from the store by the next save.
    markChanged(key);
    values_.erase(entry);
}

void Preferences::markChanged(std::string_view key) {
    // A set, so a key changed ten times between commits is written once, with its last value.
    unsaved_.emplace(key);
    changed_ = true;
}

void Preferences::noteWhereItIs() {
    struct stat found {};
    // Device and inode together identify the file itself, whatever its name.
    if (::stat(path_.c_str(), &found) == 0) storedAt_ = {found.st_dev, found.st_ino};
}

// SQLite would go on writing into a file that was deleted with its folder while the game ran, and all would be lost.
bool Preferences::isGone() const {
    struct stat found {};
    // Another file under the same name, as after a folder was deleted and restored, counts as gone
    // too.
    return ::stat(path_.c_str(), &found) != 0 || std::pair(found.st_dev, found.st_ino) != storedAt_;
}

// If a step here throws, `file_` may be left null, which commit takes as the sign to call this
// again.
void Preferences::makeAgain() {
    log::warn("The saved game {} has gone; it is made again", path_.string());
    file_.reset();
    // Let go first: the old folder may still be there, and a second descriptor on it would be
    // refused by the lock that this very process holds.
    folderLock_.reset();
    folderLock_ = claimFolder(folder_);
    file_ = std::make_unique<PreferenceFile>(path_);
    file_->setPatience(failing_ ? 0ms : stepPatience);
    // The new file is empty, so every value has to be written, not just the recent changes.
    for (const auto& [key, value] : values_) unsaved_.insert(key);
}

void Preferences::commit() {
    if (!changed_) return;
    try {
        if (!file_ || isGone()) makeAgain();
        file_->save(unsaved_, values_);
        noteWhereItIs();
        // Reached only once the save has returned; had it thrown, the keys would still be noted.
        unsaved_.clear();
        changed_ = false;
        // The flag turns a run of failures into one error and one message on recovery, rather than
        // one at every step.
        if (std::exchange(failing_, false)) {
            log::info("Progress is being saved again");
            file_->setPatience(stepPatience);
        }
    } catch (const std::runtime_error& error) {
        if (!std::exchange(failing_, true)) {
            log::error("Cannot save progress ({}); it is tried again at every step", error.what());
            // While saving fails, each step tries without waiting, so a store that stays locked
            // does not cost 50 ms every time.
            if (file_) file_->setPatience(0ms);
        }
    }
}

void Preferences::commitBeforeClosing() {
    if (!changed_) return;
    // `file_` is null when an earlier attempt to make the store again failed.
    if (file_) file_->setPatience(closingPatience);
    commit();
    // commit swallows the error, so a flag that is still set is how failure shows here.
    if (changed_) log::error("The progress of this run since the last save is lost");
}

}  // namespace tarnwick
