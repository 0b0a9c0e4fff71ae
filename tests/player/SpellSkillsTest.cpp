/*
 * Casts the learnable spells in a room of two clients and checks whom they reach, what they cost
 * and that both clients agree. A test usually puts a spell in its slot, places mobs, props or a
 * wall around the hero, casts on client 0 and compares the result there and on client 1. Positions
 * are chosen just inside and just outside each reach, relative to a hero at the origin facing +z.
 * Results on client 1 arrive later, so they are mostly awaited with RunUntil.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/DamageEffect.h"
#include "src/core/data/SkillDescription.h"
#include "engine/World.h"
#include "engine/ui/Tooltip.h"
#include "src/hud/ActionBarSlotController.h"
#include "src/hud/SlotController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/dungeon/props/DestroyableObject.h"
#include "src/dungeon/props/PropTemplates.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/area/ConeAttackSkill.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {
namespace {

using skills::SkillController;

TEST(ConeAttackSkill, TheConeHoldsItsEdgesAndTheHerosOwnSpot) {
  struct Case {
    engine::Vector3 toMob;
    bool inside;
  };
  const engine::Vector3 ahead(0, 0, 1);
  // A cone of 90 degrees reaching 10.
  for (const Case c : {Case{{0, 0, 5}, true}, Case{{5, 0, 5}, true}, Case{{5.2f, 0, 5}, false}, Case{{0, 0, 10}, true},
                       Case{{0, 0, 10.01f}, false}, Case{{0, 0, 0}, true}, Case{{0, 0, -3}, false}}) {
    SCOPED_TRACE(testing::Message() << c.toMob.x << "," << c.toMob.z);
    EXPECT_EQ(skills::ConeAttackSkill::InCone(ahead, c.toMob, 90, 10), c.inside);
  }
}

// The learnable spells in the slots of their kinds, cast by the hero's owner facing +z from the
// origin; mobs are the master's.
class SpellSkills : public SkillFixture {
 protected:
  SkillController& Skills(int client) { return On<SkillController>(client); }
  // The skill is used on the owner's client, then a second of room time lets the effect land and
  // spread. Callers can read the outcome right after it.
  void Cast(std::int32_t index) {
    In(0, [&] { Skills(0).UseSkill(index); });
    Wait(1.0);
  }
  // A master's mob tagged as the level's mobs are.
  std::int32_t Mob(engine::Vector3 at, bool bare = true) {
    const std::int32_t id = SpawnMob(at, bare);
    // The tag is set on every client's copy separately, since a spell may look for its targets on
    // either one.
    for (int client = 0; client < 2; ++client) {
      In(client, [&] { OnView<player::MobHealth>(client, id)->gameObject().set_tag("Mob"); });
    }
    return id;
  }
  float Mana() { return In(0, [&] { return On<player::SecondRes>(0).curValue(); }); }
  int Amount(const char* effect) {
    return In(0, [&] {
      const auto* damage = dynamic_cast<const effects::DamageEffect*>(effects::GameEffects::Get().Find(effect));
      // The effect's damage with the hero as both arguments. A missing effect or one of another
      // kind gives -1, which no loss of health can equal, so a wrong name fails the test.
      return damage ? damage->Amount(Hero(0), &Hero(0)) : -1;
    });
  }
};

TEST_F(SpellSkills, EveryLearnableSpellFillsItsSlotOnBothClients) {
  // Recording starts on client 1 before the first spell is learned, so an error while it builds
  // the received skill is caught.
  testing_support::LogRecord log(room.ctx(1));
  for (const char* skill : {"Fireball", "FrostNova", "ChainLightning", "Meteor", "PoisonCloud", "Blink", "HealingLight", "Earthquake"}) {
    SCOPED_TRACE(skill);
    const std::int32_t index = Slot(skill);
    EXPECT_TRUE(index == SkillController::advanceSlotId || index == SkillController::supportSlotId);
  }
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(SpellSkills, ALearnedSpellReachesItsSlotThroughTheActionBarOnBothClients) {
  In(0, [&] { testing_support::InstantiatePanel<hud::ActionBarSlotController>("ActionBar"); });
  Wait(0.1);  // the bar listens from its start
  const skills::UISpellInfo* fireball = nullptr;
  for (const skills::UISpellInfo& info : Skills(0).SpellDataBase()) {
    if (info.skillDescription && info.skillDescription->name == "Fireball") fireball = &info;
  }
  ASSERT_NE(fireball, nullptr);
  In(0, [&] { Skills(0).LearnThatSkill(*fireball); });
  EXPECT_TRUE(room.RunUntil([&] {
    for (int client = 0; client < 2; ++client) {
      const skills::Skill* held = In(client, [&] { return Skills(client).slot(SkillController::advanceSlotId); });
      // Descriptions are compared by address: both clients must refer to the same description
      // object, not merely to one with an equal name.
      if (!held || held->description() != fireball->skillDescription) return false;
    }
    return true;
  }));
  // The slot's tooltip names the spell and tells what it does; an emptied slot closes it.
  In(0, [&] {
    hud::SlotController* slot = engine::FindObjectOfType<hud::ActionBarSlotController>()->slot(SkillController::advanceSlotId);
    ASSERT_NE(slot->spellInfo(), nullptr);
    // Opens the tooltip without a pointer hovering over the slot.
    slot->tooltip()->ShowTooltipForGamepad();
    const engine::Tooltip& tooltip = engine::Tooltip::Get();
    ASSERT_TRUE(tooltip.isShown());
    std::vector<std::pair<engine::Tooltip::LineStyle, std::string>> lines;
    for (const auto& line : tooltip.lines()) lines.emplace_back(line.style, line.term);
    EXPECT_EQ(lines, (std::vector<std::pair<engine::Tooltip::LineStyle, std::string>>{
                         {engine::Tooltip::LineStyle::Title, "tkSpellFireball"},
                         {engine::Tooltip::LineStyle::Description, "tkSpellFireballDescription"}}));
    slot->Assign(nullptr);
    EXPECT_FALSE(tooltip.isShown());
  });
}

TEST_F(SpellSkills, TheConeHurtsOnlyWhatIsInFrontOnceAndPaysItsMana) {
  const std::int32_t index = Slot("Earthquake");
  // About 6.1 away and 9 degrees off the heading, so well inside the cone. The other two fail on
  // one count each: one is near but behind, one is straight ahead but too far.
  const std::int32_t ahead = Mob({1, 0, 6});
  const std::int32_t behind = Mob({0, 0, -4});
  const std::int32_t far = Mob({0, 0, 9});
  const float mana = Mana();
  Cast(index);
  const int hit = 500 - MobHp(0, ahead);
  // Equality with a single application of the damage rule also rules out a second hit by the same
  // cast.
  EXPECT_EQ(hit, In(0, [&] { return skills::AreaSkillRules::Damage(45, 1.2f, Hero(0)); }));
  EXPECT_TRUE(room.RunUntil([&] { return MobHp(1, ahead) == MobHp(0, ahead); }));
  EXPECT_EQ(MobHp(0, behind), 500);
  EXPECT_EQ(MobHp(0, far), 500);
  EXPECT_FLOAT_EQ(Mana(), mana - 35);
}

TEST_F(SpellSkills, TheBlastLandsFourAheadAndSparesWhatStandsAtItsEdge) {
  const std::int32_t index = Slot("PoisonCloud");
  const std::int32_t centre = Mob({0, 0, 4});
  const std::int32_t edge = Mob({0, 0, 9});  // exactly the radius 5 from the blast
  // 4.9 from the blast at z = 4, so it is hurt, while the mob at 5.0 is not: unlike the cone's
  // edge, the radius itself is excluded.
  const std::int32_t beside = Mob({0, 0, 8.9f});
  Cast(index);
  // Every client hurts its own copy, each once.
  EXPECT_EQ(500 - MobHp(0, centre), Amount("PoisonCloudHit"));
  EXPECT_TRUE(room.RunUntil([&] { return MobHp(1, centre) == MobHp(0, centre); }));
  EXPECT_LT(MobHp(0, beside), 500);
  EXPECT_EQ(MobHp(0, edge), 500);
}

TEST_F(SpellSkills, TheBurstsOfTheBlastTheNovaAndTheConeBreakThePropsInTheirReachOnBothClients) {
  struct Case {
    const char* skill;
    engine::Vector3 reached;  // the blast lands 4 ahead; the nova and the cone burst at the hero
    engine::Vector3 spared;
  };
  // Both clients need the theme registered, as each builds its own copy of a crate.
  for (int client = 0; client < 2; ++client) In(client, [] { dungeon::PropTemplates::RegisterTheme("CryptHall"); });
  // The reached props lie about 2.2 from the Meteor's blast, 4.2 behind and beside the hero for
  // FrostNova, and 5.7 away at 45 degrees for Earthquake. The nova's prop is behind the hero on
  // purpose: that burst has no direction.
  for (const Case& c : {Case{"Meteor", {1, 0, 6}, {0, 0, 9}}, Case{"FrostNova", {3, 0, -3}, {0, 0, -8}},
                        Case{"Earthquake", {-4, 0, 4}, {0, 0, -9}}}) {
    SCOPED_TRACE(c.skill);
    const std::int32_t index = Slot(c.skill);
    // Returns the view ID, by which the same prop can be found on either client, or 0 if nothing
    // was created.
    const auto place = [&](engine::Vector3 at) {
      return In(0, [&] {
        engine::GameObject* prop = room.client(0).InstantiateSceneObject(dungeon::PropTemplates::Crate("Crypt"), at, engine::Quaternion(1, 0, 0, 0));
        return prop ? prop->GetComponent<realtime::NetworkView>()->viewID() : 0;
      });
    };
    const std::int32_t reached = place(c.reached);
    const std::int32_t spared = place(c.spared);
    // The spared prop is placed second, so its arrival on client 1 is the one awaited. Without the
    // wait, a reached prop that had not arrived yet would pass for a broken one.
    ASSERT_TRUE(room.RunUntil([&] { return OnView<dungeon::DestroyableObject>(1, spared) != nullptr; }));
    Wait(0.1);
    Cast(index);
    Wait(0.5);
    for (int client = 0; client < 2; ++client) {
      EXPECT_EQ(OnView<dungeon::DestroyableObject>(client, reached), nullptr) << "client " << client;
      EXPECT_NE(OnView<dungeon::DestroyableObject>(client, spared), nullptr) << "client " << client;
    }
    // Clears the survivor away so that the next case starts with its own two props alone.
    In(0, [&] { room.client(0).Destroy(*room.client(0).FindView(spared)); });
    Wait(10.0);  // the cooldown
  }
}

TEST_F(SpellSkills, TheHealingNovaHealsEachHeroOnceAndCostsNothingInTheSupportSlot) {
  const std::int32_t index = Slot("HealingLight");
  const int max = In(0, [&] { return static_cast<int>(On<player::PlayerParams>(0).maxHp.GetValue()); });
  // Low enough that the heal is not cut off at the maximum, which would hide its size.
  In(0, [&] { On<player::PlayerHealth>(0).SetHealth(10); });
  Wait(0.5);
  const float mana = Mana();
  Cast(index);
  // The share is cut to a whole number before it is added: a maximum of 105 would give 10 + 31 =
  // 41. A second heal from the same cast would overshoot this.
  EXPECT_EQ(In(0, [&] { return On<player::PlayerHealth>(0).health(); }), 10 + static_cast<int>(max * 0.3f));
  EXPECT_FLOAT_EQ(Mana(), mana);
}

// The hero's phrase for a skill: the nova's is heard in the whole room, the blast's by the caster alone.
TEST_F(SpellSkills, ACastSaysTheHerosPhraseForItsSkill) {
  engine::NullAudioBackend* heard[2] = {nullptr, nullptr};
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      engine::AudioManager::Get().AddItem({.name = "angelCast", .clipLength = 0.5f});
      auto backend = std::make_unique<engine::NullAudioBackend>();
      // The audio manager takes ownership on the next line, so the plain pointer is kept first to
      // read the log later.
      heard[client] = backend.get();
      engine::AudioManager::Get().SetBackend(std::move(backend));
    });
  }
  // Counts all starts since the backend was installed. The totals run on from cast to cast: client
  // 0 goes from 1 to 2, while client 1 stays at 1 because it does not hear the Meteor's phrase.
  auto phrases = [&](int client) {
    const std::vector<std::string> started = In(client, [&] { return heard[client]->started(); });
    return std::count(started.begin(), started.end(), "angelCast");
  };
  Cast(Slot("FrostNova"));
  EXPECT_EQ(phrases(0), 1);
  EXPECT_EQ(phrases(1), 1);
  Cast(Slot("Meteor"));
  EXPECT_EQ(phrases(0), 2);
  EXPECT_EQ(phrases(1), 1);
}

TEST_F(SpellSkills, BlinkGoesItsFullReachInTheOpenAndStopsABodyShortOfAWall) {
  const std::int32_t index = Slot("Blink");
  Cast(index);
  const engine::Vector3 open = In(0, [&] { return Hero(0).transform().position(); });
  EXPECT_NEAR(open.x, 0, 1e-3);
  EXPECT_NEAR(open.z, 8, 1e-3);
  In(0, [&] {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.set_layer(engine::PhysicsLayers::Walls);
    // A second full blink would end at z = 16, beyond the wall, so only the wall can make the hero
    // stop earlier.
    wall.transform().set_position(engine::Vector3(0, 1, 13));
    wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(10, 4, 0.5f));
  });
  Cast(index);
  // The wall's face is at 12.75: the hero, of capsule radius 0.5, keeps clear of it but lands near.
  const engine::Vector3 stopped = In(0, [&] { return Hero(0).transform().position(); });
  // 12.75 less the radius of 0.5 is 12.25, the farthest the hero's centre may get. The lower bound
  // rejects a blink that gives up or stops far too soon.
  EXPECT_LE(stopped.z, 12.25f + 1e-3f);
  EXPECT_GT(stopped.z, 11.5f);
  EXPECT_NEAR(stopped.y, open.y, 1e-3);
  EXPECT_TRUE(room.RunUntil([&] { return In(1, [&] { return Hero(1).transform().position().z > 11.5f; }); }));
}

}  // namespace
}  // namespace player_tests
