/*
 * Moves one observable opacity value between clear and covered; both directions share a single
 * tween routine and differ only in end value and commands. The component publishes itself in a
 * shared container on Awake and withdraws on OnDestroy. The tween outlives the call that starts
 * it, so its steps reach the model through a Ref.
 */
#include "Modules/ScreenFade/ScreenFadeModel.h"

#include <algorithm>
#include <utility>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "engine/Object.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::ScreenFade::ScreenFadeModel, "ScreenFadeModel");

namespace Modules::ScreenFade {

Core::DependencyManagement::SingleContainer<ScreenFadeModel>& ScreenFadeModel::Container =
    Core::DependencyManagement::ZelLocator::Single<ScreenFadeModel>();

void ScreenFadeModel::Awake() { Container.Attach(this); }

void ScreenFadeModel::OnDestroy() { Container.Detach(this); }

void ScreenFadeModel::FadeIn(std::optional<float> duration, std::function<void()> callback) {
    PerformFade(FadeInStarted, FadeInCompleted, duration, 1.0f, std::move(callback));
}

void ScreenFadeModel::FadeOut(std::optional<float> duration, std::function<void()> callback) {
    PerformFade(FadeOutStated, FadeOutCompleted, duration, 0.0f, std::move(callback));
}

void ScreenFadeModel::PerformFade(Core::MVVM::ObservableCommand<>& startCommand,
                                  Core::MVVM::ObservableCommand<>& endCommand, std::optional<float> duration,
                                  float endValue, std::function<void()> callback) {
    // Both flags are raised before the start command, so its listeners already find the canvas
    // enabled and a fade in progress.
    InProgress.SetValue(true);
    CanvasEnabled.SetValue(true);
    const float seconds = duration.value_or(_defaultDuration);
    const float from = Fade.Value();
    startCommand.Emit();

    // The commands are members: the Ref tells whether they still exist.
    engine::Ref<ScreenFadeModel> self(this);
    Core::MVVM::ObservableCommand<>* end = &endCommand;
    Core::EZTween::EZ::Spawn()
        ->Tween(seconds,
                [self, from, endValue](const Core::EZTween::EZData& d) {
                    // Interpolating from the captured value avoids a jump: a fade out begun at 0.6
                    // writes 0.6 + 0.5 * (0 - 0.6) = 0.3 halfway.
                    if (ScreenFadeModel* model = self.Get())
                        model->Fade.SetValue(from + std::clamp(d.Linear, 0.0f, 1.0f) * (endValue - from));
                })
        .Call([self, end, endValue, callback = std::move(callback)]() {
            ScreenFadeModel* model = self.Get();
            if (!model) return;
            // Cleared before the end command and the callback, so a fade started from either one
            // can raise it again without this step undoing that.
            model->InProgress.SetValue(false);
            model->CanvasEnabled.SetValue(endValue > 0.0f);
            end->Emit();
            if (callback) callback();
        });
}

}  // namespace Modules::ScreenFade
