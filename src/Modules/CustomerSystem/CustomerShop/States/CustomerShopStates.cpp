// The shop customer's visit, state by state.
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Core/Utils/RandomUtils.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopCheckoutDispatch.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopCheckoutGo.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopCheckoutUse.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopDressDispatch.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopDressGo.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopDressUse.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopEnter.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopExit.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopSplitDress.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopWaitPointDispatch.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopWaitPointGo.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopWaitPointUse.h"
#include "Modules/Navigation/NavMeshTargetExt.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"

namespace Modules::CustomerSystem::CustomerShop::States {

using Dispatching::CustomerDispatcherCashbox;
using Dispatching::CustomerDispatcherShowcaseWaitPoints;
using StackableShowcase::CustomerWaitPoint;
using GiveUpCause = VMCustomerShop::GiveUp;

// ---- base ------------------------------------------------------------------------------------

void SCustomerShopAbstract::GoTo(const engine::Transform& target, bool warp) {
    // Just publishes a target on the customer and returns; the walking states find out about
    // arrival by polling Arrived in Tick.
    Subject().NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(target, warp, false));
}

bool SCustomerShopAbstract::Arrived(const engine::Transform& target, float radius) const {
    return ::Core::Utils::Helper::WithinRadius(Subject().Tf(), target, radius);
}

// Replaces the current state, so callers return right after it instead of working on in a state
// that has been left.
void SCustomerShopAbstract::GiveUp(GiveUpCause cause, const char* message) {
    Subject().WarnOnce(cause, message);
    ChangeTo<SCustomerShopExit>();
}

// ---- enter -----------------------------------------------------------------------------------

void SCustomerShopEnter::Enter() { ChangeTo<SCustomerShopWaitPointDispatch>(); }

// ---- showcase line ---------------------------------------------------------------------------

namespace {
// Compares definitions by address. A point without a showcase offers nothing, and since order is
// not null here, an empty entry in allowed cannot match it.
bool Offers(CustomerWaitPoint& point, const Stacking::Core::StackableDefinition* order) {
    StackableShowcase::ComponentStackableShowcase* showcase = point.Showcase();
    if (!showcase || !order) return false;
    for (const auto& allowed : showcase->Batch().allowed)
        if (allowed.Get() == order) return true;
    return false;
}
}  // namespace

void SCustomerShopWaitPointDispatch::Enter() {
    VMCustomerShop& customer = Subject();
    // Checked before joining the line, so a customer with nothing to buy does not take a place in
    // it.
    if (!customer.Order.Get()) {
        GiveUp(GiveUpCause::NoOrder, "no order variant is unlocked; it leaves");
        return;
    }
    // Fails with the locator's message when no wait-point dispatcher is registered.
    _dispatcher = CustomerDispatcherShowcaseWaitPoints::Container().Resolve();
    _dispatcher->Enqueue(customer);
}

// Polls the line: it follows its place, waits to be called ready, then looks for a point whose
// showcase allows its order.
void SCustomerShopWaitPointDispatch::Tick() {
    CustomerDispatcherShowcaseWaitPoints* dispatcher = _dispatcher.Get();
    if (!dispatcher) {
        GiveUp(GiveUpCause::DispatcherGone, "its showcase line is gone; it leaves");
        return;
    }
    VMCustomerShop& customer = Subject();
    // Updated before the ready check, so customers still waiting move up as the line ahead of them
    // shortens.
    customer.NavigationTarget.SetValue(dispatcher->GetPosition(customer));
    if (!dispatcher->CheckReady(customer)) return;
    const Stacking::Core::StackableDefinition* order = customer.Order.Get();
    CustomerWaitPoint* point = nullptr;
    // When no point qualifies the customer keeps its place and searches again on the next tick.
    if (dispatcher->TryLocate(point, [order](CustomerWaitPoint& p) { return Offers(p, order); }))
        ChangeTo<SCustomerShopWaitPointGo>(point);
}

