#pragma once
// A car on the map: shown or hidden by switching every renderer below it (every car starts
// hidden), and put back to the pose it had when created.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "engine/Object.h"
#include "engine/Rendering/Renderer.h"

namespace Modules::LevelsMap {

class PlayerCarModel : public ::Core::MVVM::AViewModel {
public:
    ::Core::MVVM::ObservableData<bool> Visible{false};
    glm::vec3 DefaultLocalPosition{0.0f};
    glm::quat DefaultLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Restore();
    void OnVisible(const bool& visible);

private:
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    bool _listening = false;
};

}  // namespace Modules::LevelsMap
