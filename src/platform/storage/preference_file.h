#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/storage/preferences.h"

struct sqlite3;

namespace tarnwick {

// The SQLite database behind Preferences: one table of keys and values. Every failure is a std::runtime_error.
class PreferenceFile {
public:
    // The file's contents are at fault, rather than the disk or its permissions.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit PreferenceFile(const std::filesystem::path& path);
    ~PreferenceFile();

    Preferences::Values load();
    // In one transaction, stores each of `keys` that is among `values` and deletes the others.
    void save(const Preferences::Keys& keys, const Preferences::Values& values);

    // Renames a closed file, with its journals, to a name not yet taken, which it returns.
    static std::filesystem::path setAside(const std::filesystem::path& path);

private:
    void run(const char* sql);
    void tryToRun(const char* sql) noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    bool readyToWrite_ = false;
};

}  // namespace tarnwick
