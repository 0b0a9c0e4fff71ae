/*
 * Checks which hero phrases are heard on which of two networked clients, when, and on whose word.
 * The fixture gives each client a recording audio backend and a hero template with authored lines.
 * A test spawns heroes, then asks for a phrase directly, sends a remote call or publishes a game
 * event. It lets time run, counts the sounds started on each client and looks at what a hero is
 * saying. The waits are chosen against the clip lengths set in the fixture, so the two have to be
 * changed together. The last test leaves the authored lines aside and checks the game's own voice
 * data against its sound catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlayingSound.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/MapEvents.h"
#include "src/items/DynamicItemEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/hero/ChangePlayerModelEvent.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/player/voice/HeroVoice.h"
#include "src/run/GameManager.h"
#include "src/settings/UiSounds.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

// The template gives both heroes the same lines, so the names matter for pairing the dialog: A
// opens it and B answers.
constexpr const char* kVoiceHeroA = "tkVoiceA";
constexpr const char* kVoiceHeroB = "tkVoiceB";

// Get() is called on each use, so this is the bus of the client whose In() is running, not a fixed
// one.
core::GlobalEventManager& VoiceBus() { return core::GlobalEventManager::Get(); }

player::HeroVoiceLines VoiceTestLines() {
  player::HeroVoiceLines lines;
  lines.heroName = kVoiceHeroA;
  lines.ultHeroSoundName = "voiceUlt";
  lines.lowHpHeroSoundName = "voiceLowHp";
  lines.roomEndSoundName = "voiceRoomEnd";
  lines.bossEndSoundName = "voiceBossEnd";
  lines.successStealingSoundName = "voiceStealOk";
  lines.failureStealingSoundName = "voiceStealFail";
  lines.teleportSoundName = "voiceTeleport";
  lines.resurectSoundName = "voiceResurect";
  lines.modelsSounds = {{"lizard_base", "voiceLizard"}};
  // A chance of 1 takes the luck out of the room-end phrase, so the tests can expect an exact
  // count.
  lines.roomEndVoiceChance = 1;
  // The single dialog, so 0 is the only valid dialog index in these tests.
  lines.dialogs = {{kVoiceHeroA, "voiceHello", kVoiceHeroB, "voiceReply"}};
  return lines;
}

// Heroes with an authored voice on both clients, whose audio is recorded.
class HeroVoiceTest : public CombatFixture {
 protected:
  HeroVoiceTest() {
    for (int i = 0; i < 2; ++i) {
      // Audio manager and template registry are looked up through the current context, so each
      // client gets its own sounds, backend and template.
      engine::ContextScope scope(room.ctx(i));
      engine::AudioManager& audio = engine::AudioManager::Get();
      for (const char* item : {"voiceUlt", "voiceLowHp", "voiceRoomEnd", "voiceBossEnd", "voiceShort", "voiceReply",
                               "voiceStealOk", "voiceStealFail", "voiceTeleport", "voiceResurect", "voiceLizard"}) {
        audio.AddItem({.name = item, .clipLength = 1.5f});
      }
      // Long enough to be still playing 1.5 s after its start, when the mid-phrase test looks at
      // it.
      audio.AddItem({.name = "voiceLong", .clipLength = 3});
      // One second, so that a dialog's answer can be timed from the end of this phrase.
      audio.AddItem({.name = "voiceHello", .clipLength = 1});
      auto backend = std::make_unique<engine::NullAudioBackend>();
      // The plain pointer is taken before the move. The audio manager owns the backend from then
      // on, and the fixture only reads from it.
      sounds_[i] = backend.get();
      audio.SetBackend(std::move(backend));
      engine::TemplateRegistry::Get().Register("VoiceHero", [](engine::GameObject& go) {
        go.set_tag("Player");
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::Shield>();
        go.AddComponent<player::PlayerHealth>();
        go.AddComponent<player::HeroVoice>().Set(VoiceTestLines());
      });
    }
  }

  // Creates the hero on its owner, then waits until both clients have its voice and one second
  // more, so a test can address it on either side. The wait is checked with EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  std::int32_t SpawnVoiceHero(int client, const std::string& heroName) {
    const std::int32_t id = In(client, [&] {
      return run::GameManager::Get()
          .CreatePlayer("VoiceHero", "model", 100, 10, heroName)
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return On<player::HeroVoice>(0, id) && On<player::HeroVoice>(1, id); }));
    Wait(1.0);
    return id;
  }

  // Dereferences the lookup, so the hero must already exist on that client, as SpawnVoiceHero()
  // makes sure.
  player::HeroVoice& Voice(int client, std::int32_t id) { return *On<player::HeroVoice>(client, id); }
  // Counts the starts of a sound since the beginning of the test. Later expectations are therefore
  // running totals, or compare with a count taken earlier.
  long Heard(int client, const std::string& item) {
    const std::vector<std::string> started = In(client, [&] { return sounds_[client]->started(); });
    return std::count(started.begin(), started.end(), item);
  }
  // Gives a text even when no phrase is playing, so that silence can be compared and printed like
  // a phrase. Callers run it inside that client's In().
  std::string Saying(int client, std::int32_t id) {
    const engine::PlayingSound* voice = Voice(client, id).currentVoice();
    return voice ? voice->itemName() : std::string("(silent)");
  }

  engine::NullAudioBackend* sounds_[2] = {nullptr, nullptr};
};

TEST_F(HeroVoiceTest, UltimatePhrasesKeepTheirCooldownOnEveryClient) {
  const std::int32_t hero = SpawnVoiceHero(0, kVoiceHeroA);
  // The first ultimate phrase is due once the game clock is past the cooldown.
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [] { return engine::Time::time() > 10.5f; }); }, 15));
  In(0, [&] { Voice(0, hero).StartUltVoice(); });
  Wait(4);
  // The 1.5 s phrase ended long ago, so it is the cooldown that holds this cast back and not a
  // phrase still playing.
  In(0, [&] { Voice(0, hero).StartUltVoice(); });
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceUlt"), 1) << "client " << i << ": the second cast is within 10 s";
  Wait(7);
  // Now 4 + 7 = 11 s have passed since the first cast but 7 s since the refused one. The phrase is
  // heard, so a refused cast does not start the cooldown again.
  In(0, [&] { Voice(0, hero).StartUltVoice(); });
  Wait(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceUlt"), 2) << "client " << i << ": 11 s after the first";
}

TEST_F(HeroVoiceTest, APhraseAskedMidPhraseIsNotSentAndOneAskedAfterItIs) {
  const std::int32_t hero = SpawnVoiceHero(0, kVoiceHeroA);
  In(0, [&] { Voice(0, hero).StartVoice("voiceLong"); });
  Wait(1);
  // One second into a 3 s phrase, so the hero is still speaking.
  In(0, [&] { Voice(0, hero).StartVoice("voiceShort"); });
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "voiceShort"), 0) << i;
    EXPECT_EQ(In(i, [&] { return Saying(i, hero); }), "voiceLong") << i;
  }
  Wait(2);
  // At 3.5 s the long phrase is over and nothing follows it: the phrase refused earlier was
  // dropped, not queued.
  EXPECT_EQ(In(0, [&] { return Saying(0, hero); }), "(silent)") << "the gate reopens when the phrase stops";
  In(0, [&] { Voice(0, hero).StartVoice("voiceShort"); });
  Wait(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceShort"), 1) << i;
}

TEST_F(HeroVoiceTest, TheHerosScaleShiftsThePitchOnEveryClient) {
  const std::int32_t hero = SpawnVoiceHero(0, kVoiceHeroA);
  struct Case {
    float scale;
    float pitch;
  };
  // The three cases lie on pitch = 2 − scale: a hero of scale 1.2 speaks at 0.8, a small one of
  // 0.8 at 1.2.
  for (const Case c : {Case{1.2f, 0.8f}, Case{0.8f, 1.2f}, Case{1.0f, 1.0f}}) {
    SCOPED_TRACE(c.scale);
    for (int i = 0; i < 2; ++i) {
      // The scale is set on each client's object directly, so the test does not depend on it being
      // sent over the network.
      In(i, [&] { Voice(i, hero).transform().set_localScale(engine::Vector3(c.scale)); });
    }
    In(0, [&] { Voice(0, hero).StartVoice("voiceShort"); });
    Wait(0.3);
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        const engine::PlayingSound* voice = Voice(i, hero).currentVoice();
        ASSERT_NE(voice, nullptr) << i;
        EXPECT_NEAR(voice->pitch(), c.pitch, 1e-5f) << i;
        const auto& calls = sounds_[i]->calls();
        // Searches from the newest call backwards and matches the sound's id, because earlier
        // cases have left pitch calls of their own in the record.
        const auto pitch = std::find_if(calls.rbegin(), calls.rend(), [&](const engine::NullAudioBackend::Call& call) {
          return call.kind == engine::NullAudioBackend::Call::Pitch && call.id == voice->id();
        });
        // At the normal pitch of 1 the backend need not be told anything, so a call is required in
        // the other cases alone.
        if (c.pitch != 1.0f) {
          ASSERT_NE(pitch, calls.rend()) << i << ": the player hears it";
          EXPECT_NEAR(pitch->value, c.pitch, 1e-5f) << i;
        }
      });
    }
    // Lets the 1.5 s phrase end, as the next case's phrase would otherwise be refused.
    Wait(2);
  }
}

TEST_F(HeroVoiceTest, ADialogDrawnByTheMasterPlaysOnBothClientsOnce) {
  const std::int32_t first = SpawnVoiceHero(0, kVoiceHeroA);
  const std::int32_t second = SpawnVoiceHero(1, kVoiceHeroB);
  // Both clients announce the joining hero; the master alone draws.
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      auto* view = room.client(i).FindView(second);
      core::NetworkPlayerCreateEventArgs args(&view->gameObject(), view);
      // Two announcements on each of two clients make four for the same hero, and still one dialog
      // must come of them.
      for (int n = 0; n < 2; ++n) core::GlobalEventManager::Get().GetEvent<core::NetworkPlayerCreateEvent>().Publish(&args);
    });
  }
  Wait(4.5);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceHello"), 0) << i << ": the dialog waits 5 s";
  Wait(1);
  for (int i = 0; i < 2; ++i) {
    // At 5.5 s the one-second greeting, begun after the 5 s wait, is still being said.
    EXPECT_EQ(Heard(i, "voiceHello"), 1) << i;
    EXPECT_EQ(In(i, [&] { return Saying(i, first); }), "voiceHello") << i;
  }
  // The answer follows the first phrase's length and the pause between the two.
  Wait(2.2);
  // This is 7.7 s after the announcement. The answer lasts 1.5 s and is still playing, so it began
  // after 6.2 s, later than the end of the greeting.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "voiceReply"), 1) << i;
    EXPECT_EQ(In(i, [&] { return Saying(i, second); }), "voiceReply") << i;
  }
  // Longer than the 5 s wait before a dialog, so a second one drawn from the repeated
  // announcements would have been heard by now.
  Wait(8);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceHello"), 1) << i << ": one dialog per hero";
}

TEST_F(HeroVoiceTest, ADialogIndexOutOfTheListIsIgnoredAndTheVoiceGoesOn) {
  const std::int32_t first = SpawnVoiceHero(0, kVoiceHeroA);
  const std::int32_t second = SpawnVoiceHero(1, kVoiceHeroB);
  // The list holds one dialog, so 1 is the first index past its end, 99 lies far beyond it and -1
  // before it.
  for (const std::int32_t bad : {99, 1, -1}) {
    In(0, [&] { Voice(0, first).StartDialog(bad, second); });
  }
  Wait(4);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "voiceHello"), 0) << i;
    EXPECT_EQ(Heard(i, "voiceReply"), 0) << i;
  }
  // A valid index still works after the bad ones. It is heard within 0.3 s: the 5 s wait belongs
  // to the draw for a joining hero, not to StartDialog().
  In(0, [&] { Voice(0, first).StartDialog(0, second); });
  Wait(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceHello"), 1) << i;
}

// Phrases come from the hero's owner or the master; dialogs from the master only.
TEST_F(HeroVoiceTest, RemoteCallsFromAClientNotEntitledAreRefused) {
  const std::int32_t mastersHero = SpawnVoiceHero(0, kVoiceHeroA);
  const std::int32_t ownHero = SpawnVoiceHero(1, kVoiceHeroB);
  In(1, [&] {
    room.client(1).FindView(mastersHero)->RPC<&player::HeroVoice::SayPhraseRPC>(realtime::RpcTarget::All, std::string("voiceShort"));
    // Client 1 owns this hero, which would be enough for a phrase but is not for a dialog.
    room.client(1).FindView(ownHero)->RPC<&player::HeroVoice::StartDialogRPC>(realtime::RpcTarget::All, 0, mastersHero);
  });
  Wait(0.5);
  // The sender plays its own call at once; the others refuse it.
  EXPECT_EQ(Heard(0, "voiceShort"), 0) << "not the hero's owner nor the master";
  EXPECT_EQ(Heard(0, "voiceHello"), 0) << "a dialog is the master's";
  // Client 1 has already played its own refused call, so the next phrase is counted from here and
  // not from zero.
  const long before = Heard(1, "voiceShort");
  In(0, [&] {
    room.client(0).FindView(ownHero)->RPC<&player::HeroVoice::SayPhraseRPC>(realtime::RpcTarget::All, std::string("voiceShort"));
  });
  Wait(0.5);
  EXPECT_EQ(Heard(0, "voiceShort"), 1) << "the master speaks for any hero";
  EXPECT_EQ(Heard(1, "voiceShort"), before + 1);
}

TEST_F(HeroVoiceTest, ARoomEndIsSpokenByOneHeroOfThePartyOnce) {
  SpawnVoiceHero(0, kVoiceHeroA);
  SpawnVoiceHero(1, kVoiceHeroB);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      // No end room has been announced in this test, so the fight's end counts as that of an
      // ordinary room.
      dungeon::FightStatusEventArgs args{};
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    });
  }
  Wait(0.5);
  // Two heroes with a chance of 1 and an event on each client could give several phrases; each
  // client must hear exactly one.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceRoomEnd"), 1) << i;
}

// The boss room's end says the boss phrase instead, after the longest wait the clients' own heroes
// were given (the master's 2 s plus 1).
TEST_F(HeroVoiceTest, TheEndRoomsFightEndSaysTheBossPhraseAfterTheBossLine) {
  const std::int32_t mastersHero = SpawnVoiceHero(0, kVoiceHeroA);
  const std::int32_t othersHero = SpawnVoiceHero(1, kVoiceHeroB);
  // The same cell goes into both events below, which is how the fight's end is recognised as the
  // end room's.
  engine::grid::Cell endRoom;
  endRoom.id = 7;
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      // Created before the end room is announced, so that the controller is there to take the
      // event.
      engine::GameObject::Create("Rooms").AddComponent<dungeon::RoomsController>();
      dungeon::RoomChangedEventArgs changed{endRoom};
      core::GlobalEventManager::Get().GetEvent<dungeon::EndRoomChangedEvent>().Publish(&changed);
    });
  }
  // The longest wait is 2 s, so the phrase is due at 2 + 1 = 3 s. The checks at 2.8 and 3.3 s
  // stand on either side; going by the other hero's 0.5 s it would come at 1.5 s and fail the
  // first.
  In(0, [&] { Voice(0, mastersHero).SetBossPhraseDelay(2); });
  In(1, [&] { Voice(1, othersHero).SetBossPhraseDelay(0.5f); });
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      dungeon::FightStatusEventArgs args{endRoom};
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    });
  }
  Wait(2.8);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceBossEnd"), 0) << i;
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "voiceBossEnd"), 1) << i;
    // The ordinary phrase has a chance of 1 here, so its absence shows that the boss phrase takes
    // its place.
    EXPECT_EQ(Heard(i, "voiceRoomEnd"), 0) << i;
  }
}

// What happens to a player's own hero is said by that hero alone, heard by the whole room.
TEST_F(HeroVoiceTest, TheOwnHeroSpeaksForWhatHappensToIt) {
  // The master's hero is there to stay silent: a phrase from it as well would raise the counts
  // above 1.
  SpawnVoiceHero(0, kVoiceHeroA);
  const std::int32_t ownHero = SpawnVoiceHero(1, kVoiceHeroB);
  struct Case {
    const char* phrase;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // bus through VoiceBus().
    void (*publish)();
    // The phrase must have started and still be playing after this time. For the resurrection, 3.3
    // s less the 1.5 s clip means that it starts later than 1.8 s after the event.
    double wait;
  };
  for (const Case c : {
           Case{"voiceStealOk", [] { VoiceBus().GetEvent<core::TryStealEvent>().Publish(true); }, 0.3},
           Case{"voiceStealFail", [] { VoiceBus().GetEvent<core::TryStealEvent>().Publish(false); }, 0.3},
           Case{"voiceTeleport", [] { VoiceBus().GetEvent<core::PlayerMapTelportEvent>().Publish(); }, 0.3},
           Case{"voiceLizard", [] { VoiceBus().GetEvent<core::ChangePlayerModelEvent>().Publish(std::string("lizard_base")); }, 0.3},
           Case{"voiceResurect", [] { VoiceBus().GetEvent<core::PlayerResurectEvent>().Publish(); }, 3.3},
       }) {
    SCOPED_TRACE(c.phrase);
    // Published on client 1 alone, so what client 0 hears has come over the network.
    In(1, [&] { c.publish(); });
    Wait(c.wait);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Heard(i, c.phrase), 1) << i;
      EXPECT_EQ(In(i, [&] { return Saying(i, ownHero); }), c.phrase) << i;
    }
    // Longer than the clip, so the hero is free to speak again for the next case.
    Wait(2);
  }
}

TEST_F(HeroVoiceTest, LowHealthIsSaidOnceUntilHealthRisesAboveIt) {
  const std::int32_t hero = SpawnVoiceHero(1, kVoiceHeroB);
  struct Step {
    int health;
    long heard;
  };
  // The counts are running totals. 30 is not yet low and 20 is; 10 stays below without a new
  // phrase. 50 says nothing but arms the phrase again, so 15 brings the second.
  for (const Step s : {Step{30, 0}, Step{20, 1}, Step{10, 1}, Step{50, 1}, Step{15, 2}}) {
    SCOPED_TRACE(s.health);
    In(1, [&] { On<player::PlayerHealth>(1, hero)->SetHealth(s.health); });
    // The 1.5 s phrase ends within this wait, so the silence at 10 is not caused by a phrase still
    // playing.
    Wait(2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "voiceLowHp"), s.heard) << i;
  }
}

// Every hero of the catalogue has a voice, and every phrase it names is a sound of the audio catalogue.
TEST_F(HeroVoiceTest, EveryHeroHasAVoiceWhoseSoundsAreCatalogued) {
  In(0, [&] {
    const auto& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
    // An empty name passes, since a hero may go without a given phrase; a name that is set has to
    // match an item exactly.
    auto known = [&](const std::string& name) {
      return name.empty() || std::any_of(catalogue.items.begin(), catalogue.items.end(),
                                         [&](const engine::AudioItem& item) { return item.name == name; });
    };
    for (const player::HeroConfig& config : player::HeroesConfigs::Get().configs) {
      SCOPED_TRACE(config.heroName);
      const player::HeroVoiceLines* lines = player::HeroVoices::Find(config.heroName);
      // A missing voice leaves the lambda at once, because the lines are dereferenced below; the
      // heroes after it are then not checked.
      ASSERT_NE(lines, nullptr);
      std::vector<std::string> names{lines->selectHeroSoundName, lines->ultHeroSoundName,  lines->lowHpHeroSoundName,
                                     lines->bossEndSoundName,    lines->roomEndSoundName, lines->resurectSoundName,
                                     lines->teleportSoundName,   lines->successStealingSoundName,
                                     lines->failureStealingSoundName};
      names.insert(names.end(), lines->startLevelSoundsNames.begin(), lines->startLevelSoundsNames.end());
      for (const auto& s : lines->skillsSounds) names.push_back(s.soundName);
      for (const auto& s : lines->modelsSounds) names.push_back(s.soundName);
      for (const auto& d : lines->dialogs) {
        // A dialog is listed under the hero who opens it, and its partner must be a hero of the
        // catalogue as well.
        EXPECT_EQ(d.firstHero, config.heroName);
        EXPECT_NE(player::HeroesConfigs::Get().GetHeroConfig(d.secondHero), nullptr) << d.secondHero;
        names.push_back(d.firstPhrase);
        names.push_back(d.secondPhrase);
      }
      for (const std::string& name : names) EXPECT_TRUE(known(name)) << name;
    }
  });
}

}  // namespace
}  // namespace player_tests
