// Stack workers: the state steps, the pick-up and delivery pace, the source choice, targets
// that take only what fits them, the spawner and the bin target.
#include <gmock/gmock.h>

#include "Modules/StackWorker/ModelWorkerSpawner.h"
#include "Modules/StackWorker/RecyclerWorkerTarget.h"
#include "Modules/StackWorker/SWorkerStep.h"
#include "Modules/StackableRecycler/ComponentStackableRecycler.h"
#include "WorkerFixture.h"
#include "engine/ContentError.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace worker_test {
namespace {

using Modules::StackWorker::ModelWorkerSpawner;
using Modules::StackWorker::RecyclerWorkerTarget;
using Modules::StackWorker::SWorkerCollect;
using Modules::StackWorker::SWorkerDeliver;
using Modules::StackWorker::SWorkerFindSource;
using Modules::StackWorker::SWorkerFindTarget;

// Follows one worker from its first tick to a full pick-up, calling TickUpdate by hand so that
// each change of state can be pinned to a single tick.
TEST_F(WorkerTest, StepFindSourceAndCollectHappenInOneFrameAndTheLockFollowsCollect) {
    auto& source = MakeSource({burger}, 10, glm::vec3(3, 0, 0), 3);
    MakeTarget({burger}, 10, glm::vec3(-3, 0, 0));
    VMStackWorker& worker = MakeWorker({burger}, 10);
    // Start is what hands the worker its points and sets up the state machine, so a tick before it
    // is a logic error and not a silent no-op.
    EXPECT_THROW(worker.TickUpdate(), std::logic_error) << "FSM not initialized";
    Start(worker);
    ASSERT_NE(StateIs<SWorkerFindSource>(worker), nullptr) << "an empty-handed worker looks for a source";
    worker.TickUpdate();
    ASSERT_NE(StateIs<SWorkerCollect>(worker), nullptr);
    // The lock is taken on entering Collect, while the worker is still 3 m away, so no second
    // worker sets out for the same source.
    EXPECT_TRUE(source.IsUsed());
    EXPECT_EQ(worker.NavigationTarget.Value().Position, source.Tf().position());

    // Within the radius it loads; full, it steps on to find a target and lets the source go.
    worker.Tf().SetPosition(source.Tf().position());
    // The worker was put on the source by hand. Three pick-ups a tenth of a second apart need well
    // under these 60 frames.
    Run(worker, 60);
    // Accepts either of two states, because the worker may have found its target already by the
    // last frame. The casts only bring the two pointer types together, with 1 standing for any
    // non-null pointer.
    EXPECT_NE(StateIs<SWorkerFindTarget>(worker) ? (void*)1 : (void*)StateIs<SWorkerDeliver>(worker), nullptr);
    EXPECT_FALSE(source.IsUsed());
    EXPECT_EQ(worker.Stack()->Count.Value(), 3) << "the source ran empty";
}

TEST_F(WorkerTest, PickUpsAndDeliveriesAreATenthOfARealSecondApartAtAnyTimeScale) {
    // At scale 15 half a real second is 7.5 game seconds. A pace kept in game time would move all
    // 30 items in that span, where the real-time pace moves 5 or 6.
    for (float scale : {1.0f, 15.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        // Source, target and worker share one spot, so no walking time enters the measure.
        auto& source = MakeSource({fries}, 40, glm::vec3(30, 0, 30), 30);
        auto& target = MakeTarget({fries}, 40, glm::vec3(30, 0, 30));
        VMStackWorker& worker = MakeWorker({fries}, 30, glm::vec3(30, 0, 30));
        Start(worker);
        worker.TickUpdate();
        ASSERT_NE(StateIs<SWorkerCollect>(worker), nullptr);
        Run(worker, 30);  // 0.5 s of real time: ticks at 0, 0.1 ... 0.4 (and maybe 0.5)
        // Fries weigh 1 each, so the weight reads directly as the number of pick-ups.
        EXPECT_GE(worker.Weight(), 5.0f);
        EXPECT_LE(worker.Weight(), 6.0f);
        // Make the worker go deliver: the source goes, and more landed items make sure the
        // deliveries outlast the measure.
        engine().Destroy(&source.gameObject());
        // With the 5 or 6 already loaded this makes 17 or 18 items, about three times what half a
        // second of deliveries can use up.
        for (int i = 0; i < 12; ++i) worker.Stack()->Append(Spawn(fries));
        // Items still in flight are not considered when a target is chosen, so they have to land
        // first.
        Land();
        // The first tick leaves Collect because the source is gone, and the second finds the
        // target and enters Deliver.
        worker.TickUpdate();
        worker.TickUpdate();
        ASSERT_NE(StateIs<SWorkerDeliver>(worker), nullptr);
        const int before = target.Batch()->Amount.Value();
        Run(worker, 30);
        const int delivered = target.Batch()->Amount.Value() - before;
        EXPECT_GE(delivered, 5);
        EXPECT_LE(delivered, 6);
        // The next scale builds its own set at the same spot. Leftovers from this pass would be
        // found by its worker too.
        engine().Destroy(&target.gameObject());
        engine().Destroy(&worker.gameObject());
        Step();
    }
    // The scale is static state, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(WorkerTest, ALoadNoTargetTakesGoesToTheRecyclePointAfterFiveGameSecondsAndPatienceRestarts) {
    VMStackWorker& worker = MakeWorker({burger}, 10);
    Start(worker);
    worker.Stack()->Append(Spawn(burger));
    Land();
    worker.TickUpdate();  // Find source -> Step -> Find target
    ASSERT_NE(StateIs<SWorkerFindTarget>(worker), nullptr);
    const glm::vec3 stand = worker.NavigationTarget.Value().Position;
    // With no target to go to, the worker is told to stand where it is.
    EXPECT_EQ(stand, worker.Tf().position());
    // At scale 2 each frame counts 2/60 of a game second: 140 frames make 4.67 and the 12 after
    // them bring it to 5.07, one check on each side of the limit of 5.
    engine::Time::SetTimeScale(2);
    Run(worker, 140);  // 4.67 game seconds
    EXPECT_EQ(worker.NavigationTarget.Value().Position, stand) << "still patient";
    Run(worker, 12);
    // This is the third point that Start passes to Init.
    EXPECT_EQ(worker.NavigationTarget.Value().Position, glm::vec3(-9, 0, -9)) << "past 5 game seconds";
    engine::Time::SetTimeScale(1);

    // A target appears: it goes there, the target goes away, and it searches anew, patient again.
    auto& target = MakeTarget({burger}, 10, glm::vec3(6, 0, 0));
    // The worker is still in Find target while it heads for the recycle point, so one tick is
    // enough to turn it towards a target that appears.
    worker.TickUpdate();
    ASSERT_NE(StateIs<SWorkerDeliver>(worker), nullptr);
    // Disabling is enough for the target to count as gone; the object itself stays.
    target.SetEnabled(false);
    worker.TickUpdate();
    ASSERT_NE(StateIs<SWorkerFindTarget>(worker), nullptr);
    // Had the old waiting time been kept, the worker would be sent straight back to the recycle
    // point here.
    EXPECT_EQ(worker.NavigationTarget.Value().Position, worker.Tf().position()) << "patience restarted";
}

TEST_F(WorkerTest, CapacityIsTestedBeforeEachPickUpAndAnyItemOfTheSourceComes) {
    // Three crates and one portion of fries make crate the commonest type. That is what qualifies
    // the source, although the worker does not fetch fries.
    auto& source = MakeSource({crate, fries}, 10, glm::vec3(2, 0, 0), 3, crate);
    source.Batch()->Append(Spawn(fries));  // on top: the pick-up takes what the batch gives
    MakeTarget({crate}, 10, glm::vec3(-2, 0, 0));
    VMStackWorker& worker = MakeWorker({crate}, 4, glm::vec3(2, 0, 0));
    Land();
    Start(worker);
    // Forty frames leave time for all four items, so the one left behind shows that capacity ended
    // the loading, not the clock.
    Run(worker, 40);
    // The test compares the weight already carried with the capacity, not the weight after the
    // pick-up. The last crate therefore takes the load from 3.5 to 6, past the capacity of 4, and
    // only then does loading stop.
    EXPECT_FLOAT_EQ(worker.Weight(), 1.0f + 2.5f + 2.5f) << "fries, then a crate at 1 < 4, then one at 3.5 < 4";
    EXPECT_EQ(source.Batch()->Amount.Value(), 1);
}

TEST_F(WorkerTest, ItemsInFlightCountInTheWeightButNotInTheTargetTests) {
    MakeTarget({burger}, 10, glm::vec3(-2, 0, 0));
    VMStackWorker& worker = MakeWorker({burger}, 10);
    Start(worker);
    // There is no Land after this append on purpose: the burger is still flying during the next
    // two ticks.
    worker.Stack()->Append(Spawn(burger));
    worker.TickUpdate();
    ASSERT_NE(StateIs<SWorkerFindTarget>(worker), nullptr) << "the flying burger's weight counts";
    worker.TickUpdate();
    EXPECT_NE(StateIs<SWorkerFindTarget>(worker), nullptr) << "nothing landed: no target yet";
    Land();
    worker.TickUpdate();
    EXPECT_NE(StateIs<SWorkerDeliver>(worker), nullptr);
}

TEST_F(WorkerTest, SourceChoiceTable) {
    struct Case {
        const char* name;
        // Fills the list with the case's sources and returns the index of the one to be chosen, or
        // -1 when none may be.
        std::function<int(std::vector<BatchWorkerSourceMulti*>&)> build;
    };
    const std::vector<Case> cases = {
        {"two free slots beat five over a higher priority",
         [&](auto& s) {
             MakeTarget({burger}, 20, glm::vec3(0, 0, 9));
             // Fewer free slots means a fuller source, and that is compared before priority. This
             // one is nearer and has priority 9, yet it loses with 7 - 2 = 5 free against 7 - 5 =
             // 2.
             s.push_back(&MakeSource({burger}, 7, glm::vec3(4, 0, 0), 2, nullptr, 9));  // 5 free
             s.push_back(&MakeSource({burger}, 7, glm::vec3(8, 0, 0), 5, nullptr, 0));  // 2 free
             return 1;
         }},
        {"equal room: the higher priority",
         [&](auto& s) {
             MakeTarget({burger}, 20, glm::vec3(0, 0, 9));
             // Both have 5 - 3 = 2 slots free, so priority decides, and the nearer source loses
             // again.
             s.push_back(&MakeSource({burger}, 5, glm::vec3(4, 0, 0), 3, nullptr, 1));
             s.push_back(&MakeSource({burger}, 5, glm::vec3(8, 0, 0), 3, nullptr, 2));
             return 1;
         }},
        {"a modal type no target takes",
         [&](auto& s) {
             MakeTarget({fries}, 20, glm::vec3(0, 0, 9));
             // The source allows fries but holds three burgers. What counts is the commonest type
             // inside, not the types it could hold.
             s.push_back(&MakeSource({burger, fries}, 9, glm::vec3(4, 0, 0), 3, burger));
             return -1;
         }},
        {"a modal type whose only target has no room",
         [&](auto& s) {
             // One slot with one burger in it: the type fits, the room does not.
             auto& full = MakeTarget({burger}, 1, glm::vec3(0, 0, 9));
             full.Batch()->Append(Spawn(burger));
             s.push_back(&MakeSource({burger}, 9, glm::vec3(4, 0, 0), 3));
             return -1;
         }},
        {"a type the worker does not fetch, a type too heavy, an empty source",
         [&](auto& s) {
             // The target takes all three types, so each refusal below comes from the worker or
             // from the source.
             MakeTarget({fries, crate, burger}, 20, glm::vec3(0, 0, 9));
             s.push_back(&MakeSource({fries}, 9, glm::vec3(4, 0, 0), 3));
             s.push_back(&MakeSource({crate}, 9, glm::vec3(6, 0, 0), 3));
             s.push_back(&MakeSource({burger}, 9, glm::vec3(8, 0, 0), 0));
             return -1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BatchWorkerSourceMulti*> sources;
        const int expected = c.build(sources);
        Land();
        // A crate weighs 2.5, more than this capacity of 2, so the crate source is refused
        // although crate is among the worker's types.
        VMStackWorker& worker = MakeWorker({burger, crate}, 2);
        // Equal candidates are drawn partly at random, so one draw could be right by luck. If the
        // first two cases wrongly left both sources equal, the expected, farther one would come up
        // in only one draw out of four.
        for (int draw = 0; draw < 8; ++draw) {
            IWorkerSource* chosen = SWorkerFindSource::ChooseSource(worker);
            // The comparison needs the interface pointer, which may differ from the address of the
            // component itself.
            IWorkerSource* want = expected < 0 ? nullptr : static_cast<IWorkerSource*>(sources[static_cast<size_t>(expected)]);
            EXPECT_EQ(chosen, want);
        }
        // Clear the world for the next case.
        for (auto& ref : std::vector<engine::Ref<IWorkerTarget>>(SWorkerFindTarget::Set().Items()))
            if (auto* t = dynamic_cast<engine::Component*>(ref.Get())) engine().Destroy(&t->gameObject());
        // Sources and targets are looked up in sets shared by all workers, so anything left
        // standing would take part in the next case.
        for (auto* s : sources) engine().Destroy(&s->gameObject());
        engine().Destroy(&worker.gameObject());
        Step();
    }
}

// The second worker is never started. ChooseSource works on the worker it is given and needs no
// running state machine.
TEST_F(WorkerTest, ALockedSourceIsSkippedUntilItsWorkerLeavesCollect) {
    auto& near = MakeSource({burger}, 5, glm::vec3(1, 0, 0), 3);
    MakeTarget({burger}, 20, glm::vec3(0, 0, 9));
    Land();
    VMStackWorker& first = MakeWorker({burger}, 2, glm::vec3(30, 0, 0));
    VMStackWorker& second = MakeWorker({burger}, 2);
    Start(first);
    first.TickUpdate();
    ASSERT_NE(StateIs<SWorkerCollect>(first), nullptr);
    EXPECT_EQ(SWorkerFindSource::ChooseSource(second), nullptr) << "the only source is locked";
    // Any way out of Collect has to release the lock. Here the state is changed from outside, with
    // nothing picked up and the source still far away.
    first.FSM.SetState(std::make_shared<Modules::StackWorker::SWorkerIdle>());
    EXPECT_EQ(SWorkerFindSource::ChooseSource(second), &near);
}

TEST_F(WorkerTest, NearestOrRandomSourceWithEvenOddsReproducibleWithASeed) {
    MakeTarget({burger}, 50, glm::vec3(0, 0, 9));
    // The three sources have equal room and equal priority, so only the distances of 1, 9 and 12 m
    // set them apart.
    auto& a = MakeSource({burger}, 5, glm::vec3(1, 0, 0), 3);
    auto& b = MakeSource({burger}, 5, glm::vec3(9, 0, 0), 3);
    auto& c = MakeSource({burger}, 5, glm::vec3(12, 0, 0), 3);
    Land();
    VMStackWorker& worker = MakeWorker({burger}, 2);
    auto draw = [&] {
        std::vector<IWorkerSource*> picks;
        // Choosing does not lock the source, so all 400 draws see the same world.
        for (int i = 0; i < 400; ++i) picks.push_back(SWorkerFindSource::ChooseSource(worker));
        return picks;
    };
    // The fixed seed also makes the counts below repeatable, so the tolerances cannot fail by
    // chance from one run to the next.
    engine::Random::InitState(7);
    const auto picks = draw();
    engine::Random::InitState(7);
    EXPECT_EQ(draw(), picks) << "the same seed draws the same sources";
    const auto count = [&](IWorkerSource* s) { return std::count(picks.begin(), picks.end(), s); };
    // Nearest half the time plus a third of the random half: about 2/3 for a, 1/6 each for b, c.
    EXPECT_NEAR(count(&a) / 400.0, 2.0 / 3.0, 0.08);
    EXPECT_NEAR(count(&b) / 400.0, 1.0 / 6.0, 0.06);
    EXPECT_NEAR(count(&c) / 400.0, 1.0 / 6.0, 0.06);
}

TEST_F(WorkerTest, ATargetTakesOnlyAnItemWhoseTypeAndUpgradeBothFitIt) {
    // A priced-only showcase of burgers; the worker carries an unpriced burger and priced fries.
    auto& showcase = MakeTarget({burger}, 10, glm::vec3(0, 0, 0));
    // A range from 1 to 1 admits only items whose Upgrade1 is 1, the priced ones.
    showcase.Batch()->allowedUpgrade = Core::Utils::ComparisonRange<float>{1.0f, 1.0f, false};
    VMStackWorker& worker = MakeWorker({burger, fries}, 10);
    Start(worker);
    VMStackable& unpriced = Spawn(burger);
    VMStackable& priced = Spawn(fries);
    priced.Upgrade1.SetValue(1.0f);
    worker.Stack()->Append(unpriced);
    worker.Stack()->Append(priced);
    Land();
    // The burger has the right type and the fries have the right upgrade. Asking the two questions
    // separately over the whole load would wrongly find a target here.
    EXPECT_EQ(SWorkerFindTarget::ChooseTarget(worker), nullptr) << "no one item is both a burger and priced";

    VMStackable& pricedBurger = Spawn(burger);
    pricedBurger.Upgrade1.SetValue(1.0f);
    worker.Stack()->Append(pricedBurger);
    // The fitting burger now lies below an item the showcase refuses, so delivery has to pick it
    // out from under the top.
    worker.Stack()->Append(Spawn(fries));  // unpriced fries on top
    Land();
    ASSERT_EQ(SWorkerFindTarget::ChooseTarget(worker), &showcase);
    worker.TickUpdate();  // Find source -> Step -> Find target
    worker.TickUpdate();
    ASSERT_NE(StateIs<SWorkerDeliver>(worker), nullptr);
    // Time for at least five deliveries, of which only one may happen.
    Run(worker, 30);
    ASSERT_EQ(showcase.Batch()->Items.size(), 1u);
    EXPECT_EQ(showcase.Batch()->Items[0].Get(), &pricedBurger) << "the unpriced burger stays with the worker";
    // The worker still carries three items but none fits, so it goes back to searching instead of
    // staying at the showcase.
    EXPECT_NE(StateIs<SWorkerFindTarget>(worker), nullptr);
}

TEST_F(WorkerTest, ADestroyedSourceOrTargetReadsAsNone) {
    auto& source = MakeSource({burger}, 5, glm::vec3(20, 0, 0), 3);
    auto& target = MakeTarget({burger}, 20, glm::vec3(-20, 0, 0));
    Land();
    VMStackWorker& worker = MakeWorker({burger}, 4);
    Start(worker);
    worker.TickUpdate();
    ASSERT_NE(StateIs<SWorkerCollect>(worker), nullptr);
    // The worker is still 20 m away and has picked nothing up, which is why it ends in Find source
    // and not in Find target.
    engine().Destroy(&source.gameObject());
    Step();
    EXPECT_NO_THROW(worker.TickUpdate());
    EXPECT_NE(StateIs<SWorkerFindSource>(worker), nullptr) << "stepped on empty-handed";

    worker.Stack()->Append(Spawn(burger));
    Land();
    worker.TickUpdate();
    worker.TickUpdate();
    ASSERT_NE(StateIs<SWorkerDeliver>(worker), nullptr);
    engine().Destroy(&target.gameObject());
    Step();
    EXPECT_NO_THROW(worker.TickUpdate());
    // The burger is still on its stack, so it looks for another target and not for a source.
    EXPECT_NE(StateIs<SWorkerFindTarget>(worker), nullptr);
}

TEST_F(WorkerTest, TheSpawnerKeepsAsManyWorkersAsItsLevelAndNeverFewer) {
    VMStackWorker& templ = MakeWorker({burger}, 4);
    // The worker serves only as the template here, so it is switched off and takes no part itself.
    templ.gameObject().SetActive(false);
    engine::GameObject& go = Create("Spawner");
    // The object stays inactive until node, prefab and chill point are set, so the spawner does
    // not wake half configured.
    go.SetActive(false);
    auto& spawner = go.AddComponent<ModelWorkerSpawner>();
    spawner.node = capNode;
    spawner.prefab = &templ;
    spawner.chillPoint = &Point(glm::vec3(2, 0, 2));
    go.SetActive(true);
    // Progress -1 is a locked node and 0 a bought one at level 0. Neither gives a worker; from
    // there the count equals the level.
    capNode->SetProgress(-1, false);
    Step(2);
    EXPECT_EQ(spawner.Current().size(), 0u) << "locked";
    capNode->SetProgress(0, false);
    Step(2);
    EXPECT_EQ(spawner.Current().size(), 0u) << "level 0";
    capNode->SetProgress(3, false);
    Step(2);
    EXPECT_EQ(spawner.Current().size(), 3u) << "its own node's progress spawns them";
    // The spawner adds only what is missing, here 3 - 3 = 0. Spawning the full level on each
    // feedback would leave six.
    spawner.AmountUpgradedFeedback.Emit();
    EXPECT_EQ(spawner.Current().size(), 3u) << "a later feedback finds the count met";
    capNode->SetProgress(1, false);
    Step(2);
    spawner.AmountUpgradedFeedback.Emit();
    EXPECT_EQ(spawner.Current().size(), 3u) << "never removed";
    // There is no source in this test, so workers that are being ticked remain in Find source.
    for (const auto& w : spawner.Current()) EXPECT_NE(StateIs<SWorkerFindSource>(*w.Get()), nullptr) << "ticked";
}

TEST_F(WorkerTest, ABinTargetNamingATypeItsBinRefusesIsRefusedWhenCreated) {
    for (bool allowBurger : {false, true}) {
        SCOPED_TRACE(allowBurger);
        engine::GameObject& go = Create("Bin");
        // Built inactive so that the check of required types against the bin runs once, on
        // activation, with both lists complete.
        go.SetActive(false);
        auto& batch = go.AddComponent<VMStackableBatchMulti>();
        batch.allowed = {engine::Ref<StackableDefinition>(fries)};
        if (allowBurger) batch.allowed.emplace_back(burger);
        go.AddComponent<Modules::StackableRecycler::ComponentStackableRecycler>();
        auto& target = go.AddComponent<RecyclerWorkerTarget>();
        target.requiredStackable = {engine::Ref<StackableDefinition>(fries), engine::Ref<StackableDefinition>(burger)};
        go.SetActive(true);
        EXPECT_EQ(target.Refused(), !allowBurger);
        // A refused target stays out of the set that workers search, so none of them can be sent
        // to it.
        EXPECT_EQ(SWorkerFindTarget::Set().Contains(&target), allowBurger);
        // The log is kept across both passes: the first writes the message once and the second
        // must add nothing, so the count is 1 each time.
        EXPECT_EQ(log.Count(engine::LogLevel::Exception, "the bin Bin does not allow the type burger"), 1);
        engine().Destroy(&go);
        Step();
    }
}

}  // namespace
}  // namespace worker_test
