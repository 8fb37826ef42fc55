#pragma once
// One dirt mesh of the floor: its paint surface and channel counter (on the same object, looked
// up once) and the node under which it counts.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Painting/PaintChannelCounter.h"
#include "engine/Painting/PaintSurface.h"

namespace Modules::RestaurantCleaning {

class PaintableMeshModel : public Core::MVVM::AViewModel {
public:
    engine::Ref<Progression::ProgressionNode> _node;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;

    // The node's Unlocked (MissingReferenceError without a node).
    Core::MVVM::ObservableData<bool>& IsUnlocked() const { return _node->Unlocked; }
    engine::PaintSurface* Mesh();
    engine::PaintChannelCounter* Counter();

private:
    engine::Ref<engine::PaintSurface> _mesh;
    engine::Ref<engine::PaintChannelCounter> _counter;
};

}  // namespace Modules::RestaurantCleaning
