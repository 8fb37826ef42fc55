// Ambient visitors: the maximum by happiness, the settings row by rating and its delay, the
// request choice under the maximum and free spots, the guest counter, and the four activities.
// Visitors here have no navigation agent: a test moves a visitor onto its destination when it
// should have walked there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Pooling/PrefabPool.h"
#include "Modules/Customers/CustomerCounterUtil.h"
#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/VisualNpc/DialogueNpcPoints.h"
#include "Modules/VisualNpc/DialogueNpcSpawnRequest.h"
#include "Modules/VisualNpc/FollowSplineNpcRequest.h"
#include "Modules/VisualNpc/FollowSplineNpcSplines.h"
#include "Modules/VisualNpc/ModelVisualNpc.h"
#include "Modules/VisualNpc/ServiceVisualNpc.h"
#include "Modules/VisualNpc/SetVisualNpcSpawnSettingsByRating.h"
#include "Modules/VisualNpc/SitOnAChairNpcRequest.h"
#include "Modules/VisualNpc/States/DialogueState.h"
#include "Modules/VisualNpc/States/FollowSplineState.h"
#include "Modules/VisualNpc/States/SitOnAChairState.h"
#include "Modules/VisualNpc/States/StayInPointNpcState.h"
#include "Modules/VisualNpc/StayInPointNpcSpawnRequest.h"
#include "Modules/VisualNpc/VisualNpcChairPoints.h"
#include "Modules/VisualNpc/VisualNpcIdlePoints.h"
#include "Modules/VisualNpc/VisualNpcPrefabs.h"
#include "Modules/VisualNpc/VisualNpcSpawnPoints.h"
#include "engine/Splines/SplineContainer.h"
#include "support/EngineFixture.h"

namespace visual_npc_test {
namespace {

using namespace Modules::VisualNpc;
using Modules::Progression::ProgressionNode;

// Happiness 0 must give the lower bound 1 and happiness 1 the upper bound 8. The inner cases pin
// the rounding: 0.01 still gives 1, and 0.5 gives 4, so a result that rounded 4.5 up to 5 would
// fail here.
TEST(VisualNpcMaximum, FollowsHappinessBetweenTheRowsBounds) {
    SpawnNpcSettings s;  // 1..8
    const std::vector<std::pair<float, int>> cases{{0.0f, 1}, {0.01f, 1}, {0.3f, 3}, {0.5f, 4}, {1.0f, 8}};
    for (auto [h, expected] : cases) EXPECT_EQ(ServiceVisualNpc::MaxFor(h, s), expected) << h;
}

// With rows rated 0, 3 and 6, a rating of 4 reaches 0 and 3 but not 6, so index 1 is chosen. The
// last case uses unsorted rows: 5 at index 0 beats 2 and also the second 5, so the choice must
// compare ratings and not rely on the rows' order.
TEST(VisualNpcRating, TheHighestQualifyingRowWinsElseRowZero) {
    using Level = SetVisualNpcSpawnSettingsByRating::Level;
    auto rows = [](std::initializer_list<int> ratings) {
        std::vector<Level> levels;
        for (int r : ratings) levels.push_back(Level{r, {}});
        return levels;
    };
    const auto three = rows({0, 3, 6});
    EXPECT_EQ(SetVisualNpcSpawnSettingsByRating::Choose(three, 0), 0u);
    EXPECT_EQ(SetVisualNpcSpawnSettingsByRating::Choose(three, 4), 1u);
    EXPECT_EQ(SetVisualNpcSpawnSettingsByRating::Choose(three, 9), 2u);
    EXPECT_EQ(SetVisualNpcSpawnSettingsByRating::Choose(rows({5, 2, 5}), 5), 0u) << "the earlier of equal ratings";
}

// Builds a small world for the visitor tests: one visitor template, two spawn points, a service
// with a settings selector, one request asset per activity and an empty list of places for each. A
// test adds the places it needs, then either calls SpawnBehaviour on a request directly or
// registers the request with the service and lets the delay run.
class VisualNpcTest : public EngineTest {
protected:
    VisualNpcTest() {
        feature = &MakeNode("visitors", 0);
        rating = &MakeNode("rating", 0);
        engine::GameObject& happinessGo = Create("Happiness");
        // The object stays inactive while its range is added, so the component wakes with its data
        // in place. The same order is used for the service below.
        happinessGo.SetActive(false);
        happiness = &happinessGo.AddComponent<Modules::Customers::Happiness::ServiceCustomersHappiness>();
        happiness->_ranges.emplace_back();
        happinessGo.SetActive(true);
        // Full happiness puts the maximum at the row's upper bound, so tests can read _maxCount as
        // the expected limit until they change the happiness.
        happiness->GlobalHappiness.SetValue(1.0f);

        prefab = &Create("Visitor").AddComponent<ModelVisualNpc>();
        engine::GameObject& body = Create("Body");
        body.transform().SetParent(&prefab->transform(), false);
        // The body's local pose (0, 0.5, 0) is the rest pose that the chair and pool tests compare
        // against after a visitor has sat down.
        body.transform().SetLocalPosition(glm::vec3(0, 0.5f, 0));
        prefab->_viewTransform = &body.transform();
        templates = Asset<VisualNpcPrefabs>();
        templates->_modelVisualNpcs.emplace_back(prefab);

        engine::GameObject& pointsGo = Create("Points");
        points = &pointsGo.AddComponent<VisualNpcSpawnPoints>();
        // Two spawn points, at x 0 and x 6, both at z -10. Which one a visitor gets is not fixed,
        // so tests read its position after spawning or accept either.
        for (glm::vec3 at : {glm::vec3(0, 0, -10), glm::vec3(6, 0, -10)}) {
            engine::GameObject& p = Create("Spawn");
            p.transform().SetPosition(at);
            auto& point = p.AddComponent<ProgressionSpawnPoint>();
            point._node = feature;
            points->_spawnPoints.emplace_back(&point);
        }

        engine::GameObject& go = Create("Visitors");
        go.SetActive(false);
        service = &go.AddComponent<ServiceVisualNpc>();
        service->_node = feature;
        selector = &go.AddComponent<SetVisualNpcSpawnSettingsByRating>();
        selector->_ratingNode = rating;
        // Ratings 0, 2 and 4 give rows with maximum 6, 8 and 10. Equal bounds in the delay range
        // leave no randomness: a spawn is due exactly 4 seconds after the delay starts.
        for (int r : {0, 2, 4}) {
            SetVisualNpcSpawnSettingsByRating::Level level{r, {}};
            level._spawnSettings._maxCount = 6 + r;
            level._spawnSettings._randomDelay = {4, 4};
            selector->_levels.push_back(level);
        }
        dialogue = Asset<DialogueNpcSpawnRequest>();
        dialogue->_firstRandomNpc = templates;
        dialogue->_secondRandomNpc = templates;
        chair = Asset<SitOnAChairNpcRequest>();
        chair->_randomNpc = templates;
        idle = Asset<StayInPointNpcSpawnRequest>();
        idle->_randomNpc = templates;
        stroll = Asset<FollowSplineNpcRequest>();
        stroll->_randomNpc = templates;
        // The service and the selector wake only here, with node, rows and requests assigned. The
        // service's own request list is still empty, so nothing spawns by itself until a test adds
        // to it.
        go.SetActive(true);

        dialoguePoints = &Create("Dialogue").AddComponent<DialogueNpcPoints>();
        chairs = &Create("Chairs").AddComponent<VisualNpcChairPoints>();
        idlePoints = &Create("Idle").AddComponent<VisualNpcIdlePoints>();
        paths = &Create("Paths").AddComponent<FollowSplineNpcSplines>();
        Step();
    }
    // Scene objects go first because their components hold raw pointers to the nodes and assets.
    // Leaving this to the base class would be too late: C++ destroys this class's members before
    // it runs the base destructor.
    ~VisualNpcTest() override {
        engine().DestroyAll();
        nodes.clear();
        assets.clear();
    }

