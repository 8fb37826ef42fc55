/*
 * Runs the lawn's cycle: grass appears as pollution rises, the mower cuts it, and the cut share is
 * reported while a cleaning runs. The service gathers the tufts of its lawns once at wake, and the
 * growth and counter models look it up through its container whenever they need it. Growth uses up
 * its own copy of the tuft list, so the service's list stays whole for the next cycle. When the
 * area is cleaned, the growth model resets the tufts and its copy and then restores the service.
 */
#include "Modules/LawnMowing/ServiceLawnMowing.h"

#include <algorithm>
#include <cmath>

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "Modules/LawnMowing/LawnMowingCounterModel.h"
#include "Modules/LawnMowing/LawnViewBehaviourModel.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::ServiceLawnMowing, "ServiceLawnMowing");
ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::LawnCleanerModel, "LawnCleanerModel");
ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::ModelLawnMowingCleanerOfferTrigger, "ModelLawnMowingCleanerOfferTrigger");
ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::LawnGrassGroup, "LawnGrassGroup");
ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::LawnMowingCounterModel, "LawnMowingCounterModel");
ENGINE_REGISTER_COMPONENT(Modules::LawnMowing::LawnViewBehaviourModel, "LawnViewBehaviourModel");

namespace Modules::LawnMowing {

namespace {
// Needs a registered service: the result is dereferenced without a test, unlike the lookup in
// OnDestroy.
ServiceLawnMowing& Lawn() { return *ServiceLawnMowing::Container().Resolve(); }
}  // namespace

// ---- service ----------------------------------------------------------------

void ServiceLawnMowing::Fields(engine::FieldVisitor& v) {
    AServiceCleaningBase::Fields(v);
    v.Field("_lawns", _lawns);
}

void ServiceLawnMowing::OnAwake() {
    _grassEntities.reserve(DefaultGrassCapacity);
    for (size_t i = 0; i < _lawns.size(); ++i) {
        const LawnGrassGroup* lawn = _lawns[i].Get();
        if (!lawn) continue;
        if (lawn->Points().empty())
            throw engine::ContentError("ServiceLawnMowing on " + gameObject().name(), "/fields/_lawns/" + std::to_string(i),
                                       "the lawn " + lawn->gameObject().name() + " has no tuft");
        // Lawn order, then point order; the growth model picks from a copy of this list by index,
        // so reordering it changes which lawn a seed grows.
        for (const auto& grass : lawn->Points()) _grassEntities.push_back(grass);
    }
}

void ServiceLawnMowing::OnCleaningActiveChanged(bool isActive) {
    LawnCleanerModel* mower = Cleaner.Get();
    if (GrassCutter* cutter = mower ? mower->Cutter() : nullptr) cutter->gameObject().SetActive(isActive);
}

// Averages over lawns, not tufts: two lawns with shares 1 and 0 give 0.5 however many tufts each
// has. Null entries count neither in the sum nor in the divisor.
float ServiceLawnMowing::GetMowingPercentage() const {
    float sum = 0.0f;
    int lawns = 0;
    for (const auto& ref : _lawns)
        if (const LawnGrassGroup* lawn = ref.Get()) sum += lawn->GetCompletedPercentage(), ++lawns;
    return lawns > 0 ? sum / static_cast<float>(lawns) : 0.0f;
}

void ServiceLawnMowing::HideGrass() {
    ForEachGrass([](GrassEntity& grass) {
        if (!grass.IsMarked.Value()) grass.Hide();
    });
}

// ---- mower ------------------------------------------------------------------

void LawnCleanerModel::Fields(engine::FieldVisitor& v) {
    ACleanerBase::Fields(v);
    v.Field("_mowingCommandBlockTime", _mowingCommandBlockTime);
    v.Field("_grassCutter", _grassCutter);
}

void LawnCleanerModel::Properties(Core::MVVM::PropertyVisitor& v) {
    ACleanerBase::Properties(v);
    v.Property("MowingPerformed", MowingPerformed);
}

void LawnCleanerModel::OnInit() {
    if (GrassCutter* cutter = _grassCutter.Get()) {
        cutter->CutPerformed.AddListener<&LawnCleanerModel::OnCut>(this);
        // Remembered so that destruction removes the listener only if it was added.
        _listening = true;
    }
}

void LawnCleanerModel::OnCut() {
    // Cuts inside the block time are dropped, not queued: with 0.1 s, a cut 0.05 s after an
    // emitted one is lost.
    if (_timer > 0) return;
    MowingPerformed.Emit();
    _timer = _mowingCommandBlockTime;
}

void LawnCleanerModel::OnUpdate() {
    if (_timer > 0) _timer -= engine::Time::deltaTime();
}

void LawnCleanerModel::OnDestroyOverride() {
    if (!_listening) return;
    _listening = false;
    if (GrassCutter* cutter = _grassCutter.Get()) cutter->CutPerformed.RemoveListener<&LawnCleanerModel::OnCut>(this);
}

// ---- counter ----------------------------------------------------------------

void LawnMowingCounterModel::Update() {
    ServiceLawnMowing& lawn = Lawn();
    // Outside a running cleaning, or once the area counts as cleaned, the share is left as it is.
    if (!lawn.IsInProgress().Value() || lawn.IsCleaned().Value()) return;
    lawn.CleaningPercentage().SetValue(lawn.GetMowingPercentage());
}

// ---- growth -----------------------------------------------------------------

void LawnViewBehaviourModel::Start() {
    RebuildAvailable();
    Lawn().Cleaned().AddListener<&LawnViewBehaviourModel::OnCleaned>(this);
    _subscribed = true;
}

void LawnViewBehaviourModel::OnDestroy() {
    if (!_subscribed) return;
    // The service may already be gone at teardown, so this lookup accepts a missing one.
    if (ServiceLawnMowing* lawn = ServiceLawnMowing::Container().Resolve(true).Get())
        lawn->Cleaned().RemoveListener<&LawnViewBehaviourModel::OnCleaned>(this);
}

void LawnViewBehaviourModel::RebuildAvailable() {
    const ServiceLawnMowing& lawn = Lawn();
    _shownGrassCount = 0;
    _availableGrassEntities.reserve(ServiceLawnMowing::DefaultGrassCapacity);
    _availableGrassEntities.assign(lawn.GrassEntities().begin(), lawn.GrassEntities().end());
    _maxGrassCount = static_cast<int>(_availableGrassEntities.size());
}

void LawnViewBehaviourModel::Update() {
    ServiceLawnMowing& lawn = Lawn();
    if (lawn.IsInProgress().Value() || lawn.IsPolluted().Value()) return;
    const float share = std::clamp(lawn.PollutionPercentage().Value(), 0.0f, 1.0f);
    // With 10 tufts and a share of 0.25 the target is 2. A falling share hides nothing, since the
    // loop only adds tufts.
    const int target = static_cast<int>(std::floor(share * static_cast<float>(_maxGrassCount)));
    while (_shownGrassCount < target) {
        if (_availableGrassEntities.empty()) {
            _shownGrassCount = target;
            break;
        }
        const int index = engine::Random::Range(0, static_cast<int>(_availableGrassEntities.size()));
        const auto it = _availableGrassEntities.begin() + index;
        if (GrassEntity* grass = it->Get()) grass->Show();
        // A tuft whose object is gone still leaves the list and is counted, so shown plus
        // available stays equal to the maximum.
        _availableGrassEntities.erase(it);
        ++_shownGrassCount;
    }
}

// The order matters: HideGrass skips marked tufts, so unmarking comes first. Restore comes last,
// when the list is full again and the shown count is 0.
void LawnViewBehaviourModel::OnCleaned() {
    ServiceLawnMowing& lawn = Lawn();
    for (const auto& ref : lawn.Lawns())
        if (LawnGrassGroup* group = ref.Get()) group->UnmarkAll();
    RebuildAvailable();
    lawn.HideGrass();
    lawn.Restore();
}

}  // namespace Modules::LawnMowing
