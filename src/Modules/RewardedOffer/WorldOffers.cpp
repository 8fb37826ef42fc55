/*
 * Runs world offers from placement to payout. The spawner picks a ready kind and either moves its
 * live offer or takes a pooled one through RewardedOfferDefinition::Spawn, which hands it to Init.
 * The activator scans the locator's set of live offers around the player and calls ShowOffer,
 * which gives the dialog a listener on Callback; that credits the reward and starts FinishReward,
 * which ends in Remove. The set, the point's Content and `_placed` describe the same placement and
 * must change together, as Init and Leave do.
 */
#include <algorithm>
#include <limits>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Core/Utils/SiNumber.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/RewardedOffer/EventBoosterOffer.h"
#include "Modules/RewardedOffer/EventMoneyOffer.h"
#include "Modules/RewardedOffer/ModelRewardedOfferBooster.h"
#include "Modules/RewardedOffer/ModelRewardedOfferDialog.h"
#include "Modules/RewardedOffer/ModelRewardedOfferMoney.h"
#include "Modules/RewardedOffer/RewardedBundleActivator.h"
#include "Modules/RewardedOffer/ServiceRewardedOfferSpawner.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/ContentError.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_ASSET(Modules::RewardedOffer::RewardedOfferDefinition, "RewardedOfferDefinition");
ENGINE_REGISTER_COMPONENT(Modules::RewardedOffer::RewardedOfferSpawnPoint, "RewardedOfferSpawnPoint");
ENGINE_REGISTER_COMPONENT(Modules::RewardedOffer::ModelRewardedOfferMoney, "ModelRewardedOfferMoney");
ENGINE_REGISTER_COMPONENT(Modules::RewardedOffer::ModelRewardedOfferBooster, "ModelRewardedOfferBooster");
ENGINE_REGISTER_COMPONENT(Modules::RewardedOffer::RewardedBundleActivator, "RewardedBundleActivator");
ENGINE_REGISTER_COMPONENT(Modules::RewardedOffer::ServiceRewardedOfferSpawner, "ServiceRewardedOfferSpawner");

namespace Modules::RewardedOffer {

using Core::DependencyManagement::ZelLocator;

namespace {

// Height is ignored, so only x and z decide what is near. The result is squared and must be
// compared with a squared radius: offsets of 3 and 4 give 25, which equals a limit of 5 once
// squared.
float PlaneDistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

template <class T>
void Send(const T& record) {
    if (auto analytics = ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>(true); analytics.Get())
        analytics->Send(record);
}

}  // namespace

// ---- definition and points -------------------------------------------------

void RewardedOfferDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("prefabCommon", prefabCommon);
    v.Field("prefabRare", prefabRare);
    v.Field("chance", chance);
    v.Field("cooldownCollected", cooldownCollected);
    v.Field("cooldownRecentlySpawned", cooldownRecentlySpawned);
    v.Field("booster", booster);
}

// Clears only the pause; IgnoreStep goes back to 0 in Spawn.
void RewardedOfferDefinition::OnEnable() {
    ScriptableObjectWithGuid::OnEnable();
    ReadyTime = 0;
}

float RewardedOfferDefinition::Now() { return static_cast<float>(engine::Time::time()); }
bool RewardedOfferDefinition::IsReady() const { return IsUsed() && Now() > ReadyTime; }
// The later end wins, so a short pause cannot cut a longer one. Collected at 100 with 60 s gives
// 160; a spawn pause of 30 s begun at 110 would end at 140 and leaves 160 in place.
void RewardedOfferDefinition::StartCooldown() { ReadyTime = std::max(ReadyTime, Now() + cooldownCollected); }
void RewardedOfferDefinition::RecentlySpawned() { ReadyTime = std::max(ReadyTime, Now() + cooldownRecentlySpawned); }

