/*
 * Runs the look window of one machine, from opening it to writing the chosen look. Progress on the
 * machine's node or a press of the upgrade button opens the window; preview presses write
 * SkinPreview, and a buy writes SkinId, for look 3 once the advert has paid. Both ways of choosing
 * end in OnClose, which takes this trigger out of the shared open set, drops the preview and
 * decides whether the button returns. The player's presence in the zone is kept in Invoker between
 * the enter and exit signals.
 */
#include "Modules/SkinSelection/ModelSkinSelectionTrigger.h"

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "Modules/Player/PlayerInvoker.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::SkinSelection::ModelSkinSelectionTrigger, "ModelSkinSelectionTrigger");

namespace Modules::SkinSelection {

using TriggerSystem::SignalTrigger;
using TriggerSystem::TriggerState;

Core::DependencyManagement::EntitySet<ModelSkinSelectionTrigger>& ModelSkinSelectionTrigger::OpenSet() {
    return Core::DependencyManagement::ZelLocator::Set<ModelSkinSelectionTrigger>();
}

void ModelSkinSelectionTrigger::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("unlockCondition", unlockCondition);
    v.Field("visualChoiceEnabled", visualChoiceEnabled);
}

void ModelSkinSelectionTrigger::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("UpgradeWindowVisible", UpgradeWindowVisible);
    v.Property("UpgradeButtonVisible", UpgradeButtonVisible);
    v.Property("TriggerUpgrade", TriggerUpgrade);
    v.Property("BtnBuy", BtnBuy);
    v.Property("BtnUpgrade", BtnUpgrade);
    v.Property("BtnClose", BtnClose);
    // The look properties belong to the machine, so they are published only when one is found; the
    // window's own properties are there either way.
    if (ISkinnable* s = Skinnable()) {
        v.Property("SkinId", s->SkinId());
        v.Property("SkinPreview", s->SkinPreview());
        v.Property("BtnPreview", s->BtnPreview());
    }
}

// Caches the machine together with a Ref to the same object, because the bare interface pointer
// cannot tell whether its object still lives. Once the Ref is dead the parents are searched again.
ISkinnable* ModelSkinSelectionTrigger::Skinnable() {
    if (_skinnable && _skinnableObject.IsAlive()) return _skinnable;
    _skinnable = GetComponentInParent<ISkinnable>(true);
    _skinnableObject = _skinnable ? dynamic_cast<engine::Object*>(_skinnable) : nullptr;
    // A parent that is not an engine::Object could not be watched for destruction, so it is
    // treated as no machine.
    if (!_skinnableObject) _skinnable = nullptr;
    return _skinnable;
}

void ModelSkinSelectionTrigger::Awake() {
    ISkinnable* machine = Skinnable();
    if (machine) {
        _node = machine->Node();
        // Later changes only: the listener would otherwise open the window on every load.
        if (auto* node = _node.Get()) node->OnProgress.AddListener<&ModelSkinSelectionTrigger::OnPurchasedCommand>(this);
        machine->BtnPreview().AddListener<&ModelSkinSelectionTrigger::OnPreview>(this);
    }
    TriggerUpgrade.AddListener<&ModelSkinSelectionTrigger::OnTrigger>(this);
    BtnBuy.AddListener<&ModelSkinSelectionTrigger::OnBuy>(this);
    BtnUpgrade.AddListener<&ModelSkinSelectionTrigger::OnUpgrade>(this);
    BtnClose.AddListener<&ModelSkinSelectionTrigger::OnClose>(this);
}

// Takes the listeners off the node and the machine, which may outlive this trigger. Leaving the
// open set matters as well: a trigger destroyed with its window open would otherwise keep the
// level bar blocked.
void ModelSkinSelectionTrigger::OnDestroy() {
    if (auto* node = _node.Get()) node->OnProgress.RemoveListener<&ModelSkinSelectionTrigger::OnPurchasedCommand>(this);
    if (ISkinnable* machine = Skinnable()) machine->BtnPreview().RemoveListener<&ModelSkinSelectionTrigger::OnPreview>(this);
    SetBlocked(false);
}

// The command carries no value, so the level is read from the node, or is -1 without one.
void ModelSkinSelectionTrigger::OnPurchasedCommand() { OnPurchased(_node ? _node->Progress.Value() : -1); }

