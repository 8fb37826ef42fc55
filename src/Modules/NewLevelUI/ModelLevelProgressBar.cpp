/*
 * Turns experience grants into flying stars and a bar that trails behind them. A grant raises the
 * stored experience and PendingExp together, then launches its stars one at a time; each landing
 * lowers PendingExp by one. Update reads the difference every frame, eases the fill towards it,
 * rewrites the counter and asks for the ceremony while the level node is behind. Stars are drawn
 * from and returned to the pool kept in Queue and QueueHead, and their screen positions go through
 * a cache refreshed once per frame.
 */
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZCurve.h"
#include "Core/Utils/Helper.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "engine/Format.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::ModelLevelProgressBar, "ModelLevelProgressBar");

namespace Modules::NewLevelUI {

using Core::EZTween::EZ;
using Core::EZTween::EZData;

Core::DependencyManagement::SingleContainer<ModelLevelProgressBar>& ModelLevelProgressBar::Container =
    Core::DependencyManagement::ZelLocator::Single<ModelLevelProgressBar>();

void ModelLevelProgressBar::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("starParticlePrefab", starParticlePrefab);
    v.Field("starParticleContainer", starParticleContainer);
    v.Field("starTarget", starTarget);
    v.Field("secondsExplode", secondsExplode);
    v.Field("secondsDelay", secondsDelay);
    v.Field("secondsCollect", secondsCollect);
    v.Field("starSpread", starSpread);
    v.Field("starElevation", starElevation);
    v.Field("nodeExperience", nodeExperience);
    v.Field("NodeProgress", NodeProgress);
    v.Field("levels", levels);
}

void ModelLevelProgressBar::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("IsBlocked", IsBlocked);
    v.Property("BarValue", BarValue);
    v.Property("CounterLabel", CounterLabel);
    v.Property("LevelLabel", LevelLabel);
    v.Property("ExpBounce", ExpBounce);
}

void ModelLevelProgressBar::Awake() { Container.Attach(this); }

void ModelLevelProgressBar::OnDestroy() { Container.Detach(this); }

void ModelLevelProgressBar::OnEnable() {
    // Level changes made while this component was disabled were not heard, so the label is
    // refreshed first.
    UpdateLevelLabel();
    if (Progression::ProgressionNode* level = NodeProgress.Get()) {
        level->Progress.AddListener<&ModelLevelProgressBar::OnLevelChanged>(this);
        // Kept so that OnDisable detaches from the node joined here, even if NodeProgress has been
        // reassigned since.
        _listenedLevel = level;
    }
}

void ModelLevelProgressBar::OnDisable() {
    if (Progression::ProgressionNode* level = _listenedLevel.Get())
        level->Progress.RemoveListener<&ModelLevelProgressBar::OnLevelChanged>(this);
    _listenedLevel.Reset();
}

int32_t ModelLevelProgressBar::CountedExperience() const {
    const Progression::ProgressionNode* exp = nodeExperience.Get();
    // With 12 stored and 3 stars in flight this gives 9. A missing node counts as 0 stored.
    return (exp ? exp->Progress.Value() : 0) - PendingExp;
}

void ModelLevelProgressBar::Update() {
    if (levels.empty()) return;
    const int32_t exp = CountedExperience();
    int32_t target = 0;
    int32_t required = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
        // Reaching a threshold exactly passes it. With thresholds 10 and 25 and 10 points, entry 0
        // is skipped and entry 1 gives target 2 and required 25. A found target is at least 1,
        // which leaves 0 free to mean that none was found.
        if (exp >= levels[k].requiredExperience) continue;
        target = static_cast<int32_t>(k) + 1;
        required = levels[k].requiredExperience;
        break;
    }
    // A 0.02 s frame closes 20% of the remaining gap. The clamp makes frames longer than 0.1 s
    // land on the goal instead of overshooting it.
    const float ease = engine::Mathf::Clamp01(10.0f * engine::Time::deltaTime());
    if (target == 0) {
        // Every threshold passed: the bar is full and the level stays where it is.
        BarValue.SetValue(BarValue.Value() + (1.0f - BarValue.Value()) * ease);
        if (CounterLabel.Value() != MaxLabel) CounterLabel.SetValue(MaxLabel);
        return;
    }
    const float ratio = required != 0 ? static_cast<float>(exp) / static_cast<float>(required) : 0.0f;
    BarValue.SetValue(BarValue.Value() + (ratio - BarValue.Value()) * ease);
    engine::FormatTo(_counterBuffer, "{0}/{1}", exp, required);
    // The text is published only when it changed. The swap gives the label the new string and
    // keeps the old one's storage for the next format; since it bypasses SetValue, Touch has to
    // follow.
    if (_counterBuffer != CounterLabel.Value()) {
        std::swap(CounterLabel.MutableValue(), _counterBuffer);
        CounterLabel.Touch();
    }

    Progression::ProgressionNode* level = NodeProgress.Get();
    if (!level) return;
    if (!level->Unlocked.Value()) {
        if (!_warnedLocked)
            engine::Log::Warning("ModelLevelProgressBar: the level node " + level->name() +
                                     " is locked, no level-up can start; unlock it (no parent, or a reached parent step)",
                                 this);
        _warnedLocked = true;
        return;
    }
    // This holds on every frame until the level node rises, so StartAnimation is called repeatedly
    // and has to tolerate that. A ceremony must be registered by then.
    if (level->Progress.Value() < target) UiNewLevelAnimation::Container.Resolve()->StartAnimation();
}

