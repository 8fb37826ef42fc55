/*
 * Checks how bindings connect to view models and how behaviours look up their neighbours. A
 * binding searches its own object and those above it for a view model when it awakes, finds a
 * property there by name and subscribes; data bindings also get the current value at once, command
 * bindings wait for an emission. The subscription lasts until the binding is destroyed, not until
 * it is disabled. The later tests cover the lookups of ZelBehaviour, which remember their results
 * under different rules for hits, misses and destroyed components.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/MVVM/ABindComponentActive.h"
#include "Core/MVVM/ABindingCommand.h"
#include "Core/MVVM/ABindingData.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/Bindings/Label/ABindLabel.h"
#include "Core/MVVM/ComponentBehaviour.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/UI/Text.h"
#include "support/EngineFixture.h"

using namespace Core::MVVM;

namespace {

class ModelLevel : public AViewModel {
public:
    ObservableData<int32_t> Current{3};
    ObservableData<bool> IsOpen{false};
    ObservableCommand<> OnHit;
    ObservableCommand<int32_t> OnGain;

    // These strings are the names bindings search for; a member not listed here cannot be found by
    // its name.
    void Properties(PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Current", Current);
        v.Property("IsOpen", IsOpen);
        v.Property("OnHit", OnHit);
        v.Property("OnGain", OnGain);
    }
};

struct BindRecorder : ABindingData<int32_t> {
    std::vector<int32_t> values;
    bool throwOnValue = false;
    // Records before it throws, so a failing delivery still leaves its value in the list.
    void OnValue(const int32_t& v) override {
        values.push_back(v);
        if (throwOnValue) throw std::runtime_error("binding failed");
    }
};

struct BindHit : ABindingCommand<> {
    int hits = 0;
    void OnCommand() override { ++hits; }
};

struct BindGain : ABindingCommand<int32_t> {
    std::vector<int32_t> gains;
    void OnCommand(const int32_t& g) override { gains.push_back(g); }
};

struct BindLevelLabel : Bindings::Label::ABindLabel<int32_t> {};

struct BindColliderActive : ABindComponentActive<engine::Collider> {
    // Fills the inherited fields from outside; call it before activation, since the first value is
    // applied then.
    void Set(engine::Collider* c, bool invert) {
        _collider = c;
        _invert = invert;
    }
};

struct Marker : engine::Behaviour {};
// Not a component type itself; Faced carries it so that lookups by interface can be checked.
struct IFace {
    virtual ~IFace() = default;
};
struct Faced : engine::Behaviour, IFace {};
struct PresenterLevel : ComponentBehaviour<ModelLevel> {};

class BindingBaseTest : public EngineTest {
protected:
    // Must stay declared above model, whose initializer adds a component to it.
    engine::GameObject& root = Create("root");
    ModelLevel& model = root.AddComponent<ModelLevel>();

    // A child of the view model's object with the binding, made inactive first so the binding
    // can be set up before its Awake.
    template <class B>
    B& Bind(const std::string& property, engine::GameObject* parent = nullptr) {
        auto& go = Create("view");
        go.SetActive(false);
        go.transform().SetParent(&(parent ? *parent : root).transform());
        auto& b = go.AddComponent<B>();
        b.property = property;
        return b;
    }
    // Runs the binding's Awake, where it subscribes and, for data, receives the first value.
    static void Activate(engine::Component& c) { c.gameObject().SetActive(true); }
};

TEST_F(BindingBaseTest, DataBindingGetsTheValueAtOnceAndAfterEachChange) {
    auto& bind = Bind<BindRecorder>("Current");
    Activate(bind);
    EXPECT_EQ(bind.values, (std::vector<int32_t>{3}));
    model.Current.SetValue(4);
    // Setting an equal value notifies nobody, so 4 arrives once.
    model.Current.SetValue(4);
    EXPECT_EQ(bind.values, (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(bind.IsValid());
    EXPECT_EQ(bind.reference.viewModel.Get(), &model);
    // Only bind.property was set; the binding copied the name into its reference.
    EXPECT_EQ(bind.reference.property, "Current");
}

TEST_F(BindingBaseTest, ReferencePropertyTakesPrecedenceAndAViewModelOnTheSameObjectIsFound) {
    auto& go = Create("both");
    go.SetActive(false);
    auto& own = go.AddComponent<ModelLevel>();
    own.Current.SetValue(9);
    auto& bind = go.AddComponent<BindRecorder>();
    // A name that exists nowhere: had it been used, there would be a warning and no value. The 9
    // can only come from the view model on this same object, as root's holds 3.
    bind.property = "Nope";
    bind.reference.property = "Current";
    go.SetActive(true);
    EXPECT_EQ(bind.values, (std::vector<int32_t>{9}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// An inactive binding keeps listening, so 5 still arrives. Calling OnDestroy directly leaves the
// object alive, so a subscription left behind would show up as a recorded 6.
TEST_F(BindingBaseTest, DisablingDoesNotUnsubscribeTheDestructionStepDoes) {
    auto& bind = Bind<BindRecorder>("Current");
    Activate(bind);
    bind.gameObject().SetActive(false);
    model.Current.SetValue(5);
    EXPECT_EQ(bind.values, (std::vector<int32_t>{3, 5}));

    bind.OnDestroy();  // the step itself, while the binding still lives
    EXPECT_EQ(model.Current.ListenerCount(), 0u);
    model.Current.SetValue(6);
    EXPECT_EQ(bind.values, (std::vector<int32_t>{3, 5}));
}

TEST_F(BindingBaseTest, BindingDestroyedAfterItsViewModelTouchesNothing) {
    auto& bind = Bind<BindRecorder>("Current");
    Activate(bind);
    engine().DestroyImmediate(&model);
    Step();  // the view model's memory is released
    // The reference notices that its target is gone and gives null instead of a stale pointer, so
    // the binding has nothing to unsubscribe from.
    EXPECT_EQ(bind.reference.Cached(), nullptr);
    engine().DestroyImmediate(&bind);  // under the sanitizer a touch would be a use after free
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(BindingBaseTest, MissingPropertyWarnsAndStaysSilent) {
    auto& bind = Bind<BindRecorder>("Nope");
    Activate(bind);
    EXPECT_TRUE(bind.values.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "ObservableData<Int32> Nope in ModelLevel not found (Property required)"),
              1);
    // A failed lookup is not remembered: this call searches again and logs the second of the two
    // warnings counted below.
    EXPECT_FALSE(bind.IsValid());
    engine().DestroyImmediate(&bind);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "IsValid looked up again; destruction did not";
}

TEST_F(BindingBaseTest, BindingWithoutAViewModelAboveDoesNothingQuietly) {
    auto& go = Create("alone");
    // The object is active, so Awake runs inside AddComponent. A missing view model is silent,
    // whereas a missing property on a view model that was found gives a warning.
    auto& bind = go.AddComponent<BindRecorder>();
    EXPECT_TRUE(bind.values.empty());
    EXPECT_FALSE(bind.IsValid());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(BindingBaseTest, OnValueExceptionsAreLoggedAtCreationAndLater) {
    auto& bind = Bind<BindRecorder>("Current");
    bind.throwOnValue = true;
    Activate(bind);  // the engine's guard around Awake logs it
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "binding failed"), 1);
    // The exception from the first delivery does not undo the subscription, which is why the next
    // change fails and logs again. The listener has to be built from the base class's method and
    // pointer to compare equal to the one the binding registered.
    EXPECT_TRUE(model.Current.HasListener(ObservableData<int32_t>::ValueListener::Of<&ABindingData<int32_t>::OnValue>(
        static_cast<ABindingData<int32_t>*>(&bind))));
    model.Current.SetValue(8);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "binding failed"), 2);
}

TEST_F(BindingBaseTest, CommandBindingsRunOncePerEmissionOnly) {
    auto& hit = Bind<BindHit>("OnHit");
    auto& gain = Bind<BindGain>("OnGain");
    Activate(hit);
    Activate(gain);
    // A command has no current value, so activation delivers nothing.
    EXPECT_EQ(hit.hits, 0);
    EXPECT_TRUE(gain.gains.empty());
    model.OnHit.Emit();
    model.OnGain.Emit(5);
    model.OnGain.Emit(6);
    EXPECT_EQ(hit.hits, 1);
    EXPECT_EQ(gain.gains, (std::vector<int32_t>{5, 6}));
    EXPECT_TRUE(hit.IsValid());

    engine().DestroyImmediate(&hit);
    engine().DestroyImmediate(&gain);
    EXPECT_EQ(model.OnHit.ListenerCount(), 0u);
    EXPECT_EQ(model.OnGain.ListenerCount(), 0u);
}

TEST_F(BindingBaseTest, LabelFormatsTheValueIntoItsMask) {
    struct Case {
        const char* mask;
        int32_t value;
        const char* text;
    };
    const Case cases[] = {{"{0}", 3, "3"}, {"Level {0}", 4, "Level 4"}, {"{0:D2}/10", 7, "07/10"}};
    for (const auto& c : cases) {
        // Labels from earlier rounds stay bound and change along with the model, so each round
        // checks only its own Text. In the first round SetValue(3) changes nothing; the "3" comes
        // from the delivery at activation.
        auto& label = Bind<BindLevelLabel>("Current");
        auto& text = label.gameObject().AddComponent<engine::Text>();
        label.mask = c.mask;
        model.Current.SetValue(c.value);
        Activate(label);
        EXPECT_EQ(text.text, c.text) << c.mask;
    }
    EXPECT_EQ(BindLevelLabel().mask, "{0}");
}

// The binding still subscribes and receives 1; with no Text on the object the value is dropped
// without a log entry.
TEST_F(BindingBaseTest, LabelWithoutATextShowsNothing) {
    auto& label = Bind<BindLevelLabel>("Current");
    Activate(label);
    model.Current.SetValue(1);
    EXPECT_EQ(label.Label(), nullptr);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(BindingBaseTest, ColliderIsEnabledWhileTheValueDiffersFromInvert) {
    struct Case {
        bool invert;
        bool value;
        bool enabled;
    };
    const Case cases[] = {{false, true, true}, {false, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        auto& bind = Bind<BindColliderActive>("IsOpen");
        auto& collider = Create("collider").AddComponent<engine::Collider>();
        // Starts opposite to the expected state, so a binding that did nothing would fail. For
        // invert true and value false the collider starts disabled and must end enabled, because
        // false differs from true.
        collider.SetEnabled(!c.enabled);
        bind.Set(&collider, c.invert);
        model.IsOpen.SetValue(c.value);
        Activate(bind);
        EXPECT_EQ(collider.enabled(), c.enabled) << "invert " << c.invert << " value " << c.value;
    }
    auto& orphan = Bind<BindColliderActive>("IsOpen");
    Activate(orphan);  // no collider set: tolerated
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

class ZelBehaviourTest : public EngineTest {};

// The first two lookups must come before the hierarchy is built: their misses are stored, so the
// Markers added above and below afterwards stay invisible to this component.
TEST_F(ZelBehaviourTest, ParentAndChildMissesAreRememberedForLife) {
    auto& go = Create("self");
    auto& self = go.AddComponent<PresenterLevel>();
    EXPECT_EQ(self.ResolveParent<Marker>(), nullptr);
    EXPECT_EQ(self.ResolveChild<Marker>(), nullptr);

    auto& parent = Create("parent");
    parent.AddComponent<Marker>();
    go.transform().SetParent(&parent.transform());
    auto& child = Create("child");
    child.AddComponent<Marker>();
    child.transform().SetParent(&go.transform());
    EXPECT_EQ(self.ResolveParent<Marker>(), nullptr);
    EXPECT_EQ(self.ResolveChild<Marker>(), nullptr);
}

TEST_F(ZelBehaviourTest, SearchesStartAtTheOwnObjectAndIncludeInactiveOnes) {
    auto& parent = Create("parent");
    auto& up = parent.AddComponent<Marker>();
    parent.SetActive(false);
    auto& go = Create("self");
    go.transform().SetParent(&parent.transform());
    auto& child = Create("child");
    auto& down = child.AddComponent<Marker>();
    child.transform().SetParent(&go.transform());
    parent.SetActive(true);
    auto& self = go.AddComponent<PresenterLevel>();

    // The child is inactive when it is searched, yet its Marker is found. The last two lookups
    // show that the component's own object comes first in both directions.
    child.SetActive(false);
    EXPECT_EQ(self.ResolveChild<Marker>(), &down);
    EXPECT_EQ(self.ResolveParent<Marker>(), &up);
    EXPECT_EQ(self.ResolveParent<PresenterLevel>(), &self);
    EXPECT_EQ(self.ResolveChild<PresenterLevel>(), &self);
}

TEST_F(ZelBehaviourTest, ResolveComponentSearchesUntilFoundAndCanAdd) {
    auto& go = Create("self");
    auto& self = go.AddComponent<PresenterLevel>();
    // Unlike a parent or child lookup, this miss is not stored, so the Marker added next is found.
    EXPECT_EQ(self.ResolveComponent<Marker>(false), nullptr);
    auto& marker = go.AddComponent<Marker>();
    EXPECT_EQ(self.ResolveComponent<Marker>(false), &marker);

    // With true a missing component is added and remembered. AViewModel cannot be added this way,
    // and asking for it throws.
    engine::Text* added = self.ResolveComponent<engine::Text>(true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(go.GetComponent<engine::Text>(), added);
    EXPECT_EQ(self.ResolveComponent<engine::Text>(false), added);
    EXPECT_EQ(&self.Tf(), &go.transform());
    EXPECT_THROW(self.ResolveComponent<AViewModel>(true), std::logic_error);
}

// One component remembers lookups of several types, interfaces among them, each apart; a
// remembered component that was destroyed reads as none.
TEST_F(ZelBehaviourTest, RememberedLookupsKeepTheirTypesApartAndForgetDestroyedOnes) {
    auto& go = Create("self");
    auto& self = go.AddComponent<PresenterLevel>();
    auto& marker = go.AddComponent<Marker>();
    auto& faced = go.AddComponent<Faced>();
    auto& text = go.AddComponent<engine::Text>();
    // The first pass searches, the second reads the remembered results. The interface pointer may
    // differ in address from the Faced pointer, so a result stored for one type must not be handed
    // out for another.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(self.ResolveComponent<Marker>(false), &marker);
        EXPECT_EQ(self.ResolveComponent<IFace>(false), static_cast<IFace*>(&faced));
        EXPECT_EQ(self.ResolveComponent<engine::Text>(false), &text);
        EXPECT_EQ(self.ResolveParent<Marker>(), &marker);
        EXPECT_EQ(self.ResolveChild<Faced>(), &faced);
    }
    engine().DestroyImmediate(&marker);
    // The new Marker is not picked up: once a component has been found, its destruction leaves a
    // lasting null, even in ResolveComponent, which does repeat a search that never found
    // anything.
    go.AddComponent<Marker>();
    EXPECT_EQ(self.ResolveComponent<Marker>(false), nullptr);
    EXPECT_EQ(self.ResolveParent<Marker>(), nullptr);
    EXPECT_EQ(self.ResolveComponent<engine::Text>(false), &text);
    EXPECT_EQ(self.ResolveComponent<IFace>(false), static_cast<IFace*>(&faced));
}

TEST_F(ZelBehaviourTest, ComponentBehaviourSearchesAgainUntilItFindsItsViewModel) {
    auto& go = Create("presenter");
    auto& presenter = go.AddComponent<PresenterLevel>();
    // This miss is not kept, in contrast to ResolveParent, so a presenter may be created first and
    // placed under its view model later, even an inactive one.
    EXPECT_EQ(presenter.VM(), nullptr);
    auto& parent = Create("model");
    auto& model = parent.AddComponent<ModelLevel>();
    go.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    EXPECT_EQ(presenter.VM(), &model);
    EXPECT_EQ(presenter.VM(), &model);
}

}  // namespace
