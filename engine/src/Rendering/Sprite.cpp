#include "engine/Rendering/Sprite.h"

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"

namespace engine {

void Sprite::Fields(FieldVisitor& v) {
    v.Field("file", file);
    v.Field("color", color);
}

Sprite* Sprite::Find(std::string_view name) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || !engine->content()) return nullptr;
    return engine->content()->FindAsset<Sprite>(name);
}

}  // namespace engine