void ModelLevelProgressBar::AddExperience(engine::GameObject& starSource, int32_t amount) {
    if (amount <= 0) return;
    Grant(engine::Ref<engine::GameObject>(&starSource), amount).Forget(engine::CancellationToken::OnDestroyOf(*this));
}

namespace {
bool Unblocked(const void* context) {
    return !static_cast<const ModelLevelProgressBar*>(context)->IsBlocked.Value();
}
}  // namespace

engine::Task<> ModelLevelProgressBar::Grant(engine::Ref<engine::GameObject> source, int32_t amount) {
    // Read before the first suspension, so the source object may disappear while the stars are
    // still waiting.
    const glm::vec3 start = source->transform().position();
    // Raised by the same amount as the node, so the counted experience does not jump: from 9
    // stored, a grant of 3 gives 12 - 3 = 9 until a star lands.
    PendingExp += amount;
    if (Progression::ProgressionNode* exp = nodeExperience.Get()) exp->AddProgress(amount, false);
    // Checked once per grant, before its first star.
    co_await engine::WaitUntil(&Unblocked, this);
    for (int32_t i = 0; i < amount; ++i) {
        engine::GameObject& star = GetParticle();
        star.SetActive(true);
        star.transform().SetLocalScale(glm::vec3(starElevation));
        const glm::vec3 leap = start + glm::vec3(0.0f, 3.0f, 0.0f) + starSpread * engine::Random::onUnitSphere();
        Launch(star, start, leap);
        // The gaps shrink as 0.2, 0.1, 0.067 s and so on, so the third star leaves 0.3 s after the
        // first and large grants speed up.
        co_await engine::Delay(0.2 / (i + 1));
    }
}

void ModelLevelProgressBar::Launch(engine::GameObject& star, const glm::vec3& start, const glm::vec3& leap) {
    // The steps below run after this call has returned, so they capture handles and copies of the
    // points; references to the caller's locals would dangle.
    engine::Ref<ModelLevelProgressBar> self(this);
    engine::Ref<engine::GameObject> particle(&star);
    // At the default timings a star lands 0.5 + 0.3 + 0.3 = 1.1 s after its launch.
    EZ::Spawn()
        ->Tween(secondsExplode,
                [self, particle, start, leap](const EZData& d) {
                    engine::GameObject& p = *particle;
                    const glm::vec3 world = Core::Utils::Helper::LerpParabolic(start, leap, d.Linear, 1.0f);
                    if (engine::RectTransform* rect = engine::RectTransform::Of(p))
                        self->SetStarPosition(*rect, ScreenPointOf(world));
                    else
                        p.transform().SetPosition(world);
                    p.transform().SetLocalScale(glm::vec3(20.0f * d.BackOut()));
                })
        .Delay(secondsDelay)
        .Tween(secondsCollect,
               [self, particle](const EZData& d) {
                   engine::GameObject& p = *particle;
                   ModelLevelProgressBar& bar = *self;
                   const float f = engine::Mathf::Clamp01(d.Linear);
                   if (engine::RectTransform* rect = engine::RectTransform::Of(p); rect && bar.starTarget) {
                       const glm::vec2 now = bar.StarPosition(*rect);
                       // Moves from the current place, not from where the flight began, so the
                       // steps compound: at f = 0.25, 0.5, 0.75 and 1 the distance left is 75%,
                       // 37.5%, 9.4% and 0. The last tick, with f = 1, lands exactly on the target
                       // even if that moved.
                       bar.SetStarPosition(*rect, now + (bar.TargetPosition() - now) * f);
                   }
                   const glm::vec3 scale = p.transform().localScale();
                   p.transform().SetLocalScale(scale + (glm::vec3(1.0f) - scale) * f);
               })
        .Call([self, particle] {
            ModelLevelProgressBar& bar = *self;
            bar.ExpBounce.Emit();
            // One star stands for one point; the bar and the level check see it at the next
            // Update.
            --bar.PendingExp;
            bar.RemoveParticle(*particle);
        });
}

