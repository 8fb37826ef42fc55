/*
 * Locale files are written into a temporary content folder, loaded through the engine, and read
 * back as texts, notifications and warnings. LocalizationSettings holds the selected locale and
 * its listeners, while a LocalizedString names a table and key and passes new text to its own
 * followers whenever the selection changes. Listeners and followers are called once when added, so
 * expected sequences begin with the current state. The last test feeds malformed files and checks
 * where the error points.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Content.h"
#include "engine/Localization/LocalizationSettings.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/TypeRegistry.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class TitledAsset : public Asset {
public:
    LocalizedString title;
    // Visiting the field is what lets the loader fill the title from the "fields" object of an
    // asset file.
    void Fields(FieldVisitor& v) override { v.Field("title", title); }
};

}  // namespace

// The registered name has to match the "type" given in the asset file that a test writes below.
ENGINE_REGISTER_ASSET(TitledAsset, "TestTitledAsset");

namespace {

// The one locale with "price"; the others leave it out, which the missing key test relies on.
constexpr const char* kEnglish = R"({"name": "English", "tables": {
    "Interface": {"hello": "Hello", "price": "{0} coins for {1:D2}"}}})";
constexpr const char* kFrench = R"({"name": "Français", "tables": {"Interface": {"hello": "Bonjour"}}})";
constexpr const char* kArabic = R"({"name": "العربية", "rightToLeft": true, "tables": {"Interface": {"hello": "مرحبا"}}})";

class LocalizationTest : public EngineTest {
protected:
    // Writes the three locales and loads the folder. A test that needs further files must write
    // them before calling this.
    void Load() {
        dir.Write("build.json", R"({"scenes": []})");
        dir.Write("localization/en.json", kEnglish);
        dir.Write("localization/fr.json", kFrench);
        dir.Write("localization/ar.json", kArabic);
        engine().LoadContent(dir.path().string());
    }
    LocalizationSettings& settings() { return engine().localization(); }

    TempDir dir;
};

TEST_F(LocalizationTest, LocaleSwitchNotifiesOnceWithTheRightToLeftFlag) {
    Load();
    std::vector<std::string> codes;
    for (const Locale& l : settings().availableLocales()) codes.push_back(l.code);
    // Sorted by code, not in the order in which the files were written.
    EXPECT_EQ(codes, (std::vector<std::string>{"ar", "en", "fr"}));
    EXPECT_EQ(settings().selectedLocale().code, "en");
    EXPECT_EQ(settings().selectedLocale().name, "English");

    std::vector<std::pair<std::string, bool>> seen;
    auto listener = LocalizationSettings::LocaleListener::Fn([&](const Locale& l) { seen.emplace_back(l.code, l.rightToLeft); });
    settings().AddSelectedLocaleListener(listener);
    settings().AddSelectedLocaleListener(listener);  // already listening: no second call
    settings().SelectLocale("ar");
    settings().SelectLocale("ar");  // no change, no notification
    settings().SelectLocale("en");
    settings().RemoveSelectedLocaleListener(listener);
    settings().SelectLocale("fr");
    // The first entry comes from adding the listener, the next two from the real changes.
    // Selecting "ar" again and adding the listener twice leave no trace, and "fr" is missing
    // because the listener was removed before.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"en", false}, {"ar", true}, {"en", false}}));

    EXPECT_TRUE(settings().IsRightToLeft("ar"));
    EXPECT_FALSE(settings().IsRightToLeft("en"));
    // A code that is not loaded reads as left to right instead of failing.
    EXPECT_FALSE(settings().IsRightToLeft("xx"));
    EXPECT_EQ(settings().GetString("Interface", "hello"), "Bonjour");
}

TEST_F(LocalizationTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    Load();
    int calls = 0;
    // Stays false while the listeners are added, because adding calls them at once; the throw then
    // happens during the switch to "fr".
    bool armed = false;
    settings().AddSelectedLocaleListener(LocalizationSettings::LocaleListener::Fn([&](const Locale&) {
        if (armed) throw std::runtime_error("listener failed");
    }));
    settings().AddSelectedLocaleListener(LocalizationSettings::LocaleListener::Fn([&](const Locale&) { ++calls; }));
    armed = true;
    settings().SelectLocale("fr");
    // One call on being added and one for the switch, even though the listener ahead of it threw.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Count(LogLevel::Exception, "listener failed"), 1);
}

TEST_F(LocalizationTest, FollowersGetTheTextAtOnceAndAfterEveryChange) {
    Load();
    std::vector<std::string> texts;
    // One listener value is used throughout, since removing and the check for duplicates go by its
    // identity.
    auto follower = LocalizedString::ChangeListener::Fn([&](const std::string& t) { texts.push_back(t); });
    {
        LocalizedString hello{"Interface", "hello"};
        hello.AddStringChanged(follower);
        hello.AddStringChanged(follower);  // followed once only
        settings().SelectLocale("fr");
        settings().SelectLocale("ar");
        hello.RemoveStringChanged(follower);
        settings().SelectLocale("en");
        // The switch back to "en" is absent because the follower had been removed by then.
        EXPECT_EQ(texts, (std::vector<std::string>{"Hello", "Bonjour", "مرحبا"}));

        // A second follower added later is told at once too; the entry goes out of scope followed.
        hello.AddStringChanged(follower);
        EXPECT_EQ(texts.back(), "Hello");
        // Assignment changes the table and key but keeps the followers of the assigned-to string.
        // The key does not exist, so its text is the key itself.
        hello = LocalizedString{"Interface", "missing"};  // a new key is reported to followers
        EXPECT_EQ(texts.back(), "missing");
    }
    const size_t before = texts.size();
    // The string died while still followed. Had it stayed registered with the settings, this
    // switch would call into a destroyed object.
    settings().SelectLocale("fr");  // the destroyed entry left the settings' listeners
    EXPECT_EQ(texts.size(), before);
}

TEST_F(LocalizationTest, MissingKeyReadsAsTheKeyAndWarnsOncePerKey) {
    Load();
    EXPECT_EQ(settings().GetString("Interface", "nope"), "nope");
    EXPECT_EQ(settings().GetString("Interface", "nope"), "nope");
    EXPECT_EQ(settings().GetString("NoTable", "hello"), "hello");
    // Two reads of the same key gave one warning; the read from "NoTable" gets its own, naming
    // table and locale.
    EXPECT_EQ(log.Count(LogLevel::Warning, "'nope'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Missing localised text 'hello' in table 'NoTable' of locale 'en'"), 1);
    // "price" exists in English only.
    settings().SelectLocale("fr");
    // A key missing from the selected locale does not borrow the English text; it reads as the
    // key.
    EXPECT_EQ(LocalizedString("Interface", "price").GetLocalizedString(), "price");
    EXPECT_EQ(log.Count(LogLevel::Warning, "'price'"), 1);
}

TEST_F(LocalizationTest, UnknownLocaleFallsBackToEnglishWithAWarning) {
    Load();
    settings().SelectLocale("fr");
    std::vector<std::string> seen;
    settings().AddSelectedLocaleListener(LocalizationSettings::LocaleListener::Fn([&](const Locale& l) { seen.push_back(l.code); }));
    settings().SelectLocale("xx");
    EXPECT_EQ(settings().selectedLocale().code, "en");
    // "fr" comes from adding the listener, and the fallback is reported as a normal change to
    // "en".
    EXPECT_EQ(seen, (std::vector<std::string>{"fr", "en"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Unknown locale 'xx': falling back to 'en'"), 1);
}

TEST_F(LocalizationTest, FormatArgumentsGoThroughTheCompositeFormatter) {
    Load();
    const LocalizedString price{"Interface", "price"};
    // D2 pads a whole number to two digits, so 7 becomes 07.
    EXPECT_EQ(price.GetLocalizedString(5, 7), "5 coins for 07");
    EXPECT_EQ(price.GetLocalizedString(), "{0} coins for {1:D2}");  // no arguments: the text as it stands
    EXPECT_THROW((void)price.GetLocalizedString(5), FormatError);    // the text names an argument not given
}

TEST_F(LocalizationTest, AuthoredEntriesLoadFromContentAndReadWithoutContent) {
    // No content yet: "en" with nothing in it.
    EXPECT_EQ(settings().selectedLocale().code, "en");
    EXPECT_EQ(LocalizedString("Interface", "hello").GetLocalizedString(), "hello");
    // Written before Load, so the asset is read along with the locales.
    dir.Write("assets/title.json", R"({"type": "TestTitledAsset", "id": "title",
        "fields": {"title": {"table": "Interface", "key": "hello"}}})");
    Load();
    auto* asset = engine().content()->FindAsset<TitledAsset>("title");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->title.GetLocalizedString(), "Hello");
}

TEST(LocalizationFiles, BadFilesNameTheFileAndTheJsonPath) {
    struct Case {
        const char* file;
        const char* text;
        // Empty stands for the whole document, or for an error that belongs to no place inside
        // one. In a JSON Pointer a slash within a key is written ~1, so the key "a/b" appears as
        // a~1b.
        const char* path;     // the JSON path named
        const char* message;  // part of the message
    };
    const Case cases[] = {
        {"en.json", "{", "", "invalid JSON"},
        {"en.json", "[]", "", "expected a locale object"},
        {"en.json", R"({"tables": {}, "colour": 1})", "/colour", "unknown key 'colour'"},
        {"en.json", R"({"name": "English"})", "/tables", "needs its tables"},
        {"en.json", R"({"rightToLeft": "yes", "tables": {}})", "/rightToLeft", "expected a boolean"},
        {"en.json", R"({"tables": {"Interface": ["hello"]}})", "/tables/Interface", "expected an object of texts"},
        {"en.json", R"({"tables": {"Interface": {"a/b": 3}}})", "/tables/Interface/a~1b", "expected a text, got an integer"},
        {"fr.json", R"({"tables": {}})", "", "no en.json"},
        {"e n.json", R"({"tables": {}})", "", "named by its code"},
    };
    // Each case gets its own folder and engine, so a file or a half-finished load from one cannot
    // affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        TempDir dir;
        dir.Write("build.json", R"({"scenes": []})");
        dir.Write(std::string("localization/") + c.file, c.text);
        Engine engine;
        try {
            engine.LoadContent(dir.path().string());
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.jsonPath(), c.path);
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
            // With en.json absent there is no faulty file to name, so this error points at the
            // localization folder instead of the fr.json that was written.
            if (std::string(c.message) != "no en.json")
                EXPECT_NE(e.file().find(c.file), std::string::npos) << e.what();
            else
                EXPECT_NE(e.file().find("localization"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
