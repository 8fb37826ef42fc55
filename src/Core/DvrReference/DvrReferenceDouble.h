#pragma once
// A dynamic-variable reference holding a 64-bit float (see DvrReference).

#include "Core/DvrReference/DvrReference.h"

namespace Core::DvrReference {

class DvrReferenceDouble : public DvrReference<double> {
public:
    using DvrReference<double>::DvrReference;
};

}  // namespace Core::DvrReference
