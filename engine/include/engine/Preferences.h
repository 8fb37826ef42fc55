#pragma once
// The preference store: integers, floats and texts by key, for the game's stored settings and
// progress. Every key holds one kind; reading it as another kind gives the caller's default,
// and writing it with another kind replaces it. Reads always come from memory.
//
// Backends:
//  - InMemory(): nothing is stored (tests, and runs without a save file).
//  - OpenFile(path): an SQLite file in WAL mode, one row per key with its kind.
//
// File backend, the choices behind it:
//  - Writes of a frame stay in memory until CommitFrame() (the engine calls it once at the end
//    of every frame); then a copy of only the changed keys is handed to the save writer, a
//    thread of the store's own, which writes each hand-over in one transaction (a pending
//    DeleteAll as one delete first, then upserts and deletes), in order. No SQLite call runs
//    on the main thread after opening. One hand-over is written while at most one more waits
//    (a third waits for the writer to take the second), and a frame, with changes or without,
//    ends only once what was handed over two frames before it is written, so a killed process
//    loses at most the changes of its last two frames, and the file is always a complete
//    commit. Writing a key with the value and kind it already holds is not a change.
//  - Frame commits run with synchronous=NORMAL: they survive a killed process, not a power cut.
//    Save() hands over at once, waits for the writer to commit with synchronous=FULL (the log
//    is synced) and to checkpoint the log into the main file (which syncs it again), so after
//    Save the main file alone holds everything. Closing the store waits for the writer too. Between Saves SQLite's own automatic checkpoint (every 1000 log pages) keeps
//    the log short; that commit pays for two syncs.
//  - Format: PRAGMA application_id kApplicationId and user_version kSchemaVersion, one STRICT
//    table prefs(key TEXT PRIMARY KEY, kind INTEGER, value ANY) with kind 1 integer, 2 float
//    (REAL; NULL stands for NaN, which SQLite cannot hold), 3 text. A new file is built under a
//    temporary name and renamed into place, so a file at the save path is always complete.
//  - Opening checks the first 100 bytes itself before SQLite sees the file: an empty file,
//    a file that is not SQLite, or an SQLite file with another application id is refused
//    without being opened at all (no side files appear next to it). A file of ours is then
//    checked read-only (quick_check, schema, rows) before the writable connection opens it:
//    immutable when it has no log, so nothing at all is written by the check. The schema must
//    be exactly ours (no foreign table, index, trigger or view). Any failure throws
//    PreferencesError and leaves the file exactly as it was: never a silent reset.
//  - The save path must be a regular file or absent: anything else (a folder, a FIFO, a
//    device) is refused without being opened, and a symbolic link to nothing is refused rather
//    than replaced. A file SQLite can only open read-only (a newer write format, no write
//    permission) is refused at the start instead of losing the run's changes.
//  - A failing commit (disk full, read-only, I/O error, another writer holding the lock) is
//    rolled back and kept by the writer, merged with later hand-overs and retried at every
//    later commit, so nothing is lost once the disk recovers. The main thread reports it (one
//    warning per failure episode, one info line once a commit works again) at the first
//    commit after the writer found it, or at once from Save and WaitUntilWritten. The game
//    keeps running on the values in memory.
//  - One game process per save file; a second writer is not coordinated with.
// Main thread only (the writer is the store's own).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/PreferencesError.h"

namespace engine {

class PreferencesFileStore;
class PreferencesWriter;
struct PreferencesBatch;

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.db";
    static constexpr int32_t kApplicationId = 0x52505246;  // "RPRF"
    static constexpr int kSchemaVersion = 1;

    static std::unique_ptr<Preferences> InMemory();
    // Opens the save file, creating it and its folder when absent; throws PreferencesError
    // when the file exists but is not a usable save file of this game.
    static std::unique_ptr<Preferences> OpenFile(const std::filesystem::path& file);
    // $XDG_DATA_HOME/<game> when that is set to an absolute path, else ~/.local/share/<game>.
    static std::filesystem::path DefaultDataDirectory(std::string_view gameName);

    // Commits what is pending (best effort) and closes the file.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, std::string_view defaultValue = {}) const;
    void SetString(const std::string& key, std::string_view value);
    bool HasKey(const std::string& key) const;
    // The kind stored under the key, for messages: "integer", "float", "text", or "" when absent.
    std::string_view KindOf(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // End of frame: hands this frame's changes to the writer (and retries failed commits).
    void CommitFrame();
    // Hands over at once, waits for the writer and syncs.
    void Save();
    // Waits until the writer has tried everything handed over, and reports what failed.
    void WaitUntilWritten();

    bool IsFileBacked() const { return _store != nullptr; }
    const std::filesystem::path& FilePath() const { return _file; }  // empty in memory
    // Changed keys not yet handed to the writer, plus those of commits that failed as far as
    // last reported (a pending DeleteAll counts as one).
    size_t PendingChangeCount() const { return _dirty.size() + (_deleteAllPending ? 1 : 0) + _unwritten; }
    // True from a failed commit until a commit succeeds again.
    bool HasWriteError() const { return _writeError; }
    // What the failing commit reported; empty when there is no write error.
    std::string LastError() const { return _lastError; }

private:
    friend class PreferencesFileStore;
    friend struct PreferencesChange;

    // Deleted marks a key whose removal is not yet in the file.
    enum class Kind : uint8_t { Deleted = 0, Int = 1, Float = 2, String = 3 };
    struct Entry {
        Kind kind = Kind::Deleted;
        bool dirty = false;
        int intValue = 0;
        float floatValue = 0;
        std::string text;
    };
    using Map = std::unordered_map<std::string, Entry>;
    // Nodes of an unordered_map keep their address, so the changed ones are listed by pointer.
    using DirtyList = std::vector<Map::value_type*>;

    Preferences() = default;
    const Entry* Find(const std::string& key, Kind kind) const;
    void MarkDirty(Map::value_type& node);
    void Flush();
    void Poll();

    Map _values;
    DirtyList _dirty;
    bool _deleteAllPending = false;
    bool _syncRequested = false;
    bool _writeError = false;
    std::string _lastError;
    size_t _unwritten = 0;
    std::filesystem::path _file;
    std::unique_ptr<PreferencesBatch> _staging;  // the next hand-over, filled by the main thread
    std::unique_ptr<PreferencesWriter> _store;
};

}  // namespace engine
