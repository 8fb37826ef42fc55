#pragma once
// One grass tuft of a lawn: a markable point (marked once cut) that grows from zero scale to the
// scale it woke with on Show, and shrinks back on Hide, over `_showDuration` / `_hideDuration`
// seconds with a quadratic ease-out. `Visible` turns true when a show starts and false when a
// hide ends; `Enabled` is emitted when either animation ends.
#include <memory>

#include <glm/vec3.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/Markable.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LawnMowing {

class GrassEntity : public Core::Utils::Markable {
public:
    GrassEntity();

    float _showDuration = 0.5f;  // seconds
    float _hideDuration = 0.5f;  // seconds
    engine::Ref<engine::Collider> _collider;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableCommand<> Enabled;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    glm::vec3 DefaultScale() const { return _defaultScale; }

private:
    void Animate(float duration, glm::vec3 to, bool hide);
    void Step(float eased);
    void Finish();

    glm::vec3 _defaultScale{1.0f};
    std::shared_ptr<Core::EZTween::EZQueue> _sequence;
    // One pair of steps reused by every animation: a mowed lawn animates hundreds of tufts.
    Core::EZTween::EZAction _stepAction;
    Core::EZTween::EZAction _finishAction;
    glm::vec3 _from{0.0f};
    glm::vec3 _to{0.0f};
    bool _hiding = false;
};

}  // namespace Modules::LawnMowing
