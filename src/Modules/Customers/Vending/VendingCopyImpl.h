/*
 * Runs a vending counter's sales from spawn to departure. The spawner takes a customer from the
 * pool and initialises it, which starts the checkout state and puts the customer in the counter's
 * line. From then on each customer's Update asks its current state for a target. That call also
 * does the state's work: it moves the place in line, picks units, pays, and finally hands the
 * customer back to the pool at its spawn point. Counter and customers share the queue and each
 * customer's QueueOffset, so the counter must be registered before the first customer is
 * initialised.
 */
#pragma once
// The bodies of the vending set's templates; each copy's source instantiates them for its copy.
#include <algorithm>
#include <cmath>

#include "Core/MVVM/ViewModelUtil.h"
#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Modules/Customers/Vending/VendingSet.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace Modules::Customers::Vending {

namespace detail {
// Yields the invoker's view model only when it is the registered player's own. Both zone handlers
// take null as "ignore this signal", which covers a missing invoker, a missing player and anybody
// else walking in.
inline ::Core::MVVM::AViewModel* PlayerVM(const TriggerSystem::SignalTrigger& signal) {
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    if (!invoker) return nullptr;
    Player::ModelPlayer* player = Player::ModelPlayer::Container().Resolve(true).Get();
    ::Core::MVVM::AViewModel* vm = invoker->VM();
    return player && vm == static_cast<::Core::MVVM::AViewModel*>(player) ? vm : nullptr;
}
// CashierSleepTime is written and compared on this clock; a value from another clock must not be
// mixed in.
inline float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }
// Height is left out, so an exit point lying above or below the customer's own position can still
// be reached.
inline float Horizontal(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace detail

// ---- counter ----

template <class C>
void VendingCashboxT<C>::Fields(engine::FieldVisitor& v) {
    VMNodeProvider::Fields(v);
    v.Field("cashierSleepAllowed", cashierSleepAllowed);
    v.Field("product", product);
    v.Field("productSpawnPoint", productSpawnPoint);
    v.Field("step", step);
    v.Field("hitAnimation", hitAnimation);
    v.Field("cashierActiveTime", cashierActiveTime);
    v.Field("nodeCashier", nodeCashier);
    v.Field("nodeCashierUpgrade", nodeCashierUpgrade);
    v.Field("queueSpline", queueSpline);
    v.Field("batchLootable", batchLootable);
    v.Field("activatorAnimation", activatorAnimation);
    v.Field("itemCost", itemCost);
    v.Field("waitSleep", waitSleep);
}

template <class C>
void VendingCashboxT<C>::Properties(::Core::MVVM::PropertyVisitor& v) {
    VMNodeProvider::Properties(v);
    v.Property("CashierActive", CashierActive);
    v.Property("CashierAwake", CashierAwake);
    v.Property("SellCooldown", SellCooldown);
    v.Property("HasQueue", HasQueue);
    v.Property("IsWorking", IsWorking);
    v.Property("ChannelTriggerServe", ChannelTriggerServe);
    v.Property("ChannelTriggerCashier", ChannelTriggerCashier);
    // These last three belong to progression nodes, not to the counter, and are passed as
    // pointers; the first two are null when nodeCashier is unset.
    v.Property("CashierLevel", CashierLevel());
    v.Property("CashierHired", CashierHired());
    v.Property("CashierUpgraded", CashierUpgraded());
}

template <class C>
void VendingCashboxT<C>::Awake() {
    // From here on customers can resolve the counter through CashboxRef, which their Init and
    // checkout depend on.
    Container().Attach(static_cast<typename C::Cashbox*>(this));
    if (auto* level = CashierLevel()) level->template AddListener<&VendingCashboxT::OnCashierLevel>(this);
    ChannelTriggerServe.template AddListener<&VendingCashboxT::OnTriggerServe>(this);
    ChannelTriggerCashier.template AddListener<&VendingCashboxT::OnTriggerCashier>(this);
    // Measured once, so a spline changed later keeps its old length here. It is 0 without a
    // spline, which is why every division by it is guarded.
    SplineLength = queueSpline.Get() ? queueSpline.Get()->CalculateLength() : 0.0f;
}

// The set holds the counter only while it is enabled, whereas the single container holds it from
// Awake to OnDestroy.
template <class C>
void VendingCashboxT<C>::OnEnable() { Set().Add(static_cast<typename C::Cashbox*>(this)); }
template <class C>
void VendingCashboxT<C>::OnDisable() { Set().Remove(static_cast<typename C::Cashbox*>(this)); }

template <class C>
void VendingCashboxT<C>::OnDestroy() {
    Container().Detach(static_cast<typename C::Cashbox*>(this));
    // Undoes Awake's subscriptions one by one. The level is looked up again through nodeCashier,
    // so that reference must still name the node it named in Awake, or the listener stays on the
    // old one.
    if (auto* level = CashierLevel()) level->template RemoveListener<&VendingCashboxT::OnCashierLevel>(this);
    ChannelTriggerServe.template RemoveListener<&VendingCashboxT::OnTriggerServe>(this);
    ChannelTriggerCashier.template RemoveListener<&VendingCashboxT::OnTriggerCashier>(this);
    VMNodeProvider::OnDestroy();
}

// A level change opens a fresh awake period, whatever the new level is: at 100 s with a roll of 22
// the cashier may sleep from 122 s. CashierSleepTime starts at 0, so without this a newly hired
// cashier would be asleep wherever sleeping is allowed.
template <class C>
void VendingCashboxT<C>::OnCashierLevel(const int32_t&) {
    CashierSleepTime = detail::Now() + cashierActiveTime.Roll();
}

template <class C>
void VendingCashboxT<C>::OnTriggerServe(const TriggerSystem::SignalTrigger& signal) {
    // Only the edges matter: Enter switches the visit on, and what is left after Stay is dropped
    // switches it off.
    if (signal.State() == TriggerSystem::TriggerState::Stay) return;
    ::Core::MVVM::AViewModel* vm = detail::PlayerVM(signal);
    if (!vm) return;
    const bool enter = signal.State() == TriggerSystem::TriggerState::Enter;
    // The flag is looked up by name on the player's view model. When it isn't found only the
    // animation is lost; the visit below still counts.
    if (auto* flag = ::Core::MVVM::ViewModelUtil::GetData<bool>(vm, activatorAnimation)) flag->SetValue(enter);
    _isVisit = enter;
}

template <class C>
void VendingCashboxT<C>::OnTriggerCashier(const TriggerSystem::SignalTrigger& signal) {
    // Standing in the zone doesn't prolong the awake time; the player has to leave and come in
    // again.
    if (signal.State() != TriggerSystem::TriggerState::Enter) return;
    ::Core::MVVM::AViewModel* vm = detail::PlayerVM(signal);
    if (!vm) return;
    // Replaces the end time and adds nothing to what was left, so repeated visits don't pile up.
    // CashierActive itself follows at the counter's next Update.
    CashierSleepTime = detail::Now() + cashierActiveTime.Roll();
    if (auto* hit = ::Core::MVVM::ViewModelUtil::GetCommand(vm, hitAnimation)) hit->Emit();
    CashierAwake.Emit();
}

template <class C>
float VendingCashboxT<C>::Cooldown() const {
    if (!nodeCashierUpgrade.node.Get()) return 0.0f;
    // A negative table value counts as 0, which RunService takes as a sale that ends at once.
    return std::max(nodeCashierUpgrade.Value().cooldown, 0.0f);
}

// The player in the serve zone is enough, even with no cashier hired or with him asleep. Otherwise
// it takes a level of at least 1 and CashierActive as the last Update left it.
template <class C>
bool VendingCashboxT<C>::HasCashier() const {
    if (_isVisit) return true;
    auto* level = CashierLevel();
    return level && level->Value() >= 1 && CashierActive.Value();
}

// Puts the customer at the far end of the spline. No duplicate is looked for, so a customer must
// join once per visit, as the checkout state's Enter does.
template <class C>
void VendingCashboxT<C>::Enqueue(Customer& customer) {
    customer.QueueOffset = SplineLength;
    HasQueue.SetValue(true);
    CustomerQueue.emplace_back(&customer);
}

template <class C>
bool VendingCashboxT<C>::Dequeue(Customer& customer) {
    const int index = IndexOf(customer);
    if (index < 0) return false;
    // Nobody behind needs a message: places are worked out from the index and the customer ahead,
    // so the line closes up by itself.
    CustomerQueue.erase(CustomerQueue.begin() + index);
    HasQueue.SetValue(!CustomerQueue.empty());
    IsWorking.SetValue(false);
    SellCooldown.SetValue(0.0f);
    return true;
}

// Compares addresses, not contents. The -1 for a customer outside the line also passes the "<= 0"
// tests in GetQueuePoint and CanService, so those callers treat it like the front.
template <class C>
int VendingCashboxT<C>::IndexOf(const Customer& customer) const {
    for (size_t i = 0; i < CustomerQueue.size(); ++i)
        if (CustomerQueue[i].Get() == &customer) return static_cast<int>(i);
    return -1;
}

// Advances the customer's QueueOffset as well as reading it, so call it once per frame and
// customer. The front slides towards 0 at one unit per second and each one behind stays one unit
// after its neighbour. On a spline of length 10, four seconds after the front joined, the offsets
// are 6, 7 and 8, and the second customer's point lies at 0.7 of the spline.
template <class C>
glm::vec3 VendingCashboxT<C>::GetQueuePoint(Customer& customer) {
    const int i = IndexOf(customer);
    // The front test comes before the blocking test, so a blocking customer holds its offset, and
    // with it everyone behind, only until those ahead have left.
    if (i <= 0) {
        customer.QueueOffset = std::max(customer.QueueOffset - engine::Time::deltaTime(), 0.0f);
    } else if (!customer.IsBlocking.Value()) {
        if (Customer* ahead = CustomerQueue[static_cast<size_t>(i - 1)].Get()) customer.QueueOffset = ahead->QueueOffset + 1.0f;
    }
    engine::SplineContainer* spline = queueSpline.Get();
    if (!spline) return transform().position();
    // A spline without length is its start.
    return spline->EvaluatePosition(SplineLength > 0.0f ? customer.QueueOffset / SplineLength : 0.0f);
}

// Offset 0 is the front, so the tangent runs towards the back of the line and is negated to face
// the counter. The place comes from the index times step, not from QueueOffset: index 2 with step
// 1 on length 10 samples 0.2. The result isn't normalised and may be zero, which the caller tests.
template <class C>
glm::vec3 VendingCashboxT<C>::GetLookDirection(const Customer& customer) const {
    engine::SplineContainer* spline = queueSpline.Get();
    if (!spline) return -transform().forward();
    const float i = static_cast<float>(IndexOf(customer));
    return -spline->EvaluateTangent(SplineLength > 0.0f ? step * i / SplineLength : 0.0f);
}

template <class C>
bool VendingCashboxT<C>::CanService(const Customer& customer) const {
    return HasCashier() && IndexOf(customer) <= 0;
}

// The counter keeps no clock of its own; the customer passes its accumulated seconds. With a
// cooldown of 2, a serviceTime of 0.5 publishes 0.25, and 2 or more returns true. An unstaffed
// counter returns false and leaves the shown progress as it was.
template <class C>
bool VendingCashboxT<C>::RunService(float serviceTime) {
    if (!HasCashier()) return false;
    IsWorking.SetValue(true);
    const float cooldown = Cooldown();
    // A cooldown of 0 must not reach the division; it counts as finished.
    const float progress = cooldown > 0.0f ? serviceTime / cooldown : 1.0f;
    SellCooldown.SetValue(progress);
    return progress >= 1.0f;
}

// Null means that no unit can be handed out now and the order stays open. Without a spawn point
// the item stays where it was spawned. The caller has to pass it on, as AddToCart does.
template <class C>
Stacking::Core::VMStackable* VendingCashboxT<C>::SpawnProduct() {
    Stacking::Core::StackableDefinition* type = product.Get();
    if (!type) return nullptr;
    Stacking::Core::VMStackable* item = type->Spawn();
    if (item)
        if (engine::Transform* at = productSpawnPoint.Get()) item->transform().SetPositionAndRotation(at->position(), at->rotation());
    return item;
}

template <class C>
void VendingCashboxT<C>::Pay(const engine::Transform& source, int32_t amount) {
    // Without a batch no coins appear, yet the sale still completes.
    if (Looting::ModelLootableBatch* coins = batchLootable.Get()) coins->Append(source, amount);
}

template <class C>
void VendingCashboxT<C>::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    // A negative value means the count has not begun. It starts when the scene manager reports
    // Ready, or at once if there is no manager.
    if (_blockingFrom < 0.0) {
        auto* manager = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true).Get();
        if (!manager || manager->Ready.Value()) _blockingFrom = now;
    }
    if (waitSleep && _blockingFrom >= 0.0 && now - _blockingFrom > 30.0 && !CustomerQueue.empty()) {
        // Disarmed before anything else, so the event happens once.
        waitSleep = false;
        // The upper bound is exclusive, so the draw is 2, 3 or 4, cut down to the last customer in
        // line. With three waiting it is index 2; with one it is index 0, where GetQueuePoint
        // ignores the block.
        const int index = std::min(engine::Random::Range(2, 5), static_cast<int>(CustomerQueue.size()) - 1);
        if (Customer* blocking = CustomerQueue[static_cast<size_t>(index)].Get()) blocking->IsBlocking.SetValue(true);
    }
    CashierActive.SetValue(!cashierSleepAllowed.Ok() || detail::Now() < CashierSleepTime);
    // RunService only ever switches IsWorking on, so a cashier who dozes off during a sale has to
    // be cleared here.
    if (!CashierActive.Value()) IsWorking.SetValue(false);
}

