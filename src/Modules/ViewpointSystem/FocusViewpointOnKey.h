#pragma once
// Debug: releasing `key` toggles the nearest viewpoint on or off the camera stack.
#include <string>

#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/FieldVisitor.h"

namespace Modules::ViewpointSystem {

class FocusViewpointOnKey : public Core::MVVM::ComponentBehaviour<Viewpoint> {
public:
    std::string key;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Modules::ViewpointSystem
