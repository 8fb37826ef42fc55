/*
 * Keeps four tables of keyed values, one per kind, and folds two sources into them: JSON text from
 * dvrSource and line-based packet text. Both end in MergeInto, so entries that neither source
 * names keep their values. Init attaches the service to the shared Container and then pulls the
 * JSON; enabling and disabling also attach and detach it. OnValidate acts on the run and
 * pullValues switches first, then checks the keys and rebuilds jsonExport from the resulting
 * tables.
 */
#include "Core/RemoteConfig/ServiceRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/RemoteConfig/RemoteConfigError.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace Core::RemoteConfig {

DependencyManagement::SingleContainer<ServiceRemoteConfig>& ServiceRemoteConfig::Container =
    DependencyManagement::ZelLocator::Single<ServiceRemoteConfig>();

namespace {

// Overwrites known keys in place and appends new ones, so table order is stable: {a:1, b:2} merged
// with {b:5, c:7} gives {a:1, b:5, c:7}. The search also sees entries just appended, so when a key
// repeats within pairs its last value wins.
template <class T>
void MergeInto(std::vector<RemoteConfigValue<T>>& table, const RemoteConfigPayload::Map<T>& pairs) {
    for (const auto& [key, value] : pairs) {
        auto existing = std::ranges::find(table, key, &RemoteConfigValue<T>::key);
        if (existing != table.end())
            existing->value = value;
        else
            table.emplace_back(key, value);
    }
}

// ---- editor import -------------------------------------------------------------------------

std::vector<std::string_view> SplitFields(std::string_view line, bool alsoAtBlanks) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // Runs one step past the end so that the last field is pushed too. Adjacent separators give an
    // empty field between them, and an empty line gives one empty field.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\t' || (alsoAtBlanks && line[i] == ' ')) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

[[noreturn]] void BadPacketValue(const char* kind, std::string_view line) {
    throw RemoteConfigError("Remote config packet line is not " + std::string(kind) + ": " + std::string(line));
}

bool ParseBool(std::string_view text, std::string_view line) {
    const std::string_view t = Trim(text);
    // Only a is lower-cased, so b must be passed in lower case. The cast to unsigned char is
    // needed because std::tolower is undefined for negative char values.
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (equalsIgnoreCase(t, "true")) return true;
    if (equalsIgnoreCase(t, "false")) return false;
    BadPacketValue("a boolean", line);
}

int32_t ParseInt(std::string_view text, std::string_view line) {
    const std::string t(Trim(text));
    char* end = nullptr;
    // strtoll sets errno only on failure, so a stale ERANGE would make a good number look out of
    // range.
    errno = 0;
    const long long value = std::strtoll(t.c_str(), &end, 10);
    // Empty text needs its own test: strtoll consumes nothing and leaves end at the terminator,
    // which would pass as 0. For "12x" end stops at the x, so the line is refused.
    if (t.empty() || *end != '\0' || errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        BadPacketValue("an integer", line);
    return static_cast<int32_t>(value);
}

float ParseFloat(std::string_view text, std::string_view line) {
    const std::string t(Trim(text));
    char* end = nullptr;
    // Overflow needs no errno check here: 1e999 becomes infinity, which ToFloat refuses along with
    // NaN.
    const double value = std::strtod(t.c_str(), &end);
    float f = 0;
    if (t.empty() || *end != '\0' || !RemoteConfigPayload::ToFloat(value, f)) BadPacketValue("a float", line);
    return f;
}

// Reads one key and value per line, skipping lines with fewer than two fields and ignoring fields
// after the second. All lines are parsed before the table is touched, so a line that fails to
// parse leaves both table and packet as they were.
template <class T, class Parse>
void ImportPacket(std::string& packet, bool alsoAtBlanks, std::vector<RemoteConfigValue<T>>& table, Parse parse) {
    RemoteConfigPayload::Map<T> pairs;
    std::string_view rest = packet;
    while (!rest.empty()) {
        const size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fields = SplitFields(line, alsoAtBlanks);
        if (fields.size() < 2) continue;
        pairs.emplace_back(std::string(fields[0]), parse(fields[1], line));
    }
    MergeInto(table, pairs);
    // Cleared only after the merge, since rest and the fields are views into this string.
    packet.clear();
}

// Compares each entry with those before it, matching case exactly. Merging never adds a second
// entry for a key, so this catches duplicates that were already in the table.
template <class T>
void CheckUnique(const std::vector<RemoteConfigValue<T>>& table, const char* kind) {
    for (size_t i = 0; i < table.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (table[j].key == table[i].key)
                throw RemoteConfigError(std::string("Remote config entry keys must be unique: ") + kind + " " +
                                        table[i].key);
}

}  // namespace

ServiceRemoteConfig::~ServiceRemoteConfig() { Container.Detach(this); }

// The pull's result is not needed: if it fails, the service stays attached and serves the values
// it already has.
void ServiceRemoteConfig::Init() {
    Container.Attach(this);
    PullRemoteValues();
}

bool ServiceRemoteConfig::PullRemoteValues() {
    RemoteConfigPayload payload;
    try {
        // Parsing finishes before Merge starts, so a faulty payload changes no table. Only
        // RemoteConfigError is turned into a warning; other exceptions pass through.
        payload = RemoteConfigPayload::Parse(dvrSource.Value());
    } catch (const RemoteConfigError& error) {
        engine::Log::Warning(std::string(error.what()) + "; the built-in remote config values stay", this);
        return false;
    }
    Merge(payload);
    return true;
}

void ServiceRemoteConfig::Merge(const RemoteConfigPayload& payload) {
    MergeInto(booleans, payload.Booleans);
    MergeInto(integers, payload.Integers);
    MergeInto(floats, payload.Floats);
    MergeInto(strings, payload.Strings);
}

// Copies the complete tables, so the export covers built-in entries as well as pulled or imported
// ones.
RemoteConfigPayload ServiceRemoteConfig::ToPayload() const {
    RemoteConfigPayload payload;
    for (const auto& e : integers) payload.Integers.emplace_back(e.key, e.value);
    for (const auto& e : floats) payload.Floats.emplace_back(e.key, e.value);
    for (const auto& e : booleans) payload.Booleans.emplace_back(e.key, e.value);
    for (const auto& e : strings) payload.Strings.emplace_back(e.key, e.value);
    return payload;
}

void ServiceRemoteConfig::OnEnable() { Container.Attach(this); }

void ServiceRemoteConfig::OnDisable() { Container.Detach(this); }

void ServiceRemoteConfig::OnValidate() {
    // An import that throws leaves run set. Packets imported before it are already empty, so going
    // through them again adds nothing.
    if (run) {
        ImportPacket(packetBooleans, true, booleans, ParseBool);
        ImportPacket(packetIntegers, false, integers, ParseInt);
        ImportPacket(packetFloats, false, floats, ParseFloat);
        ImportPacket(packetStrings, false, strings,
                     [](std::string_view text, std::string_view) { return std::string(text); });
        run = false;
    }
    // Comes after the packets, so a pulled value wins over an imported one with the same key.
    if (pullValues) {
        PullRemoteValues();
        pullValues = false;
    }
    // Checked before the export, because ToJson assigns by key and would silently fold duplicates
    // into one. A duplicate throws here and jsonExport keeps its previous text.
    CheckUnique(booleans, "Boolean");
    CheckUnique(integers, "Integer");
    CheckUnique(floats, "Float");
    CheckUnique(strings, "String");
    jsonExport = ToPayload().ToJson(jsonFormatting == JsonFormatting::Indented);
}

void ServiceRemoteConfig::Fields(engine::FieldVisitor& v) {
    engine::Asset::Fields(v);
    v.Field("dvrSource", dvrSource);
    v.Field("pullValues", pullValues);
    v.Field("packetBooleans", packetBooleans);
    v.Field("packetIntegers", packetIntegers);
    v.Field("packetFloats", packetFloats);
    v.Field("packetStrings", packetStrings);
    v.Field("run", run);
    v.Field("booleans", booleans);
    v.Field("integers", integers);
    v.Field("floats", floats);
    v.Field("strings", strings);
    v.Field("jsonFormatting", jsonFormatting);
    v.Field("jsonExport", jsonExport);
}

}  // namespace Core::RemoteConfig

ENGINE_REGISTER_ASSET(Core::RemoteConfig::ServiceRemoteConfig, "ServiceRemoteConfig");
