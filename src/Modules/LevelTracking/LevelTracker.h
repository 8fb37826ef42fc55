#pragma once
// Reports the highest level reached on this installation. Each level scene holds one, with
// `curLevel` the level number the scene stands for. Before its first frame it binds `Level` to
// "__MaxLevel" (default 0); when the scene's number is higher, it stores that number and sends
// one EventLevelTracker with it, so a scene revisited, or one below the highest reached, sends
// nothing. The analytics service is required (the locator's error when it is missing).
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"

namespace Modules::LevelTracking {

class LevelTracker final : public Core::MVVM::ZelBehaviour {
public:
    static constexpr const char* kMaxLevelKey = "__MaxLevel";

    // The level number of this scene [>= 0].
    int32_t curLevel = 0;
    // The highest level number reached, stored.
    Core::MVVM::ObservableData<int32_t> Level{0};

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace Modules::LevelTracking