    // The returned reference stays valid as more nodes are made: the vector may move its
    // unique_ptrs when it grows, but the nodes themselves stay where they are.
    ProgressionNode& MakeNode(const std::string& guid, int level) {
        auto node = std::make_unique<ProgressionNode>();
        node->guid = guid;
        node->setName(guid);
        node->analyticsName = guid;
        node->initialStep = 0;
        node->Enable();
        node->SetProgress(level, false);
        nodes.push_back(std::move(node));
        return *nodes.back();
    }
    // Creates an asset that the fixture owns and hands back a raw pointer, valid until the
    // destructor clears the list.
    template <class T>
    T* Asset() {
        auto a = std::make_unique<T>();
        a->setName(typeid(T).name());
        T* raw = a.get();
        assets.push_back(std::move(a));
        return raw;
    }
    // Makes a place of the given type with its own cell, tied to the feature node. It is not yet
    // offered to visitors: the caller must add it to the matching _components list, as
    // AddDialoguePoint and AddChair do.
    template <class TCell>
    TCell& Spot(glm::vec3 at) {
        engine::GameObject& go = Create("Spot");
        go.transform().SetPosition(at);
        go.AddComponent<Modules::Navigation::UnitCell>();
        auto& cell = go.AddComponent<TCell>();
        cell._node = feature;
        return cell;
    }
    // A talk needs two cells. The spot's own cell serves one visitor, and the second sits on a
    // separate object 1.2 units along x for the companion.
    DialogueNpcPoint& AddDialoguePoint(glm::vec3 at) {
        auto& p = Spot<DialogueNpcPoint>(at);
        engine::GameObject& second = Create("Second");
        second.transform().SetPosition(at + glm::vec3(1.2f, 0, 0));
        p._secondUnitCell = &second.AddComponent<Modules::Navigation::UnitCell>();
        dialoguePoints->_components.emplace_back(&p);
        return p;
    }
    // The seat is apart from the place walked to: a visitor walks to the chair's position, and its
    // body is then moved to a point 0.45 higher and 0.2 further along z.
    VisualNpcChairPoint& AddChair(glm::vec3 at) {
        auto& c = Spot<VisualNpcChairPoint>(at);
        engine::GameObject& seat = Create("Seat");
        seat.transform().SetPosition(at + glm::vec3(0, 0.45f, 0.2f));
        c._npcSittingPoint = &seat.transform();
        chairs->_components.emplace_back(&c);
        return c;
    }
    // The visitors out of the template's pool, in spawn order.
    std::vector<ModelVisualNpc*> Visitors() {
        // Copies resting in the pool remain children of the holder but are inactive, hence the
        // activeSelf check. Before the pool has a holder the answer is an empty list.
        std::vector<ModelVisualNpc*> out;
        engine::GameObject* holder = Pool().holder();
        if (!holder) return out;
        for (int i = 0; i < holder->transform().childCount(); ++i) {
            engine::GameObject& go = holder->transform().GetChild(i)->gameObject();
            if (auto* v = go.GetComponent<ModelVisualNpc>(); v && go.activeSelf()) out.push_back(v);
        }
        return out;
    }
    Core::Pooling::PrefabPool<ModelVisualNpc>& Pool() { return Core::Pooling::PrefabPool<ModelVisualNpc>::Instance(*prefab); }
    // Its visit is over: back in the pool (or destroyed).
    static bool Gone(const engine::Ref<ModelVisualNpc>& v) { return !v.IsAlive() || !v->gameObject().activeSelf(); }
    // Only moves the visitor. Its state notices the arrival when it next updates, so a Step has to
    // follow before the new phase can be checked.
    static void Arrive(ModelVisualNpc& v) { v.Tf().SetPosition(v.Destination.Value()); }