// ---- customer ----

template <class C>
void VendingCustomerT<C>::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("skinAmount", skinAmount);
    v.Field("stack", stack);
}

template <class C>
void VendingCustomerT<C>::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Speed", Speed);
    v.Property("Skin", Skin);
    v.Property("CartAmount", CartAmount);
    v.Property("BubbleVisible", BubbleVisible);
    v.Property("OrderIcon", OrderIcon);
    v.Property("OrderLabel", OrderLabel);
    v.Property("OrderVisible", OrderVisible);
    v.Property("NoSeatVisible", NoSeatVisible);
    v.Property("ExitVisible", ExitVisible);
    v.Property("IsBlocking", IsBlocking);
    v.Property("IsSitting", IsSitting);
    v.Property("IsBuying", IsBuying);
    v.Property("IsRaging", IsRaging);
    v.Property("Pick", Pick);
    v.Property("IsHolding", IsHolding());
}

// The spawner counts this set against its maximum, so a customer that is disabled frees a place
// for the next one.
template <class C>
void VendingCustomerT<C>::OnEnable() { Set().Add(static_cast<typename C::Customer*>(this)); }
template <class C>
void VendingCustomerT<C>::OnDisable() { Set().Remove(static_cast<typename C::Customer*>(this)); }

// Looked up on first use and kept; while none is found, each call searches again.
template <class C>
engine::NavMeshAgent* VendingCustomerT<C>::Agent() {
    if (!_agent.Get()) _agent = GetComponent<engine::NavMeshAgent>();
    return _agent.Get();
}

