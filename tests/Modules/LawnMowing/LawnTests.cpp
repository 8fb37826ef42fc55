/*
 * Tests a mowable lawn from growth to cleaning: tufts appear with the pollution, the cutter marks
 * them, and the marked share of each lawn decides when ServiceLawnMowing counts the area as
 * cleaned. MakeLawn builds the whole scene, with groups of tufts, mower, cutter, offer trigger and
 * view, and activates it once the references are set. The tests then move time and read results
 * from the service, the tufts, the view model and the log. State flows through observables such as
 * IsInProgress and PollutionPercentage, which the tests also set directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "Modules/CleaningBase/CleaningFixture.h"
#include "Modules/LawnMowing/LawnMowingCounterModel.h"
#include "Modules/LawnMowing/LawnViewBehaviourModel.h"
#include "Modules/LawnMowing/ServiceLawnMowing.h"
#include "engine/Random.h"
#include "engine/SphereCollider.h"

using namespace Modules::LawnMowing;

namespace {

class LawnTest : public CleaningTest {
protected:
    static constexpr int GrassLayer = 12;

    // Lawns of `counts` tufts each, in rows along x from `origin`, 0.25 m apart.
    void MakeLawn(std::vector<int> counts, glm::vec2 delay = {0, 0}, glm::vec2 time = {10, 10}) {
        auto& area = Create("Lawn");
        // Stays inactive until the lawns, mower and zone below are connected, as do the tuft
        // groups and the models.
        area.SetActive(false);
        lawn = &area.AddComponent<ServiceLawnMowing>();
        lawn->_node.Reset(areaNode);
        lawn->_randomPollutionDelay = delay;
        lawn->_randomPollutionTime = time;
        for (size_t l = 0; l < counts.size(); ++l) {
            auto& groupGo = Create("Strip " + std::to_string(l));
            groupGo.SetActive(false);
            auto& group = groupGo.AddComponent<LawnGrassGroup>();
            for (int i = 0; i < counts[l]; ++i) {
                auto& t = Create("Tuft");
                t.layer = GrassLayer;
                // Forty tufts make a row, with x from -5 to 4.75; the next row lies 0.25 further
                // along z and the next lawn 4 further. Tuft 45 of lawn 1 is therefore at x = 5 *
                // 0.25 - 5 = -3.75 and z = 5 + 4 + 0.25 = 9.25.
                t.transform().SetPosition({(i % 40) * 0.25f - 5, 0, 5 + static_cast<float>(l) * 4 + (i / 40) * 0.25f});
                auto& c = t.AddComponent<engine::SphereCollider>();
                c.radius = 0.1f;
                c.isTrigger = true;
                auto& grass = t.AddComponent<GrassEntity>();
                grass._collider.Reset(&c);
                tufts.push_back(&grass);
                Push(group, grass);
            }
            groupGo.SetActive(true);
            lawn->_lawns.emplace_back(&group);
        }
        auto& robotGo = Create("Mower");
        robotGo.transform().SetParent(&area.transform(), false);
        robotGo.transform().SetPosition({0, 0, -3});
        auto& agent = robotGo.AddComponent<engine::NavMeshAgent>();
        mower = &robotGo.AddComponent<LawnCleanerModel>();
        mower->_navMeshAgent.Reset(&agent);
        mower->_boosterDefinition.Reset(booster.get());
        auto& cutterGo = Create("Cutter");
        cutterGo.transform().SetParent(&robotGo.transform(), false);
        cutter = &cutterGo.AddComponent<GrassCutter>();
        // A bit mask, not a layer number: the single bit set here is that of the layer given to
        // the tufts above. If the two differ, the cutter finds nothing.
        cutter->_grassMask = 1 << GrassLayer;
        cutter->_cutAnimation = CutAnimation::Immediate;
        mower->_grassCutter.Reset(cutter);
        auto& zoneGo = Create("Zone");
        zoneGo.transform().SetParent(&area.transform(), false);
        mowerZone = &zoneGo.AddComponent<ModelLawnMowingCleanerOfferTrigger>();
        // The zone and the mower refer to each other, so both have to exist before either link is
        // made.
        mowerZone->_cleaner.Reset(mower);
        mower->_offerTrigger.Reset(mowerZone);
        auto& models = Create("LawnModels");
        models.SetActive(false);
        models.AddComponent<LawnMowingCounterModel>();
        view = &models.AddComponent<LawnViewBehaviourModel>();
        // The area becomes active before the models, so the lawn service is already there when the
        // counter and view start.
        area.SetActive(true);
        models.SetActive(true);
        Step();
    }
    struct Access : LawnGrassGroup {
        static void Add(LawnGrassGroup& g, GrassEntity& e) { static_cast<Access&>(g)._points.emplace_back(&e); }
    };
    static void Push(LawnGrassGroup& g, GrassEntity& e) { Access::Add(g, e); }
    int VisibleCount() {
        int n = 0;
        for (auto* t : tufts) n += t->Visible.Value();
        return n;
    }

    ServiceLawnMowing* lawn = nullptr;
    LawnCleanerModel* mower = nullptr;
    GrassCutter* cutter = nullptr;
    ModelLawnMowingCleanerOfferTrigger* mowerZone = nullptr;
    LawnViewBehaviourModel* view = nullptr;
    // Holds the tufts of all lawns in the order they were made, so with two lawns of 100 the
    // second starts at index 100. The engine owns the tufts, so this list must be cleared after
    // DestroyAll.
    std::vector<GrassEntity*> tufts;
};

TEST_F(LawnTest, HalfPollutedShowsHalfTheTuftsEachOnceAndOneSeedGrowsOneLawn) {
    auto grow = [&](uint32_t seed) {
        // Seeding comes before the lawn is built, so any random draw made while it is set up
        // repeats too.
        engine::Random::InitState(seed);
        // Both ends of each range are equal, which leaves no random spread in the timing.
        MakeLawn({400}, {100, 100}, {100, 100});
        // Half of 400 tufts is exactly 200. The indices are gathered in rising order, so two runs
        // can be compared as plain vectors.
        lawn->PollutionPercentage().SetValue(0.5f);
        Step(3);
        std::vector<int> shown;
        for (size_t i = 0; i < tufts.size(); ++i)
            if (tufts[i]->Visible.Value()) shown.push_back(static_cast<int>(i));
        return shown;
    };
    const auto first = grow(3);
    EXPECT_EQ(first.size(), 200u);
    EXPECT_EQ(view->ShownGrassCount(), 200);
    EXPECT_EQ(view->AvailableCount(), 200);
    lawn->IsInProgress().SetValue(true);
    // At 0.9 there would be 360 tufts, but growth is held while the cleaning runs.
    lawn->PollutionPercentage().SetValue(0.9f);
    Step();
    EXPECT_EQ(view->ShownGrassCount(), 200) << "no growth while a cleaning runs";
    engine().DestroyAll();
    tufts.clear();
    // DestroyAll also removed the manager made by the base fixture, and the next lawn needs one.
    manager = &Create("Blocks").AddComponent<Modules::CleaningBase::BlockGameObjectsManager>();
    EXPECT_EQ(grow(3), first);
}

TEST_F(LawnTest, TheMeanCutShareCleansTheLawnsAndEveryTuftGoesAway) {
    MakeLawn({100, 100}, {100, 100}, {100, 100});
    lawn->IsInProgress().SetValue(true);
    // The first lawn is cut to 40/100 and the second to 10/100, so the mean is (0.4 + 0.1) / 2 =
    // 0.25, the share named in the log line.
    for (int i = 0; i < 40; ++i) tufts[static_cast<size_t>(i)]->Mark();
    for (int i = 0; i < 10; ++i) tufts[static_cast<size_t>(100 + i)]->Mark();
    // This tuft is visible but uncut, so the check for zero visible tufts also covers grass the
    // mower never reached.
    tufts[150]->Show();
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Cleaning area cleaned: Lawn (0.25)"), 1);
    EXPECT_FALSE(lawn->IsInProgress().Value());
    StepSeconds(0.6);
    EXPECT_EQ(VisibleCount(), 0);
    // The marks are cleared along with the visibility, so all 200 tufts are available for the next
    // round.
    for (auto* t : tufts) EXPECT_FALSE(t->IsMarked.Value());
    EXPECT_EQ(view->AvailableCount(), 200);
    EXPECT_EQ(lawn->PollutionPercentage().Value(), 0.0f);
}

TEST_F(LawnTest, TheCutterCutsUnseenTuftsInReachAndMowingIsNeverTwiceIn100ms) {
    MakeLawn({80}, {100, 100}, {100, 100});
    int mowed = 0;
    double lastAt = -1, closest = 1e9;
    mower->MowingPerformed.AddListener(engine::Listener<void()>::Fn([&] {
        const double now = engine::Time::time();
        // A negative lastAt means no mowing has happened yet, so the first event sets no interval.
        if (lastAt >= 0) closest = std::min(closest, now - lastAt);
        lastAt = now;
        ++mowed;
    }));
    lawn->IsInProgress().SetValue(true);
    ASSERT_TRUE(cutter->gameObject().activeSelf());
    // Places the cutter on the first row, right at tuft 2, whose x is 2 * 0.25 - 5 = -4.5.
    cutter->transform().SetPosition({-4.5f, 0, 5});
    StepSeconds(1);
    // One second holds ten intervals of 0.1 s; nine is accepted because mowing can fall just on
    // whole frames.
    EXPECT_GE(mowed, 9);
    EXPECT_LE(mowed, 10);
    EXPECT_GE(closest, 0.1 - 1e-6);
    int marked = 0;
    for (auto* t : tufts) marked += t->IsMarked.Value();
    EXPECT_GT(marked, 0);
    // With a single lawn the mean is that lawn's own share, so each marked tuft adds 1/80 =
    // 0.0125.
    EXPECT_NEAR(lawn->CleaningPercentage().Value(), marked / 80.0f, 1e-6f);
    lawn->IsInProgress().SetValue(false);
    EXPECT_FALSE(cutter->gameObject().activeSelf());
}

TEST_F(LawnTest, ALawnWithoutTuftsIsAContentErrorAndNoLawnsReadsZero) {
    MakeLawn({});
    // The mean over no lawns must come out as 0, not as 0/0.
    EXPECT_EQ(lawn->GetMowingPercentage(), 0.0f);
    engine().DestroyAll();
    manager = &Create("Blocks").AddComponent<Modules::CleaningBase::BlockGameObjectsManager>();
    tufts.clear();
    MakeLawn({0});
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "has no tuft"), 1);
}

}  // namespace
