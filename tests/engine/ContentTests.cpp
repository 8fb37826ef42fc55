/*
 * Loads content folders of JSON scenes, templates and assets into the engine and checks the
 * objects, references, callbacks and errors that result. A probe component carries many kinds of
 * field and writes its lifecycle callbacks to a journal, which the tests read to check order. The
 * fixture writes a small standard folder; tests load it as it is, add to it, or overwrite one file
 * to provoke an error. A requested scene load is carried out by the next step, so tests call Step
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Content.h"
#include "engine/FieldVisitor.h"
#include "engine/Gradient.h"
#include "engine/Instantiate.h"
#include "engine/MathUtil.h"
#include "engine/SceneManager.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Points at the running fixture's journal. It is null outside a ContentTest, and probes then write
// nothing.
std::vector<std::string>* g_journal = nullptr;

enum class Mood { Calm, Angry };

}  // namespace

// Placed outside the unnamed namespace, because a specialisation has to stand in a namespace that
// encloses `engine`, and ahead of Probe, whose Fields visits a Mood.
template <>
struct engine::EnumNames<Mood> {
    // These are the spellings that content files and dumps use, and the list an error offers for
    // an unknown value.
    static constexpr EnumName values[] = {{"Calm", 0}, {"Angry", 1}};
};

namespace {

// Neither a component nor an asset, so a Ref to it shows that a reference can be bound through an
// interface that a component implements.
struct IProbeTarget {
    virtual ~IProbeTarget() = default;
};

// A plain struct nested in a component's fields. The defaulted comparison lets a test check it as
// a whole.
struct Inner {
    int32_t count = 0;
    std::string label;
    std::vector<float> weights;
    void Fields(FieldVisitor& v) {
        v.Field("count", count);
        v.Field("label", label);
        v.Field("weights", weights);
    }
    bool operator==(const Inner&) const = default;
};

class ProbeAsset : public Asset {
public:
    int32_t value = 0;
    Ref<GameObject> prefab;
    // Not visited in Fields, so content cannot set it: it counts OnEnable calls alone.
    int enabledCount = 0;
    void Fields(FieldVisitor& v) override {
        v.Field("value", value);
        v.Field("prefab", prefab);
    }
    void OnEnable() override { ++enabledCount; }
};

// Has one member for each kind of field the tests cover, from plain numbers to lists of structs
// and references to objects, components, assets, templates and interfaces. A new kind needs a
// member, a line in Fields, a value in kFullFields and a check in ExpectFullFields.
class Probe : public Behaviour, public IProbeTarget {
public:
    bool flag = false;
    int32_t count = 0;
    float speed = 0;
    double precise = 0;
    std::string text;
    Mood mood = Mood::Calm;
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 color{0};
    // glm takes w first here, so this is the identity rotation.
    glm::quat rot{1, 0, 0, 0};
    Gradient gradient;
    AnimationCurve curve;
    std::vector<int32_t> ints;
    std::array<float, 2> pair{0, 0};
    Inner inner;
    std::vector<Inner> inners;
    Ref<GameObject> object;
    Ref<Probe> peer;
    Ref<ProbeAsset> asset;
    Ref<GameObject> prefab;
    Ref<IProbeTarget> target;

    // The strings are the keys used in content files and dumps. A key that is not listed here is
    // refused on load, which the cases with misspelt fields rely on.
    void Fields(FieldVisitor& v) override {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("precise", precise);
        v.Field("text", text);
        v.Field("mood", mood);
        v.Field("v2", v2);
        v.Field("v3", v3);
        v.Field("color", color);
        v.Field("rot", rot);
        v.Field("gradient", gradient);
        v.Field("curve", curve);
        v.Field("ints", ints);
        v.Field("pair", pair);
        v.Field("inner", inner);
        v.Field("inners", inners);
        v.Field("object", object);
        v.Field("peer", peer);
        v.Field("asset", asset);
        v.Field("prefab", prefab);
        v.Field("target", target);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Entries read like "A.Awake". They use the object's name at the time of the call, so a copy
    // shows up as "A(Clone).Awake".
    void Note(const char* what) {
        if (g_journal) g_journal->push_back(gameObject().name() + "." + what);
    }
};

// The string is what "type" names in a content file; it need not match the class name.
ENGINE_REGISTER_COMPONENT(Probe, "TestProbe");

// A component that names a place by its transform.
class PlaceProbe : public Behaviour {
public:
    Ref<Transform> place;
    void Fields(FieldVisitor& v) override { v.Field("place", place); }
};
ENGINE_REGISTER_COMPONENT(PlaceProbe, "TestPlaceProbe");
ENGINE_REGISTER_ASSET(ProbeAsset, "TestProbeAsset");

// The values differ from the member defaults, so a field that was skipped on load would be
// noticed. The ids "child", "bProbe" and "b" exist in scenes/First.json, and a "ref" is looked up
// within its own file, so this text fits that scene alone.
const char* kFullFields = R"({
    "flag": true, "count": -7, "speed": 2.5, "precise": 0.125, "text": "hello", "mood": "Angry",
    "v2": [1, 2], "v3": [1, 2, 3], "color": [0.5, 0.25, 1, 1], "rot": [0, 90, 0],
    "gradient": {"mode": "Fixed", "colorKeys": [[1, 0, 0, 0], [0, 0, 1, 1]], "alphaKeys": [[1, 0], [0.5, 1]]},
    "curve": [[0, 0, 0, 1], [1, 1, 1, 0]],
    "ints": [3, 1, 2], "pair": [4, 5],
    "inner": {"count": 2, "label": "x", "weights": [0.5]},
    "inners": [{"count": 1}, {"label": "second"}],
    "object": {"ref": "child"}, "peer": {"ref": "bProbe"}, "asset": {"asset": "probe-asset"},
    "prefab": {"template": "Coin"}, "target": {"ref": "b"}
})";

class ContentTest : public EngineTest {
protected:
    ContentTest() { g_journal = &journal; }
    // Runs before the base class tears down. Probes destroyed after this point then find null
    // instead of a journal that no longer exists.
    ~ContentTest() override { g_journal = nullptr; }

    // Writes a small folder that loads without error: a build list of two scenes, one asset, one
    // template and the scene files. Tests that need something else write over a file afterwards,
    // so that a single thing is wrong or new.
    void WriteStandardContent() {
        dir.Write("build.json", R"({"scenes": ["scenes/First.json", "scenes/Second.json"]})");
        dir.Write("assets/probe.json", R"({"type": "TestProbeAsset", "id": "probe-asset",
                                            "fields": {"value": 42, "prefab": {"template": "Coin"}}})");
        // The component refers to itself by its own id, which lets a copy show that the reference
        // moved along with it. The inactive child shows that a copy keeps the active flags.
        dir.Write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "TestProbe", "id": "p",
                                             "fields": {"count": 1, "peer": {"ref": "p"}}}],
                                             "children": [{"name": "Shine", "active": false,
                                                           "components": [{"type": "TestProbe"}]}]})");
        // A refers to B, which comes later in the file, so references can only be resolved once
        // the objects exist. The inactive Off must stay out of the journal.
        dir.Write("scenes/First.json", std::string(R"({"objects": [
            {"id": "a", "name": "A", "position": [1, 0, 0], "components": [{"type": "TestProbe", "fields": )") +
                                           kFullFields + R"(}],
             "children": [{"id": "child", "name": "AChild", "components": [{"type": "TestProbe"}]}]},
            {"id": "b", "name": "B", "components": [{"type": "TestProbe", "id": "bProbe"}]},
            {"name": "Off", "active": false, "components": [{"type": "TestProbe"}]}
        ]})");
        dir.Write("scenes/Second.json", R"({"objects": [{"name": "C", "components": [{"type": "TestProbe"}]}]})");
    }
    void Boot() {
        WriteStandardContent();
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        // LoadSceneAsync only files the request; this step carries it out. Before it the scene's
        // objects do not exist, and their Start comes one step later still.
        Step();
    }
    // Looks among the roots of the active scene, not among children, and gives null when none has
    // the name.
    GameObject* Root(const std::string& name) {
        for (GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }

    TempDir dir;
    std::vector<std::string> journal;
};

// Compares the fields with kFullFields, for a loaded probe and for a copy alike. References are
// left out, because those inside the copied tree differ between the two and each test checks them
// itself.
void ExpectFullFields(const Probe& p) {
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, -7);
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_DOUBLE_EQ(p.precise, 0.125);
    EXPECT_EQ(p.text, "hello");
    EXPECT_EQ(p.mood, Mood::Angry);
    EXPECT_EQ(p.v2, glm::vec2(1, 2));
    EXPECT_EQ(p.v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(p.color, glm::vec4(0.5f, 0.25f, 1, 1));
    // The rotation is 90 degrees about y, which turns (0, 0, 1) into (1, 0, 0). Checking a turned
    // vector allows for rounding in the conversion from degrees.
    const glm::vec3 fwd = p.rot * glm::vec3(0, 0, 1);
    EXPECT_NEAR(fwd.x, 1, 1e-5);
    EXPECT_NEAR(fwd.z, 0, 1e-5);
    EXPECT_EQ(p.gradient.mode(), GradientMode::Fixed);
    // A fatal assertion leaves this helper but not the test that called it. It guards the indexing
    // below.
    ASSERT_EQ(p.gradient.colorKeys().size(), 2u);
    // A colour key is red, green, blue and time, so [0, 0, 1, 1] is blue at time 1. An alpha key
    // is alpha and time.
    EXPECT_EQ(p.gradient.colorKeys()[1].color, glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(p.gradient.alphaKeys()[1].alpha, 0.5f);
    ASSERT_EQ(p.curve.length(), 2);
    // A curve key is time, value, in-tangent and out-tangent, so the first key, [0, 0, 0, 1],
    // leaves with slope 1.
    EXPECT_FLOAT_EQ(p.curve[0].outTangent, 1);
    EXPECT_FLOAT_EQ(p.curve.Evaluate(1), 1);
    EXPECT_EQ(p.ints, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(p.pair, (std::array<float, 2>{4, 5}));
    EXPECT_EQ(p.inner, (Inner{2, "x", {0.5f}}));
    ASSERT_EQ(p.inners.size(), 2u);
    EXPECT_EQ(p.inners[0].count, 1);
    EXPECT_EQ(p.inners[1].label, "second");
}

}  // namespace

TEST_F(ContentTest, EveryFieldKindLoadsWithReferencesResolved) {
    Boot();
    GameObject* a = Root("A");
    GameObject* b = Root("B");
    ASSERT_TRUE(a && b);
    auto* p = a->GetComponent<Probe>();
    ExpectFullFields(*p);
    EXPECT_EQ(p->object.Get(), &a->transform().GetChild(0)->gameObject());
    // Here the id belongs to the component; for `target` below it belongs to the object, and the
    // matching component is found on it.
    EXPECT_EQ(p->peer.Get(), b->GetComponent<Probe>());
    // The cast matters for the comparison: with two base classes, the interface part of a Probe
    // can lie at another address than the Probe itself.
    EXPECT_EQ(p->target.Get(), static_cast<IProbeTarget*>(b->GetComponent<Probe>()));  // by interface
    auto* asset = engine().content()->FindAsset<ProbeAsset>("probe-asset");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(p->asset.Get(), asset);
    EXPECT_EQ(asset->value, 42);
    EXPECT_EQ(asset->enabledCount, 1);  // enabled once, when loaded
    GameObject* coin = engine().content()->FindTemplate("Coin");
    EXPECT_EQ(p->prefab.Get(), coin);
    // The asset and the scene name the same template and get the same object, not a copy each.
    EXPECT_EQ(asset->prefab.Get(), coin);
    EXPECT_TRUE(coin->isTemplate());
    EXPECT_FALSE(coin->activeInHierarchy());
    EXPECT_FLOAT_EQ(a->transform().position().x, 1);
}

TEST_F(ContentTest, SceneObjectsAwakeThenEnableInFileOrderAndInactiveOnesWait) {
    WriteStandardContent();
    engine().LoadContent(dir.path().string());
    (void)engine().scenes().LoadSceneAsync(0);
    EXPECT_TRUE(journal.empty());  // nothing before the next frame's update point
    Step();
    // The whole scene wakes before its first OnEnable, parents ahead of their children, and so a
    // component can rely in OnEnable on the others having woken. Off does not appear, being
    // inactive.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "AChild.Awake", "B.Awake", "A.OnEnable",
                                                  "AChild.OnEnable", "B.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "AChild.Start", "B.Start"}));
}

TEST_F(ContentTest, LoadingReplacesScenesKeepsSurvivorsAndCompletesAtTheUpdatePoint) {
    Boot();
    GameObject* a = Root("A");
    // These references do not keep their objects alive: they turn false once the object is
    // destroyed, which is how the test sees what the load removed.
    Ref<GameObject> survivor(Root("B"));
    Ref<GameObject> replaced(a);
    // Has to be called before the load, which destroys the rest of the old scene, the added Extra
    // included.
    engine().scenes().DontDestroyOnLoad(*survivor);
    auto& extra = engine().CreateGameObject("Extra");  // a new object goes into the active scene
    EXPECT_EQ(extra.scene(), &engine().scenes().GetActiveScene());
    Ref<GameObject> extraRef(extra);

    int64_t resumedAt = -1;
    std::string sceneName;
    // The coroutine reaches its captures through this lambda object, so the lambda has to be a
    // named local that outlives the awaited load.
    auto load = [&]() -> Task<> {
        co_await engine().scenes().LoadSceneAsync(1);
        resumedAt = Time::frameCount();
        sceneName = engine().scenes().GetActiveScene().name();
    };
    journal.clear();
    // Runs up to the await and files the request; the rest of the body follows during the Step
    // below.
    load().Forget();
    const int64_t requestedAt = Time::frameCount();
    Step();
    // The awaiting code goes on in the very frame that swaps the scenes, and already sees the new
    // one as active.
    EXPECT_EQ(resumedAt, requestedAt + 1);
    EXPECT_EQ(sceneName, "Second");
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(extraRef);
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(survivor->survivesSceneLoads());
    EXPECT_EQ(engine().scenes().GetActiveScene().buildIndex(), 1);
    EXPECT_NE(Root("C"), nullptr);
    // Destroy callbacks of the old scene came before the new scene woke.
    auto pos = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e) - journal.begin(); };
    EXPECT_LT(pos("A.OnDestroy"), pos("C.Awake"));
    // B was kept, so the load must not have destroyed it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.OnDestroy"), 0);
}

TEST_F(ContentTest, ABuildIndexThatDoesNotExistIsRefusedBeforeAnythingUnloads) {
    Boot();
    Ref<GameObject> a(Root("A"));
    journal.clear();
    // One index past the two-scene list, and -1, the value a scene from outside the list reports
    // as its own index.
    for (int index : {7, -1}) {
        SceneLoadOperation load = engine().scenes().LoadSceneAsync(index);
        Step();
        // A refused load still finishes; the error text tells it apart from one that succeeded,
        // and it has no scene.
        EXPECT_TRUE(load.isDone());
        EXPECT_NE(load.error().find("no scene with build index " + std::to_string(index)), std::string::npos)
            << load.error();
        EXPECT_FALSE(load.scene());
        EXPECT_TRUE(a);
        EXPECT_EQ(engine().scenes().sceneCount(), 1);
        EXPECT_EQ(engine().scenes().GetActiveScene().buildIndex(), 0);
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnDestroy"), 0);
    // The refusal is also logged as an exception, once for the request.
    EXPECT_EQ(log.Count(LogLevel::Exception, "no scene with build index 7"), 1);
}

TEST_F(ContentTest, ASceneFileOutsideTheBuildListLoadsByItsPath) {
    Boot();
    // Written after the content was loaded, so the file has to be read when it is asked for and
    // not from what LoadContent found.
    dir.Write("scenes/Stage.json", R"({"objects": [{"name": "D", "components": [{"type": "TestProbe"}]}]})");
    Ref<GameObject> a(Root("A"));
    journal.clear();
    SceneLoadOperation load = engine().scenes().LoadSceneFileAsync("scenes/Stage.json");
    Step();
    ASSERT_TRUE(load.isDone());
    EXPECT_EQ(load.error(), "");
    ASSERT_TRUE(load.scene());
    EXPECT_EQ(load.scene()->name(), "Stage");
    // -1 marks a scene that has no place in the build list. Its name comes from the file name
    // without the extension.
    EXPECT_EQ(load.scene()->buildIndex(), -1);
    EXPECT_EQ(load.scene()->path(), "scenes/Stage.json");
    EXPECT_FALSE(a);
    EXPECT_NE(Root("D"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "D.Awake"), 1);
    EXPECT_EQ(engine().content()->sceneCount(), 2);  // the build list stays as it was
}

TEST_F(ContentTest, AScenePathThatNamesNoSceneFileInTheFolderIsRefusedBeforeAnythingUnloads) {
    Boot();
    dir.Write("outside.json", R"({"objects": []})");
    Ref<GameObject> a(Root("A"));
    // A missing file, a path that climbs out of the content folder, an empty path and a folder
    // instead of a file.
    for (const std::string path : {"scenes/Missing.json", "scenes/../../outside.json", "", "scenes"}) {
        SceneLoadOperation load = engine().scenes().LoadSceneFileAsync(path);
        Step();
        EXPECT_TRUE(load.isDone());
        EXPECT_NE(load.error().find("no scene file " + path + " in the content folder"), std::string::npos)
            << load.error();
        EXPECT_FALSE(load.scene());
        // The current scene must still be there, so the path is checked before the old objects are
        // destroyed.
        EXPECT_TRUE(a) << path;
        EXPECT_EQ(engine().scenes().GetActiveScene().buildIndex(), 0);
    }
}

TEST_F(ContentTest, TheSceneOfAFinishedLoadReadsAsNoneOnceUnloaded) {
    Boot();
    SceneLoadOperation first = engine().scenes().LoadSceneAsync(1);
    Step();
    ASSERT_TRUE(first.scene());
    EXPECT_EQ(first.scene()->name(), "Second");
    EXPECT_EQ(first.scene().Get(), &engine().scenes().GetActiveScene());
    // Two loads in one frame: the first one's scene is gone when the frame ends.
    SceneLoadOperation second = engine().scenes().LoadSceneAsync(0);
    // Both requests are carried out in the one step below, in order: scene 0 loads and is then
    // replaced by scene 1.
    SceneLoadOperation third = engine().scenes().LoadSceneAsync(1);
    Step();
    EXPECT_FALSE(first.scene());
    EXPECT_FALSE(second.scene());
    // Going through a reference whose scene has been unloaded throws instead of reading freed
    // memory.
    EXPECT_THROW((void)second.scene()->name(), MissingReferenceError);
    ASSERT_TRUE(third.scene());
    EXPECT_EQ(third.scene()->buildIndex(), 1);
}

TEST_F(ContentTest, AScenePathTooLongForTheFileSystemNamesTheBuildList) {
    WriteStandardContent();
    // 5000 letters are more than common file systems take in a name, so the lookup itself can fail
    // rather than answer that there is no such file. That must still be reported as an error in
    // the build list, with the place of the entry.
    dir.Write("build.json", R"({"scenes": ["scenes/)" + std::string(5000, 'a') + R"(.json"]})");
    try {
        engine().LoadContent(dir.path().string());
        FAIL() << "content loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), (dir.path() / "build.json").string());
        EXPECT_EQ(e.jsonPath(), "/scenes/0");
        EXPECT_NE(e.message().find("no such scene file"), std::string::npos) << e.what();
    }
}

TEST_F(ContentTest, InstantiateCopiesFieldsRemapsInsideReferencesAndKeepsOutsideOnes) {
    Boot();
    GameObject* a = Root("A");
    GameObject* b = Root("B");
    // Drops the entries from loading, so the journal holds the callbacks of the copy alone.
    journal.clear();
    auto& parent = engine().CreateGameObject("Parent");
    // The parent stands at the origin, so the position given here is also the one read back below.
    // The rotation is the identity.
    GameObject& copy = Instantiate(*a, &parent.transform(), glm::vec3(0, 0, 5), glm::quat(1, 0, 0, 0));
    // Awake of every component, then every OnEnable, inside the call.
    EXPECT_EQ(journal, (std::vector<std::string>{"A(Clone).Awake", "AChild.Awake", "A(Clone).OnEnable",
                                                  "AChild.OnEnable"}));
    // Only the copied root gains "(Clone)" in its name; the child keeps its own.
    auto* p = copy.GetComponent<Probe>();
    ExpectFullFields(*p);
    EXPECT_EQ(p->object.Get(), &copy.transform().GetChild(0)->gameObject());  // remapped to the copy
    EXPECT_EQ(p->peer.Get(), b->GetComponent<Probe>());                      // outside: kept
    EXPECT_EQ(p->asset.Get(), engine().content()->FindAsset("probe-asset"));
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_FLOAT_EQ(copy.transform().position().z, 5);
    // Exact rotations survive the copy.
    EXPECT_EQ(p->rot, a->GetComponent<Probe>()->rot);
}

TEST_F(ContentTest, InstantiateRemapsATransformReferenceIntoTheCopyAndKeepsOneOutside) {
    Boot();
    auto& original = engine().CreateGameObject("Original");
    auto& seat = engine().CreateGameObject("Seat");
    seat.transform().SetParent(&original.transform(), false);
    auto& outside = engine().CreateGameObject("Outside");
    auto& inner = original.AddComponent<PlaceProbe>();
    // Root to child: both ends lie inside the copied tree, so the copy has to point at its own
    // child.
    inner.place = &seat.transform();
    auto& outer = seat.AddComponent<PlaceProbe>();
    // Child to an object outside the tree: there is no counterpart in the copy, so the reference
    // stays on the original target.
    outer.place = &outside.transform();
    GameObject& copy = Instantiate(original);
    EXPECT_EQ(copy.GetComponent<PlaceProbe>()->place.Get(), copy.transform().GetChild(0));
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<PlaceProbe>()->place.Get(), &outside.transform());
}

TEST_F(ContentTest, InstantiateOfATemplateKeepsActiveFlagsAndReturnsTheCounterpart) {
    Boot();
    GameObject* coin = engine().content()->FindTemplate("Coin");
    journal.clear();
    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    Probe& copied = Instantiate(*coin->GetComponent<Probe>());
    EXPECT_FALSE(copied.gameObject().isTemplate());
    EXPECT_TRUE(copied.gameObject().activeInHierarchy());
    EXPECT_EQ(copied.count, 1);
    EXPECT_EQ(copied.peer.Get(), &copied);  // self reference remapped
    GameObject& shine = copied.transform().GetChild(0)->gameObject();
    EXPECT_FALSE(shine.activeSelf());
    // Shine was copied but is inactive, so it does not wake and has no entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"Coin(Clone).Awake", "Coin(Clone).OnEnable"}));
    // The template itself never wakes, even when asked.
    coin->SetActive(true);
    // SetActive alone does not bring a template to life; its copies are what wakes.
    EXPECT_FALSE(coin->activeInHierarchy());
}

TEST_F(ContentTest, FieldsRoundTripThroughJsonDumps) {
    Boot();
    // The dump is text in the form of the content files, so the test parses it and looks up fields
    // by the same keys.
    const auto dumped = nlohmann::json::parse(DumpObject(*Root("A")));
    const auto& fields = dumped["components"][0]["fields"];
    EXPECT_EQ(fields["mood"], "Angry");
    // Compared with the child's id in the dump, not with the "child" of the scene file, as a dump
    // need not use the file's ids.
    EXPECT_EQ(fields["object"], (nlohmann::json{{"ref", dumped["children"][0]["id"]}}));
    EXPECT_EQ(fields["asset"], (nlohmann::json{{"asset", "probe-asset"}}));
    EXPECT_EQ(fields["prefab"], (nlohmann::json{{"template", "Coin"}}));
    // Index 1 is y. The angle has passed through a quaternion and back, hence the tolerance.
    EXPECT_NEAR(fields["rot"][1].get<double>(), 90, 1e-3);  // Euler degrees in dumps
    EXPECT_EQ(fields["inners"][1]["label"], "second");
}

// One way to break the standard folder. `file` may also be a new file, as assets/zz.json is.
struct BadCase {
    const char* name;
    const char* file;      // relative path to overwrite
    const char* text;      // its new text
    const char* expected;  // substring of the error message
};

class BadContentTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadContentTest, FailsWithTheFileThePathAndTheProblem) {
    const BadCase& c = GetParam();
    WriteStandardContent();
    // Written over the standard folder, so the rest of the content is sound and the error can only
    // come from this file.
    dir.Write(c.file, c.text);
    try {
        engine().LoadContent(dir.path().string());
        FAIL() << "content loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        // The message has to name the file at fault as well as the problem.
        EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
    }
    // The standard folder's other files are sound, yet a single bad one must leave neither content
    // nor objects behind.
    EXPECT_EQ(engine().content(), nullptr);  // nothing half-loaded stays
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

// The expected texts hold the path inside the JSON file: /objects/1/id is the id of the second
// object. 1e400 is beyond the largest double, about 1.8e308. The list case puts such a number
// under "ints", a key the asset does not have, and expects the number to be reported rather than
// the key. In the duplicate asset case the standard asset already uses the id, and the message has
// to name the new file. The syntax error is reported at the last key read before parsing stopped.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    ::testing::Values(
        BadCase{"BadJson", "scenes/Second.json", "{\"objects\": [", "invalid JSON"},
        BadCase{"UnknownType", "scenes/Second.json", R"({"objects": [{"components": [{"type": "Nope"}]}]})",
                "/objects/0/components/0/type: unknown component type 'Nope'"},
        BadCase{"AssetTypeAsComponent", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbeAsset"}]}]})", "(it is an asset type)"},
        BadCase{"UnknownField", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"sped": 1}}]}]})",
                "/objects/0/components/0/fields/sped: unknown field 'sped'"},
        BadCase{"MistypedField", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"count": "3"}}]}]})",
                "/objects/0/components/0/fields/count: expected an integer, got a string"},
        BadCase{"FractionalInt", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"count": 1.5}}]}]})",
                "expected an integer, got 1.5"},
        BadCase{"UnknownEnum", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"mood": "Sad"}}]}]})",
                "unknown value \"Sad\" (expected one of Calm, Angry)"},
        BadCase{"NestedUnknown", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"inners": [{"cnt": 1}]}}]}]})",
                "/fields/inners/0/cnt: unknown field 'cnt'"},
        BadCase{"UnresolvedRef", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"peer": {"ref": "ghost"}}}]}]})",
                "no object or component with id 'ghost' in this file"},
        BadCase{"WrongRefType", "scenes/Second.json",
                R"({"objects": [{"id": "x"}, {"components": [{"type": "TestProbe", "fields": {"peer": {"ref": "x"}}}]}]})",
                "has no component"},
        BadCase{"UnknownAsset", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"asset": {"asset": "nope"}}}]}]})",
                "no asset with id 'nope'"},
        BadCase{"UnknownTemplate", "assets/probe.json",
                R"({"type": "TestProbeAsset", "id": "probe-asset", "fields": {"prefab": {"template": "Gone"}}})",
                "/fields/prefab: no template named 'Gone'"},
        BadCase{"DuplicateId", "scenes/Second.json", R"({"objects": [{"id": "x"}, {"id": "x"}]})",
                "/objects/1/id: duplicate id 'x' (first used at /objects/0)"},
        BadCase{"DuplicateAssetId", "assets/zz.json", R"({"type": "TestProbeAsset", "id": "probe-asset"})",
                "duplicate asset id 'probe-asset'"},
        BadCase{"UnknownObjectKey", "scenes/Second.json", R"({"objects": [{"nmae": "x"}]})",
                "/objects/0/nmae: unknown object key 'nmae'"},
        BadCase{"MissingScene", "build.json", R"({"scenes": ["scenes/Nope.json"]})",
                "/scenes/0: no such scene file: scenes/Nope.json"},
        BadCase{"SceneOutsideContent", "build.json", R"({"scenes": ["../x.json"]})",
                "must lie inside the content folder"},
        BadCase{"BadRotation", "scenes/Second.json", R"({"objects": [{"rotation": [1, 2]}]})",
                "/objects/0/rotation: expected Euler degrees"},
        BadCase{"NumberBeyondADouble", "scenes/Second.json",
                R"({"objects": [{"components": [{"type": "TestProbe", "fields": {"speed": 1e400}}]}]})",
                "/objects/0/components/0/fields/speed: number overflow parsing '1e400'"},
        BadCase{"NumberBeyondADoubleInAList", "assets/probe.json",
                R"({"type": "TestProbeAsset", "id": "probe-asset", "fields": {"ints": [1, -1e999]}})",
                "/fields/ints/1: number overflow"},
        BadCase{"SyntaxErrorNamesWhereItStopped", "scenes/Second.json", R"({"objects": [{"name": "x",}]})",
                "/objects/0/name: invalid JSON: parse error"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });
