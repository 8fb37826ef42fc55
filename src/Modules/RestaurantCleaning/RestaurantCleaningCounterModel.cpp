/*
 * Links the pollution and cleaning state of the restaurant service to the dirt meshes. Pollution
 * arrives through OnPollution and becomes alpha and visibility; while a cleaning runs, Update
 * sends the share computed from the paint coverage back to the service. OnCleaned fades the dirt,
 * refills the paint and then asks the service to restore. `_currentAlpha` is shared by all of
 * these steps and is written only by OnPollution. Unlocking a mesh reapplies alpha and visibility
 * and rebuilds the coverage list.
 */
#include "Modules/RestaurantCleaning/RestaurantCleaningCounterModel.h"

#include <algorithm>
#include <stdexcept>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "Modules/RestaurantCleaning/ServiceRestaurantCleaning.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCleaning::RestaurantCleaningCounterModel, "RestaurantCleaningCounterModel");

namespace Modules::RestaurantCleaning {

using Core::EZTween::EZData;
using Core::Utils::MaterialType;

void RestaurantCleaningCounterModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_materialModifyType", _materialModifyType);
    v.Field("_fadeOutDuration", _fadeOutDuration);
    v.Field("_maxAlpha", _maxAlpha);
    v.Field("_paintableMeshes", _paintableMeshes);
    v.Field("_counterEvent", _counterEvent);
}

void RestaurantCleaningCounterModel::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("PollutionMeshesVisible", PollutionMeshesVisible);
}

ServiceRestaurantCleaning& RestaurantCleaningCounterModel::Service() {
    return *ServiceRestaurantCleaning::Container().Resolve();
}

void RestaurantCleaningCounterModel::Start() {
    ServiceRestaurantCleaning& service = Service();
    for (const auto& ref : _paintableMeshes)
        if (PaintableMeshModel* mesh = ref.Get()) mesh->IsUnlocked().AddListener<&RestaurantCleaningCounterModel::OnUnlockChanged>(this);
    // Opens the gate in OnUnlockChanged, so the call below does one full setup after all meshes
    // are subscribed.
    _initialized = true;
    OnUnlockChanged(true);
    service.PollutionPercentage().AddListener<&RestaurantCleaningCounterModel::OnPollution>(this);
    service.Cleaned().AddListener<&RestaurantCleaningCounterModel::OnCleaned>(this);
    PollutionMeshesVisible.AddListener<&RestaurantCleaningCounterModel::OnVisible>(this);
    _subscribed = true;
}

void RestaurantCleaningCounterModel::OnDestroy() {
    // Comes before the `_subscribed` test and stops the fade, whose callbacks would otherwise act
    // on a destroyed model.
    if (_sequence) _sequence->Clear();
    if (!_subscribed) return;
    for (const auto& ref : _paintableMeshes)
        if (PaintableMeshModel* mesh = ref.Get())
            if (mesh->_node) mesh->IsUnlocked().RemoveListener<&RestaurantCleaningCounterModel::OnUnlockChanged>(this);
    // The service may be gone already at teardown, so the result is tested before use.
    if (ServiceRestaurantCleaning* service = ServiceRestaurantCleaning::Container().Resolve(true).Get()) {
        service->PollutionPercentage().RemoveListener<&RestaurantCleaningCounterModel::OnPollution>(this);
        service->Cleaned().RemoveListener<&RestaurantCleaningCounterModel::OnCleaned>(this);
    }
    PollutionMeshesVisible.RemoveListener<&RestaurantCleaningCounterModel::OnVisible>(this);
}

// The passed value is ignored, because it does not tell which mesh changed; each mesh's own state
// is read again.
void RestaurantCleaningCounterModel::OnUnlockChanged(const bool&) {
    if (!_initialized) return;
    ApplyAlpha(_currentAlpha);
    OnVisible(PollutionMeshesVisible.Value());
    engine::PaintCoverage* coverage = _counterEvent.Get();
    if (!coverage) return;
    // Rebuilt from empty, so no counter is added twice by repeated calls and locked meshes do not
    // weigh on the ratio.
    coverage->Clear();
    for (const auto& ref : _paintableMeshes) {
        PaintableMeshModel* mesh = ref.Get();
        if (!mesh || !mesh->IsUnlocked().Value()) continue;
        if (engine::PaintChannelCounter* counter = mesh->Counter()) coverage->Add(counter);
    }
}

