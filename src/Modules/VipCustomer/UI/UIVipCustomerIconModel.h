#pragma once
// The HUD's VIP icon (a single service): the waiting VIP's face and its time left, rebuilt only
// when the whole seconds change. The waiting state sets Customer and Visible; when a wait ends
// the icon passes to the newest VIP still waiting, or hides.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::UI {

class UIVipCustomerIconModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UIVipCustomerIconModel>& Container();

    ::Core::MVVM::ObservableData<engine::Ref<VipCustomerModel>> Customer{};
    ::Core::MVVM::ObservableData<std::string> AwaitingTimeText{std::string()};
    ::Core::MVVM::ObservableData<std::string> AwaitingTimeTextWithLetters{std::string()};
    ::Core::MVVM::ObservableData<bool> Visible{false};

    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateLastAwaitingSeconds();

    // Seconds left rounded half to even; may be negative.
    static int32_t RoundSeconds(float seconds);
    // "{minutes}:{seconds:D2}" or "{minutes}m {seconds:D2}s" of max(seconds, 0); whole hours are
    // not shown.
    static std::string FormatTime(int32_t seconds, bool withLetters);

private:
    void OnCustomerChanged(const engine::Ref<VipCustomerModel>& customer);

    int32_t _lastAwaitingSeconds = INT32_MIN;
};

}  // namespace Modules::VipCustomer::UI
