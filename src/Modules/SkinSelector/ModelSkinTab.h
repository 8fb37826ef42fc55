/*
 * A tab button stays inert until Init gives it a selector and a tab record; after that, Update
 * refreshes its badge and OnContent its selection.
 */
#pragma once
// One tab button of the skin shop: shows its tab's title, icon, badge and whether it is shown.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/SkinSelector/DataSkinSelectorTab.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

class ModelSkinSelector;

class ModelSkinTab : public Core::MVVM::AViewModel {
public:
    // Not owned: points at the record passed to Init, which must outlive this tab. Null before
    // Init.
    const DataSkinSelectorTab* Data = nullptr;
    // Held as a Ref so that clicks and destruction can tell when the selector is gone.
    engine::Ref<ModelSkinSelector> Selector;
    Core::MVVM::ObservableData<std::string> Title{std::string()};
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
    Core::MVVM::ObservableData<bool> IsSelected{false};
    Core::MVVM::ObservableData<int32_t> NotificationAmount{0};
    Core::MVVM::ObservableCommand<> Click;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init(ModelSkinSelector& selector, const DataSkinSelectorTab& tab);
    void OnClick();
    void OnContent(const DataSkinSelectorTab* const& shown);
};
