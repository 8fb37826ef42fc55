// Conveyor lines on the fixed step: branch turns, the belt's speed, stations, cost labels,
// rare looks, refusals and the stored look.
#include <memory>
#include <vector>

#include "Modules/Conveyor/ModelConveyor.h"
#include "Modules/Conveyor/StackableUpgraderFloat.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Stacking/StackingFixture.h"
#include "engine/Preferences.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace stacking_test {
namespace {

using Modules::Conveyor::ConveyorBranch;
using Modules::Conveyor::ModelConveyor;
using Modules::Conveyor::StackableUpgraderFloat;
using Modules::Progression::ProgressionNode;
using Modules::Stacking::Core::StackableUpgradeType;

// Owns the progression nodes and assets that a line refers to, and builds lines, stations and
// paths around them. The order tests watch the input batch shrink instead of asking the line what
// it did.
class ConveyorTest : public StackingTest {
protected:
    ~ConveyorTest() override {
        // Lines, stations and map parts keep plain pointers to the nodes and assets, so the scene
        // goes first and its referents after it.
        engine().DestroyAll();
        nodes.clear();
        assets.clear();
    }

    ProgressionNode& MakeNode(const std::string& guid, int32_t level) {
        auto node = std::make_unique<ProgressionNode>();
        node->guid = guid;
        node->setName(guid);
        node->Enable();
        // Progress is set after Enable, once the node is live. Level 0 is left untouched and
        // stands for a node that is not built yet.
        if (level > 0) node->SetProgress(level, false);
        nodes.push_back(std::move(node));
        // The vector owns the nodes through pointers, so this reference stays valid when later
        // nodes make the vector grow.
        return *nodes.back();
    }

    // A straight path of `length` metres along +x from `start`.
    engine::SplineContainer& MakePath(glm::vec3 start, float length) {
        engine::GameObject& go = Create("Path");
        auto& spline = go.AddComponent<engine::SplineContainer>();
        engine::BezierKnot a, b;
        a.position = start;
        b.position = start + glm::vec3(length, 0, 0);
        spline.SetKnots({a, b});
        return spline;
    }

    StackableUpgraderFloat& MakeStation(ProgressionNode& node, StackableUpgradeType type, glm::vec3 center,
                                        glm::vec3 size = glm::vec3(1, 2, 1)) {
        engine::GameObject& go = Create("Station");
        // The node, type and hitbox are set while the station is off, because it registers itself
        // and loads its stored look when it comes alive.
        go.SetActive(false);
        go.transform().SetPosition(center);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        auto& station = go.AddComponent<StackableUpgraderFloat>();
        station.node = &node;
        station.upgradeType = type;
        station.hitbox = &box;
        go.SetActive(true);
        return station;
    }

    // A line on `lineNode` (level 1) with `branchCount` branches of 4 m, each unlocked from
    // `unlockLevels[i]` of the line's node; speed 2 m/s, capacity 10.
    ModelConveyor& MakeLine(int branchCount, std::vector<int32_t> unlockLevels = {}) {
        // Both lineNode and input are replaced on each call, so after a second MakeLine, Fill and
        // Run work on the newer line's batch.
        lineNode = &MakeNode("line", 1);
        // The input stands at z = -5, apart from the branches, which start at z = 0.
        input = &MakeBatch({burger, fries}, 0, glm::vec3(0, 0, -5));
        engine::GameObject& go = Create("Line");
        go.SetActive(false);
        auto& line = go.AddComponent<ModelConveyor>();
        line.node = lineNode;
        line.src = input;
        line.speed.node = lineNode;
        line.speed.levels = {2.0f};
        line.capacity.node = lineNode;
        line.capacity.levels = {10};
        for (int b = 0; b < branchCount; ++b) {
            ConveyorBranch branch;
            branch.unlockNode = lineNode;
            // A branch without an entry in unlockLevels gets level 1, which the line's node
            // already has, so it is open from the start.
            branch.unlockLevel = b < static_cast<int>(unlockLevels.size()) ? unlockLevels[static_cast<size_t>(b)] : 1;
            // Branches lie 3 m apart along z: the third one starts at z = 6 and ends at x = 4,
            // with its result batch 2 m beyond.
            branch.path = &MakePath(glm::vec3(0, 0, 3.0f * static_cast<float>(b)), 4.0f);
            branch.resultBatch = &MakeBatch({burger, fries}, 0, glm::vec3(6, 0, 3.0f * static_cast<float>(b)));
            line.branches.push_back(branch);
        }
        go.SetActive(true);
        return line;
    }

