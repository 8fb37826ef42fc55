#pragma once
// The floor's dirt: its meshes fade in with the pollution share (alpha `_maxAlpha` × share on the
// unlocked meshes' materials, hidden at share 0), the share of erased dirt over the unlocked
// meshes' counters is the area's cleaning share while a cleaning runs, and a cleaned floor fades
// its dirt out over `_fadeOutDuration`, clears the paint to white and restores the area.
//
// The fade belongs to this model: destroyed mid-fade, it restores nothing.
#include <memory>
#include <vector>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/MaterialType.h"
#include "Modules/RestaurantCleaning/PaintableMeshModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Painting/PaintCoverage.h"

namespace Modules::RestaurantCleaning {

class ServiceRestaurantCleaning;

class RestaurantCleaningCounterModel : public Core::MVVM::AViewModel {
public:
    Core::Utils::MaterialType _materialModifyType = Core::Utils::MaterialType::NonShared;
    float _fadeOutDuration = 0.4f;  // seconds
    float _maxAlpha = 1.0f;         // 0..1
    std::vector<engine::Ref<PaintableMeshModel>> _paintableMeshes;
    engine::Ref<engine::PaintCoverage> _counterEvent;

    Core::MVVM::ObservableData<bool> PollutionMeshesVisible{false};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float CurrentAlpha() const { return _currentAlpha; }
    bool IsFading() const;
    // Clears every dirt mesh to white and recounts.
    void RestorePaint();

private:
    static ServiceRestaurantCleaning& Service();

    void OnUnlockChanged(const bool&);
    void OnPollution(const float& share);
    void OnCleaned();
    void OnVisible(const bool& visible);
    void ApplyAlpha(float alpha);

    std::shared_ptr<Core::EZTween::EZQueue> _sequence;
    float _currentAlpha = 0;
    bool _initialized = false;
    bool _subscribed = false;
};

}  // namespace Modules::RestaurantCleaning
