#include "PreferencesFileStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value ANY, "
    "CHECK ((kind = 1 AND typeof(value) = 'integer') OR "
    "(kind = 2 AND typeof(value) IN ('real', 'null')) OR "
    "(kind = 3 AND typeof(value) = 'text'))"
    ") STRICT, WITHOUT ROWID";

// The columns as pragma_table_info lists them: name, declared type, primary key, not null.
constexpr const char* kExpectedColumns = "key TEXT 1 1,kind INTEGER 0 1,value ANY 0 0";

// Rows a file of ours cannot hold: the table's CHECK, plus the integer range of the store.
constexpr const char* kFindBadRow =
    "SELECT key FROM prefs WHERE NOT ("
    "(kind = 1 AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR "
    "(kind = 2 AND typeof(value) IN ('real', 'null')) OR "
    "(kind = 3 AND typeof(value) = 'text')) LIMIT 1";

std::string Describe(sqlite3* db, int code) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return std::string(message) + ", SQLite code " + std::to_string(code);
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Percent-encodes a path for an SQLite file: URI (an empty authority before an absolute path,
// so that a path starting with two slashes is not read as a host).
std::string FileUri(const fs::path& file, const char* query) {
    std::string uri = file.native().starts_with('/') ? "file://" : "file:";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const unsigned char c : file.native()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

// Closes the connection it holds when a check throws.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() {
        if (db) sqlite3_close_v2(db);
    }
};

struct Statement {
    sqlite3_stmt* statement = nullptr;
    ~Statement() { sqlite3_finalize(statement); }
};

