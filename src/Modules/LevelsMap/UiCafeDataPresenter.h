#pragma once
// Shows a screen card by its restaurant's status on the map: selected, unlocked (with its name)
// or locked (with the player level it needs), with the prestige stars.
#include <cstdint>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/CafeStatus.h"
#include "Modules/LevelsMap/UiCafeDataModel.h"
#include "Modules/LevelsMap/UiCafeDataView.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class UiCafeDataPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCafeDataModel> _cafeDataModel;
    engine::Ref<UiCafeDataView> _cafeDataView;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCurrentData(const engine::Ref<CafeData>& cafe);

    // Throws std::out_of_range for a status outside the three.
    void Present(const CafeData& cafe, CafeStatus status);

private:
    void ShowStars(int32_t prestige);
    engine::Ref<UiCafeDataModel> _listened;
};

}  // namespace Modules::LevelsMap
