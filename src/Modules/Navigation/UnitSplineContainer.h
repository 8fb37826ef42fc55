#pragma once
// A unit-cell container that also carries a path: the spline on its object.
#include "Modules/Navigation/UnitCellContainer.h"
#include "engine/Object.h"
#include "engine/Splines/SplineContainer.h"

namespace Modules::Navigation {

class UnitSplineContainer : public UnitCellContainer {
public:
    // The spline on this object (looked up on first use and cached), or none.
    engine::SplineContainer* Spline() {
        if (!_splineContainer.IsAlive()) _splineContainer.Reset(GetComponent<engine::SplineContainer>());
        return _splineContainer.Get();
    }

private:
    engine::Ref<engine::SplineContainer> _splineContainer;
};

}  // namespace Modules::Navigation
