#pragma once
// Moves the avatar body to a per-look local position while the speed booster runs (a look
// without an entry keeps the default), and glides it back when the booster ends.
#include <vector>

#include <glm/vec3.hpp>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Player/LocalPositionData.h"
#include "Modules/Player/ModelPlayer.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Player {

class PlayerAvatarOffset : public Core::MVVM::ZelBehaviour {
public:
    bool _isLerp = true;
    float _lerpSpeed = 10.0f;
    engine::Ref<ModelPlayer> _modelPlayer;
    std::vector<LocalPositionData> _avatarPositions;
    glm::vec3 _defaultAvatarPosition{0.0f};
    // The entry of the current look (HasData false while none matches).
    Core::MVVM::ObservableData<LocalPositionData> Data;

    engine::Transform* Avatar();
    bool IsBoosterActive();
    Core::MVVM::ObservableData<int32_t>* BoosterSkin();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnBoosterSpeedSkinChanged(const int32_t& skin);
    bool HasData() const { return _hasData; }

private:
    bool _hasData = false;
    engine::Ref<Boosters::BoosterDefinition> _subscribed;
};

}  // namespace Modules::Player
