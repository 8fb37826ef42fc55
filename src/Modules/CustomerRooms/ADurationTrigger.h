#pragma once
// A hold-to-complete zone: every zone-testing actor standing inside adds its frame time while
// CanProgress holds; reaching _duration completes the hold, leaving the zone loses it. The first
// frame inside (Enter) adds nothing. With _duration 0 the progress is full from the start, so a
// progressing stay completes at once although the progress does not change.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"

namespace Modules::CustomerRooms {

class ADurationTrigger : public ::Core::MVVM::AViewModel {
public:
    float _duration = 3.0f;

    ::Core::MVVM::ObservableData<bool> InProgress{false};
    ::Core::MVVM::ObservableData<float> Progress{0.0f};
    ::Core::MVVM::ObservableCommand<> WaitingStarted;
    ::Core::MVVM::ObservableCommand<> WaitingCompleted;
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTrigger;

    float ElapsedTime() const { return _elapsedTime; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual bool CanProgress() { return true; }
    virtual void OnComplete() {}

private:
    float Computed() const;
    void OnSignal(const TriggerSystem::SignalTrigger& signal);
    void OnInProgress(const bool& inProgress);
    void OnProgress(const float& progress);
    void OnCompleted();

    float _elapsedTime = 0.0f;
    bool _listening = false;
};

}  // namespace Modules::CustomerRooms
