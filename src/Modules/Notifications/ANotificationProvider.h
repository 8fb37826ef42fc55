#pragma once
// A platform's reminder facility. While enabled it is one of the scheduler's providers (the
// locator's set of ANotificationProvider).
#include <string>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Clock.h"

namespace Modules::Notifications {

class ANotificationProvider : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::EntitySet<ANotificationProvider>& Providers();

    void OnEnable() override;
    void OnDisable() override;

    // Removes every reminder this provider scheduled.
    virtual void Clear() = 0;
    // A reminder at a local date and time.
    virtual void Schedule(const std::string& title, const std::string& message, engine::WallTime time) = 0;
};

}  // namespace Modules::Notifications
