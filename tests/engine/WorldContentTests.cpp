// The world's components and assets as content authors them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorOverrideController.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioPlayback.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Scene.h"
#include "engine/Splines/SplineContainer.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
// A PCM WAV header and `frames` frames of silence.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t frames) {
    // WAV numbers are little-endian, so the lowest byte goes first: 8000 (0x1F40) is written as 40
    // 1F 00 00.
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    // Samples are 16-bit, two bytes per channel in each frame: 4000 mono frames make 8000 bytes.
    const uint32_t data = frames * channels * 2;
    std::string s = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the
    // data chunk's header make 36, then come the samples and 10 bytes for the LIST chunk (8 of
    // header, 2 of body). With 8000 bytes of samples that is 8046. Adding or resizing a chunk
    // below must change this sum too.
    u32(s, 36 + data + 10);
    s += "WAVE";
    s += "LIST";  // a chunk to skip
    // An even size needs no padding byte, which RIFF requires after an odd one. Standing before
    // fmt, this chunk makes a reader go by chunk names and sizes instead of fixed offsets.
    u32(s, 2);
    s += "ab";
    s += "fmt ";
    u32(s, 16);
    // Format 1 is plain PCM. The fields after it must agree with one another: 8000 Hz mono means
    // 16000 bytes per second, 2 bytes per frame and 16 bits per sample.
    u16(s, 1);
    u16(s, channels);
    u32(s, rate);
    u32(s, rate * channels * 2);
    u16(s, static_cast<uint16_t>(channels * 2));
    u16(s, 16);
    s += "data";
    u32(s, data);
    s.append(data, '\0');
    return s;
}

// The load test reads these values back: IsHolding starts true by its default, a MoveSpeed above
// 0.1 leads from Idle to Run, and Run's length of 0.6 is what walker_fast replaces with 0.3.
// Transitions and overrides refer to states by name, so renaming one here breaks both.
const char* kController = R"({"type": "AnimatorController", "id": "walker", "fields": {
    "parameters": [{"name": "MoveSpeed", "type": "Float"}, {"name": "IsHolding", "type": "Bool", "defaultBool": true}],
    "layers": [{"ikPass": true, "defaultState": "Idle",
        "states": [{"name": "Idle", "length": 2, "loop": true}, {"name": "Run", "length": 0.6, "loop": true}],
        "transitions": [{"from": "Idle", "to": "Run",
                         "conditions": [{"mode": "Greater", "parameter": "MoveSpeed", "threshold": 0.1}]}]}]}})";
}  // namespace

