/*
 * Exposes each navigation setting to a FieldVisitor under its own name; ranges are not checked
 * here but by CheckSettings during a bake.
 */
#include "engine/Navigation/NavigationSettings.h"

#include "engine/FieldVisitor.h"

namespace engine {

void NavigationSettings::Fields(FieldVisitor& v) {
    v.Field("agentRadius", agentRadius);
    v.Field("agentHeight", agentHeight);
    v.Field("agentClimb", agentClimb);
    v.Field("agentSlope", agentSlope);
    v.Field("cellSize", cellSize);
    v.Field("crowdCapacity", crowdCapacity);
}

}  // namespace engine
