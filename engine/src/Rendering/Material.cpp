/*
 * Stores named colors, floats and textures in separate lists, with a set of keywords beside them.
 * Calls that take a name hash it with PropertyToID, and entries are then matched by that id alone.
 * Setters update the matching entry or append a new one, while getters return a zero or null
 * default when there is none. The ids are not visited as fields, so Fields derives them again from
 * the names.
 */
#include "engine/Rendering/Material.h"

#include <algorithm>

#include "engine/FieldVisitor.h"

namespace engine {

// The same bytes give the same id on every run, and case matters. Ids can be negative: "a" hashes
// to 0xE40C292C, which is -468965076 as an int32_t.
int32_t Material::PropertyToID(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // unsigned char keeps bytes above 127 from being sign-extended, which would flip the upper
    // bits of the hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void Material::ColorProperty::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}
void Material::FloatProperty::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}
void Material::TextureProperty::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}

void Material::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("colors", _colors);
    v.Field("floats", _floats);
    v.Field("textures", _textures);
    v.Field("keywords", _keywords);
    // Must follow the visits above, since a visitor may have replaced the names.
    for (auto& p : _colors) p.id = PropertyToID(p.name);
    for (auto& p : _floats) p.id = PropertyToID(p.name);
    for (auto& p : _textures) p.id = PropertyToID(p.name);
}

// The pointer goes into the vector, so it holds only until an entry is added or the list is
// replaced.
Material::ColorProperty* Material::FindColor(int32_t id) {
    for (auto& p : _colors)
        if (p.id == id) return &p;
    return nullptr;
}
// The cast lets both versions share one search, which changes nothing itself.
const Material::ColorProperty* Material::FindColor(int32_t id) const { return const_cast<Material*>(this)->FindColor(id); }
Material::FloatProperty* Material::FindFloat(int32_t id) {
    for (auto& p : _floats)
        if (p.id == id) return &p;
    return nullptr;
}
const Material::FloatProperty* Material::FindFloat(int32_t id) const { return const_cast<Material*>(this)->FindFloat(id); }

// Looks through the three lists only; the separate color member is not counted.
bool Material::HasProperty(std::string_view name) const {
    const int32_t id = PropertyToID(name);
    return FindColor(id) || FindFloat(id) ||
           std::any_of(_textures.begin(), _textures.end(), [&](const auto& p) { return p.id == id; });
}

void Material::SetColor(std::string_view name, const glm::vec4& value) {
    const int32_t id = PropertyToID(name);
    if (ColorProperty* p = FindColor(id)) {
        p->value = value;
        return;
    }
    _colors.push_back({std::string(name), value, id});
}

// An unset color reads as (0, 0, 0, 0), with alpha 0 too.
glm::vec4 Material::GetColor(std::string_view name) const {
    const ColorProperty* p = FindColor(PropertyToID(name));
    return p ? p->value : glm::vec4(0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
    const int32_t id = PropertyToID(name);
    if (FloatProperty* p = FindFloat(id)) {
        p->value = value;
        return;
    }
    _floats.push_back({std::string(name), value, id});
}

void Material::SetFloat(int32_t id, float value) {
    // A property first set by id has no name to show.
    if (FloatProperty* p = FindFloat(id)) {
        p->value = value;
        return;
    }
    _floats.push_back({std::string(), value, id});
}

float Material::GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }

// An unset float and one set to 0 both read as 0; HasProperty tells them apart by name.
float Material::GetFloat(int32_t id) const {
    const FloatProperty* p = FindFloat(id);
    return p ? p->value : 0.0f;
}

void Material::SetTexture(std::string_view name, Sprite* texture) {
    const int32_t id = PropertyToID(name);
    for (auto& p : _textures)
        if (p.id == id) {
            // Setting null clears the reference but keeps the entry, so HasProperty still finds
            // the name.
            p.value.Reset(texture);
            return;
        }
    _textures.push_back({std::string(name), Ref<Sprite>(texture), id});
}

Sprite* Material::GetTexture(std::string_view name) const {
    const int32_t id = PropertyToID(name);
    for (const auto& p : _textures)
        if (p.id == id) return p.value.Get();
    return nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps a keyword from being added twice.
    if (!IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every match, so a keyword repeated in visited data goes too; an absent one changes
    // nothing.
    std::erase_if(_keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

// Replaces the lists whole, ids included, so properties found only here are lost. The material's
// own name is not copied.
void Material::CopyPropertiesFrom(const Material& other) {
    color = other.color;
    _colors = other._colors;
    _floats = other._floats;
    _textures = other._textures;
    _keywords = other._keywords;
}

}  // namespace engine
