/*
 * Registers the splash screen's asset type under the name SplashscreenDefinition.
 */
#include "Modules/Splashscreen/SplashscreenDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Splashscreen::SplashscreenDefinition, "SplashscreenDefinition");
