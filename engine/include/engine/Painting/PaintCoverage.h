#pragma once
// PaintCoverage: a list of channel counters and their combined ratio, Σcount / Σtotal over the
// live ones (0 when they cover nothing), so larger textures weigh more. Rebuilding the list
// (Clear, then Add) reuses its storage.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Painting/PaintChannelCounter.h"

namespace engine {

class PaintCoverage final : public Behaviour {
public:
    std::vector<Ref<PaintChannelCounter>> counters;

    void Fields(FieldVisitor& v) override;

    void Clear() { counters.clear(); }
    void Add(PaintChannelCounter* counter) { counters.emplace_back(counter); }
    float Ratio() const;
};

}  // namespace engine
