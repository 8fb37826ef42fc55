/*
 * Loads a content folder and builds scenes from it. Load reads the build list, localization,
 * assets and templates, creates every asset and template tree before applying their fields, then
 * builds each listed scene once as a check. After that, assets are found by id, templates by name
 * and scenes by build index. Instantiating a scene reads its file again, builds the objects, bakes
 * a navigation mesh, hands the objects to the engine and activates them last. Faults found in the
 * JSON are thrown as ContentError with the file and the JSON path.
 */
#include "engine/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../Navigation/SceneNavMesh.h"
#include "LocalizationLoader.h"
#include "TemplateTree.h"
#include "TreeLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Navigation/Navigation.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

namespace engine {

namespace fs = std::filesystem;
using content::json;
using content::TreeLoader;

namespace {

// Follows a parse that failed, to name the JSON path where it stopped.
class ErrorPath final : public nlohmann::json_sax<json> {
public:
    // The JSON pointer, filled in by parse_error; it stays empty when the parse fails outside any
    // object or array.
    std::string path;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // The value is counted before the push because Value() works on the innermost frame, which
    // must still be the enclosing one.
    bool start_object(std::size_t) override {
        Value();
        _frames.push_back({false, 0, {}});
        return true;
    }
    bool key(string_t& key) override {
        _frames.back().key = key;
        return true;
    }
    bool end_object() override {
        _frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        _frames.push_back({true, 0, {}});
        return true;
    }
    bool end_array() override {
        _frames.pop_back();
        return true;
    }
    // Joins one path step per open frame. For {"objects": [{}, {"name": ?}]} the array has begun 2
    // values and is not innermost, so it gives index 1, and the object gives its last key:
    // /objects/1/name. For {"a": [1, 2, ?]} the array is innermost with 2 values begun, so the
    // failed element is /a/2.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        for (size_t i = 0; i < _frames.size(); ++i) {
            const Frame& f = _frames[i];
            // An array's element in progress: the last one begun, or at the innermost level the
            // one that failed before it began.
            const bool innermost = i + 1 == _frames.size();
            path += "/" + (f.array ? std::to_string(innermost ? f.values : f.values - 1) : Escaped(f.key));
        }
        return false;
    }

private:
    // One open object or array. An object uses `key`, the last key read; an array uses `values`,
    // the number of elements begun so far.
    struct Frame {
        bool array;
        size_t values;
        std::string key;
    };
    // Only arrays need counting, since in an object the key already marks the place. Returning
    // true lets the parser go on.
    bool Value() {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().values;
        return true;
    }
    static std::string Escaped(const std::string& key) {  // JSON pointer: ~ as ~0, / as ~1
        std::string out;
        for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        return out;
    }
    std::vector<Frame> _frames;
};

// A failed parse is run a second time over the same text: the first run supplies the message, the
// second drives ErrorPath to find the place as a JSON path.
json ReadJsonFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot read the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        return json::parse(text);
    } catch (const json::exception& e) {  // syntax, and numbers beyond a double
        ErrorPath where;
        json::sax_parse(text, &where);
        std::string what = e.what();
        // Cuts the library's prefix, so "[json.exception.parse_error.101] parse error at ..."
        // becomes "parse error at ...".
        if (auto p = what.find("] "); what.starts_with("[json.exception") && p != std::string::npos)
            what = what.substr(p + 2);
        // A number such as 1e999 is well-formed JSON but too large for a double, so its message is
        // not labelled as invalid JSON.
        const bool syntax = dynamic_cast<const json::parse_error*>(&e) != nullptr;
        throw ContentError(file.string(), where.path, syntax ? "invalid JSON: " + what : what);
    }
}

// A folder that does not exist gives an empty list, which makes the assets and templates folders
// optional. Sorting makes the load order independent of the order in which the file system lists
// its entries. The extension is compared exactly, so on a file named "A.JSON" the test fails.
std::vector<fs::path> JsonFilesUnder(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file() && it->path().extension() == ".json") out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

// Turns a misspelled key into an error instead of ignoring it. `doc` must already be known to be
// an object, because the iterator's key() works only on objects; each caller checks that first.
void OnlyKeys(const json& doc, std::initializer_list<const char*> keys, const std::string& file) {
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
            throw ContentError(file, "/" + it.key(), "unknown key '" + it.key() + "'");
}

// Builds every root of a scene document with `loader`.
void BuildScene(TreeLoader& loader, const json& doc, const std::string& file) {
    if (!doc.is_object()) throw ContentError(file, "", "expected a scene object {\"objects\": [...]}");
    OnlyKeys(doc, {"objects"}, file);
    auto objects = doc.find("objects");
    // A scene without "objects" is valid and simply empty.
    if (objects == doc.end()) return;
    if (!objects->is_array()) throw ContentError(file, "/objects", "expected an array of objects");
    for (size_t i = 0; i < objects->size(); ++i) loader.Build((*objects)[i], "/objects/" + std::to_string(i), nullptr, false);
    // Fields wait until every root is built, so an object can refer to one that comes later in the
    // file.
    loader.ApplyFields();
}

}  // namespace

