#pragma once
// The lawn mower: a cleaner robot with a grass cutter; `MowingPerformed` follows the cutter's
// cuts at most once per `_mowingCommandBlockTime` seconds (for bindings: sound, particles).
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/CleaningBase/ACleanerBase.h"
#include "Modules/LawnMowing/GrassCutter.h"

namespace Modules::LawnMowing {

class ModelLawnMowingCleanerOfferTrigger;

class LawnCleanerModel final : public CleaningBase::ACleanerBase<LawnCleanerModel, ModelLawnMowingCleanerOfferTrigger> {
public:
    float _mowingCommandBlockTime = 0.1f;  // seconds
    engine::Ref<GrassCutter> _grassCutter;

    Core::MVVM::ObservableCommand<> MowingPerformed;

    bool IsCommandBlocked() const { return _timer > 0; }
    GrassCutter* Cutter() const { return _grassCutter.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnDestroyOverride() override;

private:
    void OnCut();

    float _timer = 0;  // seconds
    bool _listening = false;
};

}  // namespace Modules::LawnMowing
