// The shipped Level 1's customers: diners come in at the south entrance, take seasoned dishes
// from the serving counter, queue at the checkout, pay onto its coin stack while the player
// stands at the cashier spot, and leave; the player then collects the coins. The happiness bar
// stays at its start: shop diners are no happiness customers.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/CustomerSystem/CustomerExitPoint.h"
#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"
#include "Modules/CustomerSystem/CustomerShop/VMCustomerShop.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "Modules/Customers/Happiness/UiCustomersHappinessBarView.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Modules::CustomerSystem::CustomerPoolManager;
using Modules::CustomerSystem::ModelCashbox;
using Modules::CustomerSystem::CustomerShop::OrderVariantUnlocker;
using Modules::CustomerSystem::CustomerShop::VMCustomerShop;
using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::Looting::ModelLootableBatch;
using Modules::Stacking::Core::StackableDefinition;
using Modules::Stacking::Core::VMStackable;
using Modules::Stacking::Core::VMStackableBatchMulti;

// Plays the shipped level frame by frame through the engine fixture, stating each wait as a
// condition with a frame budget. Load has to run first, because Find, Get and Stock look things up
// in the loaded content and the active scene. Stock puts dishes on the counter, StepUntil advances
// the game, and the player is moved by warping its agent. The steps of the test build on one
// another: the diner must be seen waiting unpaid before the player reaches the till, and coins
// must lie on the stack before they are collected.
class ShippedCustomersTest : public EngineTest {
protected:
    void Load() {
        engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
        (void)engine().scenes().LoadSceneAsync(0);
        Step();
        StepUntil([] {
            auto m = ServiceSceneManager::Container.Resolve(true);
            return m.Get() && m->Ready.Value();
        }, 1200, "ready");
    }
    // The condition is tested before each frame, so one that already holds costs no step. A
    // timeout is recorded without ending the test, so the expectations after an ignored result
    // still run and show how far the level got.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, const char* what) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        ADD_FAILURE() << what << " not reached in " << maxFrames << " frames";
        return false;
    }
    // Only root objects are compared by name, and the first match decides: a path missing below it
    // gives null without a look at later roots of the same name.
    engine::GameObject* Find(const std::string& root, const std::string& path = "") {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == root) {
                if (path.empty()) return go;
                engine::Transform* t = go->transform().Find(path);
                return t ? &t->gameObject() : nullptr;
            }
        return nullptr;
    }
    // A missing object throws and so ends the test with its name in the message. The caller has to
    // name an object that carries a T.
    template <class T>
    T& Get(const std::string& root, const std::string& path = "") {
        engine::GameObject* go = Find(root, path);
        if (!go) throw std::runtime_error("no " + root + "/" + path);
        return *go->GetComponent<T>();
    }
    // Seasoned dishes onto the serving counter, as the player would carry them.
    void Stock(int count) {
        auto* burger = engine().content()->FindAsset<StackableDefinition>("item_burger");
        auto& counter = Get<VMStackableBatchMulti>("ServingCounter");
        for (int i = 0; i < count; ++i) {
            VMStackable* dish = burger->Spawn();
            dish->Tf().SetPosition(glm::vec3(0, 1, 6));
            // Set before the dish is appended, so the counter receives it already seasoned; the
            // multiple of 5 expected of the coins below depends on it.
            dish->Upgrade1.SetValue(1.0f);
            counter.Append(*dish);
        }
    }
};

TEST_F(ShippedCustomersTest, DinersBuyPayAtTheCheckoutAndLeaveTheCoinsForThePlayer) {
    Load();
    auto* kind = engine().content()->FindAsset<CustomerPoolManager>("customer_diner");
    ASSERT_NE(kind, nullptr);
    auto* burger = engine().content()->FindAsset<StackableDefinition>("item_burger");
    auto* fries = engine().content()->FindAsset<StackableDefinition>("item_fries");
    EXPECT_TRUE(OrderVariantUnlocker::Unlocked(burger)) << "the prewarmed grill has burgers";
    EXPECT_FALSE(OrderVariantUnlocker::Unlocked(fries)) << "no fryer yet";
    EXPECT_GE(kind->CurrentCount(), 1) << "diners came in during the prewarm";
    EXPECT_EQ(::Core::DependencyManagement::ZelLocator::Set<Modules::CustomerSystem::CustomerExitPoint>().Count(), 2);

    auto& checkout = Get<ModelCashbox>("Checkout");
    auto& coins = Get<ModelLootableBatch>("CounterCoins");
    // The coin checks below watch CounterCoins, so they mean something only if the checkout pays
    // onto that very stack.
    EXPECT_EQ(checkout.batch.Get(), &coins);
    EXPECT_EQ(checkout.CashierLevel()->Value(), 0) << "no cashier hired";
    Stock(6);
    StepUntil([&] { return checkout.IsServing.Value(); }, 60 * 30, "a diner at the checkout");
    // Three seconds with a diner served and nobody at the till are the counter-check: the payment
    // after the warp can then be put down to the player standing there.
    Step(60 * 3);
    EXPECT_TRUE(checkout.IsServing.Value()) << "nobody at the till: the diner waits";
    EXPECT_EQ(coins.Amount.Value(), 0);

    auto& agent = *Find("Player")->GetComponent<engine::NavMeshAgent>();
    // Warping skips the walk, so the five seconds allowed for a payment are not spent on the way.
    agent.Warp(Find("Checkout", "Cashier spot")->transform().position());
    StepUntil([&] { return coins.Amount.Value() > 0; }, 60 * 5, "a bill paid");
    EXPECT_EQ(coins.Amount.Value() % 5, 0) << "seasoned burgers cost 5";
    StepUntil([&] { return log.Count(engine::LogLevel::Info, "Customer left: customer_diner") >= 3; }, 60 * 60,
              "three visits done");
    // The static cast checks nothing by itself. It relies on this pool holding shop diners, and
    // the assert catches an empty handle.
    for (const auto& live : kind->Current) {
        auto* diner = static_cast<VMCustomerShop*>(live.Get());
        ASSERT_NE(diner, nullptr);
        // Fries are still locked, so a diner of this kind can only have ordered the burger.
        EXPECT_EQ(diner->Order.Get(), burger);
    }

    // Shop diners are no happiness customers: the bar stays where the level starts it.
    auto happiness = Modules::Customers::Happiness::ServiceCustomersHappiness::Container().Resolve();
    EXPECT_FLOAT_EQ(happiness->Value(), 0.5f);
    EXPECT_FLOAT_EQ(Get<Modules::Customers::Happiness::UiCustomersHappinessBarView>("HappinessBar").Fill(), 0.5f);

    const int32_t banked = coins.Amount.Value();
    // With an empty stack the wait below would succeed at once and prove nothing about collecting.
    ASSERT_GT(banked, 0);
    // Leaving the cashier spot also stops new payments, since no cashier is hired, so the stack
    // can run down to 0.
    agent.Warp(coins.transform().position());
    StepUntil([&] { return coins.Amount.Value() == 0; }, 60 * 5, "the coins collected");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
