// The end-of-frame commit of the file-backed preference store, for 1, 10 and 1,000 changed keys.
// The keys exist already, so every commit updates rows, as a game in steady state does.
// - BM_PreferencesHandOver: what the main thread pays at the end of a frame (copying the
//   changed keys to the writer thread), with the main thread's allocations (which must be zero).
// - BM_PreferencesWriterCommit: from the hand-over until the writer's transaction is done.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Preferences.h"

#include "AllocationCounter.h"

namespace {

struct BenchStore {
    explicit BenchStore(size_t count) {
        char pattern[] = "/tmp/prefs-bench-XXXXXX";
        if (!mkdtemp(pattern)) return;
        folder = pattern;
        prefs = engine::Preferences::OpenFile(folder / engine::Preferences::kFileName);
        for (size_t i = 0; i < count; ++i) keys.push_back("progress.level." + std::to_string(i));
        for (const std::string& key : keys) prefs->SetInt(key, 0);
        prefs->Save();
    }
    ~BenchStore() {
        prefs.reset();
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
    void Change() {
        ++value;
        for (const std::string& key : keys) prefs->SetInt(key, value);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Preferences> prefs;
    std::vector<std::string> keys;
    int value = 0;
};

using Clock = std::chrono::steady_clock;

void BM_PreferencesHandOver(benchmark::State& state) {
    BenchStore store(static_cast<size_t>(state.range(0)));
    if (!store.prefs) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    for (int i = 0; i < 3; ++i) {  // warm the hand-over buffers
        store.Change();
        store.prefs->CommitFrame();
        store.prefs->WaitUntilWritten();
    }
    long long allocations = 0;
    for (auto _ : state) {
        store.Change();
        const long long before = bench::ThreadAllocations();
        const auto start = Clock::now();
        store.prefs->CommitFrame();
        const auto end = Clock::now();
        allocations += bench::ThreadAllocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        store.prefs->WaitUntilWritten();  // a frame later the writer is long done
    }
    if (store.prefs->HasWriteError()) state.SkipWithError(store.prefs->LastError().c_str());
    state.counters["main_allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("the hand-over allocated on the main thread");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PreferencesHandOver)->Arg(1)->Arg(10)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PreferencesWriterCommit(benchmark::State& state) {
    BenchStore store(static_cast<size_t>(state.range(0)));
    if (!store.prefs) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    for (auto _ : state) {
        store.Change();
        const auto start = Clock::now();
        store.prefs->CommitFrame();
        store.prefs->WaitUntilWritten();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (store.prefs->HasWriteError()) state.SkipWithError(store.prefs->LastError().c_str());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PreferencesWriterCommit)->Arg(1)->Arg(10)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
