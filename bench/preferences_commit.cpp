// The end-of-frame commit of the file-backed preference store: one transaction writing the keys
// changed during the frame, for 1 and for 1,000 changed keys. The keys exist already, so every
// commit updates rows, as a game in steady state does. Only the commit is timed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Preferences.h"

namespace {

void BM_PreferencesCommitFrame(benchmark::State& state) {
    char pattern[] = "/tmp/prefs-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        auto prefs = engine::Preferences::OpenFile(folder / engine::Preferences::kFileName);
        const auto count = static_cast<size_t>(state.range(0));
        std::vector<std::string> keys;
        for (size_t i = 0; i < count; ++i) keys.push_back("progress.level." + std::to_string(i));
        for (const std::string& key : keys) prefs->SetInt(key, 0);
        prefs->CommitFrame();

        int value = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++value;
            for (const std::string& key : keys) prefs->SetInt(key, value);
            state.ResumeTiming();
            prefs->CommitFrame();
        }
        if (prefs->HasWriteError()) state.SkipWithError(prefs->LastError().c_str());
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_PreferencesCommitFrame)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