template <class C>
float VendingCustomerT<C>::ArrivalRadius() {
    engine::NavMeshAgent* agent = Agent();
    return std::max(agent ? agent->stoppingDistance : 0.0f, 0.1f);
}

// Starts a visit on a copy that may have served before, so whatever the last visit left behind and
// the next one reads must be reset here. It needs a registered counter for the product icon and
// for joining the line.
template <class C>
void VendingCustomerT<C>::Init(typename C::Customer& templateCustomer, typename C::SpawnPoint& spawnPoint, int32_t amount) {
    Template = &templateCustomer;
    SpawnPoint = &spawnPoint.transform();
    OrderAmount = amount;
    BubbleVisible.SetValue(true);
    OrderVisible.SetValue(true);
    NoSeatVisible.SetValue(false);
    ExitVisible.SetValue(false);
    // A blocking customer of an earlier visit would stop the line for good.
    IsBlocking.SetValue(false);
    IsRaging.SetValue(false);
    IsBuying.SetValue(false);
    // The upper bound is exclusive: the default of 5 gives skins 0 to 4, and a skinAmount of 0 or
    // less gives skin 0.
    Skin.SetValue(engine::Random::Range(0, std::max(skinAmount, 1)));
    CartAmount.SetValue(0);
    Cashbox& cashbox = CashboxRef();
    Stacking::Core::StackableDefinition* type = cashbox.product.Get();
    OrderIcon.SetValue(type ? type->icon : engine::Ref<engine::Sprite>());
    OrderLabel.SetValue(engine::Format("{0}", OrderAmount));
    CheckSum = 0;
    const glm::vec3 at = spawnPoint.transform().position();
    // The agent is warped along with the transform; otherwise it would still hold its position
    // from the previous visit.
    if (engine::NavMeshAgent* agent = Agent()) agent->Warp(at);
    transform().SetPositionAndRotation(at, spawnPoint.transform().rotation());
    // Must follow the resets above: the checkout state works from OrderAmount, CheckSum and the
    // position.
    Fsm.Init(static_cast<typename C::Customer&>(*this), Reuse<typename C::Checkout>());
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info(std::string("Customer spawned: ") + C::LogName + " (" + std::to_string(Set().Count()) + ")");
}

