#pragma once
// A typewriter label: each value, formatted into `mask`, is revealed in the Text of its own
// object one character at a time, `cps` characters per second of game time (the first at
// once). Characters are whole UTF-8 code points, so a multi-byte character is never cut. A new
// value restarts from its first character: the running reveal sees that `LastTask` is no longer
// its own at its next step and stops without writing again; so does a reveal whose label or
// binding is gone. A text that formats to nothing writes nothing. A `cps` of 0 or less shows
// the whole text at once.
//
// `LastTask` identifies the newest reveal; it counts reveals per binding rather than drawing
// from the game's seeded random sequence.
#include <cstdint>
#include <string>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/UI/Text.h"

namespace Core::MVVM::Bindings::Label {

class BindLabelAnimated : public ABindingData<std::string> {
public:
    std::string mask = "{0}";
    float cps = 30;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const std::string& value) override;

    uint64_t LastTask() const { return _lastTask; }

private:
    uint64_t _lastTask = 0;
};

}  // namespace Core::MVVM::Bindings::Label
