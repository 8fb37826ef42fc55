#pragma once
// The ambient visitors: every drawn delay one spawn request runs, picked among those whose spots
// are free and whose visitors fit under the maximum, ceil(happiness x MaxCount) limited to
// MinCount..MaxCount of the current settings row. The single service of its type.
//
// Choices:
//  - Without CurrentSettings nothing spawns and MaxCountForView reads 0.
//  - A request creates all its visitors or none: it is no candidate without an unlocked spawn
//    point and templates for each visitor (one warning per request).
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/VisualNpc/SpawnNpcSettings.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Customers::Happiness {
class ServiceCustomersHappiness;
}

namespace Modules::VisualNpc {

class ModelVisualNpc;
class VisualNpcSpawnRequest;

class ServiceVisualNpc : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<ServiceVisualNpc>& Container();

    engine::Ref<Progression::ProgressionNode> _node;
    std::vector<engine::Ref<VisualNpcSpawnRequest>> _requests;

    ::Core::MVVM::ObservableData<int32_t> CurrentCount{0};
    ::Core::MVVM::ObservableData<std::optional<SpawnNpcSettings>> CurrentSettings{};

    bool IsUnlocked() const;
    int32_t MaxCount() const { return GetMaxNpcCount(); }
    int32_t MaxCountForView() const { return CurrentSettings.Value() ? CurrentSettings.Value()->MaxCount() : 0; }
    static Customers::Happiness::ServiceCustomersHappiness& CustomersHappiness();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Register(ModelVisualNpc& visitor);
    void Unregister(ModelVisualNpc& visitor);
    bool CanPerformRequest(VisualNpcSpawnRequest& request);
    bool TryGetRandomAvailableRequest(VisualNpcSpawnRequest*& request);
    void Spawn();
    void UpdateTimer();
    // 0 without settings.
    int32_t GetMaxNpcCount() const;
    // The maximum for a happiness and a row.
    static int32_t MaxFor(float happiness, const SpawnNpcSettings& settings);
    float RandomDelay() const { return _randomDelay; }

private:
    void OnSettings(const std::optional<SpawnNpcSettings>& settings);

    std::vector<engine::Ref<ModelVisualNpc>> _allNpcList;
    std::vector<VisualNpcSpawnRequest*> _candidates;
    float _elapsedTime = 0.0f;
    float _randomDelay = 0.0f;
    std::optional<SpawnNpcSettings> _lastSettings;
    int32_t _reservedCount = 0;  // the visitors each template's pool was filled to
};

}  // namespace Modules::VisualNpc
