#pragma once
// The splash screen's data asset: its template is the splash view with its ModelSplashscreen.
// Show and Hide go to the live splash, creating it from the template on first use.
#include <string>

#include "Core/DependencyManagement/GlobalServiceDefinition.h"
#include "Modules/Splashscreen/ModelSplashscreen.h"

namespace Modules::Splashscreen {

class SplashscreenDefinition final : public Core::DependencyManagement::GlobalServiceDefinition<ModelSplashscreen> {
public:
    void Show(const std::string& label) { Instance().Show(label); }
    void Hide() { Instance().Hide(); }
};

}  // namespace Modules::Splashscreen
