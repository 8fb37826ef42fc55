#pragma once
// The achievements window's list: the cards of the ready achievements, then the pending ones,
// each group in `data` order, rebuilt on opening and on every counter change while open; the
// window's badge counts the ready ones.
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Modules/Achievments/AchievementDefinition.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::Window {
class ModelWindow;
}
class AchievementCard;

class ServiceAchievementList : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<ServiceAchievementList>& Container;

    engine::Ref<AchievementCard> cardPrefab;
    std::vector<engine::Ref<AchievementDefinition>> data;

    Modules::Window::ModelWindow* Window();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Refresh();
    void Hide();
    void OnWindowVisible(const bool& visible);

private:
    engine::Ref<Modules::Window::ModelWindow> _window;
    std::vector<engine::Ref<engine::GameObject>> _cards;
};