template <class C>
template <class S>
std::shared_ptr<typename C::StateBase> VendingCustomerT<C>::Reuse() {
    std::shared_ptr<S>* slot = nullptr;
    // Has to be a compile-time choice, because the two slots have different types and the untaken
    // assignment would not compile.
    if constexpr (std::is_same_v<S, typename C::Checkout>) slot = &_checkout;
    else slot = &_exit;
    // Overwriting in place keeps the allocation and sets Progress back to 0. With the old value a
    // returning customer's sale could end as soon as it began.
    if (*slot) **slot = S();
    else *slot = std::make_shared<S>();
    return *slot;
}

// Moves one unit from the order to the bill. An order of 3 at an itemCost of 5 ends with
// OrderAmount 0, CartAmount 3 and CheckSum 15. Without a stack the item is removed but still
// counted and charged.
template <class C>
void VendingCustomerT<C>::AddToCart(Stacking::Core::VMStackable& item) {
    if (Stacking::Core::VMStack* s = stack.Get()) s->Append(item);
    else item.Remove();
    --OrderAmount;
    CheckSum += CashboxRef().itemCost;
    CartAmount.SetValue(CartAmount.Value() + 1);
    OrderLabel.SetValue(engine::Format("{0}", OrderAmount));
    OrderVisible.SetValue(OrderAmount > 0);
    Pick.Emit();
}

