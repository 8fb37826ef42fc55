/*
 * Runs one area's cycle as a chain of observables. Update counts time and writes the pollution
 * percentage, whose listener sets the polluted flag, whose own listener emits Polluted, blocks the
 * listed objects and refreshes the arrow. The cleaning percentage leads the same way to the
 * cleaned flag, which ends the progress and emits Cleaned. Listeners run inside SetValue, so one
 * write can pass through the whole chain before it returns. Awake wires the chain before the
 * robot's Init and the registration, and Restore rewinds the percentages and lets the flags
 * follow.
 */
#pragma once
// The generic service of one cleaning area: a rest delay, then pollution growing to 1 over the
// cycle's pollution time while the area's node is unlocked, no booster runs and nothing cleans
// it; the listed objects go off while the area is fully polluted; the guide arrow shows then; the
// cleaning share (written by the area's counter) cleans the area at its threshold, after which
// the derived service puts its look back and calls Restore.
//
// TService is the concrete area (registered as the single TService), TCleaner its robot, found
// on this object or below and required.
//
// Choices:
// - A destroyed area gives back only its own blocks (when polluted, it unblocks its live listed
//   objects once) rather than clearing the manager, so an object shared with another area keeps
//   that area's block. The unblocks of the first status call at wake need no manager: nothing
//   can be blocked before the area wakes.
// - A pollution time of 0 or below pollutes at once.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/RandomUtils.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/CleaningBase/BlockGameObjectsManager.h"
#include "Modules/CleaningBase/ICleaner.h"
#include "Modules/CleaningBase/IServiceCleaning.h"
#include "Modules/CleaningBase/ProgressionPointsPath.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Core/MVVM/TypeName.h"
#include "engine/ContentError.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Modules::CleaningBase {

// TService must derive from this class: Awake and OnDestroy cast this to TService* with
// static_cast, which checks nothing at run time.
template <class TService, class TCleaner>
class AServiceCleaningBase : public Core::MVVM::AViewModel, public IServiceCleaning {
public:
    static Core::DependencyManagement::SingleContainer<TService>& Container() {
        return Core::DependencyManagement::ZelLocator::Single<TService>();
    }

    engine::Ref<Progression::ProgressionNode> _node;
    // The two ranges are in seconds of counted time. With these defaults a cycle rests 10 to 20 s
    // and then grows for 60 to 120 s, so full pollution comes 70 to 140 s after a Restore.
    glm::vec2 _randomPollutionDelay{10.0f, 20.0f};
    glm::vec2 _randomPollutionTime{60.0f, 120.0f};
    // Distance per second; ManualCleaningState multiplies it by the frame time, so 2 at a 0.02 s
    // frame allows 0.04 in that frame.
    float _playerSpeedWithCleaner = 2.0f;
    // Share from 0 to 1, compared with >=: at 0.25 a share of 0.24 is still dirty and 0.25 is
    // cleaned.
    float _cleaningPercentageToComplete = 0.25f;
    // Entries whose object is gone are skipped. An object listed twice takes two blocks and gives
    // two back.
    std::vector<engine::Ref<engine::GameObject>> _toDisableOnPolluted;
    std::vector<engine::Ref<ProgressionPointsPath>> _paths;

    // Empty until Awake has found the robot. Update and UpdateArrow test it, while EnterManual
    // uses it untested and so must come after Awake.
    engine::Ref<TCleaner> Cleaner;

    // IServiceCleaning
    float PlayerSpeedWithCleaner() const override { return _playerSpeedWithCleaner; }
    Core::MVVM::ObservableData<bool>& IsInProgress() override { return _isInProgress; }
    Core::MVVM::ObservableData<bool>& IsPolluted() override { return _isPolluted; }
    Core::MVVM::ObservableData<float>& PollutionPercentage() override { return _pollutionPercentage; }
    Core::MVVM::ObservableData<float>& CleaningPercentage() override { return _cleaningPercentage; }
    Core::MVVM::ObservableData<bool>& IsCleaned() override { return _isCleaned; }
    Core::MVVM::ObservableCommand<>& Polluted() override { return _polluted; }
    Core::MVVM::ObservableCommand<>& Cleaned() override { return _cleaned; }
    Core::MVVM::ObservableData<bool>& ArrowVisible() override { return _arrowVisible; }

    // Does nothing while a cleaning already runs, by robot or by hand.
    void EnterManual() override {
        if (_isInProgress.Value()) return;
        // The flag spans just this SetValue, because OnInProgress reads it during the call to log
        // "manual" instead of "robot".
        _enteringManual = true;
        _isInProgress.SetValue(true);
        _enteringManual = false;
        Cleaner->IsManualCleaning().SetValue(true);
    }
    ICleaner* GetCleaner() override { return Cleaner.Get(); }
    // Keeps the delay and time in force: they were drawn anew when the area became polluted.
    void Restore() override {
        // Pollution goes back first. With the cleaning share first, the cleaned flag would drop
        // while the area still counts as polluted, and the arrow could show for a moment.
        _pollutionPercentage.SetValue(0.0f);
        _cleaningPercentage.SetValue(0.0f);
        _delayPerformed = false;
        _elapsedTime = 0;
        _elapsedDelayTime = 0;
        OnRestore();
    }
    // Restarts the growth but not the rest delay. The percentage keeps its value until the next
    // counted Update: at 30 s of 60 it reads 0.5 until then, and afterwards one frame's time
    // divided by 60.
    void ResetTimer() { _elapsedTime = 0; }

