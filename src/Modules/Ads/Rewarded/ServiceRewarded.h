#pragma once
// The rewarded-advert service: every feature that pays for watching an advert goes through Show
// with a placement name of its own and a callback, which receives the impression identifier
// "impression" when the advert pays out. A single service: attached to its container when created,
// detached when destroyed. Callers resolve it at the moment of use.
//
// `Ready` follows the SDK's rewarded availability, polled every frame; features bind their advert
// buttons to it. Show does not test it: a feature decides whether to offer the advert, and treats
// its callback as the only sign of success (nothing times out when the reward never comes).
//
// One pending callback at a time, paid at most once: the SDK's reward event calls it and forgets
// it, and a failed show or a close without reward forgets it too, so a later reward of another
// advert never pays an old feature. A newer Show replaces the pending callback. The callback is an
// engine::Listener: made of an object's method (or with Listener::Fn(owner, ...)) it pays nothing
// once that object is destroyed.
//
// In a development build Show pays at once, synchronously, without showing anything. Without a
// running SDK nothing is available and nothing is shown.
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/IPropertySource.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Listener.h"
#include "engine/PublisherSdk.h"

namespace Modules::Ads::Rewarded {

class ServiceRewarded : public Core::MVVM::ZelBehaviour, public Core::MVVM::IPropertySource {
public:
    using RewardCallback = engine::Listener<void(const std::string&)>;
    static constexpr const char* kImpression = "impression";

    static Core::DependencyManagement::SingleContainer<ServiceRewarded>& Container;

    Core::MVVM::ObservableData<bool> Ready{false};
    Core::MVVM::ObservableCommand<> Closed;
    // The callback of the most recent Show while it waits for its reward; empty otherwise.
    const RewardCallback& Callback() const { return _callback; }

    virtual void Show(RewardCallback callback, const std::string& placementId);

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The SDK's events.
    void OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward, const engine::AdInfo& info);
    void OnRewardedClosed(const engine::AdInfo& info);
    void OnRewardedFailed(const engine::AdError& error, const engine::AdInfo& info);

private:
    RewardCallback _callback;
    // A reward event came and its advert's close has not yet.
    bool _paidAdvertOpen = false;
};

}  // namespace Modules::Ads::Rewarded
