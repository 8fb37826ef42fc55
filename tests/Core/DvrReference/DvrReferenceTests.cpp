/*
 * Checks typed references to variables delivered by an SDK, each made of a key and a fallback
 * value. A blank key stays local, an undeclared one warns once and uses the fallback, and a
 * declared one is looked up, cached and subscribed to. The registry used by default declares
 * nothing here, so tests of the third route pass EveryVariable as the template argument. The
 * fixture's SDK is the current one unless a test creates another inside it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/DvrReference/DVR.h"
#include "Core/DvrReference/DvrBindActiveBool.h"
#include "Core/DvrReference/DvrReference.h"
#include "Core/DvrReference/DvrReferenceBool.h"
#include "Core/DvrReference/DvrReferenceDouble.h"
#include "Core/DvrReference/DvrReferenceInt.h"
#include "Core/DvrReference/DvrReferenceString.h"
#include "engine/PublisherSdk.h"
#include "support/EngineFixture.h"

using namespace Core::DvrReference;

namespace {

// A registry that declares every variable the running SDK has, to reach the found path.
struct EveryVariable {
    // Gives null without a current SDK, and also when the SDK has no variable of this name and
    // type. The reference handles both as undeclared and falls back.
    template <class T>
    static std::shared_ptr<engine::DynamicVariable<T>> GetData(std::string_view key) {
        auto* sdk = engine::PublisherSdk::TryCurrent();
        return sdk ? sdk->GetVariable<T>(key) : nullptr;
    }
};

class DvrReferenceTest : public EngineTest {
protected:
    engine::PublisherSdk sdk;
    std::vector<int> heard;

    void OnValue(const int& v) { heard.push_back(v); }
    DvrReferenceInt::ValueListener Listener() { return DvrReferenceInt::ValueListener::Of<&DvrReferenceTest::OnValue>(this); }
    // Counts only the warnings containing this phrase, so other log entries do not disturb the
    // number.
    int Warnings() const { return log.Count(engine::LogLevel::Warning, "is not declared"); }
};

TEST_F(DvrReferenceTest, BlankKeysAreLocalAndNeverTouchTheSdk) {
    sdk.DefineVariable<int32_t>(" ", 99);  // even a variable of that very name is not consulted
    for (const char* key : {"", " ", "   ", "\t \r\n"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        // The loop shares one list, so entries of the previous key must go before the next
        // comparison.
        heard.clear();
        const DvrReferenceInt reference{key, 7};
        EXPECT_TRUE(reference.IsLocal());
        EXPECT_EQ(reference.Value(), 7);
        EXPECT_EQ(static_cast<int32_t>(reference), 7);
        EXPECT_EQ(reference.Observable(), nullptr);
        // With no variable to subscribe to, the listener gets the fallback once and nothing is
        // kept, which is why removing it twice does no harm.
        reference.AddListener(Listener());
        EXPECT_EQ(heard, std::vector<int>{7});
        reference.RemoveListener(Listener());  // harmless
        reference.RemoveListener(Listener());
    }
    // Defining a variable is not recorded as a call, so an empty list means that the references
    // asked for nothing.
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_EQ(log.entries.size(), 0u);
}

TEST_F(DvrReferenceTest, UndeclaredKeyBehavesAsLocalAndWarnsOnce) {
    sdk.DefineVariable<int32_t>("AdsInterval", 30);  // delivered, but the registry declares nothing
    const DvrReferenceInt reference{"AdsInterval", 45};
    EXPECT_FALSE(reference.IsLocal());
    EXPECT_EQ(reference.Value(), 45);
    EXPECT_EQ(reference.Value(), 45);
    reference.AddListener(Listener());
    reference.RemoveListener(Listener());
    EXPECT_EQ(heard, std::vector<int>{45});
    // Two reads, one added and one removed listener make four uses of the reference, but a single
    // warning.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"AdsInterval\""));
    EXPECT_TRUE(sdk.calls().empty()) << "the empty registry never reaches the SDK";

    const DvrReferenceBool other{"NoSuchSwitch", true};  // each reference warns once of its own
    EXPECT_TRUE(other.Value());
    EXPECT_EQ(Warnings(), 2);
    EXPECT_TRUE(DVR::Variables().empty());
}

TEST_F(DvrReferenceTest, DeclaredVariableIsReadSubscribedAndCached) {
    auto& variable = sdk.DefineVariable<int32_t>("Delay", 3);
    // The fallback differs from every value the variable takes, so a 100 below would reveal a
    // failed lookup.
    const DvrReference<int32_t, EveryVariable> reference{"Delay", 100};
    EXPECT_EQ(reference.Value(), 3);
    reference.AddListener(Listener());
    variable.SetValue(4);
    variable.SetValue(4);  // unchanged: nobody hears it
    // A listener made afresh for the same receiver and method unsubscribes the first.
    reference.RemoveListener(Listener());
    variable.SetValue(5);
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
    // The cache holds the variable and not its value: the 5 is read although it was set after the
    // listener had gone.
    EXPECT_EQ(reference.Value(), 5);
    EXPECT_EQ(sdk.CallsOf("GetDynamicVariable").size(), 1u) << "looked up once, then cached";
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(DvrReferenceTest, AVariableOfAnotherTypeOrOneDeliveredLaterIsHandled) {
    sdk.DefineVariable<std::string>("Mode", "fast");
    // The variable exists, but as a string. The lookup for an int finds nothing, so the reference
    // warns and gives 8.
    const DvrReference<int32_t, EveryVariable> wrongType{"Mode", 8};
    EXPECT_EQ(wrongType.Value(), 8);
    EXPECT_EQ(Warnings(), 1);

    const DvrReference<double, EveryVariable> later{"Ratio", 0.5};
    // A failed lookup is not cached, or the value defined on the next line would never be seen.
    EXPECT_EQ(later.Value(), 0.5);  // not there yet: the fallback, looked up again next time
    sdk.DefineVariable<double>("Ratio", 2.25);
    EXPECT_EQ(later.Value(), 2.25);

    // A cached variable whose SDK is gone is looked up again, not read through a dangling pointer.
    std::optional<engine::PublisherSdk> second(std::in_place);
    second->DefineVariable<double>("Ratio", 9.0);
    const DvrReference<double, EveryVariable> scoped{"Ratio", 1.0};
    EXPECT_EQ(scoped.Value(), 9.0);
    second.reset();
    // Three values are possible here and tell the cases apart: 9.0 would be the stale variable,
    // 1.0 the fallback, and 2.25 the variable of the outer SDK.
    EXPECT_EQ(scoped.Value(), 2.25);  // the outer SDK is current again
}

TEST_F(DvrReferenceTest, TypedFormsAndFields) {
    const DvrReferenceBool flag{"", true};
    const DvrReferenceDouble ratio{"", 1.5};
    const DvrReferenceString text{" ", "payload"};
    EXPECT_TRUE(static_cast<bool>(flag));
    EXPECT_EQ(static_cast<double>(ratio), 1.5);
    EXPECT_EQ(static_cast<std::string>(text), "payload");
    EXPECT_EQ(DvrReferenceInt().Value(), 0);
}

class DvrBindActiveBoolTest : public DvrReferenceTest {};

TEST_F(DvrBindActiveBoolTest, LocalFallbackSetsVisibilityBeforeTheFirstFrame) {
    for (const bool fallback : {false, true}) {
        auto& go = Create("switched");
        auto& bind = go.AddComponent<DvrBindActiveBool>();
        // The field is filled in after the component was added, so the component must not read it
        // before the first step. That is why the object is still active on the next line, even
        // with a false fallback.
        bind.dvr = DvrReferenceBool{"  ", fallback};
        EXPECT_TRUE(go.activeSelf());
        Step();
        EXPECT_EQ(go.activeSelf(), fallback);
        // In the first round the object is already inactive when it is destroyed, in the second
        // still active; both must pass without a log entry.
        engine().DestroyImmediate(&go);  // unsubscribes nothing, and fails nothing
    }
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_EQ(log.entries.size(), 0u);
}

}  // namespace
