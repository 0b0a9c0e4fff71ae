/*
 * Checks the health bar over a hero, first as a lone object on client 0 and then on heroes spawned
 * in the two-client room, where the owner's copy and the other client's copy show different
 * things. Name and level travel as room player properties and are read back from the other
 * client's bar. The last test registers a hero template of its own and follows the active state
 * from the owner to the capsule on both clients. Changes are made on one client, and the room has
 * to run before the other can show them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRun.h"
#include "realtime/RealtimeClient.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "tests/player/CombatFixture.h"

namespace {

using hud::PlayerHealthBar;
using player::PlayerHealth;

class HeroBar : public player_tests::CombatFixture {
 protected:
  // The health must already have its bar, as the pointer is dereferenced without a check.
  static const PlayerHealthBar& BarOf(const PlayerHealth& health) { return *health.GetHPBar(); }
  // Death hides the bar through this alpha: 0 is hidden, 1 is fully shown.
  static float Alpha(const PlayerHealthBar& bar) { return bar.canvasGroup()->alpha(); }
};

TEST_F(HeroBar, TheOtherPlayersNameAndLevelAreShownAndAnEmptyNameReadsNickname) {
  struct Case {
    std::string name;
    int level;
    std::string shownName;
    std::string shownLevel;
  };
  // One bar goes through all three rows, so a row also shows that nothing stays from the one
  // before: the "3" of the first must be gone when level 0 gives an empty text in the second.
  const Case cases[] = {{"", 3, "nickname", "3"}, {"Ann", 0, "Ann", ""}, {"Bo", 12, "Bo", "12"}};
  In(0, [&] {
    auto& bar = engine::GameObject::Create<engine::RectTransform>("bar").AddComponent<PlayerHealthBar>();
    bar.SetLevelColor(engine::Color(1, 0, 0, 1));
    for (const Case& c : cases) {
      // Gives the bar hit points that it could write, so that the empty text below means
      // something.
      bar.SetHp(40);
      bar.SetAsOtherPlayer(c.name, c.level);
      EXPECT_EQ(bar.playerName()->text(), c.shownName);
      EXPECT_EQ(bar.level()->text(), c.shownLevel);
      EXPECT_EQ(bar.hpText()->text(), "") << "the others' heroes show no hit points";
      EXPECT_FALSE(bar.isLocal());
    }
    // The colour was set once, before the first level was written, and must outlast the three
    // SetAsOtherPlayer calls.
    EXPECT_EQ(bar.level()->color(), engine::Color(1, 0, 0, 1));

    // The bar still holds "Bo" and "12" from the last row; becoming the local one has to empty
    // both and change the sprite.
    bar.SetAsLocalPlayer();
    EXPECT_TRUE(bar.isLocal());
    EXPECT_EQ(bar.playerName()->text(), "");
    EXPECT_EQ(bar.level()->text(), "");
    EXPECT_EQ(bar.healthBar()->sprite(), bar.localPlayerHpSprite());

    // an inactive bar is not taken as the local one
    auto& hidden = engine::GameObject::Create<engine::RectTransform>("hidden").AddComponent<PlayerHealthBar>();
    // Switched off before SetAsLocalPlayer, as the refusal depends on the state at the time of
    // that call.
    hidden.gameObject().SetActive(false);
    hidden.SetAsLocalPlayer();
    EXPECT_FALSE(hidden.isLocal());
  });
}

// A name is another player's input: its tags are drawn as typed, never as markup.
TEST_F(HeroBar, AnotherPlayersNameIsDrawnLiterally) {
  In(0, [&] {
    auto& bar = engine::GameObject::Create<engine::RectTransform>("bar").AddComponent<PlayerHealthBar>();
    bar.SetAsOtherPlayer("<size=400>x</size>", 1);
    // Read as markup, the name would give a run "x" at size 400. A single run with the whole
    // string at the font's own size shows that the tags were not interpreted.
    const std::vector<engine::TextRun> runs = bar.playerName()->runs();
    // Guards runs[0] below. A failed ASSERT leaves only this lambda, which is the rest of the test
    // anyway.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<size=400>x</size>");
    EXPECT_EQ(runs[0].size, static_cast<float>(bar.playerName()->fontSize()));
  });
}

TEST_F(HeroBar, TheOwnHeroShowsItsHitPointsAndTheOthersSeeTheOwnersNameAndLevel) {
  In(0, [&] {
    // Set before the hero is spawned, so the values are already there when its bars are made.
    const realtime::RoomPlayer* local = room.client(0).localPlayer();
    net::PhotonPlayerExtensions::Set<std::string>(*local, net::PlayerProperty::Name, "Ann");
    net::PhotonPlayerExtensions::Set<std::int32_t>(*local, net::PlayerProperty::Level, 7);
  });
  const std::int32_t id = SpawnHero(0, 200);
  In(0, [&] { On<PlayerHealth>(0, id)->SetHealth(50); });
  // Lets the spawn, the properties and the new health reach client 1.
  Wait(1.5);
  In(0, [&] {
    const PlayerHealthBar& bar = BarOf(*On<PlayerHealth>(0, id));
    EXPECT_TRUE(bar.isLocal());
    EXPECT_EQ(bar.hpText()->text(), "50");
    // 50 of 200 hit points fill a quarter of the bar.
    EXPECT_FLOAT_EQ(bar.healthBar()->fillAmount(), 0.25f);
    EXPECT_EQ(Alpha(bar), 1.0f);
  });
  In(1, [&] {
    const PlayerHealthBar& bar = BarOf(*On<PlayerHealth>(1, id));
    EXPECT_FALSE(bar.isLocal());
    EXPECT_EQ(bar.playerName()->text(), "Ann");
    EXPECT_EQ(bar.level()->text(), "7");
    EXPECT_EQ(bar.hpText()->text(), "") << "the hit points are written on the owner's bar only";
  });
}

TEST_F(HeroBar, TheCrownFollowsSetCrowStateAndDeathHidesTheBar) {
  const std::int32_t id = SpawnHero(0, 100);
  // The crown is switched directly on each client's copy, so this part needs no message and no
  // waiting.
  OnEach<PlayerHealth>(id, [](int, PlayerHealth& health) {
    health.SetCrowState(true);
    EXPECT_TRUE(health.GetHPBar()->crownIcon()->activeSelf());
    health.SetCrowState(false);
    EXPECT_FALSE(health.GetHPBar()->crownIcon()->activeSelf());
  });
  // 500 against 100 hit points kills the hero. The hit is dealt on the owner, and client 1 must
  // learn of the death through the room.
  In(0, [&] { On<PlayerHealth>(0, id)->PureDamage(500, -1, nullptr, engine::Vector3(0), false); });
  EXPECT_TRUE(room.RunUntil([&] {
    // The condition runs outside In, so it enters client 1's context itself.
    engine::ContextScope scope(room.ctx(1));
    return On<PlayerHealth>(1, id)->isDead();
  }));
  OnEach<PlayerHealth>(id, [](int i, PlayerHealth& health) { EXPECT_EQ(Alpha(*health.GetHPBar()), 0.0f) << i; });
}

TEST_F(HeroBar, TheActiveStateSwitchesTheHerosCapsuleOnEveryClient) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      // The test needs the capsule and NetworkPlayer on one hero, and both clients must know the
      // template before client 0 creates a hero from it.
      engine::TemplateRegistry::Get().Register("NetworkHero", [](engine::GameObject& go) {
        go.set_tag("Player");
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<PlayerHealth>();
        go.AddComponent<engine::CapsuleCollider>();
        go.AddComponent<player::NetworkPlayer>();
      });
    });
  }
  std::int32_t id = 0;
  In(0, [&] {
    id = run::GameManager::Get().CreatePlayer("NetworkHero", "model", 100, 10, "hero")
             ->GetComponent<realtime::NetworkView>()
             ->viewID();
  });
  // An ASSERT, since the checks below dereference client 1's copy of the hero.
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
  // True only when both clients' capsules are in the wanted state; the first one that differs
  // gives false, and RunUntil keeps stepping.
  const auto capsulesEnabled = [&](bool enabled) {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      if (On<engine::CapsuleCollider>(i, id)->enabled() != enabled) return false;
    }
    return true;
  };
  // Called on the owner alone, so a change of client 1's capsule can only have come over the
  // network.
  In(0, [&] { On<player::NetworkPlayer>(0, id)->SetActiveState(false); });
  EXPECT_TRUE(room.RunUntil([&] { return capsulesEnabled(false); }));
  // The wait before this matters: had the capsules not been off on both clients, the next
  // condition could hold at once without any switch back.
  In(0, [&] { On<player::NetworkPlayer>(0, id)->SetActiveState(true); });
  EXPECT_TRUE(room.RunUntil([&] { return capsulesEnabled(true); }));
}

}  // namespace
