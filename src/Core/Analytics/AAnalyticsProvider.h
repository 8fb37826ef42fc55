#pragma once
// Base of analytics providers: components that turn typed records into a back end's calls. A
// provider joins the locator's provider set when it is enabled and leaves it only when destroyed,
// so a disabled provider keeps receiving records. Subclasses overriding OnEnable or OnDestroy
// call the base.
//
// What a provider does: accept any record, report the types it knows, ignore the others without
// failing, and do its work at once on the main thread; it must not rely on its place among the
// providers. Send(record) is the one operation to override; Send(payload) of a typed record wraps
// it (a subclass that overrides Send brings the typed form back with `using AAnalyticsProvider::Send;`).
#include "Core/Analytics/AnalyticsRecord.h"
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"

namespace Core::Analytics {

class AAnalyticsProvider : public MVVM::ZelBehaviour {
public:
    static DependencyManagement::EntitySet<AAnalyticsProvider>& Set();

    virtual void Send(const AnalyticsRecord& record) = 0;

    template <class T>
    void Send(const T& payload) {
        Send(AnalyticsRecord::Of(payload));
    }

    void OnEnable() override;
    void OnDestroy() override;

protected:
    AAnalyticsProvider() = default;
};

}  // namespace Core::Analytics
