/*
 * Keeps one list of weak claims, shared by all setting types, and compares each newly read guid
 * with it. Claim adds an entry or throws, and Release drops it again.
 */
#include "Core/Settings/SettingGuidRegistry.h"

#include <algorithm>
#include <cctype>

#include "engine/ContentError.h"

namespace Core::Settings {

std::vector<engine::Ref<Utils::ScriptableObjectWithGuid>>& SettingGuidRegistry::Claims() {
    static std::vector<engine::Ref<Utils::ScriptableObjectWithGuid>> claims;  // per-type registry
    return claims;
}

bool SettingGuidRegistry::IsBlank(const std::string& guid) {
    // An empty guid counts as blank because all_of is true for an empty range. The unsigned char
    // parameter keeps non-ASCII bytes in the range isspace accepts.
    return std::all_of(guid.begin(), guid.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SettingGuidRegistry::Claim(Utils::ScriptableObjectWithGuid& setting) {
    const std::string where = "asset '" + setting.id() + "'";
    if (IsBlank(setting.guid))
        throw engine::ContentError(where, "/fields/guid",
                                   "a setting needs a non-empty guid (it is stored under \"Setting\" + guid)");
    auto& claims = Claims();
    // Dead claims go first, since the loop below dereferences every remaining one without a null
    // check.
    std::erase_if(claims, [](const auto& ref) { return !ref.IsAlive(); });
    for (const auto& claim : claims) {
        Utils::ScriptableObjectWithGuid* other = claim.Get();
        // Claiming twice for the same asset is harmless: it neither clashes with itself nor gets a
        // second entry.
        if (other == &setting) return;
        if (other->guid == setting.guid)
            throw engine::ContentError(
                where, "/fields/guid",
                "duplicate setting guid '" + setting.guid + "' (also used by asset '" + other->id() + "')");
    }
    claims.emplace_back(&setting);
}

void SettingGuidRegistry::Release(const Utils::ScriptableObjectWithGuid& setting) {
    std::erase_if(Claims(), [&](const auto& ref) { return !ref.IsAlive() || ref.Get() == &setting; });
}

}  // namespace Core::Settings
