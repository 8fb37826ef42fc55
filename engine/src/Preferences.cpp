/*
 * Keeps typed preferences in a map in memory and, when opened on a file, passes changes to a
 * writer with its own thread. Setters that change a value queue the map node in _dirty;
 * CommitFrame and Save turn the queue into a batch through Flush. Poll reads back how the writing
 * went, so a failure shows up there and not in the setter. Without a store the same calls work on
 * the map alone.
 */
#include "engine/Preferences.h"

#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <stdexcept>

#include "PreferencesFileStore.h"
#include "PreferencesWriter.h"
#include "engine/Log.h"

namespace engine {

std::unique_ptr<Preferences> Preferences::InMemory() {
    return std::unique_ptr<Preferences>(new Preferences());
}

std::unique_ptr<Preferences> Preferences::OpenFile(const std::filesystem::path& file) {
    std::unique_ptr<Preferences> preferences(new Preferences());
    preferences->_file = file;
    preferences->_staging = std::make_unique<PreferencesBatch>();
    // Open fills _values directly, past MarkDirty, so loaded entries are not queued for writing.
    // If it throws, _store is still null and the destructor has nothing to flush.
    preferences->_store = std::make_unique<PreferencesWriter>(PreferencesFileStore::Open(file, preferences->_values));
    return preferences;
}

std::filesystem::path Preferences::DefaultDataDirectory(std::string_view gameName) {
    // An empty name would yield the data folder that all applications share.
    if (gameName.empty()) throw std::invalid_argument("Preferences::DefaultDataDirectory: empty game name");
    // A relative XDG_DATA_HOME is to be ignored (XDG base directory rules).
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / gameName;
    // The password database is asked only when HOME is unset or empty.
    std::string home;
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) {
        home = user->pw_dir;
    }
    if (home.empty())
        throw std::runtime_error("cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set");
    // With HOME=/home/player and the name Demo this gives /home/player/.local/share/Demo. The
    // folder is not created here.
    return std::filesystem::path(home) / ".local" / "share" / gameName;
}

Preferences::~Preferences() {
    if (!_store) return;
    try {
        // The order matters: Flush hands over the last changes, Wait lets the writer finish, and
        // Poll fetches the outcome before the losses are counted.
        Flush();
        _store->Wait();
        Poll();
        if (PendingChangeCount() > 0)
            Log::Warning(_file.string() + ": " + std::to_string(PendingChangeCount()) +
                         " changed preferences could not be written before closing and are lost");
    } catch (...) {
        // Best effort: a destructor must not throw.
    }
    _store.reset();  // the writer has nothing left: its thread ends
}

// A key of another kind counts as absent: after SetInt, GetFloat on the same key returns its
// default. Deletion markers are hidden from the getters in the same way.
const Preferences::Entry* Preferences::Find(const std::string& key, Kind kind) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.kind == kind ? &it->second : nullptr;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const Entry* entry = Find(key, Kind::Int);
    return entry ? entry->intValue : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const Entry* entry = Find(key, Kind::Float);
    return entry ? entry->floatValue : defaultValue;
}

std::string Preferences::GetString(const std::string& key, std::string_view defaultValue) const {
    const Entry* entry = Find(key, Kind::String);
    return entry ? entry->text : std::string(defaultValue);
}

// True for a value of any kind, so a getter of the wrong kind can still return its default.
bool Preferences::HasKey(const std::string& key) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.kind != Kind::Deleted;
}

std::string_view Preferences::KindOf(const std::string& key) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return {};
    switch (it->second.kind) {
        case Kind::Int: return "integer";
        case Kind::Float: return "float";
        case Kind::String: return "text";
        case Kind::Deleted: break;
    }
    return {};
}

void Preferences::SetInt(const std::string& key, int value) {
    // One lookup finds or creates the entry. The inserted flag makes sure a new key is queued even
    // if its value equals what a fresh entry holds.
    auto [it, inserted] = _values.try_emplace(key);
    Entry& entry = it->second;
    if (!inserted && entry.kind == Kind::Int && entry.intValue == value) return;
    entry.kind = Kind::Int;
    entry.intValue = value;
    // Flush copies the text whatever the kind, so an old string would otherwise travel along with
    // the number.
    entry.text.clear();
    MarkDirty(*it);
}