    Progression::ProgressionNode* Node() const { return _node.Get(); }
    glm::vec2 RandomPollutionDelay() const { return _randomPollutionDelay; }
    glm::vec2 RandomPollutionTime() const { return _randomPollutionTime; }
    float CleaningPercentageToComplete() const { return _cleaningPercentageToComplete; }
    const std::vector<engine::Ref<engine::GameObject>>& ToDisableOnPolluted() const { return _toDisableOnPolluted; }
    // Resolved at each use; throws "Service BlockGameObjectsManager not registered" without one.
    BlockGameObjectsManager& Manager() const { return *BlockGameObjectsManager::Container().Resolve(); }
    // Once the area is polluted, this and the delay already hold the values for the next cycle.
    float PollutionTime() const { return _pollutionTime; }
    float PollutionDelay() const { return _pollutionDelay; }

    // The names are plain strings, so renaming a member leaves the name of its field as it was.
    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_node", _node);
        v.Field("_randomPollutionDelay", _randomPollutionDelay);
        v.Field("_randomPollutionTime", _randomPollutionTime);
        v.Field("_playerSpeedWithCleaner", _playerSpeedWithCleaner);
        v.Field("_cleaningPercentageToComplete", _cleaningPercentageToComplete);
        v.Field("_toDisableOnPolluted", _toDisableOnPolluted);
        v.Field("_paths", _paths);
    }

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("IsInProgress", _isInProgress);
        v.Property("IsPolluted", _isPolluted);
        v.Property("PollutionPercentage", _pollutionPercentage);
        v.Property("CleaningPercentage", _cleaningPercentage);
        v.Property("IsCleaned", _isCleaned);
        v.Property("Polluted", _polluted);
        v.Property("Cleaned", _cleaned);
        v.Property("ArrowVisible", _arrowVisible);
    }

    void Awake() override {
        TCleaner* cleaner = GetComponentInChildren<TCleaner>(true);
        if (!cleaner)
            throw engine::ContentError("Cleaning area " + gameObject().name(), "/components",
                                       "no " + Core::MVVM::ShortTypeName(typeid(TCleaner)) + " on it or below");
        Cleaner = engine::Ref<TCleaner>(cleaner);
        // Drawn here for the first cycle; later cycles get theirs from OnReroll.
        Roll();
        // Adding a listener to an observable value calls it at once with the current value. The
        // flag marks that first call, where OnPollutedStatus may find no manager.
        _waking = true;
        _isPolluted.template AddListener<&AServiceCleaningBase::OnPollutedStatus>(this);
        _waking = false;
        _isCleaned.template AddListener<&AServiceCleaningBase::OnCleanedStatus>(this);
        _pollutionPercentage.template AddListener<&AServiceCleaningBase::OnPollution>(this);
        _cleaningPercentage.template AddListener<&AServiceCleaningBase::OnCleaning>(this);
        _polluted.template AddListener<&AServiceCleaningBase::OnReroll>(this);
        _isInProgress.template AddListener<&AServiceCleaningBase::OnInProgress>(this);
        // Runs after the listeners are in place, so what the robot sets on the area during Init
        // already reaches them.
        cleaner->Init(_paths, *this);
        OnAwake();
        _awake = true;
        // Registered last, so whoever resolves the area finds its robot, listeners and derived
        // part ready.
        Container().Attach(static_cast<TService*>(this));
    }

    void OnDestroy() override {
        Container().Detach(static_cast<TService*>(this));
        // Awake can throw when the robot is missing, before a listener is added. Such an area has
        // nothing to undo, and OnDestroyOverride is not called for it.
        if (!_awake) return;
        _isPolluted.template RemoveListener<&AServiceCleaningBase::OnPollutedStatus>(this);
        _isCleaned.template RemoveListener<&AServiceCleaningBase::OnCleanedStatus>(this);
        _pollutionPercentage.template RemoveListener<&AServiceCleaningBase::OnPollution>(this);
        _cleaningPercentage.template RemoveListener<&AServiceCleaningBase::OnCleaning>(this);
        _polluted.template RemoveListener<&AServiceCleaningBase::OnReroll>(this);
        _isInProgress.template RemoveListener<&AServiceCleaningBase::OnInProgress>(this);
        if (_isPolluted.Value()) {
            // The manager may already be gone, so it is resolved as optional here and not through
            // Manager(), which throws.
            if (BlockGameObjectsManager* manager = BlockGameObjectsManager::Container().Resolve(true).Get())
                for (const auto& obj : _toDisableOnPolluted)
                    if (engine::GameObject* o = obj.Get()) manager->UnblockGameObject(*o);
        }
        OnDestroyOverride();
    }

    // Time counts just while no gate below holds. A closed gate pauses the counters where they
    // stand, so a booster started at 40 s of growth resumes from 40 s.
    void Update() override {
        const Progression::ProgressionNode* node = _node.Get();
        if (!node || !node->Unlocked.Value()) return;
        if (Cleaner && Cleaner->BoosterActive()) return;
        if (_isPolluted.Value() || _isCleaned.Value() || _isInProgress.Value()) return;
        const float dt = engine::Time::deltaTime();
        if (!_delayPerformed) {
            _elapsedDelayTime += dt;
            if (_elapsedDelayTime < _pollutionDelay) return;
            // What exceeds the delay is dropped, but this frame's time also counts as growth
            // below. With a delay of 10 s and frames of 0.5 s, the 20th frame ends the rest and
            // already writes 0.5 / _pollutionTime.
            _elapsedDelayTime = 0;
            _delayPerformed = true;
        }
        _elapsedTime += dt;
        // At full pollution this call runs the chain down to OnReroll, so _pollutionTime and
        // _elapsedTime may have changed when it returns.
        _pollutionPercentage.SetValue(_pollutionTime > 0 ? std::clamp(_elapsedTime / _pollutionTime, 0.0f, 1.0f) : 1.0f);
    }

