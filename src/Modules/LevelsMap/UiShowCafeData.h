#pragma once
// The screen cards over the plots of the browsed map (not during a presentation): one per plot
// of every floor with an unlocked plot, each first among its siblings, placed late in every
// frame at the map camera's screen point of its plot's card point.
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/UiCafeDataModel.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering/Camera.h"
#include "engine/Transform.h"

namespace Modules::LevelsMap {

class UiShowCafeData : public ::Core::MVVM::ZelBehaviour {
public:
    static ::Core::DependencyManagement::SingleContainer<UiShowCafeData>& Container();

    engine::Ref<engine::GameObject> _uiCafeDataModelPrefab;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Camera> _camera;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void OnMapVisible(const bool& visible);
    void Clear();
    const std::vector<engine::Ref<UiCafeDataModel>>& Cards() const { return _uiCafeDataModels; }

private:
    void Place(UiCafeDataModel& card) const;

    std::vector<engine::Ref<UiCafeDataModel>> _uiCafeDataModels;
    bool _listening = false;
};

}  // namespace Modules::LevelsMap