template <class C>
void VendingCustomerT<C>::Unload() {
    // The customer is still in the set at this point, hence the minus one.
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info(std::string("Customer left: ") + C::LogName + " (" + std::to_string(std::max(Set().Count() - 1, 0)) + ")");
    // Template must be the one the customer was spawned from, since it selects the pool to return
    // to. A customer without one is only deactivated.
    if (typename C::Customer* t = Template.Get())
        ::Core::Pooling::PoolingExt::RemovePoolable(*t, static_cast<typename C::Customer*>(this));
    else gameObject().SetActive(false);
}

template <class C>
void VendingCustomerT<C>::Update() {
    if (!Fsm.IsInitialized()) return;
    engine::NavMeshAgent* agent = Agent();
    // Off the navigation mesh the state doesn't run either, so the customer neither picks nor pays
    // until it is back on it.
    if (!agent || !agent->isOnNavMesh()) return;
    const glm::vec3 velocity = agent->velocity();
    Speed.SetValue(agent->speed > 0.0f ? glm::length(velocity) / agent->speed : 0.0f);
    // Slow or standing customers are left alone, so this doesn't fight the turn towards the
    // counter made in checkout. Each frame blends in a tenth of the velocity: facing (0,0,1) and
    // moving at (2,0,0) gives (0.2,0,0.9).
    if (glm::length(velocity) > 0.5f) {
        const glm::vec3 forward = transform().forward();
        const glm::vec3 target(velocity.x, 0.0f, velocity.z);
        transform().SetForward(forward + (target - forward) * 0.1f);
    }
    // GetTarget may change the state, so this copy of the pointer keeps the running one alive
    // until the call returns.
    std::shared_ptr<typename C::StateBase> state = Fsm.State();
    const glm::vec3 goal = state->GetTarget();
    if (!gameObject().activeInHierarchy()) return;  // unloaded by its state
    if (agent->enabled()) agent->SetDestination(goal);
}

