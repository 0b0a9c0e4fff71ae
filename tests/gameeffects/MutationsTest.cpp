/*
 * Grants mutations to heroes in a simulated room and checks what is listed, shown and done as a
 * result. The grants come from a random effect, a named effect, a level-up buff or a direct call
 * to AddMutationToPlayer, and they end up in the hero's CurrentMutations list. An attached
 * mutation component then does the work, in several tests in answer to a global event. Code runs
 * in one client's context through In, and Wait moves simulated time on for the mutations with a
 * delay or duration. The last two tests feed in mismatched descriptions and unusable JSON to check
 * the errors reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "src/core/data/AddImmortalityMutationDescription.h"
#include "src/core/data/ApplyMutationEffect.h"
#include "src/core/data/ApplyRandomMutationEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/MutationBaseParamsDescription.h"
#include "src/core/data/MutationDescriptions.h"
#include "src/core/data/MutationIncreasedMetabolismDescription.h"
#include "src/core/data/MutationsDataBase.h"
#include "src/core/data/SecondUsePotionMutationDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/buffs/MutationForLevelBuff.h"
#include "src/effects/mutations/CurrentMutations.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/items/InventoryController.h"
#include "src/items/InventoryEvents.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/mutations/MutationAddImmortality.h"
#include "src/player/mutations/MutationBaseParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/gameeffects/BuffsFixture.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"

namespace effects_tests {
namespace {

using effects::CurrentMutations;
using player::PerkType;

// Counts the components of type T on the object itself, which shows a double grant that fetching a
// single component would hide.
template <class T>
std::size_t Count(const engine::GameObject& go) {
  std::vector<T*> found;
  go.GetComponents(found);
  return found.size();
}

// The hero's mutation list with the run's shipped mutations.
struct Mutations : BuffsFixture {
  // The cast is to a reference, so an entry of another kind throws std::bad_cast instead of giving
  // a null to check.
  const effects::ApplyRandomMutationEffect& Random() {
    return dynamic_cast<const effects::ApplyRandomMutationEffect&>(*effects::GameEffects::Get().Find("RandomMutation"));
  }
  // Read from the loaded data, so the tests follow the pool when mutations are added to it.
  static std::size_t PoolSize() { return core::MutationsDataBase::Get().mutations.size(); }
};

TEST_F(Mutations, ARandomMutationIsOneNotHeldUntilThePoolIsSpentAndItsHintNamesIt) {
  const std::int32_t hero = SpawnHero(0);
  In(0, [&] {
    hud::HUDManager& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    const engine::Text* hint = hud.transform().Find("SafeArea/HintPanel/Text")->gameObject().GetComponent<engine::Text>();
    auto* held = On<CurrentMutations>(0, hero);
    // With a single mutation in the pool there would be no second draw that could repeat the
    // first.
    ASSERT_GE(PoolSize(), 2u);
    for (std::size_t i = 0; i < PoolSize(); ++i) {
      Random().Apply(Object(0, hero), nullptr, nullptr, {});
      ASSERT_EQ(held->mutations().size(), i + 1);
      // New grants go to the end of the list, so the last entry is the one the hint has to name.
      const player::MutationDescription* got = held->mutations().back();
      EXPECT_EQ(hint->text(), engine::Localization::Translate("tkYouGotMutation") +
                                  engine::Localization::Translate(got->mutationName));
    }
    // The set drops repeated pointers, so its size equals the pool's only if no mutation was
    // granted twice.
    const std::set<const player::MutationDescription*> distinct(held->mutations().begin(), held->mutations().end());
    EXPECT_EQ(distinct.size(), PoolSize()) << "never one already held";

    // Clears the text of the last grant; otherwise it couldn't be told from a hint shown by the
    // extra draw.
    const_cast<engine::Text*>(hint)->set_text("");
    Random().Apply(Object(0, hero), nullptr, nullptr, {});
    EXPECT_EQ(held->mutations().size(), PoolSize()) << "every one held: nothing";
    EXPECT_EQ(hint->text(), "") << "and no hint";
  });
}

TEST_F(Mutations, AMutationEffectGrantsItsMutationOnceAndAnUnknownNameGrantsNothing) {
  const std::int32_t hero = SpawnHero(0);
  In(0, [&] {
    const auto& immortality = dynamic_cast<const effects::ApplyMutationEffect&>(
        *effects::GameEffects::Get().Find("MutationImmortality"));
    // The second Apply must change nothing. The refusal belongs to the effect: the holder itself
    // accepts the same mutation twice, as the next test shows.
    immortality.Apply(Object(0, hero), nullptr, nullptr, {});
    immortality.Apply(Object(0, hero), nullptr, nullptr, {});
    EXPECT_EQ(On<CurrentMutations>(0, hero)->mutations().size(), 1u);
    EXPECT_EQ(Count<player::MutationAddImmortality>(Object(0, hero)), 1u);

    effects::ApplyMutationEffect unknown;
    unknown.name = "Nowhere";
    unknown.mutationDescription = "NoSuchMutation";
    std::vector<std::string> errors;
    // The lambda writes to the local vector by reference, so the listener is removed as soon as
    // the one call under test is done. The text is copied into a string and doesn't depend on the
    // message afterwards.
    const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) { errors.emplace_back(m.message); });
    unknown.Apply(Object(0, hero), nullptr, nullptr, {});
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(On<CurrentMutations>(0, hero)->mutations().size(), 1u);
    // The error has to name both the effect and the missing mutation, so that a bad data entry can
    // be found from the log.
    EXPECT_NE(std::ranges::find(errors, "ApplyMutationEffect Nowhere: no mutation named \"NoSuchMutation\""), errors.end());
  });
}

TEST_F(Mutations, TheHolderAttachesAComponentPerGrantAndListsTheEntryOnTheOwnersWindowOnly) {
  const std::int32_t hero = SpawnHero(0);
  // Shared by the grants on both clients, so its calls add up over the whole test.
  RecordingEffect effect;
  player::MutationBaseParamsDescription giant;
  giant.name = "Giant";
  giant.mutationName = "tkMutationGiant";
  giant.icon = "MutationGiant";
  giant.gameEffect = &effect;
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      auto& window = testing_support::InstantiatePanel<hud::HeroStatsWindowController>("HeroStatsWindow");
      const auto* list = window.gameObject().GetComponentInChildren<perks::HeroPerksPanel>(true);
      auto* held = On<CurrentMutations>(client, hero);
      // Called twice on the holder directly, past the check that an effect makes for a mutation
      // already held.
      held->AddMutationToPlayer(giant);
      held->AddMutationToPlayer(giant);
      EXPECT_EQ(Count<player::MutationBaseParams>(Object(client, hero)), 2u) << "the holder does not refuse";
      EXPECT_EQ(held->mutations().size(), 2u);
      const bool owner = client == 0;
      EXPECT_EQ(list->Find("tkMutationGiant") != nullptr, owner) << "client " << client;
      // Both clients attach the components and list the mutations, but the entries for the window
      // exist on the owner's client alone: 2 there, 0 on the other.
      EXPECT_EQ(On<player::PlayerPerks>(client, hero)->perksUIInfo().size(), owner ? 2u : 0u);
      if (owner) EXPECT_TRUE(On<player::PlayerPerks>(client, hero)->perksUIInfo().front().isRare);

      // The base description names no class: logged, nothing granted.
      player::MutationDescription none;
      none.name = "None";
      held->AddMutationToPlayer(none);
      EXPECT_EQ(held->mutations().size(), 2u);
    });
  }
  // Two grants on each of two clients make 4 calls. The loop starts with client 0, so the first
  // call must name that client's copy of the hero.
  ASSERT_EQ(effect.calls->size(), 4u) << "each component applies the effect once, on each client";
  EXPECT_EQ(effect.calls->front().affected, &Object(0, hero));
}

// The buff is added and the levels are emitted on both clients, and the mutations must appear on
// the owner's client alone.
TEST_F(Mutations, EveryThirdLevelUpAfterTheStartBringsAMutationOnTheOwnersClient) {
  const std::int32_t hero = SpawnHero(0);
  const auto& buff = dynamic_cast<const effects::MutationForLevelBuff&>(*effects::BuffAssets::Get().Find("Mutant"));
  ASSERT_EQ(buff.levelCount, 3);
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      ASSERT_NE(effects::BuffBase::AddBuff(buff, Object(client, hero), nullptr, nullptr), nullptr);
      std::vector<std::size_t> counts;
      // Nine level-ups, from 2 to 10. The third, sixth and ninth are levels 4, 7 and 10, which is
      // where the expected counts step to 1, 2 and 3.
      for (int level = 2; level <= 10; ++level) {
        On<player::Experience>(client, hero)->levelUp.Emit(level);
        counts.push_back(On<CurrentMutations>(client, hero)->mutations().size());
      }
      const std::vector<std::size_t> owner{0, 0, 1, 1, 1, 2, 2, 2, 3};
      EXPECT_EQ(counts, client == 0 ? owner : std::vector<std::size_t>(9, 0)) << "client " << client;
      On<effects::CurrentBuffs>(client, hero)->FindBuff("Mutant")->ForceStop();
      // Three more level-ups, enough for a fourth mutation at level 13 if the stopped buff were
      // still counting.
      for (int level = 11; level <= 13; ++level) On<player::Experience>(client, hero)->levelUp.Emit(level);
      EXPECT_EQ(On<CurrentMutations>(client, hero)->mutations().size(), client == 0 ? 3u : 0u) << "ended: no more";
    });
  }
}

TEST_F(Mutations, ImmortalityCoversTheTimeAfterAHitThatEndsAQuietSpell) {
  const std::int32_t hero = SpawnHero(0);
  player::AddImmortalityMutationDescription hide;
  hide.name = "Hide";
  hide.immortalTime = 2;
  auto* health = On<player::PlayerHealth>(0, hero);
  // A hero is immune for a while after it spawns, and that would hide whether the mutation did
  // anything.
  ASSERT_TRUE(room.RunUntil([&] { return !health->isImmortal(); }, 10)) << "the spawn's immunity first";
  In(0, [&] { On<CurrentMutations>(0, hero)->AddMutationToPlayer(hide); });
  const std::int32_t owner = On<realtime::NetworkView>(0, hero)->ownerActorNr();
  // Publishes the damage event on client 0 with the given actor number as the hero that was hit;
  // no real damage is dealt.
  const auto hit = [&](std::int32_t id) {
    In(0, [&] {
      core::PlayerGetDamageEventArgs args(10, 0, id, 0);
      core::GlobalEventManager::Get().GetEvent<core::PlayerGetDamageEvent>().Publish(&args);
    });
  };
  hit(owner + 1);
  EXPECT_FALSE(health->isImmortal()) << "another player's hero was hit";
  // Hits at 0, 1 and 2.5 s: immune from 0 to 2 s and from 2.5 s to 4.5 s.
  struct Step {
    double wait;
    bool hitThen;
    bool immortal;
  };
  // The checks fall at 0, 1, 1.9, 2.1, 2.5, 4.4 and 4.6 s. The hit at 1 s comes during immunity
  // and must not prolong it: if it did, the hero would still be immune at 2.1 s, up to 3 s.
  const Step steps[] = {{0, true, true},     {1.0, true, true},   {0.9, false, true}, {0.2, false, false},
                        {0.4, true, true},   {1.9, false, true},  {0.2, false, false}};
  double at = 0;
  for (const Step& step : steps) {
    Wait(step.wait);
    at += step.wait;
    // The hit comes after the wait and before the check, so a hit that starts immunity must show
    // at once.
    if (step.hitThen) hit(owner);
    EXPECT_EQ(health->isImmortal(), step.immortal) << "at " << at << " s";
  }
}

TEST_F(Mutations, MetabolismJoinsTheHeldHealAmplificationInOnePerk) {
  const std::int32_t hero = SpawnHero(0);
  player::MutationIncreasedMetabolismDescription metabolism;
  metabolism.name = "Metabolism";
  metabolism.increaseHealingPercent = 0.1f;
  In(0, [&] {
    auto* perks = On<player::PlayerPerks>(0, hero);
    perks->AddPerk(PerkType::heal_amplify, 0.2f, false);
    On<CurrentMutations>(0, hero)->AddMutationToPlayer(metabolism);
    // The held 0.2 and the mutation's 0.1 are summed. Compared with a tolerance, as float sums are
    // not exact.
    EXPECT_NEAR(perks->GetPerkValue(PerkType::heal_amplify), 0.3f, 1e-6f);
    // A single removal must clear the whole 0.3; had the mutation added a perk of its own, one
    // would be left.
    perks->RemovePerk(PerkType::heal_amplify);
    EXPECT_FALSE(perks->HavePerk(PerkType::heal_amplify)) << "one container";
  });
}

TEST_F(Mutations, APotionWorksAgainAfterTheDelayWhileThereIsRoomForAnotherPotionBuff) {
  const std::int32_t hero = SpawnHero(0);
  player::SecondUsePotionMutationDescription echo;
  echo.name = "PotionEcho";
  echo.secondUseTimeDelay = 3;
  RecordingEffect potion;
  core::InventoryItem item;
  item.name = "HealPotion";
  effects::BuffBase running;
  running.buffTag = effects::BuffTag::potion;
  // Without an end, these buffs keep their places taken through all the waits below.
  running.infinityDuration = true;
  running.tickTime = 0;
  In(0, [&] { On<CurrentMutations>(0, hero)->AddMutationToPlayer(echo); });
  const auto drink = [&] {
    In(0, [&] {
      core::InventoryItemUseEventArgs used{&potion, &item};
      core::GlobalEventManager::Get().GetEvent<core::PotionApplyEvent>().Publish(&used);
    });
  };
  // Fills all places but one: with a maximum of 8 that makes seven buffs, Potion0 to Potion6.
  for (int i = 0; i < items::InventoryController::kMaxPotionsCount - 1; ++i) {
    running.name = "Potion" + std::to_string(i);
    In(0, [&] { effects::BuffBase::AddBuff(running, Object(0, hero), nullptr, nullptr); });
  }
  drink();
  // The checks at 2.9 s and 3.1 s enclose the 3 s delay. The event itself doesn't apply the
  // potion, so the one recorded call is the second use.
  Wait(2.9);
  EXPECT_TRUE(potion.calls->empty()) << "not before the delay";
  Wait(0.2);
  ASSERT_EQ(potion.calls->size(), 1u) << "7 potion buffs run: room for one more";
  EXPECT_EQ(potion.calls->front().affected, &Object(0, hero));
  // The pointer form of any_cast gives null for another type instead of throwing, so the next line
  // can check both the type and the shared pointer it holds.
  const auto* copy = std::any_cast<std::shared_ptr<core::InventoryItem>>(&potion.calls->front().data);
  ASSERT_TRUE(copy && *copy);
  EXPECT_EQ((*copy)->name, "HealPotion");
  EXPECT_NE(copy->get(), &item) << "a copy: the used one may be gone";

  // Takes the eighth and last place, so the next drink has no room for its echo.
  running.name = "PotionLast";
  In(0, [&] { effects::BuffBase::AddBuff(running, Object(0, hero), nullptr, nullptr); });
  drink();
  // Well past the 3 s delay, so an echo that wasn't held back would have raised the count to 2.
  Wait(3.5);
  EXPECT_EQ(potion.calls->size(), 1u) << "8 potion buffs run: no second use";
}

// An asset that names a mutation class without being of its description class.
struct MisnamedMutation final : player::MutationDescription {
  std::string className;
  // Returns a view into className, so the string must not change or go away while the view is in
  // use.
  std::string_view GetMutationScriptName() const override { return className; }
};

TEST_F(Mutations, EachClassLogsAnAssetOfAnotherDescriptionClass) {
  const std::int32_t hero = SpawnHero(0);
  // Class names as a description would give them. The holder picks the component by this name, and
  // the component then finds a description that isn't of its own class.
  const char* const classes[] = {"MutationAddImmortality",      "MutationAdvanceSkillManaCostReduce",
                                 "MutationBaseParams",          "MutationIncreasedMetabolism",
                                 "MutationSecondUsePotion",     "MutationSecondUseScroll"};
  // Sized once and never grown, so the entries keep their addresses while the holder refers to
  // them.
  std::vector<MisnamedMutation> assets(std::size(classes));  // the holder keeps them listed
  for (std::size_t i = 0; i < assets.size(); ++i) {
    assets[i].name = "Misnamed";
    assets[i].className = classes[i];
    // A new record for each class, so the count of 1 can't include a message from an earlier
    // round.
    testing_support::LogRecord log(room.ctx(0));
    In(0, [&] { On<CurrentMutations>(0, hero)->AddMutationToPlayer(assets[i]); });
    EXPECT_EQ(log.Count(std::string(classes[i]) + " wrong description"), 1) << classes[i];
  }
}

TEST(MutationData, TheCataloguesRefuseWhatTheyCannotUse) {
  struct Case {
    const char* what;
    std::string text;
    bool mutations;  // else the random pool
    const char* field;
  };
  // The field is the path the error must carry, with indexes from 0: for two entries of one name
  // it is the second, mutations[1].name, that gets the blame.
  const Case cases[] = {
      {"unknown kind", R"({"mutations": [{"name": "A", "kind": "Nope"}]})", true, "mutations[0].kind"},
      {"no kind", R"({"mutations": [{"name": "A"}]})", true, "mutations[0].kind"},
      {"two of a name",
       R"({"mutations": [{"name": "A", "kind": "MutationIncreasedMetabolismDescription"},
                         {"name": "A", "kind": "SecondUsePotionMutationDescription"}]})",
       true, "mutations[1].name"},
      {"an effect of another kind in the pool", R"({"mutations": ["SharpBlades"]})", false, "mutations[0]"},
  };
  for (const Case& c : cases) {
    const engine::Json json = engine::Json::parse(c.text);
    try {
      if (c.mutations) {
        (void)engine::DataReader(json, "heroes/Mutations.json").As<player::MutationDescriptions>();
      } else {
        (void)engine::DataReader(json, "heroes/MutationsDataBase.json").As<core::MutationsDataBase>();
      }
      // Reached only when the reader accepted the data without throwing, which is a failure for
      // all of these cases.
      ADD_FAILURE() << c.what << ": read";
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.field(), c.field) << c.what;
    }
  }
}

}  // namespace
}  // namespace effects_tests