    // These two lists own the nodes and assets. The pointers below own nothing: they refer either
    // into these lists or to components that the engine owns.
    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    std::vector<std::unique_ptr<engine::Asset>> assets;
    ProgressionNode* feature = nullptr;
    ProgressionNode* rating = nullptr;
    Modules::Customers::Happiness::ServiceCustomersHappiness* happiness = nullptr;
    ModelVisualNpc* prefab = nullptr;
    VisualNpcPrefabs* templates = nullptr;
    VisualNpcSpawnPoints* points = nullptr;
    ServiceVisualNpc* service = nullptr;
    SetVisualNpcSpawnSettingsByRating* selector = nullptr;
    DialogueNpcSpawnRequest* dialogue = nullptr;
    SitOnAChairNpcRequest* chair = nullptr;
    StayInPointNpcSpawnRequest* idle = nullptr;
    FollowSplineNpcRequest* stroll = nullptr;
    DialogueNpcPoints* dialoguePoints = nullptr;
    VisualNpcChairPoints* chairs = nullptr;
    VisualNpcIdlePoints* idlePoints = nullptr;
    FollowSplineNpcSplines* paths = nullptr;
};

TEST_F(VisualNpcTest, AnotherRowRestartsTheDelayTheSameRowDoesNot) {
    ASSERT_TRUE(service->CurrentSettings.Value());
    EXPECT_EQ(service->MaxCountForView(), 6);
    // A stay of 100 seconds and a single spot keep the first visitor about and leave no room for a
    // second, so the final count can only be 0 or 1.
    idle->_randomStayDuration = {100, 100};
    service->_requests.emplace_back(idle);
    idlePoints->_components.emplace_back(&Spot<VisualNpcIdlePoint>(glm::vec3(-3, 0, 0)));
    StepSeconds(1.5);
    rating->SetProgress(1, false);  // still row 0: the running delay goes on
    StepSeconds(1.5);
    EXPECT_TRUE(Visitors().empty());
    rating->SetProgress(2, false);  // row 1: the delay starts again
    Step();
    EXPECT_EQ(service->MaxCountForView(), 8);
    // Three seconds had passed before the row changed. Had the first delay gone on, the visitor
    // would have come about one second into this wait. With a fresh 4 seconds it is still due
    // after 3.9, and it comes within the next 0.2.
    StepSeconds(3.9);
    EXPECT_TRUE(Visitors().empty());
    StepSeconds(0.2);
    EXPECT_EQ(Visitors().size(), 1u);
}

TEST_F(VisualNpcTest, WithoutSettingsNothingSpawnsAndTheViewMaximumIsZero) {
    // The settings are optional, and an empty value stands for no row. Happiness is still 1 here,
    // so the zeros come from the missing settings and not from a low mood.
    service->CurrentSettings.SetValue(std::nullopt);
    EXPECT_EQ(service->MaxCountForView(), 0);
    EXPECT_EQ(service->GetMaxNpcCount(), 0);
}

TEST_F(VisualNpcTest, TheMaximumAndFreeSpotsDecideTheCandidates) {
    AddDialoguePoint(glm::vec3(0, 0, 0));
    idlePoints->_components.emplace_back(&Spot<VisualNpcIdlePoint>(glm::vec3(3, 0, 0)));
    service->_requests.emplace_back(dialogue);
    service->_requests.emplace_back(idle);
    VisualNpcSpawnRequest* picked = nullptr;
    happiness->GlobalHappiness.SetValue(0.0f);
    SpawnNpcSettings s;
    s._minCount = 1;
    s._maxCount = 2;
    service->CurrentSettings.SetValue(s);  // maximum 1 at happiness 0
    // With nobody about and a maximum of 1, the single visitor fits, while the pair would need 2.
    // Both have a free place, so only the count separates the answers.
    EXPECT_TRUE(service->CanPerformRequest(*idle));
    EXPECT_FALSE(service->CanPerformRequest(*dialogue)) << "two do not fit under 1";
    // Calling the request directly skips the service's delay, yet the visitor is counted at once
    // and without a frame in between.
    idle->SpawnBehaviour();
    ASSERT_EQ(service->CurrentCount.Value(), 1);
    EXPECT_FALSE(service->TryGetRandomAvailableRequest(picked)) << "maximum 1 with one about: nothing runs";
    happiness->GlobalHappiness.SetValue(1.0f);  // maximum 2
    // One about plus two more makes 3, over the maximum of 2. For the idle request 1 + 1 = 2 would
    // fit, so its refusal below can only come from the occupied spot.
    EXPECT_FALSE(service->CanPerformRequest(*dialogue)) << "maximum 2 with one about: no pair";
    EXPECT_FALSE(service->CanPerformRequest(*idle)) << "its only spot is taken";
    // The counter text reads the visitors about first, then the current maximum.
    EXPECT_EQ(Modules::Customers::CustomerCounterUtil::BuildCounterString(), "1 / 2");
}

TEST_F(VisualNpcTest, ARequestWithoutASpawnPointOrTemplateCreatesNothingAndTakesNoSpot) {
    auto& spot = Spot<VisualNpcIdlePoint>(glm::vec3(3, 0, 0));
    idlePoints->_components.emplace_back(&spot);
    service->_requests.emplace_back(idle);
    // The request still refers to the template asset, but its list is now empty, so there is
    // nothing to copy.
    templates->_modelVisualNpcs.clear();
    EXPECT_FALSE(service->CanPerformRequest(*idle));
    // Asked twice on purpose: the service may ask again and again, and the warning must be logged
    // once rather than on each try. Asking must not reserve the spot either.
    EXPECT_FALSE(service->CanPerformRequest(*idle));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "spawns nothing"), 1);
    EXPECT_TRUE(spot.Cell()->IsEmpty());
}

