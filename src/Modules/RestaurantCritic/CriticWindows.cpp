// The critic's order, result and reward windows.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/RestaurantCritic/HideCriticOrderWindowOnOtherCriticWindowsActive.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/RestaurantCritic/UiCriticResultWindowPresenter.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowPresenter.h"
#include "Modules/RestaurantCritic/UiCriticTimerModel.h"
#include "Modules/RestaurantCritic/UiCriticWindowView.h"
#include "Modules/RestaurantCritic/UiOrderResultPresenter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticWindowViewModel, "UiCriticWindowViewModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticWindowView, "UiCriticWindowView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiProductProgressBar, "UiProductProgressBar");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::HideCriticOrderWindowOnOtherCriticWindowsActive,
                          "HideCriticOrderWindowOnOtherCriticWindowsActive");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticResultWindowModel, "UiCriticResultWindowModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticResultWindowView, "UiCriticResultWindowView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticResultWindowPresenter, "UiCriticResultWindowPresenter");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiOrderResultModel, "UiOrderResultModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiOrderResultView, "UiOrderResultView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiOrderResultPresenter, "UiOrderResultPresenter");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticRewardWindowModel, "UiCriticRewardWindowModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticRewardWindowView, "UiCriticRewardWindowView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticRewardWindowPresenter, "UiCriticRewardWindowPresenter");

