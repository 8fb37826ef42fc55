/*
 * Checks that a dump of the engine's state carries the observable values of a view model under the
 * names the model lists. The model hands its members to a visitor, base entries first, and a
 * PropertyStateDump passed to engine::DumpState as an extension adds them to the component's JSON.
 * The test changes one value, dumps the scene and compares the result with a literal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/PropertyStateDump.h"
#include "engine/StateDump.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"

using namespace Core::MVVM;
using nlohmann::json;

namespace {

// A value type with no JSON form of its own; the dump is expected to give its type name instead,
// {"type": "Opaque"}.
struct Opaque {
    bool operator==(const Opaque&) const = default;
};

class ModelShop : public AViewModel {
public:
    ObservableData<int32_t> Level{4};
    ObservableData<std::string> Title{std::string("Grill")};
    ObservableData<bool> Open{true};
    ObservableData<float> Fill{0.5f};
    ObservableData<Opaque> Thing;
    // Listed although null, and expected in the dump as a JSON null rather than left out.
    ObservableData<bool>* Missing = nullptr;
    ObservableCommand<> OnBuy;

    void Properties(PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Level", Level);
        v.Property("Title", Title);
        v.Property("Open", Open);
        v.Property("Fill", Fill);
        v.Property("Thing", Thing);
        v.Property("Missing", Missing);
        // A command holds no value: the expected properties have no "OnBuy" key.
        v.Property("OnBuy", OnBuy);
    }
};

// Lists a base name again: the dump shows the derived entry, as lookups do.
class ModelShopPlus : public ModelShop {
public:
    ObservableData<int32_t> Boosted{40};
    void Properties(PropertyVisitor& v) override {
        // The base lists "Level" with 4 first, so the entry below is the later of two, and its 40
        // is the one expected.
        ModelShop::Properties(v);
        v.Property("Level", Boosted);
    }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(ModelShopPlus, "TestModelShopPlus");

namespace {

using PropertyStateDumpTest = EngineTest;

TEST_F(PropertyStateDumpTest, ViewModelsShowTheirObservableValuesByName) {
    auto& model = Create("Shop").AddComponent<ModelShopPlus>();
    model.Title.SetValue("Fryer");
    Create("Plain");

    PropertyStateDump viewModels;
    engine::StateDumpExtension* extensions[] = {&viewModels};
    const json doc = engine::DumpState(engine(), extensions);
    const json& objects = doc["scenes"][0]["objects"];
    ASSERT_EQ(objects.size(), 2u);
    const json& entry = objects[0]["components"][0];
    EXPECT_EQ(entry["type"], "TestModelShopPlus");
    EXPECT_EQ(entry["properties"], (json{{"Level", 40},
                                         {"Title", "Fryer"},
                                         {"Open", true},
                                         {"Fill", 0.5},
                                         {"Thing", {{"type", "Opaque"}}},
                                         {"Missing", nullptr}}));
    EXPECT_TRUE(objects[1]["components"].empty());
}

}  // namespace