TEST_F(VisualNpcTest, APairSharesOneTalkAndEachLeavesAfterItsOwnDelayThenIsDestroyedAtItsOwnSpawn) {
    auto& point = AddDialoguePoint(glm::vec3(0, 0, 0));
    dialogue->SpawnBehaviour();
    auto visitors = Visitors();
    ASSERT_EQ(visitors.size(), 2u);
    // The cells are taken at the spawn, while both visitors are still on their way, so that no
    // other request can choose the same place in the meantime.
    EXPECT_FALSE(dialoguePoints->HasEmpty(1)) << "both cells are held";
    auto* a = dynamic_cast<DialogueState*>(visitors[0]->StateMachine.currentState());
    auto* b = dynamic_cast<DialogueState*>(visitors[1]->StateMachine.currentState());
    ASSERT_TRUE(a && b);
    // The length of the talk is one shared value between 3 and 6 seconds, while each visitor draws
    // its own delay before leaving, between 0.2 and 0.5.
    EXPECT_EQ(a->DialogueDuration(), b->DialogueDuration());
    EXPECT_GE(a->DialogueDuration(), 3.0f);
    EXPECT_LE(a->DialogueDuration(), 6.0f);
    for (auto* s : {a, b}) {
        EXPECT_GE(s->GoBackDelay(), 0.2f);
        EXPECT_LE(s->GoBackDelay(), 0.5f);
    }
    // The homes are noted before Arrive moves the visitors away from them. The two may differ, and
    // each must return to its own.
    const glm::vec3 homeA = visitors[0]->Tf().position(), homeB = visitors[1]->Tf().position();
    Arrive(*visitors[0]);
    Step();
    EXPECT_EQ(a->CurrentPart(), DialogueState::Part::AwaitingCompanion) << "the first waits for its companion";
    Arrive(*visitors[1]);
    Step(2);
    EXPECT_EQ(a->CurrentPart(), DialogueState::Part::Dialogue);
    EXPECT_EQ(b->CurrentPart(), DialogueState::Part::Dialogue);
    // The delay before leaving still counts as part of the talk. With a talk of 4 seconds and
    // delays of 0.2 and 0.5, this checks at about 4.15, just before the earlier one leaves. The
    // next 0.6 seconds lead to about 4.75, past the later departure at 4.5.
    StepSeconds(a->DialogueDuration() + std::min(a->GoBackDelay(), b->GoBackDelay()) - 0.05);
    EXPECT_EQ(a->CurrentPart(), DialogueState::Part::Dialogue);
    StepSeconds(0.6);
    EXPECT_EQ(a->CurrentPart(), DialogueState::Part::GoingBack);
    EXPECT_EQ(visitors[0]->Destination.Value(), homeA) << "home is its own spawn";
    EXPECT_EQ(visitors[1]->Destination.Value(), homeB);
    // The reference is taken while the visitor is alive, because afterwards it may be either
    // asleep in the pool or destroyed. Gone accepts both.
    engine::Ref<ModelVisualNpc> ra(*visitors[0]);
    Arrive(*visitors[0]);
    Step(2);
    EXPECT_TRUE(Gone(ra));
    EXPECT_TRUE(point.Cell()->IsEmpty());
}

