/*
 * Maps each frame phase to a fixed text label; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "engine/FrameSystem.h"

namespace engine {

std::string_view FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Time: return "Time";
        case FramePhase::Input: return "Input";
        case FramePhase::Start: return "Start";
        case FramePhase::Physics: return "Physics";
        case FramePhase::UpdatePoint: return "UpdatePoint";
        case FramePhase::Update: return "Update";
        case FramePhase::Crowd: return "Crowd";
        case FramePhase::Animators: return "Animators";
        case FramePhase::LateUpdate: return "LateUpdate";
        case FramePhase::EndOfFrame: return "EndOfFrame";
        case FramePhase::Destroy: return "Destroy";
        case FramePhase::Commit: return "Commit";
        case FramePhase::Draw: return "Draw";
        // Count has no label: it leaves the switch and gets "?", as does a value outside the enum.
        case FramePhase::Count: break;
    }
    return "?";
}

}  // namespace engine
