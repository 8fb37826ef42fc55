#pragma once
// A loaded template: its file and document (scenes and templates that place it build from the
// document) and the tree built from it, which Instantiate copies.
#include <memory>
#include <string>
#include <vector>

#include "JsonFields.h"
#include "engine/Content.h"
#include "engine/GameObject.h"

namespace engine {

struct Content::TemplateTree {
    std::string name;
    std::string file;
    content::json doc;
    std::vector<std::unique_ptr<GameObject>> objects;
    GameObject* root = nullptr;  // set once built
};

}  // namespace engine
