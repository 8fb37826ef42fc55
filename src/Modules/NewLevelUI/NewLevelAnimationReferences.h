/*
 * Bundles handles to the objects the ceremony animates and exposes each of them by name to a field
 * visitor. It holds no logic: nothing here checks, creates or activates a part, so whoever uses a
 * handle has to test it for empty first.
 */
#pragma once
// The scene parts the level-up ceremony moves. Effects are optional (an empty one is skipped);
// the rest are expected, though a missing part only leaves its share of the show out.
#include "Modules/NewLevelUI/UiCollectButton.h"
#include "Modules/NewLevelUI/UiLevelRewardsCardModel.h"
#include "engine/Animation/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Modules::NewLevelUI {

struct NewLevelAnimationReferences {
    engine::Ref<engine::GameObject> CurrentLevelStarEffect;
    engine::Ref<engine::GameObject> LevelTextEffect;
    engine::Ref<engine::GameObject> NextLevelStarEffect;
    engine::Ref<engine::GameObject> HeaderTextEffect;
    engine::Ref<engine::GameObject> CardEffect;
    // From here on the handles point at components, not whole objects, and the type decides what
    // can be animated: an Image, a CanvasGroup or a Text.
    engine::Ref<engine::Image> Blur;
    engine::Ref<engine::CanvasGroup> CanvasGroupRoot;
    engine::Ref<engine::Text> HeaderOutput;
    engine::Ref<engine::Text> LevelOutput;
    engine::Ref<engine::Image> AnimatedStar;
    engine::Ref<engine::Image> AnimatedStarMask;
    // A separate handle from AnimatedStar; nothing here ties the two to the same object.
    engine::Ref<engine::Animator> AnimatedStarAnimator;
    engine::Ref<engine::Image> AnimatedStarBackground;
    engine::Ref<engine::Image> CurrentLevelStar;
    engine::Ref<engine::Image> NextLevelStar;
    engine::Ref<engine::CanvasGroup> ProgressBar;
    engine::Ref<engine::Image> ProgressFill;
    // Both cards have the same type, as do the three end and fly points and the three buttons, so
    // mixing up two of them compiles without complaint.
    engine::Ref<UiLevelRewardsCardModel> Card;
    engine::Ref<UiLevelRewardsCardModel> SecondCard;
    engine::Ref<engine::RectTransform> CardFlyPoint;
    engine::Ref<engine::RectTransform> FirstCardEndPoint;
    engine::Ref<engine::RectTransform> SecondCardEndPoint;
    engine::Ref<UiCollectButton> SoloCollectButton;
    engine::Ref<UiCollectButton> CollectButton;
    engine::Ref<UiCollectButton> CollectButtonRv;

    // Each key is spelled exactly like its member. A handle added above stays invisible to
    // visitors until it gets a line here, and would then remain empty.
    void Fields(engine::FieldVisitor& v) {
        v.Field("CurrentLevelStarEffect", CurrentLevelStarEffect);
        v.Field("LevelTextEffect", LevelTextEffect);
        v.Field("NextLevelStarEffect", NextLevelStarEffect);
        v.Field("HeaderTextEffect", HeaderTextEffect);
        v.Field("CardEffect", CardEffect);
        v.Field("Blur", Blur);
        v.Field("CanvasGroupRoot", CanvasGroupRoot);
        v.Field("HeaderOutput", HeaderOutput);
        v.Field("LevelOutput", LevelOutput);
        v.Field("AnimatedStar", AnimatedStar);
        v.Field("AnimatedStarMask", AnimatedStarMask);
        v.Field("AnimatedStarAnimator", AnimatedStarAnimator);
        v.Field("AnimatedStarBackground", AnimatedStarBackground);
        v.Field("CurrentLevelStar", CurrentLevelStar);
        v.Field("NextLevelStar", NextLevelStar);
        v.Field("ProgressBar", ProgressBar);
        v.Field("ProgressFill", ProgressFill);
        v.Field("Card", Card);
        v.Field("SecondCard", SecondCard);
        v.Field("CardFlyPoint", CardFlyPoint);
        v.Field("FirstCardEndPoint", FirstCardEndPoint);
        v.Field("SecondCardEndPoint", SecondCardEndPoint);
        v.Field("SoloCollectButton", SoloCollectButton);
        v.Field("CollectButton", CollectButton);
        v.Field("CollectButtonRv", CollectButtonRv);
    }
};

}  // namespace Modules::NewLevelUI
