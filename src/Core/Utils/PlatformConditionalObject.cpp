/*
 * Looks up the current platform in the list once, in Awake, and destroys the whole game object on
 * a miss.
 */
#include "Core/Utils/PlatformConditionalObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::PlatformConditionalObject, "PlatformConditionalObject");

namespace Core::Utils {

void PlatformConditionalObject::Awake() {
    // An empty list matches no platform.
    if (std::find(platforms.begin(), platforms.end(), engine::CurrentPlatform()) == platforms.end())
        engine::Engine::Current().Destroy(&gameObject());
}

}  // namespace Core::Utils
