/*
 * Registers the path component under its name and adds the inversion flag and the points to the
 * base class's fields.
 */
#include "Modules/CleaningBase/ProgressionPointsPath.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CleaningBase::ProgressionPointsPath, "ProgressionPointsPath");

namespace Modules::CleaningBase {

void ProgressionPointsPath::Fields(engine::FieldVisitor& v) {
    ProgressioNodeProvider::Fields(v);
    v.Field("_canBeInverted", _canBeInverted);
    v.Field("_points", _points);
}

}  // namespace Modules::CleaningBase
