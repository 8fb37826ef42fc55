/*
 * Builds object trees from JSON documents and writes trees back in the same form. Build and Place
 * create the objects and components and register their ids, but field values are only queued;
 * ApplyFields reads them once building is done, so a reference may name something that appears
 * later in the document. The current file and id scope are shared state, switched while a placed
 * template is built and again for each queued entry. In the other direction, WriteTree gives the
 * whole tree ids first and then writes the nodes, so references inside the tree can be written as
 * ids.
 */
#include "TreeLoader.h"

#include <algorithm>
#include <utility>

#include "engine/Asset.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/TypeRegistry.h"
#include "TemplateTree.h"

namespace engine::content {

namespace {
std::string Child(const std::string& path, std::string_view key) { return path + "/" + std::string(key); }

// Wants exactly N numbers, integers included: with N = 3, [1, 2.5, 0] passes and [1, 2] is
// refused.
template <int N>
glm::vec<N, float> Vec(const json& v, const std::string& file, const std::string& path) {
    if (!v.is_array() || v.size() != N || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
        throw ContentError(file, path, "expected an array of " + std::to_string(N) + " numbers, got " + JsonTypeName(v));
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) out[i] = v[static_cast<size_t>(i)].get<float>();
    return out;
}
}  // namespace

TreeLoader::TreeLoader(Engine& engine, const Content* content, std::string file)
    : _engine(engine), _content(content), _file(std::move(file)) {}

// Records an object or component under the current scope plus its id: "door" inside scope "left/"
// is stored as "left/door". A node without an id is left unregistered. The JSON path is kept with
// the object so that a later duplicate can say where the first one is.
void TreeLoader::RegisterId(const json& node, const std::string& path, Object* object) {
    auto it = node.find("id");
    if (it == node.end()) return;
    const std::string p = Child(path, "id");
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
        throw ContentError(_file, p, "expected a non-empty id string, got " + JsonTypeName(*it));
    const auto& id = it->get_ref<const std::string&>();
    if (id.find('/') != std::string::npos)
        throw ContentError(_file, p, "an id cannot contain '/' (it reaches into placed templates): '" + id + "'");
    // emplace keeps an existing entry, so on a duplicate pos points at the first use, whose path
    // goes into the message.
    auto [pos, added] = _ids.emplace(_scope + id, std::make_pair(object, path));
    if (!added) throw ContentError(_file, p, "duplicate id '" + id + "' (first used at " + pos->second.second + ")");
}

// Expects the full key with its scope. Returns null for an unknown id and leaves the error to the
// caller, which knows the JSON path.
Object* TreeLoader::FindId(const std::string& id) const {
    auto it = _ids.find(id);
    return it == _ids.end() ? nullptr : it->second.first;
}

// Creates the object for one node, then its components and children, depth first. The path
// argument is the JSON path for error messages, not the place in the hierarchy. The returned
// object is owned by the objects list.
GameObject& TreeLoader::Build(const json& node, const std::string& path, GameObject* parent, bool asTemplate) {
    if (!node.is_object()) throw ContentError(_file, path, "expected an object, got " + JsonTypeName(node));
    // Decided before the key check, because a placed template accepts a different set of keys.
    if (node.contains("template")) return Place(node, path, parent, asTemplate);
    static const char* kKeys[] = {"id", "name", "active", "layer", "tag", "position", "rotation", "scale",
                                  "navigationStatic", "components", "children"};
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
            throw ContentError(_file, Child(path, it.key()), "unknown object key '" + it.key() + "'");

    auto owned = std::unique_ptr<GameObject>(new GameObject(_engine, "GameObject"));
    GameObject& go = *owned;
    go._activeInHierarchy = false;  // nothing wakes until the whole tree is adopted
    go._template = asTemplate;
    // Ownership moves into a flat list, while parent links express the tree. The object itself
    // stays where it is on the heap, so go remains valid as the list grows.
    objects.push_back(std::move(owned));
    if (parent)
        go.transform().SetParentQuiet(&parent->transform());
    else
        roots.push_back(&go);
    // Comes before the components and children, so if one of them repeats this id, the later one
    // is reported as the duplicate.
    RegisterId(node, path, &go);

    // A missing key leaves out as it was, which is how the defaults below survive.
    auto str = [&](const char* key, std::string& out) {
        if (auto it = node.find(key); it != node.end()) {
            if (!it->is_string()) throw ContentError(_file, Child(path, key), "expected a string, got " + JsonTypeName(*it));
            out = it->get<std::string>();
        }
    };
    std::string name = "GameObject";
    str("name", name);
    go.setName(name);
    // The transform and the components carry the object's name too, so each is set along with it.
    go.transform().setName(name);
    str("tag", go.tag);
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) throw ContentError(_file, Child(path, "active"), "expected a boolean, got " + JsonTypeName(*it));
        go._activeSelf = it->get<bool>();
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // The type test comes first so that get is not called on a string or an object. 0 and 31
        // pass; 32, -1 and 5.0 are refused.
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 31)
            throw ContentError(_file, Child(path, "layer"), "expected a layer number 0..31, got " + it->dump());
        go.layer = it->get<int>();
    }
    if (auto it = node.find("navigationStatic"); it != node.end()) {
        if (!it->is_boolean())
            throw ContentError(_file, Child(path, "navigationStatic"), "expected a boolean, got " + JsonTypeName(*it));
        go.navigationStatic = it->get<bool>();
    }
    Transform& t = go.transform();
    // A key that is absent leaves that part of the new transform's pose as it started.
    if (auto it = node.find("position"); it != node.end()) t.SetLocalPosition(Vec<3>(*it, _file, Child(path, "position")));
    if (auto it = node.find("rotation"); it != node.end()) t.SetLocalRotation(ReadRotation(*it, _file, Child(path, "rotation")));
    if (auto it = node.find("scale"); it != node.end()) t.SetLocalScale(Vec<3>(*it, _file, Child(path, "scale")));

    if (auto it = node.find("components"); it != node.end()) {
        const std::string cpath = Child(path, "components");
        if (!it->is_array()) throw ContentError(_file, cpath, "expected an array, got " + JsonTypeName(*it));
        for (size_t i = 0; i < it->size(); ++i) {
            const json& c = (*it)[i];
            const std::string p = Child(cpath, std::to_string(i));
            if (!c.is_object()) throw ContentError(_file, p, "expected a component object, got " + JsonTypeName(c));
            // Keys are checked here, but the contents of "fields" are not: those are checked when
            // ApplyFields reads them.
            for (auto k = c.begin(); k != c.end(); ++k)
                if (k.key() != "type" && k.key() != "id" && k.key() != "enabled" && k.key() != "fields")
                    throw ContentError(_file, Child(p, k.key()), "unknown component key '" + k.key() + "'");
            auto type = c.find("type");
            if (type == c.end() || !type->is_string()) throw ContentError(_file, Child(p, "type"), "a component needs a type name");
            const auto& typeName = type->get_ref<const std::string&>();
            auto component = TypeRegistry::CreateComponent(typeName);
            if (!component) {
                // An asset type used as a component is a likely mix-up, so the message says so.
                const std::string why = TypeRegistry::IsAsset(typeName) ? " (it is an asset type)" : "";
                throw ContentError(_file, Child(p, "type"), "unknown component type '" + typeName + "'" + why);
            }
            // The object takes ownership; the reference is kept for the steps below and for the
            // queue.
            Component& added = go.AttachComponent(std::move(component));
            added.setName(name);
            RegisterId(c, p, &added);
            if (auto e = c.find("enabled"); e != c.end()) {
                if (!e->is_boolean()) throw ContentError(_file, Child(p, "enabled"), "expected a boolean, got " + JsonTypeName(*e));
                // A component that is not a Behaviour refuses the key even when its value is true.
                auto* b = dynamic_cast<Behaviour*>(&added);
                if (!b) throw ContentError(_file, Child(p, "enabled"), "'" + typeName + "' has no enabled flag");
                b->SetEnabled(e->get<bool>());
            }
            // The queue holds a pointer into the document, so the JSON must stay alive and unmoved
            // until ApplyFields has run. File and scope are stored with it because both may have
            // changed by then.
            if (auto f = c.find("fields"); f != c.end()) _pending.push_back({&added, &*f, Child(p, "fields"), _file, _scope});
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        const std::string cpath = Child(path, "children");
        if (!it->is_array()) throw ContentError(_file, cpath, "expected an array, got " + JsonTypeName(*it));
        // The children's fields are queued after their parent's, and a bad child is reported under
        // a path such as "/children/1/components/0/type".
        for (size_t i = 0; i < it->size(); ++i) Build((*it)[i], Child(cpath, std::to_string(i)), &go, asTemplate);
    }
    return go;
}

