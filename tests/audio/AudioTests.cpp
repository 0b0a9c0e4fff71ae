/*
 * Checks the audio manager against a recording backend, so that sounds are judged by the calls
 * they cause and not by what is heard. The fixture registers three items, a short one-shot, a
 * looping sound and looping music with a fade-in, and each test plays some of them while stepping
 * the world in 0.02 s frames. Handles returned by the manager turn false once their sound is gone,
 * and the tests use this to tell a finished sound from a silent or waiting one.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlayingSound.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Members initialise in declaration order, and this order matters: the scope needs the world, and
// AudioManager::Get() runs with the client's context already current.
struct AudioFixture : ::testing::Test {
  testing_support::TestWorld world{1, 0.02f};
  ContextScope scope{world.client(0)};
  AudioManager& audio = AudioManager::Get();
  NullAudioBackend* backend = nullptr;

  void SetUp() override {
    auto recorder = std::make_unique<NullAudioBackend>();
    // The raw pointer is taken before the move, which leaves recorder null. The manager owns the
    // backend from then on, and the tests only look at it.
    backend = recorder.get();
    audio.SetBackend(std::move(recorder));
    audio.AddItem(AudioItem{"step", "sounds", 0.5f});
    audio.AddItem(AudioItem{"portalWorkingSound", "sounds", 2.0f, 1, 0, 0, true});
    audio.AddItem(AudioItem{"bossMusic", "music", 60.0f, 1, 1.0f, 2.0f, true});
  }
  // The volume last sent for a sound, found by scanning the calls in order. A Start counts too,
  // since it carries the initial volume; -1 means that nothing was sent for this id.
  float LastVolume(std::uint64_t id) const {
    float v = -1;
    for (const auto& c : backend->calls()) {
      if (c.id == id && (c.kind == NullAudioBackend::Call::Start || c.kind == NullAudioBackend::Call::Volume)) v = c.value;
    }
    return v;
  }
};

TEST_F(AudioFixture, PositionalSoundPlaysOnlyWithinSixtyUnitsOfTheListener) {
  auto& hero = GameObject::Create("hero");
  hero.transform().set_position(Vector3(10, 0, 0));
  struct Case {
    Vector3 point;
    // With the listener at x = 10, the points lie 0, 60, 60.5 and 200 units away, so the limit
    // itself is still heard.
    bool heard;
  } cases[] = {{{10, 0, 0}, true}, {{70, 0, 0}, true}, {{70.5f, 0, 0}, false}, {{10, 0, -200}, false}};
  for (const Case& c : cases) {
    // Forgets the calls of the previous case, so that the count below covers one attempt.
    backend->Clear();
    const bool heard = static_cast<bool>(audio.PlayAtFor("step", c.point, &hero.transform()));
    EXPECT_EQ(heard, c.heard) << c.point.x << "," << c.point.z;
    EXPECT_EQ(backend->started().size(), c.heard ? 1u : 0u);
  }
  EXPECT_FALSE(audio.PlayAtFor("step", Vector3(10, 0, 0), nullptr));  // no local hero: silence
  EXPECT_TRUE(audio.PlayAt("step", Vector3(1000, 0, 0)));            // no listener: no limit
}

TEST_F(AudioFixture, UnknownNameGivesNoHandle) {
  EXPECT_FALSE(audio.Play("nope"));
  EXPECT_TRUE(backend->calls().empty());
  EXPECT_EQ(audio.ItemLength("nope"), 0.0f);
  EXPECT_EQ(audio.ItemLength("bossMusic"), 60.0f);
}

TEST_F(AudioFixture, AttachedSoundFollowsItsParentAndDiesWithIt) {
  auto& hero = GameObject::Create("hero");
  auto sound = audio.Play("portalWorkingSound", &hero.transform());
  ASSERT_TRUE(sound);
  hero.transform().set_position(Vector3(5, 0, 0));
  world.Step();
  EXPECT_EQ(backend->calls().back().kind, NullAudioBackend::Call::Move);
  EXPECT_EQ(backend->calls().back().position, Vector3(5, 0, 0));
  world.RunFor(5.0);  // looping: still there
  EXPECT_TRUE(sound && sound->isPlaying());
  Current().world().Destroy(hero);
  // The sound notices its parent's end during a frame, so the handle is checked after a step.
  world.Step();
  EXPECT_FALSE(sound);
  EXPECT_EQ(backend->calls().back().kind, NullAudioBackend::Call::Stop);
}

TEST_F(AudioFixture, OneShotWaitsItsDelayAndEndsWithItsClip) {
  // The handle is valid during the 0.2 s delay, although the backend has not been told to start.
  auto sound = audio.PlayAt("step", Vector3(0), 1, 0.2f);
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_TRUE(backend->started().empty());
  world.RunFor(0.21);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(backend->started(), std::vector<std::string>{"step"});
  // 0.81 s in all is past the delay of 0.2 plus the clip's 0.5.
  world.RunFor(0.6);
  EXPECT_FALSE(sound);
}

TEST_F(AudioFixture, FadesAndKeepAlive) {
  auto music = audio.Play("bossMusic");
  // The id is kept apart from the handle and stays in use after the fade-in below, which shows
  // that the same sound resumed.
  const std::uint64_t id = music->id();
  EXPECT_EQ(LastVolume(id), 0.0f);  // its authored 1 s fade-in
  world.RunFor(0.5);
  EXPECT_NEAR(LastVolume(id), 0.5f, 0.05f);
  world.RunFor(0.6);
  EXPECT_EQ(LastVolume(id), 1.0f);

  music->FadeOut(1.0f, true);
  EXPECT_TRUE(music->isFadingOut());
  world.RunFor(1.1);
  EXPECT_TRUE(music->hasFadedOut());
  EXPECT_FALSE(music->isPlaying());
  ASSERT_TRUE(music);  // kept: a fade-in resumes the same sound
  music->FadeIn(0.5f);
  world.RunFor(0.6);
  EXPECT_EQ(LastVolume(id), 1.0f);

  // Without the keep flag the sound ends with its fade, so the handle empties.
  music->FadeOut(1.5f);
  world.RunFor(1.6);
  EXPECT_FALSE(music);
}

TEST_F(AudioFixture, CategoryGlobalAndMuteScaleTheMix) {
  auto step = audio.Play("portalWorkingSound", nullptr, 0.5f);
  audio.SetCategoryVolume("sounds", 0.5f);
  audio.set_globalVolume(0.8f);
  world.Step();
  // Sound, category and global volume multiply: 0.5 * 0.5 * 0.8 = 0.2. Unmuting must bring back
  // this same value.
  EXPECT_FLOAT_EQ(LastVolume(step->id()), 0.5f * 0.5f * 0.8f);
  audio.Mute();
  world.Step();
  EXPECT_EQ(LastVolume(step->id()), 0.0f);
  audio.Unmute();
  world.Step();
  EXPECT_FLOAT_EQ(LastVolume(step->id()), 0.2f);
  // A muted category is silent whatever its volume, and the others play on.
  auto music = audio.Play("bossMusic");
  audio.SetCategoryMuted("sounds", true);
  audio.SetCategoryVolume("sounds", 1.0f);
  world.RunFor(1.1);
  EXPECT_EQ(LastVolume(step->id()), 0.0f);
  EXPECT_GT(LastVolume(music->id()), 0.0f);
  audio.SetCategoryMuted("sounds", false);
  world.Step();
  EXPECT_FLOAT_EQ(LastVolume(step->id()), 0.5f * 0.8f);
}

TEST_F(AudioFixture, StoppingACategoryFadesOnlyIt) {
  auto music = audio.Play("bossMusic");
  auto loop = audio.Play("portalWorkingSound");
  world.RunFor(1.1);  // past the music's fade-in
  // The fade takes 2 s: the music still exists after 1 s and is gone after 2.1 s.
  audio.StopCategory("music", 2.0f);
  world.RunFor(1.0);
  EXPECT_TRUE(music);
  world.RunFor(1.1);
  EXPECT_FALSE(music);
  EXPECT_TRUE(loop);
  loop->Stop();
  world.Step();
  EXPECT_FALSE(loop);
}

TEST_F(AudioFixture, ScheduledSoundStartsAtTheAudioClock) {
  world.RunFor(1.0);
  auto late = audio.PlayScheduled("step", Vector3(0), 0.5);  // already past: at once
  EXPECT_TRUE(late->isPlaying());
  // Start times are absolute on the audio clock, so the offset is added to dspTime(). The sound is
  // silent at 0.9 s and 0.1 s into its clip at 1.1 s.
  auto later = audio.PlayScheduled("step", Vector3(0), audio.dspTime() + 1.0);
  world.RunFor(0.9);
  EXPECT_FALSE(later->isPlaying());
  world.RunFor(0.2);
  EXPECT_TRUE(later->isPlaying());
}

}  // namespace
