/*
 * Checks when the purchase popup appears and how the no-ads offer and its button follow it. A
 * counter node holds the number of offers made and decides by the popup's chance rule whether the
 * next one shows, while a second node tells whether no ads is owned. The tests drive these through
 * closed interstitials and button clicks, and read the visibility of popup and button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Modules/Ads/Interstitial/ServiceInterstitial.h"
#include "Modules/InAppPurchases/CanvasNoAdsButton.h"
#include "Modules/InAppPurchases/ShowNoAdsPopup.h"
#include "Modules/InAppPurchases/UiNoAdsButtonPresenter.h"
#include "Modules/InAppPurchases/UiPurchasesPopup.h"
#include "Modules/Progression/EconomyFixture.h"

using namespace Modules::InAppPurchases;

namespace {

class PurchasePopupTest : public EconomyTest {
protected:
    PurchasePopupTest() {
        product.guid = "no_ads";
        product.Enable();
        data.data.Definition = &product;
        popup = &Create("popup").AddComponent<UiPurchasesPopup>();
        noAdsNode = &MakeNode("no_ads");
        counter = &MakeNode("no_ads_offers");
    }

    ProductDefinition product;
    PurchasePopupDataContainer data;
    UiPurchasesPopup* popup = nullptr;
    Modules::Progression::ProgressionNode* noAdsNode = nullptr;
    Modules::Progression::ProgressionNode* counter = nullptr;
};

TEST_F(PurchasePopupTest, TheChanceRuleShowsTheFirstOfferAndThenEverySecondCount) {
    popup->_showPopupChanceType = ShowPopupChanceType::EverySecond;
    // Zero always shows, as the first offer. After that odd counts show and even ones do not, so 3
    // passes and 4 fails, unless it is the first launch, which overrides the count.
    struct Case {
        int level;
        bool firstLaunch, shows;
    } cases[] = {{0, false, true}, {3, false, true}, {4, false, false}, {4, true, true}};
    for (const auto& c : cases) {
        counter->SetProgress(c.level, false);
        // The popup is hidden again before each case, so a visible result can only come from this
        // call.
        popup->Visible.SetValue(false);
        EXPECT_EQ(popup->TryShow(data.Data(), *counter, c.firstLaunch), c.shows) << c.level << c.firstLaunch;
        EXPECT_EQ(popup->Visible.Value(), c.shows);
    }
    // A rule value outside the cases tested above must refuse. The count is 1, odd like the 3 that
    // showed before, so the refusal comes from the unknown rule and not from the count.
    popup->_showPopupChanceType = static_cast<ShowPopupChanceType>(7);
    counter->SetProgress(1, false);
    EXPECT_FALSE(popup->CheckForPossibility(*counter, false));
}

TEST_F(PurchasePopupTest, NoAdsFollowsTheFirstInterstitialOnceAndAnInterstitialRegisteredLater) {
    engine::GameObject& callerObject = Create("caller");
    callerObject.SetActive(false);
    auto& caller = callerObject.AddComponent<ShowNoAdsPopup>();
    caller._purchasePopupData = &data;
    caller._noAdsNode = noAdsNode;
    caller._counter = counter;
    callerObject.SetActive(true);  // enabled before any interstitial service registers
    auto& interstitial = Create("interstitial").AddComponent<Modules::Ads::Interstitial::ServiceInterstitial>();
    // The caller was enabled when there was no service to listen to; this frame lets it attach to
    // the one registered since.
    Step();
    interstitial.Closed.Emit();
    EXPECT_TRUE(popup->Visible.Value());
    EXPECT_EQ(popup->Product(), &product);
    // Showing the offer also raises the counter, and the check after the second interstitial
    // expects the same 1, so a refused offer is not counted.
    EXPECT_EQ(counter->Progress.Value(), 1);
    popup->CloseButton.Emit();
    EXPECT_FALSE(popup->Visible.Value());
    interstitial.Closed.Emit();
    EXPECT_FALSE(popup->Visible.Value()) << "once per installation";
    EXPECT_EQ(counter->Progress.Value(), 1);
}

TEST_F(PurchasePopupTest, TheNoAdsButtonShowsBetweenTheFirstOfferAndThePurchaseAndHidesUnderThePopup) {
    engine::GameObject& canvasObject = Create("no ads button");
    auto& canvas = canvasObject.AddComponent<CanvasNoAdsButton>();
    canvas._noAdsNode = noAdsNode;
    canvas._noAdsCounterNode = counter;
    auto& face = Create("face");
    auto& model = face.AddComponent<UiNoAdsButtonModel>();
    auto& view = face.AddComponent<UiNoAdsButtonView>();
    auto& presenter = face.AddComponent<UiNoAdsButtonPresenter>();
    presenter._dataContainer = &data;
    presenter._buttonModel = &model;
    presenter._buttonView = &view;
    Step();
    EXPECT_FALSE(canvasObject.activeSelf()) << "no offer made yet";
    // The counter stands in for a made offer here, since the button depends on the node and not on
    // the popup having been shown.
    counter->Upgrade(false);
    Step();
    EXPECT_TRUE(canvasObject.activeSelf());
    view.Clicked.Emit();
    EXPECT_TRUE(popup->Visible.Value());
    // Only the button's model hides while the popup is open. The canvas object follows the two
    // nodes instead, which is why it is checked separately.
    EXPECT_FALSE(model.Visible.Value());
    popup->Close();
    EXPECT_TRUE(model.Visible.Value());
    // Ownership wins over the counter, which still stands at 1.
    noAdsNode->Upgrade(false);
    Step();
    EXPECT_FALSE(canvasObject.activeSelf()) << "no ads is owned";
}

}  // namespace
