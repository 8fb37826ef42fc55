/*
 * Runs the whole path of a coin against a small project written to a temporary folder. The fixture
 * loads that content and builds one player carrying the looter, the crediting inventory and the
 * bubble. A listener on the player's loot channel collects the amounts in `signals`. The tests
 * then feed stacks, piles or loose coins, move the player and step simulated time. Results are
 * read from the signals, the wallet, the set of loose coins and the idle count of the coin pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/Pooling/PrefabPool.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Looting/BindLootSpawner.h"
#include "Modules/Looting/ComponentLootBubble.h"
#include "Modules/Looting/ComponentLootInventory.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Looting/LooterComponent.h"
#include "Modules/Looting/ModelLootPile.h"
#include "Modules/Looting/ModelLootable.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/BoxCollider.h"
#include "engine/Content.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Modules::Looting;
using Modules::Progression::ProgressionNode;

namespace {

// Each test gets its own instance, and with it a fresh folder, player and signal list. The tests
// lean on that: several of them compare `signals` or the pool count with absolute numbers.
class CoinTest : public EngineTest {
protected:
    CoinTest() {
        // The files have to exist before `LoadContent` reads the folder, and the lookups further
        // down need the loaded content. The coin template holds a `ModelLootable`, which is the
        // component the pool is looked up by.
        dir.Write("build.json", R"({"scenes": ["scenes/Empty.json"]})");
        dir.Write("scenes/Empty.json", R"({"objects": []})");
        dir.Write("assets/soft.json",
                  R"({"type": "LootableDefinition", "id": "soft", "fields": {"guid": "soft", "iconLabel": "coin", "prefab": {"template": "Coin"}}})");
        dir.Write("assets/node_income.json", R"({"type": "ProgressionNode", "id": "node_income", "fields": {"guid": "income"}})");
        dir.Write("assets/node_pile.json", R"({"type": "ProgressionNode", "id": "node_pile", "fields": {"guid": "pile"}})");
        dir.Write("assets/booster.json", R"({"type": "BoosterDefinition", "id": "booster", "fields": {"guid": "income_booster"}})");
        dir.Write("templates/Coin.json", R"({"name": "Coin", "components": [{"type": "ModelLootable"}]})");
        engine().LoadContent(dir.path().string());
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        soft = engine().content()->FindAsset<LootableDefinition>("soft");
        income = engine().content()->FindAsset<ProgressionNode>("node_income");
        pileNode = engine().content()->FindAsset<ProgressionNode>("node_pile");
        booster = engine().content()->FindAsset<Modules::Boosters::BoosterDefinition>("booster");
        Create("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
        wallet = &Create("inventory").AddComponent<ServiceInventory>();

        auto& go = Create("Player");
        // Components are added and their fields set while the object is inactive, so code that
        // runs on activation finds them filled in. `MakeStack`, the pile and the spawner are set
        // up in the same way.
        go.SetActive(false);
        // This start position is far from the stacks and from the origin, so nothing is collected
        // until a test moves the player.
        go.transform().SetPosition({0, 0, -20});
        player = &go.AddComponent<Modules::Player::ModelPlayer>();
        looter = &go.AddComponent<LooterComponent>();
        looter->property = "ChannelLoot";
        credit = &go.AddComponent<ComponentLootInventory>();
        credit->channelIncome.node = income;
        // The factor is picked by the progress of `income`: 1 at the start and 1.25 after one
        // upgrade. Tests that don't upgrade it therefore work with plain amounts.
        credit->channelIncome.levels = {1.0f, 1.25f};
        bubble = &go.AddComponent<ComponentLootBubble>();
        bubble->timeout.fallbackValue = 2;
        go.SetActive(true);
        player->ChannelLoot().AddListener(engine::Listener<void(const SignalLoot&)>::Fn([this](const SignalLoot& s) {
            signals.push_back(s.Amount());
        }));
        Step();
    }

    ModelLootableBatch& MakeStack(glm::vec3 at = {10, 0, 0}) {
        auto& go = Create("Stack");
        go.SetActive(false);
        go.transform().SetPosition(at);
        // The box reaches one unit to each side of the stack's position, so a player moved to (10,
        // 0.5, 0) stands inside the default one.
        go.AddComponent<engine::BoxCollider>().size = {2, 2, 2};
        auto& stack = go.AddComponent<ModelLootableBatch>();
        stack.definition = soft;
        stack.incomeBooster.definition = booster;
        go.SetActive(true);
        return stack;
    }
    engine::GameObject& Source(glm::vec3 at = {10, 0, 5}) {
        auto& go = Create("Customer");
        go.transform().SetPosition(at);
        return go;
    }
    void MovePlayer(glm::vec3 to) { player->transform().SetPosition(to); }
    // Counts coins that are back in the pool. Coins in flight or lying in a stack are missing from
    // it, so a rise shows that coins have come home.
    size_t IdleCoins() {
        return Core::Pooling::PrefabPool<ModelLootable>::Instance(*soft->prefab->GetComponent<ModelLootable>()).IdleCount();
    }

    TempDir dir;
    LootableDefinition* soft = nullptr;
    ProgressionNode* income = nullptr;
    ProgressionNode* pileNode = nullptr;
    Modules::Boosters::BoosterDefinition* booster = nullptr;
    ServiceInventory* wallet = nullptr;
    Modules::Player::ModelPlayer* player = nullptr;
    LooterComponent* looter = nullptr;
    ComponentLootInventory* credit = nullptr;
    ComponentLootBubble* bubble = nullptr;
    std::vector<int32_t> signals;
};

TEST_F(CoinTest, GridPlacesAndAPaymentOfFiveFlyingIntoThem) {
    auto& stack = MakeStack();
    struct Place {
        int n;
        glm::vec3 offset;
    };
    // The default grid fills z first, then x, then height. Places 0 and 1 differ by 1.2 in z,
    // place 2 moves 0.6 along x, and place 8 starts the next layer 0.15 higher, so a layer holds
    // eight coins.
    for (const Place& p : {Place{0, {-0.9f, 0, -0.6f}}, Place{1, {-0.9f, 0, 0.6f}}, Place{2, {-0.3f, 0, -0.6f}},
                           Place{8, {-0.9f, 0.15f, -0.6f}}}) {
        const glm::vec3 o = stack.GridOffset(p.n);
        EXPECT_NEAR(o.x, p.offset.x, 1e-5f) << p.n;
        EXPECT_NEAR(o.y, p.offset.y, 1e-5f) << p.n;
        EXPECT_NEAR(o.z, p.offset.z, 1e-5f) << p.n;
    }

    int bounces = 0;
    stack.Bounce.AddListener(engine::Listener<void()>::Fn([&] { ++bounces; }));
    // Amount, count, label and bounces are checked without a step in between: `Append` books the
    // coins at once, and the flight that follows is for show.
    stack.Append(Source().transform(), 5);
    EXPECT_EQ(stack.Amount.Value(), 5);
    EXPECT_EQ(stack.Count(), 5);
    EXPECT_EQ(stack.Label.Value(), "5");
    EXPECT_EQ(bounces, 5);
    // Long enough for the flights to end, so the check below covers coins that have landed in the
    // stack.
    StepSeconds(1.1);
    int lying = 0;
    for (auto* coin : ModelLootable::Set()) (void)coin, ++lying;
    EXPECT_EQ(lying, 0) << "coins in a stack are not loose coins";
    EXPECT_EQ(ModelLootable::Set().Count(), 0);
}

TEST_F(CoinTest, AppendCountsItsCoinsOnce) {
    auto& stack = MakeStack();
    struct Case {
        float booster;
        int32_t amount;
        int32_t coins;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The product is rounded, not floored: 5 x 1.5 = 7.5 gives 8. Zero, negative and NaN products
    // give 0, and 1.5 x 2000000000 = 3000000000 is held at the int32 maximum.
    const Case cases[] = {{1.0f, 5, 5},  {1.5f, 5, 8},   {1.0f, 0, 0},
                          {1.0f, -3, 0}, {nan, 5, 0},    {1.5f, 2000000000, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases) {
        // Without a definition the booster falls back to `commonValue`, which lets the table set
        // the factor directly.
        stack.incomeBooster.definition = nullptr;
        stack.incomeBooster.commonValue = c.booster;
        EXPECT_EQ(stack.CoinCount(c.amount), c.coins) << c.booster << " x " << c.amount;
    }
    stack.incomeBooster.commonValue = 1.5f;
    // Applying the factor a second time would turn the 8 into 12, so this catches a multiplication
    // both in `Append` and in what it calls.
    stack.Append(Source().transform(), 5);
    EXPECT_EQ(stack.Amount.Value(), 8);
}

TEST_F(CoinTest, FullStackOnlyCountsAndCollectingLootsAllOfIt) {
    auto& stack = MakeStack();
    stack.Append(Source().transform(), 99);
    EXPECT_EQ(stack.Count(), 99);
    // With 99 coins the stack is full. Ten more raise the amount to 109 but add no coin, so
    // `Amount` and `Count` may differ and `Amount` is the one that holds the money.
    stack.Append(Source().transform(), 10);
    EXPECT_EQ(stack.Amount.Value(), 109);
    EXPECT_EQ(stack.Count(), 99);
    EXPECT_EQ(stack.Label.Value(), "109");
    stack.Append(Source().transform(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(stack.Amount.Value(), std::numeric_limits<int32_t>::max()) << "saturates";
    // Puts the amount back to a small known value after the saturation check, so the signal below
    // can be compared exactly.
    stack.Amount.SetValue(109);

    int loots = 0;
    stack.OnLoot.AddListener(engine::Listener<void()>::Fn([&] { ++loots; }));
    MovePlayer({10, 0.5f, 0});
    Step();
    // One signal carries the whole 109, including the 10 that never had a coin of their own.
    EXPECT_EQ(signals, std::vector<int32_t>{109});
    EXPECT_EQ(loots, 1);
    EXPECT_EQ(stack.Amount.Value(), 0);
    EXPECT_EQ(stack.Count(), 0);
    Step(5);
    EXPECT_EQ(signals.size(), 1u) << "an empty stack never signals";

    // Collected while the coins still fly in: each coin's append ends and all go home.
    stack.Append(Source().transform(), 5);
    Step();
    EXPECT_EQ(signals.size(), 2u);
    StepSeconds(1.5);
    // 99 coins from the first append plus 5 from the last. Those 5 were taken while the 99 were
    // still on their way back, so the pool had to create new ones.
    EXPECT_EQ(IdleCoins(), 104u) << "every coin is back in the pool";
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(CoinTest, LooseCoinsArePickedUpNearerThanTheLootDistance) {
    MovePlayer({0, 0, 0});
    // The looter stays off while the coins drop. Otherwise it would take the near coin as soon as
    // it landed, and the count of 2 could not be observed.
    looter->SetEnabled(false);
    ModelLootable* near = soft->Spawn({0, 0, 0}, {1.9f, 0, 0});
    // The height of 5 is there to show that distance is measured on the ground: x and z alone give
    // exactly 2.0, which must fail a strict comparison.
    ModelLootable* far = soft->Spawn({0, 0, 0}, {0, 5, 2.0f});
    EXPECT_EQ(ModelLootable::Set().Count(), 0) << "a dropping coin is not pickable";
    StepSeconds(0.35);
    EXPECT_EQ(ModelLootable::Set().Count(), 2);
    looter->SetEnabled(true);
    Step();
    // A loose coin is worth 1. It leaves the set in the same step as the signal, while its object
    // goes back to the pool later, during the second stepped below.
    EXPECT_EQ(signals, std::vector<int32_t>{1});
    EXPECT_FALSE(ModelLootable::Set().Contains(near));
    EXPECT_TRUE(ModelLootable::Set().Contains(far)) << "2.0 away (height ignored) is not nearer than 2";
    StepSeconds(1);
    EXPECT_FALSE(near->gameObject().activeSelf()) << "back in its pool";
}

TEST_F(CoinTest, WalletIsCreditedAtOnceAndTheBubbleCountsLater) {
    income->Upgrade(false);  // factor 1.25
    int lootables = 0;
    player->OnLootable().AddListener(engine::Listener<void()>::Fn([&] { ++lootables; }));
    looter->Loot(soft, 10);
    // 10 x 1.25 = 12.5 is credited as 13. The bubble further down shows 10, because it counts the
    // amount before the income factor.
    EXPECT_EQ(wallet->GetAmount(*soft), 13);
    EXPECT_EQ(engine().preferences().GetInt("__inventory_soft", -1), 13) << "stored at once";
    // These two steps bracket the delay before the player is told: nothing has happened at 0.75 s,
    // and at 0.85 s the event has fired and the bubble is up.
    StepSeconds(0.75);
    EXPECT_EQ(lootables, 0);
    EXPECT_FALSE(player->LootBubbleVisible().Value());
    StepSeconds(0.1);
    EXPECT_EQ(lootables, 1);
    EXPECT_TRUE(player->LootBubbleVisible().Value());
    StepSeconds(0.5);
    EXPECT_EQ(player->LootBubbleLabel().Value(), "10<sprite name=coin>") << "the bubble counts the amount picked";
    // With a timeout of 2 s after a count that ends near 0.9 s, the bubble should close at about
    // 2.9 s. The clock reads 2.75 s after this step and 3.05 s after the next.
    StepSeconds(1.4);  // the count ended about 0.1 s after it began
    EXPECT_TRUE(player->LootBubbleVisible().Value());
    StepSeconds(0.3);
    EXPECT_FALSE(player->LootBubbleVisible().Value());
}

TEST_F(CoinTest, PileTakenInAnEarlierRunIsGoneAndAFreshOneRisesItsNodeOnce) {
    auto& stack = MakeStack({0, 0, 0});
    // Called twice with the same node, the second time standing in for a later run in which the
    // node already has its progress.
    auto make = [&] {
        auto& go = Create("Pile");
        go.SetActive(false);
        auto& pile = go.AddComponent<ModelLootPile>();
        pile.node = pileNode;
        pile.count = 60;
        pile.batch = &stack;
        go.SetActive(true);
        // The handle can still be asked `IsAlive` once the pile is destroyed, which a plain
        // reference could not.
        return engine::Ref<ModelLootPile>(&pile);
    };
    MovePlayer({0, 0, -20});
    auto pile = make();
    // The pile puts its 60 coins into the batch during this step. The player is still away, so the
    // amount can be read before it is collected.
    Step();
    EXPECT_EQ(stack.Amount.Value(), 60);
    EXPECT_EQ(stack.Count(), 60);
    StepSeconds(1.1);
    MovePlayer({0, 0.5f, 0});
    Step(2);
    EXPECT_EQ(signals, std::vector<int32_t>{60});
    EXPECT_EQ(pileNode->Progress.Value(), 1);
    EXPECT_TRUE(pile->Done);
    // The pile outlives its collection by about one second: it is there after 0.9 s and gone after
    // 1.1 s.
    StepSeconds(0.9);
    EXPECT_TRUE(pile.IsAlive());
    StepSeconds(0.2);
    EXPECT_FALSE(pile.IsAlive());
    EXPECT_EQ(pileNode->Progress.Value(), 1);

    auto again = make();
    Step();
    EXPECT_FALSE(again.IsAlive()) << "taken already";
    // The second pile removed itself without filling the batch, so the same coins cannot be earned
    // twice.
    EXPECT_EQ(stack.Amount.Value(), 0);
}

TEST_F(CoinTest, DestroyedStackSendsItsCoinsHome) {
    auto& stack = MakeStack();
    stack.Append(Source().transform(), 7);
    StepSeconds(1.1);
    // Read once the seven coins have landed and are out of the pool, so the difference afterwards
    // is exactly the coins the stack gave back.
    const size_t idle = IdleCoins();
    engine().Destroy(&stack.gameObject());
    StepSeconds(1);
    EXPECT_EQ(IdleCoins(), idle + 7);
    // Destroying a stack is not collecting it: the coins go home, but no money is signalled.
    EXPECT_TRUE(signals.empty());
}

TEST_F(CoinTest, SpawnerScattersCoinsOneUnitAway) {
    auto& go = Create("Spawner");
    go.SetActive(false);
    go.transform().SetPosition({5, 0, 5});
    player->transform().SetPosition({-20, 0, 0});
    auto& spawner = go.AddComponent<BindLootSpawner>();
    spawner.amount = 4;
    spawner.loot = soft;
    go.SetActive(true);
    spawner.OnCommand();
    // Dropping coins join the set when they land, so the scatter can be read through the set after
    // this wait.
    StepSeconds(0.35);
    ASSERT_EQ(ModelLootable::Set().Count(), 4);
    for (ModelLootable* coin : ModelLootable::Set()) {
        // Measured from the spawner. The direction is left open; the ground distance must be 1 and
        // the height unchanged.
        const glm::vec3 p = coin->transform().position() - glm::vec3(5, 0, 5);
        EXPECT_NEAR(std::hypot(p.x, p.z), 1.0f, 1e-4f);
        EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    }
}

TEST_F(CoinTest, FlightShowsAtMostFiftyCoins) {
    auto& from = Source({0, 0, 0});
    const size_t before = IdleCoins();
    // The amount of 120 is shown by 50 coins and the amount of 0 by none, so the pool grows by 50
    // for both calls together.
    soft->Animate(120, from.transform(), player->transform(), false);
    soft->Animate(0, from.transform(), player->transform(), false);
    StepSeconds(1);
    EXPECT_EQ(IdleCoins(), before + 50);
}

TEST_F(CoinTest, TableBelowOneIsAContentError) {
    auto& go = Create("Stack");
    go.SetActive(false);
    // The value is set before activation, where it is checked. The error is logged with the path
    // of the field instead of being thrown to the caller.
    go.AddComponent<ModelLootableBatch>().table.y = 0;
    go.SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "/fields/table"), 1);
}

}  // namespace