ModelRewardedOfferAbstract* RewardedOfferDefinition::Spawn(RewardedOfferSpawnPoint& point) {
    // With a chance of 0.1, a draw of 0.05 takes the rare template and 0.5 the common one. A kind
    // without a rare template falls back to the common one below.
    ModelRewardedOfferAbstract* prefab = engine::Random::value() < chance ? prefabRare.Get() : prefabCommon.Get();
    if (!prefab) prefab = prefabCommon.Get();
    if (!prefab) return nullptr;
    ModelRewardedOfferAbstract& offer = Core::Pooling::PoolingExt::SpawnPoolable(*prefab);
    // Reset before Init, so a newly spawned offer starts again from the first amount of its level.
    IgnoreStep = 0;
    offer.Init(*this, *prefab, point);
    return &offer;
}

void RewardedOfferSpawnPoint::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("allowed", allowed);
}

void RewardedOfferSpawnPoint::OnEnable() { ZelLocator::Set<RewardedOfferSpawnPoint>().Add(this); }
void RewardedOfferSpawnPoint::OnDisable() { ZelLocator::Set<RewardedOfferSpawnPoint>().Remove(this); }

// ---- offers ----------------------------------------------------------------

void ModelRewardedOfferAbstract::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("HintLabel", HintLabel);
}

void ModelRewardedOfferAbstract::Init(RewardedOfferDefinition& definition, ModelRewardedOfferAbstract& prefab,
                                      RewardedOfferSpawnPoint& point) {
    _definition = &definition;
    _prefab = &prefab;
    _point = &point;
    // The instance is pooled: a flag left over from its last payout would make Callback refuse the
    // new reward.
    _rewarded = false;
    point.Lock(*this);
    transform().SetPosition(point.transform().position());
    ZelLocator::Set<ModelRewardedOfferAbstract>().Add(this);
    _placed = true;
    definition.RecentlySpawned();
    // Comes last, so an override already sees the definition, the point and the final position.
    OnSpawned();
}

void ModelRewardedOfferAbstract::MoveTo(RewardedOfferSpawnPoint& next) {
    if (!_definition) return;
    // A move means the player passed the offer by. The step goes from 0 to 1, for example, and
    // Amount then reads the next entry of the level.
    _definition->TriggerIgnored();
    // The old point is freed, or it would go on counting as occupied. `_placed` and the membership
    // in the set stay as they are, since the offer remains live.
    if (RewardedOfferSpawnPoint* old = _point.Get()) old->Release();
    _point = &next;
    next.Lock(*this);
    transform().SetPosition(next.transform().position());
    _definition->RecentlySpawned();
    OnSpawned();
}

void ModelRewardedOfferAbstract::Update() {
    // `_hint` keeps its text between frames, and the money offer relies on that to skip rebuilding
    // it.
    ComposeHintLabel(_hint);
    if (_hint != HintLabel.Value()) HintLabel.SetValue(_hint);
}

void ModelRewardedOfferAbstract::ShowOffer() {
    // Composed anew at each opening, so the amount, the free flag and the icon match the current
    // state.
    RewardedOfferDialogData data = ComposeWindowData();
    ModelRewardedOfferDialog::Container.Resolve()->Show(
        data, ModelRewardedOfferDialog::RewardCallback::Of<&ModelRewardedOfferAbstract::Callback>(this));
}

void ModelRewardedOfferAbstract::Callback(const std::string& impressionId) {
    // The dialog can still hold this callback after the offer has left its point, and `_placed`
    // stops that payout. `_rewarded` stops a second one during the delay before Remove.
    if (_rewarded || !_placed) return;
    _rewarded = true;
    if (_definition) _definition->StartCooldown();
    ApplyReward(impressionId);
    FinishReward().Forget(GetCancellationTokenOnDestroy());
}

// The offer stays in the set and keeps its point locked during the wait. AfterReward must run
// before Remove, because the coins fly from this transform and Remove gives the instance back to
// the pool.
engine::Task<> ModelRewardedOfferAbstract::FinishReward() {
    co_await engine::Delay(RewardDelay, engine::TimeKind::Scaled);
    AfterReward();
    Remove();
}

