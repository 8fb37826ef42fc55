#pragma once
// A cleaning area of the restaurant (the floor, the lawn) as its robot and displays see it.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"

namespace Modules::CleaningBase {

class ICleaner;

class IServiceCleaning {
public:
    virtual ~IServiceCleaning() = default;

    virtual float PlayerSpeedWithCleaner() const = 0;
    virtual Core::MVVM::ObservableData<bool>& IsInProgress() = 0;
    virtual Core::MVVM::ObservableData<bool>& IsPolluted() = 0;
    virtual Core::MVVM::ObservableData<float>& PollutionPercentage() = 0;
    virtual Core::MVVM::ObservableData<float>& CleaningPercentage() = 0;
    virtual Core::MVVM::ObservableData<bool>& IsCleaned() = 0;
    virtual Core::MVVM::ObservableCommand<>& Polluted() = 0;
    virtual Core::MVVM::ObservableCommand<>& Cleaned() = 0;
    virtual Core::MVVM::ObservableData<bool>& ArrowVisible() = 0;
    virtual void EnterManual() = 0;
    virtual ICleaner* GetCleaner() = 0;
    virtual void Restore() = 0;
};

}  // namespace Modules::CleaningBase
