/*
 * Writes small content directories to a temporary folder, loads them and checks how placed
 * templates turn into scene objects. WriteContent puts a build list, two templates and one scene
 * on disk; Boot also loads them and steps the engine, so that the scene's roots can be found by
 * name. A probe component with plain, nested and reference fields shows which values a copy took
 * from its template and which from an override. The parameterised cases stop at the content load:
 * each writes one faulty scene or template and expects an error, with nothing left loaded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Content.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Nested in the probe to show that an override merges field by field: giving only the label must
// keep the template's count.
struct Part {
    int32_t count = 0;
    std::string label;
    void Fields(FieldVisitor& v) {
        v.Field("count", count);
        v.Field("label", label);
    }
};

// The references cover an object, a component and a template, which content writes in two forms:
// {"ref": id} and {"template": name}.
class PlacedProbe : public Behaviour {
public:
    int32_t count = 0;
    std::string text;
    std::vector<int32_t> ints;
    Part part;
    Ref<GameObject> object;
    Ref<PlacedProbe> peer;
    Ref<GameObject> prefab;
    // Not visited by Fields, so content cannot set it and it counts nothing but Awake calls.
    int awakened = 0;

    // These names are the keys used in the JSON and in the error paths below, so renaming one
    // breaks the content strings and the expected messages.
    void Fields(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("text", text);
        v.Field("ints", ints);
        v.Field("part", part);
        v.Field("object", object);
        v.Field("peer", peer);
        v.Field("prefab", prefab);
    }
    void Awake() override { ++awakened; }
};

// The content strings refer to the component by this registered name, not by the class name.
ENGINE_REGISTER_COMPONENT(PlacedProbe, "TestPlacedProbe");

// Crate: a root probe that names itself and its lid; the lid holds two probes and a knob.
// Pallet places a crate of its own, with an override.
const char* kCrate = R"({"name": "Box", "components": [
        {"type": "TestPlacedProbe", "id": "p", "fields": {"count": 1, "text": "crate", "ints": [1, 2],
          "part": {"count": 2, "label": "x"}, "peer": {"ref": "p"}, "object": {"ref": "lid"}}}],
      "children": [{"id": "lid", "name": "Lid", "position": [0, 1, 0], "components": [
          {"type": "TestPlacedProbe", "fields": {"count": 3}}, {"type": "TestPlacedProbe", "fields": {"count": 4}}],
        "children": [{"name": "Knob", "components": [{"type": "TestPlacedProbe", "fields": {"text": "knob"}}]}]}]})";
// The reference to "top" names the placement, which means the root of the crate placed there. The
// override has no path, so it also applies to that root.
const char* kPallet = R"({"components": [{"type": "TestPlacedProbe", "fields": {"object": {"ref": "top"}}}],
      "children": [{"id": "top", "template": "Crate", "name": "Top", "position": [0, 0.5, 0],
                    "overrides": [{"type": "TestPlacedProbe", "fields": {"text": "on a pallet"}}]}]})";

class TemplatePlacementTest : public EngineTest {
protected:
    // sceneObjects is spliced between the brackets of a JSON array: it may hold several objects
    // separated by commas, or be empty. An object's position in it is the number in error paths
    // such as /objects/1.
    void WriteContent(const std::string& sceneObjects) {
        dir.Write("build.json", R"({"scenes": ["scenes/Yard.json"]})");
        dir.Write("templates/Crate.json", kCrate);
        dir.Write("templates/Pallet.json", kPallet);
        dir.Write("scenes/Yard.json", R"({"objects": [)" + sceneObjects + "]}");
    }
    void Boot(const std::string& sceneObjects) {
        WriteContent(sceneObjects);
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        // The scene load is asynchronous, and this frame completes it; before that the scene's
        // roots are not there to be found.
        Step();
    }
    // Returns the first root with that name, or null, so callers check the result before using it.
    GameObject* Root(const std::string& name) {
        for (GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
    // The path starts below root and leaves out root's own name. A missing object throws with its
    // path, which ends the test with a readable message instead of a null dereference.
    static GameObject& At(GameObject& root, const std::string& path) {
        Transform* t = root.transform().Find(path);
        if (!t) throw std::runtime_error("no " + path);
        return t->gameObject();
    }
    // Tests index the result in the order the components are written in the content, the same
    // order an override's "index" counts in.
    static std::vector<PlacedProbe*> Probes(GameObject& go) { return go.GetComponents<PlacedProbe>(); }

    TempDir dir;
};

}  // namespace

// One scene covers a placement with a pose and overrides, a bare one, a plain object that refers
// into the first, and an inactive template that places another. The crate's override refers to the
// hub, which is declared later, and the hub refers back, so references cannot be resolved in a
// single pass from top to bottom.
TEST_F(TemplatePlacementTest, APlacedTemplateTakesItsPoseNameOverridesAndReferences) {
    Boot(R"(
        {"id": "crate", "name": "Crate A", "template": "Crate", "position": [1, 2, 3], "rotation": [0, 90, 0],
         "overrides": [
           {"type": "TestPlacedProbe", "fields": {"count": 5, "part": {"label": "y"}, "object": {"ref": "hub"}}},
           {"path": "Lid/Knob", "type": "TestPlacedProbe", "fields": {"text": "turned"}},
           {"path": "Lid", "type": "TestPlacedProbe", "index": 1, "fields": {"count": 9, "peer": {"ref": "crate"}}}]},
        {"template": "Crate"},
        {"id": "hub", "name": "Hub", "components": [{"type": "TestPlacedProbe",
          "fields": {"object": {"ref": "crate/lid"}, "peer": {"ref": "crate"}, "prefab": {"template": "Crate"}}}]},
        {"template": "Pallet", "active": false})");

    GameObject* a = Root("Crate A");
    GameObject* plain = Root("Crate");  // no name: the template's
    GameObject* hub = Root("Hub");
    GameObject* pallet = Root("Pallet");
    ASSERT_TRUE(a && plain && hub && pallet);
    // The copy must not inherit the template mark from the object it was made from.
    EXPECT_FALSE(a->isTemplate());
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));
    // A turn of 90 degrees about y carries the z axis onto the x axis, so x comes out as 1.
    EXPECT_NEAR((a->transform().rotation() * glm::vec3(0, 0, 1)).x, 1, 1e-5);

    // The root's probe: overridden fields over the template's, the rest kept.
    PlacedProbe* root = a->GetComponent<PlacedProbe>();
    // Awake has run exactly once, overrides or not.
    EXPECT_EQ(root->awakened, 1);
    EXPECT_EQ(root->count, 5);
    EXPECT_EQ(root->text, "crate");
    EXPECT_EQ(root->ints, (std::vector<int32_t>{1, 2}));
    // The override gave only part.label, so the count of 2 comes from the template.
    EXPECT_EQ(root->part.count, 2);
    EXPECT_EQ(root->part.label, "y");
    EXPECT_EQ(root->peer.Get(), root);     // the template's own reference, to this copy
    EXPECT_EQ(root->object.Get(), hub);    // an override reaches the scene
    GameObject& lid = At(*a, "Lid");
    EXPECT_EQ(Probes(lid)[0]->count, 3);
    // Index 1 picks the second of the lid's two probes; the first keeps its 3.
    EXPECT_EQ(Probes(lid)[1]->count, 9);
    EXPECT_EQ(Probes(lid)[1]->peer.Get(), root);  // the placement's id names its root
    EXPECT_EQ(At(*a, "Lid/Knob").GetComponent<PlacedProbe>()->text, "turned");
    // The crate stands at y = 2 and the lid 1 above it; the turn about y leaves heights alone.
    EXPECT_FLOAT_EQ(lid.transform().position().y, 3);

    // The scene reaches into the placed tree by "<placement id>/<id>".
    auto* hubProbe = hub->GetComponent<PlacedProbe>();
    EXPECT_EQ(hubProbe->object.Get(), &lid);
    EXPECT_EQ(hubProbe->peer.Get(), root);
    // A template reference yields the template itself, not a copy placed in the scene.
    EXPECT_EQ(hubProbe->prefab.Get(), engine().content()->FindTemplate("Crate"));

    // A second placement is a tree of its own, with the template's values.
    auto* other = plain->GetComponent<PlacedProbe>();
    // Still 1: the 5 given to Crate A belongs to that copy alone.
    EXPECT_EQ(other->count, 1);
    EXPECT_EQ(other->peer.Get(), other);
    EXPECT_EQ(other->object.Get(), &At(*plain, "Lid"));
    // The template itself is untouched.
    auto* original = engine().content()->FindTemplate("Crate")->GetComponent<PlacedProbe>();
    EXPECT_EQ(original->count, 1);
    EXPECT_EQ(original->part.label, "x");

    // A template placing another: its own override and references; inactive, so not awakened.
    EXPECT_FALSE(pallet->activeSelf());
    GameObject& top = At(*pallet, "Top");
    EXPECT_EQ(pallet->GetComponent<PlacedProbe>()->object.Get(), &top);
    EXPECT_EQ(top.GetComponent<PlacedProbe>()->text, "on a pallet");
    // "lid" is resolved inside the nested crate, although two placements now lie between it and
    // the scene.
    EXPECT_EQ(top.GetComponent<PlacedProbe>()->object.Get(), &At(top, "Lid"));
    EXPECT_EQ(top.GetComponent<PlacedProbe>()->awakened, 0);
    // Looks at the Pallet template rather than its copy: a crate placed inside a template has to
    // be part of that template, not a live object.
    auto* shippedTop = engine().content()->FindTemplate("Pallet")->transform().Find("Top");
    ASSERT_NE(shippedTop, nullptr);
    EXPECT_TRUE(shippedTop->gameObject().isTemplate());
}

// Placed objects must appear under their full paths with the overridden values, with no trace of
// the template needed to find them.
TEST_F(TemplatePlacementTest, TheDumpShowsPlacedObjectsLikeAnyOthers) {
    Boot(R"({"id": "crate", "name": "Crate A", "template": "Crate",
             "overrides": [{"path": "Lid/Knob", "type": "TestPlacedProbe", "fields": {"text": "turned"}}]})");
    const nlohmann::json dump = DumpState(engine());
    // Keyed by path, so the checks do not depend on the order in which the dump lists objects.
    std::map<std::string, nlohmann::json> objects;
    for (const auto& s : dump["scenes"])
        for (const auto& o : s["objects"]) objects[o["path"].get<std::string>()] = o;
    // Checked first because operator[] on the map would quietly insert an empty entry for a
    // missing path.
    ASSERT_TRUE(objects.count("Crate A/Lid/Knob"));
    EXPECT_EQ(objects["Crate A/Lid/Knob"]["components"][0]["fields"]["text"], "turned");
    // The dump writes an object reference as the target's path, so the crate's "lid" appears as
    // "Crate A/Lid".
    EXPECT_EQ(objects["Crate A"]["components"][0]["fields"]["object"], (nlohmann::json{{"object", "Crate A/Lid"}}));
}

struct BadPlacement {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and must be unique in the list.
    const char* name;
    const char* file;       // the file written (a scene's objects, or a whole template)
    const char* text;
    // Can differ from the file written: a changed Crate.json can make the placement in Pallet.json
    // the one that fails.
    const char* errorFile;  // the file the error names
    const char* expected;   // a part of the error: JSON path and problem
};

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added here.
class BadPlacementTest : public TemplatePlacementTest, public ::testing::WithParamInterface<BadPlacement> {};

TEST_P(BadPlacementTest, FailsWithTheFileThePathAndTheProblem) {
    const BadPlacement& c = GetParam();
    // Copied into a std::string so that the comparisons below look at the text and not at
    // pointers.
    const std::string file = c.file;
    WriteContent(file == "scene" ? c.text : "");
    // Written after the standard files, so it replaces Crate.json or Pallet.json, or adds a
    // template next to them.
    if (file != "scene") dir.Write(file, c.text);
    try {
        // No scene is loaded in these cases: faults inside a scene file, too, must be reported by
        // the content load.
        engine().LoadContent(dir.path().string());
        FAIL() << "content loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), (dir.path() / c.errorFile).string()) << e.what();
        // A search for a part of the message, so a case may leave out the path, as
        // AmbiguousComponent does.
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine().content(), nullptr);  // nothing half-loaded stays
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

// Paths start at /objects in a scene and at /children in a template. An override's references are
// resolved where it is written, so the scene cannot use the crate's own id "p"; ids inside a
// placement are reached as "c/lid", which is why an id may not contain a slash. In
// TemplatesPlacingEachOther the new Crate places Pallet, and the standard Pallet places Crate:
// following Crate > Pallet > Crate, the placement that closes the loop is in Pallet.json, so the
// error names that file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPlacementTest,
    ::testing::Values(
        BadPlacement{"UnknownTemplate", "scene", R"({"template": "Barrel"})", "scenes/Yard.json",
                     "/objects/0/template: no template named 'Barrel'"},
        BadPlacement{"TemplateNotAName", "scene", R"({"template": 3})", "scenes/Yard.json",
                     "/objects/0/template: expected a template name, got an integer"},
        BadPlacement{"UnknownPlacementKey", "scene", R"({"template": "Crate", "components": []})", "scenes/Yard.json",
                     "/objects/0/components: unknown key 'components' for a placed template"},
        BadPlacement{"BadPose", "scene", R"({"template": "Crate", "position": [1, 2]})", "scenes/Yard.json",
                     "/objects/0/position: expected an array of 3 numbers"},
        BadPlacement{"UnknownOverridePath", "scene",
                     R"({"template": "Crate", "overrides": [{"path": "Lid/Handle", "type": "TestPlacedProbe", "fields": {}}]})",
                     "scenes/Yard.json", "/objects/0/overrides/0/path: the template 'Crate' has no object 'Lid/Handle'"},
        BadPlacement{"UnknownOverrideType", "scene",
                     R"({"template": "Crate", "overrides": [{"type": "Nope", "fields": {}}]})", "scenes/Yard.json",
                     "/objects/0/overrides/0/type: the root of the template 'Crate' has no component 'Nope' (no such component type)"},
        BadPlacement{"ComponentNotOnThatChild", "scene",
                     R"({"template": "Crate", "overrides": [{"path": "Lid", "type": "BoxCollider", "fields": {}}]})",
                     "scenes/Yard.json", "/objects/0/overrides/0/type: 'Lid' of the template 'Crate' has no component 'BoxCollider'"},
        BadPlacement{"AmbiguousComponent", "scene",
                     R"({"template": "Crate", "overrides": [{"path": "Lid", "type": "TestPlacedProbe", "fields": {}}]})",
                     "scenes/Yard.json", "has 2 components 'TestPlacedProbe': say which with \"index\""},
        BadPlacement{"IndexOutOfRange", "scene",
                     R"({"template": "Crate", "overrides": [{"path": "Lid", "type": "TestPlacedProbe", "index": 2, "fields": {}}]})",
                     "scenes/Yard.json", "/objects/0/overrides/0/index: expected an index below 2"},
        BadPlacement{"UnknownOverrideKey", "scene",
                     R"({"template": "Crate", "overrides": [{"type": "TestPlacedProbe", "field": {}}]})", "scenes/Yard.json",
                     "/objects/0/overrides/0/field: unknown override key 'field'"},
        BadPlacement{"UnknownOverrideField", "scene",
                     R"({"template": "Crate", "overrides": [{"type": "TestPlacedProbe", "fields": {"cnt": 1}}]})",
                     "scenes/Yard.json", "/objects/0/overrides/0/fields/cnt: unknown field 'cnt'"},
        BadPlacement{"MistypedOverrideField", "scene",
                     R"({"template": "Crate", "overrides": [{"type": "TestPlacedProbe", "fields": {"part": {"count": "2"}}}]})",
                     "scenes/Yard.json", "/objects/0/overrides/0/fields/part/count: expected an integer, got a string"},
        BadPlacement{"OverrideCannotNameTheTemplatesOwnIds", "scene",
                     R"({"template": "Crate", "overrides": [{"type": "TestPlacedProbe", "fields": {"peer": {"ref": "p"}}}]})",
                     "scenes/Yard.json", "/objects/0/overrides/0/fields/peer: no object or component with id 'p'"},
        BadPlacement{"UnknownIdInsideAPlacement", "scene",
                     R"({"id": "c", "template": "Crate"}, {"components": [{"type": "TestPlacedProbe", "fields": {"object": {"ref": "c/ghost"}}}]})",
                     "scenes/Yard.json", "/objects/1/components/0/fields/object: no object or component with id 'c/ghost'"},
        BadPlacement{"APlacementWithoutAnIdIsOutOfReach", "scene",
                     R"({"template": "Crate"}, {"components": [{"type": "TestPlacedProbe", "fields": {"object": {"ref": "/0/lid"}}}]})",
                     "scenes/Yard.json", "no object or component with id '/0/lid'"},
        BadPlacement{"SlashInAnId", "scene", R"({"id": "a/b"})", "scenes/Yard.json",
                     "/objects/0/id: an id cannot contain '/'"},
        BadPlacement{"DuplicatePlacementId", "scene", R"({"id": "x", "template": "Crate"}, {"id": "x"})",
                     "scenes/Yard.json", "/objects/1/id: duplicate id 'x'"},
        BadPlacement{"ATemplatePlacingItself", "templates/Loop.json", R"({"children": [{"template": "Loop"}]})",
                     "templates/Loop.json", "/children/0/template: the template 'Loop' would place itself (Loop > Loop)"},
        BadPlacement{"TemplatesPlacingEachOther", "templates/Crate.json", R"({"children": [{"template": "Pallet"}]})",
                     "templates/Pallet.json", "/children/0/template: the template 'Crate' would place itself (Crate > Pallet > Crate)"},
        BadPlacement{"AnOverrideInATemplateNamesTheTemplate", "templates/Pallet.json",
                     R"({"children": [{"template": "Crate", "overrides": [{"type": "TestPlacedProbe", "fields": {"speed": 1}}]}]})",
                     "templates/Pallet.json", "/children/0/overrides/0/fields/speed: unknown field 'speed'"}),
    [](const ::testing::TestParamInfo<BadPlacement>& info) { return std::string(info.param.name); });
