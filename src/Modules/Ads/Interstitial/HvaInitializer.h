#pragma once
// Asks the publisher SDK to preload its high-value rewarded and interstitial variants, when
// created and `hvaEnabled`: at once when the SDK is initialised, else when it becomes so (one
// handler shared by every instance, kept for the SDK's life). Not registered anywhere.
#include "Core/DvrReference/DvrReferenceBool.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"

namespace Modules::Ads::Interstitial {

class HvaInitializer final : public Core::MVVM::ZelBehaviour {
public:
    Core::DvrReference::DvrReferenceBool hvaEnabled;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    static void LoadHighValueAds();
};

}  // namespace Modules::Ads::Interstitial
