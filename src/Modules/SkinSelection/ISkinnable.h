#pragma once
// A machine whose look the player chooses. The skin-selection feature writes SkinId (1 and 2
// bought looks, 3 the look won by a rewarded advert) and SkinPreview (0 for none), emits the
// two commands and reads Node and SkinDisplay; the restaurant rating sums RatingScore over
// the set of enabled machines.
#include <cstdint>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Transform.h"

namespace Modules::SkinSelection {

class ISkinnable {
public:
    virtual ~ISkinnable() = default;
    virtual engine::Transform& Tf() = 0;
    virtual ::Core::MVVM::ObservableData<int32_t>& SkinId() = 0;
    virtual ::Core::MVVM::ObservableData<int32_t>& SkinPreview() = 0;
    virtual ::Core::MVVM::ObservableCommand<int32_t>& BtnPreview() = 0;
    virtual ::Core::MVVM::ObservableCommand<>& AnyPreviewButtonClicked() = 0;
    virtual ::Core::MVVM::ObservableData<int32_t>& SkinDisplay() = 0;
    // None when the machine has no node.
    virtual Progression::ProgressionNode* Node() = 0;
    virtual int32_t RatingScore() = 0;
};

}  // namespace Modules::SkinSelection
