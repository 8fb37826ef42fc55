// The laundry customer's visit, state by state.
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Core/Utils/RandomUtils.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryCheckoutDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryCheckoutGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryCheckoutUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryConveyorServiceDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryConveyorServiceGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryConveyorServiceUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryDressDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryDressGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryDressUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryEnter.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryExit.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceIroningDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceIroningGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceIroningUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceWashingDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceWashingGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySelfServiceWashingUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryShowerDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryShowerGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryShowerUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySplitService.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundrySplitShower.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryTakeDressDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryTakeDressGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryTakeDressUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryTakeTowelDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryTakeTowelGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryTakeTowelUse.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryUndressDispatch.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryUndressGo.h"
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryUndressUse.h"
#include "Modules/Navigation/NavMeshTargetExt.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

using CustomerRooms::CustomerDispatcherFitting;
using CustomerRooms::CustomerDispatcherShower;
using CustomerRooms::DressingType;
using CustomerRooms::FittingRoom;
using CustomerRooms::ShowerRoom;
using Dispatching::BatchDirtyClothes;
using Dispatching::CustomerDispatcherCashbox;
using Dispatching::CustomerDispatcherDirtyBatch;
using Dispatching::CustomerDispatcherShowcaseWaitPoints;
using SelfServiceMachine::CustomerDispatcherSelfServiceMachine;
using SelfServiceMachine::ModelSelfServiceMachine;
using SelfServiceMachine::SelfMachineType;
using StackableShowcase::CustomerWaitPoint;
using Stacking::Core::StackableDefinition;
using Stacking::Core::VMStack;
using Stacking::Core::VMStackable;
using GiveUpCause = VMCustomerLaundry::GiveUp;

namespace {

// Where a customer stands at a station.
template <class T>
engine::Transform& StandPoint(T& station) {
    // A station without a customer point is approached at its own transform.
    engine::Transform* point = station.CustomerPoint();
    return point ? *point : station.Tf();
}
// These plain overloads win over the template, so baskets and wait points are approached at their
// own transform and need no CustomerPoint().
engine::Transform& StandPoint(BatchDirtyClothes& basket) { return basket.Tf(); }
engine::Transform& StandPoint(CustomerWaitPoint& point) { return point.Tf(); }

// Works for a station type with an IsReserved observable; the basket has its own overload below.
template <class T>
void SetReserved(T& station, bool reserved) {
    station.IsReserved.SetValue(reserved);
}
// EnterWalk compiles its SetReserved call even for a caller that passes false for the reserve
// flag, so the basket needs an overload that does nothing.
void SetReserved(BatchDirtyClothes&, bool) {}  // always free

// Matches by identity of the definition object. A missing showcase, a null type or an empty
// allowed list all mean no, so the customer stays in line instead of walking to a showcase that
// cannot serve it.
bool ShowcaseAllows(CustomerWaitPoint& point, const StackableDefinition* type) {
    StackableShowcase::ComponentStackableShowcase* showcase = point.Showcase();
    if (!showcase || !type) return false;
    for (const auto& allowed : showcase->Batch().allowed)
        if (allowed.Get() == type) return true;
    return false;
}

// The first fitting dispatcher of the kind that lists the type.
CustomerDispatcherFitting* FirstFitting(DressingType type, const StackableDefinition* clothes) {
    // Set order decides between several matching dispatchers; line length plays no part in the
    // choice.
    for (const auto& member : CustomerDispatcherFitting::Set().Items()) {
        CustomerDispatcherFitting* dispatcher = member.Get();
        if (dispatcher && dispatcher->type == type && dispatcher->Lists(clothes)) return dispatcher;
    }
    return nullptr;
}

// Returns the first live dispatcher of the type, even if it has no machines. Callers test
// NoItems() on that one and skip the step, so a second line of the same type is not considered.
CustomerDispatcherSelfServiceMachine* FirstMachines(SelfMachineType type) {
    for (const auto& member : CustomerDispatcherSelfServiceMachine::Set().Items()) {
        CustomerDispatcherSelfServiceMachine* dispatcher = member.Get();
        if (dispatcher && dispatcher->type == type) return dispatcher;
    }
    return nullptr;
}

// The coins start at the customer's position and land in the station's batch. A station without a
// batch collects nothing, and the visit goes on.
void PayFee(Looting::ModelLootableBatch* coins, const engine::Transform& from, int32_t fee) {
    if (coins) coins->Append(from, fee);
}

}  // namespace

// ---- base ------------------------------------------------------------------------------------

