#pragma once
// A dynamic-variable reference holding a boolean (see DvrReference).

#include "Core/DvrReference/DvrReference.h"

namespace Core::DvrReference {

class DvrReferenceBool : public DvrReference<bool> {
public:
    using DvrReference<bool>::DvrReference;
};

}  // namespace Core::DvrReference
