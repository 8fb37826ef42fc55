#pragma once
// The skin shop inside its window: one tab button per tab, the cards of the shown tab, and the
// window's badge (the skins that can be bought now), counted every frame. Each opening shows the
// first tab scrolled to its start. A tab index outside the tabs matches no tab (warned once).
//
// Content points into `data`'s tab records, which live as long as the asset.
#include <cstdint>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/SkinSelector/DataSkinSelector.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Window {
class ModelWindow;
}
class ModelSkinCard;
class ModelSkinTab;

class ModelSkinSelector : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<ModelSkinSelector>& Container;

    engine::Ref<ModelSkinTab> tabPrefab;
    engine::Ref<ModelSkinCard> cardPrefab;
    engine::Ref<engine::Transform> tabsGroup;
    engine::Ref<engine::Transform> cardsGroup;
    engine::Ref<DataSkinSelector> data;

    Core::MVVM::ObservableData<const DataSkinSelectorTab*> Content{nullptr};

    Modules::Window::ModelWindow* Window();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SelectTab(const DataSkinSelectorTab* tab);
    // Whether tab `tabIndex` is shown; false outside the tabs.
    bool TabSelected(int32_t tabIndex);
    void OnWindowVisible(const bool& visible);

private:
    engine::Ref<Modules::Window::ModelWindow> _window;
    std::vector<engine::Ref<engine::GameObject>> _cards;
    bool _warned = false;
};
