/*
 * Runs the popup's entrance as a tween queue, set off by the popup model's announcement of a new
 * restaurant. The durations are tunable fields, and the commands mark the stages so that other
 * code can follow the entrance without knowing its timings.
 */
#pragma once
// The popup's entrance: after a delay the backdrop darkens, the icon pops in and settles, then
// the header and button fade in and the button takes touches.
#include <memory>

#include <glm/vec3.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/LevelsMap/UiNewCafePopupModel.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace Modules::LevelsMap {

class UiNewCafePopupAnimation : public ::Core::MVVM::AViewModel {
public:
    float _animationDelay = 0.5f;
    float _fadeInDuration = 0.5f;
    // At 0.98 the backdrop stops just short of opaque, so 2% of what lies behind still shows.
    float _fadeInAlpha = 0.98f;
    float _scaleIconDurationIn = 0.3f;
    float _scaleIconDurationOut = 0.2f;
    // Peak of the icon's pop: with 1.25, an icon of scale 1 grows to 1.25 before settling.
    float _scaleFactor = 1.25f;
    float _appearingDuration = 0.5f;
    engine::Ref<UiNewCafePopupModel> _popupModel;
    engine::Ref<engine::Image> _fade;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::CanvasGroup> _buttonAndHeaderGroup;

    ::Core::MVVM::ObservableCommand<> AnimationStarted;
    ::Core::MVVM::ObservableCommand<> FadeInStarted;
    ::Core::MVVM::ObservableCommand<> IconAppearingStarted;
    ::Core::MVVM::ObservableCommand<> IconAppearingCompleted;
    ::Core::MVVM::ObservableCommand<> AnimationCompleted;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnDataChanged();

private:
    glm::vec3 _defaultIconScale{1.0f};
    // Held as a member so the running entrance can still be reached after OnDataChanged returns.
    std::shared_ptr<::Core::EZTween::EZQueue> _sequence;
    // Kept apart from _popupModel, so listeners can be removed from the model they were added to
    // even if that field changes.
    engine::Ref<UiNewCafePopupModel> _listened;
};

}  // namespace Modules::LevelsMap
