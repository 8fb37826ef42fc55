/*
 * Enabling a provider adds it to the shared set that Providers returns and disabling takes it out,
 * so loops over that set reach enabled providers.
 */
#include "Modules/Notifications/ANotificationProvider.h"

#include "Core/DependencyManagement/ZelLocator.h"

namespace Modules::Notifications {

Core::DependencyManagement::EntitySet<ANotificationProvider>& ANotificationProvider::Providers() {
    return Core::DependencyManagement::ZelLocator::Set<ANotificationProvider>();
}

void ANotificationProvider::OnEnable() { Providers().Add(this); }
void ANotificationProvider::OnDisable() { Providers().Remove(this); }

}  // namespace Modules::Notifications
