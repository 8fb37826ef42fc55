/*
 * Sums the machines' scores every frame and eases a displayed number toward that sum. Update
 * writes RatingRaw and its floor, RatingValue; OnRatingValue listens to the latter and derives the
 * divided and normalized values and both labels. It listens only while the component is enabled,
 * whereas the Container registration lasts from Awake to OnDestroy.
 */
#include "Modules/RestaurantRating/ServiceRestaurantRating.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/SkinSelection/ISkinnable.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantRating::ServiceRestaurantRating, "ServiceRestaurantRating");

namespace Modules::RestaurantRating {

Core::DependencyManagement::SingleContainer<ServiceRestaurantRating>& ServiceRestaurantRating::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceRestaurantRating>();

namespace {
// Edits the stored string in place and then calls Touch, since an edit through MutableValue
// bypasses SetValue. Equal text returns early, so it causes no notification.
void AssignText(Core::MVVM::ObservableData<std::string>& label, const char* begin, const char* end) {
    // The sizes must be compared first: this form of std::equal assumes the second range is at
    // least as long as the first.
    if (label.Value().size() == static_cast<size_t>(end - begin) && std::equal(begin, end, label.Value().begin())) return;
    label.MutableValue().assign(begin, end);
    label.Touch();
}
}  // namespace

void ServiceRestaurantRating::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("ratingEnabled", ratingEnabled);
    v.Field("nodeRating", nodeRating);
    v.Field("divider", divider);
    v.Field("maxRating", maxRating);
}

void ServiceRestaurantRating::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("RatingRaw", RatingRaw);
    v.Property("RatingValue", RatingValue);
    v.Property("RatingValueDivided", RatingValueDivided);
    v.Property("RatingValueNormalized", RatingValueNormalized);
    v.Property("LabelRatingCounter", LabelRatingCounter);
    v.Property("LabelRatingCounterDivided", LabelRatingCounterDivided);
    v.Property("CustomerCounter", CustomerCounter);
}

void ServiceRestaurantRating::Awake() { Container.Attach(this); }
void ServiceRestaurantRating::OnDestroy() { Container.Detach(this); }
void ServiceRestaurantRating::OnEnable() { RatingValue.AddListener<&ServiceRestaurantRating::OnRatingValue>(this); }
void ServiceRestaurantRating::OnDisable() { RatingValue.RemoveListener<&ServiceRestaurantRating::OnRatingValue>(this); }

// Null entries are skipped, and an empty set gives 0.
int32_t ServiceRestaurantRating::CalculateRating() {
    int32_t sum = 0;
    for (SkinSelection::ISkinnable* machine : Core::DependencyManagement::ZelLocator::Set<SkinSelection::ISkinnable>())
        if (machine) sum += machine->RatingScore();
    return sum;
}

void ServiceRestaurantRating::Update() {
    // The switch governs visibility only; the sum, the node and the counter go on being updated
    // while it is off.
    Visible.SetValue(ratingEnabled.Value());
    const int32_t step = CalculateRating();
    // The node gets the real sum, not the eased one, and only the missing part: progress 12 and
    // sum 15 add 3, while a drop to 9 adds nothing. A rise made while the node is locked is added
    // after unlocking, if the sum still stands above its progress.
    if (auto* node = nodeRating.Get(); node && node->Unlocked.Value() && step > node->Progress.Value())
        node->AddProgress(step - node->Progress.Value(), false);
    const float target = static_cast<float>(step);
    float raw = RatingRaw.Value();
    // Covers a share of the gap equal to the frame time, then one more point below. From 0 toward
    // 100 with a frame of 0.1 s, raw becomes 10, then 11. The clamp keeps a frame longer than a
    // second from overshooting.
    raw += (target - raw) * std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    // Snapping within one point lets the counter land exactly on the target; a fixed step of 1
    // would otherwise swing around it.
    if (std::fabs(target - raw) <= 1.0f)
        raw = target;
    else
        raw += target > raw ? 1.0f : -1.0f;
    RatingRaw.SetValue(raw);
    RatingValue.SetValue(static_cast<int32_t>(std::floor(raw)));
}

void ServiceRestaurantRating::OnRatingValue(const int32_t& value) {
    char buffer[64];
    // to_chars ignores the locale and writes no terminating zero, so the text is bounded by the
    // returned end pointer.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    AssignText(LabelRatingCounter, buffer, end);
    // With a divider of 0.5, a value of 8 gives 16.
    const float divided = divider == 0.0f ? 0.0f : static_cast<float>(value) / divider;
    RatingValueDivided.SetValue(divided);
    end = std::to_chars(buffer, buffer + sizeof buffer, divided).ptr;
    AssignText(LabelRatingCounterDivided, buffer, end);
    // Not limited to 1: a value of 150 with a maxRating of 100 gives 1.5.
    RatingValueNormalized.SetValue(maxRating == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(maxRating));
}

}  // namespace Modules::RestaurantRating
