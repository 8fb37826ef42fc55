/*
 * Turns a received payment into a burst of coins flying to a balance label. The listener component
 * picks the label and a random coin count, then asks the single animation service to play. That
 * service launches the coins one by one from a coroutine, and each coin then runs on its own tween
 * chain: burst, pause, collect, destroy. Objects that may vanish meanwhile are held by Ref and
 * looked up again at each step.
 */
#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Core/Utils/Helper.h"
#include "Modules/InAppPurchases/MoneyParticlesAnimation.h"
#include "Modules/InAppPurchases/MoneyParticlesOnPurchaseCompleted.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/Looting/ModelBalanceLabel.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::MoneyParticlesAnimation, "MoneyParticlesAnimation");
ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::MoneyParticlesOnPurchaseCompleted, "MoneyParticlesOnPurchaseCompleted");

namespace Modules::InAppPurchases {

Core::DependencyManagement::SingleContainer<MoneyParticlesAnimation>& MoneyParticlesAnimation::Container =
    Core::DependencyManagement::ZelLocator::Single<MoneyParticlesAnimation>();

void MoneyParticlesAnimation::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_startPoint", _startPoint);
    v.Field("_explosionDuration", _explosionDuration);
    v.Field("_explosionSpread", _explosionSpread);
    v.Field("_explosionHeight", _explosionHeight);
    v.Field("_initialParticleScale", _initialParticleScale);
    v.Field("_collectDelay", _collectDelay);
    v.Field("_collectDuration", _collectDuration);
    v.Field("_moveUpMultiplier", _moveUpMultiplier);
    v.Field("_scaleMultiplierOnExplosion", _scaleMultiplierOnExplosion);
}

void MoneyParticlesAnimation::Awake() { Container.Attach(this); }
void MoneyParticlesAnimation::OnDestroy() {
    Container.Detach(this);
    ZelBehaviour::OnDestroy();
}

void MoneyParticlesAnimation::Play(const Looting::LootableDefinition& currency, int32_t amount, engine::Transform& target) {
    if (!currency.particle || amount <= 0) return;
    // The flight is not awaited; the token ties it to this component, so destroying the service
    // stops further launches.
    Flight(currency.particle, amount, engine::Ref<engine::Transform>(&target)).Forget(GetCancellationTokenOnDestroy());
}

engine::Task<> MoneyParticlesAnimation::Flight(engine::Ref<engine::GameObject> particle, int32_t amount,
                                               engine::Ref<engine::Transform> target) {
    for (int32_t i = 0; i < amount; ++i) {
        // Both are looked up again for each coin, since either may be destroyed during the delay;
        // losing one ends the rest of the burst.
        engine::Transform* to = target.Get();
        const engine::GameObject* templ = particle.Get();
        if (!to || !templ) co_return;
        Launch(*templ, *to);
        // Five coins start at about 0, 0.2, 0.3, 0.367 and 0.417 s.
        co_await engine::Delay(Gap(i), engine::TimeKind::Scaled);
    }
}

void MoneyParticlesAnimation::Launch(const engine::GameObject& particle, engine::Transform& target) {
    engine::GameObject& coin = engine::Instantiate(particle, &target);
    coin.SetActive(true);
    coin.transform().SetLocalScale(glm::vec3(_initialParticleScale));
    const glm::vec3 start = _startPoint ? _startPoint->position() : transform().position();
    coin.transform().SetPosition(start);
    const glm::vec2 spread = engine::Random::insideUnitCircle() * _explosionSpread;
    // With the default settings, a start at the origin and a random offset of (0.5, 0) give a
    // middle of (0.5, 1, 0).
    const glm::vec3 middle = start + glm::vec3(spread.x, spread.y, 0) + glm::vec3(0, 1, 0) * _moveUpMultiplier;
    engine::Ref<engine::Transform> moved(&coin.transform());
    engine::Ref<engine::Transform> to(&target);
    // Copied into locals so that the tween captures values and not `this`; a coin in flight does
    // not depend on the component.
    const float height = _explosionHeight, grow = _scaleMultiplierOnExplosion;
    Core::EZTween::EZ::Spawn()
        ->Tween(_explosionDuration,
                [moved, start, middle, height, grow](const Core::EZTween::EZData& d) {
                    if (engine::Transform* t = moved.Get()) {
                        t->SetPosition(Core::Utils::Helper::LerpParabolic(start, middle, d.Linear, height));
                        // Replaces the initial scale from the first tween step on.
                        t->SetLocalScale(glm::vec3(1.0f * d.BackOut() * grow));
                    }
                })
        .Delay(_collectDelay)
        .Tween(_collectDuration,
               [moved, to](const Core::EZTween::EZData& d) {
                   engine::Transform* t = moved.Get();
                   engine::Transform* goal = to.Get();
                   // Without a goal the coin stays where it is, and the final call still destroys
                   // it.
                   if (!t || !goal) return;
                   const float k = std::clamp(d.Linear, 0.0f, 1.0f);
                   // Covers a share k of the distance still left, not of the whole path, so the
                   // steps compound: from 10 units away, k = 0.5 leaves 5 and k = 1 then lands
                   // exactly. Reading the goal at each step lets the coin follow a moving label.
                   t->SetPosition(t->position() + (goal->position() - t->position()) * k);
                   t->SetLocalScale(t->localScale() + (glm::vec3(1.0f) - t->localScale()) * k);
               })
        .Call([moved] {
            if (engine::Transform* t = moved.Get()) engine::Engine::Current().Destroy(&t->gameObject());
        });
}

void MoneyParticlesOnPurchaseCompleted::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_randomParticlesAmount", _randomParticlesAmount);
}

void MoneyParticlesOnPurchaseCompleted::OnEnable() {
    // The lookup happens once and a null result is kept too, so a payer added to the object after
    // the first enable is not noticed.
    if (!_looked) {
        _looked = true;
        _moneyReceivedEvent = gameObject().GetComponent<IMoneyReceivedEvent>();
    }
    if (_moneyReceivedEvent) {
        _moneyReceivedEvent->MoneyReceived().AddListener<&MoneyParticlesOnPurchaseCompleted::OnMoneyReceived>(this);
        _listening = true;
    }
}

void MoneyParticlesOnPurchaseCompleted::OnDisable() {
    // Removes only what OnEnable added; the flag is cleared either way, ready for the next enable.
    if (_listening && _moneyReceivedEvent)
        _moneyReceivedEvent->MoneyReceived().RemoveListener<&MoneyParticlesOnPurchaseCompleted::OnMoneyReceived>(this);
    _listening = false;
}

void MoneyParticlesOnPurchaseCompleted::OnMoneyReceived(const engine::Ref<Looting::LootableDefinition>& currency) {
    Looting::ModelBalanceLabel* label = nullptr;
    for (Looting::ModelBalanceLabel* live : Looting::ModelBalanceLabel::BalanceLabels())
        if (live->definition.Get() == currency.Get()) {
            label = live;
            break;
        }
    // Currency needs its own test: a null one can match a label that has no definition, and it is
    // dereferenced below.
    if (!label || !currency.Get()) return;
    engine::Transform& target = label->moneyIcon ? label->moneyIcon->transform() : label->transform();
    // The upper bound of Range is exclusive, hence the + 1: {5, 5} becomes Range(5, 6) and gives
    // 5.
    const int32_t count = engine::Random::Range(_randomParticlesAmount.min, _randomParticlesAmount.max + 1);
    MoneyParticlesAnimation::Container.Resolve()->Play(*currency, count, target);
    UiShopWindow::Container.Resolve()->CloseWindow();
}

}  // namespace Modules::InAppPurchases
