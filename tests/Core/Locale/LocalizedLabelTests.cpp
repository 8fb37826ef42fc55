/*
 * Checks two label components that react to a language change: one writes its table entry into the
 * Text beside it, the other sets that Text's right-to-left flag when the locale's code is in a
 * LocaleGroup. The fixture supplies English and Arabic tables and the group; a test creates its
 * label inactive, sets it up, activates it and then switches locales.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Locale/LocaleGroup.h"
#include "Core/Locale/LocalizeLabelRtl.h"
#include "Core/Locale/LocalizeStaticLabel.h"
#include "engine/Localization/LocalizationSettings.h"
#include "engine/Localization/StringTable.h"
#include "engine/UI/Text.h"
#include "support/EngineFixture.h"

using namespace Core::Locale;

namespace {

class LocalizedLabelTest : public EngineTest {
protected:
    LocalizedLabelTest() {
        engine::StringTable en("Interface", "en"), ar("Interface", "ar");
        en.Set("settings.title", "SETTINGS");
        ar.Set("settings.title", "الإعدادات");
        engine().localization().SetTables({{"en", "English", false}, {"ar", "Arabic", true}}, {en, ar});
        rtl->data = {"ar", "he"};
    }
    ~LocalizedLabelTest() override { rtl.reset(); }

    // Returns the component on a still inactive object: the caller sets its fields and then
    // activates it. Each call points text at the new label's Text.
    template <class C>
    C& Label() {
        auto& go = Create("label");
        go.SetActive(false);
        text = &go.AddComponent<engine::Text>();
        return go.AddComponent<C>();
    }

    std::unique_ptr<LocaleGroup> rtl = std::make_unique<LocaleGroup>();
    engine::Text* text = nullptr;
};

TEST_F(LocalizedLabelTest, StaticLabelShowsItsEntryAndFollowsTheLanguageByItself) {
    auto& label = Label<LocalizeStaticLabel>();
    label.entry = engine::LocalizedString("Interface", "settings.title");
    label.gameObject().SetActive(true);
    EXPECT_EQ(text->text, "SETTINGS");
    // The one follower is the label itself, which is how a later SelectLocale reaches the text
    // without further calls.
    EXPECT_EQ(label.entry.followerCount(), 1u);

    engine().localization().SelectLocale("ar");
    EXPECT_EQ(text->text, "الإعدادات");

    engine().DestroyImmediate(&label.gameObject());
    engine().localization().SelectLocale("en");  // nobody left to write to
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(LocalizedLabelTest, RtlLabelSwitchesWithinAFrameOfTheLanguageChange) {
    auto& label = Label<LocalizeLabelRtl>();
    label.rtlLanguages = rtl.get();
    // Starts on the opposite value, so the check below passes only if activation really writes the
    // flag.
    text->isRightToLeftText = true;
    label.gameObject().SetActive(true);
    EXPECT_FALSE(text->isRightToLeftText) << "no locale seen yet: left to right";

    struct Case {
        const char* code;
        bool rightToLeft;
    };
    // Going back to "ar" shows that the flag is set and cleared in both directions; the Step
    // leaves the label a frame to catch up.
    for (const Case c : {Case{"ar", true}, Case{"en", false}, Case{"ar", true}}) {
        engine().localization().SelectLocale(c.code);
        Step();
        EXPECT_EQ(text->isRightToLeftText, c.rightToLeft) << c.code;
        EXPECT_EQ(label.locale.Value().code, c.code);
    }
}

}  // namespace
