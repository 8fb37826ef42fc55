/*
 * Keeps a money counter and a matching pile of coins that flies in on payment and out on
 * collection. The amount is the truth and the coins only picture it: past the display limit, or
 * when no coin can be made, the amount still grows. Changes to the amount reach the label and the
 * bounce through one listener, attached on creation. Enabled stacks sit in a shared set, and a
 * looter's tick empties a stack in one go.
 */
#include "Modules/Looting/ModelLootableBatch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/ColliderBounds.h"
#include "Modules/Looting/LooterComponent.h"
#include "Modules/Looting/ModelLootable.h"
#include "engine/ContentError.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::ModelLootableBatch, "ModelLootableBatch");

namespace Modules::Looting {

namespace {
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

glm::vec3 RandomDirection() {
    const glm::vec3 p = engine::Random::insideUnitSphere();
    const float length = glm::length(p);
    return length > 1e-5f ? p / length : glm::vec3(0.0f);
}
}  // namespace

Core::DependencyManagement::EntitySet<ModelLootableBatch>& ModelLootableBatch::Set() {
    return Core::DependencyManagement::ZelLocator::Set<ModelLootableBatch>();
}

void ModelLootableBatch::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("maxAmount", maxAmount);
    v.Field("size", size);
    v.Field("table", table);
    v.Field("incomeBooster", incomeBooster);
    v.Field("appendDuration", appendDuration);
    v.Field("skinSetting", skinSetting);
    v.Field("definition", definition);
}

void ModelLootableBatch::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Amount", Amount);
    v.Property("Boosted", Boosted);
    v.Property("Bounce", Bounce);
    v.Property("OnLoot", OnLoot);
    v.Property("Label", Label);
}

void ModelLootableBatch::Awake() {
    // GridOffset divides by both counts, so a 0 here would later become a division by zero.
    if (table.x < 1 || table.y < 1)
        throw engine::ContentError("ModelLootableBatch on " + gameObject().name(), "/fields/table",
                                   "the coin grid needs at least one coin along each axis, got " +
                                       std::to_string(table.x) + " by " + std::to_string(table.y));
    // The floor of 1 keeps a negative limit from turning into a huge unsigned size.
    _stack.reserve(static_cast<size_t>(std::max(maxAmount, 1)));
    Amount.AddListener<&ModelLootableBatch::OnAmount>(this);
}

void ModelLootableBatch::OnEnable() { Set().Add(this); }
void ModelLootableBatch::OnDisable() { Set().Remove(this); }

void ModelLootableBatch::OnDestroy() {
    Set().Remove(this);
    // Detached before the amount is zeroed below, so destruction neither rewrites the label nor
    // emits a bounce.
    Amount.RemoveListener<&ModelLootableBatch::OnAmount>(this);
    // The shown coins go home toward the stack's own place.
    for (auto& ref : _stack) {
        if (ModelLootable* coin = ref.Get()) {
            if (LootableDefinition* d = coin->Definition()) d->Animate(*coin, coin->transform(), transform(), false);
            else coin->ReturnToPool();
        }
    }
    _stack.clear();
    Amount.SetValue(0);
}

void ModelLootableBatch::Update() { Boosted.SetValue(incomeBooster.Active()); }

void ModelLootableBatch::SetLabel(int32_t value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    // A short text: no heap allocation.
    Label.SetValue(std::string(digits, result.ptr));
}

void ModelLootableBatch::OnAmount(const int32_t& value) {
    SetLabel(value);
    Bounce.Emit();
}

void ModelLootableBatch::AddAmount(int64_t delta) {
    // The sum is made in 64 bits and clamped before narrowing: 2147483000 + 1000 becomes
    // 2147483647, where a 32-bit sum would overflow.
    Amount.SetValue(static_cast<int32_t>(std::clamp(static_cast<int64_t>(Amount.Value()) + delta, kMin, kMax)));
}

