// The critic's bubble, its rows and the table zone.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/RestaurantCritic/CriticPresenter.h"
#include "Modules/RestaurantCritic/CriticTrigger.h"
#include "Modules/RestaurantCritic/CriticView.h"
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"
#include "Modules/RestaurantCritic/UiCriticProductPresenter.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::CriticView, "CriticView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::CriticPresenter, "CriticPresenter");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::CriticTrigger, "CriticTrigger");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticProductModel, "UiCriticProductModel");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticProductView, "UiCriticProductView");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::UiCriticProductPresenter, "UiCriticProductPresenter");

namespace Modules::RestaurantCritic {

// ---- bubble row ---------------------------------------------------------------

void UiCriticProductPresenter::Awake() {
    // The model is remembered so that OnDestroy unsubscribes from the one that was listened to,
    // whatever _model holds by then.
    if ((_listened = _model)) _listened->Data.AddListener<&UiCriticProductPresenter::OnData>(this);
}

void UiCriticProductPresenter::OnDestroy() {
    if (UiCriticProductModel* model = _listened.Get()) model->Data.RemoveListener<&UiCriticProductPresenter::OnData>(this);
    // The order line is shared and can outlive this row, so a listener left on it would call a
    // destroyed presenter.
    if (_installedData) _installedData->RequiredCount.RemoveListener<&UiCriticProductPresenter::OnRequiredCount>(this);
    _installedData.reset();
}

void UiCriticProductPresenter::OnData(const std::shared_ptr<OrderProductData>& data) {
    if (!data) return;
    // A reused row is handed a new line while still listening to its last one. Without this
    // removal the old line's count would go on rewriting the text and the active state of a row
    // that now shows something else.
    if (_installedData) _installedData->RequiredCount.RemoveListener<&UiCriticProductPresenter::OnRequiredCount>(this);
    _installedData = data;
    const Stacking::Core::StackableDefinition* type = data->Definition();
    if (UiCriticProductView* view = _view.Get())
        view->UpdateView(type ? type->icon.Get() : nullptr, "x" + std::to_string(data->RequiredCount.Value()));
    data->RequiredCount.AddListener<&UiCriticProductPresenter::OnRequiredCount>(this);
}

void UiCriticProductPresenter::OnRequiredCount(const int32_t& count) {
    if (UiCriticProductView* view = _view.Get()) view->UpdateText("x" + std::to_string(count));
    // A finished line takes its row out of the bubble: a count going from 2 to 1 shows "x1", and
    // the next step to 0 hides the row. The count listener stays attached, so a later positive
    // count would show it again.
    gameObject().SetActive(count > 0);
}

// ---- bubble view --------------------------------------------------------------

void CriticView::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_showViewDuration", _showViewDuration);
    v.Field("_hideViewDuration", _hideViewDuration);
    v.Field("_productPrefab", _productPrefab);
    v.Field("_uiParent", _uiParent);
    v.Field("_productViewRoot", _productViewRoot);
    v.Field("_canvas", _canvas);
    v.Field("_pointer", _pointer);
}

void CriticView::Awake() {
    if (engine::Transform* parent = _uiParent.Get()) {
        // The authored scale has to be read before it is zeroed on the next line, since Show grows
        // the bubble back to this value.
        _defaultScale = parent->localScale();
        parent->SetLocalScale(glm::vec3(0.0f));
        parent->gameObject().SetActive(false);
    }
    if (engine::Canvas* canvas = _canvas.Get()) {
        // The offset is measured while the canvas is still a child. Once detached, the canvas no
        // longer follows the view's position, active state or destruction, so LateUpdate,
        // SetCanvasActive and OnDestroy each take over one of these.
        _canvasOffset = canvas->transform().position() - transform().position();
        canvas->transform().SetParent(nullptr, true);
    }
    _visible = false;
}

void CriticView::LateUpdate() {
    // With the view at (2, 0, 3) and the canvas at (2, 4, 3) in Awake, the offset is (0, 4, 0); a
    // view that walks to (5, 0, 3) puts its canvas at (5, 4, 3).
    if (engine::Canvas* canvas = _canvas.Get()) canvas->transform().SetPosition(transform().position() + _canvasOffset);
}

void CriticView::OnEnable() { SetCanvasActive(true); }

void CriticView::OnDisable() { SetCanvasActive(false); }

