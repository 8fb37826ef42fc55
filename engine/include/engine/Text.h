#pragma once
// Text: a passive component holding the text an interface label shows. Front ends draw it;
// headless runs only keep it.
#include <string>
#include <utility>

#include "engine/Component.h"

namespace engine {

class Text : public Component {
public:
    Text() = default;

    // Public so per-frame writers can refill it in place (engine::FormatTo) without allocating.
    std::string text;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
