#pragma once
// The shop customer: comes in with a random look and a random unlocked order, takes its item
// from a showcase's wait point, pays at a checkout counter that sells the order and leaves by
// a random exit. Customers marked dirty first change into the bought clothes in a fitting room
// and pay its fee; without a Dress fitting dispatcher listing the order they go to checkout.
//
// States are reused: each customer keeps one object per state type, reset to a freshly made
// one on every use, so a steady stream of visits allocates nothing.
//
// A customer that cannot finish walks to an exit rather than block a line: no unlocked order,
// no checkout dispatcher at all (without one that lists its order it takes any enabled one),
// or its station, dispatcher or exit point gone. Each cause warns once per customer; with no
// exit point the customer is removed where it stands.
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

namespace Modules::CustomerSystem::CustomerShop {

namespace States {
class SCustomerShopAbstract;
}

class VMCustomerShop : public ACustomer {
public:
    using Machine = ::Core::StateMachine::FSM<VMCustomerShop, States::SCustomerShopAbstract>;

    // Why a customer gave up its visit; each is warned once per customer.
    enum class GiveUp : uint8_t { NoOrder, NoCheckout, StationGone, DispatcherGone, NoExit, NoFitting, Count };

    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> clothesVariants;
    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> orderVariants;
    engine::Ref<::Core::Utils::GradientPalette> palette;
    bool dirty = false;
    float dressingRadius = 0.1f;

    ::Core::MVVM::ObservableData<bool> IsDressing{false};
    ::Core::MVVM::ObservableData<int32_t> Skin{0};
    ::Core::MVVM::ObservableData<float> Upgrade1{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade2{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade3{0.0f};
    ::Core::MVVM::ObservableData<float> Upgrade4{0.0f};
    ::Core::MVVM::ObservableData<engine::Ref<Stacking::Core::StackableDefinition>> SelectedClothes{};

    Machine Fsm;
    int32_t PayAmount = 0;
    engine::Ref<Stacking::Core::StackableDefinition> Order;

    VMCustomerShop();
    ~VMCustomerShop() override;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Update() override;

    bool OrderFilter(Stacking::Core::VMStackable& item) const;
    // The order filter as a batch query, made once.
    const Stacking::Core::IBatch::Filter& OrderQuery() const { return _orderQuery; }
    void AppendStackable(Stacking::Core::VMStackable& item);
    void AddCost(int32_t amount) { PayAmount += amount; }
    // Puts on the clothes item on top of the stack: its look, upgrade values and type.
    void Dress();

    // This customer's object of state type S, reset to a new S(args...).
    template <class S, class... Args>
    std::shared_ptr<S> Reuse(Args&&... args) {
        std::shared_ptr<States::SCustomerShopAbstract>& slot = _states[S::Slot];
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
    static constexpr int kStateSlots = 12;
    std::array<std::shared_ptr<States::SCustomerShopAbstract>, kStateSlots> _states{};
    Stacking::Core::IBatch::Filter _orderQuery;
    uint32_t _warned = 0;
};

}  // namespace Modules::CustomerSystem::CustomerShop
