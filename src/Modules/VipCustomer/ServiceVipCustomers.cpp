/*
 * Spawns VIP customers on a timer, tracks the live ones and cues the camera for the first. Awake
 * prepares the cells' piles and publishes the service, Start draws the first delay, and each
 * Update then advances the cue, prunes dead entries and runs the timer. When the timer ends,
 * SpawnVipCustomer collects candidates, draws one of each kind, initialises a pooled VIP and hands
 * it to Register, which announces it through LastCustomer. The waiting and destroying states call
 * back through LatestAwaiting and Unregister, so the list of spawned VIPs both limits the spawning
 * and decides who gets the HUD icon.
 */
#include "Modules/VipCustomer/ServiceVipCustomers.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Pooling/PrefabPool.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Core/Utils/Helper.h"
#include "Core/Utils/RandomUtils.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/VipCustomer/RequiredStackable.h"
#include "Modules/VipCustomer/VipCustomerCell.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::VipCustomer::ServiceVipCustomers, "ServiceVipCustomers");

namespace Modules::VipCustomer {

::Core::DependencyManagement::SingleContainer<ServiceVipCustomers>& ServiceVipCustomers::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<ServiceVipCustomers>();
}

void ServiceVipCustomers::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
    v.Field("_customerRotationOnAwait", _customerRotationOnAwait);
    v.Field("_customerRotationSpeedOnAwait", _customerRotationSpeedOnAwait);
    v.Field("_cameraStateDelay", _cameraStateDelay);
    v.Field("_settings", _settings);
    v.Field("_products", _products);
    v.Field("_customerArrivalPoints", _customerArrivalPoints);
    v.Field("_spawnPoints", _spawnPoints);
    v.Field("_lootableDefinition", _lootableDefinition);
}

void ServiceVipCustomers::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("LastCustomer", LastCustomer);
    v.Property("CameraOneShot", CameraOneShot);
    v.Property("IsFirstSpawn", _isFirstSpawn);
}

void ServiceVipCustomers::Awake() {
    ::Core::MVVM::ObservableUtils::ConnectPref(_isFirstSpawn, Key, true);
    // Every cell gets its definition here, locked or not, so a cell unlocked later already has it
    // when a VIP pays into its pile.
    for (const auto& cell : _customerArrivalPoints)
        if (VipCustomerCell* c = cell.Get())
            if (Looting::ModelLootableBatch* pile = c->LootableBatch()) pile->definition = _lootableDefinition;
    const size_t n = _settings._vipCustomerPrefabs.size();
    _usedPrefabs.reserve(n);
    _prefabCandidates.reserve(n);
    _pointCandidates.reserve(_spawnPoints.size());
    _cellCandidates.reserve(_customerArrivalPoints.size());
    _productCandidates.reserve(_products.size());
    // One place more than the maximum, which counts as at least 1 here: a maximum of 3 reserves 4,
    // a maximum of 0 reserves 2.
    _spawnedCustomers.reserve(static_cast<size_t>(std::max(_settings._maxCustomersCount, 1)) + 1);
    Container().Attach(this);
}

// Only the draw happens here; Update counts it down, and only while the node is unlocked.
void ServiceVipCustomers::Start() { _timer = _settings.SpawnDelay().Roll(); }

// Each look's pool gets as many copies as can be out at once (a new round of the bag may draw a
// look that is still out), so no arrival copies a template.
void ServiceVipCustomers::ReserveLooks() {
    // Nothing sets this back, so the pools are filled once per service and a maximum raised later
    // does not enlarge the reserve.
    _looksReserved = true;
    // A negative maximum must become 0 before the cast, or size_t would turn it into a huge number
    // of copies.
    const auto copies = static_cast<size_t>(std::max(_settings.MaxCustomersCount(), 0));
    for (const auto& look : _settings._vipCustomerPrefabs)
        if (VipCustomerModel* prefab = look.Get()) ::Core::Pooling::PrefabPool<VipCustomerModel>::Instance(*prefab).Reserve(copies);
}

void ServiceVipCustomers::OnDestroy() {
    Container().Detach(this);
    AViewModel::OnDestroy();
}

