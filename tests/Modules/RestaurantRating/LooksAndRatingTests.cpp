/*
 * Checks how machine looks add up to a restaurant rating, and how picking a look opens windows,
 * blocks the level bar and pays out. FakeMachine puts itself in the shared ISkinnable set while
 * enabled, and the rating follows what that set holds. The LooksTest helpers build machines, the
 * rating service and look triggers. The tests then emit button commands or step frames and read
 * the observable results. Some values, such as the rating total, can be read at once, while the
 * displayed ones need frames to catch up.
 */
#include <memory>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "Modules/QuestQueue/MetaFixture.h"
#include "Modules/RestaurantRating/ServiceRestaurantRating.h"
#include "Modules/SkinSelection/ISkinnable.h"
#include "Modules/SkinSelection/ModelSkinSelectionTrigger.h"

namespace {

using Modules::RestaurantRating::ServiceRestaurantRating;
using Modules::SkinSelection::ISkinnable;
using Modules::SkinSelection::ModelSkinSelectionTrigger;

// A machine with looks: rating 0 at level 0, 5 for look 3, else 3.
class FakeMachine : public Core::MVVM::ZelBehaviour, public ISkinnable {
public:
    engine::Ref<Modules::Progression::ProgressionNode> node;
    Core::MVVM::ObservableData<int32_t> skinId{0}, skinPreview{0}, skinDisplay{0};
    Core::MVVM::ObservableCommand<int32_t> btnPreview;
    Core::MVVM::ObservableCommand<> anyPreview;

