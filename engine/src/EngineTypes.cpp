// The engine's own content types. Registered from the engine's constructor so they exist in
// every program, whatever the linker keeps of the engine library.
#include "EngineTypes.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorOverrideController.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Sprite.h"
#include "engine/SphereCollider.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/Text.h"
#include "engine/TypeRegistry.h"

namespace engine::detail {

void RegisterEngineTypes() {
    static const bool done = [] {
        TypeRegistry::RegisterComponent<Collider>("Collider");
        TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
        TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
        TypeRegistry::RegisterComponent<Text>("Text");
        TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
        TypeRegistry::RegisterComponent<Image>("Image");
        TypeRegistry::RegisterComponent<Camera>("Camera");
        TypeRegistry::RegisterAsset<Sprite>("Sprite");
        TypeRegistry::RegisterComponent<SplineContainer>("SplineContainer");
        TypeRegistry::RegisterComponent<Animator>("Animator");
        TypeRegistry::RegisterAsset<AnimatorController>("AnimatorController");
        TypeRegistry::RegisterAsset<AnimatorOverrideController>("AnimatorOverrideController");
        return true;
    }();
    (void)done;
}

}  // namespace engine::detail
