/*
 * Counts a displayed currency amount toward the wallet's balance. The wallet's listener only
 * stores the new target and the visibility; the frame update moves a separate float toward that
 * target and turns it into text. The listener is attached once at start and taken off again on
 * destruction.
 */
#include "Modules/Looting/ModelBalanceLabel.h"

#include <cmath>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/SiNumber.h"
#include "Modules/Looting/ServiceInventory.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::ModelBalanceLabel, "ModelBalanceLabel");

namespace Modules::Looting {

Core::DependencyManagement::EntitySet<ModelBalanceLabel>& ModelBalanceLabel::BalanceLabels() {
    return Core::DependencyManagement::ZelLocator::Set<ModelBalanceLabel>();
}

void ModelBalanceLabel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("definition", definition);
    v.Field("moneyIcon", moneyIcon);
}

void ModelBalanceLabel::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("Label", Label);
}

void ModelBalanceLabel::Awake() { BalanceLabels().Add(this); }

void ModelBalanceLabel::Start() {
    ServiceInventory::Container.Resolve()->GetBalance(*definition).AddListener<&ModelBalanceLabel::OnBalance>(this);
}

void ModelBalanceLabel::OnBalance(const int32_t& value) {
    Visible.SetValue(value > 0);
    _amount = value;
}

void ModelBalanceLabel::Update() {
    const float target = static_cast<float>(_amount);
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime());
    float v = _visualAmount + (target - _visualAmount) * t;
    // Easing by a share alone would approach the target without reaching it; the extra unit
    // guarantees arrival. From 0 toward 100 with a delta of 0.1, easing gives 10 and the step
    // makes it 11.
    v = std::fabs(target - v) <= 1.0f ? target : engine::Mathf::MoveTowards(v, target, 1.0f);
    _visualAmount = v;

    const auto shown = static_cast<int64_t>(engine::Mathf::RoundHalfToEven(v));
    // The remembered value starts at 0, so without the flag a first amount of 0 would count as
    // unchanged and leave the label empty.
    if (_labelShown && shown == _shownValue) return;
    _labelShown = true;
    _shownValue = shown;
    Label.SetValue(Core::Utils::SiNumber::ToSiNumber(static_cast<float>(shown)));
}

void ModelBalanceLabel::OnDestroy() {
    BalanceLabels().Remove(this);
    // The listener is attached in Start, so a label destroyed before that has nothing to detach.
    if (!HasStarted() || !definition) return;
    if (ServiceInventory* inventory = ServiceInventory::Container.Resolve(true).Get())
        inventory->GetBalance(*definition).RemoveListener<&ModelBalanceLabel::OnBalance>(this);
}

}  // namespace Modules::Looting
