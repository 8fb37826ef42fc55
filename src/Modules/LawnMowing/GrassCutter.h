#pragma once
// The mower's blade: every frame while active it cuts (hides and marks) the tufts whose colliders
// overlap a sphere of `_radius` metres around it in the layers of `_grassMask`, trigger colliders
// included, at most the first 128 found; `CutPerformed` is emitted in a frame that cut any.
#include <array>
#include <cstdint>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/LawnMowing/CutAnimation.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"

namespace Modules::LawnMowing {

class GrassCutter : public Core::MVVM::AViewModel {
public:
    static constexpr int MaxResults = 128;

    CutAnimation _cutAnimation = CutAnimation::Tween;
    int32_t _grassMask = 0;  // physics layer mask of the tufts
    float _radius = 1.0f;    // metres

    Core::MVVM::ObservableCommand<> CutPerformed;

    float Radius() const { return _radius; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Update() override;

private:
    std::array<engine::Collider*, MaxResults> _results{};
};

}  // namespace Modules::LawnMowing
