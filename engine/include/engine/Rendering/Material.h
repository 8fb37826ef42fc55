#pragma once
// Material: how a surface looks: a main colour and named colour, number and texture properties
// (a texture is a sprite), and shader keywords. Renderers share material assets; a renderer's
// `material()` is its own copy (made on first use), so changing it changes that renderer only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace engine {

class FieldVisitor;

class Material final : public Asset {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    static int32_t PropertyToID(std::string_view name);

    bool HasProperty(std::string_view name) const;
    void SetColor(std::string_view name, const glm::vec4& value);
    // (0, 0, 0, 0) when absent.
    glm::vec4 GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when absent
    void SetFloat(int32_t id, float value);
    float GetFloat(int32_t id) const;
    void SetTexture(std::string_view name, Sprite* texture);
    Sprite* GetTexture(std::string_view name) const;  // null when absent
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& keywords() const { return _keywords; }

    // This material's values, taken from `other` (not its id).
    void CopyPropertiesFrom(const Material& other);

    void Fields(FieldVisitor& v) override;

private:
    struct ColorProperty {
        std::string name;
        glm::vec4 value{0.0f};
        int32_t id = 0;
        void Fields(FieldVisitor& v);
    };
    struct FloatProperty {
        std::string name;
        float value = 0;
        int32_t id = 0;
        void Fields(FieldVisitor& v);
    };
    struct TextureProperty {
        std::string name;
        Ref<Sprite> value;
        int32_t id = 0;
        void Fields(FieldVisitor& v);
    };

    ColorProperty* FindColor(int32_t id);
    const ColorProperty* FindColor(int32_t id) const;
    FloatProperty* FindFloat(int32_t id);
    const FloatProperty* FindFloat(int32_t id) const;

    std::vector<ColorProperty> _colors;
    std::vector<FloatProperty> _floats;
    std::vector<TextureProperty> _textures;
    std::vector<std::string> _keywords;
};

}  // namespace engine
