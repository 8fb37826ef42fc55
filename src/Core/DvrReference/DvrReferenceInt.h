#pragma once
// A dynamic-variable reference holding a 32-bit integer (see DvrReference).
#include <cstdint>

#include "Core/DvrReference/DvrReference.h"

namespace Core::DvrReference {

class DvrReferenceInt : public DvrReference<int32_t> {
public:
    using DvrReference<int32_t>::DvrReference;
};

}  // namespace Core::DvrReference