class WorldContentTest : public EngineTest {
protected:
    // Writes a complete and consistent content tree, so that a case which then replaces one file
    // knows where the error comes from. It only writes; LoadContent has to be called afterwards.
    // Assets refer to one another by id, but to files by path: sprites relative to sprites/, clips
    // relative to audio/.
    void WriteContent() {
        dir.Write("build.json", R"({"scenes": ["scenes/Level.json"]})");
        // Not a real picture: these tests need the file to exist and look no further than its
        // name.
        dir.Write("sprites/coin.png", "png");
        dir.Write("audio/sfx/coin.wav", Wav(8000, 1, 4000));
        dir.Write("assets/coin.json", R"({"type": "Sprite", "id": "coin", "fields": {"file": "coin.png"}})");
        dir.Write("assets/letter.json", R"({"type": "Sprite", "id": "letter_a", "fields": {"color": [1, 0, 0, 1]}})");
        dir.Write("assets/coin_sfx.json", R"({"type": "AudioClip", "id": "coin_sfx", "fields": {"file": "sfx/coin.wav"}})");
        dir.Write("assets/walker.json", kController);
        dir.Write("assets/walker_fast.json", R"({"type": "AnimatorOverrideController", "id": "walker_fast",
            "fields": {"runtimeAnimatorController": {"asset": "walker"}, "overrides": [{"state": "Run", "length": 0.3}]}})");
        dir.Write("assets/cube.json", R"({"type": "Mesh", "id": "cube", "fields": {"primitive": "Cube"}})");
        dir.Write("assets/wood.json", R"({"type": "Material", "id": "wood", "fields": {"color": [0.6, 0.4, 0.2, 1],
            "floats": [{"name": "_Glossiness", "value": 0.3}], "keywords": ["_EMISSION"]}})");
        // The tests find objects by these names. Player refers to walker_fast and not to walker,
        // so its animator runs through the override.
        dir.Write("scenes/Level.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
             "components": [{"type": "Camera", "fields": {"fieldOfView": 40}}]},
            {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "fields": {"intensity": 1.2}}]},
            {"name": "Table", "components": [{"type": "MeshFilter", "fields": {"mesh": {"asset": "cube"}}},
                                             {"type": "MeshRenderer", "fields": {"materials": [{"asset": "wood"}]}}]},
            {"name": "Player", "components": [{"type": "Animator", "fields": {"controller": {"asset": "walker_fast"}}},
                                              {"type": "AudioSource", "fields": {"clip": {"asset": "coin_sfx"}, "pitch": 1.5}}]},
            {"name": "Queue", "components": [{"type": "SplineContainer", "fields": {"closed": false, "knots": [
                {"position": [0, 0, 0], "tangentOut": [0, 0, 1]}, {"position": [0, 0, 3], "tangentIn": [0, 0, -1]}]}}]}
        ]})");
    }
    // Looks only at the active scene's root objects, which is enough because the level nests
    // nothing. It returns the first match or null, and callers that chain a call onto the result
    // rely on the level declaring that name.
    GameObject* Find(const std::string& name) {
        for (GameObject* go : engine().scenes().GetActiveScene().GetRootGameObjects())
            if (go->name() == name) return go;
        return nullptr;
    }
    TempDir dir;
};

