#include "Core/Analytics/AnalyticsRecord.h"

#include "engine/Object.h"

namespace Core::Analytics {

std::string AnalyticsRecord::TypeName() const {
    std::string name = engine::DemangledTypeName(*_type);
    // Drop namespaces (and any template arguments' own namespaces stay as written).
    const size_t angle = name.find('<');
    const size_t colon = name.rfind("::", angle);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace Core::Analytics
