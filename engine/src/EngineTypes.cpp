// The engine's own content types. Registered from the engine's constructor so they exist in
// every program, whatever the linker keeps of the engine library.
#include "EngineTypes.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorOverrideController.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavigationSettings.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Cloth.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Painting/PaintChannelCounter.h"
#include "engine/Painting/PaintCoverage.h"
#include "engine/Painting/PaintSurface.h"
#include "engine/Painting/SurfacePainter.h"
#include "engine/ParticleSystem.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Rendering/Sprite.h"
#include "engine/SphereCollider.h"
#include "engine/Splines/SplineContainer.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace engine::detail {

// Registers each type under the string it is given, which here matches the class name. The Engine
// constructor calls this before it creates its scene manager, and again for each further engine,
// so repeated calls have to cost nothing and change nothing. A new engine type needs a line in the
// list below and its header included above, because the registration templates take the type
// itself as their argument.
void RegisterEngineTypes() {
    // The initialiser of a function-local static runs on the first call only, and C++ makes other
    // threads wait until it has finished. If a registration throws, the static stays uninitialised
    // and the next call runs the list again from the top. Nothing in the list may call
    // RegisterEngineTypes, since entering the initialiser again on the same thread is undefined
    // behaviour.
    static const bool done = [] {
        // Classes attached to game objects go through RegisterComponent. The general Collider is
        // registered beside its box, sphere and capsule forms, so each of the four has a name of
        // its own.
        TypeRegistry::RegisterComponent<Collider>("Collider");
        TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
        TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
        TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
        TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody");
        TypeRegistry::RegisterComponent<HingeJoint>("HingeJoint");
        TypeRegistry::RegisterComponent<Cloth>("Cloth");
        TypeRegistry::RegisterComponent<Text>("Text");
        TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
        TypeRegistry::RegisterComponent<Image>("Image");
        TypeRegistry::RegisterComponent<RawImage>("RawImage");
        TypeRegistry::RegisterComponent<Camera>("Camera");
        TypeRegistry::RegisterComponent<NavMeshAgent>("NavMeshAgent");
        TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
        TypeRegistry::RegisterComponent<Canvas>("Canvas");
        TypeRegistry::RegisterComponent<CanvasScaler>("CanvasScaler");
        TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
        TypeRegistry::RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
        TypeRegistry::RegisterComponent<Button>("Button");
        TypeRegistry::RegisterComponent<ScrollRect>("ScrollRect");
        TypeRegistry::RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
        TypeRegistry::RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
        TypeRegistry::RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
        TypeRegistry::RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
        TypeRegistry::RegisterComponent<LayoutElement>("LayoutElement");
        // Shared data, such as sprites, meshes, materials, audio clips and animator controllers,
        // goes through RegisterAsset instead. The two kinds are mixed in this list, so choose the
        // call by what the class is and not by its neighbours.
        TypeRegistry::RegisterAsset<Sprite>("Sprite");
        TypeRegistry::RegisterComponent<SplineContainer>("SplineContainer");
        TypeRegistry::RegisterComponent<Animator>("Animator");
        TypeRegistry::RegisterAsset<AnimatorController>("AnimatorController");
        TypeRegistry::RegisterAsset<AnimatorOverrideController>("AnimatorOverrideController");
        TypeRegistry::RegisterAsset<Mesh>("Mesh");
        TypeRegistry::RegisterAsset<Material>("Material");
        TypeRegistry::RegisterComponent<MeshFilter>("MeshFilter");
        TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
        TypeRegistry::RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
        TypeRegistry::RegisterComponent<SpriteRenderer>("SpriteRenderer");
        TypeRegistry::RegisterComponent<Light>("Light");
        TypeRegistry::RegisterAsset<AudioClip>("AudioClip");
        TypeRegistry::RegisterComponent<AudioSource>("AudioSource");
        TypeRegistry::RegisterAsset<NavigationSettings>("NavigationSettings");
        TypeRegistry::RegisterComponent<PaintSurface>("PaintSurface");
        TypeRegistry::RegisterComponent<PaintChannelCounter>("PaintChannelCounter");
        TypeRegistry::RegisterComponent<PaintCoverage>("PaintCoverage");
        TypeRegistry::RegisterComponent<SurfacePainter>("SurfacePainter");
        // The value itself carries no information; the lambda returns something only so that a
        // static can be initialised from it, and that is what limits the list to one run.
        return true;
    }();
    (void)done;
}

}  // namespace engine::detail
