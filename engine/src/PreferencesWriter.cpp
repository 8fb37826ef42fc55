/*
 * Passes batches of preference changes between two threads by swapping buffers, so the vectors and
 * strings in them are reused. HandOver puts the caller's batch into _waiting, Run swaps that into
 * _writing, and Write commits it with the mutex released. When a try fails, its changes move to
 * _failed, which from then on is what Write sends to the store until a try succeeds. _tried counts
 * finished tries, good or bad, so a broken store holds up neither EndFrame nor Wait forever.
 */
#include "PreferencesWriter.h"

#include <utility>

namespace engine {

PreferencesWriter::PreferencesWriter(std::unique_ptr<PreferencesFileStore> store)
    : _store(std::move(store)), _thread([this] { Run(); }) {}

PreferencesWriter::~PreferencesWriter() {
    Wait();
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    _thread.join();
}

void PreferencesWriter::HandOver(PreferencesBatch& batch) {
    bool wake = false;
    {
        std::unique_lock lock(_mutex);
        if (_hasWaiting) {
            _wake.notify_one();  // it may be between polls
            _idle.wait(lock, [this] { return !_hasWaiting; });
        }
        std::swap(_waiting, batch);
        _hasWaiting = true;
        // Read under the mutex: a writer not yet asleep checks _hasWaiting before it sleeps, so
        // skipping the notify loses no batch.
        wake = _sleeping;
    }
    ++_handedOver;
    if (wake) _wake.notify_one();
    batch.Reset();
}

void PreferencesWriter::EndFrame() {
    // Something handed over in frame 1 is counted in _handedOverByLastFrame at that frame's end,
    // moves to _handedOverByFrameBefore at the end of frame 2, and becomes due at the end of frame
    // 3.
    const uint64_t due = _handedOverByFrameBefore;
    _handedOverByFrameBefore = _handedOverByLastFrame;
    _handedOverByLastFrame = _handedOver;
    if (_tried.load(std::memory_order_acquire) >= due) return;
    std::unique_lock lock(_mutex);
    _wake.notify_one();  // it may be between polls
    _idle.wait(lock, [&] { return _tried.load(std::memory_order_relaxed) >= due; });
}

void PreferencesWriter::Wait() {
    std::unique_lock lock(_mutex);
    if (!_hasWaiting && !_busy) return;
    _wake.notify_one();
    _idle.wait(lock, [this] { return !_hasWaiting && !_busy; });
}

PreferencesWriter::Status PreferencesWriter::ReadStatus(std::string& error) {
    if (!_failing.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(_mutex);
    // Read again under the lock, since a retry may have succeeded in between; `error` then stays
    // as it was.
    Status status{_failing.load(std::memory_order_relaxed), _unwritten.load(std::memory_order_relaxed)};
    if (status.failing) error.assign(_error);
    return status;
}

void PreferencesWriter::Run() {
    std::unique_lock lock(_mutex);
    int idlePolls = 0;
    for (;;) {
        while (!_hasWaiting && !_stop) {
            if (idlePolls < kPollsBeforeSleep) {
                ++idlePolls;
                _wake.wait_for(lock, kPoll);
                continue;
            }
            _sleeping = true;
            _wake.wait(lock);
            _sleeping = false;
        }
        if (!_hasWaiting) return;  // stopping with nothing left
        idlePolls = 0;
        std::swap(_writing, _waiting);
        _waiting.Reset();
        _hasWaiting = false;
        _busy = true;
        lock.unlock();
        _idle.notify_all();  // the waiting slot is free

        Write();
        _writing.Reset();

        lock.lock();
        _busy = false;
        _tried.fetch_add(1, std::memory_order_release);
        _idle.notify_all();  // the last one tried, maybe all of them
    }
}

void PreferencesWriter::Merge(const PreferencesBatch& batch) {
    if (batch.deleteAll) {
        _failed.Reset();
        _failedIndex.clear();
        _failed.deleteAll = true;
    }
    _failed.durable = _failed.durable || batch.durable;
    for (size_t i = 0; i < batch.count; ++i) {
        const PreferencesChange& change = batch.changes[i];
        // The index is the position Append is about to fill. With a and b kept, a batch of b and c
        // overwrites entry 1 and appends c as entry 2.
        const auto [it, inserted] = _failedIndex.try_emplace(change.key, _failed.count);
        PreferencesChange& into = inserted ? _failed.Append() : _failed.changes[it->second];
        into = change;
    }
}

void PreferencesWriter::Write() {
    // Runs without the lock: only the status below is shared.
    const PreferencesBatch* batch = &_writing;
    if (_hasFailed) {
        Merge(_writing);
        batch = &_failed;
    }
    bool ok = batch->Empty() || _store->Write(*batch);
    // A failed checkpoint counts as a failed batch, so changes already committed are kept and
    // written again.
    if (ok && batch->durable) ok = _store->Checkpoint();
    // With an earlier failure pending, this batch was merged above already.
    if (!ok && !_hasFailed) {
        Merge(_writing);
        _hasFailed = true;
    }
    if (ok && _hasFailed) {
        _failed.Reset();
        _failedIndex.clear();
        _hasFailed = false;
    }
    std::lock_guard lock(_mutex);
    if (!ok) _error.assign(_store->Error());
    _unwritten.store(ok ? 0 : _failed.count + (_failed.deleteAll ? 1 : 0), std::memory_order_relaxed);
    _failing.store(!ok, std::memory_order_release);
}

}  // namespace engine
