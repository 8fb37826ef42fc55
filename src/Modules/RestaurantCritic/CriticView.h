#pragma once
// The order bubble over the critic: one row per line of the order, grown in and shrunk away by
// scale, and a guide pointer at the table for the order. The bubble's canvas leaves the critic's
// hierarchy (it must not sway or turn with the body) and is kept over the critic each frame; it
// is shown and hidden with the critic, so a critic waiting in its pool shows no bubble. Rows and
// the tween queue are kept and reused from order to order.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Pointers/PointerDefinition.h"
#include "Modules/RestaurantCritic/CriticOrder.h"
#include "Modules/RestaurantCritic/UiCriticProductModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"

namespace Modules::RestaurantCritic {

class CriticView : public ::Core::MVVM::ZelBehaviour {
public:
    float _showViewDuration = 0.4f;
    float _hideViewDuration = 0.4f;
    engine::Ref<UiCriticProductModel> _productPrefab;
    engine::Ref<engine::Transform> _uiParent;
    engine::Ref<engine::Transform> _productViewRoot;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<Pointers::PointerDefinition> _pointer;

    float ShowViewDuration() const { return _showViewDuration; }
    float HideViewDuration() const { return _hideViewDuration; }
    bool IsVisible() const { return _visible; }
    const std::vector<engine::Ref<UiCriticProductModel>>& ProductDisplays() const { return _productDisplays; }

    void Setup(const CriticOrder& order, engine::Transform* anchor);
    void Show();
    void Hide();
    void Clear();
    // Returns the guide pointer of the last order to its pool.
    void RemovePointer();
    // Back to the state of a new copy: hidden at once, no rows, no pointer.
    void ResetBubble();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Animate(float duration, glm::vec3 target, bool deactivate);
    void SetCanvasActive(bool active);

    std::vector<engine::Ref<UiCriticProductModel>> _productDisplays;
    std::vector<engine::Ref<UiCriticProductModel>> _spareRows;  // hidden, for the next orders
    glm::vec3 _animateFrom{0.0f};
    glm::vec3 _animateTo{0.0f};
    glm::vec3 _defaultScale{1.0f};
    glm::vec3 _canvasOffset{0.0f};
    std::shared_ptr<::Core::EZTween::EZQueue> _sequence;
    engine::Ref<engine::Transform> _pointerTarget;
    bool _visible = false;
};

}  // namespace Modules::RestaurantCritic