int32_t ModelLootableBatch::CoinCount(int32_t amount) const {
    const auto* skin = skinSetting.Get();
    // With a booster of 1.5, an amount of 5 and no skin the product is 7.5, which rounds up to 8
    // units.
    const double product = static_cast<double>(incomeBooster.Value()) * static_cast<double>(amount) *
                           static_cast<double>(skin ? skin->Multiplier() : 1.0f);
    if (!(product > 0)) return 0;  // NaN included
    const double count = std::ceil(product);
    // Compared before the cast, since converting a double outside the integer's range is
    // undefined.
    return count >= static_cast<double>(kMax) ? static_cast<int32_t>(kMax) : static_cast<int32_t>(count);
}

void ModelLootableBatch::Append(const engine::Transform& source, int32_t amount) {
    int64_t left = CoinCount(amount);
    // With a limit of 100 and an empty stack, a payment of 250 units runs this loop 99 times, then
    // adds the other 151 at once: 99 coins show for an amount of 250.
    while (left > 0 && static_cast<int64_t>(Amount.Value()) + 1 < maxAmount) {
        AppendItem(source);
        --left;
    }
    if (left > 0) AddAmount(left);
}

void ModelLootableBatch::AppendItem(const engine::Transform& source) {
    // The amount rises before any early return, so the unit counts even when the limit is reached,
    // no currency is set or no coin is spawned.
    AddAmount(1);
    if (Amount.Value() >= maxAmount || !definition) return;
    // Read before the new coin is stored, so the first coin gets slot 0.
    const int32_t index = Count();
    ModelLootable* coin = definition->SpawnInactive();
    if (!coin) return;
    const glm::vec3 from = source.position() + glm::vec3(0, 1, 0);
    const glm::vec3 to = transform().position() + transform().rotation() * GridOffset(index);
    const glm::vec3 eulerFrom = RandomDirection();
    const glm::vec3 eulerTo = transform().eulerAngles() + glm::vec3(0, static_cast<float>(engine::Random::Range(-5, 5)), 0);
    _stack.emplace_back(coin);
    coin->FlyInto(from, to, eulerFrom, eulerTo, appendDuration);
}

// Fills along z, then x, then upward, centred on the stack in x and z. With the default 2 by 4
// table a layer holds 8 coins; index 11 gives row 1, column 1, layer 1, and the default size
// places it at (-0.3, 0.15, 0.6).
glm::vec3 ModelLootableBatch::GridOffset(int32_t n) const {
    const int32_t a = table.x;
    const int32_t b = table.y;
    const int32_t c = n / a;
    const int32_t column = c % b;
    const int32_t layer = c / b;
    const int32_t row = n % a;
    return {(static_cast<float>(column) - static_cast<float>(b - 1) * 0.5f) * size.x, static_cast<float>(layer) * size.y,
            (static_cast<float>(row) - static_cast<float>(a - 1) * 0.5f) * size.z};
}

void ModelLootableBatch::Tick(LooterComponent& looter) {
    // Tested first, so an empty stack costs no hit box lookup and reports no pick-up of 0.
    if (Amount.Value() <= 0) return;
    engine::Collider* hitbox = Hitbox();
    if (!hitbox) return;
    engine::Bounds box;
    if (!Core::Utils::ColliderBounds(*hitbox, box) || !box.Contains(looter.transform().position())) return;
    Collect(looter);
}

void ModelLootableBatch::Collect(LooterComponent& looter) {
    // The amount must be reported before it is zeroed on the next line; the coins are then sent
    // off without adding any money.
    looter.Loot(definition.Get(), Amount.Value());
    Amount.SetValue(0);
    OnLoot.Emit();
    while (!_stack.empty()) {
        // Each coin leaves the stack before it is sent off, newest first, so the stack no longer
        // refers to a coin in flight.
        engine::Ref<ModelLootable> ref = std::move(_stack.back());
        _stack.pop_back();
        ModelLootable* coin = ref.Get();
        // A coin destroyed in the meantime leaves an empty reference, which is dropped; its money
        // was already counted in the amount.
        if (!coin) continue;
        // The append tween ends first, so the coin leaves from where it is.
        coin->EndFlight();
        if (LootableDefinition* d = coin->Definition()) d->Animate(*coin, coin->transform(), looter.transform(), looter.vibrateOnLoot);
        else coin->ReturnToPool();
    }
}

}  // namespace Modules::Looting
