/*
 * Checks that a completed purchase pays its gems at once, and that coins fly and the shop closes
 * only when a label for that currency exists. The constructor puts the grant and the particle
 * component on one object, both driven by the completion signal of the same product. Coins in
 * flight are children of the label object, so the tests count them there.
 */
#include <gtest/gtest.h>

#include <string>

#include "Modules/InAppPurchases/GetMoneyOnPurchaseCompleted.h"
#include "Modules/InAppPurchases/MoneyParticlesAnimation.h"
#include "Modules/InAppPurchases/MoneyParticlesOnPurchaseCompleted.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/Looting/ModelBalanceLabel.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/EconomyFixture.h"

using namespace Modules::InAppPurchases;

namespace {

class CoinFlightTest : public EconomyTest {
protected:
    CoinFlightTest() {
        gems = &MakeCurrency("gems");
        engine::GameObject& coin = Create("coin template");
        coin.SetActive(false);
        gems->particle = &coin;
        Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        window = &Create("shop").AddComponent<UiShopWindow>();
        Create("burst").AddComponent<MoneyParticlesAnimation>();
        product.guid = "gems_pack";
        product.Enable();
        engine::GameObject& grantObject = Create("grant");
        // The object stays inactive until both components have their fields, since enabling it
        // earlier would start them without a product or amounts.
        grantObject.SetActive(false);
        auto& grant = grantObject.AddComponent<GetMoneyOnPurchaseCompleted>();
        grant._productDefinition = &product;
        grant._isHardCurrency = true;
        grant._hardLootEntry = {engine::Ref<Modules::Looting::LootableDefinition>(gems), 200};
        particles = &grantObject.AddComponent<MoneyParticlesOnPurchaseCompleted>();
        particles->_randomParticlesAmount = {3, 6};
        grantObject.SetActive(true);
    }

    Modules::Looting::LootableDefinition* gems = nullptr;
    UiShopWindow* window = nullptr;
    ProductDefinition product;
    MoneyParticlesOnPurchaseCompleted* particles = nullptr;
};

TEST_F(CoinFlightTest, WithoutABalanceLabelNoCoinFliesAndTheShopStaysOpen) {
    window->Visible.SetValue(true);
    product.Completed.Emit();
    // The payment does not depend on the animation: 200 gems arrive although no coin can fly.
    EXPECT_EQ(Modules::Looting::ServiceInventory::Container.Resolve()->GetAmount(*gems), 200);
    EXPECT_TRUE(window->Visible.Value());
}

TEST_F(CoinFlightTest, CoinsFlyToTheLabelOfTheirCurrencyAndTheShopCloses) {
    engine::GameObject& labelObject = Create("gem label");
    labelObject.AddComponent<Modules::Looting::ModelBalanceLabel>().definition = gems;
    Step();
    window->Visible.SetValue(true);
    product.Completed.Emit();
    EXPECT_FALSE(window->Visible.Value());
    // Six coins, the upper limit, take 0.2 * (1 + 1/2 + 1/3 + 1/4 + 1/5 + 1/6) = 0.49 seconds to
    // start, just inside the half second stepped here.
    StepSeconds(0.5);  // every coin has started (0.2 + 0.1 + 0.067 + ...), none has arrived
    const size_t coins = labelObject.transform().children().size();
    EXPECT_GE(coins, 3u);
    EXPECT_LE(coins, 6u);
    StepSeconds(2);
    Step();
    EXPECT_EQ(labelObject.transform().children().size(), 0u) << "each coin goes once it has arrived";
}

TEST_F(CoinFlightTest, CoinStartsAreAFifthOfASecondOverTheirNumber) {
    // The index counts from zero, so coin i waits 0.2 / (i + 1): index 0 gives 0.2 and index 3
    // gives 0.05.
    const float gaps[] = {0.2f, 0.1f, 0.2f / 3, 0.05f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(MoneyParticlesAnimation::Gap(i), gaps[i]) << i;
}

}  // namespace
