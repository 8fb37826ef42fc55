// The stack worker's states. The weight tests count items still flying into the stack; the
// type and upgrade tests look at landed items only.
#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Navigation/NavMeshTargetExt.h"
#include "Modules/StackWorker/IWorkerSource.h"
#include "Modules/StackWorker/IWorkerTarget.h"
#include "Modules/StackWorker/SWorkerCollect.h"
#include "Modules/StackWorker/SWorkerDeliver.h"
#include "Modules/StackWorker/SWorkerFindSource.h"
#include "Modules/StackWorker/SWorkerFindTarget.h"
#include "Modules/StackWorker/SWorkerIdle.h"
#include "Modules/StackWorker/SWorkerStep.h"
#include "Modules/StackWorker/VMStackWorker.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace Modules::StackWorker {

namespace {
// Moves the worker on to its reused object of state S.
template <class S, class... Args>
void ChangeTo(SWorkerAbstract& from, Args&&... args) {
    // Reuse overwrites the stored object of state S. That is sound here because every state moves
    // on to a different type, so the object whose method is still running is never the one
    // overwritten. Callers return right after the change or have nothing left to do.
    from.ChangeState(from.Subject().template Reuse<S>(std::forward<Args>(args)...));
}
}  // namespace

namespace {

// Used as a minimum gap, not a fixed rate: with ticks at 0.00, 0.04, 0.08 and 0.12 s, items move
// at 0.00 and 0.12, and the next one waits until 0.22. Late ticks are not made up for.
constexpr double kPickUpPeriod = 0.1;  // seconds of real time between two pick-ups or deliveries

// Ignores height and skips the square root, which is enough to compare distances: (0, 5, 0) and
// (3, 0, 4) give 25.
float SqrGroundDistance(glm::vec3 a, glm::vec3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// A random horizontal unit vector; zero when the drawn point is (nearly) vertical.
glm::vec3 RandomHorizontal() {
    // Flattening shortens the vector, so it is normalized again: (0.48, 0.6, 0.64) becomes (0.48,
    // 0, 0.64) with length 0.8, then (0.6, 0, 0.8). The length test avoids a division by zero.
    glm::vec3 v = engine::Random::onUnitSphere();
    v.y = 0;
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

bool StackHoldsType(const Stacking::Core::VMStack& stack, const Stacking::Core::StackableDefinition* type) {
    for (const auto& ref : stack.Items) {
        const Stacking::Core::VMStackable* item = ref.Get();
        // Compares definition pointers, so two definitions with equal contents still count as
        // different types.
        if (item && item->Definition.Get() == type) return true;
    }
    return false;
}

bool SomeTargetTakes(VMStackWorker& worker, const Stacking::Core::StackableDefinition* type) {
    // Answers from this search's cache first, so ten sources of one type walk the target set once.
    // ChooseSource must clear the cache before each search, or verdicts would outlive changes in
    // the targets' free slots.
    for (const auto& [known, verdict] : worker.TypeVerdicts)
        if (known == type) return verdict;
    bool takes = false;
    for (IWorkerTarget* target : SWorkerFindTarget::Set())
        if (target && target->FreeSlots() > 0 && target->AllowsType(type)) {
            takes = true;
            break;
        }
    // A negative verdict is stored as well, which spares later sources of that type the full walk.
    worker.TypeVerdicts.emplace_back(type, takes);
    return takes;
}

}  // namespace

// ---- Step ----------------------------------------------------------------------------------

void SWorkerStep::Enter() {
    // Runs inside Enter, so the worker does not spend a tick in this state. The other states
    // return here when their work ends, and the weight alone picks the next branch.
    if (Subject().Weight() <= 0) ChangeTo<SWorkerFindSource>(*this);
    else ChangeTo<SWorkerFindTarget>(*this);
}

// ---- FindSource ----------------------------------------------------------------------------

::Core::DependencyManagement::EntitySet<IWorkerSource>& SWorkerFindSource::Sources() {
    return ::Core::DependencyManagement::ZelLocator::Set<IWorkerSource>();
}
::Core::DependencyManagement::EntitySet<IWorkerTarget>& SWorkerFindSource::Targets() {
    return ::Core::DependencyManagement::ZelLocator::Set<IWorkerTarget>();
}

void SWorkerFindSource::Enter() {
    VMStackWorker& worker = Subject();
    const glm::vec3 offset = RandomHorizontal();
    const glm::vec3 facing = RandomHorizontal();
    const engine::Transform* chill = worker.ChillPoint.Get();
    // The offset has length 1, so waiting workers spread over a circle around the chill point:
    // (10, 0, 4) with offset (0.6, 0, 0.8) gives (10.6, 0, 4.8). Without a chill point the
    // worker's own position is the centre.
    const glm::vec3 base = chill ? chill->position() : worker.Tf().position();
    worker.NavigationTarget.SetValue(Navigation::NavMeshTarget(base + offset, facing, false, false));
}

void SWorkerFindSource::Tick() {
    VMStackWorker& worker = Subject();
    // A worker that gained weight while waiting goes back through SWorkerStep, which sends it to
    // look for a target.
    if (worker.Weight() > 0) {
        ChangeTo<SWorkerStep>(*this);
        return;
    }
    if (IWorkerSource* source = ChooseSource(worker)) ChangeTo<SWorkerCollect>(*this, source);
}

// Filters the sources into the worker's table, then narrows it by free slots, then by priority,
// then picks one. The order matters: with free slots 2, 2, 5 and priorities 1, 3, 9, the third
// drops out first despite its priority, and the second wins.
IWorkerSource* SWorkerFindSource::ChooseSource(VMStackWorker& worker) {
    auto& table = worker.SourceTable;
    table.clear();
    worker.TypeVerdicts.clear();
    Stacking::Core::VMStack* stack = worker.Stack();
    const float capacity = static_cast<float>(worker.Capacity());
    const bool carrying = stack && stack->Count.Value() > 0;
    for (IWorkerSource* source : Sources()) {
        if (!source || source->IsUsed() || source->IsEmpty()) continue;
        Stacking::Core::StackableDefinition* modal = source->ModalDefinition();
        if (!modal || !worker.Fetches(modal)) continue;
        // Compares the weight of a single item with the whole capacity: a type of weight 3 is
        // skipped by a worker of capacity 2. Without a stack the capacity is 0.
        if (modal->weight > capacity) continue;
        if (!SomeTargetTakes(worker, modal)) continue;
        if (carrying && !StackHoldsType(*stack, modal)) continue;
        // Stores the free slots read now, so the minimum and the filter below work on the same
        // number.
        table.push_back({source, source->FreeSlots()});
    }
    if (table.empty()) return nullptr;

    int32_t fewest = std::numeric_limits<int32_t>::max();
    for (const auto& entry : table) fewest = std::min(fewest, entry.freeSlots);
    std::erase_if(table, [fewest](const auto& entry) { return entry.freeSlots != fewest; });
    float top = -std::numeric_limits<float>::infinity();
    for (const auto& entry : table) top = std::max(top, entry.source->Priority());
    // Exact float comparison works because top is copied from one of these same priorities, not
    // calculated.
    std::erase_if(table, [top](const auto& entry) { return entry.source->Priority() != top; });

    if (engine::Random::value() < 0.5f) {
        const glm::vec3 at = worker.Tf().position();
        IWorkerSource* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const auto& entry : table) {
            // The strict comparison below keeps the earlier table entry when two sources are
            // equally near.
            const float d = SqrGroundDistance(entry.source->Tf().position(), at);
            if (d < best) {
                best = d;
                nearest = entry.source;
            }
        }
        return nearest;
    }
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))].source;
}