void Preferences::SetFloat(const std::string& key, float value) {
    auto [it, inserted] = _values.try_emplace(key);
    Entry& entry = it->second;
    // Bitwise, so that 0 and -0 differ and a NaN equals itself.
    if (!inserted && entry.kind == Kind::Float &&
        std::bit_cast<uint32_t>(entry.floatValue) == std::bit_cast<uint32_t>(value))
        return;
    entry.kind = Kind::Float;
    entry.floatValue = value;
    entry.text.clear();
    MarkDirty(*it);
}

void Preferences::SetString(const std::string& key, std::string_view value) {
    auto [it, inserted] = _values.try_emplace(key);
    Entry& entry = it->second;
    if (!inserted && entry.kind == Kind::String && entry.text == value) return;
    entry.kind = Kind::String;
    entry.text.assign(value);  // reuses the buffer when it is large enough
    MarkDirty(*it);
}

void Preferences::DeleteKey(const std::string& key) {
    const auto it = _values.find(key);
    if (it == _values.end() || it->second.kind == Kind::Deleted) return;
    if (!_store) {
        _values.erase(it);
        return;
    }
    // Kept as a marker until the removal is in the file.
    it->second.kind = Kind::Deleted;
    it->second.text.clear();
    // A key set and deleted in the same frame is already queued; it stays there once and Flush
    // sends just the deletion.
    MarkDirty(*it);
}

void Preferences::DeleteAll() {
    _values.clear();
    // The queue points into the map, so it must be emptied together with it. Later changes
    // survive: the store deletes all rows first and then applies the batch, so DeleteAll followed
    // by SetInt leaves that one key.
    _dirty.clear();
    if (_store) _deleteAllPending = true;
}

// Queues a node at most once between flushes, however often it changes; Flush reads the latest
// value. The pointer relies on the map keeping its nodes in place while others are added.
void Preferences::MarkDirty(Map::value_type& node) {
    if (!_store || node.second.dirty) return;
    node.second.dirty = true;
    _dirty.push_back(&node);
}

void Preferences::CommitFrame() {
    if (!_store) return;
    Flush();
    _store->EndFrame();
}

void Preferences::Save() {
    if (!_store) return;
    // Makes Flush hand over a durable batch even when nothing has changed.
    _syncRequested = true;
    Flush();
    WaitUntilWritten();
}

void Preferences::WaitUntilWritten() {
    if (!_store) return;
    _store->Wait();
    Poll();
}

void Preferences::Flush() {
    const bool hasChanges = !_dirty.empty() || _deleteAllPending;
    // A failed commit is retried at every commit, with changes or without.
    if (hasChanges || _syncRequested || _writeError) {
        PreferencesBatch& batch = *_staging;
        batch.deleteAll = _deleteAllPending;
        batch.durable = _syncRequested;
        for (Map::value_type* node : _dirty) {
            Entry& entry = node->second;
            PreferencesChange& change = batch.Append();
            // Assigned in place: warm buffers take a frame's keys without allocating.
            change.key.assign(node->first);
            change.kind = entry.kind;
            change.intValue = entry.intValue;
            change.floatValue = entry.floatValue;
            change.text.assign(entry.text);
            entry.dirty = false;
        }
        // Markers can go now that their removal is in the batch. Erasing by iterator avoids
        // passing a key that lives inside the node being destroyed. The queue holds dangling
        // pointers until it is cleared below.
        for (Map::value_type* node : _dirty)
            if (node->second.kind == Kind::Deleted) _values.erase(_values.find(node->first));
        _dirty.clear();
        _deleteAllPending = false;
        _syncRequested = false;
        _store->HandOver(batch);
    }
    // Runs even when nothing was handed over, to pick up the result of earlier batches.
    Poll();
}

void Preferences::Poll() {
    const PreferencesWriter::Status status = _store->ReadStatus(_lastError);
    _unwritten = status.unwritten;
    if (status.failing) {
        // Built in place: a disk that stays full fails every frame, and that must not allocate.
        _lastError.insert(0, ": cannot write the save file (").insert(0, _file.native()).append(")");
        if (_writeError) return;  // one warning per failure episode
        _writeError = true;
        Log::Warning(_lastError + "; the game goes on with the values in memory and retries at every commit");
        return;
    }
    // Past this line a failure episode has just ended, so the recovery is logged once.
    if (!_writeError) return;
    _writeError = false;
    _lastError.clear();
    Log::Info(_file.string() + ": the save file can be written again; the changes kept in memory are stored");
}

}  // namespace engine
