#pragma once
// Counts every heap allocation of the benchmark program by replacing the global operator new.
// Include from exactly one source file of a benchmark executable.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>

#include <benchmark/benchmark.h>

namespace bench {
inline std::atomic<long long> allocations{0};
inline thread_local long long threadAllocations = 0;
inline long long Allocations() { return allocations.load(std::memory_order_relaxed); }
// Those of the calling thread only (a benchmark with a worker thread of its own).
inline long long ThreadAllocations() { return threadAllocations; }

// While on, every allocation prints its size and raw call stack to stderr (resolve the
// addresses with addr2line -f -C -e <the benchmark>): for finding what allocates in a window.
inline std::atomic<bool> traceAllocations{false};
inline thread_local bool tracing = false;
inline void TraceAllocations(bool on) {
    if (on) {  // the first backtrace loads the unwinder, which allocates
        void* frame[1];
        (void)backtrace(frame, 1);
    }
    traceAllocations.store(on, std::memory_order_relaxed);
}
inline void TraceAllocation(std::size_t size) {
    if (tracing) return;
    tracing = true;
    void* frames[48];
    const int n = backtrace(frames, 48);
    std::fprintf(stderr, "allocation of %zu bytes:\n", size);
    std::fflush(stderr);
    backtrace_symbols_fd(frames, n, 2);
    tracing = false;
}
// Reports a steady run's allocations per frame; any allocation at all fails the benchmark.
inline void ReportSteadyAllocations(benchmark::State& state, long long allocations, long long frames) {
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0) state.SkipWithError("steady-state frames allocated");
}
}  // namespace bench

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    ++bench::threadAllocations;
    if (bench::traceAllocations.load(std::memory_order_relaxed)) bench::TraceAllocation(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
