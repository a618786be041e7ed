#include "platform/storage/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <thread>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

int check(int result) {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our statements are sound, so the table is not as we made it.
            throw PreferenceFile::Damaged(sqlite3_errstr(result));
        case SQLITE_BUSY:
        case SQLITE_LOCKED: throw PreferenceFile::Locked(sqlite3_errstr(result));
        default: throw std::runtime_error(sqlite3_errstr(result));
    }
}

// One prepared SQL statement, either read row by row or run again and again with new parameters.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) { check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)); }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <class... Parameters>
    void run(const Parameters&... parameters) {
        int index = 0;
        (check(bind(++index, parameters)), ...);
        check(sqlite3_step(handle_));
        sqlite3_reset(handle_);
    }

    bool nextRow() { return check(sqlite3_step(handle_)) == SQLITE_ROW; }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
        return {bytes, bytes + sqlite3_column_bytes(handle_, column)};
    }

    PreferenceValue value(int column) const {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle_, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL.
            default: return text(column);
        }
    }

private:
    int bind(int index, int number) { return sqlite3_bind_int(handle_, index, number); }
    int bind(int index, float number) { return sqlite3_bind_double(handle_, index, number); }
    int bind(int index, const std::string& text) {
        return sqlite3_bind_text64(handle_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* handle_ = nullptr;
};

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& path) : database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fs::absolute(path).c_str(), &opened);
    database_.reset(opened);
    check(result);
}

PreferenceFile::~PreferenceFile() {
    // At rest the store is one plain file, which can be copied, or read from a folder that cannot be written.
    if (readyToWrite_) tryToRun("PRAGMA journal_mode = DELETE");
}

void PreferenceFile::setPatience(std::chrono::milliseconds wait) {
    patience_ = wait;
    // Short, so that patiently() keeps to the whole wait.
    sqlite3_busy_timeout(database_.get(), static_cast<int>(std::min(wait, std::chrono::milliseconds(50)).count()));
}

// SQLite's own wait gives up at once where waiting could deadlock two writers, as when a reader would become one.
// Starting the whole work again cannot.
template <class Work>
auto PreferenceFile::patiently(Work work) {
    const auto deadline = std::chrono::steady_clock::now() + patience_;
    for (;;) {
        try {
            return work();
        } catch (const Locked&) {
            if (std::chrono::steady_clock::now() >= deadline) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

PreferenceValues PreferenceFile::load() {
    return patiently([this] { return loadOnce(); });
}

PreferenceValues PreferenceFile::loadOnce() {
    Statement verdict(database_.get(), "PRAGMA quick_check(1)");
    if (!verdict.nextRow() || verdict.text(0) != "ok") throw Damaged("it fails its integrity check");

    PreferenceValues values;
    if (!Statement(database_.get(), "SELECT 1 FROM sqlite_master").nextRow()) return values;
    Statement rows(database_.get(), "SELECT key, value FROM preferences");
    // Without a unique key a save adds a row beside the old one, which a later launch could read instead.
    Statement uniqueKey(database_.get(),
                        "SELECT 1 FROM pragma_index_list('preferences') AS list WHERE list.\"unique\" AND NOT "
                        "list.partial AND (SELECT group_concat(name) FROM pragma_index_info(list.name)) = 'key'");
    if (!uniqueKey.nextRow()) throw Damaged("its keys are not kept unique");
    while (rows.nextRow()) values.emplace(rows.text(0), rows.value(1));
    return values;
}

void PreferenceFile::save(const PreferenceKeys& keys, const PreferenceValues& values) {
    patiently([&] { saveOnce(keys, values); });
}

void PreferenceFile::saveOnce(const PreferenceKeys& keys, const PreferenceValues& values) {
    if (!readyToWrite_) {
        // A write-ahead log makes a commit safe from power cuts with a single sync, which fits in a frame.
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        readyToWrite_ = true;
    }
    try {
        run("BEGIN IMMEDIATE");
        Statement store(database_.get(), "REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(database_.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto entry = values.find(key); entry != values.end()) {
                std::visit([&](const auto& value) { store.run(key, value); }, entry->second);
            } else {
                remove.run(key);
            }
        }
        run("COMMIT");
    } catch (...) {
        tryToRun("ROLLBACK");
        throw;
    }
}

fs::path PreferenceFile::setAside(const fs::path& path) {
    std::string kept = path.string() + ".damaged";
    for (int serial = 2; fs::exists(kept); ++serial) kept = path.string() + ".damaged-" + std::to_string(serial);
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (const fs::path file = path.string() + suffix; fs::exists(file)) fs::rename(file, kept + suffix);
    }
    return kept;
}

void PreferenceFile::run(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::tryToRun(const char* sql) noexcept {
    sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace tarnwick