// Leaves the line on the way to a wait point as well as on giving up; a dispatcher that is gone
// needs no dequeue.
void SCustomerShopWaitPointDispatch::Exit() {
    if (CustomerDispatcherShowcaseWaitPoints* dispatcher = _dispatcher.Get()) dispatcher->Dequeue(Subject());
}

// A missing target is left for Tick, which gives up with a warning.
void SCustomerShopWaitPointGo::Enter() {
    CustomerWaitPoint* point = Target.Get();
    if (!point) return;
    GoTo(point->Tf());
    // Holds the point for the length of the walk; Exit releases it.
    point->IsReserved.SetValue(true);
}

void SCustomerShopWaitPointGo::Tick() {
    CustomerWaitPoint* point = Target.Get();
    if (!point) {
        GiveUp(GiveUpCause::StationGone, "its wait point is gone; it leaves");
        return;
    }
    if (Arrived(point->Tf())) ChangeTo<SCustomerShopWaitPointUse>(point);
}

// The hold passes from one flag to the other: IsReserved drops here and IsBusy rises when the use
// state enters. Giving up releases it too.
void SCustomerShopWaitPointGo::Exit() {
    if (CustomerWaitPoint* point = Target.Get()) point->IsReserved.SetValue(false);
}

void SCustomerShopWaitPointUse::Enter() {
    if (CustomerWaitPoint* point = Target.Get()) point->IsBusy.SetValue(true);
}

// Runs in phases told apart by _taken: nothing taken yet, item in flight, or item lost. The checks
// on _taken come before the one on Target, so a customer that already has its item goes on even if
// the wait point disappears.
void SCustomerShopWaitPointUse::Tick() {
    VMCustomerShop& customer = Subject();
    if (Stacking::Core::VMStackable* item = _taken.Get()) {
        // Later steps see the item in the stack only once it has landed there.
        if (!item->IsFlying()) ChangeTo<SCustomerShopSplitDress>();
        return;
    }
    // An empty _taken alone would look like nothing taken yet, and the customer would take and be
    // billed for a second item.
    if (_taken.WasDestroyed()) {  // the item died in flight: the bill stands
        ChangeTo<SCustomerShopSplitDress>();
        return;
    }
    CustomerWaitPoint* point = Target.Get();
    if (!point) {
        GiveUp(GiveUpCause::StationGone, "its wait point is gone; it leaves");
        return;
    }
    Stacking::Core::VMStackable* item = nullptr;
    // Until the batch yields an item matching the order, the customer stands here and retries each
    // tick.
    if (!point->TryExtract(customer.OrderQuery(), item) || !item) return;
    // The bill is the item's cost as it is taken.
    customer.AddCost(item->TotalCost());
    customer.AppendStackable(*item);
    _taken = item;
    // An item that is not flying after the append has nothing to wait for, so the customer moves
    // on in the same tick.
    if (!item->IsFlying()) ChangeTo<SCustomerShopSplitDress>();
}

// Clears the busy flag whether the customer got its item or gave up, so the point does not stay
// marked after it.
void SCustomerShopWaitPointUse::Exit() {
    if (CustomerWaitPoint* point = Target.Get()) point->IsBusy.SetValue(false);
}

// ---- split -----------------------------------------------------------------------------------

void SCustomerShopSplitDress::Enter() {
    // The dirty flag picks the route: true goes through a fitting room first, false straight to
    // checkout.
    if (Subject().dirty)
        ChangeTo<SCustomerShopDressDispatch>();
    else
        ChangeTo<SCustomerShopCheckoutDispatch>();
}

// ---- fitting room ----------------------------------------------------------------------------

using CustomerRooms::CustomerDispatcherFitting;
using CustomerRooms::DressingType;
using CustomerRooms::FittingRoom;

