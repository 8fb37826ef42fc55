/*
 * Gives a shop tab button its title and sprite, slides an image between a resting and a selected
 * place, and passes presses on as ButtonClicked. Select and Unselect both go through Move and
 * differ only in the target. The view holds no reference to a tab; UiShopTabPresenter makes that
 * link.
 */
#pragma once
// A tab button's looks: title, background sprite and an image that slides to
// `_positionOnSelected` while the tab is focused (animated moves start from the local origin).
#include <memory>

#include <glm/vec3.hpp>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class UiShopTabView : public Core::MVVM::ZelBehaviour {
public:
    // The target of Select. While it and `_defaultPosition` are both zero, selecting and
    // unselecting aim at the same place.
    glm::vec3 _positionOnSelected{0.0f};
    float _animationDuration = 0.4f;
    engine::Ref<engine::Transform> _transformToAnimate;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _background;

    Core::MVVM::ObservableCommand<> ButtonClicked;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateView(const engine::LocalizedString& title, engine::Sprite* sprite);
    void Select(bool immediate) { Move(_positionOnSelected, immediate); }
    void Unselect(bool immediate) { Move(_defaultPosition, immediate); }

private:
    void Move(const glm::vec3& target, bool immediate);
    void OnClick() { ButtonClicked.Emit(); }

    // Where Unselect sends the image; the local origin until another value is stored.
    glm::vec3 _defaultPosition{0.0f};
    std::shared_ptr<Core::EZTween::EZQueue> _lastEzQueue;
    engine::Ref<engine::Button> _listened;
};

}  // namespace Modules::InAppPurchases