// ---- states ----

template <class C>
glm::vec3 VendingStateT<C>::GetTarget() {
    // A state that doesn't override this keeps the customer where it stands.
    return this->Subject().transform().position();
}

template <class C>
void VendingCheckoutT<C>::Enter() {
    this->Subject().CashboxRef().Enqueue(this->Subject());
}

// Has two phases: picking while OrderAmount is above 0, then paying. Each path returns the place
// in line, so the customer keeps moving up in both.
template <class C>
glm::vec3 VendingCheckoutT<C>::GetTarget() {
    auto& customer = this->Subject();
    auto& cashbox = customer.CashboxRef();
    const glm::vec3 place = cashbox.GetQueuePoint(customer);
    const glm::vec3 position = customer.transform().position();
    if (customer.OrderAmount > 0) {
        const float distance = glm::length(place - position);
        if (distance <= 1.0f) {
            const glm::vec3 look = cashbox.GetLookDirection(customer);
            // A zero vector has no direction to turn to.
            if (glm::dot(look, look) > 0.0f)
                customer.transform().SetRotation(engine::Mathf::Slerp(customer.transform().rotation(),
                                                                         engine::Mathf::LookRotation(look),
                                                                         engine::Time::deltaTime()));
        }
        // Hands over at most one unit per frame, so an order of 3 takes at least three frames. The
        // player in the serve zone is enough for this step, even with the cashier asleep.
        if (cashbox.CanService(customer) && distance <= customer.ArrivalRadius())
            if (Stacking::Core::VMStackable* item = cashbox.SpawnProduct()) customer.AddToCart(*item);
        return place;
    }
    // Only the front pays: a customer further back whose order is full waits its turn.
    if (cashbox.IndexOf(customer) > 0) return place;
    // Runs for the front customer on every frame of the payment phase, including those spent
    // waiting for the cashier to wake.
    Progress += engine::Time::deltaTime();
    // Stricter than picking: the player's presence alone doesn't help here, the cashier has to be
    // awake.
    if (!cashbox.IsActive()) {
        customer.IsRaging.SetValue(true);
        return place;
    }
    customer.IsRaging.SetValue(false);
    if (!cashbox.RunService(Progress)) {
        customer.IsBuying.SetValue(true);
        return place;
    }
    customer.IsBuying.SetValue(false);
    cashbox.Pay(customer.transform(), customer.CheckSum);
    // Leaving the line before the state changes lets the next customer become the front while this
    // one walks off.
    cashbox.Dequeue(customer);
    this->ChangeState(customer.template Reuse<typename C::Exit>());
    return place;
}

