#pragma once
// The upgrade window's list, the single VMProgressionLayout of the locator, under the window
// (ModelWindow) it belongs to. It makes one tab button per tab asset; opening the window shows
// the first tab, a tab button shows its tab. The list holds one group per unlocked card group of
// the shown tab and is rebuilt after every purchase. Every frame the window's badge counts the
// cards of all tabs that can be bought now.
//
// An advert watched from a card pays the layout, not the card (a rebuild during the advert
// destroys the card): the reward raises the node once, and only while it has a step left.
// A layout without tabs opens empty.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/DataProgressionTab.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Task.h"
#include "engine/UI/HorizontalLayoutGroup.h"

namespace Modules::Window {
class ModelWindow;
}

namespace Modules::Progression {

class VMProgressionCard;
class VMProgressionGroup;
class VMProgressionTab;

class VMProgressionLayout : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<VMProgressionLayout>& Container;

    engine::Ref<VMProgressionGroup> groupPrefab;
    engine::Ref<engine::GameObject> listParent;
    std::vector<engine::Ref<DataProgressionTab>> tabs;
    engine::Ref<engine::HorizontalLayoutGroup> tabsGroup;
    engine::Ref<VMProgressionTab> tabPrefab;

    Core::MVVM::ObservableData<std::string> TitleLabel{std::string()};
    Core::MVVM::ObservableData<glm::vec4> TitleColor{glm::vec4(0.0f)};
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> TitleIcon;
    Core::MVVM::ObservableData<engine::Ref<DataProgressionTab>> Content;
    std::vector<engine::Ref<engine::GameObject>> Cards;

    // The nearest window above the list.
    Window::ModelWindow* Window();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Show(DataProgressionTab* tab);
    void Refresh();
    void Clean();
    DataProgressionTab* GetTabInfo(int index) const;
    void UpdateNotificationAmount();
    void OnWindowVisibilityChanged(const bool& visible);

    // The reward of an advert watched from `card` for `node`: raises the node (rewarded) while it
    // has a step left, then the card's feedback (when it still lives) and a rebuild.
    void OnCardReward(engine::Ref<ProgressionNode> node, int32_t steps, engine::Ref<VMProgressionCard> card);

private:
    engine::Task<> AfterReward(engine::Ref<VMProgressionCard> card);

    engine::Ref<Window::ModelWindow> _window;
    std::vector<engine::Ref<VMProgressionTab>> _tabButtons;
};

}  // namespace Modules::Progression
