/*
 * Exercises renderers, materials and blend shapes through the engine fixture. The tests compare
 * two views of a renderer's slots: sharedMaterial() gives what the slot holds, while material()
 * and materials() first replace an asset in the slot with a copy that belongs to the renderer.
 * Edits are then made on one side and read on the other, to show which objects are shared. The
 * last test checks Instantiate, where meshes, materials and sprites must stay the same objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Instantiate.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

class RendererTest : public EngineTest {
protected:
    // Gives the asset one value of each kind a copy must carry: the plain color, a float, a named
    // color and a keyword. `other` gets just a name, because a later test relies on its color
    // still being the default white.
    RendererTest() {
        shared.setName("wood");
        shared.color = {0.5f, 0.3f, 0.1f, 1};
        shared.SetFloat("_Glossiness", 0.2f);
        shared.SetColor("_EmissionColor", {0, 0, 0, 1});
        shared.EnableKeyword("_EMISSION");
        other.setName("metal");
    }
    MeshRenderer& MakeRenderer(std::vector<Material*> materials) {
        auto& renderer = Create("Table").AddComponent<MeshRenderer>();
        renderer.SetSharedMaterials(materials);
        return renderer;
    }
    Material shared;
    Material other;
};

TEST_F(RendererTest, MaterialIsTheRenderersOwnCopyAndSharedMaterialTheAsset) {
    auto& a = MakeRenderer({&shared});
    auto& b = MakeRenderer({&shared});
    Material* copy = a.material();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &shared);
    EXPECT_EQ(copy->name(), "wood (Instance)");
    EXPECT_EQ(a.material(), copy);  // made once
    EXPECT_EQ(a.sharedMaterial(), copy);  // the slot now holds the copy
    // The copy starts with every value of the asset.
    EXPECT_EQ(copy->color, shared.color);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Glossiness"), 0.2f);
    EXPECT_TRUE(copy->IsKeywordEnabled("_EMISSION"));

    copy->SetColor("_EmissionColor", {1, 0, 0, 1});
    // Written by id, while the asset is checked by name below; both forms address the same
    // property, so a shared value would show up as 0.9 instead of 0.2.
    copy->SetFloat(Material::PropertyToID("_Glossiness"), 0.9f);
    EXPECT_EQ(shared.GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(shared.GetFloat("_Glossiness"), 0.2f);
    EXPECT_EQ(b.sharedMaterial(), &shared);

    // Changing the asset reaches every renderer still sharing it.
    shared.SetFloat("_Glossiness", 0.5f);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->GetFloat("_Glossiness"), 0.5f);
    EXPECT_FLOAT_EQ(a.material()->GetFloat("_Glossiness"), 0.9f);

    // Assigning a material uses it as it is; reading `material` copies it again.
    a.SetMaterial(&other);
    EXPECT_EQ(a.sharedMaterial(), &other);
    EXPECT_NE(a.material(), &other);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndKeepsEmptyOnes) {
    auto& renderer = MakeRenderer({&shared, nullptr, &other});
    const std::vector<Material*>& copies = renderer.materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0], &shared);
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_EQ(copies[2]->name(), "metal (Instance)");
    copies[2]->color = {0, 1, 0, 1};
    EXPECT_EQ(other.color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(renderer.materials()[2], renderer.sharedMaterials()[2]);
    EXPECT_EQ(renderer.sharedMaterialAt(2), copies[2]);
    EXPECT_EQ(renderer.sharedMaterialAt(1), nullptr);
    // Positions outside the three slots, past the end or negative, give null instead of throwing,
    // just as the empty slot does.
    EXPECT_EQ(renderer.sharedMaterialAt(3), nullptr);
    EXPECT_EQ(renderer.sharedMaterialAt(-1), nullptr);

    // Copies go with their renderer.
    Ref<Material> copy(renderer.materials()[0]);
    // The Ref follows the copy's lifetime without keeping it alive. Destroy is deferred, so the
    // copy is still there until Step() has run.
    engine().Destroy(&renderer.gameObject());
    EXPECT_TRUE(copy);
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(RendererTest, MaterialPropertiesByNameAndId) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Arc1"));
    // A property never set reads as zero, for a color with alpha 0 as well, so HasProperty is the
    // way to tell unset from zero.
    EXPECT_FLOAT_EQ(m.GetFloat("_Arc1"), 0);
    EXPECT_EQ(m.GetColor("_Tint"), glm::vec4(0));
    m.SetFloat(Material::PropertyToID("_Arc1"), 0.25f);
    EXPECT_TRUE(m.HasProperty("_Arc1"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Arc1"), 0.25f);
    m.SetFloat("_Arc1", 0.75f);  // the same property
    EXPECT_FLOAT_EQ(m.GetFloat(Material::PropertyToID("_Arc1")), 0.75f);
    // Enabling twice keeps a single entry, so one DisableKeyword is enough to turn it off.
    m.EnableKeyword("A");
    m.EnableKeyword("A");
    EXPECT_EQ(m.keywords().size(), 1u);
    m.DisableKeyword("A");
    EXPECT_FALSE(m.IsKeywordEnabled("A"));
}

TEST_F(RendererTest, SkinnedBlendShapeWeightsByIndexAndName) {
    Mesh mesh;
    mesh.blendShapes = {"Fill", "Smile"};
    auto& renderer = Create("Cup").AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(&mesh);
    EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight(1), 0);
    renderer.SetBlendShapeWeight(1, 25);
    EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight("Smile"), 25);
    renderer.SetBlendShapeWeight("Fill", 100);
    EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight(0), 100);
    // Two shapes make 0 and 1 the valid indices; 2 is one past the end. Unknown names throw the
    // same exception, unlike a missing material slot, which answers null.
    EXPECT_THROW(renderer.SetBlendShapeWeight(2, 1), std::out_of_range);
    EXPECT_THROW(renderer.SetBlendShapeWeight(-1, 1), std::out_of_range);
    EXPECT_THROW(renderer.GetBlendShapeWeight("Frown"), std::out_of_range);
}

TEST_F(RendererTest, CopiesOfObjectsKeepMeshesMaterialsAndSprites) {
    Mesh mesh;
    mesh.primitive = PrimitiveType::Capsule;
    Sprite icon;
    auto& go = Create("Thing");
    go.AddComponent<MeshFilter>().sharedMesh = Ref<Mesh>(&mesh);
    auto& renderer = go.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(&shared);
    renderer.SetEnabled(false);
    auto& sprite = go.AddComponent<SpriteRenderer>();
    sprite.sprite = Ref<Sprite>(&icon);
    sprite.color = {1, 0, 0, 1};
    auto& light = go.AddComponent<Light>();
    light.intensity = 0.7f;

    GameObject& copy = Instantiate(go);
    EXPECT_EQ(copy.GetComponent<MeshFilter>()->sharedMesh.Get(), &mesh);
    // material() was never read on the original, so its slot still holds the asset and the copy
    // points to that same object.
    EXPECT_EQ(copy.GetComponent<MeshRenderer>()->sharedMaterial(), &shared);
    EXPECT_FALSE(copy.GetComponent<MeshRenderer>()->enabled());
    EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->sprite.Get(), &icon);
    EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(copy.GetComponent<Light>()->intensity, 0.7f);
    EXPECT_EQ(light.direction(), glm::vec3(0, 0, 1));
}