// ---- Collect -------------------------------------------------------------------------------

SWorkerCollect::SWorkerCollect(IWorkerSource* source) : Current(source) {}

// The lock is taken before the walk starts, so it is held for the whole trip and not just while
// loading. If the source is already gone, nothing is locked and the next Tick leaves the state.
void SWorkerCollect::Enter() {
    IWorkerSource* source = Current.Get();
    if (!source) return;
    source->Lock(Subject());
    Subject().NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(source->Tf(), false, false));
}

void SWorkerCollect::Exit() {
    // Pairs with the Lock in Enter, whichever condition in Tick ended the visit.
    if (IWorkerSource* source = Current.Get()) source->Release();
}

void SWorkerCollect::Tick() {
    VMStackWorker& worker = Subject();
    IWorkerSource* source = Current.Get();
    // A worker without a stack has weight 0 and capacity 0, so it leaves here before an item could
    // be popped with nowhere to go.
    if (worker.Weight() >= static_cast<float>(worker.Capacity()) || !source || !source->IsActive() ||
        source->IsEmpty()) {
        ChangeTo<SWorkerStep>(*this);
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    // ReadyTime is 0 in a freshly reset state, so the first item is taken as soon as the worker is
    // within the radius.
    if (now < ReadyTime) return;
    if (!source->WithinRadius(worker.Tf())) return;
    Stacking::Core::VMStackable* item = nullptr;
    if (source->TryPop(item) && item) {
        if (Stacking::Core::VMStack* stack = worker.Stack()) stack->Append(*item);
    }
    // Also set when the pop yields nothing, so a failed attempt waits out the period too.
    ReadyTime = now + kPickUpPeriod;
}

// ---- FindTarget ----------------------------------------------------------------------------

::Core::DependencyManagement::EntitySet<IWorkerTarget>& SWorkerFindTarget::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<IWorkerTarget>();
}

