#pragma once
// Where ambient visitors appear (a single service): a random unlocked point, or the point nearest
// a position whether locked or not.
#include <vector>

#include <glm/glm.hpp>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Modules/VisualNpc/ProgressionSpawnPoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class VisualNpcSpawnPoints : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<VisualNpcSpawnPoints>& Container();

    std::vector<engine::Ref<ProgressionSpawnPoint>> _spawnPoints;

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_spawnPoints", _spawnPoints);
    }
    void Awake() override;
    void OnDestroy() override;

    ProgressionSpawnPoint* GetRandomSpawnPoint();
    ProgressionSpawnPoint* GetClosestSpawnPoint(glm::vec3 position) const;
    bool AnyUnlocked() const;

private:
    std::vector<ProgressionSpawnPoint*> _temp;
};

}  // namespace Modules::VisualNpc
