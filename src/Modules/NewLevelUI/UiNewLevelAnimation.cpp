/*
 * Runs the life of the level-up ceremony. Awake records the layout as the defaults and hides the
 * object, StartAnimation restores those defaults and plays the first part, StartCollectAnimation
 * plays the closing part, and Finish hides the object and reports the end. InProgress and
 * _collectBegun keep that order, so a running ceremony is neither restarted nor collected twice.
 * The reward comes from _levels, indexed by the progress of the bar's node.
 */
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"

#include <algorithm>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Looting/LootUtility.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiNewLevelAnimation, "UiNewLevelAnimation");

namespace Modules::NewLevelUI {

Core::DependencyManagement::SingleContainer<UiNewLevelAnimation>& UiNewLevelAnimation::Container =
    Core::DependencyManagement::ZelLocator::Single<UiNewLevelAnimation>();

void UiNewLevelAnimation::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_lootMultiplier", _lootMultiplier);
    v.Field("_settings", _settings);
    v.Field("_references", _references);
    v.Field("_levels", _levels);
}

void UiNewLevelAnimation::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("InProgress", InProgress);
    v.Property("IsRvButtonClicked", IsRvButtonClicked);
    v.Property("Started", Started);
    v.Property("Collected", Collected);
    v.Property("Finished", Finished);
    v.Property("StarAppearing", StarAppearing);
    v.Property("StarFlyingStarted", StarFlyingStarted);
    v.Property("CurrentLevelStarBounceStarted", CurrentLevelStarBounceStarted);
    v.Property("LevelTextBounceStarted", LevelTextBounceStarted);
    v.Property("HeaderAppearing", HeaderAppearing);
    v.Property("CardMovingStarted", CardMovingStarted);
    v.Property("SecondCardAppearingStarted", SecondCardAppearingStarted);
    v.Property("CardRotatingStarted", CardRotatingStarted);
    v.Property("SecondCardHidingStarted", SecondCardHidingStarted);
}

ModelLevelProgressBar& UiNewLevelAnimation::ProgressBar() { return *ModelLevelProgressBar::Container.Resolve(); }

LevelManagement::Manager::ServiceSceneManager& UiNewLevelAnimation::SceneManager() {
    return *LevelManagement::Manager::ServiceSceneManager::Container.Resolve();
}

// Needs a progress bar in its container with NodeProgress set, as neither is checked here.
// GetLevel and CanUseBothCards depend on it.
Progression::ProgressionNode& UiNewLevelAnimation::ProgressBarNode() { return *ProgressBar().NodeProgress; }

namespace {
engine::RectTransform* RectOf(const engine::Graphic* graphic) { return graphic ? graphic->rectTransform() : nullptr; }

// A missing button gives (0, 0), which lets Awake derive the hidden positions without checks;
// PrepareCollectButton skips such a button later.
glm::vec2 AnchoredOf(UiCollectButton* button) {
    engine::RectTransform* rect = button ? button->Rect() : nullptr;
    return rect ? rect->anchoredPosition : glm::vec2(0.0f);
}
}  // namespace

// The rest state is read once, before a ceremony has moved or faded anything. Reading it later
// could record values from the middle of a tween as defaults.
void UiNewLevelAnimation::Awake() {
    const NewLevelAnimationReferences& r = _references;
    if (engine::RectTransform* star = RectOf(r.AnimatedStar.Get())) {
        _defaultAnimatedStarSize = star->sizeDelta;
        // The star and the first card are recorded with position() and put back with SetPosition,
        // while the buttons use anchoredPosition. The two kinds of value must not be mixed.
        _defaultAnimatedStarPosition = star->position();
    }
    if (engine::RectTransform* glow = RectOf(r.AnimatedStarBackground.Get())) _defaultAnimatedStarBackgroundSize = glow->sizeDelta;
    if (engine::Image* badge = r.CurrentLevelStar.Get()) _defaultLevelStarScale = badge->gameObject().transform().localScale();
    if (engine::Text* level = r.LevelOutput.Get()) {
        _defaultLevelTextScale = level->gameObject().transform().localScale();
        _defaultLevelOutputColor = level->color;
    }
    if (engine::Image* fill = r.ProgressFill.Get()) _defaultProgressFill = fill->fillAmount;
    if (UiLevelRewardsCardModel* card = FirstCard()) {
        if (engine::RectTransform* rect = card->CardTransform()) {
            _defaultCardPosition = rect->position();
            _defaultCardScale = rect->gameObject().transform().localScale();
            _defaultCardRotation = rect->gameObject().transform().rotation();
        }
    }
    if (engine::Text* header = r.HeaderOutput.Get()) _defaultHeaderScale = header->gameObject().transform().localScale();
    _defaultSoloCollectButtonPosition = AnchoredOf(r.SoloCollectButton.Get());
    _defaultCollectButtonPosition = AnchoredOf(r.CollectButton.Get());
    _defaultCollectButtonRvPosition = AnchoredOf(r.CollectButtonRv.Get());
    const float hiddenY = _settings.HiddenCollectButtonY;
    // A hidden button keeps its own x and takes just y from the settings, so the way in is
    // vertical. For example, a button at (120, 80) with HiddenCollectButtonY at -300 hides at
    // (120, -300).
    _hiddenSoloCollectButtonPosition = {_defaultSoloCollectButtonPosition.x, hiddenY};
    _hiddenCollectButtonPosition = {_defaultCollectButtonPosition.x, hiddenY};
    _hiddenCollectButtonRvPosition = {_defaultCollectButtonRvPosition.x, hiddenY};

    // Attached here and not on enabling, because the object is inactive between ceremonies and
    // others must still be able to resolve it to start one.
    Container.Attach(this);
    gameObject().SetActive(false);
}