// Builds a template's document afresh under the given parent, then lays this node's name, active
// flag, pose and overrides over the resulting root. Reading the document again, instead of copying
// the built tree, gives the placement ids of its own that the placing file can refer to.
GameObject& TreeLoader::Place(const json& node, const std::string& path, GameObject* parent, bool asTemplate) {
    static const char* kKeys[] = {"template", "id", "name", "active", "position", "rotation", "scale", "overrides"};
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
            throw ContentError(_file, Child(path, it.key()), "unknown key '" + it.key() + "' for a placed template");
    const json& nameValue = node["template"];
    const std::string tpath = Child(path, "template");
    if (!nameValue.is_string()) throw ContentError(_file, tpath, "expected a template name, got " + JsonTypeName(nameValue));
    const auto& templateName = nameValue.get_ref<const std::string&>();
    // A loader without content knows no templates, so the placement fails with the same error as a
    // wrong name.
    const Content::TemplateTree* tree = _content ? _content->FindTemplateTree(templateName) : nullptr;
    if (!tree) throw ContentError(_file, tpath, "no template named '" + templateName + "'");
    // _placing holds the templates being built at this moment, outermost first. If A places B and
    // B places A, the second A is caught here with the chain "A > B > A", which keeps the
    // recursion finite. Placing the same template twice side by side is fine, since its name is
    // popped in between.
    if (std::find(_placing.begin(), _placing.end(), templateName) != _placing.end()) {
        std::string chain;
        for (const auto& t : _placing) chain += t + " > ";
        throw ContentError(_file, tpath, "the template '" + templateName + "' would place itself (" + chain + templateName + ")");
    }

    // The template's own document, read as its own file under a scope of its own.
    std::string scope = _scope;
    // With id "left" the template's "door" becomes "left/door", which is also how the placing file
    // refers to it. Without an id the scope becomes "/0/", then "/1/", so two anonymous placements
    // of one template do not clash. An id that is not a string takes the second branch and is
    // refused by RegisterId below.
    if (auto id = node.find("id"); id != node.end() && id->is_string())
        scope += id->get<std::string>() + "/";
    else
        scope += "/" + std::to_string(_anonymous++) + "/";  // no authored reference starts with '/'
    // File and scope switch together: errors then name the template's file, and its ids land in
    // their own scope.
    const std::string outerFile = std::exchange(_file, tree->file);
    const std::string outerScope = std::exchange(_scope, scope);
    _placing.push_back(templateName);
    // The path restarts at "" because the template is the root of its own document.
    GameObject& root = Build(tree->doc, "", parent, asTemplate);
    _placing.pop_back();
    _file = outerFile;
    _scope = outerScope;
    // Runs after the outer scope is back, so the placement's id belongs to the placing file. The
    // root may have an id in the template too; "left" and "left/body" can then both lead to the
    // same object.
    RegisterId(node, path, &root);

    // A placement without a name takes the template's name, even if the template's document names
    // its root differently.
    std::string name = templateName;
    if (auto it = node.find("name"); it != node.end()) {
        if (!it->is_string()) throw ContentError(_file, Child(path, "name"), "expected a string, got " + JsonTypeName(*it));
        name = it->get<std::string>();
    }
    root.setName(name);
    // Keeps the root's components in step with its new name; objects below the root keep the names
    // they were built with.
    for (const auto& c : root.components()) c->setName(name);
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) throw ContentError(_file, Child(path, "active"), "expected a boolean, got " + JsonTypeName(*it));
        root._activeSelf = it->get<bool>();
    }
    // Each key replaces its own part of the root's local pose: giving only "position" keeps the
    // template's rotation and scale.
    Transform& t = root.transform();
    if (auto it = node.find("position"); it != node.end()) t.SetLocalPosition(Vec<3>(*it, _file, Child(path, "position")));
    if (auto it = node.find("rotation"); it != node.end()) t.SetLocalRotation(ReadRotation(*it, _file, Child(path, "rotation")));
    if (auto it = node.find("scale"); it != node.end()) t.SetLocalScale(Vec<3>(*it, _file, Child(path, "scale")));

    if (auto it = node.find("overrides"); it != node.end()) {
        const std::string opath = Child(path, "overrides");
        if (!it->is_array()) throw ContentError(_file, opath, "expected an array of overrides, got " + JsonTypeName(*it));
        // Queued in array order, so when two entries set the same field, the later one wins.
        for (size_t i = 0; i < it->size(); ++i) Override(root, templateName, (*it)[i], Child(opath, std::to_string(i)));
    }
    return root;
}