void CriticView::SetCanvasActive(bool active) {
    // Acts on a canvas that is already a root object. One that still has a parent is left to its
    // hierarchy.
    if (engine::Canvas* canvas = _canvas.Get(); canvas && canvas->transform().parent() == nullptr)
        canvas->gameObject().SetActive(active);
}

void CriticView::OnDestroy() {
    if (_sequence) _sequence->Clear();
    // Moves the shown rows in with the spares first, so the loop below destroys both kinds in one
    // pass.
    Clear();
    for (const auto& row : _spareRows)
        if (UiCriticProductModel* model = row.Get()) engine::Engine::Current().Destroy(&model->gameObject());
    _spareRows.clear();
    RemovePointer();
    // As a root object the canvas would otherwise stay in the scene after the view is gone.
    if (engine::Canvas* canvas = _canvas.Get()) engine::Engine::Current().Destroy(&canvas->gameObject());
}

void CriticView::Setup(const CriticOrder& order, engine::Transform* anchor) {
    Clear();
    if (UiCriticProductModel* prefab = _productPrefab.Get()) {
        // Counts the spare entries used up, dead ones included. With three live spares and two
        // order lines, rows 0 and 1 are reused, the count ends at 2 and the erase below leaves one
        // spare. With five lines all three are reused and two rows are instantiated.
        size_t spare = 0;
        for (const auto& line : order.ProductsData()) {
            UiCriticProductModel* model = nullptr;
            while (!model && spare < _spareRows.size()) model = _spareRows[spare++].Get();
            if (model) {
                model->gameObject().SetActive(prefab->gameObject().activeSelf());  // as a new copy comes
            } else {
                engine::GameObject& row = engine::Instantiate(prefab->gameObject(), _productViewRoot.Get());
                model = row.GetComponent<UiCriticProductModel>();
                if (!model) continue;
            }
            _productDisplays.emplace_back(model);
            // Setting the line makes the row's presenter write the icon and count and move its
            // count listener to this line.
            model->Data.SetValue(line);
        }
        _spareRows.erase(_spareRows.begin(), _spareRows.begin() + static_cast<std::ptrdiff_t>(spare));
        _spareRows.reserve(_spareRows.size() + _productDisplays.size());  // room for the rows' return
    }
    if (Pointers::PointerDefinition* pointer = _pointer.Get(); pointer && anchor) {
        pointer->Spawn(*anchor);
        // The anchor is kept because the pointer has to be removed from the same transform it was
        // spawned on, and the critic's table may have changed by then.
        _pointerTarget.Reset(anchor);
    }
}

void CriticView::RemovePointer() {
    // Resetting the target below makes a second call do nothing, so the order's end, ResetBubble
    // and OnDestroy can each call this freely.
    if (Pointers::PointerDefinition* pointer = _pointer.Get(); pointer && _pointerTarget) pointer->Remove(_pointerTarget.Get());
    _pointerTarget.Reset();
}

// The queue is kept and refilled, and its steps capture only this view (their actions fit the
// step's own storage): growing and shrinking the bubble allocates nothing. The queue is cleared
// before the view goes.
void CriticView::Animate(float duration, glm::vec3 target, bool deactivate) {
    // Drops whatever is still queued, including a deactivation left by Hide. Without it, a Show
    // during the shrink would be switched off when the old steps finished.
    if (_sequence) _sequence->Clear();
    engine::Transform* parent = _uiParent.Get();
    if (!parent) return;
    // Starts from the scale the bubble has now, not from a fixed end, so an interrupted animation
    // turns round without a jump: a Hide that arrives at scale 0.4 shrinks from 0.4 to 0 over the
    // full hide duration.
    _animateFrom = parent->localScale();
    _animateTo = target;
    if (!_sequence) _sequence = ::Core::EZTween::EZ::Spawn();
    _sequence->Tween(duration, [this](const ::Core::EZTween::EZData& d) {
        if (engine::Transform* t = _uiParent.Get())
            t->SetLocalScale(_animateFrom + (_animateTo - _animateFrom) * std::clamp(d.QuadOut(), 0.0f, 1.0f));
    });
    // Queued behind the tween, so the bubble stays active and visible until it has shrunk
    // completely.
    if (deactivate)
        _sequence->Call([this] {
            if (engine::Transform* t = _uiParent.Get()) t->gameObject().SetActive(false);
        });
}

