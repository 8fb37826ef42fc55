/*
 * Walks the locator's provider set for each record, and registers the service in its container so
 * senders can resolve it.
 */
#include "Core/Analytics/ServiceZelAnalytics.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace Core::Analytics {

// Both references stay valid for the whole run because the locator's storage is static.
ServiceZelAnalytics::ServiceZelAnalytics()
    : Container(DependencyManagement::ZelLocator::Single<ServiceZelAnalytics>()),
      Providers(DependencyManagement::ZelLocator::Set<AAnalyticsProvider>()) {}

void ServiceZelAnalytics::Send(const AnalyticsRecord& record) {
    // Providers may join or leave during the walk; one that joins misses this record.
    for (AAnalyticsProvider* provider : Providers) engine::Guarded(provider, [&] { provider->Send(record); });
}

void ServiceZelAnalytics::Awake() { Container.Attach(this); }

void ServiceZelAnalytics::OnDestroy() { Container.Detach(this); }

}  // namespace Core::Analytics

ENGINE_REGISTER_COMPONENT(Core::Analytics::ServiceZelAnalytics, "ServiceZelAnalytics");
