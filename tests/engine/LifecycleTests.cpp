/*
 * Behaviours write each callback they receive into a journal, and the tests compare that journal
 * with the exact sequence expected after adding, enabling, stepping or destroying. The fixture
 * points a file-wide pointer at its own journal, Note appends to it, and Take hands out what has
 * gathered and empties it. Most tests therefore call Take to throw away setup entries before the
 * step they care about. Object names tell the sources apart, and hooks on the recording behaviour
 * let a test act from inside a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Not owned, and null while no fixture exists; Note then drops the entry.
std::vector<std::string>* g_events = nullptr;  // the test's journal

void Note(const Object& who, const char* what) {
    // The name is read at the moment of the call, so one component can appear under two names if
    // it is renamed in between.
    if (g_events) g_events->push_back(who.name() + "." + what);
}

class Recorder : public Behaviour {
public:
    void Awake() override { Note(*this, "Awake"); }
    void OnEnable() override { Note(*this, "OnEnable"); }
    void Start() override { Note(*this, "Start"); }
    void Update() override {
        Note(*this, "Update");
        // Runs after the entry is written, so whatever the hook causes is journalled behind the
        // callback that caused it.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note(*this, "LateUpdate"); }
    void OnDisable() override { Note(*this, "OnDisable"); }
    void OnDestroy() override {
        Note(*this, "OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;
};

// Overrides only Awake: must never be put on the per-frame lists.
class Passive : public Behaviour {
public:
    void Awake() override { Note(*this, "Awake"); }
};

// Overrides Update in a private section.
class PrivateUpdate : public Behaviour {
private:
    // Access control does not stop a virtual call through the base, so this override has to be
    // detected and called like a public one.
    void Update() override { Note(*this, "Update"); }
};

// Throws from two different callbacks with different messages, so the log shows which of them was
// caught.
class Thrower : public Behaviour {
public:
    void Awake() override { throw std::runtime_error("awake failed"); }
    void Update() override { throw std::runtime_error("update failed"); }
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { g_events = &events; }
    // Cleared in the destructor body, which runs before the journal member and the base fixture
    // are destroyed. A callback fired during the base's teardown then finds null instead of a dead
    // vector.
    ~LifecycleTest() override { g_events = nullptr; }

    Recorder& AddRecorder(GameObject& go, const std::string& name) {
        // On an active object Awake and OnEnable run inside this call, before the name is set, so
        // they are journalled under the object's name; later entries carry the given one. On an
        // inactive object all entries carry the given name.
        auto& r = go.AddComponent<Recorder>();
        r.setName(name);
        return r;
    }
    std::vector<std::string> Take() {
        auto out = std::move(events);
        // A moved-from vector is valid but its contents are unspecified, so it is cleared
        // explicitly.
        events.clear();
        return out;
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, FrameOrderFromAddToDestroy) {
    auto& go = Create("go");
    // Names are set after AddComponent, so the first two entries carry the object's name.
    go.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"go.Awake", "go.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Events{"go.Start", "go.Update", "go.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Events{"go.Update", "go.LateUpdate"}));
    // Marks the object only: it still gets a whole frame of Update and LateUpdate before the
    // destroy pass ends it.
    engine().Destroy(&go);
    EXPECT_TRUE(go.IsAlive());  // deferred to the end of the frame
    Step();
    EXPECT_EQ(Take(), (Events{"go.Update", "go.LateUpdate", "go.OnDisable", "go.OnDestroy"}));
}

TEST_F(LifecycleTest, UpdatesRunInOrderOfFirstEnable) {
    auto& a = Create("a");
    auto& b = Create("b");
    auto& ra = AddRecorder(a, "A");
    AddRecorder(b, "B");
    Step();
    Take();
    // If enabling again put A at the end of the list, B would be called first in the frame below.
    ra.SetEnabled(false);
    ra.SetEnabled(true);  // keeps its place
    Take();
    Step();
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakenOnFirstActivation) {
    auto& parent = Create("p");
    auto& child = Create("c");
    child.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    // The child's own flag is on, but its parent is inactive, so adding the component calls
    // nothing yet.
    AddRecorder(child, "C");
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Events{"C.Awake", "C.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Events{"C.Start", "C.Update", "C.LateUpdate"}));
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Events{"C.OnDisable"}));
    // The two flags differ here: activeSelf is the object's own switch, activeInHierarchy also
    // takes in its ancestors.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    Step();
    EXPECT_TRUE(Take().empty());
    // Reparenting under an active parent activates it.
    child.transform().SetParent(nullptr);
    // Becoming active a second time brings OnEnable without another Awake.
    EXPECT_EQ(Take(), (Events{"C.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakenedButNotEnabledOrStarted) {
    auto& go = Create("go");
    go.SetActive(false);
    auto& r = AddRecorder(go, "R");
    // Switched off while the object is still inactive, so the later activation finds a disabled
    // component: Awake depends on the object alone, OnEnable and Start on the component's own
    // switch too.
    r.SetEnabled(false);
    go.SetActive(true);
    EXPECT_EQ(Take(), (Events{"R.Awake"}));
    Step();
    EXPECT_TRUE(Take().empty());
    r.SetEnabled(true);
    EXPECT_EQ(Take(), (Events{"R.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Events{"R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto& go = Create("go");
    auto& r = AddRecorder(go, "R");
    Step();
    r.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        auto& added = Create("n").AddComponent<Recorder>();
        added.setName("N");
    };
    Take();
    Step();
    // Awake and OnEnable run at once inside R's Update, but the new component gets neither Update
    // nor LateUpdate in this frame.
    EXPECT_EQ(Take(), (Events{"R.Update", "n.Awake", "n.OnEnable", "R.LateUpdate"}));
    Step();
    // Starts come before all Updates of the frame, so N is started ahead of R's Update although it
    // comes second in the update order.
    EXPECT_EQ(Take(), (Events{"N.Start", "R.Update", "N.Update", "R.LateUpdate", "N.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyInsideUpdateIsDeferredAndRefsGoDead) {
    auto& a = Create("a");
    auto& b = Create("b");
    auto& ra = AddRecorder(a, "A");
    auto& rb = AddRecorder(b, "B");
    Ref<Recorder> refB(rb);
    Ref<GameObject> refGoB(b);
    Step();
    // B is marked during the frame, after A was marked before it. Both go in the same pass at the
    // end, in the order of the requests, and until then B still gets its Update and LateUpdate.
    ra.onUpdate = [&](Recorder&) { engine().Destroy(&b); };
    bool sawDeadPeer = false;
    // A destroy callback that touches an object destroyed earlier in the same pass sees it dead.
    Ref<Recorder> refA(ra);
    rb.onDestroy = [&](Recorder&) { sawDeadPeer = !refA.IsAlive(); };
    engine().Destroy(&a);
    Take();
    Step();
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable",
                              "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_TRUE(sawDeadPeer);
    EXPECT_FALSE(refB.IsAlive());
    EXPECT_FALSE(refGoB);
    EXPECT_TRUE(refB.WasDestroyed());
    // Following a dead reference throws instead of touching freed memory; testing it with IsAlive
    // or as a bool does not throw.
    EXPECT_THROW(refB->enabled(), MissingReferenceError);
    EXPECT_THROW(*refGoB, MissingReferenceError);
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyTakesTheSubtreeAndDestroyImmediateIsAtOnce) {
    auto& p = Create("p");
    auto& c = Create("c");
    c.transform().SetParent(&p.transform());
    AddRecorder(p, "P");
    AddRecorder(c, "C");
    Take();
    Ref<GameObject> child(c);
    engine().DestroyImmediate(&p);
    // Each component gets OnDisable and OnDestroy back to back, and the parent's components come
    // before the child's.
    EXPECT_EQ(Take(), (Events{"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_FALSE(child);
    EXPECT_EQ(engine().scenes().GetActiveScene().rootCount(), 0);
    // A further frame shows that nothing of the subtree stayed on the per-frame lists.
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    auto& go = Create("go");
    auto& r = AddRecorder(go, "R");
    Step();
    Take();
    // Given a component, Destroy removes just that one; it is deferred like an object's, so R
    // still runs this frame.
    engine().Destroy(&r);
    Step();
    EXPECT_EQ(Take(), (Events{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go.IsAlive());
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, NeverAwakenedComponentsGetNoDestroyCallbacks) {
    auto& go = Create("go");
    go.SetActive(false);
    // The object is inactive, so this component never receives Awake, and without Awake there is
    // no OnDisable or OnDestroy either.
    AddRecorder(go, "R");
    engine().Destroy(&go);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    auto& go = Create("go");
    // Added before R, so its exceptions come first and R's entries prove that the frame carried on
    // past them. Its Update is called although its Awake threw, as the second logged message
    // shows.
    go.AddComponent<Thrower>();
    AddRecorder(go, "R");
    Step();
    EXPECT_EQ(log.Count(LogLevel::Exception, "awake failed"), 1);
    EXPECT_EQ(log.Count(LogLevel::Exception, "update failed"), 1);
    EXPECT_EQ(Take(), (Events{"go.Awake", "go.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, OnlyOverridersAreCalledPerFrame) {
    EXPECT_FALSE(BehaviourTraits<Passive>::OverridesUpdate());
    EXPECT_FALSE(BehaviourTraits<Passive>::OverridesLateUpdate());
    EXPECT_TRUE(BehaviourTraits<Recorder>::OverridesUpdate());
    EXPECT_TRUE(BehaviourTraits<PrivateUpdate>::OverridesUpdate());
    auto& go = Create("go");
    go.AddComponent<PrivateUpdate>();
    // Awake of this one is journalled too, which is why the journal is emptied before the step.
    go.AddComponent<Passive>();
    Take();
    Step();
    EXPECT_EQ(Take(), (Events{"go.Update"}));
}

namespace {
struct Disabler : Behaviour {
    void OnEnable() override { gameObject().SetActive(false); }
};
}  // namespace

TEST_F(LifecycleTest, DeactivationInsideOnEnableStopsTheRestOfTheActivation) {
    auto& go = Create("go");
    go.SetActive(false);
    // First in the order of components, so its OnEnable runs before those of A and B. They never
    // get theirs and, not having been enabled, get no OnDisable.
    go.AddComponent<Disabler>();
    AddRecorder(go, "A");
    AddRecorder(go, "B");
    go.SetActive(true);
    // Every Awake runs first; the first OnEnable switches the object off again.
    EXPECT_EQ(Take(), (Events{"A.Awake", "B.Awake"}));
    EXPECT_FALSE(go.activeSelf());
    Step();
    EXPECT_TRUE(Take().empty());
}

namespace {
struct SavesOnDestroy : Behaviour {
    void OnDestroy() override { Engine::Current().preferences().SetInt("saved_on_destroy", 7); }
};
}  // namespace

TEST_F(LifecycleTest, WritesOfDestroyCallbacksJoinTheFramesCommit) {
    TempDir dir;
    engine().SetPreferences(Preferences::OpenFile(dir.path() / "prefs.db"));
    auto& go = Create("go");
    go.AddComponent<SavesOnDestroy>();
    engine().Destroy(&go);
    Step();
    // Checked before the file is closed: the destroy pass runs at the end of the frame, and its
    // write must already have been committed by that frame, not left for the closing to save.
    EXPECT_EQ(engine().preferences().PendingChangeCount(), 0u);
    engine().SetPreferences(nullptr);  // closes the file
    EXPECT_EQ(Preferences::OpenFile(dir.path() / "prefs.db")->GetInt("saved_on_destroy"), 7);
}

// Whatever the callbacks of a dying subtree destroy meanwhile, each awakened behaviour of it gets
// OnDisable and OnDestroy exactly once.
TEST_F(LifecycleTest, ComponentsDestroyedInsideASiblingsOnDestroyAreCalledOnce) {
    auto& go = Create("go");
    auto& child = Create("child");
    child.transform().SetParent(&go.transform());
    auto& c1 = AddRecorder(go, "C1");
    auto& c2 = AddRecorder(go, "C2");
    AddRecorder(go, "C3");
    auto& k1 = AddRecorder(child, "K1");
    AddRecorder(child, "K2");
    // When this hook runs, C1 has already had both callbacks, so destroying it again must add
    // nothing. K1 has not been reached yet and gets its pair here, inside C2's OnDestroy and ahead
    // of C3; the outer walk must then pass over it.
    c2.onDestroy = [&](Recorder&) {
        engine().DestroyImmediate(&c1);
        engine().DestroyImmediate(&k1);
    };
    Take();
    engine().DestroyImmediate(&go);
    EXPECT_EQ(Take(), (Events{"C1.OnDisable", "C1.OnDestroy", "C2.OnDisable", "C2.OnDestroy", "K1.OnDisable",
                              "K1.OnDestroy", "C3.OnDisable", "C3.OnDestroy", "K2.OnDisable", "K2.OnDestroy"}));
}

TEST_F(LifecycleTest, ABehaviourDisabledBeforeItsFirstFrameStartsOnlyOnceEnabledAgain) {
    auto& go = Create("go");
    auto& r = AddRecorder(go, "R");
    r.SetEnabled(false);  // its Start was already queued by the first enable
    Take();
    // Two frames go by to show that the queued Start is held back while the behaviour is disabled,
    // and not lost either, since it runs after the next enable.
    Step(2);
    EXPECT_TRUE(Take().empty());
    r.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
    // Start has run by now, so switching off and on again brings OnDisable and OnEnable but no
    // second Start.
    r.SetEnabled(false);
    r.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events{"R.OnDisable", "R.OnEnable", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, ADestroyRequestedInsideOnDestroyCompletesInTheSamePass) {
    auto& owner = Create("owner");
    auto& dependent = Create("dependent");
    auto& ro = AddRecorder(owner, "O");
    AddRecorder(dependent, "D");
    Ref<GameObject> dependentRef(dependent);
    // The request arrives while the destroy pass is already running, so the pass has to go on
    // until no requests are left instead of working from a fixed list.
    ro.onDestroy = [&](Recorder&) { engine().Destroy(&dependent); };
    Step();
    engine().Destroy(&owner);
    Take();
    Step();
    EXPECT_EQ(Take(), (Events{"O.Update", "D.Update", "O.LateUpdate", "D.LateUpdate", "O.OnDisable", "O.OnDestroy",
                              "D.OnDisable", "D.OnDestroy"}));
    EXPECT_FALSE(dependentRef.IsAlive());
    EXPECT_EQ(engine().ObjectCount(), 0u);
    Step();
    EXPECT_TRUE(Take().empty());
}


TEST_F(LifecycleTest, ARefToADestroyedObjectEqualsNull) {
    auto& go = Create("go");
    auto& r = AddRecorder(go, "R");
    Ref<Recorder> ref(r);
    Ref<GameObject> goRef(go);
    EXPECT_FALSE(ref == nullptr);
    EXPECT_TRUE(ref != nullptr);
    engine().Destroy(&go);
    EXPECT_FALSE(goRef == nullptr) << "alive until the destroy pass";
    Step();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(nullptr == goRef);
    EXPECT_FALSE(ref != nullptr);
    // A reference that never pointed at anything compares equal to null in the same way as one
    // whose object has died.
    EXPECT_TRUE(Ref<Recorder>() == nullptr);
}