    void Fill(int count) {
        for (int i = 0; i < count; ++i) input->Append(Spawn(burger));
    }

    // The branch index of each item put on (each takes one from the input), with its time.
    struct PutOn {
        int branch;
        double time;
    };
    std::vector<PutOn> Run(ModelConveyor& line, int frames) {
        std::vector<PutOn> out;
        for (int f = 0; f < frames; ++f) {
            // A put-on is recognised by the input holding fewer items after the step than before.
            // This notes at most one put-on per frame, and the newest entry is taken to be the
            // item concerned.
            const int32_t before = input->Amount.Value();
            Step();
            if (input->Amount.Value() < before)
                out.push_back({static_cast<int>(line.Entries.back().Branch - line.branches.data()), engine::Time::time()});
        }
        return out;
    }

    // Checks the branch of the first items and the 2 s between them. The run lasts 7.5 s, enough
    // for four put-ons, and 20 items keep the input from running dry.
    void ExpectOrder(std::vector<int32_t> unlock, std::vector<int> order, int slackFrames) {
        ModelConveyor& line = MakeLine(3, unlock);
        Fill(20);
        const std::vector<PutOn> puts = Run(line, 60 * 7 + 30);
        // Has to stop the test on failure, since the loop below indexes puts by the length of
        // order.
        ASSERT_GE(puts.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(puts[i].branch, order[i]) << "item " << i;
            if (i > 0) {
                // The extra half frame absorbs rounding: a slack of 1 allows 0.025 s around the 2
                // s, a slack of 2 about 0.042 s.
                EXPECT_NEAR(puts[i].time - puts[i - 1].time, 2.0, (slackFrames + 0.5) / 60.0) << "item " << i;
            }
        }
    }

