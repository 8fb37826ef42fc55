#pragma once
// While its bound boolean is true the viewpoint on this object is focused, swinging from a
// random offset pose into its authored pose; false finishes a running swing at once and forgets
// the viewpoint.
#include <memory>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ABindingData.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/FieldVisitor.h"

namespace Modules::ViewpointSystem {

class BindFocusViewpoint : public Core::MVVM::ABindingData<bool> {
public:
    float randomTurnAngle = 0;
    float randomTurnOffset = 0;
    float randomTurnDuration = 0;

    Viewpoint* Point() { return ResolveComponent<Viewpoint>(false); }

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
    void OnDestroy() override;

private:
    std::shared_ptr<Core::EZTween::EZQueue> _ez;
};

}  // namespace Modules::ViewpointSystem