// A talker whose companion will never come (it gave its walk up and turned home, or it is gone)
// does not wait forever: it goes home too.
TEST_F(VisualNpcTest, ATalkerWhoseCompanionTurnedHomeOrIsGoneBeforeTheTalkGoesHomeToo) {
    // The cases vary two things: whether the talker already stands at its place when the companion
    // drops out, and whether the companion still exists. They run in one world with one dialogue
    // point, so each must leave both cells free for the next.
    struct Case {
        const char* name;
        bool talkerArrived;
        bool companionDestroyed;  // else stuck on its way until it turns home
    };
    const Case cases[] = {{"companion turned home, talker waiting", true, false},
                          {"companion gone, talker waiting", true, true},
                          {"companion gone, talker still walking", false, true}};
    auto& point = AddDialoguePoint(glm::vec3(0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogue->SpawnBehaviour();
        auto visitors = Visitors();
        ASSERT_EQ(visitors.size(), 2u);
        ModelVisualNpc& talker = *visitors[0];
        ModelVisualNpc& companion = *visitors[1];
        auto* state = dynamic_cast<DialogueState*>(talker.StateMachine.currentState());
        ASSERT_NE(state, nullptr);
        const glm::vec3 home = talker.Tf().position();
        if (c.talkerArrived) {
            Arrive(talker);
            Step();
            ASSERT_EQ(state->CurrentPart(), DialogueState::Part::AwaitingCompanion);
        }
        if (c.companionDestroyed) {
            // Destroyed outright instead of being returned to the pool, so the talker is left with
            // a companion that no longer exists.
            engine().Destroy(&companion.gameObject());
            Step(2);
        } else {
            // Halfway it is neither at its place nor at its spawn, and nothing moves it further.
            // After LegTimeout it gives up, logs one warning and turns home, which must release
            // the waiting talker too.
            companion.Tf().SetPosition(glm::mix(companion.Tf().position(), companion.Destination.Value(), 0.5f));  // stuck halfway
            StepSeconds(ModelVisualNpc::LegTimeout + 0.5);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning, "could not reach its spot"), 1);
            log.Clear();
        }
        EXPECT_EQ(state->CurrentPart(), DialogueState::Part::GoingBack);
        EXPECT_EQ(talker.Destination.Value(), home);
        engine::Ref<ModelVisualNpc> ref(talker);
        Arrive(talker);
        // After the destruction the companion reference is dead and must not be touched. Only a
        // companion that turned home is moved there.
        if (!c.companionDestroyed) Arrive(companion);
        Step(2);
        EXPECT_TRUE(Gone(ref));
        EXPECT_TRUE(Visitors().empty());
        EXPECT_TRUE(point.Cell()->IsEmpty());
        EXPECT_TRUE(point.SecondCell()->IsEmpty());
    }
}

