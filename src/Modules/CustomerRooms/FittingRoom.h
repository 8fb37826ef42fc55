#pragma once
// A room where a customer changes clothes. ChangeSuit fires once per service when progress
// reaches the suit-change point. A room marked to stop holds its progress below 1 (at most
// 0.99) and stops at a drawn point with the customer inside; the drawn point is clamped to 0.99
// too, so a wide range can never hold room and customer for ever.
#include <vector>

#include <glm/vec2.hpp>

#include "Core/MVVM/ObservableCommand.h"
#include "Modules/CustomerRooms/ACustomerRoom.h"
#include "Modules/CustomerRooms/FittingRoomType.h"
#include "Modules/Stacking/Core/StackableDefinition.h"

namespace Modules::CustomerRooms {

class FittingRoom : public ACustomerRoom<FittingRoom> {
public:
    static constexpr float MaxMarkedProgress = 0.99f;

    FittingRoomType _type = FittingRoomType::Outwear;
    float _progressToChangeSuit = 0.3f;
    glm::vec2 _randomProgressToStop{0.6f, 0.8f};
    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> _targetStackables;

    ::Core::MVVM::ObservableCommand<> ChangeSuit;

    FittingRoomType Type() const { return _type; }
    const std::vector<engine::Ref<Stacking::Core::StackableDefinition>>& TargetStackables() const { return _targetStackables; }
    bool IsChangeSuitProgressReached() const { return Progress.Value() >= _progressToChangeSuit; }
    bool IsStopProgressReached() const { return Progress.Value() >= _progressToStop; }
    float ProgressToStop() const { return _progressToStop; }
    bool HasTargetStackable(const Stacking::Core::StackableDefinition* definition) const;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;

protected:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroyOverride() override;
    float ProcessProgress(float progress) override;

private:
    void OnMustBeStopped(const bool& marked);

    float _progressToStop = 0.0f;
    bool _suitChanged = false;
};

}  // namespace Modules::CustomerRooms
