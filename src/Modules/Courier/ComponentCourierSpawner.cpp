/*
 * Tests a row of conditions every frame and, once all of them hold, takes one courier from the
 * pool and starts its visit to the counter. The running count is not stored but read from the set
 * of enabled couriers, so a courier that goes back to its pool frees its place by itself.
 */
#include "Modules/Courier/ComponentCourierSpawner.h"

#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Modules/Courier/ModelCourier.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Courier::ComponentCourierSpawner, "ComponentCourierSpawner");

namespace Modules::Courier {

void ComponentCourierSpawner::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("templates", templates);
    v.Field("queueLength", queueLength);
    v.Field("demandBySeats", demandBySeats);
    v.Field("cooldown", cooldown);
    v.Field("splineEnter", splineEnter);
    v.Field("splineLeave", splineLeave);
}

int32_t ComponentCourierSpawner::AliveCouriers() {
    ModelCashboxCourier* cashbox = VM();
    int32_t count = 0;
    for (const auto& ref : ModelCourier::Set().Items())
        if (const ModelCourier* courier = ref.Get(); courier && courier->Cashbox.Get() == cashbox) ++count;
    return count;
}

void ComponentCourierSpawner::Update() {
    // Nothing comes while a level loads or prewarms.
    auto* manager = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true).Get();
    if (manager && !manager->Ready.Value()) return;
    // The cooldown restarts only after a spawn attempt, so while the shelf or the queue holds
    // couriers back it stays run out, and the next one comes on the first frame that allows it.
    if (cooldown.IsWaiting()) return;
    ModelCashboxCourier* cashbox = VM();
    if (!cashbox || templates.empty() || !cashbox->HasOrder()) return;
    if (AliveCouriers() >= queueLength) return;
    Spawn(*cashbox);
    cooldown.Reset();
}

void ComponentCourierSpawner::Spawn(ModelCashboxCourier& cashbox) {
    // Without a demand node each courier orders a single item.
    const int32_t amount = demandBySeats.node.Get() ? demandBySeats.Value().Roll() : 1;
    ModelCourier* templateCourier = ::Core::Utils::Helper::GetRandomItem(templates).Get();
    if (!templateCourier) return;
    ModelCourier& courier = ::Core::Pooling::PoolingExt::SpawnPoolable(*templateCourier);
    // A first copy of a template kept inactive comes inactive.
    if (!courier.gameObject().activeSelf()) courier.gameObject().SetActive(true);
    // Init sets the courier's counter, so the count logged below already includes this one.
    courier.Init(*templateCourier, amount, splineEnter.Get(), splineLeave.Get(), cashbox);
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info("Customer spawned: courier (" + std::to_string(AliveCouriers()) + "/" + std::to_string(queueLength) + ")");
}

}  // namespace Modules::Courier
