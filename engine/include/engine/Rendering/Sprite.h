#pragma once
// Sprite: a named picture for images, sprite renderers and rich-text `<sprite name="...">` tags.
// Its name is its asset id. It shows a PNG under content/sprites/ (`file`, relative to that
// folder) or, with no file, a flat `color`. A `file` that is not there stops the content load.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/Asset.h"

namespace engine {

class Sprite : public Asset {
public:
    std::string file;                              // relative to content/sprites/; empty: flat colour
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};       // tint, or the whole picture without a file

    const std::string& name() const { return id(); }
    void Fields(FieldVisitor& v) override;
    void Validate(const std::filesystem::path& contentDirectory) override;

    // The loaded sprite of that name on the running engine's content; null when none.
    static Sprite* Find(std::string_view name);
};

}  // namespace engine