void RestaurantCleaningCounterModel::OnPollution(const float& share) {
    // With `_maxAlpha` 0.8 and a share of 0.5 the alpha is 0.4. It is applied before the meshes
    // are shown, so they do not appear with the previous alpha.
    _currentAlpha = _maxAlpha * share;
    ApplyAlpha(_currentAlpha);
    PollutionMeshesVisible.SetValue(share > 0.0f);
}

void RestaurantCleaningCounterModel::ApplyAlpha(float alpha) {
    for (const auto& ref : _paintableMeshes) {
        PaintableMeshModel* mesh = ref.Get();
        // Locked meshes keep their old alpha; OnUnlockChanged brings them up to date once they
        // unlock.
        if (!mesh || !mesh->IsUnlocked().Value()) continue;
        engine::PaintSurface* surface = mesh->Mesh();
        engine::Renderer* renderer = surface ? surface->renderer() : mesh->GetComponent<engine::Renderer>();
        if (!renderer) continue;
        switch (_materialModifyType) {
            case MaterialType::NonShared:
                for (engine::Material* material : renderer->materials())
                    if (material) material->color.a = alpha;
                break;
            case MaterialType::Shared:
                for (int slot = 0; slot < renderer->materialCount(); ++slot)
                    if (engine::Material* material = renderer->sharedMaterialAt(slot)) material->color.a = alpha;
                break;
            default:
                // Reached only for an unlocked mesh with a renderer, so a bad setting can go
                // unnoticed until then.
                throw std::out_of_range("_materialModifyType");
        }
    }
}

void RestaurantCleaningCounterModel::OnVisible(const bool& visible) {
    for (const auto& ref : _paintableMeshes) {
        PaintableMeshModel* mesh = ref.Get();
        if (!mesh) continue;
        engine::PaintSurface* surface = mesh->Mesh();
        engine::Renderer* renderer = surface ? surface->renderer() : mesh->GetComponent<engine::Renderer>();
        // When hiding, the unlock state is not read, so this also works for a mesh without a node.
        if (renderer) renderer->SetEnabled(visible && mesh->IsUnlocked().Value());
    }
}

void RestaurantCleaningCounterModel::Update() {
    ServiceRestaurantCleaning& service = Service();
    // Stops writing the share once the floor is cleaned, so the fade and the repaint do not feed
    // back into it.
    if (!service.IsInProgress().Value() || service.IsCleaned().Value()) return;
    float share = 0.0f;
    // With no visible dirt the share is 0 and the coverage is not consulted.
    if (_currentAlpha > 0.0f) {
        const engine::PaintCoverage* coverage = _counterEvent.Get();
        // Without counters there is no ratio to use, so the service keeps its last share.
        if (!coverage || coverage->counters.empty()) return;
        // A coverage ratio of 0.25 gives 0.75; the clamp holds the result within 0 to 1.
        share = std::clamp(1.0f - coverage->Ratio(), 0.0f, 1.0f);
    }
    service.CleaningPercentage().SetValue(share);
}

void RestaurantCleaningCounterModel::OnCleaned() {
    // Ends Update's reporting before the fade starts.
    Service().IsInProgress().SetValue(false);
    // A fade still pending is dropped, so its final call cannot restore a second time.
    if (_sequence) _sequence->Clear();
    _sequence = Core::EZTween::EZ::Spawn();
    engine::Ref<RestaurantCleaningCounterModel> self(this);
    _sequence
        ->Tween(_fadeOutDuration,
                [self](const EZData& d) { self->ApplyAlpha(std::clamp(self->_currentAlpha - d.QuadOut(), 0.0f, 1.0f)); })
        .Call([self] {
            // The paint is refilled while the dirt is faded out, so its return is not seen, and
            // before the service restores the area.
            self->RestorePaint();
            Service().Restore();
        });
}

bool RestaurantCleaningCounterModel::IsFading() const { return _sequence && !_sequence->IsRunning(); }

// Covers locked meshes too, unlike ApplyAlpha.
void RestaurantCleaningCounterModel::RestorePaint() {
    for (const auto& ref : _paintableMeshes)
        if (PaintableMeshModel* mesh = ref.Get())
            if (engine::PaintSurface* surface = mesh->Mesh()) surface->Clear({1.0f, 1.0f, 1.0f, 1.0f});
    // A second pass, so every surface is already white before any counter is told to recount.
    for (const auto& ref : _paintableMeshes)
        if (PaintableMeshModel* mesh = ref.Get())
            if (engine::PaintChannelCounter* counter = mesh->Counter()) counter->MarkReaderDirty();
}

}  // namespace Modules::RestaurantCleaning