template <class C>
void VendingExitT<C>::Enter() {
    auto& customer = this->Subject();
    // The bubble stays up; only its content changes from the order to the exit sign.
    customer.BubbleVisible.SetValue(true);
    customer.OrderVisible.SetValue(false);
    customer.NoSeatVisible.SetValue(false);
    customer.ExitVisible.SetValue(true);
}

template <class C>
glm::vec3 VendingExitT<C>::GetTarget() {
    auto& customer = this->Subject();
    engine::Transform* exit = customer.SpawnPoint.Get();
    // With the spawn point gone there is nowhere to walk to, so the customer leaves from where it
    // stands.
    if (!exit) {
        customer.Unload();
        return customer.transform().position();
    }
    const glm::vec3 goal = exit->position();
    if (detail::Horizontal(goal, customer.transform().position()) < customer.ArrivalRadius()) {
        // Emptied before going back to the pool, so that the next visit doesn't start with this
        // one's goods.
        if (Stacking::Core::VMStack* s = customer.stack.Get()) s->Clear();
        customer.Unload();
    }
    // Also returned after Unload; the customer's Update drops it once the object is inactive.
    return goal;
}

// ---- spawner ----

template <class C>
void VendingSpawnerT<C>::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("maxAmount", maxAmount);
    v.Field("demand", demand);
    v.Field("timer", timer);
    v.Field("customerTemplate", customerTemplate);
    v.Field("spawnAfterBuy", spawnAfterBuy);
}

// Spawns at most one customer per frame, after every gate has passed. An unset spawnAfterBuy or a
// maxAmount without a node means that nobody comes at all.
template <class C>
void VendingSpawnerT<C>::Update() {
    Progression::ProgressionNode* node = spawnAfterBuy.Get();
    if (!node || node->Progress.Value() < 1) return;
    if (!maxAmount.node.Get() || C::Customer::Set().Count() >= maxAmount.Value()) return;
    if (timer.IsWaiting()) return;
    const auto& points = C::SpawnPoint::Set().Items();
    if (points.empty()) {
        // Warned once per spawner, as this branch would otherwise log on every frame.
        if (!_warnedNoPoint)
            engine::Log::Warning(std::string(C::LogName) + " spawner " + gameObject().name() +
                                     " has no enabled spawn point: no customer comes.",
                                 this);
        _warnedNoPoint = true;
        return;
    }
    typename C::Customer* templateCustomer = customerTemplate.Get();
    typename C::SpawnPoint* point = points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))].Get();
    if (!templateCustomer || !point) return;
    // The pool gets the most customers out at once at the first spawn under this maximum, so a
    // second customer in line copies nothing.
    if (const int32_t max = maxAmount.Value(); max > _reserved) {
        // Remembered so that only a higher maximum reserves again: 4 and then 6 reserves twice,
        // and falling back to 4 does nothing.
        _reserved = max;
        ::Core::Pooling::PrefabPool<typename C::Customer>::Instance(*templateCustomer).Reserve(static_cast<size_t>(max));
    }
    // Without a demand node each customer orders one unit.
    const int32_t amount = demand.node.Get() ? demand.Value().Roll() : 1;
    typename C::Customer& customer = ::Core::Pooling::PoolingExt::SpawnPoolable(*templateCustomer);
    // A first copy of a template kept inactive comes inactive.
    if (!customer.gameObject().activeSelf()) customer.gameObject().SetActive(true);
    customer.Init(*templateCustomer, *point, amount);
    // Restarted only after a spawn, so an attempt stopped by an earlier check is repeated on the
    // next frame without a new wait.
    timer.Reset();
}

}  // namespace Modules::Customers::Vending
