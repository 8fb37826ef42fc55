/*
 * Tests a coin stack's size through CompareCount, which other counting steps can share.
 */
#include "Modules/QuestQueue/QuestLootableBatch.h"

#include <stdexcept>

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestLootableBatch, "QuestLootableBatch");

namespace Modules::QuestQueue {

using Core::MVVM::Bindings::ComparsionMode;

// `invert != result` flips the test when `invert` is true: Min with value 3 and count 5 gives
// false, and inverted gives true.
bool CompareCount(ComparsionMode mode, int32_t value, int32_t count, bool invert) {
    switch (mode) {
        case ComparsionMode::Exact: return invert != (value == count);
        case ComparsionMode::Min: return invert != (value >= count);
        case ComparsionMode::Max: return invert != (value <= count);
    }
    throw std::logic_error("Inconsistent state!");
}

void QuestLootableBatch::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("batch", batch);
    Core::MVVM::Bindings::ComparsionModeField(v, typeid(*this), mode);
    v.Field("count", count);
    v.Field("invert", invert);
}

// A missing batch counts as 0, so the defaults (Exact, 0) complete without one.
bool QuestLootableBatch::Done() { return CompareCount(mode, batch ? batch->Count() : 0, count, invert); }

}  // namespace Modules::QuestQueue
