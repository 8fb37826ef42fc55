#pragma once
// Shows its object exactly while the skin is worn.
#include "Modules/SkinSelector/ABindSkinItem.h"

class BindSkinItemActive final : public ABindSkinItem {
public:
    void OnSelectionChanged(bool value) override { gameObject().SetActive(value); }
};