// May run twice, from Remove and later from OnDestroy: the second call finds no point and
// `_placed` false, and does nothing.
void ModelRewardedOfferAbstract::Leave() {
    // Release clears whatever stands at the point, so it is called only while the point still
    // holds this offer.
    if (RewardedOfferSpawnPoint* point = _point.Get(); point && point->Content.Get() == this) point->Release();
    _point.Reset();
    if (_placed) ZelLocator::Set<ModelRewardedOfferAbstract>().Remove(this);
    _placed = false;
}

void ModelRewardedOfferAbstract::Remove() {
    Leave();
    if (ModelRewardedOfferAbstract* prefab = _prefab.Get()) Core::Pooling::PoolingExt::RemovePoolable(*prefab, this);
}

void ModelRewardedOfferAbstract::OnDestroy() {
    Leave();
    AViewModel::OnDestroy();
}

void ModelRewardedOfferMoney::Fields(engine::FieldVisitor& v) {
    ModelRewardedOfferAbstract::Fields(v);
    v.Field("title", title);
    v.Field("description", description);
    v.Field("icon", icon);
    v.Field("isRare", isRare);
    v.Field("maxReward", maxReward);
    v.Field("placementId", placementId);
    v.Field("definition", definition);
    v.Field("rewardAmount", rewardAmount);
}

// Refuses bad content early. The error path names the faulty entry by its zero-based index: an
// empty second level is reported at `/fields/rewardAmount/levels/1/levels`.
void ModelRewardedOfferMoney::Awake() {
    const std::string where = "ModelRewardedOfferMoney on " + gameObject().name();
    if (rewardAmount.levels.empty()) throw engine::ContentError(where, "/fields/rewardAmount/levels", "a money offer needs amounts");
    for (size_t i = 0; i < rewardAmount.levels.size(); ++i)
        if (rewardAmount.levels[i].levels.empty())
            throw engine::ContentError(where, "/fields/rewardAmount/levels/" + std::to_string(i) + "/levels",
                                       "a money offer's level needs at least one amount");
}

// Gives 0 without a progression node or amounts. IgnoreStep is held within the list, so the last
// amount repeats: with three amounts, step 1 reads index 1 and step 5 reads index 2.
int32_t ModelRewardedOfferMoney::Amount() const {
    if (!rewardAmount.node.Get() || rewardAmount.levels.empty()) return 0;
    const RewardAmountEntry entry = rewardAmount.Value();
    if (entry.levels.empty()) return 0;
    const int32_t step = Definition() ? Definition()->IgnoreStep : 0;
    return entry.levels[static_cast<size_t>(std::clamp<int32_t>(step, 0, static_cast<int32_t>(entry.levels.size()) - 1))];
}

void ModelRewardedOfferMoney::ComposeHintLabel(std::string& out) {
    // Rebuilt only when the amount changes: a settled label costs nothing per frame.
    const int32_t amount = Amount();
    // `_labelAmount` starts at -1 and the buffer starts empty, so the first call builds the label
    // even for an amount of 0.
    if (amount == _labelAmount && !out.empty()) return;
    _labelAmount = amount;
    out = Core::Utils::SiNumber::ToSiNumber(amount);
    out += ' ';
    if (definition) out += definition->RichTextIcon();
}

RewardedOfferDialogData ModelRewardedOfferMoney::ComposeWindowData() {
    // The variables must be set before the return, which copies `description` into the dialog's
    // data.
    description.SetVariable("amount", Core::Utils::SiNumber::ToSiNumber(Amount()));
    description.SetVariable("icon", definition ? definition->RichTextIcon() : std::string());
    return RewardedOfferDialogData(title, icon, description, false, placementId);
}

