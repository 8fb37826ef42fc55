#pragma once
// Load-time check of the identifiers of stored settings. A setting is stored under "Setting" +
// its guid, so a setting without a guid, or two settings sharing one, would silently share or
// clobber a preference key; both are content errors that stop the load.
//
// The engine reads an asset's fields once, when its content loads, and enables it right after
// the whole load succeeded. A setting claims its guid when its fields are read and releases
// the claim when it is enabled, so the claims held at any moment are exactly those of the
// content being loaded: a second setting claiming the same guid is a duplicate within that
// load, while settings of an earlier content (already enabled) never clash with a reload.
// Claims of a load that failed die with its assets (they are weak references).
//
// The content file of the asset is not known at that point; the error names the asset id.
#include <string>
#include <vector>

#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "engine/Object.h"

namespace Core::Settings {

class SettingGuidRegistry {
public:
    SettingGuidRegistry() = delete;

    // Throws engine::ContentError when the guid is blank (empty or white space) or claimed by
    // another live setting not yet enabled.
    static void Claim(Utils::ScriptableObjectWithGuid& setting);
    static void Release(const Utils::ScriptableObjectWithGuid& setting);
    static bool IsBlank(const std::string& guid);

private:
    static std::vector<engine::Ref<Utils::ScriptableObjectWithGuid>>& Claims();
};

}  // namespace Core::Settings
