/*
 * Keeps the shop's tabs in one asset and adds up the skins in them that can be bought now, for the
 * shop window's notification amount.
 */
#pragma once
// The skin shop's tabs.
#include <cstdint>
#include <vector>

#include "Modules/SkinSelector/DataSkinSelectorTab.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"

class DataSkinSelector final : public engine::Asset {
public:
    std::vector<DataSkinSelectorTab> tabs;

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("tabs", tabs);
    }

    // The sum of the tabs' amounts.
    int32_t ComputeNotificationAmount() const {
        int32_t amount = 0;
        // A skin listed in two tabs counts twice.
        for (const DataSkinSelectorTab& tab : tabs) amount += tab.ComputeNotificationAmount();
        return amount;
    }
};
