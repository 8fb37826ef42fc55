// The shipped Level 1: served burgers fill the experience bar, the ceremony shows one card at
// the first level-up and a tap on its button (a real touch through the event system) collects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/ModelUpgradeTrigger.h"
#include "Modules/Progression/VMProgressionCard.h"
#include "Modules/Progression/VMProgressionLayout.h"
#include "Modules/Window/ModelWindow.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "Modules/NewLevelUI/UiLevelRewardsCardView.h"
#include "Modules/NewLevelUI/UiMoneyRewardView.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "Modules/NewLevelUI/UiNewLevelAnimationPresenter.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Content.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using Modules::LevelManagement::Manager::ServiceSceneManager;
using Modules::NewLevelUI::ModelLevelProgressBar;
using Modules::NewLevelUI::UiNewLevelAnimation;

// Runs the real content instead of a scene built in code. The helpers find root objects by name,
// send touches and wait for conditions, and a wait that runs out counts as a failure.
class ShippedLevelUpContentTest : public EngineTest {
protected:
    // The condition is read before each step, so one that already holds returns 0 without a frame.
    // Running out records a failure but does not end the test, so the checks after it still run.
    int StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return i;
            Step();
        }
        ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
        return maxFrames;
    }
    // Searches only the top level of the active scene and returns the first match, or null if
    // there is none. Deeper objects are reached from their root by path.
    engine::GameObject* Root(const std::string& name) {
        for (engine::GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
    // Press and release get a frame each, so the event system sees them as two events. Whatever
    // the tap triggers has had two frames when this returns.
    void Tap(glm::vec2 at) {
        engine().input().QueuePointer(true, at);
        Step();
        engine().input().QueuePointer(false, at);
        Step();
    }
};

TEST_F(ShippedLevelUpContentTest, ServedBurgersLevelThePlayerUpThroughTheCeremony) {
    // The content comes first, because the scene is then loaded from it by index.
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine().scenes().LoadSceneAsync(0);
    Step();
    // Loading is asynchronous. The manager may not exist in the first frames, so the pointer is
    // tested before Ready is read; the limit of 1200 frames is 20 seconds.
    StepUntil([] {
        auto m = ServiceSceneManager::Container.Resolve(true);
        return m.Get() && m->Ready.Value();
    }, 1200);
    ModelLevelProgressBar& bar = *ModelLevelProgressBar::Container.Resolve();
    UiNewLevelAnimation& ceremony = *UiNewLevelAnimation::Container.Resolve();
    EXPECT_FALSE(ceremony.gameObject().activeSelf());
    EXPECT_EQ(bar.CounterLabel.Value(), "0/10");
    EXPECT_EQ(bar.LevelLabel.Value(), "1");

    auto& counter = *Root("ServingCounter")->GetComponent<Modules::Stacking::Core::VMStackableBatchMulti>();
    // Ten pushes stand for ten served burgers at one experience each, exactly the first threshold
    // of 10.
    for (int i = 0; i < 10; ++i) counter.OnPush.Emit();
    StepUntil([&] { return ceremony.CanCollect(); }, 60 * 15);
    EXPECT_FALSE(bar.Visible.Value());
    // This level has one card, so the solo button is the one that must be on show, and it is the
    // one tapped below.
    EXPECT_FALSE(ceremony.CanUseBothCards());
    auto* view = ceremony.FirstCard()->GetComponent<Modules::NewLevelUI::UiLevelRewardsCardView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_moneyView->activeInHierarchy());
    EXPECT_EQ(view->_mainRewardModel->GetComponent<Modules::NewLevelUI::UiMoneyRewardView>()->_moneyOutput->GetText(), "+ 100");
    auto* solo = ceremony.References().SoloCollectButton.Get();
    ASSERT_TRUE(solo->gameObject().activeInHierarchy());

    auto& inventory = *Modules::Looting::ServiceInventory::Container.Resolve();
    // Read right before the tap, so the difference is the reward alone. Index 1 is the entry that
    // the step from level 1 to 2 pays.
    const int before = inventory.GetAmount(*ceremony._levels[1]._reward[0].type);
    // The tap goes to the middle of the button's rectangle, so hit testing and the button's real
    // place are covered too.
    Tap(engine::RectTransform::Of(solo->gameObject())->GetWorldRect().center());
    StepUntil([&] { return !ceremony.IsInProgress(); }, 60 * 4);
    StepUntil([&] { return bar.LevelLabel.Value() == "2"; }, 60);
    // Leaves half a second for the reward and the returning bar before the final state is read.
    Step(30);
    EXPECT_EQ(inventory.GetAmount(*ceremony._levels[1]._reward[0].type), before + 100);
    EXPECT_TRUE(bar.Visible.Value());
    // The ten points are kept and measured against the next total of 30.
    EXPECT_EQ(bar.CounterLabel.Value(), "10/30");
    // The default of -1 tells a value that was never saved from a saved 0.
    EXPECT_EQ(engine().preferences().GetInt("node_player_level", -1), 2);
    EXPECT_EQ(engine().preferences().GetInt("node_player_exp", -1), 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(ShippedLevelUpContentTest, UpgradeZonePurchasesAndCollectedCoinStacksGrantExperience) {
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine().scenes().LoadSceneAsync(0);
    Step();
    StepUntil([] {
        auto m = ServiceSceneManager::Container.Resolve(true);
        return m.Get() && m->Ready.Value();
    }, 1200);
    ModelLevelProgressBar& bar = *ModelLevelProgressBar::Container.Resolve();
    struct Source {
        const char* root;
        const char* path;  // under the root, empty for the root itself
        int amount;
    };
    // Two upgrade zones at 10 and two coin stacks at 1 make the 22 checked at the end.
    for (const Source& s : {Source{"FryerZone", "", 10}, Source{"CapacityZone", "", 10}, Source{"DoorPile", "Coins", 1},
                            Source{"CounterCoins", "", 1}}) {
        engine::GameObject* go = Root(s.root);
        ASSERT_NE(go, nullptr) << s.root;
        if (*s.path) go = &go->transform().Find(s.path)->gameObject();
        const int before = bar.nodeExperience->Progress.Value();
        // A zone is recognised by its upgrade trigger; anything else must be a lootable batch. The
        // commands are raised directly, so the player need not walk there or hold any money.
        if (auto* zone = go->GetComponent<Modules::Progression::ModelUpgradeTrigger>()) zone->CommandBuy.Emit();
        else go->GetComponent<Modules::Looting::ModelLootableBatch>()->OnLoot.Emit();
        // No frame passes between the command and this check, because a grant is stored at once
        // and only its counting takes time.
        EXPECT_EQ(bar.nodeExperience->Progress.Value() - before, s.amount) << s.root;
    }
    StepUntil([&] { return bar.PendingExp == 0; }, 60 * 5);
    Step();  // the last stars land after the frame update that writes the counter
    EXPECT_EQ(bar.CounterLabel.Value(), "22/30") << "every star of the four grants counted in";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ShippedLevelUpContentTest, TheRewardCoinsLeaveFromTheCeremonysPlaceOnScreenAtThePlayersDepth) {
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine().scenes().LoadSceneAsync(0);
    Step();
    StepUntil([] {
        auto m = ServiceSceneManager::Container.Resolve(true);
        return m.Get() && m->Ready.Value();
    }, 1200);
    engine::GameObject* levelUp = Root("LevelUp");
    ASSERT_NE(levelUp, nullptr);
    auto* presenter = levelUp->GetComponent<Modules::NewLevelUI::UiNewLevelAnimationPresenter>();
    ASSERT_NE(presenter, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 player = Modules::Player::ModelPlayer::Container().Resolve()->transform().position();

    // CoinStart returns a world position, so it is projected back: x and y must hit the middle of
    // the ceremony's rectangle within half a pixel, and z must equal the depth of the player, so
    // the coins start at the same distance from the camera.
    const glm::vec3 onScreen = camera->WorldToScreenPoint(presenter->CoinStart(player));
    const glm::vec2 centre = engine::RectTransform::Of(*levelUp)->GetWorldRect().center();
    EXPECT_NEAR(onScreen.x, centre.x, 0.5f);
    EXPECT_NEAR(onScreen.y, centre.y, 0.5f);
    EXPECT_NEAR(onScreen.z, camera->WorldToScreenPoint(player).z, 1e-3f);
}

}  // namespace

namespace {

// Takes a path below the root, such as "Window/Panel/Tabs", and returns null where nothing lies
// there.
engine::RectTransform* Find(engine::GameObject& root, const std::string& path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? engine::RectTransform::Of(t->gameObject()) : nullptr;
}

TEST_F(ShippedLevelUpContentTest, TheUpgradeWindowOpensFromItsButtonAndBuysACard) {
    engine().LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine().scenes().LoadSceneAsync(0);
    Step();
    StepUntil([] {
        auto m = ServiceSceneManager::Container.Resolve(true);
        return m.Get() && m->Ready.Value();
    }, 1200);
    auto& inventory = *Modules::Looting::ServiceInventory::Container.Resolve();
    auto& layout = *Modules::Progression::VMProgressionLayout::Container.Resolve();
    auto& window = *layout.Window();
    auto* coins = engine().content()->FindAsset<Modules::Looting::LootableDefinition>("currency_soft");
    // With 200 coins both cards used below can be paid for, one at 60 and one at 150. The step
    // after it lets the window count what is affordable.
    inventory.Receive(*coins, 200, Modules::Looting::LootTransactionReason::Other);
    Step();
    EXPECT_GE(window.NotificationAmount.Value(), 2);

    engine::GameObject* buttonRoot = Root("UpgradeButton");
    ASSERT_NE(buttonRoot, nullptr);
    Tap(Find(*buttonRoot, "Button")->GetWorldRect().center());
    Step(30);
    ASSERT_TRUE(window.Visible.Value());
    // The window opens on its first tab, so the tap on the second one below has to change the
    // content.
    ASSERT_EQ(layout.Content.Value().Get(), layout.GetTabInfo(0));
    EXPECT_EQ(layout.TitleLabel.Value(), "Kitchen");

    engine::GameObject* windowRoot = Root("UpgradeWindow");
    engine::RectTransform* tabs = Find(*windowRoot, "Window/Panel/Tabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->transform().childCount(), 2);
    Tap(engine::RectTransform::Of(tabs->transform().GetChild(1)->gameObject())->GetWorldRect().center());
    Step(2);
    ASSERT_EQ(layout.Content.Value().Get(), layout.GetTabInfo(1));
    ASSERT_EQ(layout.Cards.size(), 1u);
    engine::Transform* group = &layout.Cards[0]->transform();
    engine::Transform* capacity = nullptr;
    engine::Transform* income = nullptr;
    // Cards are picked by the name on their node, so their order in the group does not matter.
    // Children without a card are passed over.
    for (engine::Transform* child : group->children())
        if (auto* card = child->gameObject().GetComponent<Modules::Progression::VMProgressionCard>()) {
            if (card->_node->analyticsName == "PlayerCapacity") capacity = child;
            if (card->_node->analyticsName == "Income") income = child;
        }
    ASSERT_NE(capacity, nullptr);
    ASSERT_NE(income, nullptr);
    auto* incomeCard = income->gameObject().GetComponent<Modules::Progression::VMProgressionCard>();
    EXPECT_EQ(incomeCard->Title.Value(), "Income");
    EXPECT_EQ(incomeCard->LevelLabel.Value(), "0 / 2");
    // Has to be checked before the purchase: 200 - 60 leaves 140, too little for the 150.
    EXPECT_TRUE(incomeCard->BuyVisible.Value()) << "150 of the 200 coins";
    auto* node = capacity->gameObject().GetComponent<Modules::Progression::VMProgressionCard>()->_node.Get();
    const int before = inventory.GetAmount(*coins);
    // The tap already runs two frames, so the node and the balance can be checked straight after
    // it.
    Tap(engine::RectTransform::Of(capacity->Find("Buy")->gameObject())->GetWorldRect().center());
    EXPECT_EQ(node->Progress.Value(), 1);
    EXPECT_EQ(inventory.GetAmount(*coins), before - 60);
    // The saved value is read only after these further frames, while the node itself changed
    // during the tap.
    Step(12);
    EXPECT_EQ(engine().preferences().GetInt("node_player_capacity", -1), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "costs 60"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