// Adding is idempotent: a VIP already listed keeps its place. The list is updated before
// LastCustomer, so a listener that looks at SpawnedCustomers finds the new VIP there.
void ServiceVipCustomers::Register(VipCustomerModel& customer) {
    if (std::find(_spawnedCustomers.begin(), _spawnedCustomers.end(), engine::Ref<VipCustomerModel>(customer)) ==
        _spawnedCustomers.end())
        _spawnedCustomers.emplace_back(customer);
    // A pooled VIP may come back as the last one: its new visit still notifies.
    if (LastCustomer.Value().Get() == &customer) LastCustomer.Touch();
    else LastCustomer.SetValue(engine::Ref<VipCustomerModel>(customer));
}

// Frees the VIP's slot under the maximum. Dead references go in the same pass, and a VIP not in
// the list is no error. LastCustomer is left as it is.
void ServiceVipCustomers::Unregister(VipCustomerModel& customer) {
    std::erase_if(_spawnedCustomers, [&customer](const engine::Ref<VipCustomerModel>& c) {
        return !c.IsAlive() || c.Get() == &customer;
    });
}

// Register appends, so walking from the back meets the newest VIP first; dead references give null
// and are skipped.
VipCustomerModel* ServiceVipCustomers::LatestAwaiting(const VipCustomerModel* except) const {
    for (auto it = _spawnedCustomers.rbegin(); it != _spawnedCustomers.rend(); ++it)
        if (VipCustomerModel* c = it->Get(); c && c != except && c->IsAwaiting.Value()) return c;
    return nullptr;
}

// The spawn loop and the first-VIP cue. The cue counts only once the level is ready (a prewarm
// spawn would spend its second behind the splash) and not in the frame of the spawn itself.
void ServiceVipCustomers::Update() {
    const float dt = engine::Time::deltaTime();
    // This block stands before the early returns below, so a pending cue goes on counting while
    // the node is locked or the maximum is reached. With a delay of 1.0 and frames of 0.4 seconds
    // the sum goes 0.4, 0.8, 1.2, and the third frame emits.
    if (_cuePending) {
        const auto* scenes = LevelManagement::Manager::ServiceSceneManager::Container.Resolve(true).Get();
        if (!scenes || scenes->Ready.Value()) {
            _cueElapsed += dt;
            if (_cueElapsed >= _cameraStateDelay) {
                _cuePending = false;
                CameraOneShot.Emit();
            }
        }
    }
    // Must come before the size check: a VIP destroyed without Unregister would otherwise hold its
    // slot for good.
    std::erase_if(_spawnedCustomers, [](const engine::Ref<VipCustomerModel>& c) { return !c.IsAlive(); });
    const Progression::ProgressionNode* node = _node.Get();
    if (!node || !node->Unlocked.Value()) return;
    if (!_looksReserved) ReserveLooks();  // at the level's start, or when the lounge opens
    // Compared as signed numbers, so a maximum of 0 or less blocks spawning even with an empty
    // list.
    if (static_cast<int32_t>(_spawnedCustomers.size()) >= _settings.MaxCustomersCount()) return;
    // Overshoot is dropped, not carried over: with 0.25 left and a frame of 0.5 the timer falls to
    // -0.25, and the next delay starts from its full draw.
    if (_timer > 0) _timer -= dt;
    if (_timer > 0) return;
    // Drawn before the attempt and whatever its result, so a spawn that finds no candidate waits a
    // whole delay instead of retrying every frame.
    _timer = _settings.SpawnDelay().Roll();
    (void)SpawnVipCustomer();
}

