#pragma once
// The order bubble over a VIP: the item's icon, the count still missing and the time left. Show
// and Hide scale it over 0.4 s with a quadratic ease-out from wherever it is, so one interrupting
// the other starts from the scale reached; a hidden bubble is inactive.
#include <string>

#include <glm/glm.hpp>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::VipCustomer::UI {

class VipCustomerView : public engine::Behaviour {
public:
    static constexpr float TweenDuration = 0.4f;  // seconds of game time

    engine::Ref<engine::Image> _stackableIcon;
    engine::Ref<engine::Text> _requiredCountOutput;
    engine::Ref<engine::Text> _timerTextOutput;
    engine::Ref<engine::Transform> _uiParent;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void UpdateView(engine::Sprite* icon, const std::string& text);
    void UpdateTimerText(const std::string& text);
    void Show();
    // Hidden at once, as after Awake (a pooled VIP's next visit).
    void ResetBubble();
    void Hide();
    bool Tweening() const { return _tweening; }

private:
    void Begin(glm::vec3 to, bool hideAtEnd);

    glm::vec3 _defaultScale{1.0f};
    glm::vec3 _from{0.0f};
    glm::vec3 _to{0.0f};
    float _elapsed = 0.0f;
    bool _tweening = false;
    bool _hideAtEnd = false;
};

}  // namespace Modules::VipCustomer::UI
