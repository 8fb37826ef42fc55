#pragma once
// The level-up ceremony, the single UiNewLevelAnimation of the locator: a full-screen sequence
// over a backdrop that catches touches. A star spins in and flies onto the level badge, the
// level number ticks up, the ceremony's bar fills, then one or two reward cards turn over and the
// collect buttons slide in. Collecting turns the cards back, fades out and emits Finished; the
// level rise and the grant belong to its presenter.
//
// The ceremony's object is active when its scene loads, so the component wakes, registers and
// captures the defaults of what it moves; it then deactivates itself until a ceremony starts.
// Nothing is stored: an interrupted ceremony starts again at the next run.
//
// Interface parts are placed through their RectTransform (positions are on the root canvas, in
// screen pixels for a screen canvas); scales and turns go to their Transform.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/NewLevelUI/LevelRewardsCardSettings.h"
#include "Modules/NewLevelUI/NewLevelAnimationReferences.h"
#include "Modules/NewLevelUI/NewLevelAnimationSettings.h"
#include "Modules/NewLevelUI/UiNewLevelCardData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"

namespace Modules::LevelManagement::Manager {
class ServiceSceneManager;
}

namespace Modules::NewLevelUI {

class ModelLevelProgressBar;

class UiNewLevelAnimation : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<UiNewLevelAnimation>& Container;

    float _lootMultiplier = 3.0f;
    NewLevelAnimationSettings _settings;
    NewLevelAnimationReferences _references;
    std::vector<LevelRewardsCardSettings> _levels;
    std::vector<std::shared_ptr<Core::EZTween::EZQueue>> _sequences;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<bool> InProgress{false};
    Core::MVVM::ObservableData<bool> IsRvButtonClicked{false};
    Core::MVVM::ObservableCommand<> Started;
    Core::MVVM::ObservableCommand<> Collected;
    Core::MVVM::ObservableCommand<> Finished;
    Core::MVVM::ObservableCommand<> StarAppearing;
    Core::MVVM::ObservableCommand<> StarFlyingStarted;
    Core::MVVM::ObservableCommand<> CurrentLevelStarBounceStarted;
    Core::MVVM::ObservableCommand<> LevelTextBounceStarted;
    Core::MVVM::ObservableCommand<> HeaderAppearing;
    Core::MVVM::ObservableCommand<> CardMovingStarted;
    Core::MVVM::ObservableCommand<> SecondCardAppearingStarted;
    Core::MVVM::ObservableCommand<> CardRotatingStarted;
    Core::MVVM::ObservableCommand<> SecondCardHidingStarted;

    // Required at each use.
    static ModelLevelProgressBar& ProgressBar();
    static LevelManagement::Manager::ServiceSceneManager& SceneManager();
    static Progression::ProgressionNode& ProgressBarNode();
    const NewLevelAnimationSettings& Settings() const { return _settings; }
    const NewLevelAnimationReferences& References() const { return _references; }
    UiLevelRewardsCardModel* FirstCard() const { return _references.Card.Get(); }
    UiLevelRewardsCardModel* SecondCard() const { return _references.SecondCard.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Starts a ceremony unless one runs.
    void StartAnimation();
    // Starts the collect sequence (once per ceremony), then emits Collected.
    void StartCollectAnimation();
    bool IsInProgress() const { return InProgress.Value(); }
    // Whether a collect would count now: a ceremony runs, its reveal has made the buttons
    // interactable and no collect has begun.
    bool CanCollect() const { return InProgress.Value() && _interactable && !_collectBegun; }
    // One card or two: two unless the level's reward names a restaurant, or in the first
    // restaurant until level 2.
    bool CanUseBothCards();
    // The reward at max(level + offset, 0); past the table its last entry (warned once), none for
    // an empty table.
    const LevelRewardsCardSettings* GetLevel(int offset = 0);
    const LevelRewardsCardSettings* GetPreviousLevel() { return GetLevel(-1); }

    void PrepareAnimation();
    void PrepareCollectButton(UiCollectButton* button, glm::vec2 hiddenPosition);
    void ClearSequences();
    void StopAllEffects();
    static void PlayEffect(engine::GameObject* effect);
    static void StopEffect(engine::GameObject* effect);
    void PerformFirstAnimation();
    void PerformCollectAnimation();

private:
    std::shared_ptr<Core::EZTween::EZQueue> SpawnSequence();
    void SetCardData();
    void Finish();
    void SetButtonsInteractable(bool value);

    glm::vec2 _defaultAnimatedStarSize{0.0f};
    glm::vec2 _defaultAnimatedStarBackgroundSize{0.0f};
    glm::vec2 _defaultAnimatedStarPosition{0.0f};
    glm::vec3 _defaultLevelStarScale{1.0f};
    glm::vec3 _defaultLevelTextScale{1.0f};
    glm::vec2 _defaultCardPosition{0.0f};
    glm::vec3 _defaultCardScale{1.0f};
    glm::vec3 _defaultHeaderScale{1.0f};
    glm::vec2 _defaultSoloCollectButtonPosition{0.0f};
    glm::vec2 _defaultCollectButtonPosition{0.0f};
    glm::vec2 _defaultCollectButtonRvPosition{0.0f};
    glm::vec2 _hiddenSoloCollectButtonPosition{0.0f};
    glm::vec2 _hiddenCollectButtonPosition{0.0f};
    glm::vec2 _hiddenCollectButtonRvPosition{0.0f};
    glm::vec4 _defaultLevelOutputColor{1.0f};
    glm::quat _defaultCardRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _defaultProgressFill = 0.0f;

    bool _interactable = false;  // the reveal's last step has run
    bool _collectBegun = false;
    bool _warnedLevels = false;
};

}  // namespace Modules::NewLevelUI
