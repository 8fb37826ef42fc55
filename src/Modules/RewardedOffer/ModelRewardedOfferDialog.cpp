/*
 * Drives the shared offer window from an offer's data to its payout. Show copies the data into the
 * bound observables and stores the offer's callback in `_callback`, the one piece of state that
 * decides whether a reward still pays. Accept reaches ApplyReward through the rewarded advert
 * service, while AcceptFree reaches it directly. OnDismiss empties `_callback`, so a reward
 * arriving before the next Show finds nothing to run. Start and OnDestroy must keep their listener
 * pairs matched.
 */
#include "Modules/RewardedOffer/ModelRewardedOfferDialog.h"

#include <utility>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RewardedOffer::ModelRewardedOfferDialog, "ModelRewardedOfferDialog");

namespace Modules::RewardedOffer {

using Core::DependencyManagement::ZelLocator;

Core::DependencyManagement::SingleContainer<ModelRewardedOfferDialog>& ModelRewardedOfferDialog::Container =
    ZelLocator::Single<ModelRewardedOfferDialog>();

void ModelRewardedOfferDialog::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("Title", Title);
    v.Property("Icon", Icon);
    v.Property("Free", Free);
    v.Property("Description", Description);
    v.Property("ShowTimeLabel", ShowTimeLabel);
    v.Property("Dismiss", Dismiss);
    v.Property("Accept", Accept);
    v.Property("AcceptFree", AcceptFree);
}

void ModelRewardedOfferDialog::Awake() { Container.Attach(this); }

void ModelRewardedOfferDialog::Start() {
    Dismiss.AddListener<&ModelRewardedOfferDialog::OnDismiss>(this);
    Accept.AddListener<&ModelRewardedOfferDialog::OnAccept>(this);
    AcceptFree.AddListener<&ModelRewardedOfferDialog::OnAcceptFree>(this);
}

void ModelRewardedOfferDialog::OnDestroy() {
    Container.Detach(this);
    Dismiss.RemoveListener<&ModelRewardedOfferDialog::OnDismiss>(this);
    Accept.RemoveListener<&ModelRewardedOfferDialog::OnAccept>(this);
    AcceptFree.RemoveListener<&ModelRewardedOfferDialog::OnAcceptFree>(this);
}

void ModelRewardedOfferDialog::Show(const RewardedOfferDialogData& data, RewardCallback callback) {
    Title.SetValue(data.title.GetLocalizedString());
    Icon.SetValue(data.icon);
    Free.SetValue(data.Free);
    Description.SetValue(data.description.GetLocalizedString());
    ShowTimeLabel.SetValue(data.showTimeLabel);
    _placementId = data.placementId;
    Visible.SetValue(true);
    _callback = std::move(callback);
    // The analytics service is optional: if none resolves, the suggestion goes unrecorded and the
    // window still opens.
    if (auto analytics = ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>(true); analytics.Get())
        analytics->Send(Ads::Rewarded::EventRewardedSuggested(PlacementPrefix + _placementId));
}

void ModelRewardedOfferDialog::OnDismiss() {
    Visible.SetValue(false);
    _callback = RewardCallback();
}

void ModelRewardedOfferDialog::OnAccept() {
    auto& rewarded = *ZelLocator::Resolve<Ads::Rewarded::ServiceRewarded>().Get();
    // Nothing is hidden or cleared here: the callback has to stay in place until the advert's
    // reward arrives in ApplyReward. The placement `MoneyBundle` is requested as
    // `Offer_MoneyBundle`.
    rewarded.Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&ModelRewardedOfferDialog::ApplyReward>(this),
                  PlacementPrefix + _placementId);
}

void ModelRewardedOfferDialog::OnAcceptFree() { ApplyReward(FreeImpression); }

void ModelRewardedOfferDialog::ApplyReward(const std::string& impressionId) {
    // Taken before it runs: a second reward, or one the callback causes, pays nothing.
    RewardCallback callback = std::exchange(_callback, RewardCallback());
    // A callback that is empty or no longer alive is skipped, but the window is hidden either way.
    if (callback.IsAlive()) callback(impressionId);
    Visible.SetValue(false);
}

}  // namespace Modules::RewardedOffer
