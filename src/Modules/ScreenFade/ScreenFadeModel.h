#pragma once
// The single full-screen cover hiding the screen while cameras or scenes swap behind it. Fade is
// the cover's opacity (0 clear, 1 covered); FadeIn covers, FadeOut clears, each over the given
// duration (default 0.4 s) of real time from wherever Fade is now, announcing its start and end
// and calling the caller back after the end command's listeners.
//
// A fade is never cancelled: a second one started meanwhile runs its own queue from the current
// Fade; both write Fade until each has run its own end step, and the later to finish leaves its
// end value. Each callback runs once. A model destroyed mid-fade stops writing and calls nobody.
#include <functional>
#include <optional>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/FieldVisitor.h"

namespace Modules::ScreenFade {

class ScreenFadeModel : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<ScreenFadeModel>& Container;

    float _defaultDuration = 0.4f;

    Core::MVVM::ObservableData<float> Fade{0.0f};
    Core::MVVM::ObservableData<bool> CanvasEnabled{false};
    Core::MVVM::ObservableData<bool> InProgress{false};
    Core::MVVM::ObservableCommand<> FadeInStarted;
    Core::MVVM::ObservableCommand<> FadeInCompleted;
    Core::MVVM::ObservableCommand<> FadeOutStated;
    Core::MVVM::ObservableCommand<> FadeOutCompleted;

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_defaultDuration", _defaultDuration);
    }
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Fade", Fade);
        v.Property("CanvasEnabled", CanvasEnabled);
        v.Property("InProgress", InProgress);
        v.Property("FadeInStarted", FadeInStarted);
        v.Property("FadeInCompleted", FadeInCompleted);
        v.Property("FadeOutStated", FadeOutStated);
        v.Property("FadeOutCompleted", FadeOutCompleted);
    }

    void Awake() override;
    void OnDestroy() override;

    void FadeIn(std::optional<float> duration = std::nullopt, std::function<void()> callback = {});
    void FadeOut(std::optional<float> duration = std::nullopt, std::function<void()> callback = {});

private:
    void PerformFade(Core::MVVM::ObservableCommand<>& startCommand, Core::MVVM::ObservableCommand<>& endCommand,
                     std::optional<float> duration, float endValue, std::function<void()> callback);
};

}  // namespace Modules::ScreenFade
