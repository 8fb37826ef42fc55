#pragma once
// A courier: drives its entry path off the navigation mesh, keeping clear of whatever its
// scanner's ray meets ahead, waits at the counter for its whole order, takes it and drives off
// along its leave path. Its four states are made once and re-entered on every visit, so a visit
// allocates nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/StateMachine/FSM.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/Transform.h"

namespace Modules::Courier {

class ModelCashboxCourier;
namespace States {
class SCourierAbstract;
class SCourierEnter;
class SCourierWait;
class SCourierCheckout;
class SCourierLeave;
}  // namespace States

class ModelCourier : public ::Core::MVVM::AViewModel {
public:
    using Machine = ::Core::StateMachine::FSM<ModelCourier, States::SCourierAbstract>;

    engine::Ref<engine::Transform> queueScanner;
    float queueStep = 5.0f;  // free metres needed ahead of the scanner
    float moveSpeed = 5.0f;  // metres per second along the paths

    Machine Fsm;
    engine::Ref<ModelCourier> Template;
    int32_t Amount = 0;
    engine::Ref<Stacking::Core::StackableDefinition> OrderDefinition;
    engine::Ref<engine::SplineContainer> SplineEnter;
    engine::Ref<engine::SplineContainer> SplineLeave;
    engine::Ref<ModelCashboxCourier> Cashbox;

    ::Core::MVVM::ObservableData<bool> OrderVisible{false};
    ::Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> OrderIcon{};
    ::Core::MVVM::ObservableData<std::string> OrderLabel{std::string()};
    ::Core::MVVM::ObservableCommand<> ItemLooted;

    static ::Core::DependencyManagement::EntitySet<ModelCourier>& Set();

    ModelCourier();
    ~ModelCourier() override;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init(ModelCourier& templateCourier, int32_t amount, engine::SplineContainer* splineEnter,
              engine::SplineContainer* splineLeave, ModelCashboxCourier& cashbox);
    void Unload();
    // The scanner's ray, queueStep long, meets a collider (default mask).
    bool NoWay() const;
    // Stands at the spline's normalised position t, facing its tangent at `facing`.
    void PlaceOn(const engine::SplineContainer& spline, float t, float facing);

    std::shared_ptr<States::SCourierEnter> enterState;
    std::shared_ptr<States::SCourierWait> waitState;
    std::shared_ptr<States::SCourierCheckout> checkoutState;
    std::shared_ptr<States::SCourierLeave> leaveState;
};

}  // namespace Modules::Courier
