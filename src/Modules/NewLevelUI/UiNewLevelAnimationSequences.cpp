// The ceremony's two timed sequences: the reveal (built at the start, ending with the buttons
// interactable) and the collect (ending with the finish). Every queue spawned here joins
// `_sequences`, so a collect or a destroyed ceremony stops all of them together. Closures hold
// the ceremony by reference counted handle and read its parts at each tick: a destroyed part
// ends that queue with the tween engine's warning.
#include <cmath>

#include "Core/EZTween/EZData.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "engine/MathUtil.h"

namespace Modules::NewLevelUI {

using Core::EZTween::EZData;
using engine::Mathf;

namespace {

// The three Lerp helpers do not clamp: from 10 to 20, a factor of 0.25 gives 12.5 but 1.2 gives
// 22. Callers clamp the eased value first, so a part cannot pass its end.
glm::vec2 Lerp2(glm::vec2 a, glm::vec2 b, float f) { return a + (b - a) * f; }
glm::vec3 Lerp3(glm::vec3 a, glm::vec3 b, float f) { return a + (b - a) * f; }
glm::vec4 Lerp4(glm::vec4 a, glm::vec4 b, float f) { return a + (b - a) * f; }

// Normalised linear interpolation, the factor clamped, along the shorter arc.
glm::quat Nlerp(glm::quat a, glm::quat b, float f) {
    f = Mathf::Clamp01(f);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative avoids turning the long way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    // Blending the components shortens the quaternion, so it is normalised again. Halfway from no
    // turn to 180 degrees about y, w and y are both 0.5 and become about 0.707, a turn of 90
    // degrees.
    return glm::normalize(glm::quat(a.w + (b.w - a.w) * f, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f,
                                    a.z + (b.z - a.z) * f));
}

// This helper and those below accept null, so a part left unset skips its own step while the rest
// of the sequence keeps its timing.
engine::RectTransform* RectOf(const engine::Graphic* graphic) { return graphic ? graphic->rectTransform() : nullptr; }

engine::Transform* TfOf(const engine::Component* component) {
    return component ? &component->gameObject().transform() : nullptr;
}

void SetScale(engine::Transform* tf, glm::vec3 scale) {
    if (tf) tf->SetLocalScale(scale);
}

void SetActive(const engine::Component* component, bool value) {
    if (component) component->gameObject().SetActive(value);
}

// A missing rect counts as the point (0, 0), so an unset fly or end point sends the cards there
// instead of leaving them in place.
glm::vec2 PositionOf(engine::RectTransform* rect) { return rect ? rect->position() : glm::vec2(0.0f); }

void SetPosition(UiLevelRewardsCardModel* card, glm::vec2 position) {
    if (!card) return;
    if (engine::RectTransform* rect = card->CardTransform()) rect->SetPosition(position);
}

engine::Transform* CardTf(UiLevelRewardsCardModel* card) {
    engine::RectTransform* rect = card ? card->CardTransform() : nullptr;
    return rect ? &rect->gameObject().transform() : nullptr;
}

// Buttons move by anchored position, while cards and the star move by canvas position; the two
// kinds of coordinates must not be mixed in one interpolation.
void SetAnchored(UiCollectButton* button, glm::vec2 position) {
    if (!button) return;
    if (engine::RectTransform* rect = button->Rect()) rect->anchoredPosition = position;
}

}  // namespace

// Builds the whole reveal up front. `main` is the timeline: its calls, tweens and delays run one
// after another. Whatever must overlap gets a queue of its own, spawned inside a Call so that it
// starts when `main` gets there, and a Delay on `main` then makes up for the time it takes.
// Changing the length of a side queue therefore means checking the delay that follows it.
void UiNewLevelAnimation::PerformFirstAnimation() {
    const NewLevelAnimationSettings& s = _settings;
    const NewLevelAnimationReferences& r = _references;
    engine::Ref<UiNewLevelAnimation> self(this);

    // Decided once and copied into the closures, so the waits, the cards and the buttons of one
    // reveal follow the same layout.
    const bool both = CanUseBothCards();
    engine::RectTransform* badgeRect = RectOf(r.CurrentLevelStar.Get());
    // The star flies to the badge's place and takes on its size. Both are read now and stay fixed
    // for the flight, so a badge moved later is not followed.
    const glm::vec2 starEndPosition = PositionOf(badgeRect);
    const glm::vec2 starEndSize = badgeRect ? badgeRect->sizeDelta : _defaultAnimatedStarSize;
    // End scales are worked out from the captured defaults, not from the current scales, so
    // repeated ceremonies do not add up: a default of 1 and a factor of 1.2 give 1.2 each time.
    const glm::vec3 badgeEndScale = _defaultLevelStarScale * s.ScaleLevelStarFactor;
    const glm::vec3 numberEndScale = _defaultLevelTextScale * s.ScaleLevelTextFactor;
    const glm::vec3 cardEndScale = _defaultCardScale * (both ? s.ScaleCardFactor : s.ScaleSoloCardFactor);
    const glm::vec3 headerEndScale = _defaultHeaderScale * s.ScaleHeaderTextFactor;
    const glm::quat cardEndRotation = Mathf::Euler(s.NewCardEulerAngles);
    // The label fades from the colour it has now to its default one.
    const glm::vec4 labelStartColor = r.LevelOutput ? r.LevelOutput->color : _defaultLevelOutputColor;
    // Read once for both texts: with a progress of 4 the label shows 4 now and 5 at its bounce,
    // without waiting for the node itself to be raised.
    const int32_t previousLevel = ProgressBarNode().Progress.Value();

    SetCardData();
    if (engine::Text* level = r.LevelOutput.Get()) level->SetText(std::to_string(previousLevel));

    // With one card these waits are zero, which lets the timeline below keep the same steps for
    // both layouts.
    const float secondCardWait = both ? s.SecondCardAppearingDelay : 0.0f;
    const float spreadWait = both ? s.MoveSecondCardDuration : 0.0f;

    // Runs beside `main`, so the backdrop darkens while the star spins in. With a BlurFade of 0.6
    // the alpha is 0.3 at half time.
    SpawnSequence()->Tween(s.FadeDuration, [self](const EZData& d) {
        if (engine::Image* blur = self->_references.Blur.Get())
            blur->color.a = Mathf::Clamp01(d.Linear) * self->_settings.BlurFade;
    });

    std::shared_ptr<Core::EZTween::EZQueue> main = SpawnSequence();
    main->Call([self] {
        SetActive(self->_references.AnimatedStar.Get(), true);
        self->StarAppearing.Emit();
    });
    // One factor drives both turn and size: with an end angle of 720 degrees, half time gives 360
    // degrees and a scale of 0.5. The star ends at scale 1.
    main->Tween(s.RotateStarDuration, [self](const EZData& d) {
        engine::Transform* star = TfOf(self->_references.AnimatedStar.Get());
        if (!star) return;
        const float f = Mathf::Clamp01(d.Linear);
        star->SetLocalEulerAngles({0.0f, f * self->_settings.RotateStarEndAngle, 0.0f});
        star->SetLocalScale(glm::vec3(f));
    });
    // The animator is switched off before the flight starts to set the star's position and size.
    // The glow begins at the star's own size, so it seems to grow out of it.
    main->Call([self] {
        UiNewLevelAnimation& c = *self;
        const NewLevelAnimationReferences& refs = c._references;
        if (engine::Animator* animator = refs.AnimatedStarAnimator.Get()) animator->SetEnabled(false);
        SetActive(refs.AnimatedStarMask.Get(), false);
        if (engine::Image* glow = refs.AnimatedStarBackground.Get()) {
            glow->gameObject().SetActive(true);
            if (engine::RectTransform* rect = glow->rectTransform()) rect->sizeDelta = c._defaultAnimatedStarSize;
        }
    });
    main->Call([self] {
        UiNewLevelAnimation& c = *self;
        const float half = c._settings.BackgroundStarDuration * 0.5f;
        auto flash = [self](float alpha) {
            if (engine::Image* glow = self->_references.AnimatedStarBackground.Get()) glow->color.a = alpha;
        };
        // The alpha rises in the first half and falls in the second, while the queue below widens
        // the glow over the whole time. For a duration of 0.4 s that is 0.2 s up and 0.2 s down.
        c.SpawnSequence()
            ->Tween(half, [self, flash](const EZData& d) {
                flash(self->_settings.BackgroundStarMaxFade * Mathf::Clamp01(d.QuadOut()));
            })
            .Tween(half, [self, flash](const EZData& d) {
                flash(self->_settings.BackgroundStarMaxFade * (1.0f - Mathf::Clamp01(d.QuadOut())));
            });
        c.SpawnSequence()->Tween(c._settings.BackgroundStarDuration, [self](const EZData& d) {
            UiNewLevelAnimation& cc = *self;
            if (engine::RectTransform* rect = RectOf(cc._references.AnimatedStarBackground.Get()))
                rect->sizeDelta = Lerp2(cc._defaultAnimatedStarSize, cc._defaultAnimatedStarBackgroundSize,
                                        Mathf::Clamp01(d.QuadOut()));
        });
    });
    // Covers the glow's queues and then the pause before the flight: 0.4 s of glow and a
    // FlyStarDelay of 0.3 s make 0.7 s. The next step hides the glow, so a shorter wait would cut
    // it off.
    main->Delay(s.FlyStarDelay + s.BackgroundStarDuration);
    main->Call([self] { SetActive(self->_references.AnimatedStarBackground.Get(), false); });
    main->Call([self, starEndPosition, starEndSize, labelStartColor] {
        UiNewLevelAnimation& c = *self;
        c.StarFlyingStarted.Emit();
        c.SpawnSequence()->Tween(c._settings.FlyStarDuration, [self, starEndPosition, starEndSize](const EZData& d) {
            UiNewLevelAnimation& cc = *self;
            engine::RectTransform* star = RectOf(cc._references.AnimatedStar.Get());
            if (!star) return;
            const float q = d.QuadInOut();
            const float f = Mathf::Clamp01(q);
            // Measured from where the previous tick left the star, so the sideways bend below
            // shrinks as the star comes closer.
            const float distance = glm::length(star->position() - starEndPosition);
            glm::vec2 position = Lerp2(cc._defaultAnimatedStarPosition, starEndPosition, f);
            // The sine runs from 0 to -1 as the eased value goes from 0 to 1, which bends the path
            // to the left. At 0.5 with 400 pixels to go, the shift is about -0.707 * 400 * 0.5, or
            // -141 pixels.
            position.x += std::sin(-Mathf::PI / 2.0f * q) * distance * 0.5f;
            star->SetPosition(position);
            star->sizeDelta = Lerp2(cc._defaultAnimatedStarSize, starEndSize, f);
        });
        // The first card, the bar and the label fade in during the first fifth of the flight, 0.2
        // s of a 1 s flight, and the next level's star is switched on then, well before the
        // landing.
        c.SpawnSequence()
            ->Tween(c._settings.FlyStarDuration * 0.2f,
                    [self, labelStartColor](const EZData& d) {
                        UiNewLevelAnimation& cc = *self;
                        const float f = Mathf::Clamp01(d.Linear);
                        if (UiLevelRewardsCardModel* card = cc.FirstCard())
                            if (engine::CanvasGroup* group = card->_canvasGroup.Get()) group->alpha = f;
                        if (engine::CanvasGroup* bar = cc._references.ProgressBar.Get()) bar->alpha = f;
                        if (engine::Text* level = cc._references.LevelOutput.Get())
                            level->color = Lerp4(labelStartColor, cc._defaultLevelOutputColor, f);
                    })
            .Call([self] { SetActive(self->_references.NextLevelStar.Get(), true); });
    });
    // Matches the flight's length, so the flying star is hidden and the badge starts its bounce as
    // the star arrives.
    main->Delay(s.FlyStarDuration);
    main->Call([self] {
        UiNewLevelAnimation& c = *self;
        PlayEffect(c._references.CurrentLevelStarEffect.Get());
        SetActive(c._references.AnimatedStar.Get(), false);
        c.CurrentLevelStarBounceStarted.Emit();
    });
    main->Tween(s.ScaleLevelStarDuration, [self, badgeEndScale](const EZData& d) {
        UiNewLevelAnimation& c = *self;
        SetScale(TfOf(c._references.CurrentLevelStar.Get()),
                 Lerp3(c._defaultLevelStarScale, badgeEndScale, Mathf::Clamp01(d.Bounce())));
    });
    main->Call([self, previousLevel] {
        UiNewLevelAnimation& c = *self;
        PlayEffect(c._references.LevelTextEffect.Get());
        if (engine::Text* level = c._references.LevelOutput.Get()) level->SetText(std::to_string(previousLevel + 1));
        c.LevelTextBounceStarted.Emit();
    });
    // The fill and the number's bounce share this tween and its duration. The fill heads for a
    // value from the settings and does not read the node's real progress.
    main->Tween(s.LerpProgressFillDuration, [self, numberEndScale](const EZData& d) {
        UiNewLevelAnimation& c = *self;
        if (engine::Image* fill = c._references.ProgressFill.Get())
            fill->fillAmount = Mathf::Lerp(c._defaultProgressFill, c._settings.NewProgressFill, Mathf::Clamp01(d.QuadOut()));
        SetScale(TfOf(c._references.LevelOutput.Get()),
                 Lerp3(c._defaultLevelTextScale, numberEndScale, Mathf::Clamp01(d.Bounce())));
    });
    main->Call([self] { PlayEffect(self->_references.NextLevelStarEffect.Get()); });
    main->Delay(s.CardMoveAnimationDelay);
    main->Call([self, headerEndScale] {
        UiNewLevelAnimation& c = *self;
        PlayEffect(c._references.HeaderTextEffect.Get());
        SetActive(c._references.HeaderOutput.Get(), true);
        c.CardMovingStarted.Emit();
        // Both cards travel as one stack although the second is not switched on until later; this
        // way it can come out from behind the first. The fly point is read at each tick, so the
        // cards follow it if it moves.
        c.SpawnSequence()->Tween(c._settings.MoveCardDuration, [self](const EZData& d) {
            UiNewLevelAnimation& cc = *self;
            const glm::vec2 to = PositionOf(cc._references.CardFlyPoint.Get());
            const glm::vec2 p = Lerp2(cc._defaultCardPosition, to, Mathf::Clamp01(d.QuadOut()));
            SetPosition(cc.FirstCard(), p);
            SetPosition(cc.SecondCard(), p);
        });
        c.HeaderAppearing.Emit();
        c.SpawnSequence()->Tween(c._settings.ScaleHeaderTextDuration, [self, headerEndScale](const EZData& d) {
            UiNewLevelAnimation& cc = *self;
            SetScale(TfOf(cc._references.HeaderOutput.Get()),
                     Lerp3(cc._defaultHeaderScale, headerEndScale, Mathf::Clamp01(d.Bounce())));
        });
    });
    // The first delay waits for the cards to reach the fly point. The header's bounce has its own
    // duration and is not waited for.
    main->Delay(s.MoveCardDuration).Delay(s.CardScaleAnimationDelay);
    main->Tween(s.ScaleCardDuration, [self, cardEndScale](const EZData& d) {
        UiNewLevelAnimation& c = *self;
        SetScale(CardTf(c.FirstCard()), Lerp3(c._defaultCardScale, cardEndScale, Mathf::Clamp01(d.QuadOut())));
    });
    // The second card takes the end scale in one step, before it is switched on, so it matches the
    // first when it appears.
    main->Call([self, cardEndScale] { SetScale(CardTf(self->SecondCard()), cardEndScale); });
    main->Delay(secondCardWait);
    if (both) {
        main->Call([self] {
            UiNewLevelAnimation& c = *self;
            c.SecondCardAppearingStarted.Emit();
            if (UiLevelRewardsCardModel* second = c.SecondCard()) second->gameObject().SetActive(true);
            // The spread starts at the fly point, where the stack has come to rest. The three
            // points are read once here, so they stay fixed during this move.
            const glm::vec2 fly = PositionOf(c._references.CardFlyPoint.Get());
            const glm::vec2 firstEnd = PositionOf(c._references.FirstCardEndPoint.Get());
            const glm::vec2 secondEnd = PositionOf(c._references.SecondCardEndPoint.Get());
            c.SpawnSequence()->Tween(c._settings.MoveSecondCardDuration, [self, fly, firstEnd, secondEnd](const EZData& d) {
                const float f = Mathf::Clamp01(d.QuadOut());
                SetPosition(self->FirstCard(), Lerp2(fly, firstEnd, f));
                SetPosition(self->SecondCard(), Lerp2(fly, secondEnd, f));
            });
        });
    }
    // Lets the spread finish before the turn begins; with one card only RotateCardDelay remains.
    main->Delay(spreadWait).Delay(s.RotateCardDelay);
    main->Call([self] { self->CardRotatingStarted.Emit(); });
    main->Tween(s.RotateCardDuration, [self, cardEndRotation, turned = false](const EZData& d) mutable {
        UiNewLevelAnimation& c = *self;
        const float e = d.QuadOut();
        const glm::quat rotation = Nlerp(c._defaultCardRotation, cardEndRotation, e);
        for (UiLevelRewardsCardModel* card : {c.FirstCard(), c.SecondCard()})
            if (engine::Transform* tf = CardTf(card)) tf->SetRotation(rotation);
        // Tests the eased value rather than the time, so the face changes at half the turn; if the
        // whole turn is 180 degrees, the card is then edge-on and the swap does not show. The flag
        // lives in the closure and makes the swap happen once, even when a long tick jumps past
        // 0.5.
        if (!turned && e >= 0.5f) {
            turned = true;
            for (UiLevelRewardsCardModel* card : {c.FirstCard(), c.SecondCard()})
                if (card) card->SetFrontSide();
        }
    });
    main->Call([self] { PlayEffect(self->_references.CardEffect.Get()); });
    main->Delay(s.ShowButtonDelay);
    main->Call([self, both] {
        const NewLevelAnimationReferences& refs = self->_references;
        if (both) {
            SetActive(refs.CollectButton.Get(), true);
            SetActive(refs.CollectButtonRv.Get(), true);
        } else {
            SetActive(refs.SoloCollectButton.Get(), true);
        }
    });
    main->Tween(s.ShowButtonDuration, [self, both](const EZData& d) {
        UiNewLevelAnimation& c = *self;
        const float f = Mathf::Clamp01(d.QuadInOut());
        const NewLevelAnimationReferences& refs = c._references;
        if (both) {
            SetAnchored(refs.CollectButton.Get(), Lerp2(c._hiddenCollectButtonPosition, c._defaultCollectButtonPosition, f));
            SetAnchored(refs.CollectButtonRv.Get(),
                        Lerp2(c._hiddenCollectButtonRvPosition, c._defaultCollectButtonRvPosition, f));
        } else {
            SetAnchored(refs.SoloCollectButton.Get(),
                        Lerp2(c._hiddenSoloCollectButtonPosition, c._defaultSoloCollectButtonPosition, f));
        }
    });
    // Collecting opens only after the slide has ended: CanCollect needs `_interactable`, and only
    // the buttons of the chosen layout are enabled. The second slot of the array is null for the
    // solo button and is skipped.
    main->Call([self, both] {
        UiNewLevelAnimation& c = *self;
        const NewLevelAnimationReferences& refs = c._references;
        c._interactable = true;
        UiCollectButton* shown[] = {both ? refs.CollectButton.Get() : refs.SoloCollectButton.Get(),
                                    both ? refs.CollectButtonRv.Get() : nullptr};
        for (UiCollectButton* button : shown)
            if (button) button->Interactable.SetValue(true);
    });
}

// Plays the way back: the buttons and the bar leave while the cards turn over, two cards gather
// into one stack, the first card shrinks back to its starting place, the screen fades and Finish
// runs.
void UiNewLevelAnimation::PerformCollectAnimation() {
    const NewLevelAnimationSettings& s = _settings;
    engine::Ref<UiNewLevelAnimation> self(this);

    const glm::quat cardEndRotation = Mathf::Euler(s.NewCardEulerAngles);
    engine::Transform* firstTf = CardTf(FirstCard());
    // Taken from the card as it stands, so the shrink below starts without a jump.
    const glm::vec3 firstScale = firstTf ? firstTf->localScale() : _defaultCardScale;
    // Asked again rather than kept from the reveal. The two answers must agree, since this one
    // picks the buttons that slide out and whether there is a second card to gather.
    const bool both = CanUseBothCards();
    const float gatherWait = both ? s.HideSecondCardDelay : 0.0f;
    const float gatherTime = both ? s.MoveSecondCardDuration : 0.0f;

    // Must come before the first SpawnSequence here, or it would stop the new queues too. Reveal
    // queues left running would write to the same cards and buttons as the collect.
    ClearSequences();
    StopEffect(_references.CardEffect.Get());
    SetButtonsInteractable(false);
    _interactable = false;

    std::shared_ptr<Core::EZTween::EZQueue> main = SpawnSequence();
    main->Call([self, both, cardEndRotation] {
        UiNewLevelAnimation& c = *self;
        c.SpawnSequence()->Tween(c._settings.MoveProgressBarDuration, [self, both](const EZData& d) {
            UiNewLevelAnimation& cc = *self;
            const float f = Mathf::Clamp01(d.QuadInOut());
            const NewLevelAnimationReferences& refs = cc._references;
            if (both) {
                SetAnchored(refs.CollectButton.Get(), Lerp2(cc._defaultCollectButtonPosition, cc._hiddenCollectButtonPosition, f));
                SetAnchored(refs.CollectButtonRv.Get(),
                            Lerp2(cc._defaultCollectButtonRvPosition, cc._hiddenCollectButtonRvPosition, f));
            } else {
                SetAnchored(refs.SoloCollectButton.Get(),
                            Lerp2(cc._defaultSoloCollectButtonPosition, cc._hiddenSoloCollectButtonPosition, f));
            }
        });
        c.CardRotatingStarted.Emit();
        // The reveal's turn with its ends swapped: it starts from the revealed rotation and shows
        // the back once half the turn is done.
        c.SpawnSequence()->Tween(c._settings.RotateCardOnCollectDuration,
                                 [self, cardEndRotation, turned = false](const EZData& d) mutable {
                                     UiNewLevelAnimation& cc = *self;
                                     const float e = d.QuadOut();
                                     const glm::quat rotation = Nlerp(cardEndRotation, cc._defaultCardRotation, e);
                                     for (UiLevelRewardsCardModel* card : {cc.FirstCard(), cc.SecondCard()})
                                         if (engine::Transform* tf = CardTf(card)) tf->SetRotation(rotation);
                                     if (!turned && e >= 0.5f) {
                                         turned = true;
                                         for (UiLevelRewardsCardModel* card : {cc.FirstCard(), cc.SecondCard()})
                                             if (card) card->SetBackSide();
                                     }
                                 });
        c.SpawnSequence()->Tween(c._settings.ShowButtonDuration, [self](const EZData& d) {
            UiNewLevelAnimation& cc = *self;
            if (engine::CanvasGroup* bar = cc._references.ProgressBar.Get())
                if (engine::RectTransform* rect = engine::RectTransform::Of(bar->gameObject()))
                    rect->anchoredPosition = Lerp2(cc._settings.DefaultProgressBarPosition,
                                                   cc._settings.HiddenProgressBarPosition, Mathf::Clamp01(d.QuadOut()));
        });
    });
    main->Delay(std::max(s.MoveProgressBarDuration, s.MoveCardOnCollectDuration));
    main->Delay(gatherWait);
    if (both) {
        main->Call([self] {
            UiNewLevelAnimation& c = *self;
            c.SecondCardHidingStarted.Emit();
            const glm::vec2 firstEnd = PositionOf(c._references.FirstCardEndPoint.Get());
            const glm::vec2 secondEnd = PositionOf(c._references.SecondCardEndPoint.Get());
            const glm::vec2 fly = PositionOf(c._references.CardFlyPoint.Get());
            // The second card is switched off by this queue's own last step, when it lies at the
            // same point as the first, so it does not vanish in mid-move.
            c.SpawnSequence()
                ->Tween(c._settings.MoveSecondCardDuration,
                        [self, fly, firstEnd, secondEnd](const EZData& d) {
                            const float f = Mathf::Clamp01(d.QuadOut());
                            SetPosition(self->FirstCard(), Lerp2(firstEnd, fly, f));
                            SetPosition(self->SecondCard(), Lerp2(secondEnd, fly, f));
                        })
                .Call([self] {
                    if (UiLevelRewardsCardModel* second = self->SecondCard()) second->gameObject().SetActive(false);
                });
        });
    }
    // `gatherTime` equals the length of the gathering move, so the first card leaves the fly point
    // only after the stack has closed; with one card it is zero.
    main->Delay(gatherTime).Delay(s.MoveCardOnCollectDelay);
    main->Call([self] { self->CardMovingStarted.Emit(); });
    // Starts at the fly point in both layouts: a single card has stayed there since the reveal,
    // and a pair has just been gathered there.
    main->Tween(s.MoveCardOnCollectDuration, [self, firstScale](const EZData& d) {
        UiNewLevelAnimation& c = *self;
        const float f = Mathf::Clamp01(d.QuadOut());
        SetScale(CardTf(c.FirstCard()), Lerp3(firstScale, c._defaultCardScale, f));
        SetPosition(c.FirstCard(), Lerp2(PositionOf(c._references.CardFlyPoint.Get()), c._defaultCardPosition, f));
    });
    main->Delay(s.FadeOutDelay);
    main->Tween(s.FadeOutDuration, [self](const EZData& d) {
        if (engine::CanvasGroup* root = self->_references.CanvasGroupRoot.Get()) root->alpha = 1.0f - Mathf::Clamp01(d.Linear);
    });
    // Finish is the last step of `main`, after the root's alpha has reached 0. Stopping the queues
    // earlier would also drop this call, and the ceremony would not end through it.
    main->Call([self] { self->Finish(); });
}

}  // namespace Modules::NewLevelUI