// With costs 5, 10, 20 and 40, upgradeType 2 and count 3, the loop sums 5 + 10 + 20 = 35 and the
// reward is 105.
int32_t ServiceVipCustomers::CalculateMoneyReward(const Stacking::Core::StackableDefinition* stackable, int32_t upgradeType,
                                                  int32_t count) {
    const Stacking::Core::VMStackable* item = stackable ? stackable->prefab.Get() : nullptr;
    if (!item) throw std::invalid_argument(engine::Format("'{0}' is not <{1}>!", "", "VMStackable"));
    if (upgradeType < 0 || upgradeType > 3)
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'upgradeType')");
    const int64_t costs[4] = {item->cost1, item->cost2, item->cost3, item->cost4};
    int64_t sum = 0;
    for (int32_t i = 0; i <= upgradeType; ++i) sum += costs[i];
    const int64_t reward = sum * static_cast<int64_t>(count);
    // The clamp must precede the cast: a reward of 3000000000 becomes 2147483647 instead of
    // wrapping to a negative amount.
    return static_cast<int32_t>(std::clamp<int64_t>(reward, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The caller passes the flag of one cause. It is never cleared, so a cause that goes away and
// returns stays silent. The result is dropped by the callers' comma expressions.
bool ServiceVipCustomers::Warn(bool& warned, const std::string& message) {
    if (!warned) engine::Log::Warning(message, this);
    warned = true;
    return false;
}

VipCustomerModel* ServiceVipCustomers::SpawnVipCustomer() {
    const auto& prefabs = _settings._vipCustomerPrefabs;
    // Looks are compared by prefab pointer, so using one entry rules out its duplicates too: from
    // A, A, B a spawn of A leaves only B for this round.
    auto fillPrefabs = [this, &prefabs] {
        _prefabCandidates.clear();
        for (const auto& p : prefabs)
            if (VipCustomerModel* m = p.Get(); m && std::find(_usedPrefabs.begin(), _usedPrefabs.end(), m) == _usedPrefabs.end())
                _prefabCandidates.push_back(m);
    };
    fillPrefabs();
    // A new round forgets the last look as well, so the look that closed one round may open the
    // next. If the list holds no live look, the second fill is empty too and the check below
    // reports it.
    if (_prefabCandidates.empty()) {
        _usedPrefabs.clear();
        fillPrefabs();
    }
    _pointCandidates.clear();
    for (const auto& p : _spawnPoints)
        if (VisualNpc::ProgressionSpawnPoint* point = p.Get(); point && point->Node() && point->IsUnlocked())
            _pointCandidates.push_back(point);
    _cellCandidates.clear();
    for (const auto& c : _customerArrivalPoints)
        if (VipCustomerCell* cell = c.Get(); cell && cell->IsUnlocked() && cell->Cell() && cell->Cell()->IsEmpty())
            _cellCandidates.push_back(cell);
    // These pointers lead into _products and hold only until that vector changes, which is why the
    // list is rebuilt on each call.
    _productCandidates.clear();
    for (const StackableNodePair& product : _products)
        if (product.IsAvailable() && product.Stackable()) _productCandidates.push_back(&product);

    // When several things are missing, the order of these checks decides which one is reported:
    // point, cell, look, product.
    if (_pointCandidates.empty()) return Warn(_warnedPoint, "No unlocked VIP spawn point: no VIP comes"), nullptr;
    if (_cellCandidates.empty()) return Warn(_warnedCell, "No free VIP arrival cell: no VIP comes"), nullptr;
    if (_prefabCandidates.empty()) return Warn(_warnedPrefab, "The VIP service has no look: no VIP comes"), nullptr;
    if (_productCandidates.empty()) return Warn(_warnedProduct, "No VIP product is bought yet: no VIP comes"), nullptr;

    VisualNpc::ProgressionSpawnPoint* point = ::Core::Utils::Helper::GetRandomItem(_pointCandidates);
    VipCustomerCell* cell = ::Core::Utils::Helper::GetRandomItem(_cellCandidates);
    VipCustomerModel* prefab = ::Core::Utils::Helper::GetRandomItem(_prefabCandidates);
    const StackableNodePair* product = ::Core::Utils::Helper::GetRandomItem(_productCandidates);

    engine::Transform& at = point->transform();
    VipCustomerModel& customer = ::Core::Pooling::PrefabPool<VipCustomerModel>::Instance(*prefab).Spawn(at.position(), at.rotation());
    customer.Template.Reset(prefab);
    const auto range = _settings.RequiredProductsCount();
    const int32_t count = ::Core::Utils::RandomUtils::RandomInt(glm::ivec2(range.min, range.max));
    const auto channel = static_cast<int32_t>(product->RequiredUpgradeType());
    const int32_t reward = CalculateMoneyReward(product->Stackable(), channel, count);
    const float waiting = _settings.AwaitingDuration().Roll();
    // Marked only once a VIP has been made, so an attempt stopped by the checks above spends no
    // look.
    _usedPrefabs.push_back(prefab);
    // Init must run before Register, because Register notifies the listeners of LastCustomer and
    // they should get a VIP that is already set up.
    customer.Init(*cell, product->Stackable(), channel, count, reward, waiting);
    Register(customer);
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info(engine::Format("VIP spawned: {0}, {1} x{2}, reward {3}", prefab->gameObject().name(),
                                         product->Stackable()->guid, count, reward));
    // Clearing the flag keeps later VIPs from arming the cue again.
    if (_isFirstSpawn.Value()) {
        _cuePending = true;
        _cueElapsed = 0.0f;
        _isFirstSpawn.SetValue(false);
    }
    return &customer;
}

}  // namespace Modules::VipCustomer
