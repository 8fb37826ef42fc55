#pragma once
// The analytics fan-out: every feature hands its typed record to this one service, which passes
// it to every registered provider, newest provider first, each inside its own guard: a provider
// that throws is logged as an exception entry (with the provider as context) and the next one
// still gets the record; the sender never sees a provider's failure. With no provider the record
// is dropped silently. Senders resolve the service when they send:
//
//   ZelLocator::Resolve<ServiceZelAnalytics>()->Send(EventBotOffer{});
//
// A provider that sends from inside its own Send starts a nested walk of the provider set; walks
// have their own cursors, so the outer walk goes on afterwards (providers should still not send).
// The service attaches itself to its container when created and detaches when destroyed.
#include "Core/Analytics/AAnalyticsProvider.h"
#include "Core/Analytics/AnalyticsRecord.h"
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ZelBehaviour.h"

namespace Core::Analytics {

class ServiceZelAnalytics : public MVVM::ZelBehaviour {
public:
    ServiceZelAnalytics();

    DependencyManagement::SingleContainer<ServiceZelAnalytics>& Container;
    DependencyManagement::EntitySet<AAnalyticsProvider>& Providers;

    template <class T>
    void Send(const T& payload) {
        Send(AnalyticsRecord::Of(payload));
    }
    void Send(const AnalyticsRecord& record);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Core::Analytics
