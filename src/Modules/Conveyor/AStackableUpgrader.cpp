/*
 * Implements the part of an upgrade station that does not depend on how a channel is stored;
 * derived classes supply that through UpgradeDone and Process. The belt calls Tick for its items
 * each frame and Forward at the end of the path, and both do nothing at level 0 or below. The
 * stored skin id decides rating and boost, while Update publishes the skin to display.
 */
#include "Modules/Conveyor/AStackableUpgrader.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Core/Utils/ColliderBounds.h"
#include "engine/Time.h"

namespace Modules::Conveyor {

using Stacking::Core::StackableUpgradeType;
using Stacking::Core::VMStackable;

::Core::DependencyManagement::EntitySet<SkinSelection::ISkinnable>& AStackableUpgrader::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<SkinSelection::ISkinnable>();
}

void AStackableUpgrader::Fields(engine::FieldVisitor& v) {
    VMNodeProvider::Fields(v);
    v.Field("upgradeType", upgradeType);
    v.Field("hitbox", hitbox);
    v.Field("speedMultiplier", speedMultiplier);
    v.Field("duration", duration);
    v.Field("commonRating", commonRating);
    v.Field("commonBoost", commonBoost);
    v.Field("rareRating", rareRating);
    v.Field("rareBoost", rareBoost);
}

void AStackableUpgrader::Properties(::Core::MVVM::PropertyVisitor& v) {
    VMNodeProvider::Properties(v);
    v.Property("SkinId", _skinId);
    v.Property("SkinPreview", _skinPreview);
    v.Property("SkinDisplay", _skinDisplay);
    v.Property("IsWorking", IsWorking);
    v.Property("BtnPreview", _btnPreview);
    v.Property("AnyPreviewButtonClicked", _anyPreviewButtonClicked);
}

std::string AStackableUpgrader::SkinKey() const {
    const Progression::ProgressionNode* n = node.Get();
    return n ? SkinKeyPrefix + n->guid : std::string();
}

void AStackableUpgrader::Awake() {
    const std::string key = SkinKey();
    // Without a node there is no key, so the skin stays at its default and is not tied to a
    // preference.
    if (!key.empty()) ::Core::MVVM::ObservableUtils::ConnectPref(_skinId, key, 0);
}

void AStackableUpgrader::OnEnable() { Set().Add(this); }
void AStackableUpgrader::OnDisable() { Set().Remove(this); }

void AStackableUpgrader::Update() {
    const int32_t preview = _skinPreview.Value();
    // A preview above 0 wins: skin 4 with preview 2 shows 2, and preview 0 shows 4 again. Rating
    // and boost ignore the preview.
    _skinDisplay.SetValue(preview > 0 ? preview : _skinId.Value());
}

int32_t AStackableUpgrader::Level() const {
    const Progression::ProgressionNode* n = node.Get();
    return n ? n->Progress.Value() : -1;
}

int32_t AStackableUpgrader::RatingScore() {
    if (Level() <= 0) return 0;
    return _skinId.Value() < kRareSkin ? commonRating : rareRating;
}

float AStackableUpgrader::BoostValue() const {
    if (Level() <= 0) return 0.0f;
    return _skinId.Value() < kRareSkin ? commonBoost : rareBoost;
}

const engine::Bounds* AStackableUpgrader::HitboxBounds() {
    const int64_t frame = engine::Time::frameCount();
    if (frame != _boundsFrame) {
        // Marked before the box is computed, so a failed attempt also counts for the whole frame
        // and is not repeated for every item.
        _boundsFrame = frame;
        const engine::Collider* box = hitbox.Get();
        _boundsValid = box && ::Core::Utils::ColliderBounds(*box, _bounds);
    }
    return _boundsValid ? &_bounds : nullptr;
}

void AStackableUpgrader::Tick(VMStackable& stackable) { Tick(stackable, stackable.transform().position()); }

void AStackableUpgrader::Tick(VMStackable& stackable, const glm::vec3& position) {
    if (Level() <= 0 || UpgradeDone(stackable, upgradeType)) return;
    const engine::Bounds* bounds = HitboxBounds();
    if (!bounds || !bounds->Contains(position)) return;
    // With a duration of 2 s, a 0.02 s frame adds 0.01, so the channel fills in about 100 frames.
    const float amount = duration > 0.0f ? engine::Time::deltaTime() / duration : 1.0f;
    IsWorking.SetValue(Process(stackable, upgradeType, amount));
    // Assigned, not multiplied: where hitboxes overlap, the last working station in the branch's
    // list sets the speed.
    stackable.SpeedMultiplier = speedMultiplier;
}

void AStackableUpgrader::Forward(VMStackable& stackable) {
    if (Level() > 0 && !UpgradeDone(stackable, upgradeType)) Process(stackable, upgradeType, 1.0f);
}

}  // namespace Modules::Conveyor