TEST_F(VisualNpcTest, AChairVisitorWaitsSitsStoppedWithItsBodyOnTheSeatAndGoesBack) {
    auto& c = AddChair(glm::vec3(2, 0, 0));
    chair->SpawnBehaviour();
    auto visitors = Visitors();
    ASSERT_EQ(visitors.size(), 1u);
    ModelVisualNpc& v = *visitors[0];
    auto* state = dynamic_cast<SitOnAChairState*>(v.StateMachine.currentState());
    ASSERT_NE(state, nullptr);
    // The wait before sitting down and the time on the seat are drawn at random, so the test
    // checks their ranges and then steps by the values actually drawn.
    EXPECT_GE(state->SittingDelay(), 0.2f);
    EXPECT_LE(state->SittingDelay(), 1.0f);
    EXPECT_GE(state->SittingDuration(), 2.0f);
    EXPECT_LE(state->SittingDuration(), 5.0f);
    Arrive(v);
    Step();
    EXPECT_EQ(state->Current(), SitOnAChairState::SittingState::SittingDelay);
    StepSeconds(state->SittingDelay() + 0.05);
    EXPECT_EQ(state->Current(), SitOnAChairState::SittingState::Sitting);
    EXPECT_TRUE(v.IsStopped.Value());
    // One second is enough for the body to reach the seat, and the shortest sitting time is 2
    // seconds, so the visitor is still seated when the distance is measured.
    StepSeconds(1.0);
    EXPECT_NEAR(glm::distance(v._viewTransform->position(), c.NpcSittingPoint()->position()), 0.0f, 0.01f);
    // A full sitting time on top of the second already spent takes the visitor past the end. It
    // must then be free to walk again, and its body needs another second to return to its rest
    // pose.
    StepSeconds(state->SittingDuration());
    EXPECT_EQ(state->Current(), SitOnAChairState::SittingState::GoingBack);
    EXPECT_FALSE(v.IsStopped.Value());
    StepSeconds(1.0);
    EXPECT_NEAR(glm::distance(v._viewTransform->localPosition(), glm::vec3(0, 0.5f, 0)), 0.0f, 0.01f) << "the body back";
}

