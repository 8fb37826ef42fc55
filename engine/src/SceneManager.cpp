/*
 * Owns the loaded scenes and a separate scene for objects that outlive loads. Load requests are
 * only queued, and ProcessLoads later carries them out in order, reporting through the state it
 * shares with the caller's SceneLoadOperation. A valid load destroys the old scenes before it
 * fills the new one, while an invalid one leaves them in place. DontDestroyOnLoad moves a whole
 * hierarchy into the separate scene, out of reach of that unloading.
 */
#include "engine/SceneManager.h"

#include <filesystem>

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Navigation/Navigation.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : _engine(engine) {
    // Kept outside _scenes, so ProcessLoads, which empties that list, does not touch it.
    _survivors = std::make_unique<Scene>();
    _survivors->_name = "DontDestroyOnLoad";
    _survivors->_handle = _nextHandle++;
    _active = &CreateScene("Untitled");
}

SceneManager::~SceneManager() = default;

Scene& SceneManager::CreateScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->_name = std::move(name);
    scene->_buildIndex = buildIndex;
    scene->_handle = _nextHandle++;
    _scenes.push_back(std::move(scene));
    // Scenes are held by pointer, so this reference stays valid when the vector grows.
    return *_scenes.back();
}

// Acts on the root of the object's hierarchy, so parents and siblings are kept as well.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    root._survivesLoads = true;
    if (root._scene == _survivors.get()) return;
    // Must come before the move below, which overwrites the scene pointer this needs.
    if (root._scene) root._scene->RemoveRoot(&root);
    // A lambda cannot name itself, so it takes itself as a parameter to recurse. Each descendant
    // needs its own scene pointer updated, but only the root goes in the root list.
    auto move = [this](auto& self, GameObject& go) -> void {
        go._scene = _survivors.get();
        for (Transform* child : go.transform().children()) self(self, child->gameObject());
    };
    move(move, root);
    _survivors->AddRoot(&root);
}

SceneLoadOperation SceneManager::LoadSceneAsync(int buildIndex) {
    auto state = std::make_shared<SceneLoadState>();
    state->buildIndex = buildIndex;
    // The queue and the returned operation share one state, so the caller sees progress and
    // errors.
    _pending.push_back(state);
    return SceneLoadOperation(state);
}

SceneLoadOperation SceneManager::LoadSceneFileAsync(std::string path) {
    auto state = std::make_shared<SceneLoadState>();
    state->byPath = true;
    state->path = std::move(path);
    _pending.push_back(state);
    return SceneLoadOperation(state);
}

void SceneManager::ProcessLoads() {
    if (_pending.empty()) return;
    // Loads requested while this runs go to the now empty _pending and wait for the next call.
    _running.swap(_pending);
    for (auto& load : _running) {
        Content* content = _engine.content();
        const bool byFile = load->byPath;
        // Content is tested first, so a missing one is not dereferenced. An index must be from 0
        // to sceneCount() - 1.
        const bool known = content && (byFile ? content->HasSceneFile(load->path)
                                              : load->buildIndex >= 0 && load->buildIndex < content->sceneCount());
        if (!known) {
            // Refused before anything unloads: the current scenes stay.
            load->error = !content ? std::string("no content is loaded")
                          : byFile ? Format("no scene file {0} in the content folder", load->path)
                                   : Format("no scene with build index {0} (the build lists {1})", load->buildIndex,
                                            content->sceneCount());
            Log::Exception("Scene load failed: " + load->error);
            // A refused load also counts as done, so that code waiting on it can go on; error
            // tells the difference.
            load->progress = 1;
            load->isDone = true;
            continue;
        }
        // Unload everything but the survivors.
        std::vector<std::unique_ptr<Scene>> old;
        // The old scenes stay alive in this local until the end of the pass, after _active has
        // moved to the new one.
        old.swap(_scenes);
        // Objects go first, then navigation is told, and only then is the scene marked unloaded.
        for (auto& scene : old) {
            while (!scene->_roots.empty()) _engine.DestroyImmediate(scene->_roots.back());
            if (auto* navigation = _engine.FindFacility<Navigation>()) navigation->OnSceneUnloaded(*scene);
            scene->MarkUnloaded();
        }
        // A scene loaded by path is named after its file: "levels/cave.json" becomes "cave". It
        // keeps the default build index.
        Scene& scene = byFile ? CreateScene(std::filesystem::path(load->path).stem().string())
                              : CreateScene(content->sceneName(load->buildIndex), load->buildIndex);
        scene._path = byFile ? load->path : content->scenePath(load->buildIndex);
        _active = &scene;
        try {
            if (byFile)
                content->InstantiateSceneFile(load->path, scene);
            else
                content->InstantiateScene(load->buildIndex, scene);
        } catch (const std::exception& e) {
            // The old scenes are already gone, so the new one stays active with whatever was made
            // before the failure.
            load->error = e.what();
            Log::Exception("Scene load failed: " + load->error);
        }
        load->scene = SceneHandle(&scene);
        load->progress = 1;
        load->isDone = true;
        // Old scene objects are freed with the frame's destroy pass.
    }
    _running.clear();
}

}  // namespace engine
