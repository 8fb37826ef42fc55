/*
 * Prepares a laundry customer for a visit, ticks its current state and moves its outfit between
 * worn and carried form. Initialisation draws the look and clothes and then starts the state
 * machine, which Update drives from then on. Undress and Dress mirror each other: skin, upgrade
 * channels and clothes type travel onto a spawned item in the stack and later back onto the
 * customer. The order and towel queries let the states pull matching items out of batches.
 */
#include "Modules/CustomerSystem/CustomerLaundry/VMCustomerLaundry.h"

#include <string>

#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryEnter.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::CustomerLaundry::VMCustomerLaundry, "VMCustomerLaundry");

namespace Modules::CustomerSystem::CustomerLaundry {

using Stacking::Core::StackableDefinition;
using Stacking::Core::VMStack;
using Stacking::Core::VMStackable;

// Both queries capture this and read the fields when called, so values loaded after construction
// still count.
VMCustomerLaundry::VMCustomerLaundry()
    : _orderQuery([this](VMStackable& item) { return OrderFilter(item); }),
      _towelQuery([this](VMStackable& item) {
          // Without the null test, an item lacking a definition would match a customer whose towel
          // is unset.
          const StackableDefinition* towel = towelDefinition.Get();
          return towel && item.Definition.Get() == towel;
      }) {}

VMCustomerLaundry::~VMCustomerLaundry() = default;

void VMCustomerLaundry::Fields(engine::FieldVisitor& v) {
    ACustomer::Fields(v);
    v.Field("clothesVariants", clothesVariants);
    v.Field("towelDefinition", towelDefinition);
    v.Field("palette", palette);
    v.Field("dirty", dirty);
    v.Field("selfService", selfService);
}

void VMCustomerLaundry::Properties(::Core::MVVM::PropertyVisitor& v) {
    ACustomer::Properties(v);
    v.Property("IsDirty", IsDirty);
    v.Property("IsDressing", IsDressing);
    v.Property("IsShowering", IsShowering);
    v.Property("SelfService", SelfService);
    v.Property("Skin", Skin);
    v.Property("Upgrade1", Upgrade1);
    v.Property("Upgrade2", Upgrade2);
    v.Property("Upgrade3", Upgrade3);
    v.Property("Upgrade4", Upgrade4);
    v.Property("SelectedClothes", SelectedClothes);
}

void VMCustomerLaundry::OnInitDone() {
    // TakeShower clears the observable and leaves the dirty field alone, so each initialisation
    // starts from the configured value again.
    IsDirty.SetValue(dirty);
    SelfService.SetValue(selfService);
    const ::Core::Utils::GradientPalette* colours = palette.Get();
    const int gradients = colours ? static_cast<int>(colours->items.size()) : 0;
    // A missing or empty palette gives skin 0 without a random draw.
    Skin.SetValue(gradients > 0 ? engine::Random::Range(0, gradients) : 0);
    Upgrade1.SetValue(0.0f);
    Upgrade2.SetValue(0.0f);
    Upgrade3.SetValue(0.0f);
    Upgrade4.SetValue(0.0f);
    SelectedClothes.SetValue(clothesVariants.empty()
                                 ? engine::Ref<StackableDefinition>()
                                 : clothesVariants[static_cast<size_t>(
                                       engine::Random::Range(0, static_cast<int>(clothesVariants.size())))]);
    PayAmount = 0;
    // Started last, so the states find the flags, look, clothes and zero bill already set.
    Fsm.Init(*this, Reuse<States::SCustomerLaundryEnter>());
}

void VMCustomerLaundry::Update() {
    // Before initialisation there is no state to tick.
    if (!Fsm.IsInitialized()) return;
    // Held for the step: the state may be replaced while it runs.
    const std::shared_ptr<States::SCustomerLaundryAbstract> state = Fsm.State();
    state->Tick();
}

StackableDefinition* VMCustomerLaundry::ClothesInHands() const {
    VMStack* carried = stack.Get();
    VMStackable* top = carried ? carried->TopItem() : nullptr;
    return top ? top->Definition.Get() : nullptr;
}

void VMCustomerLaundry::Undress() {
    VMStack* carried = stack.Get();
    StackableDefinition* worn = SelectedClothes.Value().Get();
    // With no stack or nothing worn, the outfit stays as it is; the same holds if the spawn below
    // yields nothing.
    if (!carried || !worn) return;
    VMStackable* item = worn->Spawn();
    if (!item) return;
    item->Tf().SetPosition(carried->TopPoint(-5.0f));
    item->Skin.SetValue(Skin.Value());
    item->Upgrade1.SetValue(Upgrade1.Value());
    item->Upgrade2.SetValue(Upgrade2.Value());
    item->Upgrade3.SetValue(Upgrade3.Value());
    item->Upgrade4.SetValue(Upgrade4.Value());
    // Cleared after the spawn has succeeded and the look has been copied, so a failed spawn does
    // not leave the customer without clothes.
    SelectedClothes.SetValue(engine::Ref<StackableDefinition>());
    carried->Append(*item);
}

void VMCustomerLaundry::Dress() {
    VMStack* carried = stack.Get();
    VMStackable* item = carried ? carried->TopItem() : nullptr;
    if (!item) return;
    // The look is copied before the item is extracted and removed at the end.
    Skin.SetValue(item->Skin.Value());
    Upgrade1.SetValue(item->Upgrade1.Value());
    Upgrade2.SetValue(item->Upgrade2.Value());
    Upgrade3.SetValue(item->Upgrade3.Value());
    Upgrade4.SetValue(item->Upgrade4.Value());
    SelectedClothes.SetValue(item->Definition);
    VMStackable* taken = nullptr;
    // Matches by address, not by type: with two items of one definition in the stack, just the one
    // whose look was copied leaves it.
    if (carried->TryExtractQuery([item](VMStackable& s) { return &s == item; }, taken) && taken) taken->Remove();
}

bool VMCustomerLaundry::OrderFilter(VMStackable& item) const {
    const StackableDefinition* type = item.Definition.Get();
    if (!type) return false;
    for (const auto& variant : clothesVariants)
        if (variant.Get() == type) return true;
    return false;
}

bool VMCustomerLaundry::Offers(const std::vector<engine::Ref<StackableDefinition>>& allowed) const {
    // One shared type is enough, and empty references on either side do not match each other.
    for (const auto& type : allowed)
        for (const auto& variant : clothesVariants)
            if (type.Get() && type.Get() == variant.Get()) return true;
    return false;
}

void VMCustomerLaundry::AppendStackable(VMStackable& item) {
    if (VMStack* carried = stack.Get()) carried->Append(item);
}

void VMCustomerLaundry::WarnOnce(GiveUp cause, const char* message) {
    // One bit per cause: NoWaitPoints has value 5, so its bit is 32, and a second warning for it
    // returns early.
    const uint32_t bit = 1u << static_cast<uint32_t>(cause);
    if (_warned & bit) return;
    _warned |= bit;
    engine::Log::Warning(std::string("Laundry customer ") + gameObject().name() + ": " + message, this);
}

}  // namespace Modules::CustomerSystem::CustomerLaundry