namespace Modules::RestaurantCritic {

namespace {

// Looks the service up on each call and may return null, so callers test the result before using
// it.
ServiceRestaurantCritic* Service() { return ServiceRestaurantCritic::Container().Resolve(true).Get(); }

engine::Sprite* CurrencyIcon(const Looting::LootEntry& entry) {
    const Looting::LootableDefinition* currency = entry.type.Get();
    if (!currency) return nullptr;
    // The currency names its picture, or else its text sprite stands for it.
    engine::Sprite* icon = engine::Sprite::Find(currency->icon);
    return icon ? icon : engine::Sprite::Find(currency->iconLabel);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// A zero divisor gives an empty bar instead of a division by zero. 2 of 3 gives about 0.67, and 5
// of 3 is held at 1.
float Share(int32_t value, int32_t of) { return of == 0 ? 0.0f : std::clamp(static_cast<float>(value) / static_cast<float>(of), 0.0f, 1.0f); }

}  // namespace

// ---- order window -----------------------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiCriticWindowViewModel>& UiCriticWindowViewModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UiCriticWindowViewModel>();
}

void UiCriticWindowViewModel::Awake() { Container().Attach(this); }

void UiCriticWindowViewModel::Start() {
    Close.AddListener<&UiCriticWindowViewModel::OnClose>(this);
    // The service found here is kept in _service, so OnDestroy removes the listener from the same
    // object that got it.
    if ((_service = ServiceRestaurantCritic::Container().Resolve(true)))
        _service->CurrentCritic.AddListener<&UiCriticWindowViewModel::OnCritic>(this);
    if (UiCriticTimerModel* timer = UiCriticTimerModel::Container().Resolve(true).Get()) {
        timer->AwaitingTimeText.AddListener<&UiCriticWindowViewModel::OnTimerText>(this);
        _timerSubscribed = true;
    }
}

void UiCriticWindowViewModel::OnDestroy() {
    Close.RemoveListener<&UiCriticWindowViewModel::OnClose>(this);
    UnsubscribeCritic();
    if (ServiceRestaurantCritic* service = _service.Get()) service->CurrentCritic.RemoveListener<&UiCriticWindowViewModel::OnCritic>(this);
    // No reference to the timer was kept, so it is looked up again. The flag skips the removal
    // when Start found no timer to listen to.
    if (UiCriticTimerModel* timer = UiCriticTimerModel::Container().Resolve(true).Get(); timer && _timerSubscribed)
        timer->AwaitingTimeText.RemoveListener<&UiCriticWindowViewModel::OnTimerText>(this);
    // Leaves the container, so that a later lookup is not handed a window that is being destroyed.
    Container().Detach(this);
    AViewModel::OnDestroy();
}

// Also serves when no critic is followed: it then only clears the reference and the leaving flag,
// so the next critic starts with _leaving false.
void UiCriticWindowViewModel::UnsubscribeCritic() {
    if (CriticModel* critic = _critic.Get()) {
        critic->CurrentOrder.RemoveListener<&UiCriticWindowViewModel::OnCurrentOrder>(this);
        critic->LeavingStarted.RemoveListener<&UiCriticWindowViewModel::OnLeavingStarted>(this);
    }
    _critic.Reset();
    _leaving = false;
}

void UiCriticWindowViewModel::OnCritic(const engine::Ref<CriticModel>& critic) {
    // The previous critic is let go before anything else. Pooled critics come back for later
    // visits, and a listener left behind would answer for a visit this window no longer follows.
    UnsubscribeCritic();
    CriticModel* current = critic.Get();
    // No critic means the visit is over, so the window hides and keeps its last reward values
    // unseen.
    if (!current) {
        Visible.SetValue(false);
        return;
    }
    const Looting::LootEntry reward = _service ? _service->CurrentReward() : Looting::LootEntry();
    _critic.Reset(current);
    current->CurrentOrder.AddListener<&UiCriticWindowViewModel::OnCurrentOrder>(this);
    current->LeavingStarted.AddListener<&UiCriticWindowViewModel::OnLeavingStarted>(this);
    // Amount and icon come from the one entry read above, so they belong to the same reward. The
    // icon may be null when the entry names no currency.
    RewardAmount.SetValue(reward.amount);
    RewardIcon.SetValue(engine::Ref<engine::Sprite>(CurrencyIcon(reward)));
}

// One handler serves both values, because a change of either the progress or the maximum alters
// the count.
void UiProductProgressBar::Awake() {
    Progress.AddListener<&UiProductProgressBar::OnCount>(this);
    MaxValue.AddListener<&UiProductProgressBar::OnCount>(this);
}

void UiProductProgressBar::OnDestroy() {
    Progress.RemoveListener<&UiProductProgressBar::OnCount>(this);
    MaxValue.RemoveListener<&UiProductProgressBar::OnCount>(this);
    AViewModel::OnDestroy();
}

void UiCriticWindowView::Start() {
    // _listened remembers the model that was subscribed to, so OnDestroy unsubscribes from that
    // one even if _viewModel has been set to another since.
    if ((_listened = _viewModel)) _listened->Order.AddListener<&UiCriticWindowView::OnOrder>(this);
}

void UiCriticWindowView::OnDestroy() {
    if (UiCriticWindowViewModel* model = _listened.Get()) model->Order.RemoveListener<&UiCriticWindowView::OnOrder>(this);
}

// Bars shown for the last order go hidden to the spares and are set up again as new ones, so an
// order copies the bar template only for more lines than any order before.
void UiCriticWindowView::OnOrder(const CriticOrderPtr& order) {
    // A critic without a current order leaves the last order's bars standing, and Update goes on
    // reading that order.
    if (!order) return;
    for (const auto& bar : _productProgressBars)
        if (UiProductProgressBar* b = bar.Get()) {
            b->gameObject().SetActive(false);
            _spareBars.push_back(bar);
        }
    _productProgressBars.clear();
    // Destroyed bars must go before the sort, whose comparison dereferences each entry.
    std::erase_if(_spareBars, [](const engine::Ref<UiProductProgressBar>& b) { return !b.IsAlive(); });
    // Bars return to the spares in any order. Sorting by sibling index hands them out as they
    // stand under their parent, so the order's lines appear in their own sequence.
    std::sort(_spareBars.begin(), _spareBars.end(), [](const auto& a, const auto& b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    _criticOrder = order;
    UiProductProgressBar* prefab = _barPrefab.Get();
    if (!prefab) return;
    // Counts the spares already taken, including any skipped as dead, so that exactly those can be
    // erased after the loop.
    size_t spare = 0;
    for (const auto& line : order->ProductsData()) {
        UiProductProgressBar* bar = nullptr;
        while (!bar && spare < _spareBars.size()) bar = _spareBars[spare++].Get();
        if (bar) {
            bar->gameObject().SetActive(prefab->gameObject().activeSelf());  // as a new copy comes
            // A reused bar still carries the fill and check mark of its last line; the template's
            // values replace them, so it does not start half full.
            bar->CurrentFillAmount.SetValue(prefab->CurrentFillAmount.Value());
            bar->IsCheckActive.SetValue(prefab->IsCheckActive.Value());
        } else {
            engine::GameObject& go = engine::Instantiate(prefab->gameObject(), _productBarRoot.Get());
            bar = go.GetComponent<UiProductProgressBar>();
            if (!bar) continue;
        }
        const Stacking::Core::StackableDefinition* type = line->Definition();
        bar->Icon.SetValue(type ? type->icon : engine::Ref<engine::Sprite>());
        bar->Progress.SetValue(0);
        // The count asked for, not the count still missing: a window opened after one item of
        // two shows 1/2.
        bar->MaxValue.SetValue(line->DefaultRequiredCount());
        _productProgressBars.emplace_back(bar);
    }
    // With 3 spares and an order of 2 lines, the first 2 entries leave the list and the third
    // stays hidden for a longer order.
    _spareBars.erase(_spareBars.begin(), _spareBars.begin() + static_cast<std::ptrdiff_t>(spare));
    _spareBars.reserve(_spareBars.size() + _productProgressBars.size());  // room for the bars' return
}

void UiCriticWindowView::Update() {
    if (!_criticOrder) return;
    // The share of the remaining gap closed in this frame: a speed of 5 and a frame of 0.02 s give
    // 0.1, so a fill of 0 with target 0.5 moves to 0.05. The clamp keeps a long frame from
    // overshooting the target.
    const float k = std::clamp(_lerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const auto& lines = _criticOrder->ProductsData();
    // There can be fewer bars than lines, for instance when no bar template is set, so the shorter
    // list sets the limit.
    const size_t count = std::min(lines.size(), _productProgressBars.size());
    for (size_t i = 0; i < count; ++i) {
        UiProductProgressBar* bar = _productProgressBars[i].Get();
        if (!bar) continue;
        const int32_t p = bar->Progress.Value();
        const int32_t m = bar->MaxValue.Value();
        const float fill = bar->CurrentFillAmount.Value();
        // Uses the progress written in the previous frame, as it is refreshed only below; the fill
        // therefore starts to follow a change one frame later.
        const float target = m == 0 ? 0.0f : static_cast<float>(p) / static_cast<float>(m);
        bar->CurrentFillAmount.SetValue(fill + k * (target - fill));
        // Done is what was asked for less what is still missing: 3 asked for and 1 missing shows
        // 2.
        bar->Progress.SetValue(bar->MaxValue.Value() - lines[i]->RequiredCount.Value());
        bar->IsCheckActive.SetValue(bar->Progress.Value() >= bar->MaxValue.Value());
    }
}

void HideCriticOrderWindowOnOtherCriticWindowsActive::Start() {
    // Either window may be absent; its reference then stays empty, and OnVisible and OnDestroy
    // pass over it.
    if ((_result = UiCriticResultWindowModel::Container().Resolve(true)))
        _result->Visible.AddListener<&HideCriticOrderWindowOnOtherCriticWindowsActive::OnVisible>(this);
    if ((_reward = UiCriticRewardWindowModel::Container().Resolve(true)))
        _reward->Visible.AddListener<&HideCriticOrderWindowOnOtherCriticWindowsActive::OnVisible>(this);
}

void HideCriticOrderWindowOnOtherCriticWindowsActive::OnDestroy() {
    if (UiCriticResultWindowModel* result = _result.Get())
        result->Visible.RemoveListener<&HideCriticOrderWindowOnOtherCriticWindowsActive::OnVisible>(this);
    if (UiCriticRewardWindowModel* reward = _reward.Get())
        reward->Visible.RemoveListener<&HideCriticOrderWindowOnOtherCriticWindowsActive::OnVisible>(this);
}

// The argument is ignored because it does not say which window changed. Both are read afresh, so
// hiding one while the other still shows closes the order window as well.
void HideCriticOrderWindowOnOtherCriticWindowsActive::OnVisible(const bool&) {
    const bool result = _result && _result->Visible.Value();
    const bool reward = _reward && _reward->Visible.Value();
    if (result || reward)
        if (UiCriticWindowViewModel* window = _viewModel.Get()) window->Close.Emit();
}

// ---- result window ----------------------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiCriticResultWindowModel>& UiCriticResultWindowModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UiCriticResultWindowModel>();
}

void UiCriticResultWindowModel::Awake() {
    ClaimReward.AddListener<&UiCriticResultWindowModel::OnClaimReward>(this);
    Close.AddListener<&UiCriticResultWindowModel::OnClose>(this);
    // Each new showing makes a claim possible again through this listener.
    Visible.AddListener<&UiCriticResultWindowModel::OnVisible>(this);
    Container().Attach(this);
}

void UiCriticResultWindowModel::OnDestroy() {
    ClaimReward.RemoveListener<&UiCriticResultWindowModel::OnClaimReward>(this);
    Close.RemoveListener<&UiCriticResultWindowModel::OnClose>(this);
    Visible.RemoveListener<&UiCriticResultWindowModel::OnVisible>(this);
    // The claim's wait ends with the window; a rise still owed is not lost.
    if (ServiceRestaurantCritic* service = Service()) service->FinishClaim();
    Container().Detach(this);
    AViewModel::OnDestroy();
}

void UiCriticResultWindowModel::OnVisible(const bool& visible) {
    // Cleared when the window shows, not when it hides: the claim starts as the window hides, and
    // clearing the flag then would let a second signal claim again.
    if (visible) _claimed = false;
}

void UiCriticResultWindowModel::OnClaimReward() {
    Visible.SetValue(false);
    TryClaim();
}

// Closing does the same as pressing the claim button, so a player who dismisses the window does
// not lose a completed visit's reward.
void UiCriticResultWindowModel::OnClose() {
    Visible.SetValue(false);
    TryClaim();
}

void UiCriticResultWindowModel::TryClaim() {
    ServiceRestaurantCritic* service = Service();
    // IsMissionCompleted is set by the result presenter when the window is filled; after a failed
    // visit this returns and the window simply closes.
    if (!service || !service->IsMissionCompleted.Value() || _claimed) return;
    // Set before the sequence starts, so that another Close or ClaimReward during its waits cannot
    // start a second one.
    _claimed = true;
    // FinishClaim is the counterpart: ClaimSequence calls it after its first wait, and OnDestroy
    // calls it if the window goes away sooner.
    service->BeginClaim();
    ClaimSequence().Forget(GetCancellationTokenOnDestroy());
}

// Leads from the result window to the reward window: the cafe window hides, the map opens at the
// service's camera position, the claim is finished after one delay, and the reward is shown after
// another. The cafe window and the map are optional, and the rest goes on without them.
engine::Task<> UiCriticResultWindowModel::ClaimSequence() {
    ServiceRestaurantCritic* service = Service();
    if (!service) co_return;
    if (LevelsMap::UiCafeWindowModel* window = LevelsMap::UiCafeWindowModel::Container().Resolve(true).Get())
        window->Visible.SetValue(false);
    if (LevelsMap::LevelsMapModel* map = LevelsMap::LevelsMapModel::Container().Resolve(true).Get()) {
        map->ShowForPrestige();
        if (Scrolling::CameraDrag* drag = map->CameraScrolling()) drag->SetLocalPosition(service->LevelsMapCameraPosition());
    }
    co_await engine::Delay(service->UpgradeRestaurantNodeDelay(), engine::TimeKind::Scaled);
    // The service may have gone during the wait, so the pointer from before it must not be used
    // again. The same holds after the second wait.
    if (!(service = Service())) co_return;
    service->FinishClaim();
    co_await engine::Delay(service->ShowRewardWindowDelay(), engine::TimeKind::Scaled);
    if (!(service = Service())) co_return;
    // The lookup may give no level; the claim is already finished by then, and only the reward
    // window is left out.
    if (const CriticLevel* level = service->GetCriticLevel(-2)) service->ShowRewardWindow(*level);
}

void UiCriticResultWindowPresenter::Awake() {
    // Listens from Awake, and through _listened, so that the removal in OnDestroy reaches the
    // model that was subscribed to.
    if ((_listened = _model)) _listened->Visible.AddListener<&UiCriticResultWindowPresenter::OnVisible>(this);
}

void UiCriticResultWindowPresenter::OnDestroy() {
    if (UiCriticResultWindowModel* model = _listened.Get()) model->Visible.RemoveListener<&UiCriticResultWindowPresenter::OnVisible>(this);
}

void UiCriticResultWindowPresenter::OnVisible(const bool& visible) {
    if (!visible) return;
    ServiceRestaurantCritic* service = Service();
    const CriticModel* critic = service ? service->CurrentCritic.Value().Get() : nullptr;
    UiCriticResultWindowView* view = _view.Get();
    // Without a critic or a view there is nothing to judge: the rows stay as they were and the
    // mission flag is not touched.
    if (!critic || !view) return;
    // Must come before the test below, since Fill computes the two flags that the test reads.
    view->Fill(critic->AllOrders.Value(), critic->Level.MinRating());
    if (view->AllOrdersCompleted.Value() && view->MinRatingReached.Value()) service->IsMissionCompleted.SetValue(true);
}

void UiCriticResultWindowView::Start() {
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    if (ServiceRestaurantCritic* service = Service()) ReserveRows(static_cast<size_t>(std::max(service->MaxOrdersCount(), 0)));
    // The window's hidden parts (the window itself, its outcomes, the rows) wake now, so its
    // first show, which may come at any moment of play, wakes nothing.
    WakeHidden(transform());
}

// Switches every hidden object under root on and off again, deepest last, so each wakes once;
// active states end as they were.
void UiCriticResultWindowView::WakeHidden(engine::Transform& root) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform& child = *root.GetChild(i);
        engine::GameObject& go = child.gameObject();
        // Looks at the object's own switch, not at whether it shows. An object that is on under a
        // hidden parent needs no switching, as it wakes with that parent.
        const bool hidden = !go.activeSelf();
        if (hidden) go.SetActive(true);
        // The descent happens while this child is switched on; after switching it off, the objects
        // below it could not become active and would not wake.
        WakeHidden(child);
        if (hidden) go.SetActive(false);
    }
}

void UiCriticResultWindowView::ReserveRows(size_t count) {
    UiOrderResultModel* prefab = _rowPrefab.Get();
    if (!prefab) return;
    std::erase_if(_spareRows, [](const engine::Ref<UiOrderResultModel>& r) { return !r.IsAlive(); });
    // Rows in use and spare rows count together: with 2 shown, 1 spare and a count of 5, three are
    // made. A count already covered makes none.
    while (_ordersResultDisplays.size() + _spareRows.size() < count) {
        engine::GameObject& go = engine::Instantiate(prefab->gameObject(), _orderResultsRoot.Get());
        UiOrderResultModel* row = go.GetComponent<UiOrderResultModel>();
        // If the template has no row component the total would never reach count, so the loop ends
        // here instead of copying forever.
        if (!row) return;
        // A row under a hidden window stays switched on, so it wakes when the window first shows
        // rather than in the visit that first needs it; Fill hides the rows it does not use.
        if (go.activeInHierarchy()) go.SetActive(false);
        _spareRows.emplace_back(row);
    }
    // Rows wander between the two lists, so each gets room for all of them, and a visit of up to
    // count orders does not make either list grow.
    _spareRows.reserve(count);
    _ordersResultDisplays.reserve(count);
}

// Rebuilds the rows and the verdict from the visit's orders. AllOrdersCompleted and
// MinRatingReached are results for the presenter as well as for the choice of outcome at the end.
void UiCriticResultWindowView::Fill(const CriticOrderList& orders, int32_t minRating) {
    // Rows shown last time wait hidden and are filled again in their order; rows for the largest
    // visit are made at load, so no visit copies the row template.
    for (const auto& row : _ordersResultDisplays)
        if (UiOrderResultModel* model = row.Get()) {
            model->gameObject().SetActive(false);
            _spareRows.push_back(row);
        }
    _ordersResultDisplays.clear();
    // Dead rows are removed first because the sort dereferences every entry; the sibling index
    // then puts the rows back into their order under the parent.
    std::erase_if(_spareRows, [](const engine::Ref<UiOrderResultModel>& r) { return !r.IsAlive(); });
    std::sort(_spareRows.begin(), _spareRows.end(), [](const auto& a, const auto& b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    size_t spare = 0;
    // The minimum applies to each order, so a visit of 3 orders with a minimum of 2 needs 6 stars.
    // The product is taken in 64 bits, where it cannot overflow.
    const int64_t required64 = static_cast<int64_t>(minRating) * static_cast<int64_t>(orders.size());
    // Only the label uses this narrowed value; the comparison and the bar work with the 64-bit
    // one.
    const int32_t required = static_cast<int32_t>(std::clamp<int64_t>(required64, INT32_MIN, INT32_MAX));
    int64_t total = 0;
    AllOrdersCompleted.SetValue(std::ranges::all_of(orders, [](const auto& o) { return o->IsCompleted.Value(); }));
    for (const CriticOrderPtr& order : orders) {
        total += order->Rating.Value();
        const auto& lines = order->ProductsData();
        // A row has room for one picture, so the first line's item stands for the whole order; an
        // order without lines gets an empty reference.
        const Stacking::Core::StackableDefinition* first = lines.empty() ? nullptr : lines.front()->Definition();
        OrderResultData data{order->Title.Value(), order->Rating.Value(), minRating,
                             first ? first->icon : engine::Ref<engine::Sprite>()};
        UiOrderResultModel* row = nullptr;
        while (!row && spare < _spareRows.size()) row = _spareRows[spare++].Get();
        UiOrderResultModel* prefab = _rowPrefab.Get();
        if (row) {
            // The row is switched on before its data is set: its presenter starts listening in
            // Awake, and a row waking only now would otherwise miss the data.
            row->gameObject().SetActive(!prefab || prefab->gameObject().activeSelf());  // as a new copy comes
        } else if (prefab) {
            engine::GameObject& go = engine::Instantiate(prefab->gameObject(), _orderResultsRoot.Get());
            row = go.GetComponent<UiOrderResultModel>();
        }
        if (row) {
            row->Data.SetValue(std::move(data));
            _ordersResultDisplays.emplace_back(row);
        }
    }
    _spareRows.erase(_spareRows.begin(), _spareRows.begin() + static_cast<std::ptrdiff_t>(spare));
    // Covers rows that were never used, too: those made under a hidden window are still switched
    // on and would show up empty.
    for (const auto& row : _spareRows)
        if (UiOrderResultModel* model = row.Get()) model->gameObject().SetActive(false);
    // The sum decides, not each order alone: ratings of 3, 1 and 2 reach the required 6 although
    // one order lies below the minimum of 2.
    MinRatingReached.SetValue(total >= required64);
    SetText(_currentOverallRatingText, std::to_string(total));
    SetText(_minOverallRatingText, "/" + std::to_string(required));
    // 3 stars of 6 fill half the bar, and more than 6 leave it full. A requirement of zero or less
    // shows an empty bar and avoids the division.
    if (engine::Image* fill = _progressBarFill.Get())
        fill->fillAmount = required64 <= 0 ? 0.0f : std::clamp(static_cast<float>(total) / static_cast<float>(required64), 0.0f, 1.0f);
    // The three roots exclude each other, so exactly one outcome is switched on. An unfinished
    // order leads to the time-is-over part even when the stars would have sufficed.
    const bool completed = AllOrdersCompleted.Value();
    SetActive(_onCompleteRoot, completed && MinRatingReached.Value());
    SetActive(_onFailRoot, completed && !MinRatingReached.Value());
    SetActive(_onTimeIsOver, !completed);
}

void UiOrderResultPresenter::Awake() {
    // Fill may set the data as soon as it has switched the row on, so the listener has to be in
    // place by Awake; Start could be too late.
    if ((_listened = _model)) _listened->Data.AddListener<&UiOrderResultPresenter::OnData>(this);
}

void UiOrderResultPresenter::OnDestroy() {
    if (UiOrderResultModel* model = _listened.Get()) model->Data.RemoveListener<&UiOrderResultPresenter::OnData>(this);
}

void UiOrderResultPresenter::OnData(const OrderResultData& data) {
    UiOrderResultView* view = _view.Get();
    if (!view) return;
    SetText(view->_titleOutput, data.Title);
    SetText(view->_currentRatingOutput, std::to_string(data.CurrentRating));
    SetText(view->_minRatingOutput, "/" + std::to_string(data.MinRating));
    if (engine::Image* bar = view->_progressBar.Get()) bar->fillAmount = Share(data.CurrentRating, data.MinRating);
    // Reaching the minimum exactly counts as passed: 2 of 2 shows the check, 1 of 2 the other
    // picture.
    if (engine::Image* check = view->_checkIcon.Get()) check->sprite = data.CurrentRating >= data.MinRating ? view->_check : view->_uncheck;
    if (engine::Image* icon = view->_productIcon.Get()) {
        icon->sprite = data.Icon;
        // A row of an order without lines has no item to show.
        icon->gameObject().SetActive(data.Icon.Get() != nullptr);
    }
}

void UiCriticRewardWindowModel::DumpProperties(nlohmann::json& properties) const {
    const std::optional<CriticRewardData>& data = Data.Value();
    // Before the first reward there is no data, which is written as an explicit null so that the
    // property is still present in the output.
    if (!data) {
        properties["Data"] = nullptr;
        return;
    }
    // Only the numbers are written; the icons and the reward's currency are left out.
    properties["Data"] = {{"NewLevel", data->NewLevel},
                          {"AdditiveIncomePercent", data->AdditiveIncomePercent},
                          {"Reward", data->LootReward.amount}};
}

// ---- reward window ----------------------------------------------------------------

::Core::DependencyManagement::SingleContainer<UiCriticRewardWindowModel>& UiCriticRewardWindowModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<UiCriticRewardWindowModel>();
}

void UiCriticRewardWindowModel::Awake() {
    Close.AddListener<&UiCriticRewardWindowModel::OnClose>(this);
    Container().Attach(this);
}

void UiCriticRewardWindowModel::OnDestroy() {
    Close.RemoveListener<&UiCriticRewardWindowModel::OnClose>(this);
    Container().Detach(this);
    AViewModel::OnDestroy();
}

void UiCriticRewardWindowPresenter::Awake() {
    // Without a model nothing is subscribed, and _listened stays empty, so OnDestroy has nothing
    // to undo.
    if (!(_listened = _model)) return;
    _listened->Data.AddListener<&UiCriticRewardWindowPresenter::OnData>(this);
    _listened->Close.AddListener<&UiCriticRewardWindowPresenter::OnClose>(this);
}

void UiCriticRewardWindowPresenter::OnDestroy() {
    if (UiCriticRewardWindowModel* model = _listened.Get()) {
        model->Data.RemoveListener<&UiCriticRewardWindowPresenter::OnData>(this);
        model->Close.RemoveListener<&UiCriticRewardWindowPresenter::OnClose>(this);
    }
}

void UiCriticRewardWindowPresenter::OnClose() {
    // ClaimSequence opened the map for the claim, so closing the reward window puts it away; a map
    // that is already hidden is left alone.
    if (LevelsMap::LevelsMapModel* map = LevelsMap::LevelsMapModel::Container().Resolve(true).Get(); map && map->Visible.Value())
        map->Hide();
}

void UiCriticRewardWindowPresenter::OnData(const std::optional<CriticRewardData>& data) {
    UiCriticRewardWindowView* view = _view.Get();
    // Data can be set to nothing; the view then keeps its last contents.
    if (!data || !view) return;
    // The old level is not stored but derived, on the rule that a reward raises the level by one:
    // a NewLevel of 3 shows 2 and 3.
    SetText(view->_previousLevelText, std::to_string(data->NewLevel - 1));
    SetText(view->_newLevelText, std::to_string(data->NewLevel));
    SetText(view->_incomePercentText, "+" + std::to_string(data->AdditiveIncomePercent) + "%");
    if (engine::Image* image = view->_restaurantVisualIcon.Get()) image->sprite = data->VisualIcon;
    if (engine::Image* image = view->_restaurantDesignIcon.Get()) image->sprite = data->DesignIcon;
    // A NewLevel of 3 lights the stars at 0, 1 and 2, and a level above the number of stars lights
    // them all. The index is made signed for the comparison, so a negative level lights none
    // instead of turning into a huge unsigned number.
    for (size_t i = 0; i < view->_stars.size(); ++i)
        if (engine::Image* star = view->_stars[i].Get())
            star->sprite = static_cast<int64_t>(i) < data->NewLevel ? view->_activeStarView : view->_inactiveStarView;
    SetText(view->_lootRewardText, std::to_string(data->LootReward.amount));
    // CurrencyIcon may return null, and the image then loses its old picture rather than keeping
    // one from an earlier reward.
    if (engine::Image* image = view->_lootRewardIcon.Get()) image->sprite.Reset(CurrencyIcon(data->LootReward));
}

}  // namespace Modules::RestaurantCritic
