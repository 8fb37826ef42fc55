/*
 * Forwards to the current engine's own generator, so draws advance that engine's sequence.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

RandomGenerator& Random::generator() { return Engine::Current().random(); }

}  // namespace engine