uint32_t ReadBigEndian32(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

std::string Hex32(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// Looks at the SQLite header itself, so that a foreign file is refused before SQLite has had
// a chance to create a log or a lock file next to it.
void CheckHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PreferencesError(file, std::string("cannot read the save file (") + std::strerror(errno) + ")");
    unsigned char header[100] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto size = in.gcount();
    if (size == 0) throw PreferencesError(file, "not a save file of this game (the file is empty)");
    if (size < static_cast<std::streamsize>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
        throw PreferencesError(file, "not a save file of this game (file is not a database)");
    const uint32_t applicationId = ReadBigEndian32(header + 68);
    if (applicationId != static_cast<uint32_t>(Preferences::kApplicationId))
        throw PreferencesError(file, "not a save file of this game (a database of another application: application id " +
                                         Hex32(applicationId) + ", expected " +
                                         Hex32(static_cast<uint32_t>(Preferences::kApplicationId)) + ")");
}

// A failure is damage only when SQLite says so; a lock or an I/O error is not.
[[noreturn]] void ThrowReadFailure(sqlite3* db, const fs::path& file, int code, const char* failure) {
    const bool damaged = (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
    throw PreferencesError(file, std::string(damaged ? "the save file is damaged" : failure) + " (" +
                                     Describe(db, code) + ")");
}

// Runs a query expected to give one row of one column; returns false when it gives no row.
bool QueryText(sqlite3* db, const fs::path& file, const char* sql, std::string& out,
               const char* failure = "cannot read the save file") {
    Statement query;
    int code = sqlite3_prepare_v2(db, sql, -1, &query.statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(query.statement);
    if (code == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(query.statement, 0);
        out.assign(text ? reinterpret_cast<const char*>(text) : "",
                   static_cast<size_t>(sqlite3_column_bytes(query.statement, 0)));
        return true;
    }
    if (code == SQLITE_DONE) return false;
    ThrowReadFailure(db, file, code, failure);
}

// Read-only checks of a file that carries our application id.
void Validate(const fs::path& file) {
    // Without a log the main file is the whole database: read it as immutable, which takes no
    // lock and creates no side file. With a log, read through it (the log and its index are ours).
    const bool hasLog = fs::exists(WithSuffix(file, "-wal"));
    const std::string uri = FileUri(file, hasLog ? "mode=ro" : "immutable=1");
    Connection connection;
    int code = sqlite3_open_v2(uri.c_str(), &connection.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code != SQLITE_OK)
        throw PreferencesError(file, "cannot read the save file (" + Describe(connection.db, code) + ")");
    sqlite3_extended_result_codes(connection.db, 1);
    sqlite3* db = connection.db;

    std::string text;
    QueryText(db, file, "PRAGMA user_version", text);
    const int version = std::atoi(text.c_str());
    if (version > Preferences::kSchemaVersion)
        throw PreferencesError(file, "the save file was written by a newer version of the game (save format " +
                                         std::to_string(version) + ", this build reads up to " +
                                         std::to_string(Preferences::kSchemaVersion) + ")");
    if (version < 1) throw PreferencesError(file, "not a save file of this game (no save format version)");

    QueryText(db, file, "PRAGMA quick_check(1)", text);
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text != "ok") throw PreferencesError(file, "the save file is damaged (" + text + ")");

    // Our schema exactly: a foreign trigger, view or index would run or change on our writes.
    // Names starting with "sqlite_" are SQLite's own (automatic indexes, statistics).
    if (QueryText(db, file,
                  "SELECT type || ' ''' || name || '''' FROM sqlite_schema "
                  "WHERE NOT (type = 'table' AND name = 'prefs') AND name NOT LIKE 'sqlite!_%' ESCAPE '!' LIMIT 1",
                  text))
        throw PreferencesError(file, "not a save file of this game (unexpected " + text + ")");
    if (!QueryText(db, file,
                   "SELECT group_concat(name || ' ' || type || ' ' || pk || ' ' || \"notnull\", ',') "
                   "FROM (SELECT * FROM pragma_table_info('prefs') ORDER BY cid)",
                   text) ||
        text.empty())
        throw PreferencesError(file, "not a save file of this game (no preferences table)");
    if (text != kExpectedColumns)
        throw PreferencesError(file, "not a save file of this game (unexpected preferences columns: " + text + ")");
    if (!QueryText(db, file, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", text) ||
        text != kCreateTable)
        throw PreferencesError(file, "not a save file of this game (unexpected preferences table: " + text + ")");

    if (QueryText(db, file, kFindBadRow, text))
        throw PreferencesError(file, "the save file is damaged (key '" + text + "' holds a value of another kind)");
}

// Makes the directory entry of a renamed file durable.
void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

// Builds a new save file under a temporary name and renames it into place, so the save path
// never holds a half-made file that a later start would have to refuse.
void Create(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw PreferencesError(file, "cannot create the folder " + folder.string() + " (" + error.message() + ")");
    }
    const fs::path temporary = WithSuffix(file, ".new");
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) RemoveQuietly(WithSuffix(temporary, suffix));

    std::string problem;
    {
        Connection connection;
        int code = sqlite3_open_v2(temporary.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
        if (code == SQLITE_OK) {
            const std::string script = "PRAGMA synchronous = FULL; BEGIN; PRAGMA application_id = " +
                                       std::to_string(Preferences::kApplicationId) +
                                       "; PRAGMA user_version = " + std::to_string(Preferences::kSchemaVersion) +
                                       "; " + kCreateTable + "; COMMIT;";
            code = sqlite3_exec(connection.db, script.c_str(), nullptr, nullptr, nullptr);
        }
        if (code != SQLITE_OK) {
            problem = Describe(connection.db, code);
        } else {
            code = sqlite3_close(connection.db);
            connection.db = nullptr;
            if (code != SQLITE_OK) problem = Describe(nullptr, code);
        }
    }
    if (problem.empty()) {
        std::error_code error;
        fs::rename(temporary, file, error);
        if (error) problem = error.message();
    }
    if (!problem.empty()) {
        for (const char* suffix : {"", "-journal"}) RemoveQuietly(WithSuffix(temporary, suffix));
        throw PreferencesError(file, "cannot create the save file (" + problem + ")");
    }
    SyncDirectory(folder);
}

}  // namespace

std::unique_ptr<PreferencesFileStore> PreferencesFileStore::Open(const fs::path& file, Preferences::Map& values) {
    std::error_code error;
    // A link to nothing would be replaced by a fresh save: refuse it rather than lose its target.
    if (fs::is_symlink(fs::symlink_status(file, error)) && !fs::exists(fs::status(file, error)) &&
        error == std::errc::no_such_file_or_directory)
        throw PreferencesError(file, "the save path is a symbolic link to nothing (" +
                                         fs::read_symlink(file, error).string() + ")");
    const fs::file_status status = fs::status(file, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw PreferencesError(file, "cannot read the save file (" + error.message() + ")");
    if (!fs::exists(status)) {
        Create(file);
    } else {
        if (fs::is_directory(status)) throw PreferencesError(file, "not a save file of this game (it is a folder)");
        // Checked before anything opens it: opening a FIFO blocks until a writer comes.
        if (!fs::is_regular_file(status))
            throw PreferencesError(file, "not a save file of this game (it is not a regular file)");
        CheckHeader(file);
        Validate(file);
    }
    std::unique_ptr<PreferencesFileStore> store(new PreferencesFileStore(file));
    store->Connect();
    store->Load(values);
    return store;
}

PreferencesFileStore::~PreferencesFileStore() {
    for (sqlite3_stmt* statement : {_begin, _commit, _rollback, _upsert, _delete, _deleteAll})
        sqlite3_finalize(statement);
    // The last connection to close checkpoints the log into the main file and removes it.
    if (_db) sqlite3_close_v2(_db);
}

void PreferencesFileStore::Connect() {
    int code = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) throw PreferencesError(_file, "cannot open the save file (" + Describe(_db, code) + ")");
    sqlite3_extended_result_codes(_db, 1);
    std::string mode;
    QueryText(_db, _file, "PRAGMA journal_mode = WAL", mode, "cannot open the save file");
    // A file SQLite opens read-only (a newer write format, no write permission) would lose every
    // change of the run: refuse it at the start.
    if (sqlite3_db_readonly(_db, "main") == 1)
        throw PreferencesError(_file, "cannot write the save file (SQLite opens it read-only: a newer file format "
                                      "or no write permission)");
    if (mode != "wal")
        throw PreferencesError(_file, "cannot open the save file (cannot use the write-ahead log, journal mode " +
                                          mode + ")");
    if (!Exec("PRAGMA synchronous = NORMAL") || !Exec("PRAGMA journal_size_limit = 1048576"))
        throw PreferencesError(_file, "cannot open the save file (" + _error + ")");
    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _rollback = Prepare("ROLLBACK");
    _upsert = Prepare(
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
    _deleteAll = Prepare("DELETE FROM prefs");
}

sqlite3_stmt* PreferencesFileStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) throw PreferencesError(_file, "cannot open the save file (" + Describe(_db, code) + ")");
    return statement;
}

void PreferencesFileStore::Load(Preferences::Map& values) {
    Statement rows;
    int code = sqlite3_prepare_v2(_db, "SELECT key, kind, value FROM prefs", -1, &rows.statement, nullptr);
    sqlite3_stmt* row = rows.statement;
    if (code == SQLITE_OK) code = SQLITE_ROW;
    while (code == SQLITE_ROW && (code = sqlite3_step(row)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        Preferences::Entry entry;
        const int type = sqlite3_column_type(row, 2);
        switch (sqlite3_column_int(row, 1)) {
            case 1: {
                const sqlite3_int64 value = sqlite3_column_int64(row, 2);
                if (type != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
                    value > std::numeric_limits<int>::max())
                    throw PreferencesError(_file, "the save file is damaged (key '" + key + "' holds a bad integer)");
                entry.kind = Preferences::Kind::Int;
                entry.intValue = static_cast<int>(value);
                break;
            }
            case 2:
                if (type != SQLITE_FLOAT && type != SQLITE_NULL)
                    throw PreferencesError(_file, "the save file is damaged (key '" + key + "' holds a bad float)");
                entry.kind = Preferences::Kind::Float;
                entry.floatValue = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                       : static_cast<float>(sqlite3_column_double(row, 2));
                break;
            case 3: {
                if (type != SQLITE_TEXT)
                    throw PreferencesError(_file, "the save file is damaged (key '" + key + "' holds a bad text)");
                entry.kind = Preferences::Kind::String;
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                entry.text.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
                break;
            }
            default:
                throw PreferencesError(_file, "the save file is damaged (key '" + key + "' has an unknown kind)");
        }
        values.insert_or_assign(std::move(key), std::move(entry));
    }
    if (code != SQLITE_DONE) ThrowReadFailure(_db, _file, code, "cannot read the save file");
}

void PreferencesFileStore::Fail(int code) {
    // Assigned in place, so a disk that fails every frame costs no allocation here.
    char number[32];
    std::snprintf(number, sizeof number, ", SQLite code %d", code);
    _error.assign(sqlite3_errmsg(_db)).append(number);
}

bool PreferencesFileStore::Run(sqlite3_stmt* statement, bool report) {
    const int code = sqlite3_step(statement);
    if (report && code != SQLITE_DONE && code != SQLITE_ROW) Fail(code);
    sqlite3_reset(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

bool PreferencesFileStore::Exec(const char* sql, bool report) {
    const int code = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
    if (report && code != SQLITE_OK) Fail(code);
    return code == SQLITE_OK;
}

bool PreferencesFileStore::Write(const PreferencesBatch& batch) {
    const bool durable = batch.durable;
    // A rollback that itself failed last time may have left the transaction open.
    if (!sqlite3_get_autocommit(_db)) Run(_rollback, false);
    if (durable && !Exec("PRAGMA synchronous = FULL")) return false;
    bool ok = Run(_begin);
    if (ok && batch.deleteAll) ok = Run(_deleteAll);
    for (size_t i = 0; ok && i < batch.count; ++i) {
        const PreferencesChange& entry = batch.changes[i];
        const std::string& key = entry.key;
        if (entry.kind == Preferences::Kind::Deleted) {
            sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = Run(_delete);
            continue;
        }
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(_upsert, 2, static_cast<int>(entry.kind));
        switch (entry.kind) {
            case Preferences::Kind::Int:
                sqlite3_bind_int(_upsert, 3, entry.intValue);
                break;
            case Preferences::Kind::Float:
                if (std::isnan(entry.floatValue))
                    sqlite3_bind_null(_upsert, 3);
                else
                    sqlite3_bind_double(_upsert, 3, entry.floatValue);
                break;
            default:
                sqlite3_bind_text(_upsert, 3, entry.text.data(), static_cast<int>(entry.text.size()), SQLITE_STATIC);
                break;
        }
        ok = Run(_upsert);
    }
    if (ok) ok = Run(_commit);
    // SQLite rolls some failures back itself (a full disk, an I/O error); the rest are ours.
    // The first failure is the one reported.
    if (!ok && !sqlite3_get_autocommit(_db)) Run(_rollback, false);
    if (durable) Exec("PRAGMA synchronous = NORMAL", false);
    return ok;
}

bool PreferencesFileStore::Checkpoint() {
    const int code = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy: another connection is checkpointing or reading; the commit itself was synced.
    if (code == SQLITE_OK || code == SQLITE_BUSY) return true;
    Fail(code);
    return false;
}

}  // namespace engine
