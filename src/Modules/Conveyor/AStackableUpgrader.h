#pragma once
// A station along a conveyor branch: while an item is inside its hitbox it fills one upgrade
// channel of the item over `duration` seconds of game time, slowing the item to
// `speedMultiplier`. It exists and works while its node's level is above 0. Its look (skin) is
// chosen by the skin-selection feature and stored under "skin_" + node guid; a rare look
// (3 and up) adds rating and belt speed. Stations join the ISkinnable set while enabled.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Progression/VMNodeProvider.h"
#include "Modules/SkinSelection/ISkinnable.h"
#include "Modules/Stacking/Core/StackableUpgradeType.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Bounds.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Conveyor {

class AStackableUpgrader : public Progression::VMNodeProvider, public SkinSelection::ISkinnable {
public:
    static constexpr const char* SkinKeyPrefix = "skin_";
    static constexpr int32_t kRareSkin = 3;

    Stacking::Core::StackableUpgradeType upgradeType = Stacking::Core::StackableUpgradeType::Upgrade1;
    engine::Ref<engine::Collider> hitbox;
    float speedMultiplier = 0.5f;  // the item's speed factor while worked on
    float duration = 1.0f;         // seconds of game time from 0 to 1 [<= 0: at once]
    int32_t commonRating = 3;
    float commonBoost = 0.0f;
    int32_t rareRating = 5;
    float rareBoost = 0.1f;

    static ::Core::DependencyManagement::EntitySet<SkinSelection::ISkinnable>& Set();

    ::Core::MVVM::ObservableData<bool> IsWorking{false};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ISkinnable
    engine::Transform& Tf() override { return ZelBehaviour::Tf(); }
    ::Core::MVVM::ObservableData<int32_t>& SkinId() override { return _skinId; }
    ::Core::MVVM::ObservableData<int32_t>& SkinPreview() override { return _skinPreview; }
    ::Core::MVVM::ObservableCommand<int32_t>& BtnPreview() override { return _btnPreview; }
    ::Core::MVVM::ObservableCommand<>& AnyPreviewButtonClicked() override { return _anyPreviewButtonClicked; }
    ::Core::MVVM::ObservableData<int32_t>& SkinDisplay() override { return _skinDisplay; }
    Progression::ProgressionNode* Node() override { return node.Get(); }
    int32_t RatingScore() override;

    // The preference key of SkinId; empty without a node.
    std::string SkinKey() const;
    // The node's level, -1 without a node.
    int32_t Level() const;
    float BoostValue() const;

    // One frame of work on an item on the belt.
    void Tick(Stacking::Core::VMStackable& stackable);
    // The same with the item's world position known to the caller.
    void Tick(Stacking::Core::VMStackable& stackable, const glm::vec3& position);
    // Completes the channel on an item leaving the belt.
    void Forward(Stacking::Core::VMStackable& stackable);

    virtual bool UpgradeDone(Stacking::Core::VMStackable& stackable, Stacking::Core::StackableUpgradeType channel) = 0;
    // Adds `amount` to the channel; true while it is still below full.
    virtual bool Process(Stacking::Core::VMStackable& stackable, Stacking::Core::StackableUpgradeType channel,
                         float amount) = 0;

protected:
    AStackableUpgrader() = default;

private:
    // The hitbox's world box, taken once per frame; null without a shaped hitbox.
    const engine::Bounds* HitboxBounds();

    ::Core::MVVM::ObservableData<int32_t> _skinId{0};
    ::Core::MVVM::ObservableData<int32_t> _skinPreview{0};
    ::Core::MVVM::ObservableData<int32_t> _skinDisplay{0};
    ::Core::MVVM::ObservableCommand<int32_t> _btnPreview;
    ::Core::MVVM::ObservableCommand<> _anyPreviewButtonClicked;
    engine::Bounds _bounds;
    int64_t _boundsFrame = -1;
    bool _boundsValid = false;
};

}  // namespace Modules::Conveyor