Content::Content(Engine& engine, fs::path directory) : _engine(engine), _directory(std::move(directory)) {}

Content::~Content() = default;

std::unique_ptr<Content> Content::Load(Engine& engine, const fs::path& directory) {
    auto content = std::unique_ptr<Content>(new Content(engine, directory));
    Content& c = *content;

    // The build list.
    const fs::path buildFile = directory / "build.json";
    const json build = ReadJsonFile(buildFile);
    if (!build.is_object()) throw ContentError(buildFile.string(), "", "expected an object {\"scenes\": [...]}");
    OnlyKeys(build, {"scenes"}, buildFile.string());
    auto scenes = build.find("scenes");
    // The list itself is required, but it may be an empty array.
    if (scenes == build.end() || !scenes->is_array())
        throw ContentError(buildFile.string(), "/scenes", "expected an array of scene files");
    for (size_t i = 0; i < scenes->size(); ++i) {
        const std::string path = "/scenes/" + std::to_string(i);
        if (!(*scenes)[i].is_string()) throw ContentError(buildFile.string(), path, "expected a scene file name");
        const auto& rel = (*scenes)[i].get_ref<const std::string&>();
        const fs::path file = directory / rel;
        // The test looks for two dots anywhere in the text, so a name like "level..1.json" is
        // refused along with "../level.json".
        if (rel.find("..") != std::string::npos || fs::path(rel).is_absolute())
            throw ContentError(buildFile.string(), path, "scene files must lie inside the content folder: " + rel);
        std::error_code error;  // a path the file system refuses (too long) is a missing file too
        if (!fs::is_regular_file(file, error))
            throw ContentError(buildFile.string(), path,
                               "no such scene file: " + rel + (error ? " (" + error.message() + ")" : ""));
        // The position in this list becomes the scene's build index. The entry stays relative to
        // the content folder, and later loads join it to the folder again.
        c._scenes.push_back(rel);
    }

    {
        content::LoadedLocalization strings = content::LoadLocalization(directory);
        c._locales = std::move(strings.locales);
        c._stringTables = std::move(strings.tables);
    }

    // Pass 1 for assets and templates; fields after, so they may name each other.
    std::vector<std::unique_ptr<json>> docs;
    std::vector<std::unique_ptr<TreeLoader>> loaders;
    std::vector<std::string> assetFiles;  // parallel to c._assets
    for (const fs::path& file : JsonFilesUnder(directory / "assets")) {
        const std::string name = file.string();
        docs.push_back(std::make_unique<json>(ReadJsonFile(file)));
        const json& doc = *docs.back();
        if (!doc.is_object()) throw ContentError(name, "", "expected an asset object {\"type\", \"id\", \"fields\"}");
        OnlyKeys(doc, {"type", "id", "fields"}, name);
        auto type = doc.find("type");
        if (type == doc.end() || !type->is_string()) throw ContentError(name, "/type", "an asset needs a type name");
        auto id = doc.find("id");
        if (id == doc.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
            throw ContentError(name, "/id", "an asset needs a non-empty id");
        const auto& typeName = type->get_ref<const std::string&>();
        auto asset = TypeRegistry::CreateAsset(typeName);
        if (!asset) {
            // Naming a component type in an asset file gets a hint in the message, since the type
            // does exist but cannot be made as an asset.
            const std::string why = TypeRegistry::IsComponent(typeName) ? " (it is a component type)" : "";
            throw ContentError(name, "/type", "unknown asset type '" + typeName + "'" + why);
        }
        const auto& idText = id->get_ref<const std::string&>();
        // Ids must be unique across all asset files, whatever their subfolder, because they share
        // one map.
        if (c._assetsById.count(idText)) throw ContentError(name, "/id", "duplicate asset id '" + idText + "'");
        asset->SetId(idText);
        asset->setName(idText);
        // The map holds a plain pointer; ownership moves into c._assets below, which does not
        // change the asset's address.
        c._assetsById[idText] = asset.get();
        loaders.push_back(std::make_unique<TreeLoader>(engine, &c, name));
        if (auto f = doc.find("fields"); f != doc.end()) loaders.back()->AddAssetFields(*asset, *f, "/fields");
        c._assets.push_back(std::move(asset));
        assetFiles.push_back(name);
    }
    // Every template's document is read before any is built, so templates may place each other.
    for (const fs::path& file : JsonFilesUnder(directory / "templates")) {
        auto tree = std::make_unique<TemplateTree>();
        tree->name = file.stem().string();
        tree->file = file.string();
        // The name is the file name without folder or extension, so "a/door.json" and
        // "b/door.json" clash.
        if (c._templatesByName.count(tree->name))
            throw ContentError(tree->file, "", "duplicate template name '" + tree->name + "'");
        tree->doc = ReadJsonFile(file);
        c._templatesByName[tree->name] = tree.get();
        c._templates.push_back(std::move(tree));
    }
    std::vector<TreeLoader*> templateLoaders;
    for (auto& tree : c._templates) {
        loaders.push_back(std::make_unique<TreeLoader>(engine, &c, tree->file));
        loaders.back()->EnterTemplate(tree->name);
        GameObject& root = loaders.back()->Build(tree->doc, "", nullptr, true);
        root.setName(tree->name);
        tree->root = &root;
        templateLoaders.push_back(loaders.back().get());
    }
    for (auto& loader : loaders) loader->ApplyFields();
    for (size_t i = 0; i < c._assets.size(); ++i) {
        // An asset reports the JSON path of a bad field but may leave the file name empty, as
        // RequireContentFile does. The error is thrown again here with the file added, found by
        // the shared index i.
        try {
            c._assets[i]->Validate(directory);
        } catch (const ContentError& e) {
            throw ContentError(assetFiles[i], e.jsonPath(), e.message());
        }
    }
    // Loaders and templates were filled by the same loop, so an index means the same template in
    // both. The objects are moved over only after the fields are applied, and before the loaders
    // are destroyed at the end of this function.
    for (size_t i = 0; i < templateLoaders.size(); ++i) {
        c._templates[i]->objects = std::move(templateLoaders[i]->objects);
    }

    // Scenes are validated now, so a broken one stops the start rather than a later load.
    for (int i = 0; i < c.sceneCount(); ++i) {
        const std::string file = (directory / c._scenes[static_cast<size_t>(i)]).string();
        const json doc = ReadJsonFile(file);
        TreeLoader loader(engine, &c, file);
        BuildScene(loader, doc, file);
        NavMeshBakeReport report;
        // The trial goes through the same build and bake steps as a real load, so their errors
        // surface here too. The returned mesh is dropped, and the objects are never adopted or
        // activated.
        engine.Facility<Navigation>().BakeTrees(loader.roots, engine.Facility<Navigation>().SettingsFor(&c), c.sceneName(i), file, report);
    }
    return content;
}

std::string Content::sceneName(int buildIndex) const { return fs::path(scenePath(buildIndex)).stem().string(); }

// Compares file names without folder or extension. If two listed scenes share a name, the lower
// index wins; an unknown name gives -1.
int Content::BuildIndexOf(std::string_view name) const {
    for (int i = 0; i < sceneCount(); ++i)
        if (sceneName(i) == name) return i;
    return -1;
}

Asset* Content::FindAsset(std::string_view id) const {
    auto it = _assetsById.find(std::string(id));
    return it == _assetsById.end() ? nullptr : it->second;
}

// Returns the template's own root rather than a copy, or null when no template has that name.
GameObject* Content::FindTemplate(std::string_view name) const {
    const TemplateTree* tree = FindTemplateTree(name);
    return tree ? tree->root : nullptr;
}

const Content::TemplateTree* Content::FindTemplateTree(std::string_view name) const {
    auto it = _templatesByName.find(std::string(name));
    return it == _templatesByName.end() ? nullptr : it->second;
}

void Content::EnableAssets() {
    for (auto& a : _assets) a->Enable();
}

void Content::DisableAssets() {
    // Runs in the reverse of the enabling order, so the asset enabled last is disabled first.
    for (auto it = _assets.rbegin(); it != _assets.rend(); ++it) (*it)->Disable();
}

void Content::InstantiateScene(int buildIndex, Scene& scene) {
    // This also catches the -1 that BuildIndexOf returns for an unknown name.
    if (buildIndex < 0 || buildIndex >= sceneCount())
        throw ContentError((_directory / "build.json").string(), "/scenes",
                           "no scene with build index " + std::to_string(buildIndex));
    InstantiateFromFile(scenePath(buildIndex), scene);
}

// Answers false instead of throwing for an empty, absolute or missing path. The checks on the text
// come first, so a path that fails them never reaches the file system.
bool Content::HasSceneFile(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && path.find("..") == std::string::npos && !fs::path(path).is_absolute() &&
           fs::is_regular_file(_directory / path, ec);
}

// Takes any scene file inside the content folder, including one that is not in the build list.
void Content::InstantiateSceneFile(const std::string& path, Scene& scene) {
    if (!HasSceneFile(path))
        throw ContentError((_directory / path).string(), "", "no such scene file inside the content folder");
    InstantiateFromFile(path, scene);
}

// Reads and builds the file anew on each call, so every instance has its own objects and reflects
// the file as it is on disk at that moment.
void Content::InstantiateFromFile(const std::string& path, Scene& scene) {
    const std::string file = (_directory / path).string();
    const json doc = ReadJsonFile(file);
    TreeLoader loader(_engine, this, file);
    BuildScene(loader, doc, file);
    std::vector<GameObject*> roots = loader.roots;
    // Baked before anything wakes, so agents are placed on the mesh when they are enabled.
    Navigation& navigation = _engine.Facility<Navigation>();
    NavMeshBakeReport report;
    auto mesh = navigation.BakeTrees(roots, navigation.SettingsFor(this), fs::path(path).stem().string(), file, report);
    // The order matters from here on: the objects join the scene, then the mesh is installed in
    // it, and only then does activation wake them, when agents need the mesh to be in place.
    _engine.AdoptBuilt(loader.objects, &scene);
    navigation.Install(scene, std::move(mesh));
    if (report.baked) Navigation::LogBake(scene.name(), report);
    _engine.ActivateBuilt(roots);
}

}  // namespace engine
