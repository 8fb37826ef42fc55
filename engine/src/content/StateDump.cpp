/*
 * Captures the running engine as a JSON document and writes it to disk. DumpState visits the
 * loaded scenes and then the survivor scene, DumpScene starts from the roots, and DumpObject
 * recurses through the children. Objects land in one flat array per scene, and their "path"
 * carries the hierarchy. Component fields go through the same Fields method that loading uses,
 * with a writing visitor and DumpRefWriter, which describes referenced objects by id, name or
 * path.
 */
#include "engine/StateDump.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "JsonFields.h"
#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Localization/LocalizationSettings.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {

using content::json;

namespace {

// Climbs to the root, putting each parent's name in front: "Hand" under "Arm" under "Robot" gives
// "Robot/Arm/Hand". Siblings with equal names share a path, so it does not identify an object
// uniquely.
std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (Transform* p = go.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

std::string TypeNameOf(const Object& o) {
    const auto name = TypeRegistry::NameOf(typeid(o));
    return name.empty() ? DemangledTypeName(typeid(o)) : std::string(name);
}

class DumpRefWriter final : public content::ReferenceWriter {
public:
    json Write(Object* target) override {
        // A field may still point at an object that is no longer alive, which is dumped as null
        // like an empty reference.
        if (!target || !target->IsAlive()) return nullptr;
        if (auto* a = dynamic_cast<Asset*>(target)) return json{{"asset", a->id()}};
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            if (go->isTemplate()) return json{{"template", go->name()}};
            return json{{"object", PathOf(*go)}};
        }
        if (auto* c = dynamic_cast<Component*>(target))
            return json{{"component", TypeNameOf(*c)}, {"object", PathOf(c->gameObject())}};
        return json{{"name", target->name()}};
    }
};

// Behaviour and Collider are asked for their flag separately; a component that is neither counts
// as enabled.
bool IsEnabled(const Component& c) {
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->enabled();
    if (auto* col = dynamic_cast<const Collider*>(&c)) return col->enabled();
    return true;
}

json Vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

void DumpObject(GameObject& go, std::span<StateDumpExtension* const> extensions, DumpRefWriter& refs, json& out) {
    // Returning before the recursion leaves out the whole subtree of an inactive object.
    if (!go.activeInHierarchy()) return;
    json node = json::object();
    node["path"] = PathOf(go);
    node["name"] = go.name();
    node["layer"] = go.layer;
    node["tag"] = go.tag;
    const Transform& t = go.transform();
    node["position"] = Vec(t.position());
    node["rotation"] = content::WriteRotation(t.rotation(), false);
    node["scale"] = Vec(t.lossyScale());
    json components = json::array();
    for (const auto& c : go.components()) {
        // The transform is already covered by the pose above.
        if (typeid(*c) == typeid(Transform) || !IsEnabled(*c)) continue;
        json entry = json::object();
        entry["type"] = TypeNameOf(*c);
        json fields = json::object();
        content::JsonWriteVisitor visitor(fields, refs, false);
        c->Fields(visitor);
        entry["fields"] = std::move(fields);
        // Extensions run after the fields are in place and receive the entry itself, so they can
        // add to it.
        for (StateDumpExtension* e : extensions)
            if (e) e->DumpComponent(*c, entry);
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    // Pushed before the recursion, so a parent precedes its children in the array.
    out.push_back(std::move(node));
    for (Transform* child : t.children()) DumpObject(child->gameObject(), extensions, refs, out);
}

json DumpScene(const Scene& scene, std::span<StateDumpExtension* const> extensions, DumpRefWriter& refs) {
    json s = json::object();
    s["name"] = scene.name();
    s["buildIndex"] = scene.buildIndex();
    json objects = json::array();
    for (GameObject* root : scene.GetRootGameObjects())
        if (root) DumpObject(*root, extensions, refs, objects);
    s["objects"] = std::move(objects);
    return s;
}

}  // namespace

json DumpState(Engine& engine, std::span<StateDumpExtension* const> extensions) {
    DumpRefWriter refs;
    json doc = json::object();
    doc["frame"] = engine.time().frameCount;
    doc["time"] = engine.time().time;
    doc["locale"] = engine.localization().selectedLocale().code;
    json scenes = json::array();
    SceneManager& sm = engine.scenes();
    for (int i = 0; i < sm.sceneCount(); ++i) {
        const Scene& scene = sm.GetSceneAt(i);
        if (scene.isLoaded()) scenes.push_back(DumpScene(scene, extensions, refs));
    }
    scenes.push_back(DumpScene(sm.survivorScene(), extensions, refs));
    doc["scenes"] = std::move(scenes);
    return doc;
}

void WriteStateDump(Engine& engine, const std::filesystem::path& file, std::span<StateDumpExtension* const> extensions) {
    // The text is complete before a file is opened, so a dump that throws leaves the disk
    // untouched.
    const std::string text = DumpState(engine, extensions).dump(2) + "\n";
    std::filesystem::path temporary = file;
    // "state.json" is first written as "state.json.tmp" in the same folder, so the rename replaces
    // the old dump in one step and a failed write leaves it intact.
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write the state dump " + file.string());
        out << text;
        // Pushes out the buffered bytes so that a full disk shows up in the check below and not
        // unnoticed at close.
        out.flush();
        if (!out) throw std::runtime_error("cannot write the state dump " + file.string());
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot write the state dump " + file.string());
    }
}

}  // namespace engine