void UiNewLevelAnimation::OnDestroy() {
    // Stops the queues first, so no pending tween step works on a ceremony that is being
    // destroyed.
    ClearSequences();
    Container.Detach(this);
}

void UiNewLevelAnimation::ClearSequences() {
    for (const std::shared_ptr<Core::EZTween::EZQueue>& queue : _sequences) queue->Clear();
    _sequences.clear();
}

// Queues for the ceremony should come from here: ClearSequences stops just those listed in
// _sequences, and one spawned directly would run on into the next ceremony.
std::shared_ptr<Core::EZTween::EZQueue> UiNewLevelAnimation::SpawnSequence() {
    std::shared_ptr<Core::EZTween::EZQueue> queue = Core::EZTween::EZ::Spawn();
    _sequences.push_back(queue);
    return queue;
}

void UiNewLevelAnimation::PlayEffect(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    // Play is called explicitly, so the effect does not depend on the particle system starting by
    // itself. An effect without one on its own object is merely switched on.
    if (engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void UiNewLevelAnimation::StopEffect(engine::GameObject* effect) {
    if (effect) effect->SetActive(false);
}

void UiNewLevelAnimation::StopAllEffects() {
    const NewLevelAnimationReferences& r = _references;
    for (engine::GameObject* effect : {r.CurrentLevelStarEffect.Get(), r.LevelTextEffect.Get(), r.NextLevelStarEffect.Get(),
                                       r.HeaderTextEffect.Get(), r.CardEffect.Get()})
        StopEffect(effect);
}

// Takes the bar's progress plus offset as the index, held at 0 from below and at the last entry
// from above. With three entries, progress 2 and offset 1 ask for index 3, so entry 2 is returned
// and a warning logged once; progress 0 with offset -1 gives entry 0. The result is null only when
// _levels is empty.
const LevelRewardsCardSettings* UiNewLevelAnimation::GetLevel(int offset) {
    if (_levels.empty()) return nullptr;
    const size_t index = static_cast<size_t>(std::max(0, ProgressBarNode().Progress.Value() + offset));
    if (index < _levels.size()) return &_levels[index];
    if (!_warnedLevels)
        engine::Log::Warning("UiNewLevelAnimation: no reward for level " + std::to_string(index) +
                                 ", showing the last one; add entries to _levels",
                             this);
    _warnedLevels = true;
    return &_levels.back();
}

// A cafe reward rules out the second card, whatever the scene. Otherwise the progress matters only
// while the scene manager's current value is 0: there progress 1 still gives one card and progress
// 2 gives both.
bool UiNewLevelAnimation::CanUseBothCards() {
    if (const LevelRewardsCardSettings* reward = GetLevel(0); reward && reward->CafeData()) return false;
    if (SceneManager().Current.Value() != 0) return true;
    return ProgressBarNode().Progress.Value() > 1;
}

void UiNewLevelAnimation::SetCardData() {
    const LevelRewardsCardSettings* reward = GetLevel(0);
    // Used when _levels is empty, so the cards still receive a data object. Null data would be
    // ignored by the card presenter and leave the previous reward on show.
    static const LevelRewardsCardSettings kNone;
    const LevelRewardsCardSettings& r = reward ? *reward : kNone;
    if (UiLevelRewardsCardModel* card = FirstCard())
        card->Data.SetValue(std::make_shared<const UiNewLevelCardData>(r._cafeData, r._firstCardSkin, r._reward));
    // The second card gets an empty cafe, so it shows its own skin or the money look. Its loot is
    // the first card's reward multiplied by _lootMultiplier.
    if (UiLevelRewardsCardModel* card = SecondCard())
        card->Data.SetValue(std::make_shared<const UiNewLevelCardData>(
            engine::Ref<LevelsMap::CafeData>(), r._secondCardSkin,
            Looting::LootUtility::GetMultipliedLootEntries(r._reward, _lootMultiplier)));
}

void UiNewLevelAnimation::PrepareCollectButton(UiCollectButton* button, glm::vec2 hiddenPosition) {
    if (!button) return;
    if (engine::RectTransform* rect = button->Rect()) rect->anchoredPosition = hiddenPosition;
    button->gameObject().SetActive(false);
    // Interactable starts out true in the model, so it is cleared here to keep the button from
    // accepting clicks before SetButtonsInteractable turns it on.
    button->Interactable.SetValue(false);
}

// Covers the three buttons whether or not they are shown. The ceremony's own _interactable flag is
// separate and is not changed here.
void UiNewLevelAnimation::SetButtonsInteractable(bool value) {
    const NewLevelAnimationReferences& r = _references;
    for (UiCollectButton* button : {r.SoloCollectButton.Get(), r.CollectButton.Get(), r.CollectButtonRv.Get()})
        if (button) button->Interactable.SetValue(value);
}

void UiNewLevelAnimation::PrepareAnimation() {
    const NewLevelAnimationReferences& r = _references;
    engine::Text* level = r.LevelOutput.Get();
    const glm::vec4 color = level ? level->color : _defaultLevelOutputColor;
    // Stops the old queues before the resets below; a tween still running would write over the
    // restored values.
    ClearSequences();
    StopAllEffects();
    // Only the alpha is cleared, so the text keeps its tint and its object stays active, ready to
    // be faded in.
    if (level) level->color = {color.r, color.g, color.b, 0.0f};

    if (engine::CanvasGroup* root = r.CanvasGroupRoot.Get()) root->alpha = 1.0f;
    // The first card is made transparent but stays active, while the second is switched off
    // altogether, since not every reward uses it.
    if (UiLevelRewardsCardModel* card = FirstCard())
        if (engine::CanvasGroup* group = card->_canvasGroup.Get()) group->alpha = 0.0f;
    if (UiLevelRewardsCardModel* card = SecondCard()) card->gameObject().SetActive(false);
    if (engine::CanvasGroup* bar = r.ProgressBar.Get()) {
        bar->alpha = 0.0f;
        if (engine::RectTransform* rect = engine::RectTransform::Of(bar->gameObject()))
            rect->anchoredPosition = _settings.DefaultProgressBarPosition;
    }

    if (engine::Image* star = r.AnimatedStar.Get()) {
        if (engine::RectTransform* rect = star->rectTransform()) {
            // Position and size are both put back, so a replay starts from the layout recorded in
            // Awake and not from where the last flight ended.
            rect->SetPosition(_defaultAnimatedStarPosition);
            rect->sizeDelta = _defaultAnimatedStarSize;
        }
        star->gameObject().SetActive(false);
    }
    if (engine::Image* glow = r.AnimatedStarBackground.Get()) glow->gameObject().SetActive(false);

    if (engine::Image* fill = r.ProgressFill.Get()) fill->fillAmount = _defaultProgressFill;
    if (UiLevelRewardsCardModel* card = FirstCard())
        if (engine::RectTransform* rect = card->CardTransform()) rect->SetPosition(_defaultCardPosition);

    PrepareCollectButton(r.SoloCollectButton.Get(), _hiddenSoloCollectButtonPosition);
    PrepareCollectButton(r.CollectButton.Get(), _hiddenCollectButtonPosition);
    PrepareCollectButton(r.CollectButtonRv.Get(), _hiddenCollectButtonRvPosition);

    if (engine::Image* next = r.NextLevelStar.Get()) next->gameObject().SetActive(false);
    if (engine::Text* header = r.HeaderOutput.Get()) header->gameObject().SetActive(false);
    if (engine::Animator* animator = r.AnimatedStarAnimator.Get()) animator->SetEnabled(true);
    if (engine::Image* mask = r.AnimatedStarMask.Get()) mask->gameObject().SetActive(true);
    // The blur catches touches from here until Finish, which keeps them from what lies beneath it
    // during the ceremony.
    if (engine::Image* blur = r.Blur.Get()) blur->raycastTarget = true;
}

void UiNewLevelAnimation::StartAnimation() {
    // A start during a running ceremony is ignored; otherwise the reset would cut off the one
    // being shown.
    if (InProgress.Value()) return;
    // Runs before the object is activated, so the end state of the previous ceremony is not seen.
    PrepareAnimation();
    _interactable = false;
    _collectBegun = false;
    gameObject().SetActive(true);
    PerformFirstAnimation();
    // Raised once the first part is set up, and before Started, so listeners of Started find the
    // ceremony active and in progress.
    InProgress.SetValue(true);
    Started.Emit();
}

void UiNewLevelAnimation::StartCollectAnimation() {
    if (!InProgress.Value() || _collectBegun) return;
    // Raised before the animation is built, so a second click or a late reward returns at the
    // check above. It stays true until the next StartAnimation, which makes Collected fire at most
    // once per ceremony.
    _collectBegun = true;
    PerformCollectAnimation();
    Collected.Emit();
}

void UiNewLevelAnimation::Finish() {
    gameObject().SetActive(false);
    Visible.SetValue(false);
    if (engine::Image* blur = _references.Blur.Get()) blur->raycastTarget = false;
    // Cleared before Finished is emitted, so a listener may start the next ceremony straight from
    // Finished without being turned away by StartAnimation.
    InProgress.SetValue(false);
    Finished.Emit();
}

}  // namespace Modules::NewLevelUI