void SWorkerFindTarget::Enter() {
    StartTime = engine::Time::time();
    VMStackWorker& worker = Subject();
    // Publishing the worker's own position as the destination replaces the previous one and halts
    // it.
    worker.NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(worker.Tf(), false, false));
}

void SWorkerFindTarget::Tick() {
    VMStackWorker& worker = Subject();
    if (worker.Weight() <= 0) {
        ChangeTo<SWorkerStep>(*this);
        return;
    }
    // Entered at game time 12 with a patience of 5, the worker heads for the recycle point after
    // 17. The search below still runs in the same tick, and SWorkerDeliver::Enter then replaces
    // this destination if a target turns up.
    if (engine::Time::time() > StartTime + worker.patienceSeconds) {
        if (engine::Transform* recycle = worker.RecyclePoint.Get())
            worker.NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(*recycle, false, false));
    }
    if (IWorkerTarget* target = ChooseTarget(worker)) ChangeTo<SWorkerDeliver>(*this, target);
}

// Distance and priority play no part here. The table is rebuilt on each call, so its raw pointers
// are not reused by a later search.
IWorkerTarget* SWorkerFindTarget::ChooseTarget(VMStackWorker& worker) {
    Stacking::Core::VMStack* stack = worker.Stack();
    if (!stack) return nullptr;
    auto& table = worker.TargetTable;
    table.clear();
    for (IWorkerTarget* target : Set()) {
        if (!target || !target->IsEnabled() || target->IsFull()) continue;
        if (target->AcceptsAnyOf(*stack)) table.push_back(target);
    }
    if (table.empty()) return nullptr;
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

// ---- Deliver -------------------------------------------------------------------------------

SWorkerDeliver::SWorkerDeliver(IWorkerTarget* target) : Current(target) {}

void SWorkerDeliver::Enter() {
    if (IWorkerTarget* target = Current.Get())
        Subject().NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(target->Tf(), false, false));
}

void SWorkerDeliver::Tick() {
    VMStackWorker& worker = Subject();
    IWorkerTarget* target = Current.Get();
    Stacking::Core::VMStack* stack = worker.Stack();
    // Checked again on every tick, because the target may fill up or be disabled while the worker
    // walks. A worker still carrying items then reaches SWorkerFindTarget through SWorkerStep and
    // can choose another target.
    if (worker.Weight() <= 0 || !target || !stack || !target->IsEnabled() || target->IsFull() ||
        !target->AcceptsAnyOf(*stack)) {
        ChangeTo<SWorkerStep>(*this);
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (now < ReadyTime) return;
    if (!target->WithinRadius(worker.Tf())) return;
    Stacking::Core::VMStackable* item = nullptr;
    // The query uses the target's own Accepts, so an item leaves the stack only after the target
    // has agreed to it.
    if (stack->TryExtractQuery([target](Stacking::Core::VMStackable& candidate) { return target->Accepts(candidate); },
                               item) &&
        item) {
        target->Append(*item);
        // Set only after a handover, so an extraction that finds nothing is tried again on the
        // next tick.
        ReadyTime = now + kPickUpPeriod;
    }
}

}  // namespace Modules::StackWorker
