#pragma once
// The player's experience bar, the single ModelLevelProgressBar of the locator. Experience and
// level live in two progression nodes (the experience node's level is the total ever earned, the
// level node's the player level); a grant is stored at once and shown as stars, one per point,
// that leap from the granting object and fly into `starTarget`. The bar counts a point only when
// its star lands, so everything shown and decided reads the counted experience: the stored total
// minus `PendingExp`.
//
// Each frame the bar eases its fill towards counted / threshold of the level being played (the
// cumulative threshold itself, so it never restarts from empty), writes "{0}/{1}" and starts the
// level-up ceremony while the level node is behind; the ceremony's end raises the node. Past the
// last threshold the bar eases to full, reads "MAX" and starts nothing: with N thresholds the
// level stops at N. A locked level node starts no ceremony (warned once), since it would ignore
// the rise.
//
// Stars are interface elements under `starParticleContainer` (a screen canvas): a star's leap is
// computed in world space around the granting object and drawn where the main camera sees it
// (world to screen, each tick); its flight then homes in on `starTarget`'s place on screen. Leaps
// and flights are tweens (real time); the gaps between a grant's stars follow game time. While
// `IsBlocked`, grants are stored but their stars wait.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/NewLevelUI/ProgressBarLevel.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/UI/RectTransform.h"

namespace Modules::NewLevelUI {

class ModelLevelProgressBar : public Core::MVVM::AViewModel {
public:
    static constexpr const char* MaxLabel = "MAX";

    static Core::DependencyManagement::SingleContainer<ModelLevelProgressBar>& Container;

    engine::Ref<engine::GameObject> starParticlePrefab;
    engine::Ref<engine::RectTransform> starParticleContainer;
    engine::Ref<engine::RectTransform> starTarget;
    float secondsExplode = 0.5f;  // a star's leap, real seconds
    float secondsDelay = 0.3f;    // pause between leap and flight, real seconds
    float secondsCollect = 0.3f;  // flight into the bar, real seconds
    float starSpread = 1.0f;      // radius of the leap point's scatter, world units
    float starElevation = 2.0f;   // uniform scale of a star taken from the pool
    engine::Ref<Progression::ProgressionNode> nodeExperience;
    engine::Ref<Progression::ProgressionNode> NodeProgress;
    std::vector<ProgressBarLevel> levels;

    Core::MVVM::ObservableData<bool> Visible{true};
    Core::MVVM::ObservableData<bool> IsBlocked{false};
    Core::MVVM::ObservableData<float> BarValue{0.0f};
    Core::MVVM::ObservableData<std::string> CounterLabel{std::string()};
    Core::MVVM::ObservableData<std::string> LevelLabel{std::string()};
    Core::MVVM::ObservableCommand<> ExpBounce;

    // Idle stars, oldest first from `QueueHead` on (a vector, so landing stars reuse its storage).
    // The pool never shrinks.
    std::vector<engine::Ref<engine::GameObject>> Queue;
    size_t QueueHead = 0;
    size_t IdleCount() const { return Queue.size() - QueueHead; }
    // Experience stored in the node whose stars have not landed yet.
    int32_t PendingExp = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The stored total minus what is still in flight.
    int32_t CountedExperience() const;

    // Stores `amount` at once and launches its stars from `starSource`'s position; returns at
    // once. A grant of 0 or less does nothing.
    void AddExperience(engine::GameObject& starSource, int32_t amount);

    engine::GameObject& GetParticle();
    void RemoveParticle(engine::GameObject& particle);
    void UpdateLevelLabel();
    void OnLevelChanged(const int32_t& level);

    // Where a world point is drawn on the stars' canvas: the main camera's screen point, or the
    // point's x and y without a camera.
    static glm::vec2 ScreenPointOf(const glm::vec3& world);

    // A star's place on the stars' canvas, and moving it there. Stars are children of
    // `starParticleContainer`, whose frame and `starTarget`'s place are read once per frame.
    glm::vec2 StarPosition(const engine::RectTransform& star);
    void SetStarPosition(engine::RectTransform& star, glm::vec2 position);
    glm::vec2 TargetPosition();

private:
    struct FrameCache {
        int64_t frame = -1;
        engine::RectTransform::Frame container;
        glm::vec2 target{0.0f};
    };
    const FrameCache& Cache();
    engine::Task<> Grant(engine::Ref<engine::GameObject> source, int32_t amount);
    void Launch(engine::GameObject& star, const glm::vec3& start, const glm::vec3& leap);

    engine::Ref<Progression::ProgressionNode> _listenedLevel;
    FrameCache _cache;
    std::string _counterBuffer;
    bool _warnedLocked = false;
};

}  // namespace Modules::NewLevelUI
