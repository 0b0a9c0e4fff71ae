/*
 * Shows emojis over heroes in the two-client room and checks when they appear, how they move and
 * when they are refused. An emoji is asked for either by the pick event on one client or by a
 * direct SpawnEmoji call, and both clients are then looked at. The first test steps the world
 * frame by frame, records a timeline for each client and judges it after the loop; the others wait
 * and count what is shown. The fixture registers the hero, the bot and the emoji prefabs on both
 * clients before a test spawns anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/data/EmojiMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/HeroEmoji.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/social/emoji/Emoji.h"
#include "src/social/emoji/EmojiEvents.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/LogLines.h"

namespace player_tests {
namespace {

using player::HeroEmoji;

// Heroes with the emoji component, a bot hero with it, and the emoji set's templates on both clients.
class HeroEmojiWorld : public CombatFixture {
 protected:
  HeroEmojiWorld() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        auto& reg = engine::TemplateRegistry::Get();
        reg.Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::Shield>();
          go.AddComponent<player::PlayerHealth>();
          // The point sits 3 above the hero's origin, and its name is how the first test
          // recognises the emoji's parent.
          engine::GameObject& point = engine::GameObject::Create("EmojiPoint", &go.transform());
          point.transform().set_localPosition(engine::Vector3(0, 3, 0));
          go.AddComponent<HeroEmoji>().set_emojiPoint(&point.transform());
        });
        // The bot gets HeroEmoji but no emoji point, as no emoji is expected over it.
        reg.Register("EmojiTestBot", [](engine::GameObject& go) {
          go.set_tag("Player");
          go.AddComponent<bots::Bot>();
          go.AddComponent<HeroEmoji>();
        });
        // Each prefab of the map is registered, so that a valid index can be instantiated on
        // either client. The animator has its controller by the time Emoji is added.
        for (const core::EmojiData& emoji : core::EmojiMap::Get().emojis) {
          reg.Register(emoji.prefab, [](engine::GameObject& go) {
            go.AddComponent<engine::Animator>().set_runtimeAnimatorController(social::Emoji::Animation());
            go.AddComponent<social::Emoji>();
          });
        }
      });
    }
  }

  // The event reaches only the given client's event manager; what the other client shows after a
  // pick must have come over the network.
  void Pick(int client, int index) {
    In(client, [index] { core::GlobalEventManager::Get().GetEvent<core::OnEmojiSelectEvent>().Publish(index); });
  }
  // Goes past the pick and sends the remote call itself, so that a test can try an index or a
  // sender the normal path would not let through.
  void SendSpawn(int client, std::int32_t heroId, std::int32_t index) {
    In(client, [&] {
      On<HeroEmoji>(client, heroId)->GetComponent<realtime::NetworkView>()->RPC<&HeroEmoji::SpawnEmoji>(
          realtime::RpcTarget::All, index);
    });
  }
  // The emojis shown on that client, and the name of one of them.
  int Shown(int client, std::string* name = nullptr) {
    // Emojis that have gone back to their pool are off and must not be counted; the tests rely on
    // 0 once one is over.
    return In(client, [name] {
      const auto shown = engine::FindObjectsOfType<social::Emoji>();
      if (name && !shown.empty()) *name = shown.front()->gameObject().name();
      return static_cast<int>(shown.size());
    });
  }
};

// What one client saw of the emoji over a hero, frame by frame.
struct EmojiTimeline {
  // A Ref and not a bare pointer, because the object is looked at again after it has left the
  // hero, to see that it still exists.
  engine::Ref<engine::GameObject> shown;
  // Times are on the client's own clock, and -1 means not seen yet.
  double appeared = -1;
  double gone = -1;
  float firstScale = -1;
  float peakIn = 0;        // the highest scale in the pop in
  float scaleAfterIn = 0;  // once the pop in is over
  int mostPlays = 0;
  float peakOut = 0;       // the highest scale after the fourth play
};

TEST_F(HeroEmojiWorld, AnEmojiPopsOverItsHeroOnBothClientsPlaysFourTimesAndGoesBackToThePool) {
  const std::int32_t hero = SpawnHero(1, 100);
  const std::string& prefab = core::EmojiMap::Get().emojis.at(2).prefab;
  const double play = social::Emoji::Animation()->states.at(0).length;
  const double popIn = 2 * social::Emoji::kHalfPop;
  // Both pops take two halves, so the whole life is 4 × kHalfPop + kPlays × play.
  const double life = popIn + social::Emoji::kPlays * play + popIn;
  // No step is made between these two picks, so the second one comes before the first emoji has
  // appeared.
  Pick(1, 2);
  Pick(1, 2);  // a double tap
  std::array<EmojiTimeline, 2> seen;
  bool secondPicked = false;
  const auto clock = [this](int client) { return In(client, [] { return static_cast<double>(engine::Time::time()); }); };
  const double start = clock(0);
  // Runs a second longer than one emoji lives, so that its end is seen on both clients in spite of
  // the link's delay.
  while (clock(0) - start < life + 1.0) {
    room.world.Step();
    for (int client : {0, 1}) {
      EmojiTimeline& line = seen[static_cast<std::size_t>(client)];
      In(client, [&] {
        const double now = engine::Time::time();
        engine::GameObject* current = On<HeroEmoji>(client, hero)->curEmoji();
        // The first frame in which this client has an emoji over the hero. Name, parent and owner
        // are checked once, here.
        if (current && line.appeared < 0) {
          line.appeared = now;
          line.shown = current;
          line.firstScale = current->transform().localScale().x;
          // rfind from position 0 can match only at the start, so the name may have a suffix after
          // the prefab's name.
          EXPECT_EQ(current->name().rfind(prefab, 0), 0u) << current->name();
          EXPECT_EQ(current->transform().parent()->gameObject().name(), "EmojiPoint");
          EXPECT_EQ(current->GetComponent<social::Emoji>()->owner(), &On<HeroEmoji>(client, hero)->gameObject());
        }
        // Nothing to record before the emoji has appeared or after it has gone. The return leaves
        // the lambda only, and the loop goes on to the other client.
        if (line.appeared < 0 || line.gone >= 0) return;
        if (!current) {
          line.gone = now;
          return;
        }
        EXPECT_EQ(current, line.shown.get()) << "a second emoji over the hero on client " << client;
        const float scale = current->transform().localScale().x;
        const int plays = current->GetComponent<social::Emoji>()->playsDone();
        line.mostPlays = std::max(line.mostPlays, plays);
        // The pop in is told by time and the pop out by the count of plays. Between them, 0.05 s
        // past the pop in and before the first play is done, the scale must have settled, and the
        // last value seen there is kept.
        if (now - line.appeared < popIn) line.peakIn = std::max(line.peakIn, scale);
        if (now - line.appeared > popIn + 0.05 && plays == 0) line.scaleAfterIn = scale;
        if (plays == social::Emoji::kPlays) line.peakOut = std::max(line.peakOut, scale);
      });
    }
    // While it still shows, the player's next pick is refused.
    if (!secondPicked && seen[1].appeared >= 0 && clock(1) > seen[1].appeared + 1.0) {
      secondPicked = true;
      Pick(1, 1);
    }
  }
  // Makes sure the refusal was really tried, which the checks below could not tell.
  ASSERT_TRUE(secondPicked);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    const EmojiTimeline& line = seen[static_cast<std::size_t>(client)];
    ASSERT_GE(line.appeared, 0);
    ASSERT_GE(line.gone, 0);
    EXPECT_LT(line.firstScale, 0.5f);  // one frame into a rise from 0
    EXPECT_NEAR(line.peakIn, social::Emoji::kPopPeak, 0.05f);
    EXPECT_FLOAT_EQ(line.scaleAfterIn, 1.0f);
    EXPECT_EQ(line.mostPlays, social::Emoji::kPlays);
    EXPECT_NEAR(line.peakOut, social::Emoji::kPopPeak, 0.05f);
    // Allows 0.1 s for the frames in which the appearance and the end are noticed.
    EXPECT_NEAR(line.gone - line.appeared, life, 0.1);
    // Back in its pool, not destroyed, and no longer anyone's.
    ASSERT_TRUE(line.shown);
    EXPECT_FALSE(line.shown->activeSelf());
    EXPECT_EQ(line.shown->GetComponent<social::Emoji>()->owner(), nullptr);
    EXPECT_EQ(Shown(client), 0);
  }
  // Once it is over the player may show the next.
  Pick(1, 1);
  // The same pick of index 1 that was refused above is now taken and shown on both clients.
  EXPECT_TRUE(room.RunUntil([&] { return Shown(0) == 1 && Shown(1) == 1; }));
}

TEST_F(HeroEmojiWorld, ABotShowsNoEmojiWhileThePlayersHeroDoes) {
  const std::int32_t hero = SpawnHero(0, 100);
  std::int32_t bot = 0;
  In(0, [&] {
    bot = realtime::RealtimeClient::Get()
              .InstantiateSceneObject("EmojiTestBot", engine::Vector3(3, 0, 0), engine::Quaternion(1, 0, 0, 0),
                                      engine::ValueArray{engine::Value(std::string()), engine::Value(0.0f),
                                                         engine::Value(0.0f), engine::Value(std::string("tkMage"))})
              ->GetComponent<realtime::NetworkView>()
              ->viewID();
  });
  // Waits for client 1's copy of the bot, which is dereferenced below; its empty emoji then says
  // something about the bot and not about a late arrival.
  ASSERT_TRUE(room.RunUntil([&] { return On<HeroEmoji>(1, bot) != nullptr; }));
  // The master holds the bot's view: its pick and its own remote call both leave the bot bare.
  Pick(0, 0);
  SendSpawn(0, bot, 1);
  Wait(0.5);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    EXPECT_EQ(In(client, [&] { return On<HeroEmoji>(client, bot)->curEmoji(); }), nullptr);
    // The hero's emoji is the counter-check: had the pick reached nobody, the bot would be bare as
    // well. The count of 1 below rules out an emoji elsewhere.
    EXPECT_NE(In(client, [&] { return On<HeroEmoji>(client, hero)->curEmoji(); }), nullptr);
    EXPECT_EQ(Shown(client), 1);
  }
}

TEST_F(HeroEmojiWorld, AnIndexOutsideTheSetOrACallFromAnotherPlayerChangesNothing) {
  const std::int32_t hero = SpawnHero(1, 100);
  testing_support::LogLines log;
  // The first index past the end, which a comparison off by one would let through.
  const int outside = static_cast<int>(core::EmojiMap::Get().emojis.size());
  for (const int index : {99, -1, outside}) {
    SCOPED_TRACE(index);
    Pick(1, index);
    SendSpawn(1, hero, index);
    Wait(0.3);
    EXPECT_EQ(Shown(0), 0);
    EXPECT_EQ(Shown(1), 0);
    // The index is part of both texts, so a line logged for one index does not pass for another.
    EXPECT_TRUE(log.Has("names no emoji " + std::to_string(index)));
    EXPECT_TRUE(log.Has("no emoji " + std::to_string(index) + " to show"));
  }
  // Only the hero's owner may show one over it: the owner's client refuses another's call.
  SendSpawn(0, hero, 0);
  Wait(0.3);
  // Only the owner's client is looked at, since a call to All also runs on the sender's own copy.
  EXPECT_EQ(Shown(1), 0);
}

}  // namespace
}  // namespace player_tests
