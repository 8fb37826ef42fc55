/*
 * Builds small object trees, dumps the engine's state as JSON and checks the document. Objects are
 * looked up by their path from the root, so inactive ones show up as missing. A probe component
 * supplies a number and two references to dump, and an extension adds a key of its own to the
 * probe's entry. The last test writes the dump to disk and checks the error for a path that cannot
 * be written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/Behaviour.h"
#include "engine/BoxCollider.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizationSettings.h"
#include "engine/StateDump.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;
using nlohmann::json;

namespace {

class DumpProbe : public Behaviour {
public:
    int32_t count = 0;
    Ref<GameObject> target;
    Ref<BoxCollider> box;
    void Fields(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("target", target);
        v.Field("box", box);
    }
};

}  // namespace

// This string, not the class name, is what a dump gives as the component's type.
ENGINE_REGISTER_COMPONENT(DumpProbe, "TestDumpProbe");

namespace {

class TagEveryProbe final : public StateDumpExtension {
public:
    // Accepts a component of any type, so the cast picks out the probes; a count of 3 becomes 30.
    void DumpComponent(Component& c, json& entry) override {
        if (auto* p = dynamic_cast<DumpProbe*>(&c)) entry["extra"] = p->count * 10;
    }
};

// Returns a pointer into `doc`, so the document has to outlive it; null means no scene lists the
// path.
const json* FindObject(const json& doc, const std::string& path) {
    for (const auto& scene : doc["scenes"])
        for (const auto& o : scene["objects"])
            if (o["path"] == path) return &o;
    return nullptr;
}

using StateDumpTest = EngineTest;

TEST_F(StateDumpTest, ListsActiveObjectsWithPathsPosesAndEnabledComponents) {
    GameObject& root = Create("Restaurant");
    root.transform().SetLocalPosition({1, 0, 0});
    GameObject& counter = Create("Counter");
    counter.transform().SetParent(&root.transform(), false);
    counter.transform().SetLocalPosition({0, 0, 4});
    auto& box = counter.AddComponent<BoxCollider>();
    box.size = {2, 1, 1};
    auto& probe = counter.AddComponent<DumpProbe>();
    probe.count = 3;
    probe.target.Reset(&root);
    probe.box.Reset(&box);
    counter.AddComponent<DumpProbe>().SetEnabled(false);
    GameObject& hidden = Create("Hidden");
    hidden.transform().SetParent(&root.transform(), false);
    Create("Below").transform().SetParent(&hidden.transform(), false);
    // Switching off the parent takes Below out of the dump as well, although its own flag is
    // untouched.
    hidden.SetActive(false);
    Step();

    TagEveryProbe extension;
    StateDumpExtension* extensions[] = {&extension};
    const json doc = DumpState(engine(), extensions);
    EXPECT_EQ(doc["frame"], 1);
    EXPECT_EQ(doc["locale"], "en");

    const json* c = FindObject(doc, "Restaurant/Counter");
    ASSERT_NE(c, nullptr) << doc.dump(2);
    // The dump gives world positions: parent (1, 0, 0) plus local (0, 0, 4).
    EXPECT_EQ((*c)["position"], json::array({1.0, 0.0, 4.0}));
    ASSERT_EQ((*c)["components"].size(), 2u);  // the disabled probe is left out, the transform too
    const json& boxEntry = (*c)["components"][0];
    EXPECT_EQ(boxEntry["type"], "BoxCollider");
    EXPECT_EQ(boxEntry["fields"]["size"], json::array({2.0, 1.0, 1.0}));
    const json& p = (*c)["components"][1];
    EXPECT_EQ(p["type"], "TestDumpProbe");
    EXPECT_EQ(p["fields"]["count"], 3);
    // A reference to an object is written as its path; one to a component names the component's
    // type as well.
    EXPECT_EQ(p["fields"]["target"], (json{{"object", "Restaurant"}}));
    EXPECT_EQ(p["fields"]["box"], (json{{"component", "BoxCollider"}, {"object", "Restaurant/Counter"}}));
    EXPECT_EQ(p["extra"], 30);

    EXPECT_EQ(FindObject(doc, "Restaurant/Hidden"), nullptr);
    EXPECT_EQ(FindObject(doc, "Restaurant/Hidden/Below"), nullptr);

    // Kept across loads: listed under their own scene.
    engine().scenes().DontDestroyOnLoad(root);
    const json later = DumpState(engine());
    EXPECT_EQ(later["scenes"].back()["name"], "DontDestroyOnLoad");
    EXPECT_EQ(later["scenes"].back()["objects"][0]["path"], "Restaurant");
    // Dumped without extensions this time, so the probe at index 1 has no extra key.
    EXPECT_FALSE(later["scenes"].back()["objects"][1]["components"][1].contains("extra"));
}

TEST_F(StateDumpTest, WritesTheDocumentAndNamesAFileItCannotWrite) {
    Create("Lonely");
    TempDir dir;
    WriteStateDump(engine(), dir.path() / "state.json");
    std::ifstream in(dir.path() / "state.json");
    const json doc = json::parse(in);
    EXPECT_NE(FindObject(doc, "Lonely"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "state.json.tmp"));
    // Caught by hand because the message has to name the path; the type of the exception alone is
    // not enough.
    try {
        WriteStateDump(engine(), dir.path() / "no-such-folder" / "state.json");
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-folder/state.json"), std::string::npos) << e.what();
    }
}

}  // namespace