void ModelRewardedOfferMoney::ApplyReward(const std::string& impressionId) {
    // Kept for AfterReward: by the time the coins fly, the node's level may have changed and
    // Amount() could differ from what was credited.
    _paidAmount = Amount();
    if (Looting::LootableDefinition* currency = definition.Get())
        Looting::ServiceInventory::Container.Resolve()->Receive(*currency, _paidAmount, Looting::LootTransactionReason::Rewarded,
                                                                 impressionId);
    // A missing node or definition is recorded as 0.
    const Progression::ProgressionNode* node = rewardAmount.node.Get();
    Send(EventMoneyOffer(node ? node->Progress.Value() : 0, Definition() ? Definition()->IgnoreStep : 0, isRare));
}

void ModelRewardedOfferMoney::AfterReward() {
    Looting::LootableDefinition* currency = definition.Get();
    auto activator = RewardedBundleActivator::Container.Resolve(true);
    // The flight is only for show, as the money is already credited; without an activator to fly
    // to it is skipped. With `maxReward` at 50, a payout of 120 flies 50 coins and one of 30 flies
    // 30.
    if (currency && activator.Get())
        currency->Animate(std::min(_paidAmount, maxReward), transform(), activator->transform(), false);
}

void ModelRewardedOfferBooster::Fields(engine::FieldVisitor& v) {
    ModelRewardedOfferAbstract::Fields(v);
    v.Field("windowData", windowData);
    v.Field("booster", booster);
    v.Field("seconds", seconds);
    v.Field("hintText", hintText);
    v.Field("iconSkins", iconSkins);
}

void ModelRewardedOfferBooster::OnSpawned() {
    // Runs on a spawn and on a move, so each new place rolls the skin that ComposeWindowData turns
    // into an icon.
    if (booster) booster->RollSkin();
}

RewardedOfferDialogData ModelRewardedOfferBooster::ComposeWindowData() {
    if (booster) {
        windowData.Free = booster->FreeAvailable();
        // The skin is used as an index and held within the list: with three icons, skin 4 shows
        // the last. An empty list leaves the authored icon.
        if (!iconSkins.empty())
            windowData.icon = iconSkins[static_cast<size_t>(
                std::clamp<int32_t>(booster->Skin.Value(), 0, static_cast<int32_t>(iconSkins.size()) - 1))];
    }
    return windowData;
}

// The impression id is not used. Without a booster nothing is added and no record is sent.
void ModelRewardedOfferBooster::ApplyReward(const std::string&) {
    if (!booster) return;
    booster->AddSeconds(static_cast<float>(seconds));
    Send(EventBoosterOffer(booster->name()));
}

// ---- activator and spawner -------------------------------------------------

Core::DependencyManagement::SingleContainer<RewardedBundleActivator>& RewardedBundleActivator::Container =
    ZelLocator::Single<RewardedBundleActivator>();

void RewardedBundleActivator::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("lootRadius", lootRadius);
    v.Field("walker", walker);
}

void RewardedBundleActivator::Awake() {
    // The player's own walker unless another is named.
    if (!walker) walker = gameObject().GetComponent<Navigation::NMWalkComponent>();
    // The spawner and the money offer find the player's transform through this container.
    Container.Attach(this);
    _pending.reserve(8);
}

void RewardedBundleActivator::OnDestroy() {
    Container.Detach(this);
    ZelBehaviour::OnDestroy();
}

