/*
 * Formats each value and starts a coroutine that writes ever longer prefixes of it into the label.
 * Binding and coroutine share the task counter: a newer value raises it, which ends the older
 * reveal.
 */
#include "Core/MVVM/Bindings/Label/BindLabelAnimated.h"

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Label::BindLabelAnimated, "BindLabelAnimated");

namespace Core::MVVM::Bindings::Label {

namespace {

// The byte offset just past the code point that starts at `at`; a stray continuation byte
// counts as one character, so broken text still advances.
size_t NextCodePoint(const std::string& text, size_t at) {
    // The first byte is stepped over untested, then its continuation bytes: a two-byte character
    // at 0 ends at 2.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

engine::Task<> Reveal(engine::Ref<BindLabelAnimated> binding, engine::Ref<engine::Text> label, std::string text,
                      uint64_t task) {
    size_t shown = 0;
    while (shown < text.size()) {
        const BindLabelAnimated* b = binding.Get();
        engine::Text* l = label.Get();
        // Checked after every wait, as either object may have gone meanwhile.
        if (!b || !l || b->LastTask() != task) co_return;
        shown = NextCodePoint(text, shown);
        l->text.assign(text, 0, shown);
        // `cps` is read anew for each character; 30 waits about 0.033 seconds.
        co_await engine::Delay(1.0 / static_cast<double>(b->cps), engine::TimeKind::Scaled);
    }
}

}  // namespace

void BindLabelAnimated::Fields(engine::FieldVisitor& v) {
    ABindingData<std::string>::Fields(v);
    v.Field("mask", mask);
    v.Field("cps", cps);
}

void BindLabelAnimated::OnValue(const std::string& value) {
    engine::Text* label = ResolveComponent<engine::Text>(false);
    if (!label) return;
    std::string text = engine::Format(mask, value);
    // Raised before the empty test, so an empty text still stops a running reveal.
    const uint64_t task = ++_lastTask;
    if (text.empty()) return;
    // Written this way round, the test also catches NaN.
    if (!(cps > 0)) {
        label->text = std::move(text);
        return;
    }
    Reveal(engine::Ref<BindLabelAnimated>(this), engine::Ref<engine::Text>(label), std::move(text), task)
        .Forget(GetCancellationTokenOnDestroy());
}

}  // namespace Core::MVVM::Bindings::Label
