/*
 * Raises the stored maximum level to the scene's number and then reports the rise, in that order,
 * so the event carries the new value.
 */
#include "Modules/LevelTracking/LevelTracker.h"

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Modules/LevelTracking/EventLevelTracker.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelTracking::LevelTracker, "LevelTracker");

namespace Modules::LevelTracking {

void LevelTracker::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("curLevel", curLevel);
}

void LevelTracker::Start() {
    Core::MVVM::ObservableUtils::ConnectPref<int32_t>(Level, kMaxLevelKey, 0);
    // Equality returns too: with 5 stored, a scene numbered 5 or 3 stops here, while 6 goes on.
    if (Level.Value() >= curLevel) return;
    Level.SetValue(curLevel);
    Core::DependencyManagement::ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>()->Send(
        EventLevelTracker(Level.Value()));
}

}  // namespace Modules::LevelTracking