// Opens offers first, then drops at most one entry from `_pending`. An offer stays listed while it
// is live and in reach, which keeps it from opening again on the next frame.
void RewardedBundleActivator::Update() {
    const glm::vec3 here = transform().position();
    const float r2 = lootRadius * lootRadius;
    // Without a walker the player counts as standing still.
    const float speed = walker ? walker->MoveSpeed.Value() : 0.0f;
    if (speed < 0.1f) {
        for (ModelRewardedOfferAbstract* offer : ZelLocator::Set<ModelRewardedOfferAbstract>()) {
            // The edge is outside: with a radius of 2, an offer exactly 2 away is not opened, and
            // the same test below drops it from the list.
            if (PlaneDistanceSquared(offer->transform().position(), here) >= r2) continue;
            engine::Ref<ModelRewardedOfferAbstract> ref(offer);
            if (std::find(_pending.begin(), _pending.end(), ref) != _pending.end()) continue;
            _pending.push_back(ref);
            offer->ShowOffer();
        }
    }
    auto& live = ZelLocator::Set<ModelRewardedOfferAbstract>();
    for (auto it = _pending.begin(); it != _pending.end(); ++it) {
        ModelRewardedOfferAbstract* offer = it->Get();
        // A collected offer may still exist as a pooled object, so a live reference is not enough;
        // membership in the set tells whether it is placed.
        if (!offer || !live.Contains(offer) || PlaneDistanceSquared(offer->transform().position(), here) >= r2) {
            _pending.erase(it);
            // The erase invalidates `it`, so the loop has to end here. Other stale entries go on
            // later frames.
            break;
        }
    }
}

void ServiceRewardedOfferSpawner::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("offers", offers);
    v.Field("tooClose", tooClose);
    v.Field("cooldown", cooldown);
}

void ServiceRewardedOfferSpawner::Update() {
    Timer += engine::Time::deltaTime();
    if (Timer < cooldown) return;
    // The raw pointers serve this call only; the list is a member so that its storage is reused.
    _candidates.clear();
    for (const auto& definition : offers)
        if (definition.Get() && definition->IsReady()) _candidates.push_back(definition.Get());
    if (_candidates.empty()) return;
    RewardedOfferDefinition* definition = Core::Utils::Helper::GetRandomItem(_candidates);
    // A kind keeps at most one live offer through this spawner: if one is found it is moved, and a
    // new one is spawned only when there is none.
    ModelRewardedOfferAbstract* live = nullptr;
    for (ModelRewardedOfferAbstract* offer : ZelLocator::Set<ModelRewardedOfferAbstract>())
        if (offer->Definition() == definition) {
            live = offer;
            break;
        }
    // On failure Timer stays past `cooldown`, so the next frame draws again and may pick another
    // kind.
    if (live ? MoveSpawned(*live) : TrySpawn(*definition)) Timer = 0;
}

RewardedOfferSpawnPoint* ServiceRewardedOfferSpawner::GetSpawnPoint(const RewardedOfferDefinition& definition) {
    const glm::vec3 player = RewardedBundleActivator::Container.Resolve()->transform().position();
    const float tooClose2 = tooClose * tooClose;
    RewardedOfferSpawnPoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (RewardedOfferSpawnPoint* point : ZelLocator::Set<RewardedOfferSpawnPoint>()) {
        // Only free points pass, so an offer being moved never gets the point it already stands
        // on.
        if (!point->CanContain(definition)) continue;
        const float d = PlaneDistanceSquared(point->transform().position(), player);
        if (d < tooClose2) continue;  // exactly tooClose away is eligible
        // Strictly nearer, so of two points at the same distance the first one visited is kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = point;
        }
    }
    return best;
}

bool ServiceRewardedOfferSpawner::TrySpawn(RewardedOfferDefinition& definition) {
    RewardedOfferSpawnPoint* point = GetSpawnPoint(definition);
    if (!point) return false;
    definition.Spawn(*point);
    return true;
}

bool ServiceRewardedOfferSpawner::MoveSpawned(ModelRewardedOfferAbstract& offer) {
    auto viewpoints = ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true);
    // Without a viewpoint handler visibility cannot be checked, and the offer is left where it is.
    if (!viewpoints.Get() || viewpoints->CanSee(offer.transform())) return false;  // a visible offer stays
    RewardedOfferDefinition* definition = offer.Definition();
    RewardedOfferSpawnPoint* point = definition ? GetSpawnPoint(*definition) : nullptr;
    if (!point) return false;
    offer.MoveTo(*point);
    return true;
}

}  // namespace Modules::RewardedOffer