// Takes the first live Dress dispatcher in the set that lists the order; line lengths are not
// compared.
void SCustomerShopDressDispatch::Enter() {
    VMCustomerShop& customer = Subject();
    CustomerDispatcherFitting* chosen = nullptr;
    for (const auto& member : CustomerDispatcherFitting::Set().Items()) {
        CustomerDispatcherFitting* dispatcher = member.Get();
        if (dispatcher && dispatcher->type == DressingType::Dress && dispatcher->Lists(customer.Order.Get())) {
            chosen = dispatcher;
            break;
        }
    }
    if (!chosen) {
        // Not a give-up: the customer has already been billed for its order, so it skips dressing
        // and still goes to pay.
        customer.WarnOnce(GiveUpCause::NoFitting, "no fitting room dresses its order; it goes to checkout");
        ChangeTo<SCustomerShopCheckoutDispatch>();
        return;
    }
    // Kept for Tick and Exit, so the customer leaves the same line it joined.
    Dispatcher = chosen;
    chosen->Enqueue(customer);
}

void SCustomerShopDressDispatch::Tick() {
    CustomerDispatcherFitting* dispatcher = Dispatcher.Get();
    if (!dispatcher) {
        GiveUp(GiveUpCause::DispatcherGone, "its fitting-room line is gone; it leaves");
        return;
    }
    VMCustomerShop& customer = Subject();
    customer.NavigationTarget.SetValue(dispatcher->GetPosition(customer));
    if (!dispatcher->CheckReady(customer)) return;
    const Stacking::Core::StackableDefinition* order = customer.Order.Get();
    FittingRoom* room = nullptr;
    // A room must also accept the ordered type; if none does, the customer stays in line and asks
    // again on the next tick.
    if (dispatcher->TryLocate(room, [order](FittingRoom& r) { return r.HasTargetStackable(order); }))
        ChangeTo<SCustomerShopDressGo>(room);
}

void SCustomerShopDressDispatch::Exit() {
    if (CustomerDispatcherFitting* dispatcher = Dispatcher.Get()) dispatcher->Dequeue(Subject());
}

namespace {
// The room's own transform stands in when it has no customer point. Walking, the arrival test and
// the warp all use this helper, so they agree on the spot.
engine::Transform& StandPoint(FittingRoom& room) {
    engine::Transform* point = room.CustomerPoint();
    return point ? *point : room.Tf();
}
}  // namespace

void SCustomerShopDressGo::Enter() {
    FittingRoom* room = Target.Get();
    if (!room) return;
    GoTo(StandPoint(*room));
    // Reserved from the start of the walk until Exit, so the claim covers the whole way to the
    // room.
    room->IsReserved.SetValue(true);
}

void SCustomerShopDressGo::Tick() {
    FittingRoom* room = Target.Get();
    if (!room) {
        GiveUp(GiveUpCause::StationGone, "its fitting room is gone; it leaves");
        return;
    }
    // Uses the customer's own dressingRadius in place of the default arrival distance.
    if (Arrived(StandPoint(*room), Subject().dressingRadius)) ChangeTo<SCustomerShopDressUse>(room);
}

void SCustomerShopDressGo::Exit() {
    if (FittingRoom* room = Target.Get()) room->IsReserved.SetValue(false);
}

// Marks the room in use, warps the customer onto the stand point and starts the service. The
// outfit changes when the room raises ChangeSuit, which calls Dress, and not when the service
// completes.
void SCustomerShopDressUse::Enter() {
    FittingRoom* room = Target.Get();
    if (!room) return;
    VMCustomerShop& customer = Subject();
    room->InProgress.SetValue(true);
    // Arrival just means within dressingRadius, so the warp closes the remaining distance.
    GoTo(StandPoint(*room), true);
    room->StartServiceTimer();
    customer.IsDressing.SetValue(true);
    // Must be paired with the RemoveListener in Exit; otherwise a later customer's ChangeSuit in
    // this room would call Dress on this one too.
    room->ChangeSuit.AddListener<&VMCustomerShop::Dress>(&customer);
}

