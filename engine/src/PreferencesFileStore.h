#pragma once
// The SQLite side of the file-backed preference store (private to the engine): validation,
// creation, loading, and the per-frame transaction over prepared statements kept for the
// store's lifetime. Binds the entries' own buffers, so a commit allocates nothing of ours.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferencesFileStore {
public:
    // Validates the file (or creates it), opens it for writing and loads every row into
    // `values`. Throws PreferencesError; a refused file is left untouched.
    static std::unique_ptr<PreferencesFileStore> Open(const std::filesystem::path& file,
                                                      Preferences::Map& values);
    ~PreferencesFileStore();
    PreferencesFileStore(const PreferencesFileStore&) = delete;
    PreferencesFileStore& operator=(const PreferencesFileStore&) = delete;

    // One transaction: the delete-all first, then every listed entry (upsert, or delete for a
    // removed key). `durable` syncs the log at the commit. False when it failed and was rolled
    // back; Error() tells why.
    bool Write(const Preferences::DirtyList& dirty, bool deleteAll, bool durable);
    // Copies the log into the main file and syncs both.
    bool Checkpoint();
    const std::string& Error() const { return _error; }

private:
    explicit PreferencesFileStore(std::filesystem::path file) : _file(std::move(file)) {}
    void Connect();
    void Load(Preferences::Map& values);
    sqlite3_stmt* Prepare(const char* sql);
    // Steps a statement once and resets it; `report` keeps the message of a failure in _error.
    bool Run(sqlite3_stmt* statement, bool report = true);
    bool Exec(const char* sql, bool report = true);
    void Fail(int code);

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    std::string _error;
};

}  // namespace engine
