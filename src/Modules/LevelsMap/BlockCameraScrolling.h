#pragma once
// Holds the map camera's drag still during an unlock or prestige presentation and while the
// restaurant window is open.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class BlockCameraScrolling : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<LevelsMapModel> _levelsMapModel;
    engine::Ref<UiCafeWindowModel> _cafeWindowModel;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnAnimationState(const bool& active);
    void OnWindowVisible(const bool& visible);

private:
    void Block(const void* token, bool on) const;

    engine::Ref<LevelsMapModel> _map;
    engine::Ref<UiCafeWindowModel> _window;
};

}  // namespace Modules::LevelsMap
