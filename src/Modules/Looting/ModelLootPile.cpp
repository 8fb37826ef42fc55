/*
 * Ties a coin stack to a progression node so that its money can be taken only once. Start either
 * removes a pile already taken or fills the stack; Update then waits for the stack to empty before
 * raising the node.
 */
#include "Modules/Looting/ModelLootPile.h"

#include "engine/Engine.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::ModelLootPile, "ModelLootPile");

namespace Modules::Looting {

void ModelLootPile::Fields(engine::FieldVisitor& v) {
    VMNodeProvider::Fields(v);
    v.Field("count", count);
    v.Field("batch", batch);
}

void ModelLootPile::Start() {
    if (GetNode().Progress.Value() > 0) {
        // Keeps Update from raising the node again should it still run before the object goes.
        Done = true;
        gameObject().engine().Destroy(&gameObject());
        return;
    }
    // The stack applies its booster and skin multiplier, so it may hold more than `count`.
    if (ModelLootableBatch* b = batch.Get()) b->Append(transform(), count);
}

void ModelLootPile::Update() {
    if (Done) return;
    ModelLootableBatch* b = batch.Get();
    // Taken once no coin lies and no money is left (a stack without coin objects still holds its amount).
    if (b && (b->Count() > 0 || b->Amount.Value() > 0)) return;
    GetNode().Upgrade(false);
    Done = true;
    RemoveLater().Forget(GetCancellationTokenOnDestroy());
}

engine::Task<> ModelLootPile::RemoveLater() {
    co_await engine::Delay(1.0, engine::TimeKind::Scaled);
    gameObject().engine().Destroy(&gameObject());
}

}  // namespace Modules::Looting
