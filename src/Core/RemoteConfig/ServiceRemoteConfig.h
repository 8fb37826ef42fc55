#pragma once
// The remote configuration: four typed tables of named values (booleans, integers, floats,
// texts) authored in this asset, over which one JSON payload is merged once per run at start-up,
// before any other service exists. Game code reads the tables only through value providers
// (RemoteConfigValueProvider and its typed forms).
//
// The payload text is dvrSource's value; with its key blank (the only working setting while the
// dynamic-variable registry is empty) that is the fallback text authored in the asset.
//
// Merge: the payload is parsed completely first (see RemoteConfigPayload). A payload that is
// empty, unparsable or holds a member of the wrong kind is logged as one warning and changes no
// table: the authored values stand and start-up goes on. Otherwise Booleans, Integers, Floats
// and Strings are merged in that order, each pair in payload order: an entry with the same key
// (exact, case-sensitive; the first one when several) gets the new value and keeps its place; a
// new key is appended. Nothing is removed and nothing is stored.
//
// Registration: enabling the asset attaches it to Container, disabling detaches it; Init attaches
// again, then merges.
//
// Editor upkeep (OnValidate, for tools; never at run time): `run` imports the four packet texts
// (lines split at tabs, the boolean packet also at blanks; the second field parsed as the table's
// kind and merged by the rule above; lines of fewer than two fields skipped), then clears them and
// the flag; `pullValues` runs the merge and clears its flag; then every table must have unique
// keys ("Remote config entry keys must be unique: Boolean <key>" and likewise Integer, Float,
// String, thrown as RemoteConfigError) and the tables are written as a payload into jsonExport.
#include <string>
#include <string_view>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DvrReference/DvrReferenceString.h"
#include "Core/RemoteConfig/RemoteConfigPayload.h"
#include "Core/RemoteConfig/RemoteConfigValue.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"

namespace Core::RemoteConfig {

enum class JsonFormatting { None = 0, Indented = 1 };

class ServiceRemoteConfig : public engine::Asset {
public:
    static DependencyManagement::SingleContainer<ServiceRemoteConfig>& Container;

    ServiceRemoteConfig() = default;
    // Leaves no dead registration behind when the asset goes without being disabled.
    ~ServiceRemoteConfig() override;

    DvrReference::DvrReferenceString dvrSource;
    bool pullValues = false;
    std::string packetBooleans;
    std::string packetIntegers;
    std::string packetFloats;
    std::string packetStrings;
    bool run = false;
    std::vector<RemoteConfigValue<bool>> booleans;
    std::vector<RemoteConfigValue<int32_t>> integers;
    std::vector<RemoteConfigValue<float>> floats;
    std::vector<RemoteConfigValue<std::string>> strings;
    JsonFormatting jsonFormatting = JsonFormatting::None;
    std::string jsonExport;

    // Once per run, from the start-up sequence: register, then merge the payload.
    void Init();
    // The merge; false (with a warning) when the payload was refused and nothing changed.
    bool PullRemoteValues();
    // Merges an already parsed payload (the same rule as PullRemoteValues).
    void Merge(const RemoteConfigPayload& payload);
    // The four tables as a payload, in table order.
    RemoteConfigPayload ToPayload() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate();
    void Fields(engine::FieldVisitor& v) override;

    // The first entry of a table with exactly this key; null when none has it.
    template <class T>
    static const RemoteConfigValue<T>* GetValueData(const std::vector<RemoteConfigValue<T>>& table,
                                                    std::string_view key) {
        for (const auto& entry : table)
            if (entry.key == key) return &entry;
        return nullptr;
    }
};

}  // namespace Core::RemoteConfig

template <>
struct engine::EnumNames<Core::RemoteConfig::JsonFormatting> {
    static constexpr engine::EnumName values[] = {{"None", 0}, {"Indented", 1}};
};
