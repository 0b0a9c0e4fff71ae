/*
 * Checks a hero during a run as two clients see it: client 0 owns the hero and client 1 shows a
 * copy. In(i, ...) runs code on one client, and Wait or RunUntil lets the room advance so that
 * changes reach the other. The tests act on one side, then compare experience, health, mana, texts
 * and sounds on both, including which effects belong to the owner alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/ui/Text.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/hero/StatusText.h"
#include "engine/World.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/hud/DamageUI.h"
#include "src/hud/HUDManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroLevels.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "engine/Singleton.h"
#include "tests/player/HeroFixture.h"

namespace player_tests {
namespace {

using player::Experience;
using player::PlayerHealth;

using HeroRunLevel = HeroFixture;

void Strike(PlayerHealth& h, int value) { h.Damage(value, -1, nullptr, engine::Vector3(0), false, false, nullptr); }

// The thresholds are totals, not costs per step: 460 passes 100, 250 and 450 but not 700, which
// gives levels 2, 3 and 4. The strike first leaves 40 health, and each level heals 10, ending at
// 70.
TEST_F(HeroRunLevel, ExperienceForThreeLevelsAtOnceLevelsUpOneByOneEverywhere) {
  std::vector<int> copyLevels;
  In(1, [&] { On<Experience>(1).levelUp.Subscribe([&copyLevels](int level) { copyLevels.push_back(level); }); });
  int heals = 0;
  In(0, [&] {
    On<Experience>(0).SetLevels(player::HeroLevels{{100, 250, 450, 700}, 12});
    On<player::PlayerPerks>(0).AddPerk(player::PerkType::heal_on_lvlUp, 0.1f, true);
    On<PlayerHealth>(0).onGetHeal.Subscribe([&heals](int) { ++heals; });
    Strike(On<PlayerHealth>(0), 60);
    On<Experience>(0).AddExperience(460);
  });
  // The copy learns of the levels later, so the room must run until all three have arrived.
  ASSERT_TRUE(room.RunUntil([&] { return copyLevels.size() == 3; }));
  EXPECT_EQ(copyLevels, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(heals, 3);
  In(0, [&] {
    EXPECT_EQ(On<Experience>(0).GetCurrentLevel(), 4);
    EXPECT_EQ(On<PlayerHealth>(0).health(), 70) << "40 healed by a tenth of 100 three times";
    EXPECT_EQ(engine::Singleton<hud::HUDManager>::Get()->levelText()->text(), "Lvl 4");
  });
  Wait(0.5);
  In(1, [&] {
    EXPECT_EQ(On<PlayerHealth>(1).GetHPBar()->level()->text(), "4");
    EXPECT_EQ(On<PlayerHealth>(1).health(), 70) << "the copy shows the owner's heals";
  });
}

TEST_F(HeroRunLevel, ExperienceIsDroppedWhereTheHeroIsNotOwnedAndAtTheCap) {
  In(1, [&] { On<Experience>(1).AddExperience(5000); });
  In(0, [&] { EXPECT_EQ(On<Experience>(0).GetCurrentExperience(), 0); });
  In(1, [&] { EXPECT_EQ(On<Experience>(1).GetCurrentExperience(), 0); });
  In(0, [&] {
    Experience& exp = On<Experience>(0);
    // A cap of 2 stops the hero although the table goes on to 250 and 450. The first 100 reaches
    // level 2; the second is dropped, so the total stays at 100.
    exp.SetLevels(player::HeroLevels{{100, 250, 450}, 2});
    exp.AddExperience(100);
    EXPECT_EQ(exp.curLvl(), 2);
    exp.AddExperience(100);
    EXPECT_EQ(exp.GetCurrentExperience(), 100) << "no experience at the cap";
  });
}

TEST_F(HeroRunLevel, ALevelUpSoundsForTheOwnerAndShowsItsTextOverTheHeroEverywhere) {
  // The clip of 5 seconds outlasts the wait below, so the sounds are still there to be counted.
  for (int i = 0; i < 2; ++i) In(i, [] { engine::AudioManager::Get().AddItem({.name = "LevelUp", .clipLength = 5}); });
  In(0, [&] { On<Experience>(0).AddExperience(10000); });
  Wait(0.3);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      std::vector<engine::PlayingSound*> sounds;
      Hero(i).GetComponentsInChildren(sounds);
      std::vector<player::StatusText*> texts;
      Hero(i).GetComponentsInChildren(texts);
      ASSERT_FALSE(texts.empty()) << "client " << i;
      EXPECT_FALSE(texts.front()->text().empty());
      EXPECT_GT(texts.front()->content().alpha, 0.0f);
      // The number of levels gained is not fixed here, so the owner's sounds are compared with its
      // texts.
      EXPECT_EQ(sounds.size(), i == 0 ? texts.size() : 0u) << "one sound per level, for the owner only; client " << i;
      for (const engine::PlayingSound* sound : sounds) EXPECT_EQ(sound->itemName(), "LevelUp");
    });
  }
  Wait(3.0);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      std::vector<player::StatusText*> texts;
      Hero(i).GetComponentsInChildren(texts);
      EXPECT_TRUE(texts.empty()) << "the pool took the text back; client " << i;
    });
  }
}

TEST_F(HeroRunLevel, OnlyAPerkChosenForARealLevelUpHealsTheOwnHero) {
  In(0, [&] { Strike(On<PlayerHealth>(0), 60); });
  // The rows build on each other: the strike leaves 40, the first choice changes nothing, and the
  // second heals 20.
  for (auto [isLevelUp, expected] : {std::pair{false, 40}, std::pair{true, 60}}) {
    In(0, [&] {
      bool payload = isLevelUp;
      core::GlobalEventManager::Get().GetEvent<perks::OnLevelUpPerkSelectedEvent>().Publish(payload);
    });
    Wait(0.5);
    for (int i = 0; i < 2; ++i) {
      In(i, [&] { EXPECT_EQ(On<PlayerHealth>(i).health(), expected) << "level-up " << isLevelUp << " client " << i; });
    }
  }
}

// The numbers floating on this client, with their colours.
std::vector<std::pair<std::string, engine::Color>> Numbers() {
  std::vector<std::pair<std::string, engine::Color>> shown;
  for (const hud::DamageUI* number : engine::FindObjectsOfType<hud::DamageUI>(false)) {
    // Number objects that are not showing are skipped, so just the visible ones count.
    if (number->isShowing()) shown.emplace_back(number->text(), number->content().levelColor);
  }
  return shown;
}

TEST_F(HeroRunLevel, AHitFloatsItsNumberOnEveryClientAndAHealOnlyOnTheOwners) {
  In(0, [&] { Strike(On<PlayerHealth>(0), 30); });
  Wait(0.2);
  std::vector<std::pair<std::string, engine::Color>> hit[2];
  for (int i = 0; i < 2; ++i) hit[i] = In(i, [] { return Numbers(); });
  // Lets the damage number disappear first, so that the next reading holds the heal alone.
  Wait(1.0);
  In(0, [&] { On<PlayerHealth>(0).Heal(12); });
  const auto healed = In(0, [] { return Numbers(); });
  In(1, [&] { On<PlayerHealth>(1).Heal(12); });
  const auto copyHealed = In(1, [] { return Numbers(); });
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(hit[i].size(), 1u) << "client " << i;
    EXPECT_EQ(hit[i][0].first, "30");
    EXPECT_GT(hit[i][0].second.r, hit[i][0].second.g) << "lost hit points are red";
  }
  ASSERT_EQ(healed.size(), 1u);
  EXPECT_EQ(healed[0].first, "12");
  EXPECT_GT(healed[0].second.g, healed[0].second.r) << "healed hit points are green";
  EXPECT_TRUE(copyHealed.empty()) << "a copy's heal floats nothing";
}

TEST_F(HeroRunLevel, ManaAboveTheMaximumReadsTheMaximumOnBoth) {
  // Values are clamped to 0..100. The last row leaves 40, which the checks below rely on.
  for (auto [set, expected] : {std::pair{500.0f, 100.0f}, std::pair{-5.0f, 0.0f}, std::pair{40.0f, 40.0f}}) {
    In(0, [&] { On<player::SecondRes>(0).set_curValue(set); });
    Wait(0.3);
    for (int i = 0; i < 2; ++i) {
      In(i, [&] { EXPECT_EQ(On<player::SecondRes>(i).curValue(), expected) << "set " << set << " client " << i; });
    }
  }
  // Values another actor's client claims for this hero are ignored.
  In(1, [&] { On<player::SecondRes>(1).UpdatePlayersManaVals(); });
  // The call carries client 1's actor number, which is not the hero's owner, so the 99 must not
  // replace the 40.
  In(1, [&] { On<player::SecondRes>(1).UpdatePlayersManaValsRPC(99, 100, room.client(1).localActorNumber()); });
  In(1, [&] { EXPECT_EQ(On<player::SecondRes>(1).curValue(), 40.0f); });
}

// Both clients publish the same fight end, but one restore may run: 10 + 5 * 6 = 40. A second one
// would show another text and end higher.
TEST_F(HeroRunLevel, AFightsEndHeardByEveryClientRestoresTheHerosManaOnce) {
  In(0, [&] { On<player::SecondRes>(0).set_curValue(10); });
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      dungeon::FightStatusEventArgs room{};
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&room);
    });
  }
  Wait(0.3);
  In(0, [&] {
    std::vector<player::StatusText*> texts;
    Hero(0).GetComponentsInChildren(texts);
    ASSERT_EQ(texts.size(), 1u) << "the owner shows one restore";
    EXPECT_EQ(texts[0]->color(), (engine::Color{0, 0, 1, 1}));
  });
  // Long enough for the five ticks to finish and reach the copy.
  Wait(6.0);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] { EXPECT_FLOAT_EQ(On<player::SecondRes>(i).curValue(), 40.0f) << "five ticks of 6 once; client " << i; });
  }
}

TEST_F(HeroRunLevel, ALethalHealShowsOnBothClients) {
  In(0, [&] {
    On<player::PlayerPerks>(0).AddPerk(player::PerkType::heal_letal_damage, 0.3f, true);
    // This leaves 10 health, so the strike of 50 would kill. The perk's 0.3 of 100 leaves the hero
    // at 30 instead.
    Strike(On<PlayerHealth>(0), 90);
  });
  Wait(0.5);
  In(0, [&] { Strike(On<PlayerHealth>(0), 50); });
  Wait(1.0);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      EXPECT_EQ(On<PlayerHealth>(i).health(), 30) << "client " << i;
      EXPECT_FALSE(On<PlayerHealth>(i).isDead()) << "client " << i;
    });
  }
}

}  // namespace
}  // namespace player_tests
