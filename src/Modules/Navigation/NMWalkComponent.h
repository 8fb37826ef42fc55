#pragma once
// The player's joystick walking. Any deflection walks at full speed: table speed x booster x
// skin bonus per second, each frame's distance capped at MaxSpeed. The walking object does not
// turn; its avatar body does, towards the walking direction or, inside a look area, towards the
// area's target. MoveSpeed is the booster factor while walking (0 when released): callers
// test it above 0.
#include <limits>

#include <glm/vec3.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Boosters/BoostedValue.h"
#include "Modules/Joystick/CommandJoystick.h"
#include "Modules/Navigation/LookOverrideArea.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "engine/FieldVisitor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Navigation {

class NMWalkComponent : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Transform> body;
    Progression::ProgressionTable<float> channelWalkSpeed;
    Boosters::BoostedValue<float> booster;
    engine::Ref<SkinItemSetting> skinSetting;

    static Core::DependencyManagement::EntitySet<LookOverrideArea>& LookOverrideAreas() { return LookOverrideArea::Set(); }

    Core::MVVM::ObservableData<float> MoveSpeed{0.0f};
    Core::MVVM::ObservableData<float> MaxSpeed{std::numeric_limits<float>::max()};
    Core::MVVM::ObservableData<bool> BoosterActive{false};

    engine::NavMeshAgent* Agent() { return ResolveChild<engine::NavMeshAgent>(); }
    float Speed() const { return channelWalkSpeed.node.IsAlive() ? channelWalkSpeed.Value() : 0.0f; }
    const glm::vec3& MoveDirection() const { return _moveDirection; }

    void Fields(engine::FieldVisitor& v) override;
    void OnJoystick(const Joystick::CommandJoystick& command);
    void Update() override;

private:
    void TurnBody(float dt);

    glm::vec3 _moveDirection{0.0f};
};

}  // namespace Modules::Navigation
