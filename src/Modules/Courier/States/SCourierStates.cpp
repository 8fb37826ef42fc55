/*
 * Takes a courier through its visit to the counter: it drives in, queues at the cashbox until its
 * order can be sold, hands it over, then drives out and unloads. Every state works on the courier
 * from Subject(), and a state that ends in another picks it in its own Tick. The two driving
 * states share Begin and Drive, so Begin has to run in Enter before the first Drive.
 */
#include <algorithm>

#include "Modules/Courier/ModelCashboxCourier.h"
#include "Modules/Courier/ModelCourier.h"
#include "Modules/Courier/States/SCourierCheckout.h"
#include "Modules/Courier/States/SCourierEnter.h"
#include "Modules/Courier/States/SCourierLeave.h"
#include "Modules/Courier/States/SCourierWait.h"
#include "engine/Time.h"

namespace Modules::Courier::States {

void SCourierPath::Begin(engine::SplineContainer* path) {
    // The length is measured once here; a path reshaped during the drive keeps its old length in
    // the speed calculation.
    _progress = 0.0f;
    _path = path;
    _pathLength = path ? path->CalculateLength() : 0.0f;
    if (path) Subject().PlaceOn(*path, 0.0f, 0.0f);
}

bool SCourierPath::Drive() {
    engine::SplineContainer* path = _path.Get();
    // No path or one without length: already at its end.
    if (!path || _pathLength <= 0.0f) _progress = 1.0f;
    // The step that reaches the end still returns true, so the caller acts on the following tick.
    if (_progress >= 1.0f) return false;
    ModelCourier& courier = Subject();
    // A blocked courier counts as still driving and keeps its progress.
    if (courier.NoWay()) return true;
    // Dividing by the length turns distance into a share of the path: speed 2 on a length of 10
    // adds 0.1 in half a second.
    _progress += engine::Time::deltaTime() * courier.moveSpeed / _pathLength;
    courier.PlaceOn(*path, _progress, _progress - 0.01f);
    return true;
}

void SCourierEnter::Enter() { Begin(Subject().SplineEnter.Get()); }

void SCourierEnter::Tick() {
    if (Drive()) return;
    ModelCourier& courier = Subject();
    // One pending courier at a time: the next one waits at the end of its way in.
    ModelCashboxCourier* cashbox = courier.Cashbox.Get();
    if (cashbox && cashbox->Pending.Get() && cashbox->Pending.Get() != &courier) return;
    ChangeState(courier.waitState);
}

void SCourierWait::Enter() {
    ModelCourier& courier = Subject();
    if (engine::SplineContainer* leave = courier.SplineLeave.Get()) courier.PlaceOn(*leave, 0.0f, 0.0f);
    if (ModelCashboxCourier* cashbox = courier.Cashbox.Get()) cashbox->Enqueue(courier);
}

void SCourierWait::Tick() {
    ModelCourier& courier = Subject();
    ModelCashboxCourier* cashbox = courier.Cashbox.Get();
    if (cashbox && cashbox->CanSell(courier.Amount, courier.OrderDefinition.Get())) ChangeState(courier.checkoutState);
}

void SCourierWait::Exit() {
    ModelCourier& courier = Subject();
    if (ModelCashboxCourier* cashbox = courier.Cashbox.Get()) cashbox->Dequeue(courier);
}

void SCourierCheckout::Enter() {
    _delay = 0.0f;
    ModelCourier& courier = Subject();
    if (ModelCashboxCourier* cashbox = courier.Cashbox.Get()) cashbox->BeginHandOver(courier);
}

void SCourierCheckout::Tick() {
    _delay += engine::Time::deltaTime();
    if (_delay >= kSeconds) ChangeState(Subject().leaveState);
}

void SCourierLeave::Enter() {
    ModelCourier& courier = Subject();
    courier.OrderVisible.SetValue(false);
    Begin(courier.SplineLeave.Get());
}

void SCourierLeave::Tick() {
    if (!Drive()) Subject().Unload();
}

}  // namespace Modules::Courier::States
