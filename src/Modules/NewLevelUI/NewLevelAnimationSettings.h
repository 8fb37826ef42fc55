/*
 * Holds the ceremony's tuning values as plain numbers and exposes them by name to a field visitor.
 * Every member has an initialiser, so a default-constructed instance is complete. Nothing is
 * clamped or checked here: the 0..1 ranges and sensible durations depend on whoever edits the
 * values. The totals quoted below belong to the defaults and go stale when a default that feeds
 * them changes.
 */
#pragma once
// Every duration (real seconds), delay and factor of the level-up ceremony's two sequences, with
// their defaults. At the defaults the reveal makes the buttons interactable 9.5 s after it
// starts with two cards (8.7 s with one) and the collect finishes 3.3 s after it starts (2.5 s).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/FieldVisitor.h"

namespace Modules::NewLevelUI {

struct NewLevelAnimationSettings {
    float BlurFade = 0.5f;               // final alpha of the backdrop, 0..1
    float BackgroundStarMaxFade = 0.5f;  // peak alpha of the star's glow, 0..1
    float FadeDuration = 1.0f;
    float RotateStarDuration = 2.0f;
    // Two full turns, so the star ends facing the way it began; with the default duration of 2 s
    // that averages one turn per second. A value that is not a multiple of 360 would leave it
    // turned.
    float RotateStarEndAngle = 720.0f;  // degrees about the vertical axis
    float BackgroundStarDuration = 0.5f;
    float FlyStarDelay = 0.5f;
    float FlyStarDuration = 0.75f;
    float ScaleLevelStarDuration = 0.5f;
    float ScaleLevelStarFactor = 1.3f;
    float LerpProgressFillDuration = 1.0f;
    // Short of 1 on purpose of the range: at the default the fill stops at three quarters.
    float NewProgressFill = 0.75f;  // fill amount reached, 0..1
    float ScaleLevelTextFactor = 2.0f;
    float ScaleHeaderTextFactor = 2.0f;
    float ScaleHeaderTextDuration = 0.3f;
    float CardMoveAnimationDelay = 0.5f;
    float MoveCardDuration = 0.4f;
    float MoveSecondCardDuration = 0.4f;
    float CardScaleAnimationDelay = 0.5f;
    float SecondCardAppearingDelay = 0.4f;
    float ScaleCardDuration = 0.5f;
    float ScaleCardFactor = 2.0f;
    // Kept apart from ScaleCardFactor, so the two sizes can be tuned independently; the defaults
    // are 3 and 2.
    float ScaleSoloCardFactor = 3.0f;
    // Half a turn about the vertical axis, given as Euler angles per axis.
    glm::vec3 NewCardEulerAngles{0.0f, 180.0f, 0.0f};  // degrees
    float RotateCardDelay = 0.5f;
    float RotateCardDuration = 0.5f;
    float ShowButtonDelay = 0.25f;
    float ShowButtonDuration = 0.3f;
    // A single float, so it describes a vertical place only and carries no x.
    float HiddenCollectButtonY = -125.0f;  // anchored y of a hidden button, canvas units
    float MoveProgressBarDuration = 0.5f;
    float RotateCardOnCollectDuration = 0.5f;
    float HideSecondCardDelay = 0.4f;
    float MoveCardOnCollectDelay = 0.5f;
    float MoveCardOnCollectDuration = 0.5f;
    // This and the hidden position both default to the origin. Until at least one is set they
    // coincide, and a move between them covers no distance.
    glm::vec2 DefaultProgressBarPosition{0.0f};  // anchored position, canvas units
    glm::vec2 HiddenProgressBarPosition{0.0f};
    float FadeOutDelay = 0.5f;
    float FadeOutDuration = 0.5f;

    // A new setting needs two edits, the member with its default and a line here; with the member
    // alone it compiles but no visitor can reach it. The keys match the member names, so a rename
    // has to change both.
    void Fields(engine::FieldVisitor& v) {
        v.Field("BlurFade", BlurFade);
        v.Field("BackgroundStarMaxFade", BackgroundStarMaxFade);
        v.Field("FadeDuration", FadeDuration);
        v.Field("RotateStarDuration", RotateStarDuration);
        v.Field("RotateStarEndAngle", RotateStarEndAngle);
        v.Field("BackgroundStarDuration", BackgroundStarDuration);
        v.Field("FlyStarDelay", FlyStarDelay);
        v.Field("FlyStarDuration", FlyStarDuration);
        v.Field("ScaleLevelStarDuration", ScaleLevelStarDuration);
        v.Field("ScaleLevelStarFactor", ScaleLevelStarFactor);
        v.Field("LerpProgressFillDuration", LerpProgressFillDuration);
        v.Field("NewProgressFill", NewProgressFill);
        v.Field("ScaleLevelTextFactor", ScaleLevelTextFactor);
        v.Field("ScaleHeaderTextFactor", ScaleHeaderTextFactor);
        v.Field("ScaleHeaderTextDuration", ScaleHeaderTextDuration);
        v.Field("CardMoveAnimationDelay", CardMoveAnimationDelay);
        v.Field("MoveCardDuration", MoveCardDuration);
        v.Field("MoveSecondCardDuration", MoveSecondCardDuration);
        v.Field("CardScaleAnimationDelay", CardScaleAnimationDelay);
        v.Field("SecondCardAppearingDelay", SecondCardAppearingDelay);
        v.Field("ScaleCardDuration", ScaleCardDuration);
        v.Field("ScaleCardFactor", ScaleCardFactor);
        v.Field("ScaleSoloCardFactor", ScaleSoloCardFactor);
        v.Field("NewCardEulerAngles", NewCardEulerAngles);
        v.Field("RotateCardDelay", RotateCardDelay);
        v.Field("RotateCardDuration", RotateCardDuration);
        v.Field("ShowButtonDelay", ShowButtonDelay);
        v.Field("ShowButtonDuration", ShowButtonDuration);
        v.Field("HiddenCollectButtonY", HiddenCollectButtonY);
        v.Field("MoveProgressBarDuration", MoveProgressBarDuration);
        v.Field("RotateCardOnCollectDuration", RotateCardOnCollectDuration);
        v.Field("HideSecondCardDelay", HideSecondCardDelay);
        v.Field("MoveCardOnCollectDelay", MoveCardOnCollectDelay);
        v.Field("MoveCardOnCollectDuration", MoveCardOnCollectDuration);
        v.Field("DefaultProgressBarPosition", DefaultProgressBarPosition);
        v.Field("HiddenProgressBarPosition", HiddenProgressBarPosition);
        v.Field("FadeOutDelay", FadeOutDelay);
        v.Field("FadeOutDuration", FadeOutDuration);
    }
};

}  // namespace Modules::NewLevelUI
