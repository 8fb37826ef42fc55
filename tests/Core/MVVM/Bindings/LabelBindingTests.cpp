/*
 * Checks the bindings that write into a Text: numbers and strings through a mask, a colour, a
 * localised entry and a typewriter effect. Labels are set up inactive and then activated, which
 * writes the first value; later changes come from the fixture's model or, for localised text, from
 * a locale switch. Those writes are visible at once, whereas the typewriter shows its first
 * character at once and the rest as game time passes, so its tests step frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BindingFixture.h"
#include "Core/MVVM/Bindings/Label/BindLabelAnimated.h"
#include "Core/MVVM/Bindings/Label/BindLabelColor.h"
#include "Core/MVVM/Bindings/Label/BindLabelInt.h"
#include "Core/MVVM/Bindings/Label/BindLabelLocalized.h"
#include "Core/MVVM/Bindings/Label/BindLabelString.h"
#include "engine/Engine.h"
#include "engine/Localization/LocalizationSettings.h"
#include "engine/UI/Text.h"
#include "engine/Time.h"

using namespace Core::MVVM::Bindings::Label;

namespace {

class LabelBindingTest : public bindings_test::BindingTest {
protected:
    // Adds the Text and sets the mask but leaves the binding inactive, so a test can still change
    // fields before Activate. The template keyword before AddComponent is required because the
    // type of b depends on B.
    template <class B>
    B& Label(const std::string& property, const std::string& mask = "{0}") {
        B& b = Bind<B>(property);
        b.gameObject().template AddComponent<engine::Text>();
        b.mask = mask;
        return b;
    }
    // The object must have a Text, as the result of GetComponent is dereferenced directly. The
    // returned reference is to the live string, so a test that needs an earlier state keeps a
    // copy.
    static const std::string& TextOf(const engine::Component& c) { return c.gameObject().GetComponent<engine::Text>()->text; }
};

TEST_F(LabelBindingTest, MasksGoThroughTheCompositeFormatter) {
    struct Case {
        const char* mask;
        int32_t value;
        const char* shown;
    };
    auto& label = Label<BindLabelInt>("Level");
    Activate(label);
    // D3 pads 7 with zeros to 007, the width in {0,4} right-aligns 42 behind two spaces, and N0
    // groups 12345 as 12,345. Doubled braces are literal ones, so {{{0}}} with 5 gives {5}.
    for (const Case& c : {Case{"{0}/10", 3, "3/10"}, {"{0:D3}", 7, "007"}, {"x{0,4}|", 42, "x  42|"},
                          {"{0:N0} coins", 12345, "12,345 coins"}, {"{{{0}}}", 5, "{5}"}}) {
        label.mask = c.mask;
        model.Level.SetValue(c.value);
        model.Level.Touch();
        EXPECT_EQ(TextOf(label), c.shown) << c.mask;
    }
    auto& text = Label<BindLabelString>("Text", "Hello, {0}!");
    Activate(text);
    model.Text.SetValue("chef");
    EXPECT_EQ(TextOf(text), "Hello, chef!");
}

TEST_F(LabelBindingTest, TheLabelColourFollowsItsValueAndAnObjectWithoutTextIsLeftAlone) {
    model.Tint.SetValue({1, 0, 0, 1});
    auto& colour = Bind<BindLabelColor>("Tint");
    auto& text = colour.gameObject().AddComponent<engine::Text>();
    Activate(colour);
    EXPECT_EQ(text.color, glm::vec4(1, 0, 0, 1));
    model.Tint.SetValue({0, 0.5f, 1, 0.25f});
    EXPECT_EQ(text.color, glm::vec4(0, 0.5f, 1, 0.25f));

    // Two bindings now follow Tint. The change must still reach the first label, while the object
    // without a Text must not be given one.
    auto& bare = Bound<BindLabelColor>("Tint");
    model.Tint.SetValue({0, 1, 0, 1});
    EXPECT_EQ(bare.gameObject().GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(text.color, glm::vec4(0, 1, 0, 1));
}

TEST_F(LabelBindingTest, ALocalisedLabelFollowsTheLocaleAndItsLatestEntry) {
    // Two keys in two languages give four different words, so each expected text identifies both
    // the entry and the locale it came from.
    engine::StringTable en("UI", "en"), fr("UI", "fr");
    en.Set("title", "Kitchen");
    en.Set("other", "Counter");
    fr.Set("title", "Cuisine");
    fr.Set("other", "Comptoir");
    engine().localization().SetTables({{"en", "English", false}, {"fr", "French", false}}, {en, fr});
    model.Title.SetValue(engine::LocalizedString("UI", "title"));
    auto& label = Label<BindLabelLocalized>("Title", "<{0}>");
    Activate(label);
    EXPECT_EQ(TextOf(label), "<Kitchen>");
    engine().localization().SelectLocale("fr");
    EXPECT_EQ(TextOf(label), "<Cuisine>");

    model.Title.SetValue(engine::LocalizedString("UI", "other"));  // the old entry stops writing
    EXPECT_EQ(TextOf(label), "<Comptoir>");
    EXPECT_EQ(label.Value(), engine::LocalizedString("UI", "other"));
    // If the earlier title entry still followed the locale, this switch could put Kitchen back
    // into the label.
    engine().localization().SelectLocale("en");
    EXPECT_EQ(TextOf(label), "<Counter>");

    model.Title.SetValue(engine::LocalizedString());  // none: the label stays
    engine().localization().SelectLocale("fr");
    EXPECT_EQ(TextOf(label), "<Counter>");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(LabelBindingTest, TheTypewriterRevealsWholeCodePointsAndRestartsOnANewText) {
    auto& label = Label<BindLabelAnimated>("Text", "{0}!");
    label.cps = 10;  // one character per 6 frames
    Activate(label);
    // The model's text is still empty, so the mask alone supplies the single character. It appears
    // without a frame being stepped, as the first character of each later text does.
    EXPECT_EQ(TextOf(label), "!");

    model.Text.SetValue("Caf\xC3\xA9 \xE2\x82\xAC");  // "Café €": é is 2 bytes, € is 3
    // The list starts with what is visible right after the change, "C", and then grows only when
    // the text differs. Seven code points, the mask's "!" included, need six further intervals of
    // 6 frames, so 36 of the 60 frames are used. A cut inside é or € would show up as an extra
    // entry.
    std::vector<std::string> seen{TextOf(label)};
    for (int i = 0; i < 60; ++i) {
        Step();
        if (TextOf(label) != seen.back()) seen.push_back(TextOf(label));
    }
    const std::vector<std::string> expected{"C", "Ca", "Caf", "Caf\xC3\xA9", "Caf\xC3\xA9 ", "Caf\xC3\xA9 \xE2\x82\xAC",
                                            "Caf\xC3\xA9 \xE2\x82\xAC!"};
    EXPECT_EQ(seen, expected);

    model.Text.SetValue("Long text here");
    // At 10 characters a second, 0.35 seconds add three characters to the one shown at once: "L"
    // becomes "Long".
    StepSeconds(0.35);
    const std::string partial = TextOf(label);
    EXPECT_EQ(partial, "Long");
    model.Text.SetValue("Ok");  // restarts: the old reveal stops writing
    EXPECT_EQ(TextOf(label), "O");
    StepSeconds(1.0);
    EXPECT_EQ(TextOf(label), "Ok!");
    // Four reveals have been started: the empty text on activation, then the Café text, "Long text
    // here" and "Ok".
    EXPECT_EQ(label.LastTask(), 4u);
}

TEST_F(LabelBindingTest, TheTypewriterRunsOnGameTimeAndStopsWhenItsLabelGoes) {
    auto& label = Label<BindLabelAnimated>("Text");
    label.cps = 10;
    // The text is empty and the default mask adds nothing, so the formatted result is empty and
    // must not wipe this content.
    label.gameObject().GetComponent<engine::Text>()->text = "keep";
    Activate(label);
    EXPECT_EQ(TextOf(label), "keep") << "a text formatting to nothing writes nothing";
    engine::Time::SetTimeScale(0);
    model.Text.SetValue("Paused");
    StepSeconds(1);
    EXPECT_EQ(TextOf(label), "P") << "no game time, no progress";
    engine::Time::SetTimeScale(1);
    // At 10 characters a second, 0.15 seconds are one and a half intervals, so exactly one more
    // character appears.
    StepSeconds(0.15);
    EXPECT_EQ(TextOf(label), "Pa");
    // Only the Text is destroyed, in the middle of revealing "Paused"; the object and its binding
    // live on. TextOf can no longer be used after this, so the rest of the test looks at the log.
    engine().Destroy(label.gameObject().GetComponent<engine::Text>());
    StepSeconds(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    model.Text.SetValue("Again");  // no label: nothing starts
    StepSeconds(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
