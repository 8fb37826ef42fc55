#pragma once
// SurfacePainter: while active, paints every enabled surface whose renderer is enabled with its
// `brush`, in late update, along the segment from its last painted point (the hit cache) to where
// it is now, so a fast painter leaves no gaps. Unmoved, it paints nothing. Enabling it, or
// ClearHitCache, starts afresh: the next frame paints a single stamp where it stands.
#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/Painting/PaintBrush.h"

namespace engine {

class SurfacePainter final : public Behaviour {
public:
    PaintBrush brush;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override { ClearHitCache(); }
    void LateUpdate() override;

    void ClearHitCache() { _hasHit = false; }
    bool HasHit() const { return _hasHit; }

    // Paints the segment from the hit cache (or `position` alone) to `position` now.
    void PaintTo(const glm::vec3& position);

private:
    bool _hasHit = false;
    glm::vec3 _last{0.0f};
};

}  // namespace engine
