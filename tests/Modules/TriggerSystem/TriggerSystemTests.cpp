/*
 * Steps an engine frame by frame and compares what a listening view model recorded when trigger
 * zones, toggle hit boxes and toggle areas met the objects standing in them. Zones are put
 * together inactive, pointed at a command by name and then activated; during a step their signals
 * reach ModelZone, which keeps them as strings. The toggle tests watch the same model's IsWorking
 * value instead of its command. Events and counters are cleared between phases, so an expectation
 * covers the frames since the last clear.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/TriggerSystem/BindToggleAreaInteractor.h"
#include "Modules/TriggerSystem/BindToggleOnHitbox.h"
#include "Modules/TriggerSystem/ToggleArea.h"
#include "Modules/TriggerSystem/ToggleHitbox.h"
#include "Modules/TriggerSystem/TriggerArea.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/TriggerSystem/VMTriggerBubble.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

using namespace Modules::TriggerSystem;

namespace {

// Owns a zone command and records what it receives.
class ModelZone : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableCommand<SignalTrigger> OnZone;
    Core::MVVM::ObservableData<bool> IsWorking{false};
    std::vector<std::string> events;

    // Publishes both members under the strings by which zones and bindings look them up. Zone()
    // defaults to "OnZone" and the toggle tests bind "IsWorking", so a rename here has to be made
    // there as well.
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("OnZone", OnZone);
        v.Property("IsWorking", IsWorking);
    }
    // ModelZoneShuffler calls this before adding its own listener, so Record is subscribed ahead
    // of Shuffle.
    void Awake() override { OnZone.AddListener<&ModelZone::Record>(this); }
    // Flattens a signal to "zone:invoker:state": p entering z becomes "z:p:Enter". The state's
    // number indexes the array, so the order of the names has to match the order of the
    // TriggerState values.
    void Record(const SignalTrigger& s) {
        static const char* names[] = {"Enter", "Stay", "Exit"};
        events.push_back(s.Trigger()->gameObject().name() + ":" + s.Invoker()->gameObject().name() + ":" +
                         names[static_cast<int>(s.State())]);
    }
};

class TriggerTest : public EngineTest {
protected:
    // A zone of 2 m around `at`, reporting to `model` (its own object when null).
    TriggerArea& Zone(const std::string& name, glm::vec3 at, Core::MVVM::AViewModel* model, const std::string& command = "OnZone") {
        auto& go = Create(name);
        // Kept inactive while it is built, so that the zone is first activated with its collider,
        // command name and view model in place.
        go.SetActive(false);
        go.transform().SetPosition(at);
        // A size of 2 reaches 1 m to each side of `at`: for a zone at the origin x = 0.5 is inside
        // and x = 5 is outside.
        go.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
        auto& zone = go.AddComponent<TriggerArea>();
        zone.property = command;
        if (model) zone.reference.viewModel.Reset(model);
        go.SetActive(true);
        return zone;
    }
    TriggerInvoker& Invoker(const std::string& name, glm::vec3 at) {
        auto& go = Create(name);
        go.transform().SetPosition(at);
        return go.AddComponent<TriggerInvoker>();
    }
    ModelZone& Model() { return Create("model").AddComponent<ModelZone>(); }
};

TEST_F(TriggerTest, StayingLeavingAndReenteringGiveOneEventPerFrame) {
    ModelZone& model = Model();
    TriggerArea& zone = Zone("z", {0, 0, 0}, &model);
    TriggerInvoker& player = Invoker("p", {0, 0, 0});
    // Four frames inside give one Enter and three Stays, not an Enter per frame.
    Step(4);
    EXPECT_EQ(model.events, (std::vector<std::string>{"z:p:Enter", "z:p:Stay", "z:p:Stay", "z:p:Stay"}));
    EXPECT_EQ(zone.gameObject().layer, 2) << "zones leave default ray casts alone";

    model.events.clear();
    player.transform().SetPosition({5, 0, 0});
    Step();
    player.transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(model.events, (std::vector<std::string>{"z:p:Exit", "z:p:Enter"}));
    // DeltaPos is the move since the previous frame: 0.5 - 5 = -4.5.
    EXPECT_NEAR(player.DeltaPos.x, -4.5f, 1e-5f);
}

// Both zones hold the invoker when they are switched off together, yet their Exits are spread over
// two frames. The order of the two is left open: the test checks that the entries differ, then
// cuts off the one-letter zone name with substr(1) and compares the rest.
TEST_F(TriggerTest, DisabledOccupiedZonesAreReleasedOnePerFrame) {
    ModelZone& model = Model();
    TriggerArea& a = Zone("a", {0, 0, 0}, &model);
    TriggerArea& b = Zone("b", {0.5f, 0, 0}, &model);
    Invoker("p", {0, 0, 0});
    Step();
    model.events.clear();
    a.SetEnabled(false);
    b.SetEnabled(false);
    Step();
    ASSERT_EQ(model.events.size(), 1u);
    Step();
    ASSERT_EQ(model.events.size(), 2u);
    EXPECT_NE(model.events[0], model.events[1]);
    EXPECT_EQ(model.events[0].substr(1), ":p:Exit");
    EXPECT_EQ(model.events[1].substr(1), ":p:Exit");
    // A further frame shows that neither zone is released a second time.
    Step();
    EXPECT_EQ(model.events.size(), 2u);
}

// A destroyed zone sends no Exit and does not use up the one release per frame. If it did,
// "off:p:Exit" would slip past the single step made here.
TEST_F(TriggerTest, DestroyedZoneDropsOutWithoutUsingTheRelease) {
    ModelZone& model = Model();
    TriggerArea& gone = Zone("gone", {0, 0, 0}, &model);
    TriggerArea& off = Zone("off", {0, 0, 0}, &model);
    Invoker("p", {0, 0, 0});
    Step();
    model.events.clear();
    engine().DestroyImmediate(&gone.gameObject());
    off.SetEnabled(false);
    Step();
    EXPECT_EQ(model.events, (std::vector<std::string>{"off:p:Exit"}));
}

// On the first Enter it hears, turns the zone set over: one zone off, one destroyed, one new.
class ModelZoneShuffler : public ModelZone {
public:
    // Filled in by the test once the zones exist, because the zones need the model first. `add`
    // doubles as the arming flag: while it is empty Shuffle returns at once, so both pointers must
    // be valid by the time a signal arrives with `add` set.
    TriggerArea* disable = nullptr;
    TriggerArea* destroy = nullptr;
    std::function<void()> add;
    void Awake() override {
        ModelZone::Awake();
        OnZone.AddListener<&ModelZoneShuffler::Shuffle>(this);
    }
    // Runs inside a signal that a zone is sending, so the set of zones changes while the walk over
    // it is still under way.
    void Shuffle(const SignalTrigger& s) {
        if (s.State() != TriggerState::Enter || !add) return;
        disable->SetEnabled(false);
        engine::Engine::Current().DestroyImmediate(&destroy->gameObject());
        // Taken out and cleared before the call, so that an Enter raised while the new zone is
        // being made cannot run it again. A moved-from std::function has an unspecified content,
        // hence the explicit null.
        auto once = std::move(add);
        add = nullptr;
        once();
    }
};

// The newest zone, a, is walked first, and its Enter disables off and destroys gone before the
// walk gets to them, so neither reports. The zone made during that walk waits for the next frame,
// where it is the newest and comes ahead of a.
TEST_F(TriggerTest, ZonesChangedByAListenerDuringTheWalk) {
    auto& shufflerObject = Create("shuffler");
    ModelZoneShuffler& model = shufflerObject.AddComponent<ModelZoneShuffler>();
    TriggerArea& off = Zone("off", {0, 0, 0}, &model);
    TriggerArea& gone = Zone("gone", {0, 0, 0}, &model);
    Zone("a", {0, 0, 0}, &model);  // newest: walked first
    Invoker("p", {0, 0, 0});
    // Stands outside the zones, so the walk has a second invoker to handle after the set has
    // changed, and it must add no events.
    Invoker("h", {9, 0, 0});
    model.disable = &off;
    model.destroy = &gone;
    model.add = [&] { Zone("new", {0, 0, 0}, &model); };
    Step();
    EXPECT_EQ(model.events, (std::vector<std::string>{"a:p:Enter"})) << "the zones it took away are passed over";
    model.events.clear();
    Step();
    EXPECT_EQ(model.events, (std::vector<std::string>{"new:p:Enter", "a:p:Stay"})) << "the added one is seen a frame later";
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

// Both invokers stand in both zones. The zone reporting to the model sends an Enter for each of
// them, while the bubble holds a single visible flag and no head count, so the player's Exit
// clears it with h still inside.
TEST_F(TriggerTest, TwoInvokersAndTheBubble) {
    auto& owner = Create("bubble");
    owner.SetActive(false);
    auto& bubble = owner.AddComponent<VMTriggerBubble>();
    owner.SetActive(true);
    ModelZone& model = Model();
    Zone("z", {0, 0, 0}, &bubble, "CommandTrigger");
    Zone("w", {0, 0, 0}, &model);
    TriggerInvoker& player = Invoker("p", {0, 0, 0});
    Invoker("h", {0, 0, 0});
    Step();
    EXPECT_TRUE(bubble.BubbleVisible.Value());
    EXPECT_EQ(std::count(model.events.begin(), model.events.end(), "w:p:Enter"), 1);
    EXPECT_EQ(std::count(model.events.begin(), model.events.end(), "w:h:Enter"), 1);
    player.transform().SetPosition({9, 0, 0});
    Step();
    EXPECT_FALSE(bubble.BubbleVisible.Value()) << "the first Exit hides, although the helper is inside";
}

TEST_F(TriggerTest, InvokerDestroyedInsideExitsAtOnce) {
    ModelZone& model = Model();
    Zone("z", {0, 0, 0}, &model);
    TriggerInvoker& player = Invoker("p", {0, 0, 0});
    Step();
    model.events.clear();
    // No step follows: the Exit has to be recorded by the time DestroyImmediate returns, while the
    // invoker's name can still be read.
    engine().DestroyImmediate(&player.gameObject());
    EXPECT_EQ(model.events, (std::vector<std::string>{"z:p:Exit"}));
}

// Two incomplete zones stand beside a good one and must not stop it from reporting. "nocommand"
// has a collider, so the invoker is tracked in it although nobody hears of it; "bare" has none and
// is left out. That makes two pending boxes, and two warnings even after three frames, as neither
// warning repeats.
TEST_F(TriggerTest, UnresolvedCommandAndMissingColliderKeepThePassGoing) {
    ModelZone& model = Model();
    Zone("nocommand", {0, 0, 0}, &model, "Missing");
    auto& bare = Create("bare");
    bare.SetActive(false);
    auto& shapeless = bare.AddComponent<TriggerArea>();
    shapeless.property = "OnZone";
    shapeless.reference.viewModel.Reset(&model);
    bare.SetActive(true);
    Zone("z", {0, 0, 0}, &model);
    TriggerInvoker& player = Invoker("p", {0, 0, 0});
    Step(3);
    EXPECT_EQ(model.events, (std::vector<std::string>{"z:p:Enter", "z:p:Stay", "z:p:Stay"}));
    EXPECT_EQ(player.PendingBoxes().size(), 2u) << "the silent zone still counts the invoker in";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "one lookup warning, one missing-collider warning";
}

class ToggleTest : public TriggerTest {
protected:
    // A 2 m hit box. The binding on the worker is given no name in these tests, so the property
    // name set here is what leads to IsWorking.
    ToggleHitbox& Box(const std::string& name, glm::vec3 at) {
        auto& go = Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
        auto& box = go.AddComponent<ToggleHitbox>();
        box.propertyName = "IsWorking";
        return box;
    }
};

// The worker at the origin is inside grill and 20 m away from far. The boxes do not combine their
// answers: each writes its own, so the value turns true and then false within one frame and the
// last writer decides.
TEST_F(ToggleTest, TwoHitBoxesOnOnePropertyEachWriteTheirOwnResult) {
    auto& worker = Create("worker");
    auto& model = worker.AddComponent<ModelZone>();
    worker.AddComponent<BindToggleOnHitbox>();
    int changes = 0;
    model.IsWorking.AddListener(engine::Listener<void(const bool&)>::Fn([&](const bool&) { ++changes; }));
    // Makes the count independent of whether AddListener itself calls the listener with the
    // present value.
    changes = 0;
    ToggleHitbox& grill = Box("grill", {0, 0, 0});
    Box("far", {20, 0, 0});
    EXPECT_EQ(grill.gameObject().layer, 2);
    Step();
    EXPECT_EQ(changes, 2) << "true from the grill, then false from the far box";
    EXPECT_FALSE(model.IsWorking.Value());
}

TEST_F(ToggleTest, DisabledInsideKeepsTrueAndTheNextTickOutsideWritesFalse) {
    auto& worker = Create("worker");
    auto& model = worker.AddComponent<ModelZone>();
    auto& binding = worker.AddComponent<BindToggleOnHitbox>();
    worker.transform().SetPosition({20, 0, 0});
    Box("grill", {0, 0, 0});
    Step();
    EXPECT_FALSE(model.IsWorking.Value()) << "nothing is written before it first stands inside";
    worker.transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(model.IsWorking.Value());
    binding.SetEnabled(false);
    worker.transform().SetPosition({20, 0, 0});
    // Two frames outside with the binding off: the value stays true, as nothing is written to a
    // disabled binding.
    Step(2);
    EXPECT_TRUE(model.IsWorking.Value());
    binding.SetEnabled(true);
    Step();
    EXPECT_FALSE(model.IsWorking.Value());
}

TEST_F(ToggleTest, DisablingTheBoxClearsItsBindings) {
    auto& worker = Create("worker");
    auto& model = worker.AddComponent<ModelZone>();
    worker.AddComponent<BindToggleOnHitbox>();
    ToggleHitbox& grill = Box("grill", {0, 0, 0});
    Step();
    EXPECT_TRUE(model.IsWorking.Value());
    // The check follows without a step, so the box itself has to write false as it goes off.
    // Disabling the binding instead, as in the test above, leaves the value standing.
    grill.SetEnabled(false);
    EXPECT_FALSE(model.IsWorking.Value());
}

TEST_F(ToggleTest, AreaInteractorFollowsAreasOfItsTypeOnly) {
    // The two types differ in nothing set here but their identity, and that alone decides which
    // areas the interactor follows. The hall area covers the worker and changes nothing; the
    // kitchen area turns the value on, and off again one frame after it is disabled, which makes
    // the two changes.
    ToggleAreaType kitchen, hall;
    auto& worker = Create("worker");
    worker.SetActive(false);
    auto& model = worker.AddComponent<ModelZone>();
    auto& interactor = worker.AddComponent<BindToggleAreaInteractor>();
    interactor.property = "IsWorking";
    interactor.type.Reset(&kitchen);
    worker.SetActive(true);
    int changes = 0;
    model.IsWorking.AddListener(engine::Listener<void(const bool&)>::Fn([&](const bool&) { ++changes; }));
    changes = 0;

    auto& areaObject = Create("hallArea");
    areaObject.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
    areaObject.AddComponent<ToggleArea>().type.Reset(&hall);
    Step(2);
    EXPECT_FALSE(model.IsWorking.Value());
    EXPECT_EQ(changes, 0);

    auto& kitchenObject = Create("kitchenArea");
    kitchenObject.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
    auto& kitchenArea = kitchenObject.AddComponent<ToggleArea>();
    kitchenArea.type.Reset(&kitchen);
    Step();
    EXPECT_TRUE(model.IsWorking.Value());
    kitchenArea.SetEnabled(false);
    Step();
    EXPECT_FALSE(model.IsWorking.Value());
    EXPECT_EQ(changes, 2);
    // Removed by hand before the function ends, because the worker and the areas refer to the two
    // type objects, which are locals of this test.
    engine().DestroyImmediate(&worker);
    engine().DestroyImmediate(&areaObject);
    engine().DestroyImmediate(&kitchenObject);
}

}  // namespace