TEST_F(WorldContentTest, ShippedKindsLoadAndRun) {
    WriteContent();
    engine().LoadContent(dir.path().string());
    (void)engine().scenes().LoadSceneAsync(0);
    // The scene is loaded asynchronously, so its objects are looked up only after a frame has run.
    Step();

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    EXPECT_NE(Find("Sun")->GetComponent<Light>(), nullptr);
    EXPECT_EQ(Find("Table")->GetComponent<MeshFilter>()->sharedMesh->primitive, PrimitiveType::Cube);
    Material* wood = Find("Table")->GetComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_NE(wood, nullptr);
    EXPECT_FLOAT_EQ(wood->GetFloat("_Glossiness"), 0.3f);
    EXPECT_TRUE(wood->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(Sprite::Find("coin")->file, "coin.png");

    auto* clip = engine().content()->FindAsset<AudioClip>("coin_sfx");
    // 4000 frames at 8000 Hz last half a second; the LIST chunk must not count towards the length.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    ASSERT_EQ(AudioPlayback::Recent().size(), 1u);  // played on awake
    EXPECT_FLOAT_EQ(AudioPlayback::Recent()[0].pitch, 1.5f);

    auto* animator = Find("Player")->GetComponent<Animator>();
    // The default is declared in walker and reaches the animator through walker_fast, which
    // declares no parameters of its own.
    EXPECT_TRUE(animator->GetBool("IsHolding"));
    animator->SetFloat("MoveSpeed", 1);
    // 1 is above the threshold of 0.1, and this step gives the animator a frame in which to take
    // the transition.
    Step();
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Run");
    // Finding 0.6 here would mean that the base controller's state was used without its override.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).length, 0.3f);

    // Knots and tangents all lie along the z axis, so the curve is a straight line from 0 to 3.
    EXPECT_NEAR(Find("Queue")->GetComponent<SplineContainer>()->CalculateLength(), 3, 1e-4);
}

// One way to spoil the content: the file is overwritten with the text, and the expected string is
// a fragment of the error's message. The name becomes part of the test's name, so it must be
// unique and usable in an identifier.
struct WorldBadCase {
    const char* name;
    const char* file;
    const char* text;
    const char* expected;
};

class WorldBadContentTest : public WorldContentTest, public ::testing::WithParamInterface<WorldBadCase> {};

TEST_P(WorldBadContentTest, FailsNamingTheFileAndTheField) {
    const WorldBadCase& c = GetParam();
    WriteContent();
    // Must come after WriteContent, which would otherwise put the good version back over the
    // faulty one.
    dir.Write(c.file, c.text);
    try {
        engine().LoadContent(dir.path().string());
        // Reached only when LoadContent throws nothing. An exception of another type is not caught
        // here, and googletest reports it as a failure.
        FAIL() << "content loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
    }
    // A failed load must leave no content behind, not even the assets that were in order.
    EXPECT_EQ(engine().content(), nullptr);
}

// Most cases spoil an asset's JSON and expect the path of the field at fault; ClipNotAWav spoils
// the sound itself, so the error must name the WAV and not the asset that uses it.
// TransitionToNowhere also takes away the Run state that walker_fast overrides, yet the message
// must still report the transition. ConditionOfTheWrongKind puts the numeric test Greater on a
// Bool, and OverrideOfItself names its own id as the base controller.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldBadContentTest,
    ::testing::Values(
        WorldBadCase{"MissingSprite", "assets/coin.json", R"({"type": "Sprite", "id": "coin", "fields": {"file": "gone.png"}})",
                     "/fields/file: no such file in sprites/: gone.png"},
        WorldBadCase{"SpriteOutsideItsFolder", "assets/coin.json",
                     R"({"type": "Sprite", "id": "coin", "fields": {"file": "../build.json"}})",
                     "must lie inside the content's sprites/ folder"},
        WorldBadCase{"MissingClip", "assets/coin_sfx.json",
                     R"({"type": "AudioClip", "id": "coin_sfx", "fields": {"file": "nope.wav"}})",
                     "no such file in audio/: nope.wav"},
        WorldBadCase{"ClipNotAWav", "audio/sfx/coin.wav", "ID3 mp3 bytes", "audio/sfx/coin.wav: not a WAV file"},
        WorldBadCase{"TransitionToNowhere", "assets/walker.json",
                     R"({"type": "AnimatorController", "id": "walker", "fields": {"layers": [{"states": [{"name": "Idle"}],
                         "transitions": [{"from": "Idle", "to": "Fly", "hasExitTime": true}]}]}})",
                     "/fields/layers/0/transitions/0/to: no state 'Fly' in this layer"},
        WorldBadCase{"ConditionOfTheWrongKind", "assets/walker.json",
                     R"({"type": "AnimatorController", "id": "walker", "fields": {
                         "parameters": [{"name": "Hold", "type": "Bool"}],
                         "layers": [{"states": [{"name": "Idle"}, {"name": "Run"}], "transitions": [{"from": "Idle",
                         "to": "Run", "conditions": [{"mode": "Greater", "parameter": "Hold"}]}]}]}})",
                     "conditions/0/mode: this test does not fit parameter 'Hold'"},
        WorldBadCase{"OverrideOfAnUnknownState", "assets/walker_fast.json",
                     R"({"type": "AnimatorOverrideController", "id": "walker_fast", "fields": {
                         "runtimeAnimatorController": {"asset": "walker"}, "overrides": [{"state": "Swim"}]}})",
                     "/fields/overrides/0/state: no state 'Swim' to override"},
        WorldBadCase{"OverrideOfItself", "assets/walker_fast.json",
                     R"({"type": "AnimatorOverrideController", "id": "walker_fast", "fields": {
                         "runtimeAnimatorController": {"asset": "walker_fast"}}})",
                     "needs a controller to override"}),
    [](const ::testing::TestParamInfo<WorldBadCase>& info) { return std::string(info.param.name); });
