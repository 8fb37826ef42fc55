#pragma once
// Shows the progress bar of the area named by `_cleaningType` while the player cleans it by hand:
// from 0 at the start, following the cleaning share, to 1 at the end, hidden
// `_hideProgressBarDelay` seconds later; share changes after the end do not move it.
#include "Core/MVVM/AViewModel.h"
#include "Modules/CleaningBase/CleaningType.h"
#include "Modules/CleaningBase/UiCleaningDisplayModel.h"
#include "Modules/CleaningBase/UiCleaningDisplayView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::CleaningBase {

class ICleaner;
class IServiceCleaning;

class UiCleaningDisplayPresenter : public engine::Behaviour {
public:
    CleaningType _cleaningType = CleaningType::Pollution;
    float _hideProgressBarDelay = 1.0f;  // seconds
    engine::Ref<UiCleaningDisplayModel> _model;
    engine::Ref<UiCleaningDisplayView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    // The area's service, resolved at each use.
    IServiceCleaning& Service() const;
    IServiceCleaning* TryService() const;

    void OnStarted();
    void OnCompleted();
    void OnShare(const float& share);
    engine::Task<> HideLater();

    engine::Ref<ICleaner> _cleaner;  // the robot listened to
    bool _subscribed = false;
};

}  // namespace Modules::CleaningBase