protected:
    AServiceCleaningBase() = default;

    virtual void OnAwake() {}
    virtual void OnDestroyOverride() {}
    virtual void OnRestore() {}
    // Also called with false during Awake, when the progress listener is added, so an override
    // must work before OnAwake has run.
    virtual void OnCleaningActiveChanged(bool) {}

private:
    void Roll() {
        _pollutionTime = Core::Utils::RandomUtils::RandomFloat(_randomPollutionTime);
        _pollutionDelay = Core::Utils::RandomUtils::RandomFloat(_randomPollutionDelay);
    }

    void OnPollution(const float& p) { _isPolluted.SetValue(p >= 1.0f); }
    void OnCleaning(const float& c) { _isCleaned.SetValue(c >= _cleaningPercentageToComplete); }

    void OnPollutedStatus(const bool& polluted) {
        if (polluted) {
            engine::Log::Info("Cleaning area polluted: " + gameObject().name(), this);
            // Emitted before the listed objects are blocked, so subscribers run while this area
            // has not yet switched them off.
            _polluted.Emit();
        }
        // Nothing is blocked before the first status call, so its unblocks need no manager.
        BlockGameObjectsManager* manager =
            _waking ? BlockGameObjectsManager::Container().Resolve(true).Get() : &Manager();
        if (manager)
            for (const auto& obj : _toDisableOnPolluted) {
                engine::GameObject* o = obj.Get();
                if (!o) continue;
                if (polluted) manager->BlockGameObject(*o);
                else manager->UnblockGameObject(*o);
            }
        UpdateArrow();
    }

    // Prepares the next cycle as soon as this one is fully polluted. The percentage stays at 1 and
    // the rest delay stays marked as done until Restore.
    void OnReroll() {
        Roll();
        _elapsedTime = 0;
    }

    void OnCleanedStatus(const bool& cleaned) {
        if (cleaned) {
            char share[32];
            std::snprintf(share, sizeof share, "%.2f", static_cast<double>(_cleaningPercentage.Value()));
            engine::Log::Info("Cleaning area cleaned: " + gameObject().name() + " (" + share + ")", this);
            // Progress ends before Cleaned goes out, so subscribers see the area as no longer
            // being cleaned.
            _isInProgress.SetValue(false);
            _cleaned.Emit();
        }
        UpdateArrow();
    }

    void OnInProgress(const bool& inProgress) {
        if (inProgress)
            engine::Log::Info("Cleaning started: " + gameObject().name() + (_enteringManual ? " (manual)" : " (robot)"), this);
        UpdateArrow();
        OnCleaningActiveChanged(inProgress);
    }

    // The booster is read here and not observed; its start reaches the arrow when CleaningState
    // sets IsInProgress.
    void UpdateArrow() {
        const bool booster = Cleaner && Cleaner->BoosterActive();
        _arrowVisible.SetValue(_isPolluted.Value() && !_isInProgress.Value() && !booster && !_isCleaned.Value());
    }

    bool _delayPerformed = false;
    float _elapsedTime = 0;
    float _elapsedDelayTime = 0;
    float _pollutionTime = 0;
    float _pollutionDelay = 0;
    // Set once Awake has passed OnAwake; OnDestroy undoes the wiring on this condition.
    bool _awake = false;
    bool _waking = false;
    bool _enteringManual = false;

    Core::MVVM::ObservableData<bool> _isInProgress{false};
    Core::MVVM::ObservableData<bool> _isPolluted{false};
    Core::MVVM::ObservableData<float> _pollutionPercentage{0.0f};
    Core::MVVM::ObservableData<float> _cleaningPercentage{0.0f};
    Core::MVVM::ObservableData<bool> _isCleaned{false};
    Core::MVVM::ObservableCommand<> _polluted;
    Core::MVVM::ObservableCommand<> _cleaned;
    Core::MVVM::ObservableData<bool> _arrowVisible{false};
};

}  // namespace Modules::CleaningBase