// A node whose analyticsName is "Dryer" gives "RewardedSkin_Dryer"; without a node the prefix
// stands alone. The suggestion event and the advert both take the name from here, so they agree.
std::string ModelSkinSelectionTrigger::Placement() {
    return PlacementPrefix + (_node ? _node->analyticsName : std::string());
}

void ModelSkinSelectionTrigger::SuggestRare() {
    if (auto analytics = Core::DependencyManagement::ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>(true))
        analytics->Send(Ads::Rewarded::EventRewardedSuggested(Placement()));
}

void ModelSkinSelectionTrigger::SetBlocked(bool open) {
    if (open)
        OpenSet().Add(this);
    else
        OpenSet().Remove(this);
    // Derived from the set's count after the change, not from `open`: with two windows open,
    // closing one leaves a count of 1 and the bar stays blocked.
    if (auto bar = NewLevelUI::ModelLevelProgressBar::Container.Resolve(true)) bar->IsBlocked.SetValue(OpenSet().Count() > 0);
}

void ModelSkinSelectionTrigger::OpenWindow() {
    SetBlocked(true);
    UpgradeWindowVisible.SetValue(true);
}

void ModelSkinSelectionTrigger::OnPurchased(const int32_t& level) {
    (void)level;
    if (!unlockCondition.Ok()) return;
    if (visualChoiceEnabled.Value())
        OpenWindow();
    else
        BtnBuy.Emit(0);
    SuggestRare();
}

void ModelSkinSelectionTrigger::OnTrigger(const SignalTrigger& signal) {
    if (!unlockCondition.Ok() || !Player::IsPlayerInvoker(signal)) return;
    ISkinnable* machine = Skinnable();
    switch (signal.State()) {
        case TriggerState::Enter:
            // Remembered until the exit signal, so that OnClose can tell whether the player is
            // still in the zone.
            Invoker = signal.Invoker();
            // Looks 0 to 2 can still be exchanged for another, so the button shows; at 3, the
            // advert's look, there is nothing further to offer.
            UpgradeButtonVisible.SetValue(visualChoiceEnabled.Value() && machine && machine->SkinId().Value() < 3);
            return;
        case TriggerState::Exit:
            Invoker.Reset();
            UpgradeButtonVisible.SetValue(false);
            return;
        case TriggerState::Stay: return;
    }
}

void ModelSkinSelectionTrigger::OnUpgrade() {
    OpenWindow();
    SuggestRare();
}

void ModelSkinSelectionTrigger::OnPreview(const int32_t& look) {
    ISkinnable* machine = Skinnable();
    if (!machine) return;
    // The preview is written before the command goes out, so its listeners already find the new
    // look.
    machine->SkinPreview().SetValue(look);
    machine->AnyPreviewButtonClicked().Emit();
}

void ModelSkinSelectionTrigger::OnBuy(const int32_t& look) {
    ISkinnable* machine = Skinnable();
    if (!machine) return;
    if (look == 1 || look == 2) {
        // SkinId comes before OnClose, which reads it to decide on the button. OnRareReward keeps
        // the same order, so after look 3 the button stays hidden.
        machine->SkinId().SetValue(look);
        OnClose();
    } else if (look == 3) {
        auto rewarded = Ads::Rewarded::ServiceRewarded::Container.Resolve(true);
        if (!rewarded) {
            engine::Log::Warning("ModelSkinSelectionTrigger on " + gameObject().name() + ": no rewarded service for the rare look", this);
            return;
        }
        // The window is left open here; OnRareReward closes it when the advert pays.
        rewarded->Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&ModelSkinSelectionTrigger::OnRareReward>(this), Placement());
    }
}

void ModelSkinSelectionTrigger::OnRareReward(const std::string& impression) {
    (void)impression;
    if (ISkinnable* machine = Skinnable()) machine->SkinId().SetValue(3);
    OnClose();
}

// Ends each visit to the window, whether a look was taken or not. With the player still in the
// zone the button is worked out anew, and setting SkinPreview to 0 ends a preview that was not
// bought.
void ModelSkinSelectionTrigger::OnClose() {
    SetBlocked(false);
    UpgradeWindowVisible.SetValue(false);
    ISkinnable* machine = Skinnable();
    if (Invoker) UpgradeButtonVisible.SetValue(visualChoiceEnabled.Value() && machine && machine->SkinId().Value() < 3);
    if (machine) machine->SkinPreview().SetValue(0);
}

}  // namespace Modules::SkinSelection
