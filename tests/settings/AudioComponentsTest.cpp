/*
 * Drives the game's audio components and checks which sounds they start, by name, count and place,
 * and how they change mute and volume. RecordSounds registers the items and installs a
 * NullAudioBackend that records starts. Code for a client runs inside In with its index, so that
 * singletons such as AudioManager::Get() are that client's own; steps of the world then let
 * components start, and in the room tests let messages travel. Simple cases use a TestWorld, while
 * the volume and room tests use a NetFixture with clients joined to a room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlayingSound.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/PoolBridge.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/settings/DontDestroyAudioController.h"
#include "src/settings/SoundInstanceEvent.h"
#include "src/settings/audio/ObjectPickUpSounder.h"
#include "src/settings/audio/RainFxSound.h"
#include "src/settings/audio/SoundFxController.h"
#include "src/settings/audio/SoundInstanceController.h"
#include "src/settings/audio/SoundMuter.h"
#include "src/settings/audio/VelizarVoice.h"
#include "tests/support/Allocations.h"
#include "tests/support/NetFixture.h"
#include "tests/support/TestWorld.h"

namespace audio_components_tests {
namespace {

// What the current client's audio manager was asked to start, in order.
engine::NullAudioBackend& RecordSounds(std::initializer_list<const char*> items) {
  engine::AudioManager& audio = engine::AudioManager::Get();
  for (const char* item : items) audio.AddItem({.name = item, .clipLength = 5});
  auto backend = std::make_unique<engine::NullAudioBackend>();
  // Taken before the move, since the manager owns the backend from then on; the reference holds
  // only while the manager keeps this backend.
  engine::NullAudioBackend& recorded = *backend;
  audio.SetBackend(std::move(backend));
  return recorded;
}

// Counts over the backend's whole record, so the numbers expected in the tests are running totals
// and not starts since the last check.
long Started(const engine::NullAudioBackend& backend, const std::string& item) {
  const std::vector<std::string> started = backend.started();
  return std::count(started.begin(), started.end(), item);
}

TEST(SoundsOnChoice, TheStoredChoiceMutesOrUnmutesFromTheStartAndIsWrittenBack) {
  struct Case {
    std::optional<std::string> stored;
    bool muted;
    const char* written;
  };
  // A missing choice and an unknown word such as "off" both leave sounds on, and both are stored
  // as "true" afterwards; of these values only "false" mutes.
  for (const Case& c : {Case{std::nullopt, false, "true"}, Case{"false", true, "false"}, Case{"true", false, "true"},
                        Case{"off", false, "true"}}) {
    SCOPED_TRACE(c.stored.value_or("(missing)"));
    testing_support::TestWorld world;
    world.In(0, [&] {
      if (c.stored) engine::DeviceSettings::SetString(settings::DontDestroyAudioController::kSoundsOnKey, *c.stored);
      // The opposite of what the choice gives, so the controller must act.
      if (c.muted) engine::AudioManager::Get().Unmute();
      else engine::AudioManager::Get().Mute();
      engine::GameObject::Create("Audio").AddComponent<settings::DontDestroyAudioController>();
      EXPECT_EQ(engine::AudioManager::Get().isMuted(), c.muted);
      EXPECT_EQ(engine::DeviceSettings::GetString(settings::DontDestroyAudioController::kSoundsOnKey), c.written);
    });
  }
}

TEST(SoundsOnChoice, ASecondControllerGoesUntilTheLoadingSceneDestroysTheFirst) {
  testing_support::TestWorld world;
  // A Ref tests false once its object has been destroyed, which is how the checks below see which
  // controller went. The world is stepped before they look.
  engine::Ref<engine::GameObject> first = world.In(0, [] { return engine::Ref<engine::GameObject>(&engine::GameObject::Create("Audio")); });
  engine::Ref<engine::GameObject> second = world.In(0, [] { return engine::Ref<engine::GameObject>(&engine::GameObject::Create("Audio2")); });
  world.In(0, [&] {
    first->AddComponent<settings::DontDestroyAudioController>();
    second->AddComponent<settings::DontDestroyAudioController>();
  });
  world.Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  world.In(0, [] { settings::DontDestroyAudioController::DestroyLastManager(); });
  world.Step();
  EXPECT_FALSE(first);
}

// A pooled local effect: every spawn is a new life with its start sound, every despawn ends one
// with the destroy sound where the effect stood.
TEST(EffectSounds, APooledEffectWithoutAViewSoundsEachOfItsLives) {
  testing_support::TestWorld world;
  world.In(0, [&] {
    engine::NullAudioBackend& sounds = RecordSounds({"sparkStart", "sparkEnd"});
    const engine::TemplateRef spark = engine::TemplateRegistry::Get().Register("Spark", [](engine::GameObject& go) {
      go.AddComponent<settings::SoundFxController>().Set(false, "sparkStart", "sparkEnd");
    });
    engine::GameObject* first = nullptr;
    for (int life = 1; life <= 3; ++life) {
      // Another place for each life, so that a destroy sound played at an earlier life's position
      // would fail the comparison below.
      const engine::Vector3 at(static_cast<float>(life), 0, 2);
      engine::GameObject* go = core::PoolsManager::Inst(spark, at, engine::Quaternion(1, 0, 0, 0));
      ASSERT_NE(go, nullptr);
      if (!first) first = go;
      EXPECT_EQ(go, first) << "the one pooled copy, reused";
      world.Step();
      EXPECT_EQ(Started(sounds, "sparkStart"), life);
      core::PoolsManager::Despawn(go);
      EXPECT_EQ(Started(sounds, "sparkEnd"), life);
      // The destroy sound is the latest call at this point, so its position must be where this
      // life stood.
      EXPECT_EQ(sounds.calls().back().position, at);
    }
  });
}

TEST(EffectSounds, TheBusAsksTheKeptObjectForASoundAndAnUnknownNameIsLoggedOnce) {
  testing_support::TestWorld world;
  world.In(0, [&] {
    engine::NullAudioBackend& sounds = RecordSounds({"gameFound"});
    engine::GameObject& kept = engine::GameObject::Create("Audio");
    kept.AddComponent<settings::SoundInstanceController>();
    std::vector<std::string> warnings;
    // The listener writes to the local warnings, so it has to be removed before that vector goes
    // out of scope.
    const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& line) {
      if (line.type == engine::LogType::Warning) warnings.emplace_back(line.message);
    });
    world.Step();  // subscribed when it starts
    for (const char* name : {"gameFound", "noSuchCue", "noSuchCue"}) {
      core::SoundInstanceEventArgs args(name);
      core::GlobalEventManager::Get().GetEvent<core::SoundInstanceEvent>().Publish(&args);
    }
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(Started(sounds, "gameFound"), 1);
    // The sound that was found hangs under the controller's object, and the two failed requests
    // added nothing there.
    std::vector<engine::PlayingSound*> attached;
    kept.GetComponentsInChildren(attached);
    EXPECT_EQ(attached.size(), 1u);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Audio: no sound item \"noSuchCue\""), 1);
  });
}

TEST(EffectSounds, ARainPlaysOneDropSoundAFrameHoweverManyDropsChange) {
  testing_support::TestWorld world;
  world.In(0, [&] {
    engine::NullAudioBackend& sounds = RecordSounds({"dropBorn", "dropDeath"});
    engine::GameObject& go = engine::GameObject::Create("Rain");
    auto& rain = go.AddComponent<engine::ParticleSystem>();
    rain.set_loop(true);
    // Far longer than the few frames run here, so no drop dies of age and the deaths come from
    // Clear alone.
    rain.set_startLifetime(10);
    rain.set_emissionRate(40 * 60);  // 40 drops a frame
    auto& sound = go.AddComponent<settings::RainFxSound>();
    sound.Set(&rain, "dropBorn", "dropDeath");
    rain.Play();
    world.Step();
    ASSERT_EQ(rain.particleCount(), 40);
    EXPECT_EQ(Started(sounds, "dropBorn"), 1);
    // With emission stopped the 40 drops stay alive and their number no longer changes, which is
    // the steady state measured next.
    rain.Stop();
    world.Step();
    {
      // A steady rain costs nothing a frame.
      const CountedAllocations counted;
      // Called directly rather than through a world step, so that only this component's
      // allocations are counted.
      sound.Update();
      EXPECT_EQ(counted.count(), 0u);
    }
    rain.Clear();
    world.Step();
    EXPECT_EQ(Started(sounds, "dropBorn"), 1);
    EXPECT_EQ(Started(sounds, "dropDeath"), 1) << "all 40 gone in a frame: one sound";
  });
}

// One client in a room of the in-process room server, where the background silences the game.
class VolumeReturn : public ::testing::Test {
 protected:
  void SetUp() override {
    f.ConnectAll();
    f.JoinRoom(0, "level_3");
    ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
    f.In(0, [&] {
      engine::AudioManager::Get().set_globalVolume(0.8f);
      engine::GameObject::Create("Audio").AddComponent<settings::SoundMuter>();
    });
    // Lets the muter start before a test sends its first pause.
    f.world.Step();
  }
  float Volume() { return f.In(0, [] { return engine::AudioManager::Get().globalVolume(); }); }
  // Sends the pause to the client's world, as when the game goes to the background or comes back.
  void Pause(bool paused) { f.In(0, [&] { engine::Current().world().BroadcastPause(paused); }); }

  testing_support::NetFixture f;
};

TEST_F(VolumeReturn, AReturnWaitsAQuarterSecondThenRampsBackToTheVolumeOfTheFirstPause) {
  Pause(true);
  EXPECT_EQ(Volume(), 0.0f);
  Pause(false);
  f.world.RunFor(0.2);
  EXPECT_EQ(Volume(), 0.0f) << "silent for the first 0.25 s";
  f.world.RunFor(0.45);  // 0.4 s of ramp at one unit a second
  EXPECT_NEAR(Volume(), 0.4f, 0.05f);
  // Now 1.1 s after the return: 0.25 s of silence leaves 0.85 s of ramp, which would pass 0.8, so
  // the volume must stop at the remembered level.
  f.world.RunFor(0.45);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
  // The player turns the volume down; a later pause still returns to the first pause's level.
  f.In(0, [] { engine::AudioManager::Get().set_globalVolume(0.3f); });
  Pause(true);
  Pause(false);
  // Silence and a full ramp to 0.8 take 0.25 + 0.8 = 1.05 s, so 1.2 s is enough to finish.
  f.world.RunFor(1.2);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
}

TEST_F(VolumeReturn, AReturnAfterLeavingTheRoomStillRestoresAndAPauseOutsideChangesNothing) {
  Pause(true);
  f.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).inRoom(); }));
  // The pause began in the room and silenced the game, so its return has to restore the volume
  // although the client has left. The pause after it starts outside a room and must not mute.
  Pause(false);
  f.world.RunFor(1.2);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
  Pause(true);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
}

// Two clients in one run room with the networked boss and collectable templates.
class RoomSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    // Audio manager and template registry belong to the client, so the set-up is repeated for
    // both. i is also captured by value for use inside the lambda.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&, i] {
        recorded[i] = &RecordSounds({"bossLaugh", "bossRage", "bossSpell", "gemPickUp", "gemSpark", "burstStart", "bossMid"});
        engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
        templates.Register("VoicedBoss", [](engine::GameObject& go) {
          go.AddComponent<settings::VelizarVoice>().Set({.fireFloorVoice = "bossSpell", .lowHpVoice = "bossRage",
                                                         .deathVoice = "bossLaugh"});
        });
        templates.Register("WoundedBoss", [](engine::GameObject& go) {
          // With 100 health, the damage numbers in the wounded boss test are also percentages.
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::MobHealth>().SetBoss(true);
          go.AddComponent<settings::VelizarVoice>().Set({.middleHpVoice = "bossMid", .lowHpVoice = "bossRage",
                                                         .deathVoice = "bossLaugh"});
        });
        templates.Register("Gem", [](engine::GameObject& go) {
          go.AddComponent<settings::ObjectPickUpSounder>().Set("gemPickUp", "gemSpark", false);
        });
        templates.Register("SoundHero", [](engine::GameObject&) {});
        templates.Register("Burst", [](engine::GameObject& go) {
          go.AddComponent<settings::SoundFxController>().Set(false, "burstStart", "");
        });
        // The tag is set for the lookup through Camera::main(), which the boss test uses to check
        // where a line is attached.
        engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>().gameObject().set_tag("MainCamera");
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
      });
    }
  }
  // Client i creates it over the network; its view id once both clients have it.
  std::int32_t Create(int i, const char* name, bool sceneObject) {
    const std::int32_t id = f.In(i, [&] {
      realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
      // A scene object belongs to the room, while Instantiate gives the object to the client that
      // calls it; the pick-up test depends on that difference.
      engine::GameObject* go = sceneObject ? client.InstantiateSceneObject(name, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
                                           : client.Instantiate(name, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
      // 0 stands for a failed creation and fails the check below.
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    EXPECT_NE(id, 0);
    EXPECT_TRUE(f.RunUntil([&] { return View(0, id) && View(1, id); }));
    return id;
  }
  // Null while client i does not have the view yet, which is what Create polls for on both
  // clients.
  realtime::NetworkView* View(int i, std::int32_t id) {
    return f.In(i, [id] { return realtime::RealtimeClient::Get().FindView(id); });
  }
  // Needs an id that client i already knows, since the view is used without a null check; ids from
  // Create meet this. It enters client i's context itself and is also called from inside In for
  // the same client, so those calls nest.
  template <class T>
  T* On(int i, std::int32_t id) {
    return f.In(i, [&] { return View(i, id)->GetComponent<T>(); });
  }
  long Heard(int i, const std::string& item) { return f.In(i, [&] { return Started(*recorded[i], item); }); }

  testing_support::NetFixture f;
  engine::NullAudioBackend* recorded[2] = {nullptr, nullptr};
};

TEST_F(RoomSounds, ANetworkedEffectPlaysItsStartSoundOnceOnEachClient) {
  Create(0, "Burst", true);
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "burstStart"), 1) << i;
}

TEST_F(RoomSounds, ABossLineSentToAllPlaysOnBothClientsAndAnAttackLineDoesNotCutAHealthLine) {
  const std::int32_t boss = Create(0, "VoicedBoss", true);
  // Called on client 0 alone, yet the line must be heard on both, so the component has to send it
  // on.
  f.In(0, [&] { On<settings::VelizarVoice>(0, boss)->StartFireFloorVoice(); });
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "bossSpell"), 1) << i;
    f.In(i, [&] {
      engine::PlayingSound* line = On<settings::VelizarVoice>(i, boss)->curVoice();
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->transform().parent(), &engine::Camera::main()->transform()) << "heard at the camera";
    });
  }
  // A high-priority line replaces the attack line; the next attack line waits its turn.
  f.In(0, [&] { View(0, boss)->RPC<&settings::VelizarVoice::StartSound>(realtime::RpcTarget::All, std::string("bossRage"), true); });
  f.world.RunFor(0.3);
  // bossRage is still the current line here, so this request must not start a second bossSpell on
  // either client.
  f.In(0, [&] { On<settings::VelizarVoice>(0, boss)->StartFireFloorVoice(); });
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "bossRage"), 1) << i;
    EXPECT_EQ(Heard(i, "bossSpell"), 1) << i;
    EXPECT_EQ(f.In(i, [&] { return On<settings::VelizarVoice>(i, boss)->curVoice()->itemName(); }), "bossRage");
  }
  // A line sent by a client that is not master is refused.
  f.In(1, [&] { View(1, boss)->RPC<&settings::VelizarVoice::StartSound>(realtime::RpcTarget::Others, std::string("bossLaugh"), true); });
  f.world.RunFor(0.3);
  // Others leaves out the sender, so client 0 is the one receiver and the one to check.
  EXPECT_EQ(Heard(0, "bossLaugh"), 0);
}

TEST_F(RoomSounds, AHitFromAboveHalfToBelowTheLowMarkSendsOnlyTheLowLineAndDeathItsLine) {
  const std::int32_t boss = Create(0, "WoundedBoss", true);
  // The master's copy decides; its hits are 40, 55 (60 % to 5 %) and 2, then the boss dies.
  for (const int hit : {40, 55, 2}) {
    f.In(0, [&] { On<player::MobHealth>(0, boss)->Damage(hit, -1, nullptr, engine::Vector3(0), false, true, nullptr); });
    f.world.RunFor(0.2);
  }
  // Health went 100, 60, 5, 3, so the fraction is 0.03. At 60 no line is due; the drop to 5 passes
  // the half and low marks at once and sends only bossRage; at 3 the low line has been said and is
  // not repeated.
  EXPECT_NEAR(f.In(0, [&] { return On<player::MobHealth>(0, boss)->GetCurrentHealthPercent(); }), 0.03f, 1e-4f);
  // bossRage may still be playing at this point, but the death line must be heard all the same.
  f.In(0, [&] { On<player::MobHealth>(0, boss)->KillMob(engine::Vector3(0)); });
  f.world.RunFor(0.2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "bossMid"), 0) << i;
    EXPECT_EQ(Heard(i, "bossRage"), 1) << i;
    EXPECT_EQ(Heard(i, "bossLaugh"), 1) << i;
  }
}

TEST_F(RoomSounds, APickUpForAllSoundsOnThePickersHeroOnBothClientsAndOnlyItsPlayerMayAsk) {
  // Created by client 1, which makes it that player's hero; the gem is a scene object created by
  // client 0.
  const std::int32_t hero = Create(1, "SoundHero", false);
  const std::int32_t gem = Create(0, "Gem", true);
  // Only the picking client calls PlaySound, and the sounds must then start on both clients,
  // attached to their own copies of the hero.
  f.In(1, [&] { On<settings::ObjectPickUpSounder>(1, gem)->PlaySound(View(1, hero)->gameObject()); });
  f.world.RunFor(0.5);  // the second sound follows 0.2 s later
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "gemPickUp"), 1) << i;
    EXPECT_EQ(Heard(i, "gemSpark"), 1) << i;
    f.In(i, [&] {
      std::vector<engine::PlayingSound*> attached;
      View(i, hero)->gameObject().GetComponentsInChildren(attached);
      EXPECT_FALSE(attached.empty()) << "on the picker's hero, client " << i;
    });
  }
  // The master names client 1's hero, and a view nobody has: neither plays anywhere.
  f.In(0, [&] {
    View(0, gem)->RPC<&settings::ObjectPickUpSounder::PlaySoundForAll>(realtime::RpcTarget::All, hero);
    View(0, gem)->RPC<&settings::ObjectPickUpSounder::PlaySoundForAll>(realtime::RpcTarget::All, std::int32_t{987654});
  });
  f.world.RunFor(0.5);
  // Still one, the pick-up from before: a request is honoured only from the hero's own player, so
  // even the master's is dropped, and so is the one with an unknown view id.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "gemPickUp"), 1) << i;
}

}  // namespace
}  // namespace audio_components_tests