// Takes the oldest idle star, passing over entries whose object has been destroyed, and
// instantiates a new one when none is left. The star comes back as it was pooled, inactive; the
// caller activates it.
engine::GameObject& ModelLevelProgressBar::GetParticle() {
    while (QueueHead < Queue.size()) {
        engine::GameObject* star = Queue[QueueHead].Get();
        Queue[QueueHead++].Reset();
        if (QueueHead == Queue.size()) {
            // Clearing a vector keeps its capacity, so later returns need no allocation.
            Queue.clear();
            QueueHead = 0;
        }
        if (star) return *star;
    }
    engine::Transform* parent = starParticleContainer ? &starParticleContainer->gameObject().transform() : nullptr;
    return engine::Instantiate(*starParticlePrefab, parent);
}

void ModelLevelProgressBar::RemoveParticle(engine::GameObject& particle) {
    particle.SetActive(false);
    // With capacity 4, size 4 and QueueHead 3, the one idle star moves to slot 0 and the returned
    // star takes slot 1 without reallocation.
    if (QueueHead > 0 && Queue.size() == Queue.capacity()) {
        // Slide the idle stars to the front instead of growing.
        Queue.erase(Queue.begin(), Queue.begin() + static_cast<std::ptrdiff_t>(QueueHead));
        QueueHead = 0;
    }
    Queue.emplace_back(&particle);
}

void ModelLevelProgressBar::UpdateLevelLabel() {
    const Progression::ProgressionNode* level = NodeProgress.Get();
    LevelLabel.SetValue(std::to_string(level ? level->Progress.Value() : 0));
}

void ModelLevelProgressBar::OnLevelChanged(const int32_t&) { UpdateLevelLabel(); }

const ModelLevelProgressBar::FrameCache& ModelLevelProgressBar::Cache() {
    const int64_t frame = engine::Time::frameCount();
    // The initial frame of -1 forces the first fill. A container or target moved after the first
    // read of a frame is noticed on the next frame.
    if (_cache.frame == frame) return _cache;
    _cache.frame = frame;
    _cache.container = starParticleContainer ? starParticleContainer->ComputeFrame() : engine::RectTransform::Frame();
    _cache.target = starTarget ? starTarget->position() : glm::vec2(0.0f);
    return _cache;
}

glm::vec2 ModelLevelProgressBar::TargetPosition() { return Cache().target; }

namespace {
// Where a child's anchored position is measured from, in its parent's local frame.
glm::vec2 AnchorBase(const engine::RectTransform& child, const engine::Rect& parent) {
    // Equal anchors give a single point. For stretched ones the pivot picks a point between them:
    // anchors 0 and 1 with pivot 0.5 give the parent's centre.
    const glm::vec2 aMin = parent.position() + child.anchorMin * parent.size();
    const glm::vec2 aMax = parent.position() + child.anchorMax * parent.size();
    return aMin + (aMax - aMin) * child.pivot;
}
}  // namespace

glm::vec2 ModelLevelProgressBar::StarPosition(const engine::RectTransform& star) {
    if (star.parentRect() != starParticleContainer.Get()) return star.position();
    const engine::RectTransform::Frame& parent = Cache().container;
    // With origin 100, scale 2, anchor base 10 and anchored position 5, one axis gives 100 + 2 *
    // 15 = 130.
    return parent.origin + parent.scale * (AnchorBase(star, parent.local) + star.anchoredPosition);
}

void ModelLevelProgressBar::SetStarPosition(engine::RectTransform& star, glm::vec2 position) {
    const engine::RectTransform::Frame& parent = Cache().container;
    // The inverse below needs the star to be a direct child of the container and divides by its
    // scale, so other parents and a zero scale take the direct setter.
    if (star.parentRect() != starParticleContainer.Get() || parent.scale.x == 0.0f || parent.scale.y == 0.0f) {
        star.SetPosition(position);
        return;
    }
    // Exact inverse of StarPosition: (130 - 100) / 2 - 10 = 5.
    star.anchoredPosition = (position - parent.origin) / parent.scale - AnchorBase(star, parent.local);
}

glm::vec2 ModelLevelProgressBar::ScreenPointOf(const glm::vec3& world) {
    if (const engine::Camera* camera = engine::Camera::main()) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

}  // namespace Modules::NewLevelUI