// Finds one component in the freshly built template and queues new values for it. The component is
// chosen by child path, type name and, where several match, an index.
void TreeLoader::Override(GameObject& root, const std::string& templateName, const json& entry, const std::string& path) {
    if (!entry.is_object())
        throw ContentError(_file, path, "expected an override {\"path\", \"type\", \"index\", \"fields\"}, got " + JsonTypeName(entry));
    for (auto k = entry.begin(); k != entry.end(); ++k)
        if (k.key() != "path" && k.key() != "type" && k.key() != "index" && k.key() != "fields")
            throw ContentError(_file, Child(path, k.key()), "unknown override key '" + k.key() + "'");

    GameObject* target = &root;
    std::string where = "the root";
    if (auto it = entry.find("path"); it != entry.end()) {
        const std::string ppath = Child(path, "path");
        if (!it->is_string()) throw ContentError(_file, ppath, "expected a path of child names, got " + JsonTypeName(*it));
        const auto& childPath = it->get_ref<const std::string&>();
        // An empty path is an error and does not mean the root; leaving the key out selects the
        // root.
        Transform* found = childPath.empty() ? nullptr : target->transform().Find(childPath);
        if (!found) throw ContentError(_file, ppath, "the template '" + templateName + "' has no object '" + childPath + "'");
        target = &found->gameObject();
        where = "'" + childPath + "'";
    }

    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string())
        throw ContentError(_file, Child(path, "type"), "an override needs the type of the component it changes");
    const auto& typeName = type->get_ref<const std::string&>();
    // Matching compares the registered name of the exact type, so naming a base class does not
    // find a derived component. The matches keep component order, which is what "index" counts.
    std::vector<Component*> matches;
    for (const auto& c : target->components())
        if (TypeRegistry::NameOf(typeid(*c)) == typeName) matches.push_back(c.get());
    if (matches.empty()) {
        const std::string why = TypeRegistry::IsComponent(typeName) ? "" : " (no such component type)";
        throw ContentError(_file, Child(path, "type"),
                           where + " of the template '" + templateName + "' has no component '" + typeName + "'" + why);
    }
    size_t index = 0;
    if (auto it = entry.find("index"); it != entry.end()) {
        // With two matches, 0 and 1 are accepted, while 2 and -1 are refused.
        if (!it->is_number_unsigned() || it->get<size_t>() >= matches.size())
            throw ContentError(_file, Child(path, "index"),
                               "expected an index below " + std::to_string(matches.size()) + " (the " + typeName +
                                   " components of " + where + "), got " + it->dump());
        index = it->get<size_t>();
    } else if (matches.size() > 1) {
        throw ContentError(_file, Child(path, "type"),
                           where + " of the template '" + templateName + "' has " + std::to_string(matches.size()) +
                               " components '" + typeName + "': say which with \"index\"");
    }
    // The scope stored with these fields is that of the placing file, so a {"ref": "door"} in an
    // override means that file's own door; the template's is reached as "left/door".
    auto fields = entry.find("fields");
    if (fields == entry.end()) throw ContentError(_file, Child(path, "fields"), "an override needs the fields it changes");
    // Queued after the template's own fields, so it is read over them.
    _pending.push_back({matches[index], &*fields, Child(path, "fields"), _file, _scope});
}