void SCustomerShopDressUse::Tick() {
    FittingRoom* room = Target.Get();
    if (!room) {
        GiveUp(GiveUpCause::StationGone, "its fitting room is gone; it leaves");
        return;
    }
    // Completion is polled, so the state can end on a tick after the suit change, with the
    // customer already dressed.
    if (room->IsServiceCompleted.Value()) ChangeTo<SCustomerShopCheckoutDispatch>();
}

// Settles with the room while it still exists: garbage, fee, timer, in-use flag and listener. If
// the room is gone, the whole block is skipped and no fee is dropped.
void SCustomerShopDressUse::Exit() {
    VMCustomerShop& customer = Subject();
    if (FittingRoom* room = Target.Get()) {
        room->DropGarbage(customer.Tf());
        // The service fee goes to the room's own batch as coins and is not added to PayAmount, so
        // the checkout does not charge it again. A room without a batch drops none.
        if (Looting::ModelLootableBatch* coins = room->LootableBatch()) coins->Append(customer.Tf(), room->ServiceFee());
        room->ResetServiceTimer();
        // Lowered after the timer reset, so the room is not shown as unused with the finished
        // service still on its timer.
        room->InProgress.SetValue(false);
        room->ChangeSuit.RemoveListener<&VMCustomerShop::Dress>(&customer);
    }
    // Outside the room check, so the customer stops dressing even when the room was destroyed.
    customer.IsDressing.SetValue(false);
}

// ---- checkout --------------------------------------------------------------------------------

void SCustomerShopCheckoutDispatch::Enter() {
    // Prefers the first active checkout that sells the order and otherwise settles for the first
    // active one. With A disabled, B active but not selling it and C selling it, C is chosen;
    // without C the customer warns and pays at B.
    VMCustomerShop& customer = Subject();
    CustomerDispatcherCashbox* chosen = nullptr;
    CustomerDispatcherCashbox* fallback = nullptr;
    for (const auto& member : CustomerDispatcherCashbox::Set().Items()) {
        CustomerDispatcherCashbox* dispatcher = member.Get();
        // Disabled checkouts are passed over here, a test the fitting-room search does not make.
        if (!dispatcher || !dispatcher->isActiveAndEnabled()) continue;
        // Remembers just the first active checkout, so a later one does not replace it.
        if (!fallback) fallback = dispatcher;
        if (dispatcher->Sells(customer.Order.Get())) {
            chosen = dispatcher;
            break;
        }
    }
    if (!chosen && fallback) {
        customer.WarnOnce(GiveUpCause::NoCheckout, "no checkout sells its order; it pays at another one");
        chosen = fallback;
    }
    // Reached with no choice when the set holds no active checkout at all, since any active one
    // would have become the fallback.
    if (!chosen) {
        GiveUp(GiveUpCause::NoCheckout, "there is no checkout; it leaves");
        return;
    }
    Dispatcher = chosen;
    chosen->Enqueue(customer);
}

void SCustomerShopCheckoutDispatch::Tick() {
    CustomerDispatcherCashbox* dispatcher = Dispatcher.Get();
    if (!dispatcher) {
        GiveUp(GiveUpCause::DispatcherGone, "its checkout line is gone; it leaves");
        return;
    }
    VMCustomerShop& customer = Subject();
    customer.NavigationTarget.SetValue(dispatcher->GetPosition(customer));
    if (!dispatcher->CheckReady(customer)) return;
    ModelCashbox* counter = nullptr;
    // No filter is passed: the order played its part in choosing the line, and whichever counter
    // the dispatcher returns will do.
    if (dispatcher->TryLocate(counter)) ChangeTo<SCustomerShopCheckoutGo>(counter);
}

void SCustomerShopCheckoutDispatch::Exit() {
    if (CustomerDispatcherCashbox* dispatcher = Dispatcher.Get()) dispatcher->Dequeue(Subject());
}

