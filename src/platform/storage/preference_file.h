#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/storage/preference_values.h"

struct sqlite3;

namespace tarnwick {

// The SQLite database behind Preferences: one table of keys and values. Every failure is a std::runtime_error.
class PreferenceFile {
public:
    // The file's contents are at fault, or its write-ahead log has lost commits, rather than the disk or its
    // permissions.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Another program holds a lock on it for longer than this one would wait.
    struct Locked : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit PreferenceFile(const std::filesystem::path& path);
    ~PreferenceFile();

    // How long each statement waits for another program's lock before it gives up.
    void setPatience(std::chrono::milliseconds wait);

    PreferenceValues load();
    // In one transaction, stores each of `keys` that is among `values` and deletes the others.
    void save(const PreferenceKeys& keys, const PreferenceValues& values);

    // Renames a closed file, with its journals, to a name not yet taken, which it returns.
    static std::filesystem::path setAside(const std::filesystem::path& path);

private:
    template <class Work>
    auto patiently(Work work);
    PreferenceValues loadOnce();
    void saveOnce(const PreferenceKeys& keys, const PreferenceValues& values);
    void run(const char* sql);
    void tryToRun(const char* sql) noexcept;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    bool readyToWrite_ = false;
    std::chrono::milliseconds patience_{0};
};

}  // namespace tarnwick
