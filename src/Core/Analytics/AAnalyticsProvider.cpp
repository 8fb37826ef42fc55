/*
 * Keeps each provider in the locator's set from enabling to destruction.
 */
#include "Core/Analytics/AAnalyticsProvider.h"

#include "Core/DependencyManagement/ZelLocator.h"

namespace Core::Analytics {

DependencyManagement::EntitySet<AAnalyticsProvider>& AAnalyticsProvider::Set() {
    return DependencyManagement::ZelLocator::Set<AAnalyticsProvider>();
}

// Enabling again is harmless: the set ignores a member it already holds.
void AAnalyticsProvider::OnEnable() { Set().Add(this); }

void AAnalyticsProvider::OnDestroy() { Set().Remove(this); }

}  // namespace Core::Analytics
