#pragma once
// The global happiness bar: each frame the fill closes the share clamp(_lerpSpeed x dt, 0, 1)
// of its gap to the target (dt in game seconds), so it never overshoots; the smile shows the
// face of the value's row.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Customers/Happiness/UiCustomersHappinessBarModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"

namespace Modules::Customers::Happiness {

class UiCustomersHappinessBarView : public ::Core::MVVM::ZelBehaviour {
public:
    float _lerpSpeed = 10.0f;  // share of the gap per second, >= 0
    engine::Ref<engine::Image> _happinessFill;
    engine::Ref<engine::Image> _smile;
    float _endHappinessValue = 0.0f;  // the fill's target, 0..1

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetTarget(float value) { _endHappinessValue = value; }
    void UpdateHappinessImmediate(float value);
    void SetSmile(const engine::Ref<engine::Sprite>& sprite);
    float Fill() const;
};

}  // namespace Modules::Customers::Happiness