    std::vector<std::unique_ptr<ProgressionNode>> nodes;
    std::vector<std::unique_ptr<engine::Asset>> assets;
    ProgressionNode* lineNode = nullptr;
    VMStackableBatchMulti* input = nullptr;
};

// The stepper starts at 0 and moves on before it is used, so the first item goes to branch 1 and
// not to branch 0.
TEST_F(ConveyorTest, BranchesTakeTurnsEveryTwoSeconds) { ExpectOrder({1, 1, 1}, {1, 2, 0, 1}, 1); }

TEST_F(ConveyorTest, ALockedBranchIsPassedOver) {
    // Branch 1 needs level 5 while the line has level 1. The stepper still visits it and moves on
    // a frame later, which gives 2, 0, 2, 0.
    ExpectOrder({1, 5, 1}, {2, 0, 2, 0}, 2);  // a frame spent on the locked branch
}

TEST_F(ConveyorTest, AnEmptyInputStillAdvancesTheStepper) {
    ModelConveyor& line = MakeLine(3);
    Step(5);
    // Five idle frames leave the stepper at 2, so the item added next goes to (2 + 1) % 3 = 0.
    EXPECT_EQ(line.branchStepper, 5 % 3);
    EXPECT_TRUE(line.Entries.empty());
    Fill(1);
    Step();
    ASSERT_EQ(line.Entries.size(), 1u);
    EXPECT_EQ(line.Entries[0].Branch - line.branches.data(), 0) << "the next branch in turn";

    // Without branches there is no count to take a remainder by; the line must simply leave its
    // input alone.
    ModelConveyor& bare = MakeLine(0);
    Fill(1);
    Step(3);
    EXPECT_TRUE(bare.Entries.empty()) << "a line without branches puts nothing on";
}

TEST_F(ConveyorTest, PutOnClearsTheChannelsAndEndsTheFlightIntoTheTray) {
    ModelConveyor& line = MakeLine(1);
    line.itemsFold = true;
    VMStackable& item = Spawn(burger);
    item.Upgrade1.SetValue(0.4f);
    item.Upgrade4.SetValue(1.0f);
    // Appending starts a flight into the batch. The line takes the item before it has landed, so
    // both the flight and the batch's pending amount must be cleared.
    input->Append(item);
    ASSERT_TRUE(item.IsFlying());
    Step();
    ASSERT_EQ(line.Entries.size(), 1u);
    EXPECT_FALSE(item.IsFlying());
    EXPECT_EQ(input->PendingAmount, 0);
    EXPECT_EQ(item.Upgrade1.Value(), 0.0f);
    EXPECT_EQ(item.Upgrade4.Value(), 0.0f);
    EXPECT_TRUE(item.IsFold.Value());
    EXPECT_NEAR(glm::distance(item.transform().position(), glm::vec3(0.0f)), 0.0f, 1e-4f);
    // Gives a leftover flight the time to move the item; the height staying at 0 shows that the
    // flight was really ended.
    Land();
    EXPECT_NEAR(item.transform().position().y, 0.0f, 1e-4f) << "only the belt places it";
}

TEST_F(ConveyorTest, TheBeltSpeedEasesTowardItsTarget) {
    ModelConveyor& line = MakeLine(1);
    Fill(1);
    Step();
    EXPECT_EQ(line.ScrollingSpeed.Value(), 0.0f) << "idle until the frame after the first put-on";
    Step();
    // In its first moving frame the belt gains a sixth of the way to its 2 m/s target, hence
    // 0.333.
    EXPECT_NEAR(line.ScrollingSpeed.Value(), 0.333f, 0.001f);
}

TEST_F(ConveyorTest, EveryEntryMovesOnceAlsoWhenOthersFinish) {
    ModelConveyor& line = MakeLine(1);
    // Moves the next put-on far into the future, so the five entries made below are the only ones
    // on the belt.
    line.SpawnReadyTime = 1e9f;
    // The belt starts at its target speed, so easing does not change the distance moved in the
    // tested frame.
    line.ScrollingSpeed.SetValue(2.0f);
    int finished = 0;
    line.EntryFinished.AddListener(decltype(line.EntryFinished)::CommandListener::Fn([&] { ++finished; }));
    // A frame adds about 0.0083, so the entries from 0.995 up finish and those at 0.1 and 0.2 only
    // move. Two finishing entries stand side by side, where removing one while looping could skip
    // or repeat its neighbour.
    const float starts[] = {0.995f, 0.1f, 0.996f, 0.997f, 0.2f};
    std::vector<VMStackable*> items;
    for (float p : starts) {
        VMStackable& item = Spawn(burger);
        line.Entries.emplace_back(item, line.branches[0]);
        line.Entries.back().Progress = p;
        items.push_back(&item);
    }
    Step();
    EXPECT_EQ(finished, 3);
    ASSERT_EQ(line.Entries.size(), 2u);
    // 2 m/s on a 4 m branch is half a path a second, divided over 60 frames.
    const float step = 2.0f / 4.0f / 60.0f;
    EXPECT_NEAR(line.Entries[0].Progress, 0.1f + step, 1e-4f);
    EXPECT_NEAR(line.Entries[1].Progress, 0.2f + step, 1e-4f);
    EXPECT_EQ(line.branches[0].resultBatch->Amount.Value(), 3);
}

TEST_F(ConveyorTest, AZeroLengthBranchFinishesAtOnce) {
    ModelConveyor& line = MakeLine(1);
    // Both knots lie at the origin, so the path has length 0 and progress cannot be worked out as
    // distance over length. The item must still reach the result batch without an error.
    line.branches[0].path->SetKnots({engine::BezierKnot{}, engine::BezierKnot{}});
    Fill(1);
    Step(3);
    EXPECT_TRUE(line.Entries.empty());
    EXPECT_EQ(line.branches[0].resultBatch->Amount.Value(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ConveyorTest, ARefusedItemGoesBackToItsPoolWithOneWarning) {
    ModelConveyor& line = MakeLine(1);
    ProgressionNode& counter = MakeNode("dishes", 0);
    line.branches[0].bakeCounter = &counter;
    // The result batch now takes fries only, so each burger is refused when it reaches the end of
    // the branch.
    line.branches[0].resultBatch->allowed = {fries};
    // The short cooldown puts both burgers on almost together. Each needs about 2 s for its 4 m,
    // so both have been refused within the 3 s.
    line.spawnCooldown = 0.1f;
    const size_t idle = IdleItems();
    Fill(2);
    StepSeconds(3);
    EXPECT_TRUE(line.Entries.empty());
    EXPECT_EQ(line.branches[0].resultBatch->Amount.Value(), 0);
    EXPECT_EQ(counter.Progress.Value(), 0) << "a refused item bakes nothing";
    // The idle count was taken before the burgers were spawned, so both must now lie in the pool
    // in addition to it.
    EXPECT_EQ(IdleItems(), idle + 2);
    // Two refusals on the same branch share a single warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "branch 0"), 1);
}

TEST_F(ConveyorTest, StationsFillChannelsAndTheLabelShowsThePrice) {
    // The costs are set on the prefab before the first burger is spawned, so the items and the
    // label work with the same prices.
    burger->prefab->cost1 = 10;
    burger->prefab->cost2 = 5;
    ModelConveyor& line = MakeLine(1);
    ProgressionNode& built1 = MakeNode("station_1", 1);
    ProgressionNode& built2 = MakeNode("station_2", 1);
    ProgressionNode& unbuilt = MakeNode("station_3", 0);
    ConveyorBranch& branch = line.branches[0];
    // The first station covers x from 0.5 to 1.5. The second is only 0.1 m deep, far too short for
    // a full second inside it, and the third is not built.
    branch.upgraders = {&MakeStation(built1, StackableUpgradeType::Upgrade1, glm::vec3(1, 0, 0)),
                        &MakeStation(built2, StackableUpgradeType::Upgrade2, glm::vec3(3.8f, 0, 0), glm::vec3(0.1f, 2, 1)),
                        &MakeStation(unbuilt, StackableUpgradeType::Upgrade3, glm::vec3(2, 0, 0))};
    ProgressionNode& counter = MakeNode("dishes", 0);
    branch.bakeCounter = &counter;
    engine::GameObject& labelGo = Create("Cost");
    labelGo.AddComponent<engine::RectTransform>();
    auto& label = labelGo.AddComponent<engine::Text>();
    branch.costLabel = &label;

    // The map's current restaurant pays in coins.
    auto coin = std::make_unique<Modules::Looting::LootableDefinition>();
    coin->iconLabel = "coin";
    auto cafe = std::make_unique<Modules::LevelsMap::CafeData>();
    cafe->_passiveIncomeLevels.resize(1);
    cafe->_passiveIncomeLevels[0].currencyDefinition = coin.get();
    engine::GameObject& mapGo = Create("Map");
    auto& map = mapGo.AddComponent<Modules::LevelsMap::LevelsMapModel>();
    auto& part = Create("Plot").AddComponent<Modules::LevelsMap::LevelMapPartModel>();
    part._cafeData = cafe.get();
    // Moving the pointers into assets does not move the objects, so the cafe's pointer to the coin
    // and the part's pointer to the cafe stay valid.
    assets.push_back(std::move(coin));
    assets.push_back(std::move(cafe));

    Fill(1);
    Step();
    // 10 for the first channel and 5 for the second; the unbuilt third station does not count
    // toward the price.
    EXPECT_EQ(label.text, "15") << "no current restaurant yet: the number alone";
    // Set only now, so that the label is seen first without a currency and then with the coin's
    // sprite.
    map.CurrentLevelPart.SetValue(engine::Ref<Modules::LevelsMap::LevelMapPartModel>(&part));
    EXPECT_EQ(line.ProductCostText(branch), "15 <sprite name=coin>");

    ASSERT_EQ(line.Entries.size(), 1u);
    VMStackable* item = line.Entries[0].Stackable.Get();
    // Through the first station at half speed: it needs 1 s for the channel.
    StepSeconds(0.75);
    // After 0.75 s the item has passed x = 0.5 and is still inside the first station, whose 1 m
    // takes a full second at half of 2 m/s.
    EXPECT_TRUE(branch.upgraders[0]->IsWorking.Value());
    EXPECT_EQ(item->SpeedMultiplier, 0.5f);
    EXPECT_GT(item->Upgrade1.Value(), 0.0f);
    // Long enough to leave the first station, pass the other two and drop into the result batch,
    // so the final channels and the counter can be read.
    StepSeconds(4);
    ASSERT_TRUE(line.Entries.empty());
    EXPECT_EQ(item->Upgrade1.Value(), 1.0f);
    EXPECT_EQ(item->Upgrade2.Value(), 1.0f) << "a station passed too fast still fills its channel";
    EXPECT_EQ(item->Upgrade3.Value(), 0.0f) << "an unbuilt station adds nothing";
    EXPECT_EQ(item->TotalCost(), 15);
    EXPECT_EQ(counter.Progress.Value(), 1);
    EXPECT_EQ(branch.resultBatch->Amount.Value(), 1);
}

TEST_F(ConveyorTest, ARareLookAddsRatingAndSpeed) {
    ProgressionNode& node = MakeNode("station", 0);
    StackableUpgraderFloat& station = MakeStation(node, StackableUpgradeType::Upgrade1, glm::vec3(0.0f));
    ConveyorBranch branch;
    branch.upgraders = {&station};
    struct Case {
        int32_t level, skin, rating;
        float boost;
    };
    // Without a built level even look 3 gives no rating and no speed. A built station rates 3, and
    // look 2 leaves that as it is; only look 3 lifts it to 5 and the branch's speed by a tenth.
    for (const Case c : {Case{0, 3, 0, 1.0f}, Case{1, 0, 3, 1.0f}, Case{1, 2, 3, 1.0f}, Case{1, 3, 5, 1.1f}}) {
        node.Progress.SetValue(c.level);
        station.SkinId().SetValue(c.skin);
        EXPECT_EQ(station.RatingScore(), c.rating) << c.level << "/" << c.skin;
        EXPECT_NEAR(branch.BoostSpeed(), c.boost, 1e-6f) << c.level << "/" << c.skin;
    }
    EXPECT_TRUE(StackableUpgraderFloat::Set().Contains(&station));
    // A disabled station has to leave the shared set, otherwise users of the set would go on
    // finding it.
    station.SetEnabled(false);
    EXPECT_FALSE(StackableUpgraderFloat::Set().Contains(&station));
}

TEST_F(ConveyorTest, TheChosenLookIsStoredAndReloaded) {
    ProgressionNode& node = MakeNode("seasoning_station", 1);
    StackableUpgraderFloat& station = MakeStation(node, StackableUpgradeType::Upgrade1, glm::vec3(0.0f));
    // The fallback of -1 tells a stored 0 from a missing key, so this proves that creating the
    // station wrote the default.
    EXPECT_EQ(engine().preferences().GetInt("skin_seasoning_station", -1), 0) << "created with the default";
    station.SkinId().SetValue(2);
    EXPECT_EQ(engine().preferences().GetInt("skin_seasoning_station", -1), 2);
    station.SkinPreview().SetValue(1);
    Step();
    EXPECT_EQ(station.SkinDisplay().Value(), 1) << "a preview shows over the chosen look";
    // A preview of 0 means none, so the display falls back to the chosen look 2, which the preview
    // did not overwrite.
    station.SkinPreview().SetValue(0);
    Step();
    EXPECT_EQ(station.SkinDisplay().Value(), 2);
    // A second station on the same node shares the key built from the node's guid, so it must
    // start with look 2 instead of the default.
    StackableUpgraderFloat& again = MakeStation(node, StackableUpgradeType::Upgrade1, glm::vec3(0.0f));
    EXPECT_EQ(again.SkinId().Value(), 2);
}

}  // namespace
}  // namespace stacking_test
