#pragma once
// A booster's status card. Icon follows the booster's look (the element of `icons` at the look,
// clamped; none for an empty list). Every frame BoosterActive takes the booster's Active; while
// active, an infinite booster reads "∞" and 1, a timed one its remaining whole seconds as "mm:ss"
// below an hour and "h:mm:ss" from an hour (3,725 s: "1:02:05"), and BoosterPercent the remaining
// time over the latest grant (0 when that grant is not above 0; above 1 after an extension). A
// remaining time too large for a clock (not finite, or 2^31 s or more) reads "∞". While inactive
// both keep their last values. The text is rebuilt in place only when the shown second changes.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Boosters {

class ModelBoosterCard : public Core::MVVM::AViewModel {
public:
    static constexpr const char* InfiniteText = "∞";

    engine::Ref<BoosterDefinition> booster;
    std::vector<engine::Ref<engine::Sprite>> icons;

    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
    Core::MVVM::ObservableData<bool> BoosterActive{false};
    Core::MVVM::ObservableData<std::string> BoosterEstimate{std::string()};
    Core::MVVM::ObservableData<float> BoosterPercent{0.0f};

    int32_t Skin() const { return booster ? booster->Skin.Value() : 0; }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnSkin(const int32_t& skin);

    // The clock text of a remaining time (partial seconds dropped), written into `out`.
    static void FormatRemaining(std::string& out, float seconds);

private:
    void ShowEstimate(int64_t shownSeconds, float remaining);

    static constexpr int64_t kShownNothing = -2;
    static constexpr int64_t kShownInfinity = -1;
    int64_t _shown = kShownNothing;
    std::string _buffer;
};

}  // namespace Modules::Boosters
