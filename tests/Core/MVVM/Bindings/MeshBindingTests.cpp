/*
 * Checks the bindings that carry model values into renderers, materials, meshes and blend shapes.
 * An integer selects a material or a gradient, a float or colour is written into a material
 * property, and a ratio becomes a blend shape weight. Much depends on which material is written:
 * some bindings change the renderer's own copy, read through material() or materials(), while
 * BindMaterialFloat changes the shared asset itself. Values and indexes outside their range are
 * also fed in, to check that they are clamped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "BindingFixture.h"
#include "Core/MVVM/Bindings/Mesh/BindBlendShape.h"
#include "Core/MVVM/Bindings/Mesh/BindMaterialFloat.h"
#include "Core/MVVM/Bindings/Mesh/BindMesh.h"
#include "Core/MVVM/Bindings/Mesh/BindMeshColor.h"
#include "Core/MVVM/Bindings/Mesh/BindMeshColorRandomGradientFloat.h"
#include "Core/MVVM/Bindings/Mesh/BindMeshMaterialFloat.h"
#include "Core/MVVM/Bindings/Mesh/BindMeshMaterialInt.h"
#include "Core/MVVM/Bindings/Mesh/BindSkinnedMaterialInt.h"
#include "Core/Utils/GradientPalette.h"
#include "engine/Gradient.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"

using namespace Core::MVVM::Bindings::Mesh;

namespace {

class MeshBindingTest : public bindings_test::BindingTest {
protected:
    MeshBindingTest() {
        for (int i = 0; i < 3; ++i) levels[i].setName("level" + std::to_string(i));
    }
    // Held by value, so the addresses stay fixed during a test; the checks on sharedMaterial()
    // compare against them.
    engine::Material levels[3];
};

TEST_F(MeshBindingTest, MaterialByLevelFollowsALevelChangeClampedToTheList) {
    auto& bind = Bind<BindMeshMaterialInt>("Level");
    bind.levels = {levels[0], levels[1], levels[2]};
    auto& renderer = bind.gameObject().AddComponent<engine::MeshRenderer>();
    Activate(bind);
    EXPECT_EQ(renderer.sharedMaterial(), &levels[0]);
    struct Case {
        int32_t level;
        int expected;
    };
    // With three entries the usable indexes are 0 to 2, so 7 selects entry 2 and -1 selects entry
    // 0.
    for (const Case c : {Case{1, 1}, {2, 2}, {7, 2}, {-1, 0}}) {
        model.Level.SetValue(c.level);
        EXPECT_EQ(renderer.sharedMaterial(), &levels[c.expected]) << c.level;
    }

    // The last case, -1, left levels[0] on the renderer, so that is the material which must remain
    // when level 1 points to the empty slot.
    bind.levels = {levels[0], nullptr};  // an empty slot leaves the current material
    model.Level.SetValue(1);
    EXPECT_EQ(renderer.sharedMaterial(), &levels[0]);
    // An empty list has no nearest index to clamp to, so the renderer again keeps what it has.
    bind.levels.clear();
    model.Level.SetValue(0);
    EXPECT_EQ(renderer.sharedMaterial(), &levels[0]);

    // The test adds no renderer to this object. It expects to find a SkinnedMeshRenderer there
    // once the binding has run.
    auto& skinned = Bind<BindSkinnedMaterialInt>("Level");
    skinned.levels = {levels[0], levels[1]};
    Activate(skinned);
    model.Level.SetValue(1);
    EXPECT_EQ(skinned.gameObject().GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial(), &levels[1]);
}

TEST_F(MeshBindingTest, PaletteColourBySkinAtProgressZeroHalfAndOne) {
    Core::Utils::GradientPalette palette;
    // The first gradient runs from red to green and the second from black to white. Neither has
    // alpha keys, and the expected colours show that alpha is then 1.
    palette.items = {engine::Gradient({{glm::vec3(1, 0, 0), 0}, {glm::vec3(0, 1, 0), 1}}, {}),
                     engine::Gradient({{glm::vec3(0, 0, 0), 0}, {glm::vec3(1, 1, 1), 1}}, {})};
    // This binding takes two property names, one for progress and one for the skin, so its object
    // is built by hand. The order matters: inactive first, then all the fields, and activation
    // last.
    auto& go = Create("Chair");
    go.SetActive(false);
    go.transform().SetParent(&root.transform());
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterials({&levels[0], &levels[1]});
    auto& bind = go.AddComponent<BindMeshColorRandomGradientFloat>();
    bind.reference.property = "Ratio";
    bind.skinReference.property = "Level";
    bind.matIndex = 1;
    bind.colorName = "_Tint";
    bind.gradientPalette = palette;
    go.SetActive(true);
    auto tint = [&] { return renderer.materials()[1]->GetColor("_Tint"); };
    struct Case {
        float progress;
        glm::vec4 colour;
    };
    for (const Case& c : {Case{0, {1, 0, 0, 1}}, {0.5f, {0.5f, 0.5f, 0, 1}}, {1, {0, 1, 0, 1}}}) {
        model.Ratio.SetValue(c.progress);
        EXPECT_NEAR(glm::length(tint() - c.colour), 0, 1e-5) << c.progress;
    }
    // Progress is still 1 from the last case, and the second gradient ends in white. White
    // therefore appears without Ratio being set again.
    model.Level.SetValue(1);  // a skin change recolours at once
    EXPECT_NEAR(glm::length(tint() - glm::vec4(1)), 0, 1e-5);
    EXPECT_EQ(levels[1].GetColor("_Tint"), glm::vec4(0)) << "the renderer's own copy changes, not the asset";

    model.Level.SetValue(5);  // outside the palette: the last gradient, one warning
    model.Level.SetValue(6);
    EXPECT_NEAR(glm::length(tint() - glm::vec4(1)), 0, 1e-5);
    // The first count shows that the warning names 5, the first bad index. The second shows that 6
    // added no warning of its own.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Skin index 5 is outside 0..1"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(MeshBindingTest, AMissingGradientReferenceIsSkippedWithoutFailing) {
    Core::Utils::GradientPalette palette;
    palette.items = {engine::Gradient()};
    auto& go = Create("Lamp");
    go.SetActive(false);
    go.transform().SetParent(&root.transform());
    auto& bind = go.AddComponent<BindMeshColorRandomGradientFloat>();
    bind.reference.property = "Ratio";
    // The model is expected to have no property with this name, so progress arrives but there is
    // never a skin to choose a gradient with.
    bind.skinReference.property = "NoSuchSkin";
    bind.colorName = "_Tint";
    bind.gradientPalette = palette;
    go.SetActive(true);
    model.Ratio.SetValue(0.5f);
    EXPECT_EQ(go.GetComponent<engine::MeshRenderer>(), nullptr) << "nothing coloured without a skin";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    // The binding did find Ratio, so it must give up that subscription when its object goes, even
    // though its other reference was never resolved. A frame is stepped before the listeners are
    // counted.
    engine().Destroy(&go);
    Step();
    EXPECT_EQ(model.Ratio.ListenerCount(), 0u);
}

TEST_F(MeshBindingTest, ColourAndNumberBindingsClampTheirMaterialIndexWithOneWarning) {
    auto& colour = Bind<BindMeshColor>("Tint");
    // Two materials allow the indexes 0 and 1, so 4 is clamped to 1 and the second material gets
    // the colour.
    colour.matIndex = 4;
    auto& renderer = colour.gameObject().AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterials({&levels[0], &levels[1]});
    Activate(colour);
    model.Tint.SetValue({0.2f, 0.3f, 0.4f, 1});
    EXPECT_EQ(renderer.materials()[1]->color, glm::vec4(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Material index 4 is outside 0..1; using 1"), 1);

    // Both bindings start from the same asset, one through a renderer and one directly. The
    // different property names, _Fill and _Glow, let the checks tell which of the two wrote to the
    // asset.
    auto& own = Bind<BindMeshMaterialFloat>("Ratio");
    own.colorName = "_Fill";
    own.gameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(&levels[2]);
    auto& shared = Bind<BindMaterialFloat>("Ratio");
    shared.materialReference = levels[2];
    shared.colorName = "_Glow";
    Activate(own);
    Activate(shared);
    model.Ratio.SetValue(0.75f);
    EXPECT_FLOAT_EQ(own.gameObject().GetComponent<engine::MeshRenderer>()->material()->GetFloat("_Fill"), 0.75f);
    EXPECT_FLOAT_EQ(levels[2].GetFloat("_Fill"), 0) << "only its own renderer's copy";
    EXPECT_FLOAT_EQ(levels[2].GetFloat("_Glow"), 0.75f) << "the shared asset itself";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(MeshBindingTest, BlendShapeWeightMapsTheClampedValueAndMeshesAreSwapped) {
    engine::Mesh face;
    face.blendShapes = {"Smile", "Blink"};
    auto& bind = Bind<BindBlendShape>("Ratio");
    bind.index = 1;
    auto& renderer = bind.gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(&face);
    Activate(bind);
    // The weight is the value clamped to 0..1 and multiplied by 100: 0.25 gives 25, 1.5 is cut to
    // 1 and gives 100, and -1 is raised to 0.
    for (const auto& [value, weight] : {std::pair{0.25f, 25.0f}, {1.5f, 100.0f}, {-1.0f, 0.0f}}) {
        model.Ratio.SetValue(value);
        EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight(1), weight) << value;
    }

    // No MeshFilter is added by the test; the check expects one on the object after the mesh value
    // has been set.
    auto& meshBind = Bound<BindMesh>("MeshValue");
    model.MeshValue.SetValue(engine::Ref<engine::Mesh>(face));
    EXPECT_EQ(meshBind.gameObject().GetComponent<engine::MeshFilter>()->sharedMesh.Get(), &face);
}

}  // namespace
