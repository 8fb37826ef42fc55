#pragma once
// Makes the head look at the bound transform: late in every frame the look point follows the
// target's position smoothly (by the frame time's share, at most all the way), and each IK pass
// of the Animator on its object looks at that point with `lookWeight`. Without a target it sets
// nothing and the look point stays where it was.
#include <glm/glm.hpp>

#include "Core/MVVM/ABindingData.h"
#include "engine/Animation/IAnimatorIKReceiver.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings::Animation {

class BindAnimatorIKLook : public ABindingData<engine::Ref<engine::Transform>>, public engine::IAnimatorIKReceiver {
public:
    float lookWeight = 0.8f;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const engine::Ref<engine::Transform>& value) override { _lookTarget = value; }
    void LateUpdate() override;
    void OnAnimatorIK(int layerIndex) override;

    const glm::vec3& LookPosition() const { return _lookPos; }

private:
    engine::Ref<engine::Transform> _lookTarget;
    glm::vec3 _lookPos{0.0f};
};

}  // namespace Core::MVVM::Bindings::Animation
