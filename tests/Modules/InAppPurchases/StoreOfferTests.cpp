/*
 * Covers how store offers reach the player: as popups, as HUD buttons left behind by closed
 * popups, and through the start and node level triggers. StoreOffersUtil is the meeting point,
 * holding the show count and the open popups, while the button list is also saved as JSON in the
 * preferences. The fixture builds three offers, a container and a store that merely records
 * requests, so a test decides itself when a purchase completes. Saved state has to be prepared
 * before the object that reads it is activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Modules/InAppPurchases/InAppPurchaseService.h"
#include "Modules/InAppPurchases/ShowStoreOfferOnNodeLevel.h"
#include "Modules/InAppPurchases/ShowStoreOfferOnStart.h"
#include "Modules/InAppPurchases/StoreOfferButtonsModel.h"
#include "Modules/InAppPurchases/StoreOffersContainer.h"
#include "Modules/InAppPurchases/StoreOffersUtil.h"
#include "Modules/InAppPurchases/UiStoreOffersPopupPresenter.h"
#include "Modules/Progression/EconomyFixture.h"

using namespace Modules::InAppPurchases;

namespace {

// Stands in for a real shop: a request is noted and nothing follows, so no purchase completes
// until a test emits PurchaseCompleted by hand.
class RecordingStore : public InAppPurchaseService {
public:
    void InitiatePurchase(ProductDefinition& product) override { asked.push_back(&product); }
    std::vector<ProductDefinition*> asked;
};

class StoreOfferTest : public EconomyTest {
protected:
    StoreOfferTest() {
        root = &MakeNode("root");
        engine::GameObject& popupTemplate = Create("popup template");
        // The template stays inactive because it is just the source from which popups are made;
        // the same holds for the button template.
        popupTemplate.SetActive(false);
        auto& model = popupTemplate.AddComponent<UiStoreOffersPopupModel>();
        popupTemplate.AddComponent<UiStoreOffersPopupPresenter>()._model = &model;
        popupPrefab = &model;
        engine::GameObject& buttonTemplate = Create("button template");
        buttonTemplate.SetActive(false);
        buttonPrefab = &buttonTemplate.AddComponent<StoreOfferButtonModel>();
        // MakeOffer reads root and popupPrefab, so this has to come after both are set. The offers
        // land at indices 0, 1 and 2 for a, b and c.
        for (const char* name : {"a", "b", "c"}) MakeOffer(name);
        engine::GameObject& containerObject = Create("offers");
        // Kept inactive until _allOffers is filled, so the container never comes alive with an
        // empty list.
        containerObject.SetActive(false);
        auto& container = containerObject.AddComponent<StoreOffersContainer>();
        for (auto& o : offers) container._allOffers.emplace_back(o.get());
        containerObject.SetActive(true);
        store = &Create("store").AddComponent<RecordingStore>();
    }

    // The product takes the plain name as its guid and the offer takes "offer_" plus the name; the
    // saved button list holds the latter. The offer keeps a raw pointer to its product, which is
    // why both are stored for the life of the fixture.
    StoreOfferDefinition& MakeOffer(const std::string& name) {
        auto product = std::make_unique<ProductDefinition>();
        product->guid = name;
        product->_progressionNode = root;
        product->Enable();
        auto offer = std::make_unique<StoreOfferDefinition>();
        offer->guid = "offer_" + name;
        offer->_productDefinition = product.get();
        offer->_popupModel = popupPrefab;
        products.push_back(std::move(product));
        offers.push_back(std::move(offer));
        return *offers.back();
    }

    // Activation is the moment the saved list is read and trimmed, so preferences and product
    // ownership must be set before this call. The limit, prefab and root are filled in while the
    // object is inactive.
    StoreOfferButtonsModel& MakeButtons(int max = 2) {
        engine::GameObject& go = Create("buttons");
        go.SetActive(false);
        auto& buttons = go.AddComponent<StoreOfferButtonsModel>();
        buttons._maxButtonsCount = max;
        buttons._buttonPrefab = buttonPrefab;
        buttons._buttonsRoot = &Create("root");
        go.SetActive(true);
        return buttons;
    }

    // Reads the saved text rather than the live ButtonsData, so a test can tell that a change was
    // really written.
    std::string Stored() { return engine().preferences().GetString(StoreOfferButtonsModel::OfferButtonsPath); }

    Modules::Progression::ProgressionNode* root = nullptr;
    UiStoreOffersPopupModel* popupPrefab = nullptr;
    StoreOfferButtonModel* buttonPrefab = nullptr;
    RecordingStore* store = nullptr;
    std::vector<std::unique_ptr<ProductDefinition>> products;
    std::vector<std::unique_ptr<StoreOfferDefinition>> offers;
};

// Ownership is applied before the limit. From a, b, gone, c the owned c drops out, leaving three;
// the limit of 2 then removes the oldest, a, and b and gone remain. Trimming first would have kept
// gone and c, and then gone alone.
TEST_F(StoreOfferTest, AtStartOwnedOffersAndTheOldestOfAFullListLoseTheirButtons) {
    engine().preferences().SetString(StoreOfferButtonsModel::OfferButtonsPath,
                                     R"({"OfferGuids": ["offer_a", "offer_b", "offer_gone", "offer_c"]})");
    products[2]->Active.SetValue(true);  // c is owned
    auto& buttons = MakeButtons(2);
    EXPECT_EQ(nlohmann::json::parse(Stored())["OfferGuids"], nlohmann::json({"offer_b", "offer_gone"}));
    ASSERT_EQ(buttons.InstantiatedButtons().size(), 1u) << "a guid without an offer stays stored, without a button";
    EXPECT_EQ(buttons.InstantiatedButtons()[0]->CurrentData.Value().Get(), offers[1].get());
}

TEST_F(StoreOfferTest, ClosingLeavesAHudButtonButTheCloseAfterAPurchaseDoesNot) {
    auto& buttons = MakeButtons();
    StoreOffersUtil::ShowOffer(*offers[0]);
    EXPECT_EQ(StoreOffersUtil::ShowCount(), 1);
    Step();
    UiStoreOffersPopupModel* popup = *StoreOffersUtil::PopupModels().begin();
    ASSERT_NE(popup, nullptr);
    // The popup is not given the store by the test, yet the request must arrive there. As nothing
    // completes it, the following close counts as a close without a purchase and leaves a button.
    popup->InitiatePurchase.Emit();
    ASSERT_EQ(store->asked.size(), 1u);
    popup->ClosePopup.Emit();
    EXPECT_EQ(buttons.ButtonsData.Value().OfferGuids, std::vector<std::string>{"offer_a"});

    // Reopened from its button (not counted), then bought: the button goes and no new one comes,
    // even though the product stays inactive.
    StoreOffersUtil::OpenPopup(*offers[0]);
    EXPECT_EQ(StoreOffersUtil::ShowCount(), 1);
    store->PurchaseCompleted.Emit(engine::Ref<ProductDefinition>(products[0].get()));
    EXPECT_TRUE(buttons.ButtonsData.Value().OfferGuids.empty());
    // The saved list becomes an empty array, not a missing key.
    EXPECT_EQ(nlohmann::json::parse(Stored())["OfferGuids"], nlohmann::json::array());
    Step();
    EXPECT_EQ(StoreOffersUtil::PopupModels().begin(), StoreOffersUtil::PopupModels().end()) << "the popup is destroyed";
}

TEST_F(StoreOfferTest, TheFirstStartShowsNoOfferAndANodeLevelOfferUsesUpTheRunsShow) {
    // Builds a starter for offer b. It is wired while inactive, and is made three times below to
    // play successive starts.
    auto makeStart = [&] {
        engine::GameObject& go = Create("start offer");
        go.SetActive(false);
        auto& start = go.AddComponent<ShowStoreOfferOnStart>();
        start._node = root;
        start._loadOffersType = LoadOffersType::Local;
        start._localOffers = {offers[1].get()};
        go.SetActive(true);
        return &go;
    };
    // This starter is destroyed before a frame passes. The one made after it must still behave as
    // the very first start.
    engine().DestroyImmediate(makeStart());
    StepSeconds(0.1);
    engine::GameObject* start = makeStart();
    StepSeconds(1);
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(engine().preferences().GetInt(ShowStoreOfferOnStart::IsFirstLaunchPath, -1), 0);
    EXPECT_EQ(StoreOffersUtil::ShowCount(), 0) << "the very first start shows nothing";
    engine().DestroyImmediate(start);

    // A node already at its target level shows its offer at once, which uses up the run's one show.
    engine::GameObject& nodeLevel = Create("node offer");
    nodeLevel.SetActive(false);
    auto& rule = nodeLevel.AddComponent<ShowStoreOfferOnNodeLevel>();
    rule._offerDefinition = offers[0].get();
    rule._targetLevel = 0;
    nodeLevel.SetActive(true);
    // No Step comes before this check, so the show must happen inside SetActive.
    EXPECT_EQ(StoreOffersUtil::ShowCount(), 1);
    EXPECT_TRUE(rule.OfferPerformed.Value());
    // The first launch is over by now, so what holds this starter back is the show already
    // counted, not the first start rule.
    makeStart();
    StepSeconds(1);
    EXPECT_EQ(StoreOffersUtil::ShowCount(), 1) << "one offer a run";
}

}  // namespace