// A visitor that went home comes back from the pool for the next request as a fresh copy would:
// the same object, registered once, at the new spawn point, walking, its body at the template's
// pose, its walk-leg clock at zero and only its new activity in its machine.
TEST_F(VisualNpcTest, AVisitorBackFromThePoolStartsClean) {
    auto& c = AddChair(glm::vec3(2, 0, 0));
    chair->SpawnBehaviour();
    ASSERT_EQ(Visitors().size(), 1u);
    ModelVisualNpc& v = *Visitors()[0];
    auto* sitting = dynamic_cast<SitOnAChairState*>(v.StateMachine.currentState());
    ASSERT_NE(sitting, nullptr);
    Arrive(v);
    // One second after sitting down the body is on the seat, and with at least 2 seconds of
    // sitting the visitor has not yet got up.
    StepSeconds(sitting->SittingDelay() + 1.0);
    ASSERT_TRUE(v.IsStopped.Value());
    // Guards the later check of the rest pose, which would prove nothing if the body had never
    // left it. The seat is about 0.21 away: 0.05 lower and 0.2 to the side.
    ASSERT_GT(glm::distance(v._viewTransform->localPosition(), glm::vec3(0, 0.5f, 0)), 0.1f) << "the body is on the seat";
    // Gone while seated: back in the pool.
    const uint32_t life = v.Life();
    // Ends the visit in the middle of sitting. The pool, the counter and the chair's cell must all
    // be settled in this call, since no frame is stepped before they are checked.
    v.GoDestroy();
    EXPECT_FALSE(v.gameObject().activeSelf());
    EXPECT_EQ(Pool().IdleCount(), 1u);
    EXPECT_EQ(service->CurrentCount.Value(), 0);
    EXPECT_TRUE(c.Cell()->IsEmpty());

    idle->_randomStayDuration = {100, 100};
    auto& spot = Spot<VisualNpcIdlePoint>(glm::vec3(-3, 0, 4));
    idlePoints->_components.emplace_back(&spot);
    idle->SpawnBehaviour();
    ASSERT_EQ(Visitors().size(), 1u);
    ModelVisualNpc& again = *Visitors()[0];
    EXPECT_EQ(&again, &v) << "reused, not copied";
    EXPECT_EQ(Pool().IdleCount(), 0u);
    EXPECT_EQ(again.Life(), life + 1);
    EXPECT_EQ(service->CurrentCount.Value(), 1);
    EXPECT_NE(dynamic_cast<StayInPointNpcState*>(again.StateMachine.currentState()), nullptr);
    // Five although this visitor has only sat and stood idle: one departure plus four activities.
    // A count that grew with the visits would show states being added again on reuse.
    EXPECT_EQ(again.StateMachine.stateCount(), 5u) << "its departure and one state of each activity, kept";
    EXPECT_FALSE(again.IsStopped.Value());
    EXPECT_FALSE(again.LegTimedOut());
    EXPECT_EQ(again.SpawnPosition(), again.Tf().position());
    // The visitor was last at the chair, so standing on one of the two spawn points shows that it
    // was placed anew and its home set again.
    EXPECT_TRUE(again.SpawnPosition() == glm::vec3(0, 0, -10) || again.SpawnPosition() == glm::vec3(6, 0, -10));
    EXPECT_EQ(again.Destination.Value(), spot.transform().position());
    EXPECT_NEAR(glm::distance(again._viewTransform->localPosition(), glm::vec3(0, 0.5f, 0)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(again.Speed.Value(), again._defaultSpeed);
}

// A pooled visitor keeps one state per activity: the next visit of that activity starts it over
// in place, with nothing of the last visit (its phase, its clock, its spot, a stroll's points).
TEST_F(VisualNpcTest, AKeptActivityStateStartsOverWithNothingOfTheLastVisit) {
    auto& first = AddChair(glm::vec3(2, 0, 0));
    chair->SpawnBehaviour();
    ModelVisualNpc& v = *Visitors()[0];
    auto* sitting = dynamic_cast<SitOnAChairState*>(v.StateMachine.currentState());
    ASSERT_NE(sitting, nullptr);
    Arrive(v);
    StepSeconds(sitting->SittingDelay() + 0.5);
    ASSERT_EQ(sitting->Current(), SitOnAChairState::SittingState::Sitting);
    v.GoDestroy();
    // With the first chair off the list, only the second can be chosen, so the destination below
    // has a single right answer.
    chairs->_components.clear();
    auto& second = AddChair(glm::vec3(-2, 0, 0));
    // A fixed delay of 3 seconds, above the usual range of 0.2 to 1, shows that the kept state
    // takes new values and does not hold on to the last draw.
    chair->_sittingRandomDelay = {3, 3};
    chair->SpawnBehaviour();
    ASSERT_EQ(Visitors().size(), 1u);
    ASSERT_EQ(Visitors()[0], &v);
    EXPECT_EQ(v.StateMachine.currentState(), sitting) << "the same state object";
    EXPECT_EQ(sitting->Current(), SitOnAChairState::SittingState::FollowingSittingPoint);
    EXPECT_FLOAT_EQ(sitting->SittingDelay(), 3.0f);
    EXPECT_EQ(v.Destination.Value(), second.transform().position());
    EXPECT_TRUE(first.Cell()->IsEmpty());
    EXPECT_FALSE(second.Cell()->IsEmpty());
    Arrive(v);
    // A clock that kept the first visit's time would hold at least 0.2 + 0.5 = 0.7 seconds. With
    // 2.5 more it would be past 3, and the visitor would already be sitting.
    StepSeconds(2.5);
    EXPECT_EQ(sitting->Current(), SitOnAChairState::SittingState::SittingDelay) << "its delay counts from zero";
    v.GoDestroy();

    // Two strolls on two paths: the second has its own sixteen points, from its first.
    std::vector<Modules::Navigation::UnitSplineContainer*> routes;
    // Two straight paths, each 16 long, at z 0 and z 8. Points left over from the first stroll
    // would show at once in the second by their z.
    for (float z : {0.0f, 8.0f}) {
        engine::GameObject& pathGo = Create("Path");
        pathGo.AddComponent<Modules::Navigation::UnitCell>();
        auto& spline = pathGo.AddComponent<engine::SplineContainer>();
        spline.AddKnot(engine::BezierKnot{glm::vec3(0, 0, z)});
        spline.AddKnot(engine::BezierKnot{glm::vec3(16, 0, z)});
        auto& path = pathGo.AddComponent<Modules::Navigation::UnitSplineContainer>();
        path._node = feature;
        routes.push_back(&path);
    }
    for (auto* route : routes) {
        // Only one path is on offer at a time, so the stroll has to take this one.
        paths->_components.clear();
        paths->_components.emplace_back(route);
        stroll->SpawnBehaviour();
        ASSERT_EQ(Visitors().size(), 1u);
        auto* state = dynamic_cast<FollowSplineState*>(Visitors()[0]->StateMachine.currentState());
        ASSERT_NE(state, nullptr);
        ASSERT_NE(state->Points(), nullptr);
        EXPECT_EQ(state->Points()->Count(), 16);
        EXPECT_EQ(state->Points()->CurrentStep(), 0);
        EXPECT_FALSE(state->IsRouteCompleted());
        EXPECT_EQ(Visitors()[0]->Destination.Value(), route->Spline()->EvaluatePosition(0.0f));
        // Sends the visitor back before the next round. Without it the second stroll would need
        // another copy, and the count of one at the end would not hold.
        Visitors()[0]->GoDestroy();
    }
    // Two chair visits and two strolls, one after another, were all served by the same copy.
    EXPECT_EQ(Pool().MadeCount(), 1u) << "one visitor all along";
}

// While open, the service fills each request's template pools to the row's maximum, and again
// for a row with a higher one.
TEST_F(VisualNpcTest, ARowFillsTheTemplatePoolsToItsMaximum) {
    service->_requests.emplace_back(chair);
    service->_requests.emplace_back(idle);
    ProgressionNode* open = service->_node.Get();
    // Without its node the service counts as locked. The node is kept in a local so that the same
    // service can be opened again later.
    service->_node = nullptr;
    SpawnNpcSettings row;
    row._maxCount = 9;  // above the fixture's rows
    // A delay of 100 seconds keeps the service from sending visitors by itself, so the pool's
    // numbers change only through the filling and the one spawn below.
    row._randomDelay = {100, 100};
    service->CurrentSettings.SetValue(row);
    Step();
    EXPECT_EQ(Pool().MadeCount(), 0u) << "nothing while locked";
    service->_node = open;
    Step();
    // Both requests use the same template and so share one pool. It is filled to 9 in total, not
    // to 9 for each request.
    EXPECT_EQ(Pool().MadeCount(), 9u);
    EXPECT_EQ(Pool().SleepingCount(), 9u);
    EXPECT_TRUE(Visitors().empty()) << "they wait asleep";
    AddChair(glm::vec3(2, 0, 0));
    chair->SpawnBehaviour();
    EXPECT_EQ(Visitors().size(), 1u);
    EXPECT_EQ(Pool().MadeCount(), 9u) << "no copy made at the arrival";
    row._maxCount = 11;
    service->CurrentSettings.SetValue(row);
    Step();
    // The filling tops the pool up to the new maximum: two copies join the nine, and the visitor
    // already out counts among them.
    EXPECT_EQ(Pool().MadeCount(), 11u);
}

// A talker whose companion went back to the pool and came out again for another visit never
// reads the companion's old talk: it goes home.
TEST_F(VisualNpcTest, ATalkerWhoseCompanionWasReusedGoesHome) {
    // The chair gives the companion something else to do once it has left the talk.
    AddDialoguePoint(glm::vec3(0, 0, 0));
    AddChair(glm::vec3(2, 0, 0));
    dialogue->SpawnBehaviour();
    auto visitors = Visitors();
    ASSERT_EQ(visitors.size(), 2u);
    ModelVisualNpc& talker = *visitors[0];
    ModelVisualNpc& companion = *visitors[1];
    auto* state = dynamic_cast<DialogueState*>(talker.StateMachine.currentState());
    ASSERT_NE(state, nullptr);
    Arrive(talker);
    Step();
    ASSERT_EQ(state->CurrentPart(), DialogueState::Part::AwaitingCompanion);
    // The companion goes to sleep in the pool and is the copy that the chair request wakes. The
    // talker's companion is then alive and active but on another visit, so being alive is not
    // enough to keep waiting for it.
    companion.GoDestroy();
    chair->SpawnBehaviour();
    ASSERT_TRUE(companion.gameObject().activeSelf()) << "the companion is out again, sitting this time";
    Step(2);
    EXPECT_EQ(state->CurrentPart(), DialogueState::Part::GoingBack);
}

TEST_F(VisualNpcTest, AStrollVisitsSixteenPointsNeverTheEndAndAnUnreachableSpotIsGivenUp) {
    engine::GameObject& pathGo = Create("Path");
    pathGo.AddComponent<Modules::Navigation::UnitCell>();
    auto& spline = pathGo.AddComponent<engine::SplineContainer>();
    spline.AddKnot(engine::BezierKnot{glm::vec3(0, 0, 0)});
    spline.AddKnot(engine::BezierKnot{glm::vec3(16, 0, 0)});
    auto& path = pathGo.AddComponent<Modules::Navigation::UnitSplineContainer>();
    path._node = feature;
    paths->_components.emplace_back(&path);
    stroll->SpawnBehaviour();
    auto visitors = Visitors();
    ASSERT_EQ(visitors.size(), 1u);
    ModelVisualNpc& v = *visitors[0];
    auto* state = dynamic_cast<FollowSplineState*>(v.StateMachine.currentState());
    ASSERT_NE(state, nullptr);
    std::vector<glm::vec3> visited;
    // Each round notes the current target, puts the visitor there and steps once, which must bring
    // the next target. After the sixteenth there is none left, so the visitor heads home.
    for (int i = 0; i < 16; ++i) {
        visited.push_back(v.Destination.Value());
        Arrive(v);
        Step();
    }
    EXPECT_TRUE(state->IsRouteCompleted());
    EXPECT_EQ(visited.size(), 16u);
    // The path runs from x 0 to x 16. Sixteen points spread over its full length would put the
    // last at 16, while here the last must stop short of the end.
    for (const glm::vec3& p : visited) EXPECT_LT(p.x, 15.5f) << "never the spline's end";
    EXPECT_EQ(v.Destination.Value(), v.SpawnPosition());

    // Homebound and stuck for 30 s: removed where it stands, once warned.
    engine::Ref<ModelVisualNpc> ref(v);
    // The visitor stands on the last point and is never moved home. It must still be there after
    // about 29.5 seconds and be gone after 30.5, which brackets the limit from both sides.
    StepSeconds(29.5);
    EXPECT_FALSE(Gone(ref));
    StepSeconds(1.0);
    EXPECT_TRUE(Gone(ref));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "could not walk home"), 1);
    // Being removed on the way home must free the path's cell just as a normal departure does, or
    // the path would stay taken for later strolls.
    EXPECT_TRUE(path.Cell()->IsEmpty());
}

}  // namespace
}  // namespace visual_npc_test
