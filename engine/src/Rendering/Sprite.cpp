/*
 * Visits a sprite's file and color, checks that its file is present in the content and finds
 * sprites by name.
 */
#include "engine/Rendering/Sprite.h"

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "../content/ContentFiles.h"

namespace engine {

void Sprite::Fields(FieldVisitor& v) {
    v.Field("file", file);
    v.Field("color", color);
}

void Sprite::Validate(const std::filesystem::path& contentDirectory) {
    // An empty file name is allowed and skips the check.
    if (!file.empty()) detail::RequireContentFile(contentDirectory, "sprites", file, "/fields/file");
}

Sprite* Sprite::Find(std::string_view name) {
    Engine* engine = Engine::TryCurrent();
    // Without an engine or loaded content the answer is null, not an error.
    if (!engine || !engine->content()) return nullptr;
    return engine->content()->FindAsset<Sprite>(name);
}

}  // namespace engine
