#include "Core/EZTween/EZStepPool.h"

#include <cstdint>
#include <new>

#include "Core/EZTween/EZRing.h"

namespace Core::EZTween {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlabs = false;
#else
constexpr bool kSlabs = true;
#endif

// Trivially destructible, so steps freed during static destruction still find it; the slabs
// stay until the process ends.
struct StepSlabs {
    static constexpr size_t kBlock = 64;
    static constexpr size_t kPerSlab = 128;
    void* free = nullptr;  // a freed block holds the next one
    char* next = nullptr;  // the untouched rest of the newest slab
    char* end = nullptr;
};
StepSlabs& Slabs() {
    static StepSlabs slabs;
    return slabs;
}
}  // namespace

void* EZStep::operator new(size_t size) {
    static_assert(sizeof(EZStep) <= StepSlabs::kBlock);
    if (!kSlabs) return ::operator new(size);
    StepSlabs& slabs = Slabs();
    if (void* block = slabs.free) {
        slabs.free = *static_cast<void**>(block);
        return block;
    }
    if (slabs.next == slabs.end) {
        constexpr size_t kLine = 64;
        auto* raw = static_cast<char*>(::operator new(StepSlabs::kBlock * StepSlabs::kPerSlab + kLine));
        slabs.next = raw + (kLine - reinterpret_cast<std::uintptr_t>(raw) % kLine) % kLine;
        slabs.end = slabs.next + StepSlabs::kBlock * StepSlabs::kPerSlab;
    }
    void* block = slabs.next;
    slabs.next += StepSlabs::kBlock;
    return block;
}

void EZStep::operator delete(void* step) noexcept {
    if (!step) return;
    if (!kSlabs) return ::operator delete(step);
    StepSlabs& slabs = Slabs();
    *static_cast<void**>(step) = slabs.free;
    slabs.free = step;
}

namespace {
EZRing<std::unique_ptr<EZStep>>& StepPool() {
    static EZRing<std::unique_ptr<EZStep>> pool(127);
    return pool;
}
}  // namespace

std::unique_ptr<EZStep> EZStepPool::Get(EZAction action, float duration) {
    auto& pool = StepPool();
    if (pool.empty()) return std::make_unique<EZStep>(std::move(action), duration);
    std::unique_ptr<EZStep> step = pool.pop_front();
    step->Duration = duration;
    step->Action = std::move(action);  // idle steps are timed ones without callbacks
    return step;
}

void EZStepPool::Remove(std::unique_ptr<EZStep> step) {
    if (!step) return;
    // Captured references must not outlive the step's use.
    step->MakeTimed();
    StepPool().push_back(std::move(step));
}

size_t EZStepPool::IdleCount() { return StepPool().size(); }

}  // namespace Core::EZTween
