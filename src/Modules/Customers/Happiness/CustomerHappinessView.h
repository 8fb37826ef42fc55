#pragma once
// A customer's smile pop-up: an image under a root that scales in and out (0.4 s, quadratic
// ease-out, real time). When created the root is hidden at scale zero and the pop-up's canvas
// leaves the customer's hierarchy for the scene root, so the customer's own transforms never
// turn or scale it; while the root shows, the canvas keeps the offset it had from the customer.
// The canvas is destroyed with the view.
#include <memory>

#include <glm/vec3.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace Modules::Customers::Happiness {

class CustomerHappinessView : public ::Core::MVVM::ZelBehaviour {
public:
    static constexpr float kScaleSeconds = 0.4f;

    engine::Ref<engine::Image> _smile;
    engine::Ref<engine::Transform> _uiParent;
    engine::Ref<engine::Canvas> _canvas;
    glm::vec3 _defaultScale{1.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetSprite(const engine::Ref<engine::Sprite>& sprite);
    void Show();
    void Hide();
    bool IsShown() const;

private:
    void Follow();

    std::shared_ptr<::Core::EZTween::EZQueue> _sequence;
    engine::Ref<engine::Transform> _anchor;  // the canvas's parent before it was detached
    glm::vec3 _offset{0.0f};                 // its position in the anchor's space
};

}  // namespace Modules::Customers::Happiness