    engine::Transform& Tf() override { return ZelBehaviour::Tf(); }
    Core::MVVM::ObservableData<int32_t>& SkinId() override { return skinId; }
    Core::MVVM::ObservableData<int32_t>& SkinPreview() override { return skinPreview; }
    Core::MVVM::ObservableCommand<int32_t>& BtnPreview() override { return btnPreview; }
    Core::MVVM::ObservableCommand<>& AnyPreviewButtonClicked() override { return anyPreview; }
    Core::MVVM::ObservableData<int32_t>& SkinDisplay() override { return skinDisplay; }
    Modules::Progression::ProgressionNode* Node() override { return node.Get(); }
    // A machine without a node scores like one at level 0, so scoring is valid before Machine()
    // has assigned the node. Any look above 3 also scores 5.
    int32_t RatingScore() override {
        if (!node || node->Progress.Value() <= 0) return 0;
        return skinId.Value() >= 3 ? 5 : 3;
    }
    // Set membership follows the enabled state, so disabling a machine takes its score out of the
    // sum without destroying it.
    void OnEnable() override { Core::DependencyManagement::ZelLocator::Set<ISkinnable>().Add(this); }
    void OnDisable() override { Core::DependencyManagement::ZelLocator::Set<ISkinnable>().Remove(this); }
};

class LooksTest : public MetaTest {
protected:
    // Gives the machine its own node, named after it. The name must be unique within a test,
    // because the node name ends up in the advert placement: machine "a" yields
    // "RewardedSkin_A_node_a".
    FakeMachine& Machine(const std::string& name, int level, int look) {
        auto& m = Create(name).AddComponent<FakeMachine>();
        m.node = &MakeNode("node_" + name);
        m.node->SetProgress(level, false);
        m.skinId.SetValue(look);
        return m;
    }
    ServiceRestaurantRating& Rating() {
        auto& r = Create("rating").AddComponent<ServiceRestaurantRating>();
        r.nodeRating = &MakeNode("restaurant_rating");
        return r;
    }
    // The object stays inactive until the unlock node, the range and the choice flag are set, so
    // the trigger is first enabled fully configured. Parenting it under the machine ties it to
    // that machine's looks. The range starts at 1, so a machine made at level 0 unlocks with its
    // first Upgrade.
    ModelSkinSelectionTrigger& Trigger(FakeMachine& machine, bool choice = true) {
        engine::GameObject& go = Create("LookZone");
        go.SetActive(false);
        go.transform().SetParent(&machine.transform(), false);
        auto& t = go.AddComponent<ModelSkinSelectionTrigger>();
        t.unlockCondition.node = machine.node;
        t.unlockCondition.range = {1, 100, false};
        t.visualChoiceEnabled.fallbackValue = choice;
        go.SetActive(true);
        return t;
    }
};

// Look 1 scores 3 and look 3 scores 5, which makes 8. The label "16" implies a default divider of
// 0.5, and 0.08 implies a default maxRating of 100.
TEST_F(LooksTest, LooksOneAndThreeRateEightShownDividedAndNormalised) {
    Machine("grill", 1, 1);
    Machine("seasoning", 1, 3);
    ServiceRestaurantRating& rating = Rating();
    EXPECT_EQ(rating.CalculateRating(), 8);
    // CalculateRating returns the sum immediately, but RatingValue and the labels climb towards it
    // over frames.
    StepSeconds(1);
    EXPECT_EQ(rating.RatingValue.Value(), 8);
    EXPECT_EQ(rating.LabelRatingCounter.Value(), "8");
    EXPECT_EQ(rating.LabelRatingCounterDivided.Value(), "16");
    EXPECT_FLOAT_EQ(rating.RatingValueNormalized.Value(), 0.08f);
    EXPECT_EQ(rating.nodeRating->Progress.Value(), 8);

    // A zero divider or maximum must give 0, not infinity or NaN, since both values feed the
    // display directly.
    rating.divider = 0;
    rating.maxRating = 0;
    rating.OnRatingValue(5);
    EXPECT_FLOAT_EQ(rating.RatingValueDivided.Value(), 0.0f);
    EXPECT_FLOAT_EQ(rating.RatingValueNormalized.Value(), 0.0f);
    rating.divider = 2;
    rating.OnRatingValue(5);
    EXPECT_EQ(rating.LabelRatingCounterDivided.Value(), "2.5");
}

TEST_F(LooksTest, AJumpToFiftyArrivesWithinFiftyFramesAndADisabledMachineLowersOnlyTheSum) {
    ServiceRestaurantRating& rating = Rating();
    // Ten machines with look 3 score 10 * 5 = 50.
    for (int i = 0; i < 10; ++i) Machine("m" + std::to_string(i), 1, 3);
    int frames = 0;
    // The cap of 100 frames turns a rise that stalls into a failed expectation instead of an
    // endless loop. The raw value is checked on the way up so that it never overshoots the target.
    while (rating.RatingValue.Value() < 50 && frames < 100) {
        Step();
        ++frames;
        EXPECT_LE(rating.RatingRaw.Value(), 50.0f);
    }
    EXPECT_LE(frames, 50);
    EXPECT_EQ(rating.nodeRating->Progress.Value(), 50);
    const size_t rises = provider->nodeEvents.size();
    Step(5);
    EXPECT_EQ(provider->nodeEvents.size(), rises) << "one AddProgress per rise only";

    // SetEnabled(false) removes the machine from the set being iterated, so the loop must break
    // straight after it.
    for (ISkinnable* s : Core::DependencyManagement::ZelLocator::Set<ISkinnable>()) {
        dynamic_cast<FakeMachine*>(s)->SetEnabled(false);
        break;
    }
    // Nine machines remain, 9 * 5 = 45.
    EXPECT_EQ(rating.CalculateRating(), 45);
    StepSeconds(1);
    EXPECT_EQ(rating.nodeRating->Progress.Value(), 50) << "the node keeps its highest level";
}

TEST_F(LooksTest, BuyingOpensTheWindowBlocksTheBarAndPreviewResetsOnClose) {
    auto& barGo = Create("bar");
    barGo.SetActive(false);
    auto& bar = barGo.AddComponent<Modules::NewLevelUI::ModelLevelProgressBar>();
    FakeMachine& a = Machine("a", 0, 0);
    FakeMachine& b = Machine("b", 0, 0);
    ModelSkinSelectionTrigger& ta = Trigger(a);
    ModelSkinSelectionTrigger& tb = Trigger(b);
    // The bar's object is inactive, so it is attached to the static Container by hand and has to
    // be detached again at the end of the test.
    Modules::NewLevelUI::ModelLevelProgressBar::Container.Attach(&bar);
    // Level 0 to 1 enters the unlock range of both triggers, so two windows open in the same step
    // and both hold the bar blocked.
    a.node->Upgrade(false);
    b.node->Upgrade(false);
    Step();
    EXPECT_TRUE(ta.UpgradeWindowVisible.Value());
    EXPECT_TRUE(tb.UpgradeWindowVisible.Value());
    EXPECT_TRUE(bar.IsBlocked.Value());
    EXPECT_EQ(recorder->suggested, (std::vector<std::string>{"RewardedSkin_A_node_a", "RewardedSkin_A_node_b"}));

    // A preview changes skinPreview and leaves skinId alone, so closing the window has nothing to
    // undo but the preview.
    a.btnPreview.Emit(2);
    EXPECT_EQ(a.skinPreview.Value(), 2);
    ta.BtnClose.Emit();
    EXPECT_EQ(a.skinPreview.Value(), 0);
    EXPECT_EQ(a.skinId.Value(), 0);
    EXPECT_TRUE(bar.IsBlocked.Value()) << "the other window is still open";
    // Look 1 is granted directly, without an advert. Closing this last window is what releases the
    // bar.
    tb.BtnBuy.Emit(1);
    EXPECT_EQ(b.skinId.Value(), 1);
    EXPECT_FALSE(bar.IsBlocked.Value());

    // The rare look: no rewarded service does nothing; with one it pays on the reward only.
    ta.BtnUpgrade.Emit();
    ta.BtnBuy.Emit(3);
    EXPECT_EQ(a.skinId.Value(), 0);
    EXPECT_TRUE(ta.UpgradeWindowVisible.Value());
    // This first call brings the rewarded service in, so it has to come after the purchase that
    // expects none.
    Adverts();
    ta.BtnBuy.Emit(3);
    EXPECT_EQ(a.skinId.Value(), 0);
    Adverts().Pay();
    EXPECT_EQ(a.skinId.Value(), 3);
    EXPECT_FALSE(ta.UpgradeWindowVisible.Value());
    EXPECT_EQ(Adverts().placements.back(), "RewardedSkin_A_node_a");

    // A trigger destroyed with its window open releases the bar.
    tb.BtnUpgrade.Emit();
    EXPECT_TRUE(bar.IsBlocked.Value());
    engine().DestroyImmediate(&tb.gameObject());
    EXPECT_FALSE(bar.IsBlocked.Value());
    Modules::NewLevelUI::ModelLevelProgressBar::Container.Detach(&bar);
}

// The suggestion is still recorded with the choice off, but the machine keeps look 0 and no window
// opens.
TEST_F(LooksTest, WithChoiceOffBuyingOnlySuggestsAndTheButtonNeverShows) {
    FakeMachine& m = Machine("m", 0, 0);
    ModelSkinSelectionTrigger& t = Trigger(m, false);
    m.node->Upgrade(false);
    Step();
    EXPECT_FALSE(t.UpgradeWindowVisible.Value());
    EXPECT_EQ(m.skinId.Value(), 0);
    EXPECT_EQ(recorder->suggested.size(), 1u);
    EXPECT_FALSE(t.UpgradeButtonVisible.Value());
}

}  // namespace