namespace {
// Same fallback as for fitting rooms: the counter's own transform when it has no customer point.
engine::Transform& StandPoint(ModelCashbox& counter) {
    engine::Transform* point = counter.CustomerPoint();
    return point ? *point : counter.Tf();
}
}  // namespace

void SCustomerShopCheckoutGo::Enter() {
    ModelCashbox* counter = Target.Get();
    if (!counter) return;
    GoTo(StandPoint(*counter));
    // Reserves the counter while the customer walks; Exit clears it before or instead of the
    // serving flag taking over.
    counter->IsReserved.SetValue(true);
}

void SCustomerShopCheckoutGo::Tick() {
    ModelCashbox* counter = Target.Get();
    if (!counter) {
        GiveUp(GiveUpCause::StationGone, "its checkout counter is gone; it leaves");
        return;
    }
    // Tests against the same stand point that Enter sent the customer to.
    if (Arrived(StandPoint(*counter))) ChangeTo<SCustomerShopCheckoutUse>(counter);
}

void SCustomerShopCheckoutGo::Exit() {
    if (ModelCashbox* counter = Target.Get()) counter->IsReserved.SetValue(false);
}

void SCustomerShopCheckoutUse::Enter() {
    ModelCashbox* counter = Target.Get();
    if (!counter) return;
    // Takes over from the reservation as the mark that this counter has a customer.
    counter->IsServing.SetValue(true);
    // Sent to the stand point again, without a warp, as arrival only required being within the
    // radius.
    GoTo(StandPoint(*counter));
}

void SCustomerShopCheckoutUse::Tick() {
    ModelCashbox* counter = Target.Get();
    if (!counter) {
        GiveUp(GiveUpCause::StationGone, "its checkout counter is gone; it leaves");
        return;
    }
    // Called every tick while the customer stands here; false means the checkout is still going
    // on.
    if (!counter->RunCheckout()) return;
    VMCustomerShop& customer = Subject();
    // Pays the bill gathered from the items taken. The state changes right after, so the payment
    // is made once.
    counter->Pay(customer.Tf(), customer.PayAmount);
    ChangeTo<SCustomerShopExit>();
}

// Frees the counter after payment; a destroyed counter has no flag left to clear.
void SCustomerShopCheckoutUse::Exit() {
    if (ModelCashbox* counter = Target.Get()) counter->IsServing.SetValue(false);
}

// ---- exit ------------------------------------------------------------------------------------

void SCustomerShopExit::Choose() {
    // Picks at random among the exits still alive. A null pick, from an empty set or one with just
    // dead entries, leaves Target empty.
    const auto& exits = ::Core::DependencyManagement::ZelLocator::Set<CustomerExitPoint>().Items();
    const auto* picked = ::Core::Utils::RandomUtils::PickQualifying(exits, [](const auto& m) { return m.Get() != nullptr; });
    Target = picked ? *picked : nullptr;
}

// Walks to the chosen exit, or removes the customer at once when there is none, so it cannot stay
// behind with nowhere to go.
void SCustomerShopExit::Enter() {
    Choose();
    if (CustomerExitPoint* point = Target.Get()) {
        GoTo(point->Tf());
        return;
    }
    Subject().WarnOnce(GiveUpCause::NoExit, "there is no exit point; it is removed where it stands");
    Subject().Remove();
}

void SCustomerShopExit::Tick() {
    CustomerExitPoint* point = Target.Get();
    if (!point) {
        // Running Enter again draws from the exits that remain, so losing one exit does not strand
        // the customer.
        Enter();  // the exit went: another one, or removed here
        return;
    }
    // Removal ends the visit; nothing in this state touches the customer afterwards.
    if (Arrived(point->Tf())) Subject().Remove();
}

}  // namespace Modules::CustomerSystem::CustomerShop::States
