#pragma once
// The SQLite side of the file-backed preference store (private to the engine): validation,
// creation, loading, and the per-frame transaction over prepared statements kept for the
// store's lifetime. Binds the changes' own buffers, so a commit allocates nothing of ours.
// Opened on the main thread; from then on used by the save writer's thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One key's change as handed to the writer: its new kind and value, or Deleted.
struct PreferencesChange {
    std::string key;
    Preferences::Kind kind = Preferences::Kind::Deleted;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
};

// The changes of one hand-over. Entries past `count` are spare (their buffers are reused).
struct PreferencesBatch {
    std::vector<PreferencesChange> changes;
    size_t count = 0;
    bool deleteAll = false;  // a delete-all before the changes
    bool durable = false;    // a Save: sync the commit and checkpoint the log
    bool Empty() const { return count == 0 && !deleteAll; }
    void Reset() {
        count = 0;
        deleteAll = false;
        durable = false;
    }
    PreferencesChange& Append() {
        if (count == changes.size()) changes.emplace_back();
        return changes[count++];
    }
};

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
    bool Write(const PreferencesBatch& batch);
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
