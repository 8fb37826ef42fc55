/*
 * Checks how observables and commands of a view model are found by name, first through the static
 * ViewModelUtil lookups and then through the reference types that keep what they found. The models
 * list their members in Properties, and results are compared by address, so a lookup has to return
 * the member itself. The tests also count log entries, because a name that is not listed warns
 * while a listed name of another type or kind is silent.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommandReference.h"
#include "Core/MVVM/ObservableDataReference.h"
#include "Core/MVVM/ViewModelUtil.h"
#include "engine/Engine.h"
#include "support/EngineFixture.h"

using namespace Core::MVVM;

namespace {

class ModelCounter : public AViewModel {
public:
    ObservableData<int32_t> Current{7};
    ObservableData<std::string> Title{std::string("t")};
    ObservableCommand<> OnHit;
    ObservableCommand<std::string> OnText;
    // The table has an entry for this name, so a lookup returns null without the warning a missing
    // name gets.
    ObservableData<bool>* Missing = nullptr;  // listed, but null

    void Properties(PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Current", Current);
        v.Property("Title", Title);
        v.Property("OnHit", OnHit);
        v.Property("OnText", OnText);
        v.Property("Missing", Missing);
    }
};

// Lists a base name again: the derived entry hides the base one.
class ModelCounterPlus : public ModelCounter {
public:
    ObservableData<int32_t> Other{9};
    void Properties(PropertyVisitor& v) override {
        // The base entries have to be listed too, or "Title" could not be found on the derived
        // model.
        ModelCounter::Properties(v);
        v.Property("Current", Other);
    }
};

class ViewModelUtilTest : public EngineTest {
protected:
    // Made anew for each test, after the EngineTest base is constructed, which Create relies on.
    ModelCounter& model = Create("vm").AddComponent<ModelCounter>();
    int Warnings() const { return log.Count(engine::LogLevel::Warning); }
};

TEST_F(ViewModelUtilTest, FindsEachKindByNameWithTheExactValueType) {
    EXPECT_EQ(ViewModelUtil::GetData<int32_t>(&model, "Current"), &model.Current);
    EXPECT_EQ(ViewModelUtil::GetData<std::string>(&model, "Title"), &model.Title);
    EXPECT_EQ(ViewModelUtil::GetCommand(&model, "OnHit"), &model.OnHit);
    EXPECT_EQ(ViewModelUtil::GetCommand<std::string>(&model, "OnText"), &model.OnText);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ViewModelUtilTest, ListedNameOfAnotherTypeOrKindOrNullResolvesToNoneSilently) {
    // The value type has to match exactly: an int32_t observable is not offered as a float.
    EXPECT_EQ(ViewModelUtil::GetData<float>(&model, "Current"), nullptr);
    EXPECT_EQ(ViewModelUtil::GetData<int32_t>(&model, "OnHit"), nullptr);
    EXPECT_EQ(ViewModelUtil::GetCommand<int32_t>(&model, "OnText"), nullptr);
    // The argument list is part of a command's type, so asking for a command without arguments
    // does not find one that takes a string.
    EXPECT_EQ(ViewModelUtil::GetCommand(&model, "OnText"), nullptr);
    EXPECT_EQ(ViewModelUtil::GetData<bool>(&model, "Missing"), nullptr);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ViewModelUtilTest, MissingNameWarnsWithTheObjectAsContext) {
    struct Case {
        std::function<void()> lookup;
        std::string message;
    };
    // The messages name value types as Int32, Boolean, Single and String, not by their C++ names,
    // and a command without arguments has no angle brackets at all.
    const Case cases[] = {
        {[&] { ViewModelUtil::GetData<int32_t>(&model, "Nope"); },
         "ObservableData<Int32> Nope in ModelCounter not found (Property required)"},
        {[&] { ViewModelUtil::GetData<bool>(&model, "Nope"); },
         "ObservableData<Boolean> Nope in ModelCounter not found (Property required)"},
        {[&] { ViewModelUtil::GetData<float>(&model, "Nope"); },
         "ObservableData<Single> Nope in ModelCounter not found (Property required)"},
        {[&] { ViewModelUtil::GetCommand<std::string>(&model, "Nope"); },
         "ObservableCommand<String> Nope in ModelCounter not found (Property required)"},
        {[&] { ViewModelUtil::GetCommand(&model, "Nope"); },
         "ObservableCommand Nope in ModelCounter not found (Property required)"},
    };
    for (const auto& c : cases) {
        // Drops the entries of the previous case, so that exactly one entry can be expected from
        // each lookup.
        log.Clear();
        c.lookup();
        ASSERT_EQ(log.entries.size(), 1u) << c.message;
        EXPECT_EQ(log.entries[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.entries[0].message, c.message);
        EXPECT_EQ(log.entries[0].contextId, model.GetInstanceID());
    }
}

TEST_F(ViewModelUtilTest, ObjectWithoutATableListsNothing) {
    auto& go = Create("plain");
    // A Transform lists no properties, so the lookup ends like one for a missing name, and the
    // warning names the object's own type.
    EXPECT_EQ(ViewModelUtil::GetData<int32_t>(&go.transform(), "Current"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ObservableData<Int32> Current in Transform not found"), 1);
}

TEST_F(ViewModelUtilTest, DerivedEntryHidesTheBaseEntryOfTheSameName) {
    auto& plus = Create("plus").AddComponent<ModelCounterPlus>();
    // Two entries are called "Current" here, holding 7 and 9; the address shows that the derived
    // one is taken.
    EXPECT_EQ(ViewModelUtil::GetData<int32_t>(&plus, "Current"), &plus.Other);
    EXPECT_EQ(ViewModelUtil::GetData<std::string>(&plus, "Title"), &plus.Title);
}

// Adds nothing to the fixture; it gives the reference tests a suite name of their own.
class ObservableReferenceTest : public ViewModelUtilTest {};

TEST_F(ObservableReferenceTest, ResolvesOnceAndCaches) {
    ObservableDataReference<int32_t> ref;
    ref.viewModel = &model;
    ref.property = "Current";
    EXPECT_EQ(ref.Observable(), &model.Current);
    ref.property = "Title";  // the cache wins over later edits
    EXPECT_EQ(ref.Observable(), &model.Current);
    EXPECT_TRUE(ref.IsValid());
}

TEST_F(ObservableReferenceTest, MissingPropertyIsLookedUpAndWarnedAboutAtEveryRead) {
    ObservableDataReference<int32_t> ref;
    ref.viewModel = &model;
    ref.property = "Nope";
    EXPECT_EQ(ref.Observable(), nullptr);
    EXPECT_EQ(ref.Observable(), nullptr);
    EXPECT_FALSE(ref.IsValid());
    // Two calls of Observable and one of IsValid make three warnings, so IsValid performs a lookup
    // as well while nothing is cached.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, " not found (Property required)"), 3);

    ref.property = "Current";  // not cached as a failure
    EXPECT_EQ(ref.Observable(), &model.Current);
}

TEST_F(ObservableReferenceTest, WrongValueTypeResolvesToNoneWithoutWarning) {
    ObservableDataReference<float> ref;
    ref.viewModel = &model;
    ref.property = "Current";
    // The name is listed with an int32_t value, so the reference stays empty but, unlike for a
    // missing name, nothing is logged.
    EXPECT_EQ(ref.Observable(), nullptr);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ObservableReferenceTest, WithoutAViewModelResolvesToNone) {
    ObservableDataReference<int32_t> ref;
    ref.property = "Current";
    EXPECT_EQ(ref.Observable(), nullptr);
    EXPECT_FALSE(ref.IsValid());
    // A reference with no view model set counts as unassigned, not as an error, even though a
    // property name is given.
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ObservableReferenceTest, CommandReferencesResolveByKind) {
    ObservableCommandReference<> hit;
    hit.viewModel = &model;
    hit.property = "OnHit";
    ObservableCommandReference<std::string> text;
    text.viewModel = &model;
    text.property = "OnText";
    EXPECT_EQ(hit.Observable(), &model.OnHit);
    EXPECT_EQ(text.Observable(), &model.OnText);
    EXPECT_TRUE(hit.IsValid());
    EXPECT_TRUE(text.IsValid());
}

TEST_F(ObservableReferenceTest, CacheDiesWithItsViewModel) {
    ObservableDataReference<int32_t> ref;
    ref.viewModel = &model;
    ref.property = "Current";
    ASSERT_EQ(ref.Observable(), &model.Current);
    engine().DestroyImmediate(&model);
    Step();
    // The cached observable is a member of the destroyed model, so the reference has to stop
    // handing it out. Cached is asked before Observable, which might look the name up again.
    EXPECT_EQ(ref.Cached(), nullptr);
    EXPECT_EQ(ref.Observable(), nullptr);
    EXPECT_FALSE(ref.IsValid());
}

}  // namespace
