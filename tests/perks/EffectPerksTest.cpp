/*
 * Tests start perks and effects that change a hero's shots, first skill or healing, using the
 * game's own perk and effect data for most cases. A perk's Impact or an effect's Apply works on a
 * hero object, and the tests then read the component that received the data: the carried
 * projectile effects, the skill amplifier or the current buffs. Where a result must cross the
 * network, they act on one client, wait 0.3 s and look at the other. The last test needs no hero
 * and checks how wrong perk data is rejected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/AddSkillPropertyEffect.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/perks/EnlightenedController.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/hero/ProjectileEffects.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillAmplifiers.h"
#include "src/skills/core/SkillController.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

const perks::HeroStartPerk& ShippedPerk(const std::string& name) {
  const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(name);
  if (!perk) ADD_FAILURE() << "no shipped perk " << name;
  return *perk;
}

// Copies the names in the order GetEffects gives them, so comparing the whole vector catches
// duplicates and strangers as well as missing effects.
std::vector<std::string> CarriedEffects(const player::ProjectileEffects& carried) {
  std::vector<std::string> names;
  for (const effects::GameEffect* effect : carried.GetEffects()) names.push_back(effect->name);
  return names;
}

using EffectPerks = PerkHeroFixture;

TEST_F(EffectPerks, AProjectileEffectPerkArmsTheHerosShotsOnEveryClientOnce) {
  CreateHero("tkAlchemist", false);
  // The perk is applied twice on purpose: the effect must be carried once, both on the owner and
  // on the copy that hears of it.
  In(0, [&] {
    ShippedPerk("EmberShots").Impact(Hero(0));
    ShippedPerk("EmberShots").Impact(Hero(0));
  });
  Wait(0.3);
  const std::vector<std::string> expected{"BurningTouchHit"};
  EXPECT_EQ(In(0, [&] { return CarriedEffects(*On<player::ProjectileEffects>(0)); }), expected);
  EXPECT_EQ(In(1, [&] { return CarriedEffects(*On<player::ProjectileEffects>(1)); }), expected) << "told by name, once";

  // A copy that missed the announcement asks and gets the owner's whole list; unknown names are skipped.
  In(1, [&] {
    auto& copy = *On<player::ProjectileEffects>(1);
    // Neither value names an effect, one being an unknown name and the other a number. Both must
    // be dropped without disturbing the list already carried.
    copy.SetEffects({engine::Value(std::string("NoSuchHitEffect")), engine::Value(std::int32_t{3})});
    EXPECT_EQ(CarriedEffects(copy), expected);
    copy.AskForEffects();
  });
  // Leaves time for the question to reach the owner and the answer to come back. The answer must
  // not add the effect a second time.
  Wait(0.3);
  EXPECT_EQ(In(1, [&] { return CarriedEffects(*On<player::ProjectileEffects>(1)); }), expected);
}

TEST_F(EffectPerks, AmplifierKindsAmplifyTheFirstSkillTheSecondTimeByTheirNextCoefficient) {
  CreateHero("tkAlchemist", false);
  In(0, [&] {
    const skills::Skill* first = On<skills::SkillController>(0)->slot(skills::SkillController::mainSlotId);
    ASSERT_NE(first, nullptr);
    const skills::SkillDescription* main = first->description();
    const auto& amplifier = *On<skills::SkillAmplifier>(0);
    const effects::GameEffect& piercing = *effects::GameEffects::Get().Find("PiercingShot");
    piercing.Apply(Hero(0), nullptr, nullptr, {});
    EXPECT_TRUE(amplifier.IsSkillContainsAmplify(main, skills::SkillAmplifiers::throughProjectile));
    // The first application uses the plain coefficient, 1.1. The second multiplies it by the
    // smaller next one: 1.1 * 1.05 = 1.155, where using the first again would give 1.21.
    EXPECT_FLOAT_EQ((*amplifier.GetProjectilePrefsCoefs(main))[0], 1.1f);
    piercing.Apply(Hero(0), nullptr, nullptr, {});
    EXPECT_EQ(amplifier.GetSkillAmplifiersCount(main, skills::SkillAmplifiers::throughProjectile), 2);
    EXPECT_FLOAT_EQ((*amplifier.GetProjectilePrefsCoefs(main))[0], 1.1f * 1.05f) << "the second takes nextProjDamageCoef";

    ShippedPerk("BlastingStart").Impact(Hero(0));
    const std::any* area = amplifier.GetProjectileAmplifyData(main, skills::SkillAmplifiers::aoeDamageProjectile);
    ASSERT_NE(area, nullptr);
    // The pointer form of any_cast yields null unless the stored type matches exactly, so this
    // checks the type as well as guarding the reads below.
    const auto* values = std::any_cast<std::array<float, 2>>(area);
    ASSERT_NE(values, nullptr);
    EXPECT_FLOAT_EQ((*values)[0], 0.3f);
    EXPECT_FLOAT_EQ((*values)[1], 2.5f);
  });
}

TEST_F(EffectPerks, TheDistanceAndPropertyKindsHandTheirDataToTheFirstSkillAndOnlyTheDistanceOneLogsAnEmptySlot) {
  CreateHero("tkAlchemist", false);
  // Built by hand so that its values are known here. The amplifier number is also the key under
  // which the property is looked up later.
  effects::AddSkillPropertyEffect lightning;
  lightning.name = "LightningShot";
  lightning.amplifier = static_cast<std::int32_t>(skills::SkillAmplifiers::property_lightning);
  lightning.propertyScriptName = "SkillPropertyLightning";
  lightning.damage = 15;
  lightning.projDamageCoef = 0.2f;
  const effects::GameEffect& far = *effects::GameEffects::Get().Find("FarShot");
  In(0, [&] {
    const skills::SkillDescription* main = On<skills::SkillController>(0)->slot(skills::SkillController::mainSlotId)->description();
    const auto& amplifier = *On<skills::SkillAmplifier>(0);
    far.Apply(Hero(0), nullptr, nullptr, {});
    const auto* distance = std::any_cast<std::array<float, 2>>(
        amplifier.GetProjectileAmplifyData(main, skills::SkillAmplifiers::increaseDmgOnDistance));
    ASSERT_NE(distance, nullptr);
    EXPECT_FLOAT_EQ((*distance)[0], 0.05f) << "rate";
    EXPECT_FLOAT_EQ((*distance)[1], 3.0f) << "offset";
    // Read before the lightning effect is applied, because that one brings a projDamageCoef of its
    // own.
    EXPECT_FLOAT_EQ((*amplifier.GetProjectilePrefsCoefs(main))[0], 1.1f);

    lightning.Apply(Hero(0), nullptr, nullptr, {});
    const auto* property = std::any_cast<effects::AddSkillPropertyEffect::Property>(
        amplifier.GetProjectileAmplifyData(main, skills::SkillAmplifiers::property_lightning));
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->propertyScriptName, "SkillPropertyLightning");
    EXPECT_EQ(property->damage, 15);

    // This object has the controller and the amplifier but was given no skill, so both effects
    // find the main slot empty.
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    bare.AddComponent<skills::SkillController>();
    bare.AddComponent<skills::SkillAmplifier>();
    std::vector<std::string> errors;
    // The listener stores every message whatever its level, so the empty check below means that
    // nothing at all was logged. It captures the local vector by reference and has to be removed
    // before that goes out of scope.
    const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) { errors.emplace_back(m.message); });
    // The silent effect goes first; after the distance effect has logged, the vector could no
    // longer be expected to be empty.
    lightning.Apply(bare, nullptr, nullptr, {});
    EXPECT_TRUE(errors.empty()) << "the property kind is silent";
    far.Apply(bare, nullptr, nullptr, {});
    engine::Log::RemoveListener(listener);
    EXPECT_NE(std::ranges::find(errors, "Skill slot to apply is empty!"), errors.end());
  });
}

TEST_F(EffectPerks, AnEnlightenedHeroSharesTheHealAnotherHeroPicksUpOnItsOwnersClient) {
  CreateHero("tkAlchemist", false);
  // The perk is replayed on the other client, as every start perk is.
  for (int client = 0; client < 2; ++client) In(client, [&] { ShippedPerk("Enlightened").Impact(Hero(client)); });
  const auto regrowth = [&](int client) { return In(client, [&] { return On<effects::CurrentBuffs>(client)->HaveBuff("Regrowth"); }); };
  In(0, [&] {
    EXPECT_FLOAT_EQ(On<player::PlayerPerks>(0)->GetPerkValue(player::PerkType::binding_healing), 0.5f);
    ASSERT_NE(On<perks::EnlightenedController>(0), nullptr);
  });
  // Only the first of these runes is shared by the perk; the second is the heal that must be
  // ignored.
  const effects::GameEffect* rune = effects::GameEffects::Get().Find("RegrowthRune");
  const effects::GameEffect* other = effects::GameEffects::Get().Find("HealRune");

  // The hero's own pick-up and another heal share nothing.
  In(1, [&] {
    // The arguments live on the stack and are passed by address, so they are valid for the length
    // of the Publish call and no longer.
    backend::PickUpEventArgs own(&Hero(1), rune);
    core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&own);
    engine::GameObject& ally = engine::GameObject::Create("Ally");
    backend::PickUpEventArgs wrong(&ally, other);
    core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&wrong);
  });
  Wait(0.3);
  // This also sets the starting point for the next step: a Regrowth buff seen later can only come
  // from the ally's pick-up.
  EXPECT_FALSE(regrowth(0));

  // Now both conditions hold, another hero and the right rune. The event is raised on client 1,
  // yet the buff is expected on client 0, so the heal has to travel to the hero's owner.
  In(1, [&] {
    engine::GameObject& ally = engine::GameObject::Create("Ally");
    backend::PickUpEventArgs picked(&ally, rune);
    core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&picked);
  });
  Wait(0.3);
  EXPECT_TRUE(regrowth(0)) << "the owner heals its hero";
  EXPECT_FALSE(regrowth(1)) << "the copy is healed by the owner only";
}

// A plain TEST in a suite of its own: reading a perk needs no room or hero, and googletest does
// not allow TEST and TEST_F to share a suite name.
TEST(EffectPerkAssets, AnEffectOfAnotherKindFailsTheFieldThatNamesIt) {
  struct Case {
    const char* perk;
    const char* field;
  };
  // The first two name an effect the field does not accept, and the third has one inside a list,
  // where the error must still name the list's field. The fourth leaves its effect out altogether,
  // which has to fail the same way.
  for (const Case c : {Case{R"({"name": "A", "perkNameLocalizationKey": "t", "class": "AddProjectileHitEffectPerk", "effect": "Vampirism"})", "effect"},
                       Case{R"({"name": "B", "perkNameLocalizationKey": "t", "class": "EnlightenedPerk", "healCoef": 1, "healRuneBuffEffect": "HealRune"})",
                            "healRuneBuffEffect"},
                       Case{R"({"name": "C", "perkNameLocalizationKey": "t", "class": "InventoryStartItemsPerk", "addItemEffects": ["AddHealthPotion", "HealRune"]})",
                            "addItemEffects"},
                       Case{R"({"name": "D", "perkNameLocalizationKey": "t", "class": "SkillAmplifyPerk"})", "skillAmplifyEffect"}}) {
    SCOPED_TRACE(c.perk);
    const engine::Json json = engine::Json::parse(c.perk);
    try {
      (void)perks::HeroStartPerksMap::ReadPerk(engine::DataReader(json, "perks.json"));
      // Reached only when the perk was read without an exception, which is itself the failure.
      ADD_FAILURE() << "read";
    } catch (const engine::DataError& error) {
      // Searches for the field's name within the error's field text, so a longer path around the
      // name is accepted too.
      EXPECT_NE(error.field().find(c.field), std::string::npos) << error.field();
    }
  }
}

}  // namespace
}  // namespace perks_tests
