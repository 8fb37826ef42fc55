#pragma once
// The laundry customer: comes in wearing random clothes, undresses in a fitting room (the
// clothes become an item it carries), then either washes and irons that item in the
// self-service machines, paying each machine's fee, or hands it in at the dirty-clothes basket,
// showers when dirty (towel from a showcase, the shower's fee) and takes clean clothes from a
// showcase onto its bill. It dresses in the clothes it carries, pays at a checkout counter and
// leaves by a random exit.
//
// States are reused: each customer keeps one object per state type, reset to a freshly made
// one on every use, so a steady stream of visits allocates nothing.
//
// A customer whose next dispatcher is missing (no Undress fitting dispatcher listing its
// clothes, no Washing or Ironing dispatcher, no checkout, no dirty-clothes, shower or wait-point
// dispatcher registered), or whose station or dispatcher dies under it, warns once per cause
// and walks to an exit; with no exit point it is removed where it stands. The Dress line is the
// exception: the customer waits there until a dispatcher takes the clothes it carries.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Core/StateMachine/FSM.h"
#include "Core/Utils/GradientPalette.h"
#include "Modules/CustomerSystem/ACustomer.h"
#include "Modules/Stacking/Core/IBatch.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry {

namespace States {
class SCustomerLaundryAbstract;
}

class VMCustomerLaundry : public ACustomer {
public:
    using Machine = ::Core::StateMachine::FSM<VMCustomerLaundry, States::SCustomerLaundryAbstract>;

    // Why a customer gave up its visit; each is warned once per customer.
    enum class GiveUp : uint8_t {
        NoUndress,
        NoWashing,
        NoIroning,
        NoDirtyBatch,
        NoShower,
        NoWaitPoints,
        NoCheckout,
        NoExit,
        StationGone,
        DispatcherGone,
        Count
    };

    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> clothesVariants;
    engine::Ref<Stacking::Core::StackableDefinition> towelDefinition;
    engine::Ref<::Core::Utils::GradientPalette> palette;
    bool dirty = false;
    bool selfService = false;

    ::Core::MVVM::ObservableData<bool> IsDirty{false};
    ::Core::MVVM::ObservableData<bool> IsDressing{false};
    ::Core::MVVM::ObservableData<bool> IsShowering{false};
    ::Core::MVVM::ObservableData<bool> SelfService{false};
    ::Core::MVVM::ObservableData<int32_t> Skin{0};
    ::Core::MVVM::ObservableData<float> Upgrade1{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade2{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade3{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade4{0.0f};
    ::Core::MVVM::ObservableData<engine::Ref<Stacking::Core::StackableDefinition>> SelectedClothes{};

    Machine Fsm;
    int32_t PayAmount = 0;

    VMCustomerLaundry();
    ~VMCustomerLaundry() override;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Update() override;

    // The type of the stack's top item; none when the stack is empty.
    Stacking::Core::StackableDefinition* ClothesInHands() const;

    // The worn clothes become an item (with the customer's skin and channels) that flies onto
    // its stack; the customer wears nothing until it dresses.
    void Undress();
    // Puts on the item on top of the stack, whatever its type: its look, channels and type.
    void Dress();
    // A showered customer looks clean.
    void TakeShower() { IsDirty.SetValue(false); }

    bool OrderFilter(Stacking::Core::VMStackable& item) const;
    // The order and towel filters as batch queries, made once.
    const Stacking::Core::IBatch::Filter& OrderQuery() const { return _orderQuery; }
    const Stacking::Core::IBatch::Filter& TowelQuery() const { return _towelQuery; }
    bool Offers(const std::vector<engine::Ref<Stacking::Core::StackableDefinition>>& allowed) const;
    void AppendStackable(Stacking::Core::VMStackable& item);
    void AddCost(int32_t amount) { PayAmount += amount; }

    // This customer's object of state type S, reset to a new S(args...).
    template <class S, class... Args>
    std::shared_ptr<S> Reuse(Args&&... args) {
        std::shared_ptr<States::SCustomerLaundryAbstract>& slot = _states[S::Slot];
        if (!slot) {
            auto made = std::make_shared<S>(std::forward<Args>(args)...);
            slot = made;
            return made;
        }
        auto state = std::static_pointer_cast<S>(slot);
        *state = S(std::forward<Args>(args)...);
        return state;
    }

    // Warns once per cause for this customer.
    void WarnOnce(GiveUp cause, const char* message);

protected:
    void OnInitDone() override;

private:
    static constexpr int kStateSlots = 31;
    std::array<std::shared_ptr<States::SCustomerLaundryAbstract>, kStateSlots> _states{};
    Stacking::Core::IBatch::Filter _orderQuery;
    Stacking::Core::IBatch::Filter _towelQuery;
    uint32_t _warned = 0;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry
