#pragma once
// The lawns as one cleaning area: grass grows as tufts while the area pollutes, the mower's
// cutter runs while a cleaning is in progress, and the mean cut share over the lawns is the
// cleaning share. Every lawn needs a tuft (an empty lawn's share is not a number): a lawn
// without one is a content error at wake. Without lawns the share reads 0.
#include <functional>
#include <vector>

#include "Modules/CleaningBase/AServiceCleaningBase.h"
#include "Modules/LawnMowing/LawnCleanerModel.h"
#include "Modules/LawnMowing/LawnGrassGroup.h"
#include "Modules/LawnMowing/ModelLawnMowingCleanerOfferTrigger.h"

namespace Modules::LawnMowing {

class ServiceLawnMowing final : public CleaningBase::AServiceCleaningBase<ServiceLawnMowing, LawnCleanerModel> {
public:
    static constexpr int DefaultGrassCapacity = 2048;

    std::vector<engine::Ref<LawnGrassGroup>> _lawns;

    void Fields(engine::FieldVisitor& v) override;

    const std::vector<engine::Ref<LawnGrassGroup>>& Lawns() const { return _lawns; }
    const std::vector<engine::Ref<GrassEntity>>& GrassEntities() const { return _grassEntities; }

    float GetMowingPercentage() const;
    template <class F>
    void ForEachGrass(F&& action) const {
        for (const auto& ref : _grassEntities)
            if (GrassEntity* grass = ref.Get()) action(*grass);
    }
    // Hides every tuft that is not marked.
    void HideGrass();

protected:
    void OnAwake() override;
    void OnCleaningActiveChanged(bool isActive) override;

private:
    std::vector<engine::Ref<GrassEntity>> _grassEntities;
};

}  // namespace Modules::LawnMowing
