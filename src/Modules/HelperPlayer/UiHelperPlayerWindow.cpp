// The helper window: its model, its presenter and view, and its slots.
#include <algorithm>
#include <cmath>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/HelperPlayer/NicknamesPool.h"
#include "Modules/HelperPlayer/ServiceHelperPlayer.h"
#include "Modules/HelperPlayer/UiHelperPlayerDisplay.h"
#include "Modules/HelperPlayer/UiHelperPlayerDisplayPresenter.h"
#include "Modules/HelperPlayer/UiHelperPlayerDisplayView.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowModel.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowPresenter.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowView.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::UiHelperPlayerWindowModel, "UiHelperPlayerWindowModel");
ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::UiHelperPlayerWindowPresenter, "UiHelperPlayerWindowPresenter");
ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::UiHelperPlayerWindowView, "UiHelperPlayerWindowView");
ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::UiHelperPlayerDisplay, "UiHelperPlayerDisplay");
ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::UiHelperPlayerDisplayPresenter, "UiHelperPlayerDisplayPresenter");
ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::UiHelperPlayerDisplayView, "UiHelperPlayerDisplayView");

namespace Modules::HelperPlayer {

namespace {
// Goes to both the pool's constructor and Generate, so one edit here keeps the two in step.
constexpr int kDrawnNicknames = 4;
}

// ---- window model ----

::Core::DependencyManagement::SingleContainer<UiHelperPlayerWindowModel>& UiHelperPlayerWindowModel::Container =
    ::Core::DependencyManagement::ZelLocator::Single<UiHelperPlayerWindowModel>();

// Close is wired before the model is attached to the container, so code that resolves the window
// there gets one that already hides on Close.
void UiHelperPlayerWindowModel::Awake() {
    Close.AddListener<&UiHelperPlayerWindowModel::OnClose>(this);
    Container.Attach(this);
}

// Undoes both steps of Awake before the base class's own teardown, which still has to run.
void UiHelperPlayerWindowModel::OnDestroy() {
    Close.RemoveListener<&UiHelperPlayerWindowModel::OnClose>(this);
    Container.Detach(this);
    AViewModel::OnDestroy();
}

// ---- window presenter and view ----

ServiceHelperPlayer* UiHelperPlayerWindowPresenter::Service() { return ServiceHelperPlayer::Container.Resolve(true).Get(); }

void UiHelperPlayerWindowPresenter::Start() {
    if (UiHelperPlayerWindowModel* model = _model.Get()) {
        // Remembers the model that was actually subscribed to, so OnDestroy removes the listener
        // from that one even if _model has been reassigned since. It stays empty when there was no
        // model, and OnDestroy then has nothing to undo.
        _subscribed.Reset(model);
        model->Visible.AddListener<&UiHelperPlayerWindowPresenter::OnVisibleChanged>(this);
    }
}

void UiHelperPlayerWindowPresenter::OnDestroy() {
    if (UiHelperPlayerWindowModel* model = _subscribed.Get())
        model->Visible.RemoveListener<&UiHelperPlayerWindowPresenter::OnVisibleChanged>(this);
}

void UiHelperPlayerWindowPresenter::OnVisibleChanged(const bool& visible) {
    // Closing keeps the last offers, so Offers() still returns them until the next opening.
    if (!visible) return;
    NicknamesPool pool(_nicknameDatabase.Get(), kDrawnNicknames);
    pool.Generate(kDrawnNicknames);
    // Without this a second opening would append to the first: three kinds of helper would give
    // six offers. If no service resolves, the list stays empty and the view hides its slots.
    _offers.clear();
    if (ServiceHelperPlayer* service = Service())
        for (const HelperPlayerSettings& settings : service->HelpersSettings()) _offers.push_back(settings.ConvertToData(pool.Get()));
    if (UiHelperPlayerWindowView* view = _view.Get()) view->UpdateView(_offers);
}

void UiHelperPlayerWindowView::UpdateView(std::span<const HelperPlayerData> offers) {
    // Hides the slots first, so one filled at the last opening does not linger when there are
    // fewer offers now.
    for (const auto& slot : _playerDisplays)
        if (UiHelperPlayerDisplay* display = slot.Get()) display->Visible.SetValue(false);
    // Guards both indexes below. With 3 offers and 4 slots, the last slot stays hidden; with 5
    // offers and 4 slots, the fifth offer is not displayed.
    const size_t shown = std::min(offers.size(), _playerDisplays.size());
    for (size_t i = 0; i < shown; ++i) {
        UiHelperPlayerDisplay* display = _playerDisplays[i].Get();
        // An empty slot reference still uses up its index, so the offer at that position is
        // skipped rather than moved to the next slot.
        if (!display) continue;
        display->Visible.SetValue(true);
        display->Data.SetValue(offers[i]);
    }
}

// ---- slot presenter ----

void UiHelperPlayerDisplayPresenter::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v.Field("_placementId", _placementId);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

ServiceHelperPlayer* UiHelperPlayerDisplayPresenter::Service() { return ServiceHelperPlayer::Container.Resolve(true).Get(); }

UiHelperPlayerWindowModel* UiHelperPlayerDisplayPresenter::HelperPlayerWindowModel() {
    return UiHelperPlayerWindowModel::Container.Resolve(true).Get();
}

void UiHelperPlayerDisplayPresenter::Start() {
    UiHelperPlayerDisplay* model = _model.Get();
    if (!model) return;
    // As in the window presenter, OnDestroy unsubscribes from this reference, not from _model.
    _subscribed.Reset(model);
    model->Data.AddListener<&UiHelperPlayerDisplayPresenter::OnDataChanged>(this);
    model->Clicked.AddListener<&UiHelperPlayerDisplayPresenter::OnClicked>(this);
    model->ClickedRv.AddListener<&UiHelperPlayerDisplayPresenter::OnClickedRv>(this);
}

void UiHelperPlayerDisplayPresenter::OnDestroy() {
    UiHelperPlayerDisplay* model = _subscribed.Get();
    if (!model) return;
    model->Data.RemoveListener<&UiHelperPlayerDisplayPresenter::OnDataChanged>(this);
    model->Clicked.RemoveListener<&UiHelperPlayerDisplayPresenter::OnClicked>(this);
    model->ClickedRv.RemoveListener<&UiHelperPlayerDisplayPresenter::OnClickedRv>(this);
}

void UiHelperPlayerDisplayPresenter::OnDataChanged(const HelperPlayerData& data) {
    UiHelperPlayerDisplayView* view = _view.Get();
    if (!view) return;
    // The zero check avoids dividing by zero and gives an empty bar. The casts keep the fraction:
    // 3 of 4 gives 0.75, where integer division would give 0.
    const float capacityFill =
        data.MaxCapacity == 0 ? 0.0f : static_cast<float>(data.Capacity) / static_cast<float>(data.MaxCapacity);
    view->UpdateCapacityView(UI::ProgressBar::ProgressBarData("", data.Capacity, data.MaxCapacity, capacityFill));
    // The fill uses the unrounded speeds while the bar's numbers are rounded down: 2.5 of 4.0
    // passes 2 and 4 with a fill of 0.625.
    const float speedFill = data.MaxSpeed == 0 ? 0.0f : data.Speed / data.MaxSpeed;
    view->UpdateSpeedView(UI::ProgressBar::ProgressBarData("", static_cast<int32_t>(std::floor(data.Speed)),
                                                           static_cast<int32_t>(std::floor(data.MaxSpeed)), speedFill));
    view->UpdateNicknameView(data.Nickname);
}

void UiHelperPlayerDisplayPresenter::OnClicked() {
    if (UiHelperPlayerDisplay* model = _model.Get()) SpawnHelperPlayer(model->Data.Value(), false);
}

void UiHelperPlayerDisplayPresenter::OnClickedRv() {
    UiHelperPlayerDisplay* model = _model.Get();
    auto rewarded = Ads::Rewarded::ServiceRewarded::Container.Resolve(true);
    // Leaves before anything is marked as pending, so a press without a model or an advert service
    // changes nothing.
    if (!model || !rewarded.Get()) return;
    // Takes a copy, since the slot's data can be replaced while the advert runs. The offer and the
    // flag are both set before Show, so the callback finds them ready even if it is called from
    // inside Show.
    _pendingOffer = model->Data.Value();
    _rewardPending = true;
    rewarded->Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&UiHelperPlayerDisplayPresenter::OnRewarded>(this),
                   _placementId);
}

void UiHelperPlayerDisplayPresenter::OnRewarded(const std::string&) {
    // The flag is the one-time ticket for the reward: it is cleared before spawning, so a repeated
    // callback stops here until the button is pressed again.
    if (!_rewardPending) return;
    _rewardPending = false;
    SpawnHelperPlayer(_pendingOffer, true);
}

void UiHelperPlayerDisplayPresenter::SpawnHelperPlayer(const HelperPlayerData& data, bool rewarded) {
    if (ServiceHelperPlayer* service = Service()) service->SpawnHelper(data, rewarded);
    // Runs the window model's OnClose, which sets Visible to false. The window presenter hears
    // that too but returns early, so closing draws no new offers.
    if (UiHelperPlayerWindowModel* window = HelperPlayerWindowModel()) window->Close.Emit();
}

}  // namespace Modules::HelperPlayer