// Puts an asset in the same queue as components, so its fields can refer to ids as well. The asset
// and the JSON are held by address and must outlive ApplyFields.
void TreeLoader::AddAssetFields(Asset& asset, const json& fields, const std::string& path) {
    _pending.push_back({&asset, &fields, path, _file, _scope});
}

// The second pass, to be run when all trees are built, since a reference to an id not yet
// registered fails. Entries are read in the order they were queued, which is what lets overrides
// win over the template's values.
void TreeLoader::ApplyFields() {
    const std::string file = _file, scope = _scope;
    for (auto& p : _pending) {
        // Resolve is called back while the fields are read and uses _file and _scope, so both must
        // be set before Fields runs.
        _file = p.file;
        _scope = p.scope;
        JsonReadVisitor visitor(*p.fields, p.path, *this);
        if (auto* c = dynamic_cast<Component*>(p.target))
            c->Fields(visitor);
        else
            static_cast<Asset*>(p.target)->Fields(visitor);
        // Has to follow Fields: it reports keys that were not consumed, and before that call none
        // would be.
        visitor.Finish();
    }
    // Emptied so that a later call does not read the same values over the objects again.
    _pending.clear();
    _file = file;
    _scope = scope;
}

// Turns a one-key object such as {"ref": "left/door"} into the object it names. JSON null is a
// valid empty reference, while a name that cannot be found throws and never yields null.
Object* TreeLoader::Resolve(const json& v, const std::string& path) {
    if (v.is_null()) return nullptr;
    if (!v.is_object() || v.size() != 1)
        throw ContentError(_file, path,
                           "expected a reference ({\"ref\": id}, {\"asset\": id} or {\"template\": name}) or null, got " +
                               (v.is_object() ? v.dump() : JsonTypeName(v)));
    const auto entry = v.begin();
    const std::string& key = entry.key();
    const json& value = entry.value();
    // Handles the numbered references WriteTree makes for a copy: {"$ext": 0} is the first entry
    // of the external list. Without that list, or with a number out of range, the value falls
    // through to the string check and is refused.
    if (key == "$ext" && _external && value.is_number_unsigned() && value.get<size_t>() < _external->size())
        return (*_external)[value.get<size_t>()];
    if (!value.is_string())
        throw ContentError(_file, path, "expected a reference ({\"ref\": id}, {\"asset\": id} or {\"template\": name}), got " + v.dump());
    const auto& name = value.get_ref<const std::string&>();
    // The current scope is put in front, so names reach inward only: "door" read in scope "left/"
    // looks up "left/door", and a template cannot reach the ids of the file that places it.
    if (key == "ref") {
        // A leading '/' or an empty part would reach the scope of a placement that has no id.
        if (Object* o = name.starts_with('/') || name.find("//") != std::string::npos ? nullptr : FindId(_scope + name))
            return o;
        throw ContentError(_file, path, "no object or component with id '" + name + "' in this file");
    }
    if (key == "asset") {
        if (Asset* a = _content ? _content->FindAsset(name) : nullptr) return a;
        throw ContentError(_file, path, "no asset with id '" + name + "'");
    }
    if (key == "template") {
        if (GameObject* t = _content ? _content->FindTemplate(name) : nullptr) return t;
        throw ContentError(_file, path, "no template named '" + name + "'");
    }
    throw ContentError(_file, path, "unknown reference kind '" + key + "' (expected ref, asset or template)");
}

