#pragma once
// A dynamic-variable reference holding a text (see DvrReference).
#include <string>

#include "Core/DvrReference/DvrReference.h"

namespace Core::DvrReference {

class DvrReferenceString : public DvrReference<std::string> {
public:
    using DvrReference<std::string>::DvrReference;
};

}  // namespace Core::DvrReference
