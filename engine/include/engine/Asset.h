#pragma once
// Asset: a designer-authored data object (one JSON file in content/). Assets are loaded once
// per run, before the first scene, and enabled when loaded; they live until the engine stops.
#include <filesystem>
#include <string>

#include "engine/Object.h"

namespace engine {

class FieldVisitor;

class Asset : public Object {
public:
    // The asset's id in content (its reference name).
    const std::string& id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    virtual void Fields(FieldVisitor&) {}
    // Called once its fields are loaded from content: throws a ContentError (file left empty,
    // the loader names it) when the asset names something the content folder does not hold.
    virtual void Validate(const std::filesystem::path& contentDirectory) { (void)contentDirectory; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    bool IsEnabled() const { return _enabled; }
    // Runs OnEnable / OnDisable (guarded) when the state changes.
    void Enable();
    void Disable();

private:
    std::string _id;
    bool _enabled = false;
};

}  // namespace engine
