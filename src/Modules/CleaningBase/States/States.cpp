/*
 * Holds the behaviour of a cleaner robot at rest, cleaning on its own, and carried by the player.
 * The first two steer by writing the agent's destination and waiting until it is reached; the
 * third switches the agent off and hangs the robot on the player. No state here changes to
 * another: they write flags on the robot and the area. The carried state also outlives its exit by
 * a delayed return to parking.
 */
#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/CleaningBase/ICleaner.h"
#include "Modules/CleaningBase/IServiceCleaning.h"
#include "Modules/CleaningBase/NodePointsPath.h"
#include "Modules/CleaningBase/States/AwaitingState.h"
#include "Modules/CleaningBase/States/CleaningState.h"
#include "Modules/CleaningBase/States/ManualCleaningState.h"
#include "Modules/Navigation/NMWalkComponent.h"
#include "Modules/Navigation/NavMeshAgentExtended.h"
#include "Modules/Player/ModelPlayer.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Wait.h"

namespace Modules::CleaningBase::States {

using Player::ModelPlayer;

// ---- awaiting ---------------------------------------------------------------

AwaitingState::AwaitingState(ICleaner& cleaner, IServiceCleaning& service, glm::vec3 rotationOnAwait, float lerpSpeed)
    : State(cleaner), _serviceCleaning(&service), _rotationOnAwait(engine::Mathf::Euler(rotationOnAwait)), _lerpSpeed(lerpSpeed) {}

void AwaitingState::OnEnter() {
    ICleaner& cleaner = Initializer();
    cleaner.Agent().UpdateRotation.SetValue(true);
    cleaner.Agent().Destination.SetValue(cleaner.DefaultPosition());
    cleaner.IsTriggerEnabled().SetValue(false);
    // Ends the area's progress even when the cleaning threshold was not reached, so the arrow can
    // show again for an area that is still polluted.
    _serviceCleaning->IsInProgress().SetValue(false);
    cleaner.IsCleaning().SetValue(false);
}

void AwaitingState::OnRun() {
    ICleaner& cleaner = Initializer();
    if (!cleaner.Agent().IsDestinationReached()) {
        cleaner.IsTriggerEnabled().SetValue(false);
        return;
    }
    // The agent must stop turning the robot, or it would work against the turn below.
    cleaner.Agent().UpdateRotation.SetValue(false);
    cleaner.IsTriggerEnabled().SetValue(true);
    engine::Transform& tf = cleaner.Tf();
    // Each frame covers a part of the remaining angle: speed 5 at 0.02 s gives 0.1. A 0.5 s frame
    // would give 2.5, and the cap at 1 makes it land on the target.
    tf.SetRotation(engine::Mathf::Slerp(tf.rotation(), _rotationOnAwait, std::min(1.0f, _lerpSpeed * engine::Time::deltaTime())));
}

void AwaitingState::OnExit() {
    ICleaner& cleaner = Initializer();
    cleaner.Agent().UpdateRotation.SetValue(true);
    cleaner.IsTriggerEnabled().SetValue(false);
}

// ---- cleaning ---------------------------------------------------------------

CleaningState::CleaningState(ICleaner& cleaner, IServiceCleaning& service) : State(cleaner), _serviceCleaning(&service) {}

void CleaningState::Choose() {
    ICleaner& cleaner = Initializer();
    cleaner.Path().CalculatePath();
    if (cleaner.Path().PointCount() == 0) {
        if (!_warned) {
            _warned = true;
            engine::Log::Warning("Cleaner has no unlocked path with an available point: it parks", dynamic_cast<engine::Object*>(&cleaner));
        }
        // OnRun calls Choose again once the robot has arrived, so a path unlocked meanwhile is
        // taken up from the parking spot.
        cleaner.Agent().Destination.SetValue(cleaner.DefaultPosition());
        return;
    }
    cleaner.Agent().Destination.SetValue(cleaner.Path().GetPoint(cleaner.Path().CurrentStep));
}

void CleaningState::OnEnter() {
    ICleaner& cleaner = Initializer();
    cleaner.IsTriggerEnabled().SetValue(false);
    Choose();
    cleaner.Agent().UpdateRotation.SetValue(true);
    cleaner.IsCleaning().SetValue(true);
    _serviceCleaning->IsInProgress().SetValue(true);
}

void CleaningState::OnRun() {
    ICleaner& cleaner = Initializer();
    if (!cleaner.Agent().IsDestinationReached()) return;
    NodePointsPath& path = cleaner.Path();
    // The empty path is tested on its own because IsLastPoint is false for it (0 against step 0 +
    // 1). Going on would send the robot to GetPoint's zero vector.
    if (path.PointCount() == 0 || path.IsLastPoint()) return Choose();
    path.SetNextPoint();
    cleaner.Agent().Destination.SetValue(path.GetPoint(path.CurrentStep));
}

// ---- manual cleaning --------------------------------------------------------

ManualCleaningState::ManualCleaningState(ICleaner& cleaner, IServiceCleaning& service, float moveToParkingDelay,
                                         engine::Component& owner)
    : State(cleaner), _serviceCleaning(&service), _owner(&owner), _moveToParkingDelay(moveToParkingDelay) {}

void ManualCleaningState::OnEnter() {
    ICleaner& cleaner = Initializer();
    engine::Transform& tf = cleaner.Tf();
    // Remembered on the first entry alone: on a later one the robot may still hang on the player,
    // whose transform would then be taken for its home.
    if (!_parentRemembered) {
        _parentRemembered = true;
        _defaultParent = engine::Ref<engine::Transform>(tf.parent());
    }
    // The agent is off while the robot is carried, so that navigation doesn't move it away from
    // the player.
    cleaner.Agent().IsEnabled.SetValue(false);
    cleaner.IsTriggerEnabled().SetValue(false);
    cleaner.ManualCleaningStarted().Emit();
    // Entry needs a registered player; OnRun, OnExit and the return also cope without one.
    ModelPlayer& player = *ModelPlayer::Container().Resolve();
    Navigation::NMWalkComponent* walk = player.WalkComponent();
    // The earlier cap must be read before the next line overwrites it.
    _defaultPlayerMaxSpeed = walk ? walk->MaxSpeed.Value() : 0.0f;
    if (walk) walk->MaxSpeed.SetValue(_serviceCleaning->PlayerSpeedWithCleaner() * engine::Time::deltaTime());
    player.IsHoldingCleaner.SetValue(true);
    _serviceCleaning->Cleaned().AddListener<&ManualCleaningState::OnCleaned>(this);
    engine::Transform* point = player.cleanerPoint.Get();
    tf.SetParent(point ? point : &player.transform(), false);
    tf.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    cleaner.IsCleaning().SetValue(true);
    _inState = true;
    _carried = true;
}

void ManualCleaningState::OnRun() {
    ModelPlayer* player = ModelPlayer::Container().Resolve(true).Get();
    Navigation::NMWalkComponent* walk = player ? player->WalkComponent() : nullptr;
    // Rewritten each frame because the cap is a distance per frame: speed 2 gives 0.04 at 0.02 s
    // and 0.08 at 0.04 s.
    if (walk) walk->MaxSpeed.SetValue(_serviceCleaning->PlayerSpeedWithCleaner() * engine::Time::deltaTime());
}

// Runs inside the area's Cleaned command. It lowers the two flags and leaves the state itself to
// be ended from outside.
void ManualCleaningState::OnCleaned() {
    ICleaner& cleaner = Initializer();
    cleaner.IsCleaning().SetValue(false);
    cleaner.IsManualCleaning().SetValue(false);
}

void ManualCleaningState::OnExit() {
    _inState = false;
    Initializer().ManualCleaningCompleted().Emit();
    if (ModelPlayer* player = ModelPlayer::Container().Resolve(true).Get())
        if (Navigation::NMWalkComponent* walk = player->WalkComponent()) walk->MaxSpeed.SetValue(_defaultPlayerMaxSpeed);
    if (IServiceCleaning* service = _serviceCleaning.Get())
        service->Cleaned().RemoveListener<&ManualCleaningState::OnCleaned>(this);
    // The task goes on using this state and its robot after the delay, so it is bound to the
    // owner's life and cancelled with it.
    if (engine::Component* owner = _owner.Get()) ReturnToParking().Forget(owner->GetCancellationTokenOnDestroy());
}

engine::Task<> ManualCleaningState::ReturnToParking() {
    co_await engine::Delay(_moveToParkingDelay, engine::TimeKind::Scaled);
    ICleaner& cleaner = Initializer();
    engine::Transform& tf = cleaner.Tf();
    tf.SetParent(_defaultParent.Get(), false);
    // The parking spot is the origin of the remembered parent.
    tf.SetLocalPosition(glm::vec3(0.0f));
    tf.SetRotation(engine::Mathf::Euler(cleaner.RotationOnAwait()));
    cleaner.Agent().IsEnabled.SetValue(true);
    cleaner.IsTriggerEnabled().SetValue(true);
    // Cleared just now and not on exit, so a robot destroyed during the delay still has
    // ReleasePlayer take the holding flag off the player.
    _carried = false;
    if (ModelPlayer* player = ModelPlayer::Container().Resolve(true).Get()) player->IsHoldingCleaner.SetValue(false);
}

// Undoes what is still open. Within the state that is the listener, the speed cap and the holding
// flag; during the delay after exit it is the flag alone, as OnExit has already restored the cap.
// A second call finds _carried false and leaves the player alone.
void ManualCleaningState::ReleasePlayer() {
    if (_inState)
        if (IServiceCleaning* service = _serviceCleaning.Get())
            service->Cleaned().RemoveListener<&ManualCleaningState::OnCleaned>(this);
    if (!_carried) return;
    _carried = false;
    ModelPlayer* player = ModelPlayer::Container().Resolve(true).Get();
    if (!player) return;
    if (_inState)
        if (Navigation::NMWalkComponent* walk = player->WalkComponent()) walk->MaxSpeed.SetValue(_defaultPlayerMaxSpeed);
    player->IsHoldingCleaner.SetValue(false);
}

}  // namespace Modules::CleaningBase::States
