#pragma once
// The game's authored content, from a content folder:
//   build.json              {"scenes": ["scenes/Loader.json", ...]}  (build index = place in the list)
//   assets/**/*.json        {"type": "CafeData", "id": "cafe_1", "fields": {...}}
//                           (the first NavigationSettings asset sets every scene's bake and crowd)
//   templates/**/*.json     one object tree; the template's name is the file name without .json
//   scenes/*.json           {"objects": [object trees]}
//   localization/<code>.json  one locale's string tables, the file named by the locale's code:
//                           {"name": "English", "rightToLeft": false,
//                            "tables": {"Interface": {"<key>": "<text>", ...}, ...}}
//                           ("en" must be among them: unknown locales fall back to it)
// Object tree: {"id", "name", "active", "layer", "tag", "navigationStatic" (its colliders are baked
// into the scene's navigation mesh; the object's own flag, children are not included), "position",
// "rotation" (Euler degrees or [x, y, z, w]), "scale", "components": [{"type", "id", "enabled",
// "fields"}], "children": [...]}.
// A placed template, in a scene's objects, a template or children: {"template": "<name>", "id",
// "name" (the template's name when absent), "active", "position", "rotation", "scale",
// "overrides": [{"path": "Avatar/Stack" (children by name from the placed root; absent: the root),
// "type": "<component type>", "index" (among components of that type, when there are several),
// "fields": {...}}]}. The placed tree is built from the template's own document; override fields
// are read over its values after the template's (records field by field; a list takes the override's
// length, its elements read over the template's one by one).
// References in fields: null, {"ref": "<id in this file>"}, {"asset": "<asset id>"},
// {"template": "<template name>"}. A placed template's own ids live below its placement's id:
// the file that places it reaches them as "<placement id>/<id>" (ids cannot contain '/'), and
// its own fields reach only its own ids; overrides resolve in the placing file.
// Everything is validated when the content loads (scenes included); any problem is a
// ContentError naming the file and the JSON path, and nothing of a failed load stays behind.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"
#include "engine/ContentError.h"
#include "engine/Localization/Locale.h"
#include "engine/Localization/StringTable.h"

namespace engine {

class Engine;
class GameObject;
class Scene;

class Content {
public:
    ~Content();
    // Loads and validates everything; assets are not enabled yet (Engine::LoadContent does that).
    static std::unique_ptr<Content> Load(Engine& engine, const std::filesystem::path& directory);

    const std::filesystem::path& directory() const { return _directory; }
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    // The scene file's path relative to the content folder, and its name (file name, no .json).
    const std::string& scenePath(int buildIndex) const { return _scenes.at(static_cast<size_t>(buildIndex)); }
    std::string sceneName(int buildIndex) const;
    int BuildIndexOf(std::string_view sceneName) const;

    Asset* FindAsset(std::string_view id) const;
    template <class T>
    T* FindAsset(std::string_view id) const {
        return dynamic_cast<T*>(FindAsset(id));
    }
    const std::vector<std::unique_ptr<Asset>>& assets() const { return _assets; }
    template <class T>
    std::vector<T*> AssetsOfType() const {
        std::vector<T*> out;
        for (const auto& a : _assets)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }
    GameObject* FindTemplate(std::string_view name) const;
    // A template's file and document (defined in the engine's sources), or null.
    struct TemplateTree;
    const TemplateTree* FindTemplateTree(std::string_view name) const;

    // The locales and string tables of localization/ (none when the folder is absent).
    const std::vector<Locale>& locales() const { return _locales; }
    const std::vector<StringTable>& stringTables() const { return _stringTables; }

    void EnableAssets();
    void DisableAssets();

    // Builds the scene's objects into `scene`, bakes its navigation mesh (logging the time), then
    // runs Awake of every active component in file order, then OnEnable in the same order.
    // Throws ContentError, leaving nothing behind.
    void InstantiateScene(int buildIndex, Scene& scene);
    // The same for a scene file of the folder that the build list leaves out (a benchmark's
    // stage), by its path in the folder ("scenes/Bench.json"). It is validated only here.
    void InstantiateSceneFile(const std::string& path, Scene& scene);
    // The path names a scene file inside the folder (relative, no "..", the file exists).
    bool HasSceneFile(const std::string& path) const;

private:
    Content(Engine& engine, std::filesystem::path directory);
    void InstantiateFromFile(const std::string& path, Scene& scene);

    Engine& _engine;
    std::filesystem::path _directory;
    std::vector<std::string> _scenes;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::unordered_map<std::string, Asset*> _assetsById;
    std::vector<std::unique_ptr<TemplateTree>> _templates;
    std::unordered_map<std::string, TemplateTree*> _templatesByName;
    std::vector<Locale> _locales;
    std::vector<StringTable> _stringTables;
};

}  // namespace engine
