#pragma once
// PaintChannelCounter: counts the texels of its object's PaintSurface whose `channel` is at or
// above `threshold` (0..1 of the byte's range). The surface keeps the count exact as it paints or
// clears; MarkReaderDirty counts the whole texture afresh (after `channel` or `threshold` change).
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace engine {

class PaintSurface;

enum class PaintChannel : int32_t { Red = 0, Green = 1, Blue = 2, Alpha = 3 };
template <>
struct EnumNames<PaintChannel> {
    static constexpr EnumName values[] = {{"Red", 0}, {"Green", 1}, {"Blue", 2}, {"Alpha", 3}};
};

class PaintChannelCounter final : public Behaviour {
public:
    PaintChannel channel = PaintChannel::Alpha;
    float threshold = 0.5f;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    int32_t count();
    int32_t total();
    void MarkReaderDirty();

    PaintSurface* surface();

    // For the surface: the byte at which a texel counts, and count changes.
    uint8_t ThresholdByte() const { return _thresholdByte; }
    int32_t ChannelIndex() const { return static_cast<int32_t>(channel); }
    void Adjust(int32_t delta) { _count += delta; }
    void Reset(int32_t count, int32_t total) { _count = count, _total = total; }
    void Unbind() { _surface = Ref<PaintSurface>(), _bound = false; }

private:
    void Bind();

    Ref<PaintSurface> _surface;
    bool _bound = false;
    uint8_t _thresholdByte = 128;
    int32_t _count = 0;
    int32_t _total = 0;
};

}  // namespace engine
