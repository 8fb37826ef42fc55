/*
 * Checks a slot that holds at most one worn skin and turns that skin's bonus into a multiplier and
 * an addition. Skins point to the slot and to a purchase node that decides whether they are owned.
 * The slot keeps the worn skin's id in the preferences, from where a later run restores it. The
 * tests change the nodes, the selection or the enabling order, then compare the slot, the skins
 * and the stored value.
 */
#include <memory>
#include <string>
#include <vector>

#include "Modules/Progression/EconomyFixture.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "Modules/SkinSelector/SkinItemSetting.h"

namespace {

class SkinItemSettingTest : public EconomyTest {
protected:
    // The skins hold plain pointers to the slot, so they are released before it.
    ~SkinItemSettingTest() override {
        skins.clear();
        slot.reset();
    }
    void MakeSlot(bool enable = true) {
        slot = std::make_unique<SkinItemSetting>();
        slot->SetId("outfit");
        slot->guid = "outfit";
        if (enable) slot->Enable();
    }
    // The slot must exist already, as its address is stored here. The returned reference stays
    // valid while the list grows, because each skin has its own allocation; clearing the list ends
    // it.
    SkinDefinition& MakeSkin(const std::string& guid, float bonus, bool enable = true) {
        auto skin = std::make_unique<SkinDefinition>();
        skin->guid = guid;
        skin->bonus = bonus;
        skin->setting = slot.get();
        skin->purchaseNode = &MakeNode("skin_" + guid);
        if (enable) skin->Enable();
        skins.push_back(std::move(skin));
        return *skins.back();
    }

    std::unique_ptr<SkinItemSetting> slot;
    std::vector<std::unique_ptr<SkinDefinition>> skins;
};

TEST_F(SkinItemSettingTest, NoSkinWornReadsNeutralValues) {
    MakeSlot();
    MakeSkin("chef", 1.5f);
    EXPECT_EQ(slot->Skin.Value().Get(), nullptr);
    EXPECT_FLOAT_EQ(slot->Multiplier(), 1.0f);
    EXPECT_FLOAT_EQ(slot->Addition(), 0.0f);
    EXPECT_EQ(prefs().GetString("Settingoutfit", "?"), "");
    // The fallback of -1 differs from the expected 0, so this proves that the counter was really
    // written.
    EXPECT_EQ(prefs().GetInt("AdsWatched_chef", -1), 0);
}

TEST_F(SkinItemSettingTest, StoredSelectionIsWornAgainInAnyEnableOrder) {
    for (bool slotFirst : {true, false}) {
        SCOPED_TRACE(slotFirst);
        // Skins go before the nodes they point to, and the old preferences are wiped, so the
        // second round cannot pass on what the first one left.
        skins.clear();
        nodes.clear();
        prefs().DeleteAll();
        prefs().SetString("Settingoutfit", "chef");
        MakeSlot(slotFirst);
        SkinDefinition& plain = MakeSkin("plain", 0.5f);
        SkinDefinition& chef = MakeSkin("chef", 1.5f);
        // In this round both skins were enabled while the slot was not, so the stored choice has
        // to be matched up when the slot comes last.
        if (!slotFirst) slot->Enable();
        EXPECT_EQ(slot->Skin.Value().Get(), &chef);
        EXPECT_TRUE(chef.IsSelected.Value());
        EXPECT_FALSE(plain.IsSelected.Value());
        EXPECT_FLOAT_EQ(slot->Multiplier(), 1.5f);
        EXPECT_FLOAT_EQ(slot->Addition(), 1.5f);
    }
}

TEST_F(SkinItemSettingTest, WearingOneTakesTheOtherOffAndRemoveLeavesNone) {
    MakeSlot();
    SkinDefinition& plain = MakeSkin("plain", 2.0f);
    SkinDefinition& chef = MakeSkin("chef", 1.5f);
    // Only owned skins can be worn.
    plain.purchaseNode->Upgrade(false);
    chef.purchaseNode->Upgrade(false);
    chef.Select();
    plain.Select();
    EXPECT_EQ(prefs().GetString("Settingoutfit"), "plain");
    EXPECT_EQ(slot->Skin.Value().Get(), &plain);
    EXPECT_FALSE(chef.IsSelected.Value());
    EXPECT_FLOAT_EQ(slot->Multiplier(), 2.0f);

    plain.Remove();
    EXPECT_EQ(prefs().GetString("Settingoutfit", "?"), "");
    EXPECT_FALSE(plain.IsSelected.Value());
    EXPECT_FLOAT_EQ(slot->Multiplier(), 1.0f);
    EXPECT_FLOAT_EQ(slot->Addition(), 0.0f);
}

TEST_F(SkinItemSettingTest, OwnedFollowsThePurchaseNode) {
    MakeSlot();
    SkinDefinition& chef = MakeSkin("chef", 1.5f);
    EXPECT_FALSE(chef.IsPurchased.Value());
    // The result is a pointer, so the test stops here rather than dereference null.
    ASSERT_NE(chef.IsUnlocked(), nullptr);
    EXPECT_TRUE(chef.IsUnlocked()->Value());
    chef.purchaseNode->Upgrade(true);
    EXPECT_TRUE(chef.IsPurchased.Value());
    // Disabling must take back the listeners that the skin added to its node and to the slot; if
    // it did not, the counts below would be higher than one.
    chef.Disable();
    EXPECT_EQ(chef.purchaseNode->Progress.ListenerCount(), 1u) << "only the node's own store writer";
    EXPECT_EQ(slot->Observable.ListenerCount(), 1u);
}

}  // namespace
