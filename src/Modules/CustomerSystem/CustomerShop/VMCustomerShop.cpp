/*
 * Sets up a shop customer's visit and runs it. OnInitDone draws an order and a look, clears the
 * bill and starts the state machine; from then on Update ticks the current state once per call.
 * The remaining methods work on the customer's own data: OrderFilter matches items against Order,
 * AppendStackable fills the stack, and Dress turns the stack's top item into the worn clothes.
 */
#include "Modules/CustomerSystem/CustomerShop/VMCustomerShop.h"

#include <string>

#include "Core/Utils/RandomUtils.h"
#include "Modules/CustomerSystem/CustomerShop/OrderVariantUnlocker.h"
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopEnter.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::CustomerShop::VMCustomerShop, "VMCustomerShop");

namespace Modules::CustomerSystem::CustomerShop {

using Stacking::Core::StackableDefinition;
using Stacking::Core::VMStackable;

// The filter captures this and reads Order at call time, so it is built once and still follows a
// later change of Order; a copied customer's filter would point at the original.
VMCustomerShop::VMCustomerShop()
    : _orderQuery([this](VMStackable& item) { return OrderFilter(item); }) {}

VMCustomerShop::~VMCustomerShop() = default;

void VMCustomerShop::Fields(engine::FieldVisitor& v) {
    ACustomer::Fields(v);
    v.Field("clothesVariants", clothesVariants);
    v.Field("orderVariants", orderVariants);
    v.Field("palette", palette);
    v.Field("dirty", dirty);
    v.Field("dressingRadius", dressingRadius);
}

void VMCustomerShop::Properties(::Core::MVVM::PropertyVisitor& v) {
    ACustomer::Properties(v);
    v.Property("IsDressing", IsDressing);
    v.Property("Skin", Skin);
    v.Property("Upgrade1", Upgrade1);
    v.Property("Upgrade2", Upgrade2);
    v.Property("Upgrade3", Upgrade3);
    v.Property("Upgrade4", Upgrade4);
    v.Property("SelectedClothes", SelectedClothes);
}

void VMCustomerShop::OnInitDone() {
    const auto* picked = ::Core::Utils::RandomUtils::PickQualifying(
        orderVariants, [](const auto& variant) { return OrderVariantUnlocker::Unlocked(variant.Get()); });
    // Order stays null when no variant is unlocked, and OrderFilter then matches nothing.
    Order = picked ? *picked : nullptr;
    const ::Core::Utils::GradientPalette* colours = palette.Get();
    const int gradients = colours ? static_cast<int>(colours->items.size()) : 0;
    // Skin is a gradient index: 3 gradients give 0 to 2, and a missing or empty palette gives 0.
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
    // Started last, so the first state finds the order, the look and a zero bill in place.
    Fsm.Init(*this, Reuse<States::SCustomerShopEnter>());
}

void VMCustomerShop::Update() {
    if (!Fsm.IsInitialized()) return;
    // Held for the step: the state may be replaced while it runs.
    const std::shared_ptr<States::SCustomerShopAbstract> state = Fsm.State();
    state->Tick();
}

bool VMCustomerShop::OrderFilter(VMStackable& item) const {
    const StackableDefinition* order = Order.Get();
    return order && item.Definition.Get() == order;
}

void VMCustomerShop::AppendStackable(VMStackable& item) {
    if (Stacking::Core::VMStack* carried = stack.Get()) carried->Append(item);
}

void VMCustomerShop::Dress() {
    Stacking::Core::VMStack* carried = stack.Get();
    VMStackable* item = carried ? carried->TopItem() : nullptr;
    if (!item) return;
    Skin.SetValue(item->Skin.Value());
    Upgrade1.SetValue(item->Upgrade1.Value());
    Upgrade2.SetValue(item->Upgrade2.Value());
    Upgrade3.SetValue(item->Upgrade3.Value());
    Upgrade4.SetValue(item->Upgrade4.Value());
    SelectedClothes.SetValue(item->Definition);
    VMStackable* taken = nullptr;
    // Taken out only after its values are copied. Matching is by address, since the stack may hold
    // other items of the same type, and Remove runs only if the extraction succeeded.
    if (carried->TryExtractQuery([item](VMStackable& s) { return &s == item; }, taken) && taken) taken->Remove();
}

void VMCustomerShop::WarnOnce(GiveUp cause, const char* message) {
    // One bit per cause: StationGone is 2, so its bit is 4, and a second call with it returns
    // early.
    const uint32_t bit = 1u << static_cast<uint32_t>(cause);
    if (_warned & bit) return;
    _warned |= bit;
    engine::Log::Warning(std::string("Shop customer ") + gameObject().name() + ": " + message, this);
}

}  // namespace Modules::CustomerSystem::CustomerShop
