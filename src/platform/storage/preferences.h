#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/preference_values.h"

namespace tarnwick {

class Descriptor;
class PreferenceFile;

// The player's stored keys and values. Reads and writes touch only memory; commit() then saves every write since the
// last one, all together or not at all, and a save that fails is tried again at the next commit. A damaged store is
// set aside and a fresh one begun. One deleted, or its folder, while the game runs is made again by the next commit,
// which saves every value in it.
class Preferences {
public:
    using Value = PreferenceValue;
    using Values = PreferenceValues;
    using Keys = PreferenceKeys;

    // Throws std::runtime_error when the folder cannot be made, another copy of the game is using it, another program
    // keeps the store locked for more than a few seconds, this account may not read or write the folder or the store,
    // or the store cannot be opened or read for another reason.
    explicit Preferences(const std::filesystem::path& dataFolder);
    ~Preferences();

    // A missing key, or one that holds another type, reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<Value> find(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    // Whether the key holds a value of that type. One of another type, which the game never writes, is best taken
    // for a missing one wherever a missing key has a default of its own.
    template <class T>
    bool holds(std::string_view key) const {
        return held<T>(key) != nullptr;
    }

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    // An array is kept as one text. A missing or damaged one reads as empty.
    std::vector<int> getIntArray(std::string_view key) const;
    // A missing one reads as `defaultSize` copies of `defaultValue`; a stored one keeps its own length.
    std::vector<int> getIntArray(std::string_view key, int defaultValue, std::size_t defaultSize) const;
    void setIntArray(std::string_view key, const std::vector<int>& values);

    // Costs nothing when nothing has changed. While saves fail, each call tries again without waiting for a lock.
    void commit();
    // The last commit of a run, which waits longer for another program's lock.
    void commitBeforeClosing();
    // False from the moment a save fails until a save succeeds.
    bool saving() const { return file_ && !failing_; }
    // Where the damaged store that this launch found was set aside; empty when it found none.
    const std::filesystem::path& damagedCopy() const { return damagedCopy_; }

private:
    template <class T>
    const T* held(std::string_view key) const {
        const auto entry = values_.find(key);
        return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    }
    void set(std::string_view key, Value value);
    void markChanged(std::string_view key);
    void noteWhereItIs();
    bool isGone() const;
    // Makes the folder and the store anew where they were, to save every value there.
    void makeAgain();

    std::filesystem::path folder_, path_;
    std::pair<dev_t, ino_t> storedAt_{};  // The store's file, as the system knows it.
    std::unique_ptr<Descriptor> folderLock_;
    std::unique_ptr<PreferenceFile> file_;
    std::filesystem::path damagedCopy_;
    Values values_;
    Keys unsaved_;
    bool changed_ = false;
    bool failing_ = false;
};

}  // namespace tarnwick
