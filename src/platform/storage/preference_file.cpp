#include "platform/storage/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <thread>

#include "platform/storage/files.h"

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

// The write-ahead log, and the index beside it that says how much of the log has been committed, as SQLite lays them
// out. SQLite itself reads a log only as far as its frames check out and quietly drops the rest, committed or not.
namespace writeAheadLog {

constexpr std::size_t headerSize = 32, frameHeaderSize = 24;
constexpr std::uint32_t version = 3007000, magic = 0x377f0682;  // The last bit set: checksums read big-endian words.
// The index: its header (kept twice, the copies alike once a write of it is done), then the checkpoint's record.
constexpr std::size_t indexHeaderSize = 48, indexBackfillAt = 96, indexLength = 100;

std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3);
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at + 3) << 24 | byteAt(bytes, at + 2) << 16 | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at);
}

// The index is kept in the machine's own byte order.
std::uint32_t native(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

using Checksum = std::array<std::uint32_t, 2>;

Checksum addUp(Checksum sum, std::string_view bytes, bool bigEndianWords) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        const auto word = [&](std::size_t offset) {
            return bigEndianWords ? bigEndian(bytes, offset) : littleEndian(bytes, offset);
        };
        sum[0] += word(at) + sum[1];
        sum[1] += word(at + 4) + sum[0];
    }
    return sum;
}

// How many frames the index says were committed, and how many of them are in the database file already. Nothing when
// the index cannot be trusted, as when a write of it was cut short: SQLite then builds it again from the log.
std::optional<std::pair<std::uint32_t, std::uint32_t>> committedFrames(std::string_view index) {
    if (index.size() < indexLength) return std::nullopt;
    const std::string_view header = index.substr(0, indexHeaderSize);
    if (header != index.substr(indexHeaderSize, indexHeaderSize) || native(header, 0) != version || header[12] == 0)
        return std::nullopt;
    constexpr std::size_t checksumAt = 40;
    if (addUp({}, header.substr(0, checksumAt), std::endian::native == std::endian::big) !=
        Checksum{native(header, checksumAt), native(header, checksumAt + 4)})
        return std::nullopt;
    const std::uint32_t committed = native(header, 16), backfilled = native(index, indexBackfillAt);
    if (backfilled > committed) return std::nullopt;
    return std::pair(committed, backfilled);
}

// Why the log fails to hold every frame that the index says was committed, if it does.
std::optional<std::string> faultIn(std::string_view log, std::string_view index, std::uint32_t committed) {
    if (log.size() < headerSize) return "it is missing or cut short";
    const std::uint32_t kind = bigEndian(log, 0), pageSize = bigEndian(log, 8);
    const bool bigEndianWords = kind & 1;
    if ((kind | 1) != (magic | 1) || bigEndian(log, 4) != version || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0)
        return "its header is not one";
    Checksum sum = addUp({}, log.substr(0, 24), bigEndianWords);
    if (sum != Checksum{bigEndian(log, 24), bigEndian(log, 28)}) return "its header fails its checksum";
    const std::string_view salt = log.substr(16, 8);
    if (salt != index.substr(32, 8)) return "it is not the log that its index describes";

    const std::size_t frameSize = frameHeaderSize + pageSize;
    for (std::uint32_t frame = 0; frame < committed; ++frame) {
        const std::size_t at = headerSize + frame * frameSize;
        if (log.size() < at + frameSize) return "it is cut short";
        const std::string_view header = log.substr(at, frameHeaderSize);
        sum = addUp(addUp(sum, header.substr(0, 8), bigEndianWords), log.substr(at + frameHeaderSize, pageSize),
                    bigEndianWords);
        if (header.substr(8, 8) != salt || sum != Checksum{bigEndian(header, 16), bigEndian(header, 20)})
            return "a committed frame fails its checksum";
        if (frame + 1 == committed && bigEndian(header, 4) == 0) return "its last committed frame ends no commit";
    }
    if (sum != Checksum{native(index, 24), native(index, 28)}) return "it is not the log that its index describes";
    return std::nullopt;
}

}  // namespace writeAheadLog

// A store that was not closed, because the game was killed or the machine stopped, keeps its latest commits in its
// log. Should the log have lost any of them, SQLite would carry on from an older state, for a store killed in its
// first run from nothing at all.
void checkLog(const fs::path& store) {
    const std::optional<std::string> index = readFile(store.string() + "-shm");
    if (!index) return;
    const auto frames = writeAheadLog::committedFrames(*index);
    if (!frames || frames->first == frames->second) return;
    const std::string log = readFile(store.string() + "-wal").value_or("");
    if (const auto fault = writeAheadLog::faultIn(log, *index, frames->first))
        throw PreferenceFile::Damaged("its write-ahead log has lost commits: " + *fault);
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& path) : path_(fs::absolute(path)), database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path_.c_str(), &opened);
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
    // Before SQLite opens the log, which it would mend by dropping what it cannot read.
    checkLog(path_);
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
