/*
 * Copies a game object tree at run time by writing it to JSON and building that JSON with the
 * loader used for content files. The public functions differ only in the parent, pose or component
 * they pass to one shared routine. DumpObject uses the same writer to produce indented text.
 */
#include "engine/Instantiate.h"

#include "TreeLoader.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace engine {

namespace content {
// Copies `original`; `counterpart`, when given, is set to the copy of that component.
GameObject& CopyTree(const GameObject& original, Transform* parent, const glm::vec3* position,
                     const glm::quat* rotation, const Component* component, Component** counterpart) {
    Engine& engine = original.engine();
    // Both are filled by WriteTree. The loader must receive `external` before ApplyFields, and
    // `ids` leads from an original object to its copy.
    std::vector<Object*> external;
    std::unordered_map<const Object*, std::string> ids;
    const json tree = WriteTree(original, true, &external, &ids);
    TreeLoader loader(engine, engine.content(), "<copy of " + original.name() + ">");
    loader.SetExternal(&external);
    GameObject& root = loader.Build(tree, "", nullptr, false);
    loader.ApplyFields();
    root.setName(original.name() + "(Clone)");
    // The id written for the original component finds its counterpart in the new tree; at() throws
    // if that component was not written.
    if (component && counterpart) *counterpart = static_cast<Component*>(loader.FindId(ids.at(component)));

    engine.AdoptBuilt(loader.objects, &engine.scenes().GetActiveScene());
    if (parent) TreeLoader::Attach(root, parent);
    // The pose is set after attaching and before activation, so components wake with the final
    // parent and place. `rotation` is read whenever `position` is given, so callers pass both or
    // neither.
    if (position) root.transform().SetPositionAndRotation(*position, *rotation);
    engine.ActivateBuilt({&root});
    return root;
}
}  // namespace content

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return content::CopyTree(original, parent, nullptr, nullptr, nullptr, nullptr);
}

GameObject& Instantiate(const GameObject& original, Transform* parent, const glm::vec3& position,
                        const glm::quat& rotation) {
    return content::CopyTree(original, parent, &position, &rotation, nullptr, nullptr);
}

GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation) {
    return content::CopyTree(original, nullptr, &position, &rotation, nullptr, nullptr);
}

Component& InstantiateComponent(const Component& original, Transform* parent, const glm::vec3* position,
                                const glm::quat* rotation) {
    Component* copy = nullptr;
    content::CopyTree(original.gameObject(), parent, position, rotation, &original, &copy);
    return *copy;
}

std::string DumpObject(const GameObject& object) { return content::WriteTree(object, false, nullptr, nullptr).dump(2); }

}  // namespace engine
