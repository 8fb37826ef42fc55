#pragma once
// Opens the prestige window when the prestige node of any restaurant on the map rises, for the
// restaurant whose node rose. It subscribes on its first frame (the map's plots exist then) and
// removes exactly the listeners it added.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Object.h"

namespace Modules::Prestige {

class ShowPrestigeWindowOnNodeUpgraded : public ::Core::MVVM::ZelBehaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show(const LevelsMap::CafeData& cafe);

private:
    struct Listener {
        ShowPrestigeWindowOnNodeUpgraded* owner = nullptr;
        engine::Ref<LevelsMap::CafeData> cafe;
        engine::Ref<Progression::ProgressionNode> node;
        void OnProgress();
    };

    void Subscribe();
    void Unsubscribe();

    std::vector<Listener> _listeners;
    bool _started = false;
};

}  // namespace Modules::Prestige