void SCustomerLaundryAbstract::GoTo(const engine::Transform& target, bool warp) {
    // Movement is just a write to the observable target. With warp set the customer is placed at
    // the target at once; without it, it walks there.
    Subject().NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(target, warp, false));
}

bool SCustomerLaundryAbstract::Arrived(const engine::Transform& target, float radius) const {
    return ::Core::Utils::Helper::WithinRadius(Subject().Tf(), target, radius);
}

// The shared way out for a broken visit: it warns under the given cause and switches to the exit
// state. Callers return straight afterwards, because the rest of their step belongs to a state the
// customer is leaving.
void SCustomerLaundryAbstract::GiveUp(GiveUpCause cause, const char* message) {
    Subject().WarnOnce(cause, message);
    ChangeTo<SCustomerLaundryExit>();
}

// One frame of waiting in line, shared by the dispatch states. It follows the queue position,
// waits until the dispatcher calls the customer ready, then asks for a station that passes the
// filter and hands it to the Go state. When no station is found, the customer keeps its place and
// asks again next frame. Leaving the line is not done here: the dispatch state's Exit() dequeues.
template <class Go, class Station, class Dispatcher, class Filter>
void SCustomerLaundryAbstract::StepLine(Dispatcher* dispatcher, Filter&& filter) {
    if (!dispatcher) {
        GiveUp(GiveUpCause::DispatcherGone, "its line is gone; it leaves");
        return;
    }
    VMCustomerLaundry& customer = Subject();
    // Written before the readiness test, so a customer that is not ready still moves up as the
    // line ahead of it shortens.
    customer.NavigationTarget.SetValue(dispatcher->GetPosition(customer));
    if (!dispatcher->CheckReady(customer)) return;
    Station* station = nullptr;
    if (dispatcher->TryLocate(station, filter)) ChangeTo<Go>(station);
}

// Starts the walk and claims the station for its duration; ExitWalk drops the claim. With a null
// station nothing is claimed, and the following StepWalk makes the customer give up.
template <class Station>
void SCustomerLaundryAbstract::EnterWalk(Station* station, bool reserve) {
    if (!station) return;
    GoTo(StandPoint(*station));
    if (reserve) SetReserved(*station, true);
}

// One frame of walking. The station is checked again on each call because it can be destroyed
// while the customer is on its way. On arrival the same station is passed on to the Use state.
template <class Use, class Station>
void SCustomerLaundryAbstract::StepWalk(Station* station, float radius, const char* gone) {
    if (!station) {
        GiveUp(GiveUpCause::StationGone, gone);
        return;
    }
    if (Arrived(StandPoint(*station), radius)) ChangeTo<Use>(station);
}

// Runs however the walk ends, so a customer that gives up does not leave a live station reserved.
// After an arrival, the Use state's own flag, such as InProgress, IsUsed, IsBusy or IsServing,
// marks the station as taken.
template <class Station>
void SCustomerLaundryAbstract::ExitWalk(Station* station) {
    if (station) SetReserved(*station, false);
}

namespace {
// The filter for lines whose stations all suit the customer: whatever the dispatcher offers is
// accepted.
constexpr auto kAny = [](auto&) { return true; };
constexpr const char* kRoomGone = "its fitting room is gone; it leaves";
constexpr const char* kMachineGone = "its machine is gone; it leaves";
constexpr const char* kPointGone = "its wait point is gone; it leaves";
}  // namespace

// ---- enter and splits ------------------------------------------------------------------------

void SCustomerLaundryEnter::Enter() { ChangeTo<SCustomerLaundryUndressDispatch>(); }

// Chooses how the undressed clothes are handled. Self-service leads through washing and ironing
// straight to dressing. The other branch drops them in the basket, then goes by way of SplitShower
// to picking clean clothes from a showcase.
void SCustomerLaundrySplitService::Enter() {
    if (Subject().SelfService.Value())
        ChangeTo<SCustomerLaundrySelfServiceWashingDispatch>();
    else
        ChangeTo<SCustomerLaundryConveyorServiceDispatch>();
}

// A dirty customer takes a towel and showers before fetching clean clothes. A clean one goes to
// the clean clothes directly, and so skips the shower fee too.
void SCustomerLaundrySplitShower::Enter() {
    if (Subject().IsDirty.Value())
        ChangeTo<SCustomerLaundryTakeTowelDispatch>();
    else
        ChangeTo<SCustomerLaundryTakeDressDispatch>();
}

// ---- undressing ------------------------------------------------------------------------------

