#pragma once
// The save writer (private to the engine): a thread that owns the store's connection and
// commits the batches the main thread hands over, one transaction per batch, in order.
//
// - One batch is being written and at most one waits: a hand-over while one still waits blocks
//   until the writer takes it, so a killed process loses at most those two frames. Frames
//   without changes hand nothing over, so EndFrame bounds the lag in frames too.
// - A batch that fails is kept and merged with the later ones (a later change of a key wins);
//   every hand-over retries it, an empty one too. Failures are only recorded here: the main
//   thread reads them with TakeStatus and does the reporting.
// - Waking a sleeping thread is a system call that costs the waker several microseconds, too
//   much for the end of every frame. While hand-overs keep coming the writer looks for work
//   every kPoll by itself and a hand-over only publishes its batch; once nothing came for
//   kPollsBeforeSleep polls the writer sleeps until woken, and the next hand-over wakes it.
//   Whoever must wait for the writer (a full waiting slot, Wait, closing) wakes it first.
// - The thread touches only the store and the members guarded by the mutex (the status is also
//   mirrored in atomics, so the main thread reads it every frame without the lock).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "PreferencesFileStore.h"

namespace engine {

class PreferencesWriter {
public:
    explicit PreferencesWriter(std::unique_ptr<PreferencesFileStore> store);
    // Waits for what was handed over, then ends the thread.
    ~PreferencesWriter();
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;

    // Main thread: gives `batch` to the writer and gets an emptied spare back in it.
    void HandOver(PreferencesBatch& batch);
    // Main thread: waits until every batch handed over has been tried.
    void Wait();
    // Main thread, at the end of every frame: waits until what was handed over two frames
    // before this one or earlier has been tried (at once when it has, as it nearly always has).
    void EndFrame();

    struct Status {
        bool failing = false;
        size_t unwritten = 0;  // changes of failed batches, kept for the next try
    };
    // Main thread: the writer's state after its last try; the failure message into `error`.
    Status ReadStatus(std::string& error);

    static constexpr std::chrono::milliseconds kPoll{1};
    static constexpr int kPollsBeforeSleep = 100;

private:
    void Run();
    void Merge(const PreferencesBatch& batch);
    void Write();

    std::unique_ptr<PreferencesFileStore> _store;
    std::mutex _mutex;
    std::condition_variable _wake;  // the writer: a batch waits, or stop
    std::condition_variable _idle;  // the main thread: the waiting slot is free, or all is written
    PreferencesBatch _waiting;      // guarded
    bool _hasWaiting = false;       // guarded
    bool _busy = false;             // guarded: a batch is being written
    bool _stop = false;             // guarded
    bool _sleeping = false;         // guarded: the writer waits for a wake-up, not polling
    std::string _error;             // guarded
    std::atomic<bool> _failing{false};   // written under the mutex
    std::atomic<size_t> _unwritten{0};   // written under the mutex
    std::atomic<uint64_t> _tried{0};     // batches tried, written under the mutex
    // The main thread's own: batches handed over so far, by the end of the last frame and of
    // the one before it.
    uint64_t _handedOver = 0;
    uint64_t _handedOverByLastFrame = 0;
    uint64_t _handedOverByFrameBefore = 0;

    // The writer thread's own.
    PreferencesBatch _writing;
    PreferencesBatch _failed;
    std::unordered_map<std::string, size_t> _failedIndex;
    bool _hasFailed = false;

    std::thread _thread;  // last: starts once everything above exists
};

}  // namespace engine
