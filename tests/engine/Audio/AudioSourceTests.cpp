/*
 * Plays clips through an audio source and checks two things: the playback record, with the volume,
 * pitch and flags of each play, and how long the source reports itself as playing. The fixture
 * holds two clips of known length and builds sources that are fully set up before they wake.
 * AudioPlayback is shared by the sources, so tests read its list of recent plays and its running
 * total rather than listening for sound.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioPlayback.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        coin.setName("coin");
        // The arguments are sample rate, channels and length in frames: 22050 / 44100 = 0.5 s.
        coin.SetFormat(44100, 1, 44100 / 2);  // half a second
        music.setName("music");
        // 88200 frames at 22050 a second make 4 s. The two channels do not double the length.
        music.SetFormat(22050, 2, 22050 * 4);
    }
    AudioSource& MakeSource(AudioClip* clip = nullptr, bool playOnAwake = false) {
        auto& go = Create("Speaker");
        // Inactive while the component is added and filled in, so that waking, which reads
        // playOnAwake and the clip, happens once both are set.
        go.SetActive(false);
        auto& source = go.AddComponent<AudioSource>();
        source.clip = Ref<AudioClip>(clip);
        source.playOnAwake = playOnAwake;
        go.SetActive(true);
        return source;
    }
    AudioClip coin;
    AudioClip music;
};

TEST_F(AudioSourceTest, EveryPlayIsRecordedWithItsVolumeAndPitch) {
    auto& source = MakeSource(&coin);
    source.volume = 0.5f;
    source.pitch = 1.05f;
    source.PlayOneShot(&coin);
    source.pitch = 1.1025f;
    // The second argument scales the source's volume: 0.5 * 0.5 = 0.25. Changing the pitch between
    // the calls shows that a record keeps the pitch of its own call.
    source.PlayOneShot(&coin, 0.5f);
    source.Play();
    const auto plays = AudioPlayback::Recent();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.05f);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.1025f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
    EXPECT_FALSE(plays[2].oneShot);
    EXPECT_EQ(plays[2].source.Get(), &source);
    EXPECT_EQ(plays[2].clip.Get(), &coin);
    EXPECT_EQ(AudioPlayback::total(), 3);

    // Nothing plays on an inactive object or without a clip.
    source.gameObject().SetActive(false);
    source.PlayOneShot(&coin);
    source.gameObject().SetActive(true);
    source.PlayOneShot(nullptr);
    EXPECT_EQ(AudioPlayback::total(), 3);
}

TEST_F(AudioSourceTest, IsPlayingLastsTheClipAtItsPitchOnUnscaledTime) {
    auto& source = MakeSource(&coin);
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(&coin);
    EXPECT_FALSE(source.isPlaying());  // one-shots play over the source
    source.pitch = 2;  // half a second of clip in a quarter
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Scaled time stands still from here, yet the clip must end: it runs 0.25 s, so it still plays
    // at 0.2 s and is over at 0.3 s.
    Time::SetTimeScale(0);
    StepSeconds(0.2);
    EXPECT_TRUE(source.isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    // Far beyond the 0.25 s of a single round, so looping is what keeps it playing.
    StepSeconds(2);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndMuteStillPlays) {
    auto& source = MakeSource(&music, true);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(AudioPlayback::Recent().size(), 1u);
    EXPECT_EQ(AudioPlayback::Recent()[0].clip.Get(), &music);
    EXPECT_FLOAT_EQ(music.length(), 4);
    source.mute = true;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(AudioPlayback::Recent().back().mute);
    AudioPlayback::Clear();
    EXPECT_TRUE(AudioPlayback::Recent().empty());
    // Clear empties the list but leaves the running total, here the play on waking and the muted
    // one.
    EXPECT_EQ(AudioPlayback::total(), 2);
}

TEST_F(AudioSourceTest, TheRecordKeepsTheNewestPlays) {
    auto& source = MakeSource(&coin);
    // Goes ten plays past the capacity, with the volume as a serial number. The last is kCapacity
    // + 9, and the total still counts the plays that were dropped.
    for (size_t i = 0; i < AudioPlayback::kCapacity + 10; ++i) {
        source.volume = static_cast<float>(i);
        source.PlayOneShot(&coin);
    }
    const auto plays = AudioPlayback::Recent();
    EXPECT_LE(plays.size(), AudioPlayback::kCapacity);
    EXPECT_FLOAT_EQ(plays.back().volume, static_cast<float>(AudioPlayback::kCapacity + 9));
    EXPECT_EQ(AudioPlayback::total(), static_cast<int64_t>(AudioPlayback::kCapacity + 10));
}