void SCustomerLaundryUndressDispatch::Enter() {
    VMCustomerLaundry& customer = Subject();
    // The line is chosen by the selected clothes, the ones being worn. With no match the customer
    // leaves at once, unlike in DressDispatch, which keeps looking.
    CustomerDispatcherFitting* chosen = FirstFitting(DressingType::Undress, customer.SelectedClothes.Value().Get());
    if (!chosen) {
        GiveUp(GiveUpCause::NoUndress, "no fitting room undresses its clothes; it leaves");
        return;
    }
    // Kept so that Tick() can follow the line and Exit() can leave it. A state that changes
    // Enqueue must keep the matching Dequeue in Exit().
    Dispatcher = chosen;
    chosen->Enqueue(customer);
}

void SCustomerLaundryUndressDispatch::Tick() { StepLine<SCustomerLaundryUndressGo, FittingRoom>(Dispatcher.Get(), kAny); }

// Runs both when a room was found and when the customer gives up, so no departed customer holds a
// place in a live line.
void SCustomerLaundryUndressDispatch::Exit() {
    if (CustomerDispatcherFitting* dispatcher = Dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundryUndressGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundryUndressGo::Tick() { StepWalk<SCustomerLaundryUndressUse>(Target.Get(), 0.1f, kRoomGone); }
void SCustomerLaundryUndressGo::Exit() { ExitWalk(Target.Get()); }

// Takes the room over from the walk: the reservation is dropped and InProgress now marks the room
// as occupied. If the room is already gone, nothing is started and Tick() gives up.
void SCustomerLaundryUndressUse::Enter() {
    FittingRoom* room = Target.Get();
    if (!room) return;
    room->IsReserved.SetValue(false);
    room->InProgress.SetValue(true);
    Subject().IsDressing.SetValue(true);
    // Arrival only means being within 0.1 of the point; the warp puts the customer exactly on it
    // before the service starts.
    GoTo(StandPoint(*room), true);
    room->StartServiceTimer();
}

// The room runs the timer and the customer merely polls it, so a longer or interrupted service
// needs no handling here.
void SCustomerLaundryUndressUse::Tick() {
    FittingRoom* room = Target.Get();
    if (!room) {
        GiveUp(GiveUpCause::StationGone, kRoomGone);
        return;
    }
    if (room->IsServiceCompleted.Value()) ChangeTo<SCustomerLaundrySplitService>();
}

// Undressing happens on the way out, and also when the room has vanished, so the customer's own
// state is settled before the next step. The room is touched only if it still exists.
void SCustomerLaundryUndressUse::Exit() {
    VMCustomerLaundry& customer = Subject();
    customer.Undress();
    customer.IsDressing.SetValue(false);
    if (FittingRoom* room = Target.Get()) {
        room->ResetServiceTimer();
        // Lowered after the timer reset. FittingRoom re-arms its one-time suit change while this
        // flag is false.
        room->InProgress.SetValue(false);
    }
}

// ---- self-service machines -------------------------------------------------------------------

namespace {

// Claims the machine, starts loading the carried stack and sets the three phase flags back to the
// start, as StepMachine relies on them. Washing and ironing share this, so their states must both
// have a Target and these flags.
template <class S>
void EnterMachine(S& state, VMCustomerLaundry& customer) {
    ModelSelfServiceMachine* machine = state.Target.Get();
    if (!machine) return;
    machine->IsUsed.SetValue(true);
    if (VMStack* carried = customer.stack.Get()) machine->LoadStack(*carried, 0.3f, 0.1f);
    state.LoadingDone = false;
    state.ServiceDone = false;
    state.UnloadDone = false;
}

// One frame at the machine; true once the clothes are back and the fee is paid.
template <class S>
bool StepMachine(S& state, VMCustomerLaundry& customer, ModelSelfServiceMachine& machine) {
    // The phases are loading, service and unloading, and a call advances by one phase at most.
    // Even if the machine reports everything as ready, the first call sets LoadingDone, the second
    // sets ServiceDone, and the third finishes and returns true.
    if (!state.LoadingDone) {
        if (machine.IsStackLoaded.Value()) {
            state.LoadingDone = true;
            // Started once, on the frame the load is seen complete; the flag set above keeps later
            // frames from starting it again.
            machine.StartService();
        }
        return false;
    }
    if (!state.ServiceDone) {
        if (machine.IsCompleted.Value()) {
            state.ServiceDone = true;
            // Unloading begins on the frame the service is seen complete, and its end is awaited
            // in the phase below.
            if (VMStack* carried = customer.stack.Get()) machine.UnloadStack(*carried, 0.2f);
        }
        return false;
    }
    // UnloadDone guards the payment: after the one call that returned true, further calls return
    // false and charge nothing.
    if (state.UnloadDone || !machine.IsUnloaded()) return false;
    state.UnloadDone = true;
    PayFee(machine.LootableBatch(), customer.Tf(), machine.ServiceFee());
    return true;
}

}  // namespace

void SCustomerLaundrySelfServiceWashingDispatch::Enter() {
    CustomerDispatcherSelfServiceMachine* chosen = FirstMachines(SelfMachineType::Washing);
    if (!chosen) {
        GiveUp(GiveUpCause::NoWashing, "there is no washing-machine line; it leaves");
        return;
    }
    // Tested before Enqueue, so the customer does not join a line it is about to skip. No washing
    // fee is paid on this path.
    if (chosen->NoItems()) {  // nothing to wash in: on to ironing
        ChangeTo<SCustomerLaundrySelfServiceIroningDispatch>();
        return;
    }
    Dispatcher = chosen;
    chosen->Enqueue(Subject());
}

void SCustomerLaundrySelfServiceWashingDispatch::Tick() {
    StepLine<SCustomerLaundrySelfServiceWashingGo, ModelSelfServiceMachine>(Dispatcher.Get(), kAny);
}

void SCustomerLaundrySelfServiceWashingDispatch::Exit() {
    if (CustomerDispatcherSelfServiceMachine* dispatcher = Dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundrySelfServiceWashingGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundrySelfServiceWashingGo::Tick() {
    StepWalk<SCustomerLaundrySelfServiceWashingUse>(Target.Get(), 0.1f, kMachineGone);
}
void SCustomerLaundrySelfServiceWashingGo::Exit() { ExitWalk(Target.Get()); }

// IsUsed, raised by EnterMachine, is lowered again in Exit().
void SCustomerLaundrySelfServiceWashingUse::Enter() { EnterMachine(*this, Subject()); }

void SCustomerLaundrySelfServiceWashingUse::Tick() {
    ModelSelfServiceMachine* machine = Target.Get();
    if (!machine) {
        GiveUp(GiveUpCause::StationGone, kMachineGone);
        return;
    }
    // True comes after the clothes are back in the stack, so ironing can load that same stack.
    if (StepMachine(*this, Subject(), *machine)) ChangeTo<SCustomerLaundrySelfServiceIroningDispatch>();
}

// Also runs when the customer gives up, so a surviving machine is free for the next one.
void SCustomerLaundrySelfServiceWashingUse::Exit() {
    if (ModelSelfServiceMachine* machine = Target.Get()) machine->IsUsed.SetValue(false);
}

// Mirrors the washing step, but a line without machines leads on to dressing. A customer can
// therefore pass through self-service with neither machine and still get dressed.
void SCustomerLaundrySelfServiceIroningDispatch::Enter() {
    CustomerDispatcherSelfServiceMachine* chosen = FirstMachines(SelfMachineType::Ironing);
    if (!chosen) {
        GiveUp(GiveUpCause::NoIroning, "there is no ironing-machine line; it leaves");
        return;
    }
    if (chosen->NoItems()) {  // nothing to iron on: on to dressing
        ChangeTo<SCustomerLaundryDressDispatch>();
        return;
    }
    Dispatcher = chosen;
    chosen->Enqueue(Subject());
}

void SCustomerLaundrySelfServiceIroningDispatch::Tick() {
    // Unlike washing, this line checks the type of the machine it is offered and waits on if it is
    // not an ironing one.
    StepLine<SCustomerLaundrySelfServiceIroningGo, ModelSelfServiceMachine>(
        Dispatcher.Get(), [](ModelSelfServiceMachine& m) { return m.Type() == SelfMachineType::Ironing; });
}

void SCustomerLaundrySelfServiceIroningDispatch::Exit() {
    if (CustomerDispatcherSelfServiceMachine* dispatcher = Dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundrySelfServiceIroningGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundrySelfServiceIroningGo::Tick() {
    StepWalk<SCustomerLaundrySelfServiceIroningUse>(Target.Get(), 0.1f, kMachineGone);
}
void SCustomerLaundrySelfServiceIroningGo::Exit() { ExitWalk(Target.Get()); }

void SCustomerLaundrySelfServiceIroningUse::Enter() { EnterMachine(*this, Subject()); }

void SCustomerLaundrySelfServiceIroningUse::Tick() {
    ModelSelfServiceMachine* machine = Target.Get();
    if (!machine) {
        GiveUp(GiveUpCause::StationGone, kMachineGone);
        return;
    }
    if (StepMachine(*this, Subject(), *machine)) ChangeTo<SCustomerLaundryDressDispatch>();
}

void SCustomerLaundrySelfServiceIroningUse::Exit() {
    if (ModelSelfServiceMachine* machine = Target.Get()) machine->IsUsed.SetValue(false);
}

// ---- dirty-clothes basket --------------------------------------------------------------------

void SCustomerLaundryConveyorServiceDispatch::Enter() {
    // This line comes from a container that resolves to a single dispatcher, whereas the fitting,
    // machine and checkout lines are searched for in a set.
    _dispatcher = CustomerDispatcherDirtyBatch::Container().Resolve(true);
    if (!_dispatcher.Get()) {
        GiveUp(GiveUpCause::NoDirtyBatch, "no dirty-clothes basket line is registered; it leaves");
        return;
    }
    _dispatcher->Enqueue(Subject());
}

void SCustomerLaundryConveyorServiceDispatch::Tick() {
    StepLine<SCustomerLaundryConveyorServiceGo, BatchDirtyClothes>(_dispatcher.Get(), kAny);
}

void SCustomerLaundryConveyorServiceDispatch::Exit() {
    if (CustomerDispatcherDirtyBatch* dispatcher = _dispatcher.Get()) dispatcher->Dequeue(Subject());
}

// Passes false because the basket is not claimed, which is why Exit() below has nothing to
// release.
void SCustomerLaundryConveyorServiceGo::Enter() { EnterWalk(Target.Get(), false); }
void SCustomerLaundryConveyorServiceGo::Tick() {
    // The radius is 1.0, not the 0.1 used elsewhere: the target is the basket's own transform, so
    // the customer may stop short of it.
    StepWalk<SCustomerLaundryConveyorServiceUse>(Target.Get(), 1.0f, "its dirty-clothes basket is gone; it leaves");
}
void SCustomerLaundryConveyorServiceGo::Exit() {}

void SCustomerLaundryConveyorServiceUse::Enter() {}

// Moves one accepted item from the customer's stack to the basket, then goes on. While the stack
// holds nothing the basket takes, the state stays as it is and tries again next frame.
void SCustomerLaundryConveyorServiceUse::Tick() {
    BatchDirtyClothes* basket = Target.Get();
    if (!basket) {
        GiveUp(GiveUpCause::StationGone, "its dirty-clothes basket is gone; it leaves");
        return;
    }
    VMStack* carried = Subject().stack.Get();
    VMStackable* item = nullptr;
    // Accepts an item whose definition is one of the basket's variants. The null test keeps an
    // empty variant slot from matching an item that has no definition.
    const auto allowed = [basket](VMStackable& s) {
        for (const auto& type : basket->Variants())
            if (type.Get() && type.Get() == s.Definition.Get()) return true;
        return false;
    };
    if (!carried || !carried->TryExtractQuery(allowed, item) || !item) return;
    basket->Append(*item);
    ChangeTo<SCustomerLaundrySplitShower>();
}

void SCustomerLaundryConveyorServiceUse::Exit() {}

// ---- showcases: towels and clean clothes -----------------------------------------------------

namespace {

// Takes the last item passing the query onto the customer's stack; true once one has landed
// there (or died in flight).
bool TakeFromShowcase(CustomerWaitPoint& point, VMCustomerLaundry& customer,
                      const Stacking::Core::IBatch::Filter& query, engine::Ref<VMStackable>& taken, bool bill) {
    // The state keeps `taken` between frames. Once it is set, later calls only wait for the
    // landing, so a single item is extracted: the frame that takes it returns false while it
    // flies, and a later one returns true.
    if (VMStackable* item = taken.Get()) return !item->IsFlying();
    // Tells an item that died in flight from one not yet taken, as both read as null. Without this
    // test the customer would take, and perhaps be billed for, a second item.
    if (taken.WasDestroyed()) return true;
    VMStackable* item = nullptr;
    // An empty or unsuitable showcase is no failure; the customer stays at the point and tries
    // again next frame.
    if (!point.TryExtract(query, item) || !item) return false;
    // Clean clothes are billed and the towel is not; the caller decides through `bill`.
    if (bill) customer.AddCost(item->TotalCost());  // the cost as taken
    customer.AppendStackable(*item);
    taken = item;
    // An item that does not fly counts as landed in the same frame.
    return !item->IsFlying();
}

}  // namespace

void SCustomerLaundryTakeTowelDispatch::Enter() {
    _dispatcher = CustomerDispatcherShowcaseWaitPoints::Container().Resolve(true);
    if (!_dispatcher.Get()) {
        GiveUp(GiveUpCause::NoWaitPoints, "no showcase line is registered; it leaves");
        return;
    }
    _dispatcher->Enqueue(Subject());
}

void SCustomerLaundryTakeTowelDispatch::Tick() {
    const StackableDefinition* towel = Subject().towelDefinition.Get();
    // A point is accepted only if its showcase allows the towel's definition. Stock is not tested
    // here: a customer may walk to an empty showcase and wait there.
    StepLine<SCustomerLaundryTakeTowelGo, CustomerWaitPoint>(
        _dispatcher.Get(), [towel](CustomerWaitPoint& p) { return ShowcaseAllows(p, towel); });
}

void SCustomerLaundryTakeTowelDispatch::Exit() {
    if (CustomerDispatcherShowcaseWaitPoints* dispatcher = _dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundryTakeTowelGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundryTakeTowelGo::Tick() { StepWalk<SCustomerLaundryTakeTowelUse>(Target.Get(), 0.1f, kPointGone); }
void SCustomerLaundryTakeTowelGo::Exit() { ExitWalk(Target.Get()); }

// IsBusy takes over from the reservation that the walk held, and Exit() lowers it.
void SCustomerLaundryTakeTowelUse::Enter() {
    if (CustomerWaitPoint* point = Target.Get()) point->IsBusy.SetValue(true);
}

void SCustomerLaundryTakeTowelUse::Tick() {
    CustomerWaitPoint* point = Target.Get();
    // Losing the point is fatal only while no live item has been taken. A towel already on its way
    // is still waited for.
    if (!point && !_taken.Get()) {
        GiveUp(GiveUpCause::StationGone, kPointGone);
        return;
    }
    VMCustomerLaundry& customer = Subject();
    // Without a point, the guard above has ensured that _taken is alive, so the dereference holds.
    // That branch waits for the landing and takes nothing new.
    if (point ? TakeFromShowcase(*point, customer, customer.TowelQuery(), _taken, false) : !_taken->IsFlying())
        ChangeTo<SCustomerLaundryShowerDispatch>();
}

void SCustomerLaundryTakeTowelUse::Exit() {
    if (CustomerWaitPoint* point = Target.Get()) point->IsBusy.SetValue(false);
}

void SCustomerLaundryTakeDressDispatch::Enter() {
    _dispatcher = CustomerDispatcherShowcaseWaitPoints::Container().Resolve(true);
    if (!_dispatcher.Get()) {
        GiveUp(GiveUpCause::NoWaitPoints, "no showcase line is registered; it leaves");
        return;
    }
    _dispatcher->Enqueue(Subject());
}

void SCustomerLaundryTakeDressDispatch::Tick() {
    VMCustomerLaundry* customer = &Subject();
    // The same line as for towels, with another filter: the showcase must allow something the
    // customer's order offers a match for. A point without a showcase is refused.
    StepLine<SCustomerLaundryTakeDressGo, CustomerWaitPoint>(_dispatcher.Get(), [customer](CustomerWaitPoint& p) {
        StackableShowcase::ComponentStackableShowcase* showcase = p.Showcase();
        return showcase && customer->Offers(showcase->Batch().allowed);
    });
}

void SCustomerLaundryTakeDressDispatch::Exit() {
    if (CustomerDispatcherShowcaseWaitPoints* dispatcher = _dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundryTakeDressGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundryTakeDressGo::Tick() { StepWalk<SCustomerLaundryTakeDressUse>(Target.Get(), 0.1f, kPointGone); }
void SCustomerLaundryTakeDressGo::Exit() { ExitWalk(Target.Get()); }

void SCustomerLaundryTakeDressUse::Enter() {
    if (CustomerWaitPoint* point = Target.Get()) point->IsBusy.SetValue(true);
}

// Follows the towel step with two differences: the query is the customer's order, and the item's
// cost is added when it is taken. Once it has landed, the customer looks for a room to dress in.
void SCustomerLaundryTakeDressUse::Tick() {
    CustomerWaitPoint* point = Target.Get();
    if (!point && !_taken.Get()) {
        GiveUp(GiveUpCause::StationGone, kPointGone);
        return;
    }
    VMCustomerLaundry& customer = Subject();
    if (point ? TakeFromShowcase(*point, customer, customer.OrderQuery(), _taken, true) : !_taken->IsFlying())
        ChangeTo<SCustomerLaundryDressDispatch>();
}

void SCustomerLaundryTakeDressUse::Exit() {
    if (CustomerWaitPoint* point = Target.Get()) point->IsBusy.SetValue(false);
}

// ---- shower ----------------------------------------------------------------------------------

void SCustomerLaundryShowerDispatch::Enter() {
    _dispatcher = CustomerDispatcherShower::Container().Resolve(true);
    if (!_dispatcher.Get()) {
        GiveUp(GiveUpCause::NoShower, "no shower line is registered; it leaves");
        return;
    }
    _dispatcher->Enqueue(Subject());
}

void SCustomerLaundryShowerDispatch::Tick() { StepLine<SCustomerLaundryShowerGo, ShowerRoom>(_dispatcher.Get(), kAny); }

void SCustomerLaundryShowerDispatch::Exit() {
    if (CustomerDispatcherShower* dispatcher = _dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundryShowerGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundryShowerGo::Tick() {
    StepWalk<SCustomerLaundryShowerUse>(Target.Get(), 0.1f, "its shower is gone; it leaves");
}
void SCustomerLaundryShowerGo::Exit() { ExitWalk(Target.Get()); }

// Occupies the shower, places the customer on its point, empties its hands and starts the timer.
// With the room already gone none of this happens, and the next Tick() gives up.
void SCustomerLaundryShowerUse::Enter() {
    ShowerRoom* room = Target.Get();
    if (!room) return;
    VMCustomerLaundry& customer = Subject();
    room->InProgress.SetValue(true);
    customer.IsShowering.SetValue(true);
    GoTo(StandPoint(*room), true);
    // Also leaves the stack empty for the clean clothes that are fetched next.
    if (VMStack* carried = customer.stack.Get()) carried->Clear();  // the towel goes back to its pool
    room->StartServiceTimer();
}

// After the shower the customer goes for clean clothes, the step a clean customer reached directly
// from SplitShower.
void SCustomerLaundryShowerUse::Tick() {
    ShowerRoom* room = Target.Get();
    if (!room) {
        GiveUp(GiveUpCause::StationGone, "its shower is gone; it leaves");
        return;
    }
    if (room->IsServiceCompleted.Value()) ChangeTo<SCustomerLaundryTakeDressDispatch>();
}

void SCustomerLaundryShowerUse::Exit() {
    VMCustomerLaundry& customer = Subject();
    ShowerRoom* room = Target.Get();
    // Washing and paying depend on the room still being there: if it vanished, the customer leaves
    // neither showered nor charged.
    if (room) {
        customer.TakeShower();
        PayFee(room->LootableBatch(), customer.Tf(), room->ServiceFee());
    }
    // Outside the room test, so the customer does not keep showering after its room has vanished.
    customer.IsShowering.SetValue(false);
    if (room) {
        room->ResetServiceTimer();
        room->DropGarbage(customer.Tf());
        // Lowered last, once the timer is reset and the garbage dropped, so a listener to this
        // flag finds the room already settled.
        room->InProgress.SetValue(false);
    }
}

// ---- dressing --------------------------------------------------------------------------------

void SCustomerLaundryDressDispatch::Enter() { Tick(); }

// Looks for a line and waits in it within the same step. Enter() calls it too, so a line that
// exists is joined without losing a frame. If the dispatcher disappears later, the search starts
// again, and StepLine's give-up for a missing line is not reached from here.
void SCustomerLaundryDressDispatch::Tick() {
    VMCustomerLaundry& customer = Subject();
    // Waits, without a time-out, for a line that dresses what it carries.
    if (!Dispatcher.Get()) {
        // Chosen by the clothes in hand, while undressing chose by the selected ones.
        CustomerDispatcherFitting* found = FirstFitting(DressingType::Dress, customer.ClothesInHands());
        if (!found) return;
        Dispatcher = found;
        found->Enqueue(customer);
    }
    const StackableDefinition* clothes = customer.ClothesInHands();
    // One line may serve rooms with different targets, so the room itself must list the clothes
    // too. Until such a room is free, the customer keeps its place.
    StepLine<SCustomerLaundryDressGo, FittingRoom>(
        Dispatcher.Get(), [clothes](FittingRoom& r) { return r.HasTargetStackable(clothes); });
}

void SCustomerLaundryDressDispatch::Exit() {
    if (CustomerDispatcherFitting* dispatcher = Dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundryDressGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundryDressGo::Tick() { StepWalk<SCustomerLaundryDressUse>(Target.Get(), 0.1f, kRoomGone); }
void SCustomerLaundryDressGo::Exit() { ExitWalk(Target.Get()); }

// Dressing is applied on entry, before the timer starts, whereas undressing is applied on exit.
// The clothes are therefore on even if the room disappears during the service.
void SCustomerLaundryDressUse::Enter() {
    FittingRoom* room = Target.Get();
    if (!room) return;
    VMCustomerLaundry& customer = Subject();
    room->InProgress.SetValue(true);
    customer.IsDressing.SetValue(true);
    GoTo(StandPoint(*room), true);
    customer.Dress();
    room->StartServiceTimer();
}

void SCustomerLaundryDressUse::Tick() {
    FittingRoom* room = Target.Get();
    if (!room) {
        GiveUp(GiveUpCause::StationGone, kRoomGone);
        return;
    }
    if (room->IsServiceCompleted.Value()) ChangeTo<SCustomerLaundryCheckoutDispatch>();
}

// The customer's flag is lowered in either case; the room is reset only if it still exists, with
// InProgress lowered last as after undressing.
void SCustomerLaundryDressUse::Exit() {
    Subject().IsDressing.SetValue(false);
    if (FittingRoom* room = Target.Get()) {
        room->ResetServiceTimer();
        room->InProgress.SetValue(false);
    }
}

// ---- checkout --------------------------------------------------------------------------------

void SCustomerLaundryCheckoutDispatch::Enter() {
    // Picks at random among the live checkout lines, which spreads customers over several
    // counters. The result points at the set's entry and is null when no entry qualifies.
    const auto* picked = ::Core::Utils::RandomUtils::PickQualifying(
        CustomerDispatcherCashbox::Set().Items(), [](const auto& m) { return m.Get() != nullptr; });
    if (!picked) {
        GiveUp(GiveUpCause::NoCheckout, "there is no checkout; it leaves");
        return;
    }
    // Copied into the state, so the picked entry is not needed after this call.
    Dispatcher = *picked;
    Dispatcher->Enqueue(Subject());
}

void SCustomerLaundryCheckoutDispatch::Tick() {
    StepLine<SCustomerLaundryCheckoutGo, ModelCashbox>(Dispatcher.Get(), kAny);
}

void SCustomerLaundryCheckoutDispatch::Exit() {
    if (CustomerDispatcherCashbox* dispatcher = Dispatcher.Get()) dispatcher->Dequeue(Subject());
}

void SCustomerLaundryCheckoutGo::Enter() { EnterWalk(Target.Get()); }
void SCustomerLaundryCheckoutGo::Tick() {
    StepWalk<SCustomerLaundryCheckoutUse>(Target.Get(), 0.1f, "its checkout counter is gone; it leaves");
}
void SCustomerLaundryCheckoutGo::Exit() { ExitWalk(Target.Get()); }

// IsServing marks the counter as taken from here until Exit(), following the reservation held
// during the walk.
void SCustomerLaundryCheckoutUse::Enter() {
    ModelCashbox* counter = Target.Get();
    if (!counter) return;
    counter->IsServing.SetValue(true);
    GoTo(StandPoint(*counter));
}

void SCustomerLaundryCheckoutUse::Tick() {
    ModelCashbox* counter = Target.Get();
    if (!counter) {
        GiveUp(GiveUpCause::StationGone, "its checkout counter is gone; it leaves");
        return;
    }
    // Called once per frame until it reports the checkout as finished; until then nothing is paid.
    if (!counter->RunCheckout()) return;
    VMCustomerLaundry& customer = Subject();
    // Paid in the same step that leaves the state, so the payment is made once. A customer whose
    // counter vanished leaves through GiveUp without paying.
    counter->Pay(customer.Tf(), customer.PayAmount);
    ChangeTo<SCustomerLaundryExit>();
}

void SCustomerLaundryCheckoutUse::Exit() {
    if (ModelCashbox* counter = Target.Get()) counter->IsServing.SetValue(false);
}

// ---- exit ------------------------------------------------------------------------------------

void SCustomerLaundryExit::Choose() {
    // Draws at random among the live exits. Target becomes null when there is none, and Enter()
    // handles that case.
    const auto& exits = ::Core::DependencyManagement::ZelLocator::Set<CustomerExitPoint>().Items();
    const auto* picked = ::Core::Utils::RandomUtils::PickQualifying(exits, [](const auto& m) { return m.Get() != nullptr; });
    Target = picked ? *picked : nullptr;
}

// Both normal visits and those that gave up end here. The customer either gets an exit to walk to
// or is removed on the spot, so it cannot linger in a level without exits.
void SCustomerLaundryExit::Enter() {
    Choose();
    if (CustomerExitPoint* point = Target.Get()) {
        GoTo(point->Tf());
        return;
    }
    Subject().WarnOnce(GiveUpCause::NoExit, "there is no exit point; it is removed where it stands");
    Subject().Remove();
}

void SCustomerLaundryExit::Tick() {
    CustomerExitPoint* point = Target.Get();
    if (!point) {
        Enter();  // the exit went: another one, or removed here
        return;
    }
    // The last step of the visit: Remove() clears the stack and hands the customer back to its
    // pool, so nothing may use it after this call.
    if (Arrived(point->Tf())) Subject().Remove();
}

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
