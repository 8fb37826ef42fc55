/*
 * Checks the remote configuration service: typed tables of keys and values that are authored first
 * and then overlaid by a JSON payload or by pasted text packets. The fixture fills the tables and
 * enables the service, which registers it with the locator, and the value providers find it there
 * at each read. Tests compare whole tables through ToPayload, so a change in order or in an
 * unrelated table shows up too. Tests that disable the service enable it again before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/RemoteConfig/RemoteConfigError.h"
#include "Core/RemoteConfig/RemoteConfigPayload.h"
#include "Core/RemoteConfig/RemoteConfigValueProviderBool.h"
#include "Core/RemoteConfig/RemoteConfigValueProviderFloat.h"
#include "Core/RemoteConfig/RemoteConfigValueProviderInt.h"
#include "Core/RemoteConfig/RemoteConfigValueProviderString.h"
#include "Core/RemoteConfig/ServiceRemoteConfig.h"
#include "support/EngineFixture.h"

using namespace Core::RemoteConfig;
using Core::DependencyManagement::ZelLocator;

namespace {

using Payload = RemoteConfigPayload;

class RemoteConfigTest : public EngineTest {
protected:
    std::unique_ptr<ServiceRemoteConfig> config = std::make_unique<ServiceRemoteConfig>();

    RemoteConfigTest() {
        Author(*config);
        config->Enable();
    }
    // Also used to put the tables back between cases. "coins" and "Coins" are two keys, so a
    // lookup or merge that ignores letter case would mix up 10 and 20.
    static void Author(ServiceRemoteConfig& c) {
        c.booleans = {{"sound", true}};
        c.integers = {{"coins", 10}, {"Coins", 20}};
        c.floats = {{"speed", 1.5f}};
        c.strings = {{"title", "Cafe"}};
    }
    ~RemoteConfigTest() override { config->Disable(); }

    // The same entries as Author in payload form; the two have to be kept in step, since the tests
    // compare one with the other.
    static Payload Authored() {
        Payload p;
        p.Booleans = {{"sound", true}};
        p.Integers = {{"coins", 10}, {"Coins", 20}};
        p.Floats = {{"speed", 1.5f}};
        p.Strings = {{"title", "Cafe"}};
        return p;
    }
};

TEST_F(RemoteConfigTest, PayloadsMergeOverTheAuthoredTables) {
    struct Case {
        const char* what;
        const char* payload;
        Payload expected;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, const char* payload, auto change) {
        // Each expectation starts from the authored tables and edits only what the payload should
        // change, so untouched entries are checked as well.
        Payload p = Authored();
        change(p);
        cases.push_back({what, payload, p});
    };
    add("a new key is appended", R"({"Integers": {"gems": 5}})", [](Payload& p) { p.Integers.push_back({"gems", 5}); });
    // The payload names "Coins" first, yet the result keeps the authored order, coins 8 and then
    // Coins 7.
    add("a named key changes in place, case-sensitively", R"({"Integers": {"Coins": 7, "coins": 8}})",
        [](Payload& p) { p.Integers = {{"coins", 8}, {"Coins", 7}}; });
    add("every table", R"({"Booleans": {"sound": false, "music": true}, "Floats": {"speed": 2.5},
                           "Strings": {"title": "Diner", "lang": "en"}, "Integers": {"coins": 0}})",
        [](Payload& p) {
            p.Booleans = {{"sound", false}, {"music", true}};
            p.Floats = {{"speed", 2.5f}};
            p.Strings = {{"title", "Diner"}, {"lang", "en"}};
            p.Integers[0].second = 0;
        });
    add("one key in two tables is one entry in each", R"({"Integers": {"speed": 3}, "Floats": {"speed": 0.25}})",
        [](Payload& p) {
            p.Integers.push_back({"speed", 3});
            p.Floats[0].second = 0.25f;
        });
    add("new keys keep the payload's order", R"({"Floats": {"z": 1, "a": 2, "m": 3}})",
        [](Payload& p) { p.Floats.insert(p.Floats.end(), {{"z", 1.0f}, {"a", 2.0f}, {"m", 3.0f}}); });
    add("whole numbers in Integers may be written as 2.0", R"({"Integers": {"coins": 2.0}})",
        [](Payload& p) { p.Integers[0].second = 2; });
    // "a" appears with 1 and later with 3: it stays ahead of "b" but ends up with "3".
    add("a repeated key keeps its first place and last value", R"({"Strings": {"a": "1", "b": "2", "a": "3"}})",
        [](Payload& p) { p.Strings.insert(p.Strings.end(), {{"a", "3"}, {"b", "2"}}); });
    add("{} merges nothing", "{}", [](Payload&) {});
    add("a null member is absent", R"({"Integers": null, "Floats": {"speed": 9}})",
        [](Payload& p) { p.Floats[0].second = 9.0f; });
    add("other members are ignored", R"({"Extra": {"x": 1}, "Version": 3})", [](Payload&) {});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Author(*config);  // authored tables again
        config->Merge(Payload::Parse(c.payload));
        EXPECT_EQ(config->ToPayload(), c.expected);
    }
}

TEST_F(RemoteConfigTest, RefusedPayloadsWarnAndLeaveEveryTableAsAuthored) {
    const std::vector<const char*> payloads = {
        "",
        "   \n",
        "not json",
        R"({"Integers": {"a": 1})",  // cut short
        "[1, 2]",
        R"("text")",
        R"({"Integers": "x"})",
        R"({"Integers": [1]})",
        R"({"Integers": {"a": 2.5}})",
        R"({"Integers": {"a": 3000000000}})",
        R"({"Integers": {"a": true}})",
        R"({"Floats": {"a": "1.5"}})",
        R"({"Floats": {"a": 1e39}})",
        R"({"Floats": {"k": 1e400}})",  // beyond a double: the library's own overflow error
        R"({"Integers": {"k": -1e400}})",
        R"({"Booleans": {"a": 1}})",
        R"({"Strings": {"a": null}})",
        R"({"Strings": {"a": 5}})",
        // Parsed whole before anything merges: the valid member is not taken either.
        R"({"Integers": {"gems": 5}, "Booleans": {"a": "yes"}})",
    };
    for (const char* payload : payloads) {
        SCOPED_TRACE(payload);
        log.Clear();
        // The fallback of the reference stands in for the remote value, so Init and
        // PullRemoteValues both read this text.
        config->dvrSource.fallbackValue = payload;
        EXPECT_NO_THROW(config->Init());  // start-up goes on
        EXPECT_FALSE(config->PullRemoteValues());
        EXPECT_EQ(config->ToPayload(), Authored());
        // One warning comes from Init and one from the pull; neither throws.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Remote config payload"), 2);
        // Init registers the service even when its payload is refused, so the authored values stay
        // available.
        EXPECT_EQ(ZelLocator::Resolve<ServiceRemoteConfig>().Get(), config.get());
    }
}

// The extreme floats survive the way out and back in, from a payload and from a packet.
TEST_F(RemoteConfigTest, TheLargestFloatsWrittenBackParseAgain) {
    Payload p;
    p.Floats = {{"max", std::numeric_limits<float>::max()}, {"lowest", std::numeric_limits<float>::lowest()},
                {"tiny", std::numeric_limits<float>::denorm_min()}};
    const Payload back = Payload::Parse(p.ToJson(false));
    EXPECT_EQ(back, p);
    // This decimal is slightly above the largest float and becomes that float when rounded. A
    // range check on the unrounded double would refuse it.
    EXPECT_EQ(Payload::Parse(R"({"Floats": {"max": 3.4028235e+38}})").Floats[0].second, std::numeric_limits<float>::max());
    config->floats.clear();
    config->packetFloats = "max\t3.4028235e+38\n";
    // OnValidate imports the packets when this flag is set.
    config->run = true;
    config->OnValidate();
    ASSERT_EQ(config->floats.size(), 1u);
    EXPECT_EQ(config->floats[0].value, std::numeric_limits<float>::max());
}

TEST_F(RemoteConfigTest, InitRegistersThenMergesThePayloadOfItsReference) {
    // The fixture has already registered the service, so it is taken out first to show that Init
    // registers it by itself.
    config->Disable();
    EXPECT_FALSE(ZelLocator::Resolve<ServiceRemoteConfig>(true));
    config->dvrSource.fallbackValue = R"({"Booleans": {"sound": false}})";
    config->Init();
    EXPECT_EQ(ZelLocator::Resolve<ServiceRemoteConfig>().Get(), config.get());
    EXPECT_FALSE(config->booleans[0].value);
    // A payload that merges leaves no log entry of any level.
    EXPECT_EQ(log.entries.size(), 0u);
    config->Enable();

    // Enabling attaches, disabling detaches only itself.
    auto other = std::make_unique<ServiceRemoteConfig>();
    other->Enable();
    // By now the other instance holds the registration, so this call must leave it in place.
    config->Disable();
    EXPECT_EQ(ZelLocator::Resolve<ServiceRemoteConfig>().Get(), other.get());
    other.reset();  // gone without a disable: no dead registration stays behind
    EXPECT_FALSE(ZelLocator::Resolve<ServiceRemoteConfig>(true).Anchor());
    config->Enable();
}

TEST_F(RemoteConfigTest, ProvidersReadTheirTableByExactKeyOrTheirFallbackForABlankKey) {
    config->booleans.push_back({"   ", false});  // a key of blanks in a table is never read
    // If a blank key were looked up, the case with the empty key would read 55 instead of its
    // fallback -1.
    config->integers.push_back({"", 55});

    struct Case {
        const char* what;
        std::string key;
        int32_t intValue;
        bool boolValue;
        float floatValue;
        std::string stringValue;
    };
    // Each fallback differs from the zero value of its type (-1 and 0, true and false), so a case
    // shows which of the two was read.
    const std::vector<Case> cases = {
        {"blank key", "", -1, true, -1.5f, "fallback"},
        {"three blanks", "   ", -1, true, -1.5f, "fallback"},
        {"white space", "\t\n", -1, true, -1.5f, "fallback"},
        {"absent key reads zero, not the fallback", "absent", 0, false, 0.0f, ""},
        {"letter case names another key", "COINS", 0, false, 0.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RemoteConfigValueProviderInt(c.key, -1).Value(), c.intValue);
        EXPECT_EQ(RemoteConfigValueProviderBool(c.key, true).Value(), c.boolValue);
        EXPECT_EQ(RemoteConfigValueProviderFloat(c.key, -1.5f).Value(), c.floatValue);
        EXPECT_EQ(RemoteConfigValueProviderString(c.key, "fallback").Value(), c.stringValue);
    }
    // Keys present in their own table.
    EXPECT_EQ(RemoteConfigValueProviderInt("Coins", -1).Value(), 20);
    EXPECT_EQ(static_cast<int32_t>(RemoteConfigValueProviderInt("coins", -1)), 10);
    EXPECT_TRUE(RemoteConfigValueProviderBool("sound", false).Value());
    EXPECT_EQ(RemoteConfigValueProviderFloat("speed", 0).Value(), 1.5f);
    EXPECT_EQ(RemoteConfigValueProviderString("title", "").Value(), "Cafe");
    // "title" exists among the strings only. The key is set but absent from the integers, which
    // gives 0 and not the fallback -1.
    EXPECT_EQ(RemoteConfigValueProviderInt("title", -1).Value(), 0) << "tables are separate name spaces";
    // Built in code: no key, the amount it was built with.
    EXPECT_EQ(RemoteConfigValueProviderInt(250).Value(), 250);

    // No caching: every read looks again.
    const RemoteConfigValueProviderInt coins("coins", -1);
    // Entry 0 is "coins"; the provider was built before this change and still has to see it.
    config->integers[0].value = 11;
    EXPECT_EQ(coins.Value(), 11);
}

TEST_F(RemoteConfigTest, ASetKeyNeedsARegisteredConfiguration) {
    config->Disable();
    // Building a provider needs no service; the locator is asked when the value is read.
    const RemoteConfigValueProviderInt keyed("coins", 3);
    try {
        (void)keyed.Value();
        FAIL() << "expected the locator's error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Service ServiceRemoteConfig not registered");
    }
    // A blank key returns the fallback without asking the locator, so it works with nothing
    // registered.
    EXPECT_EQ(RemoteConfigValueProviderInt(" ", 3).Value(), 3);
    config->Enable();
}

TEST_F(RemoteConfigTest, EditorUpkeepImportsPullsChecksAndExports) {
    // Three line forms at once: "broken" has no value and is skipped, and "sound" is read as false
    // despite the capitals and the carriage return.
    config->packetBooleans = "music true\nbroken\nsound\tFALSE\r\n";
    config->packetIntegers = "gems\t5\ncoins\t-3\n\n";
    config->packetFloats = "ratio\t0.1\n";
    // The value runs to the next tab, so "Big Diner" keeps its space and the third column is
    // dropped.
    config->packetStrings = "title\tBig Diner\tignored\n";
    config->run = true;
    config->dvrSource.fallbackValue = R"({"Integers": {"pulled": 1}})";
    config->pullValues = true;
    config->jsonFormatting = JsonFormatting::None;
    // One call does the whole upkeep. The import comes before the pull, as "pulled" follows "gems"
    // in the export below.
    config->OnValidate();

    // Flags and packets are cleared once used, so the next OnValidate does not import or pull
    // again.
    EXPECT_FALSE(config->run);
    EXPECT_FALSE(config->pullValues);
    EXPECT_TRUE(config->packetBooleans.empty() && config->packetIntegers.empty() && config->packetFloats.empty() &&
                config->packetStrings.empty());
    // Known keys keep their places and new ones follow. The float 0.1 is written in its short
    // form, not with the extra digits it has as a double.
    EXPECT_EQ(config->jsonExport,
              R"({"Integers":{"coins":-3,"Coins":20,"gems":5,"pulled":1},"Floats":{"speed":1.5,"ratio":0.1},)"
              R"("Booleans":{"sound":false,"music":true},"Strings":{"title":"Big Diner"}})");
    EXPECT_EQ(Payload::Parse(config->jsonExport), config->ToPayload());

    config->jsonFormatting = JsonFormatting::Indented;
    config->OnValidate();
    EXPECT_NE(config->jsonExport.find("\n  \"Integers\": {\n    \"coins\": -3,"), std::string::npos);

    struct Duplicate {
        std::function<void()> add;
        const char* message;
    };
    const std::vector<Duplicate> duplicates = {
        {[&] { config->booleans.push_back({"sound", true}); }, "Remote config entry keys must be unique: Boolean sound"},
        {[&] { config->integers.push_back({"gems", 1}); }, "Remote config entry keys must be unique: Integer gems"},
        {[&] { config->floats.push_back({"ratio", 1}); }, "Remote config entry keys must be unique: Float ratio"},
        {[&] { config->strings.push_back({"title", ""}); }, "Remote config entry keys must be unique: String title"},
    };
    for (const auto& d : duplicates) {
        // Each case repeats a key already in the table, and the message has to name both the
        // table's type and the key.
        d.add();
        try {
            config->OnValidate();
            FAIL() << "expected " << d.message;
        } catch (const RemoteConfigError& error) {
            EXPECT_STREQ(error.what(), d.message);
        }
        // Cuts off the duplicate just added, since the next OnValidate could otherwise report it
        // instead of its own case. The min keeps resize from adding empty entries to a shorter
        // table.
        config->booleans.resize(std::min<size_t>(config->booleans.size(), 2));
        config->integers.resize(std::min<size_t>(config->integers.size(), 4));
        config->floats.resize(std::min<size_t>(config->floats.size(), 2));
        config->strings.resize(std::min<size_t>(config->strings.size(), 1));
    }

    // A line with a key but an unreadable number is an error, unlike the line without a value
    // above, which was skipped.
    config->packetIntegers = "bad\tx\n";
    config->run = true;
    EXPECT_THROW(config->OnValidate(), RemoteConfigError);
}

}  // namespace