// ---- writing -----------------------------------------------------------------

namespace {
// Chooses how a reference is written, nearest meaning first: an id if the target is in the tree,
// then a slot in the external list, then an asset id or template name.
class TreeRefWriter final : public ReferenceWriter {
public:
    TreeRefWriter(const std::unordered_map<const Object*, std::string>& ids, std::vector<Object*>* external)
        : _ids(ids), _external(external) {}
    json Write(Object* target) override {
        if (!target) return nullptr;
        // Comes first so that a reference within the tree leads to the new counterpart when the
        // JSON is built again, not back to the original.
        if (auto it = _ids.find(target); it != _ids.end()) return json{{"ref", it->second}};
        // Transforms carry no id of their own: one in the tree is named by its object, which a
        // transform field reads back as that object's transform.
        if (auto* t = dynamic_cast<Transform*>(target))
            if (auto it = _ids.find(&t->gameObject()); it != _ids.end()) return json{{"ref", it->second}};
        // The pointer itself is kept and its position written, so reading the copy gives back the
        // very same object. A target referenced twice takes two slots.
        if (_external) {
            _external->push_back(target);
            return json{{"$ext", _external->size() - 1}};
        }
        if (auto* a = dynamic_cast<Asset*>(target)) return json{{"asset", a->id()}};
        if (auto* go = dynamic_cast<GameObject*>(target); go && go->isTemplate()) return json{{"template", go->name()}};
        return json{{"outside", target->name()}};  // dumps only: a reference that leaves the tree
    }

private:
    // Held by reference, so the map must outlive the writer.
    const std::unordered_map<const Object*, std::string>& _ids;
    std::vector<Object*>* _external;
};

// Numbers objects and components from the size of the map before each insertion, so one counter
// serves both. A root with one component and one child gets "o0", "c1" and "o2". Transforms are
// skipped and use up no number.
void AssignIds(const GameObject& go, std::unordered_map<const Object*, std::string>& ids) {
    ids.emplace(&go, "o" + std::to_string(ids.size()));
    for (const auto& c : go.components())
        if (!dynamic_cast<const Transform*>(c.get())) ids.emplace(c.get(), "c" + std::to_string(ids.size()));
    for (Transform* child : go.transform().children()) AssignIds(child->gameObject(), ids);
}

// Writes one node and, by recursion, its children, using keys that Build accepts. Each object and
// component must already be in ids, since at throws for a missing one.
json WriteNode(const GameObject& go, bool copy, TreeRefWriter& writer,
               const std::unordered_map<const Object*, std::string>& ids) {
    json node = json::object();
    node["id"] = ids.at(&go);
    node["name"] = go.name();
    // These keys are left out when they hold the usual value, and Build then keeps what a new
    // object starts with. The values tested here must therefore stay equal to those defaults.
    if (!go.activeSelf()) node["active"] = false;
    if (go.layer) node["layer"] = go.layer;
    if (go.tag != "Untagged") node["tag"] = go.tag;
    if (go.navigationStatic) node["navigationStatic"] = true;
    const Transform& t = go.transform();
    // The pose is local, matching what Build sets relative to the parent.
    const glm::vec3 p = t.localPosition(), s = t.localScale();
    node["position"] = json::array({p.x, p.y, p.z});
    // A copy needs the exact quaternion, as a detour through Euler angles could shift the rotation
    // slightly.
    node["rotation"] = WriteRotation(t.localRotation(), copy);
    node["scale"] = json::array({s.x, s.y, s.z});
    json components = json::array();
    for (const auto& c : go.components()) {
        if (dynamic_cast<const Transform*>(c.get())) continue;
        json entry = json::object();
        const auto type = TypeRegistry::NameOf(typeid(*c));
        // CreateComponent needs a registered name to make the component again, so an unregistered
        // type stops the write instead of vanishing from the copy.
        if (type.empty())
            throw std::logic_error("Cannot copy " + DemangledTypeName(typeid(*c)) + " of '" + go.name() +
                                   "': the type is not registered");
        entry["type"] = std::string(type);
        entry["id"] = ids.at(c.get());
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) entry["enabled"] = false;
        json fields = json::object();
        JsonWriteVisitor visitor(fields, writer, copy);
        // Fields serves both reading and writing visitors and so takes a mutable component, which
        // is why the const is cast away here.
        const_cast<Component&>(*c).Fields(visitor);
        if (!fields.empty()) entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) node["components"] = std::move(components);
    if (t.childCount()) {
        json children = json::array();
        for (Transform* child : t.children()) children.push_back(WriteNode(child->gameObject(), copy, writer, ids));
        node["children"] = std::move(children);
    }
    return node;
}
}  // namespace

// Ids are assigned to the whole tree before the first node is written, so a field can refer to an
// object further down. A caller that passes idsOut gets the map from original objects to ids. The
// external list is used for copies only and must be given to the loader that reads the result, or
// its "$ext" references cannot be resolved.
json WriteTree(const GameObject& root, bool copy, std::vector<Object*>* external,
               std::unordered_map<const Object*, std::string>* idsOut) {
    std::unordered_map<const Object*, std::string> local;
    auto& ids = idsOut ? *idsOut : local;
    AssignIds(root, ids);
    TreeRefWriter writer(ids, copy ? external : nullptr);
    return WriteNode(root, copy, writer, ids);
}

}  // namespace engine::content
