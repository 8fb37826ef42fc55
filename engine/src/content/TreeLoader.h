#pragma once
// Builds object trees from JSON in two passes: objects and components first (detached, inactive,
// never awakened), then their fields, so references may point anywhere in the file. A failed
// build throws ContentError and frees everything it made without running any callback.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "JsonFields.h"
#include "engine/GameObject.h"

namespace engine {
class Content;
class Engine;
}  // namespace engine

namespace engine::content {

// Where references of a file go: its own ids, the content's assets and templates, and (for
// copies) a table of outside objects.
class TreeLoader final : public ReferenceResolver {
public:
    TreeLoader(Engine& engine, const Content* content, std::string file);

    // Objects outside the tree that "$ext" references index (template copies).
    void SetExternal(const std::vector<Object*>* external) { _external = external; }
    // Pass 1. `parent` null makes a root. A node naming a "template" places that template.
    GameObject& Build(const json& node, const std::string& path, GameObject* parent, bool asTemplate);
    // Marks the template this loader builds, so a template that places itself is refused.
    void EnterTemplate(std::string name) { _placing.push_back(std::move(name)); }
    // Pass 2: fields of every component built so far; assets may join with AddAssetFields.
    void AddAssetFields(Asset& asset, const json& fields, const std::string& path);
    void ApplyFields();

    Object* Resolve(const json& value, const std::string& path) override;
    const std::string& file() const override { return _file; }
    Object* FindId(const std::string& id) const;
    // Links an adopted root under `parent` without activation callbacks.
    static void Attach(GameObject& root, Transform* parent) { root.transform().SetParentQuiet(parent); }

    // The objects built, owned until adopted by the engine or a template holder.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;

private:
    void RegisterId(const json& node, const std::string& path, Object* object);
    GameObject& Place(const json& node, const std::string& path, GameObject* parent, bool asTemplate);
    void Override(GameObject& root, const std::string& templateName, const json& entry, const std::string& path);
    struct Pending {
        Object* target;  // a component or an asset
        const json* fields;
        std::string path;
        std::string file;   // the document the fields come from
        std::string scope;  // the prefix of the ids its references name
    };
    Engine& _engine;
    const Content* _content;
    std::string _file;   // the document being read (a placed template's own while it builds)
    std::string _scope;  // ids of that document are registered and resolved under this prefix
    std::vector<std::string> _placing;  // templates being built, outermost first
    int _anonymous = 0;                 // placements without an id get a scope of their own
    const std::vector<Object*>* _external = nullptr;
    std::unordered_map<std::string, std::pair<Object*, std::string>> _ids;  // id -> object, first path
    std::vector<Pending> _pending;
};

// Writes a tree in the content format. In copy mode, references outside the tree become
// {"$ext": index} into `external`, and rotations are exact.
json WriteTree(const GameObject& root, bool copy, std::vector<Object*>* external,
               std::unordered_map<const Object*, std::string>* ids);

}  // namespace engine::content
