/*
 * Checks ConnectPref, which ties an observable to a stored preference: it loads the stored value
 * or falls back to a default, writes the result back at once, and stores each later change. Most
 * cases go through Check, which seeds the store, connects a fresh observable and compares the
 * value, the stored form and the number of warnings. Booleans, 32-bit integers, floats and texts
 * have a native form, and other types are stored as JSON text. A stored value that cannot be used
 * gives a warning and the default, never an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ObservableUtils.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"

using Core::MVVM::ObservableData;
using Core::MVVM::ObservableUtils;

namespace {

struct Spot {
    std::string name;
    int32_t count = 0;
    // Needed by the value comparison in Check.
    bool operator==(const Spot&) const = default;
};
// The JSON library finds both functions by argument-dependent lookup, so they have to stay in the
// same namespace as Spot.
void to_json(nlohmann::json& j, const Spot& s) {
    j = nlohmann::json{{"name", s.name}, {"count", s.count}};
}
void from_json(const nlohmann::json& j, Spot& s) {
    // at() throws when the key is missing or the JSON is not an object. This is how the "wrong
    // shape" case below ends in a warning instead of a half-filled Spot.
    j.at("name").get_to(s.name);
    j.at("count").get_to(s.count);
}

constexpr const char* kKey = "test_key";

class ConnectPrefTest : public EngineTest {
protected:
    engine::Preferences& prefs() { return engine().preferences(); }

    // Seeds the store, connects a fresh observable holding the default, then checks the value
    // it ended with, the stored form and the warnings.
    template <class T>
    void Check(const std::string& label, const std::function<void(engine::Preferences&)>& seed, const T& def,
               const T& expected, const std::function<void(engine::Preferences&)>& stored, int warnings = 0) {
        SCOPED_TRACE(label);
        // Store and log are emptied at the start and not at the end, so each case stands alone and
        // a test can still look into the log of its latest Check afterwards.
        prefs().DeleteAll();
        log.Clear();
        seed(prefs());
        ObservableData<T> data(def);
        ObservableUtils::ConnectPref(data, kKey, def);
        EXPECT_EQ(data.Value(), expected);
        EXPECT_TRUE(prefs().HasKey(kKey)) << "connecting writes the value back at once";
        stored(prefs());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings);
    }
};

// Seeds nothing, so the key is missing when the observable connects.
const auto kAbsent = [](engine::Preferences&) {};
auto Int(int v) {
    return [v](engine::Preferences& p) { p.SetInt(kKey, v); };
}
auto Text(std::string v) {
    return [v](engine::Preferences& p) { p.SetString(kKey, v); };
}
auto StoredInt(int v) {
    return [v](engine::Preferences& p) { EXPECT_EQ(p.GetInt(kKey, -999), v); };
}
auto StoredText(std::string v) {
    return [v](engine::Preferences& p) { EXPECT_EQ(p.GetString(kKey, "<none>"), v); };
}

TEST_F(ConnectPrefTest, BooleansAreStoredAsOneAndZero) {
    Check<bool>("absent, default false", kAbsent, false, false, StoredInt(0));
    Check<bool>("absent, default true", kAbsent, true, true, StoredInt(1));
    Check<bool>("stored 5 reads true and is rewritten as 1", Int(5), false, true, StoredInt(1));
    Check<bool>("stored 0 reads false", Int(0), true, false, StoredInt(0));
    // Only numbers above zero read as true: 5 becomes 1, while -3 reads as false and is rewritten
    // as 0.
    Check<bool>("stored -3 reads false", Int(-3), true, false, StoredInt(0));
}

TEST_F(ConnectPrefTest, IntegersFloatsAndTextsAreStoredNatively) {
    Check<int32_t>("int absent", kAbsent, 4, 4, StoredInt(4));
    Check<int32_t>("int stored", Int(-12), 4, -12, StoredInt(-12));
    // 1.5 and 0.25 have exact binary forms, so comparing floats with EXPECT_EQ is sound here.
    Check<float>("float absent", kAbsent, 1.5f, 1.5f, [](engine::Preferences& p) { EXPECT_EQ(p.GetFloat(kKey), 1.5f); });
    Check<float>("float stored", [](engine::Preferences& p) { p.SetFloat(kKey, 0.25f); }, 1.5f, 0.25f,
                 [](engine::Preferences& p) { EXPECT_EQ(p.GetFloat(kKey), 0.25f); });
    Check<std::string>("text absent", kAbsent, std::string("def"), std::string("def"), StoredText("def"));
    // Texts are never parsed, so one that looks like broken JSON comes back unchanged and without
    // a warning.
    Check<std::string>("text stored raw", Text("[not json"), std::string("def"), std::string("[not json"),
                       StoredText("[not json"));

    ObservableData<std::string> literal;
    ObservableUtils::ConnectPref(literal, "literal", "def");  // the default's type follows the observable
    EXPECT_EQ(literal.Value(), "def");
    EXPECT_EQ(prefs().GetString("literal"), "def");
}

TEST_F(ConnectPrefTest, OtherTypesAreStoredAsJsonText) {
    using List = std::vector<int32_t>;
    Check<List>("list absent", kAbsent, List{1, 2}, List{1, 2}, StoredText("[1,2]"));
    Check<List>("list stored", Text("[3]"), List{1, 2}, List{3}, StoredText("[3]"));
    // The JSON object keeps its keys sorted, so "count" is stored before "name" although to_json
    // lists them the other way round.
    Check<Spot>("record absent", kAbsent, Spot{"a", 1}, Spot{"a", 1}, StoredText(R"({"count":1,"name":"a"})"));
    Check<Spot>("record stored", Text(R"({"name":"b","count":2})"), Spot{"a", 1}, Spot{"b", 2},
                StoredText(R"({"count":2,"name":"b"})"));
    // A double has no native form in the store and takes the JSON path, unlike a float.
    Check<double>("double", kAbsent, 0.5, 0.5, StoredText("0.5"));
}

TEST_F(ConnectPrefTest, UnreadableJsonWarnsNamingTheKeyAndConnectsTheDefault) {
    using List = std::vector<int32_t>;
    // The warning is followed by a write of the default, so the unreadable text is replaced by
    // "[7]".
    Check<List>("corrupt text", Text("[1,"), List{7}, List{7}, StoredText("[7]"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"test_key\""), 1);
    // This text is valid JSON but an array, so it fails only when from_json asks for "name".
    Check<Spot>("wrong shape", Text("[1,2]"), Spot{"a", 1}, Spot{"a", 1}, StoredText(R"({"count":1,"name":"a"})"), 1);
    Check<List>("stored as another kind", Int(3), List{7}, List{7}, StoredText("[7]"), 1);
    // The library converts a float to an integer with a plain cast: out of range is refused first.
    Check<List>("a float beyond the int range", Text("[1e30]"), List{7}, List{7}, StoredText("[7]"), 1);
    using Table = std::map<std::string, int32_t>;
    // -3e12 is far below the smallest 32-bit integer, about -2.1e9. The range check therefore has
    // to reach the values inside an object as well as the elements of a list.
    Check<Table>("a table value beyond the range", Text(R"({"a":-3e12})"), Table{{"b", 1}}, Table{{"b", 1}},
                 StoredText(R"({"b":1})"), 1);
}

// A value of the wrong kind (the level index stored as the text '1') warns naming the key and
// both kinds, then connects the default, which is written back in the right kind.
TEST_F(ConnectPrefTest, AStoredValueOfTheWrongKindWarnsAndConnectsTheDefault) {
    auto Float = [](float v) { return [v](engine::Preferences& p) { p.SetFloat(kKey, v); }; };
    // The text "1" is not converted to the number 1; the default 0 is used.
    Check<int32_t>("text for an integer", Text("1"), 0, 0, StoredInt(0), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"test_key\" holds a text where an integer is expected"), 1);
    // Booleans are stored as integers, which is why the message speaks of an integer. The float
    // 1.0 does not count as true.
    Check<bool>("float for a boolean", Float(1.0f), false, false, StoredInt(0), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "holds a float where an integer is expected"), 1);
    Check<float>("integer for a float", Int(2), 1.5f, 1.5f, [](engine::Preferences& p) { EXPECT_EQ(p.GetFloat(kKey), 1.5f); },
                 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "holds an integer where a float is expected"), 1);
    Check<std::string>("integer for a text", Int(2), std::string("def"), std::string("def"), StoredText("def"), 1);
    Check<std::vector<int32_t>>("float for a JSON text", Float(2.0f), {7}, {7}, StoredText("[7]"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "holds a float where a text is expected"), 1);

    // Written back in the right kind: the next connection is silent.
    log.Clear();
    // The last Check left the text "[7]" under the key, so this connection warns once and stores 5
    // as an integer, which the third one then reads silently.
    ObservableData<int32_t> again(5);
    ObservableUtils::ConnectPref(again, kKey, 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "the key now holds a text (from the last case)";
    log.Clear();
    ObservableData<int32_t> third(5);
    ObservableUtils::ConnectPref(third, kKey, 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ConnectPrefTest, EveryLaterChangeIsStoredAndListenersHearOnlyRealChanges) {
    prefs().SetInt(kKey, 9);
    ObservableData<int32_t> data(0);
    std::vector<int32_t> heard;
    data.AddListener(ObservableData<int32_t>::ValueListener::Fn([&](int32_t v) { heard.push_back(v); }));
    ObservableUtils::ConnectPref(data, kKey, 0);
    data.SetValue(11);
    EXPECT_EQ(prefs().GetInt(kKey), 11);
    // 0 comes from subscribing, 9 from loading the stored value and 11 from SetValue. Writing the
    // loaded value back causes no further call.
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 9, 11}));

    ObservableData<int32_t> same(5);
    int calls = 0;
    same.AddListener(ObservableData<int32_t>::ValueListener::Fn([&](int32_t) { ++calls; }));
    // Nothing is stored under "other", so the default 5 is used, which equals the value already
    // held. The one call is that of the subscription.
    ObservableUtils::ConnectPref(same, "other", 5);
    EXPECT_EQ(calls, 1) << "loading the value it already holds notifies nobody";
}

TEST_F(ConnectPrefTest, TouchStoresAValueChangedInPlace) {
    ObservableData<std::vector<int32_t>> data;
    ObservableUtils::ConnectPref(data, kKey, std::vector<int32_t>{});
    // The change in place is silent, so it takes the notification sent by Touch to bring the new
    // list into the store.
    data.MutableValue().push_back(4);
    data.Touch();
    EXPECT_EQ(prefs().GetString(kKey), "[4]");
}

}  // namespace