void CriticView::Show() {
    if (_visible) return;
    _visible = true;
    // Must be active before it grows, because Awake, ResetBubble and a finished Hide leave it
    // inactive at zero scale.
    if (engine::Transform* parent = _uiParent.Get()) parent->gameObject().SetActive(true);
    Animate(_showViewDuration, _defaultScale, false);
}

void CriticView::Hide() {
    // Ignoring a repeated Hide matters because one visit can report both a completed order and the
    // start of leaving; a second call would restart the shrink.
    if (!_visible) return;
    _visible = false;
    Animate(_hideViewDuration, glm::vec3(0.0f), true);
}

// Rows go hidden to the spares, in their order, for the next order.
void CriticView::Clear() {
    for (const auto& row : _productDisplays)
        if (UiCriticProductModel* model = row.Get()) {
            model->gameObject().SetActive(false);
            _spareRows.push_back(row);
        }
    _productDisplays.clear();
    // Dead references have to go before the sort, whose comparison dereferences each entry without
    // a check.
    std::erase_if(_spareRows, [](const engine::Ref<UiCriticProductModel>& r) { return !r.IsAlive(); });
    // Setup takes spares from the front, so ordering them by sibling index keeps order lines and
    // layout in step: rows with indices 2, 0, 1 are reused as 0, 1, 2.
    std::sort(_spareRows.begin(), _spareRows.end(), [](const auto& a, const auto& b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
}

// The immediate counterpart of Hide, which brings the bubble back to the state Awake left it in.
// The sequence is cleared first because a tween still running would write its own scale over the
// zero set here.
void CriticView::ResetBubble() {
    if (_sequence) _sequence->Clear();
    Clear();
    RemovePointer();
    if (engine::Transform* parent = _uiParent.Get()) {
        parent->SetLocalScale(glm::vec3(0.0f));
        parent->gameObject().SetActive(false);
    }
    _visible = false;
}

// ---- bubble presenter ---------------------------------------------------------

void CriticPresenter::Awake() {
    CriticModel* model = _model.Get();
    if (!model) return;
    // OnDestroy works from this reference, so it removes listeners from the model that received
    // them, and does nothing if Awake found no model.
    _listened.Reset(model);
    model->CurrentOrder.AddListener<&CriticPresenter::OnCurrentOrder>(this);
    model->LeavingStarted.AddListener<&CriticPresenter::OnOrderEnded>(this);
    model->OrderCompleted.AddListener<&CriticPresenter::OnOrderEnded>(this);
}

void CriticPresenter::OnDestroy() {
    CriticModel* model = _listened.Get();
    if (!model) return;
    model->CurrentOrder.RemoveListener<&CriticPresenter::OnCurrentOrder>(this);
    model->LeavingStarted.RemoveListener<&CriticPresenter::OnOrderEnded>(this);
    model->OrderCompleted.RemoveListener<&CriticPresenter::OnOrderEnded>(this);
}

void CriticPresenter::OnOrderEnded() {
    if (CriticView* view = _view.Get()) {
        view->Hide();
        // The guide pointer goes at once, while the bubble is still shrinking.
        view->RemovePointer();
    }
}

void CriticPresenter::OnCurrentOrder(const CriticOrderPtr& order) {
    // A null order is ignored here, as closing the bubble belongs to OnOrderEnded. The task is
    // tied to this object's destruction token, because it resumes after a delay and uses members.
    if (order) PresentOrder(order).Forget(GetCancellationTokenOnDestroy());
}

// The order is taken by value so that the coroutine holds its own pointer across the delay, even
// if the critic drops the order meanwhile. Serving opens only after the bubble has had its full
// grow-in time.
engine::Task<> CriticPresenter::PresentOrder(CriticOrderPtr order) {
    CriticView* view = _view.Get();
    CriticModel* critic = _model.Get();
    if (!view || !critic) co_return;
    CriticCell* table = critic->CellContainer.Get();
    view->Setup(*order, table ? table->UIWorldPoint() : nullptr);
    view->Show();
    co_await engine::Delay(view->ShowViewDuration(), engine::TimeKind::Scaled);
    // Looked up again because the critic may have been destroyed during the wait; the pointer from
    // before it must not be used.
    critic = _model.Get();
    // A countdown that ran out during the grow-in must not reopen serving on a leaving critic.
    if (critic && critic->CurrentOrder.Value() == order && !order->IsCompleted.Value()) critic->CanGetProducts.SetValue(true);
}

// ---- table zone -----------------------------------------------------------------

void CriticTrigger::Start() {
    ChannelTrigger.AddListener<&CriticTrigger::OnTrigger>(this);
    if ((_service = ServiceRestaurantCritic::Container().Resolve(true)))
        _service->CurrentCritic.AddListener<&CriticTrigger::OnCritic>(this);
}

void CriticTrigger::OnDestroy() {
    ChannelTrigger.RemoveListener<&CriticTrigger::OnTrigger>(this);
    if (ServiceRestaurantCritic* service = _service.Get()) service->CurrentCritic.RemoveListener<&CriticTrigger::OnCritic>(this);
    if (CriticModel* critic = _currentCritic.Get()) critic->CanGetProducts.RemoveListener<&CriticTrigger::OnCanGetProducts>(this);
    AViewModel::OnDestroy();
}

void CriticTrigger::OnCritic(const engine::Ref<CriticModel>& critic) {
    // The listener moves from the old critic to the new one, so a critic who has left can no
    // longer open or close this zone.
    if (CriticModel* previous = _currentCritic.Get()) previous->CanGetProducts.RemoveListener<&CriticTrigger::OnCanGetProducts>(this);
    _currentCritic = critic;
    // Cleared before the new subscription, so that nothing carries over from the previous critic.
    _isActive = false;
    if (CriticModel* current = _currentCritic.Get()) current->CanGetProducts.AddListener<&CriticTrigger::OnCanGetProducts>(this);
}

void CriticTrigger::OnTrigger(const TriggerSystem::SignalTrigger& signal) {
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    // Other invokers are ignored entirely, so they neither restart the timer nor hand over items.
    if (!invoker || !dynamic_cast<Player::ModelPlayer*>(invoker->VM())) return;
    switch (signal.State()) {
        case TriggerSystem::TriggerState::Enter: _timer = _dropProductsDelay; return;
        case TriggerSystem::TriggerState::Stay:
            // The delay runs down only while the zone is active; otherwise the timer is held full,
            // so a player already waiting gets a whole delay once serving opens. With a delay of
            // 0.5 and frames of 0.25, the timer goes to 0.25, then 0, and one item is served
            // before it is refilled. A long frame still serves a single item.
            if (_isActive) {
                _timer -= engine::Time::deltaTime();
                if (_timer > 0.0f) return;
                ServeOne();
            }
            _timer = _dropProductsDelay;
            return;
        case TriggerSystem::TriggerState::Exit: return;
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'State')");
}

void CriticTrigger::ServeOne() {
    CriticModel* critic = _currentCritic.Get();
    Player::ModelPlayer* player = Player::ModelPlayer::Container().Resolve(true).Get();
    Stacking::Core::VMStack* stack = player ? player->Stack() : nullptr;
    if (!critic || !stack) return;
    const CriticOrderPtr current = critic->CurrentOrder.Value();
    if (!current) return;
    Stacking::Core::VMStackable* item = nullptr;
    // Accepts an item whose definition matches a line that is not yet completed, so goods for
    // finished lines stay with the player.
    const bool taken = stack->TryExtractQuery(
        [&current](Stacking::Core::VMStackable& candidate) {
            return std::ranges::any_of(current->ProductsData(), [&candidate](const auto& line) {
                return !line->IsCompleted.Value() && line->Definition() == candidate.Definition.Get();
            });
        },
        item);
    if (!taken || !item) return;
    // Type, served order and table are all read before the item is handed over, and the item is
    // not touched after that.
    const Stacking::Core::StackableDefinition* type = item->Definition.Get();
    const CriticOrderPtr served = critic->ServedOrder();
    CriticCell* table = critic->CellContainer.Get();
    // Without a table stack the item is removed instead, so it leaves the player either way.
    if (Stacking::Core::VMStack* tableStack = table ? table->CustomerStack() : nullptr)
        tableStack->Append(*item);
    else
        item->Remove();
    if (!served) return;
    for (const auto& line : served->ProductsData()) {
        if (line->Definition() != type) continue;
        // The count drops after the item has been moved, so listeners that react to it find the
        // handover done. The break lets one item pay for one unit of one line: a count of 3
        // becomes 2.
        line->RequiredCount.SetValue(line->RequiredCount.Value() - 1);
        break;
    }
}

}  // namespace Modules::RestaurantCritic
