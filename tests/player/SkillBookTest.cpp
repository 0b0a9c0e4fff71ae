/*
 * Drives a hero's skill book in a room of two or three clients: learning and forgetting spells,
 * filling slots, passive skills, skills granted by perks, and what a late joiner receives. Each
 * client holds its own copy of the hero and its own learned flags, while slot changes travel
 * between clients by remote calls. Tests therefore act on the owning client, step the room until
 * the other copy has caught up, and compare description pointers, which the clients share. A
 * recorder gathers the announcements made on one client so that their content and order can be
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "src/core/data/AddSkillAmplifyEffect.h"
#include "src/core/data/Card.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/SpellCard.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/HUDManager.h"
#include "src/items/Items.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/perks/RunStartPerks.h"
#include "src/player/health/Health.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillAmplifiers.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/skills/core/UISpellDatabase.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameManager.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"

namespace player_tests {
namespace {

using skills::SkillController;

// The announcements the action bar and the spell book tab follow, as (spell ID, slot or state).
struct BookAnnouncements {
  // Copies the id and slot out of the event arguments, so the record does not depend on how long
  // those arguments live.
  void OnSlot(core::SkillSlotChangedEventArgs* const& args) { slots.emplace_back(args->spellInfo->ID, args->slotId); }
  void OnState(core::SkillStateChengedEventArgs* const& args) { states.emplace_back(args->spellInfo->ID, args->state); }
  void OnLearned(core::LearnSkillEventArgs* const& args) { learned.push_back(args->name); }
  // Must run inside the context of the client to be watched. The subscriptions point at this
  // object, so the tests clear them in the same context before the recorder goes out of scope.
  void Listen() {
    subs.Add<core::SkillSlotChangedEvent>(this, &BookAnnouncements::OnSlot);
    subs.Add<core::SkillStateChengedEvent>(this, &BookAnnouncements::OnState);
    subs.Add<core::LearnSkillEvent>(this, &BookAnnouncements::OnLearned);
  }
  std::vector<std::pair<std::int32_t, int>> slots;
  std::vector<std::pair<std::int32_t, bool>> states;
  std::vector<std::string> learned;
  core::Subscriptions subs;
};

// Helpers for reading the book and the slots of one hero as each client sees them. The same spell
// can be active in one client's book and inactive in the other's.
class SkillBook : public SkillFixture {
 protected:
  SkillController& Skills(int client) { return On<SkillController>(client); }
  // Returns a reference into that client's book, so its flags show later changes. An unknown id
  // throws, which fails the test at once instead of handing back a dummy entry.
  const skills::UISpellInfo& Spell(int client, std::int32_t id) {
    for (const skills::UISpellInfo& info : Skills(client).SpellDataBase()) {
      if (info.ID == id) return info;
    }
    throw std::logic_error("no spell " + std::to_string(id));
  }
  // Null means an empty slot. Reading it inside the client's context matters because both clients
  // live in one process.
  const skills::SkillDescription* SlotSkill(int client, std::int32_t index) {
    return In(client, [&]() -> const skills::SkillDescription* {
      const skills::Skill* skill = Skills(client).slot(index);
      return skill ? skill->description() : nullptr;
    });
  }
  // Sends from client 0, the hero's owner, and returns once client 1 shows the spell. The
  // comparison is by pointer, which works because both clients' books refer to the same
  // description objects.
  void ApplyToAll(std::int32_t index, std::int32_t spellId) {
    In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, spellId); });
    ASSERT_TRUE(room.RunUntil([&] { return SlotSkill(1, index) == Spell(0, spellId).skillDescription; }));
  }
  static const skills::SkillDescription* Described(const char* name) { return skills::SkillDescriptions::Get().Find(name); }

  static constexpr std::int32_t kHolyBolt = 2;  // the angel's main skill
  static constexpr std::int32_t kHellfire = 3;
  // The tests take this id and the next as the first two entries of the learnable list. A change
  // to the order or ids of the spell database has to be carried over here.
  static constexpr std::int32_t kFirstLearnable = 13;
  // The book's learnable spells, in its order; the first two are kFirstLearnable and the next.
  static std::vector<std::int32_t> LearnableIds() {
    // Reads the shared database, not a hero's copy, so the list is the same whatever any hero has
    // learned.
    std::vector<std::int32_t> ids;
    for (const skills::UISpellInfo& s : skills::UISpellDatabase::Get().spells()) {
      if (s.canLearn) ids.push_back(s.ID);
    }
    return ids;
  }
};

TEST_F(SkillBook, LearningAtRandomFillsOnlyTheOwnHerosBookUntilEverySpellIsKnown) {
  testing_support::LogRecord log(room.ctx(0));
  BookAnnouncements seen;
  In(0, [&] {
    seen.Listen();
    // One call for each learnable spell is enough only if no call repeats a known one. The further
    // call after the loop finds nothing left and produces the hint that is counted below.
    for (std::size_t i = 0; i < LearnableIds().size(); ++i) SkillController::LearnRandomSkill();
    EXPECT_TRUE(Skills(0).IsAllSkillsLearned());
    SkillController::LearnRandomSkill();
  });
  EXPECT_EQ(seen.learned.size(), LearnableIds().size());
  // A set drops duplicates, so equal sizes mean that no name was announced twice.
  EXPECT_EQ(std::set<std::string>(seen.learned.begin(), seen.learned.end()).size(), seen.learned.size());
  EXPECT_EQ(log.Count("You have learned every spell"), 1);
  In(0, [&] {
    for (const std::int32_t id : LearnableIds()) {
      const skills::UISpellInfo& info = Spell(0, id);
      EXPECT_TRUE(info.isActive) << id;
      // Each learned spell is offered to the free slot of its kind (advance 1 or support 2).
      EXPECT_EQ(std::count(seen.slots.begin(), seen.slots.end(), std::pair{id, static_cast<int>(info.spellType)}), 1) << id;
      EXPECT_EQ(std::count(seen.states.begin(), seen.states.end(), std::pair{id, true}), 1) << id;
    }
  });
  // The hero's copy on the other client keeps its own flags.
  In(1, [&] {
    EXPECT_FALSE(Skills(1).IsAllSkillsLearned());
    for (const std::int32_t id : LearnableIds()) EXPECT_FALSE(Spell(1, id).isActive) << id;
  });
  // Ends the subscriptions while the recorder still exists, and in the context where they were
  // made.
  In(0, [&] { seen.subs.Clear(); });
}

TEST_F(SkillBook, ForgettingTakesALearnedSpellOutOfItsSlotOnEveryClientButNeverTheMainSkill) {
  // The hero knows only its main skill at this point, and that one is never a candidate, so
  // nothing can be removed.
  EXPECT_EQ(In(0, [&] { return Skills(0).RemoveRandomLearnedSkill(); }), std::nullopt);
  In(0, [&] { Skills(0).LearnThatSkill(Spell(0, kHellfire)); });
  ApplyToAll(SkillController::advanceSlotId, kHellfire);
  // Hellfire is the only learned spell besides the main skill, which makes the random choice
  // predictable. The call returns the name of the forgotten spell.
  EXPECT_EQ(In(0, [&] { return Skills(0).RemoveRandomLearnedSkill(); }), std::optional<std::string>("Hellfire"));
  ASSERT_TRUE(room.RunUntil([&] { return SlotSkill(1, SkillController::advanceSlotId) == nullptr; }));
  EXPECT_EQ(SlotSkill(0, SkillController::advanceSlotId), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(SlotSkill(i, SkillController::mainSlotId), Described("HolyBolt")) << i;
  In(0, [&] {
    EXPECT_FALSE(Spell(0, kHellfire).isActive);
    EXPECT_TRUE(Spell(0, kHolyBolt).isActive);
    // With Hellfire gone the book is back at its starting state, so a second removal again finds
    // no candidate and leaves HolyBolt alone.
    EXPECT_EQ(Skills(0).RemoveRandomLearnedSkill(), std::nullopt);
  });
}

TEST_F(SkillBook, APassiveSkillIsHeldApartFromTheSlotsOnEveryClientOnceUntilRemoved) {
  // The log belongs to client 1, which does not own the hero, so its messages also show that the
  // repeated calls crossed the network.
  testing_support::LogRecord log(room.ctx(1));
  In(0, [&] { Skills(0).ApplyPassiveSkill(kHolyBolt); });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return Skills(1).passiveSkill(kHolyBolt) != nullptr; }); }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] { EXPECT_TRUE(Skills(i).IsPassiveSkillActive(Described("HolyBolt"))) << i; });
    // Its description left the main slot.
    EXPECT_EQ(SlotSkill(i, SkillController::mainSlotId), nullptr) << i;
  }
  // The second apply meets a skill that is already held, the first remove takes it away, and the
  // second remove finds nothing. Each of the two redundant calls leaves one message on the other
  // client.
  In(0, [&] {
    Skills(0).ApplyPassiveSkill(kHolyBolt);
    Skills(0).RemovePassiveSkill(kHolyBolt);
    Skills(0).RemovePassiveSkill(kHolyBolt);
  });
  // Waits for the message of the last call in the sequence, so that the duplicate apply before it
  // has been handled when its own message is counted.
  ASSERT_TRUE(room.RunUntil([&] { return log.Count("Passive skill with ID: 2 not found") == 1; }));
  EXPECT_EQ(log.Count("passiveSkills.ContainsKey: 2"), 1);
  for (int i = 0; i < 2; ++i) In(i, [&] { EXPECT_FALSE(Skills(i).IsPassiveSkillActive(Described("HolyBolt"))) << i; });
  // Only the hero's owner sends.
  In(1, [&] { Skills(1).ApplyPassiveSkill(kHellfire); });
  // Nothing is expected to happen, so there is no condition to wait for; the fixed time gives a
  // wrongly sent call the chance to arrive.
  Wait(0.5);
  for (int i = 0; i < 2; ++i) In(i, [&] { EXPECT_EQ(Skills(i).passiveSkill(kHellfire), nullptr) << i; });
}

// The granted skill takes over the main slot and its book flag, while the old main skill loses its
// flag. The slot change reaches client 1 as well; the book flags are checked on the owner.
TEST_F(SkillBook, APerkGrantedMainSkillReplacesTheMainSkillOnEveryClient) {
  BookAnnouncements seen;
  In(0, [&] {
    seen.Listen();
    Skills(0).InitPerkSkills({Described("Hellfire")});
  });
  ASSERT_TRUE(room.RunUntil([&] { return SlotSkill(1, SkillController::mainSlotId) == Described("Hellfire"); }));
  EXPECT_EQ(SlotSkill(0, SkillController::mainSlotId), Described("Hellfire"));
  In(0, [&] {
    EXPECT_EQ(Skills(0).mainSkill(), Described("Hellfire"));
    EXPECT_TRUE(Spell(0, kHellfire).isActive);
    EXPECT_FALSE(Spell(0, kHolyBolt).isActive);
    seen.subs.Clear();
  });
  EXPECT_EQ(seen.slots, (std::vector<std::pair<std::int32_t, int>>{{kHellfire, SkillController::mainSlotId}}));
  // The order is part of the check: the old main skill is switched off before the new one is
  // switched on, so a listener never sees both as active.
  EXPECT_EQ(seen.states, (std::vector<std::pair<std::int32_t, bool>>{{kHolyBolt, false}, {kHellfire, true}}));
}

TEST_F(SkillBook, TheRunDirectorsHeroAnnouncesItsSlotsAndItsLearnableBook) {
  BookAnnouncements seen;
  In(0, [&] {
    // Learned before listening starts, so that the announcements of this step are not mixed with
    // those made when the hero is handed to the run.
    Skills(0).LearnThatSkill(Spell(0, kFirstLearnable));
    seen.Listen();
    run::GameManager::Get().SetPlayer(Hero(0));
    seen.subs.Clear();
  });
  // Only the main slot is filled, so one slot announcement is expected; empty slots are not
  // announced.
  EXPECT_EQ(seen.slots, (std::vector<std::pair<std::int32_t, int>>{{kHolyBolt, 0}}));
  const std::vector<std::int32_t> ids = LearnableIds();
  ASSERT_EQ(seen.states.size(), ids.size());
  // Every learnable spell is announced in book order, known or not. Only the first carries true,
  // because it is the one learned above.
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(seen.states[i], std::pair(ids[i], i == 0));
}

// Two learnable spells carry atlas cards; the book's other learnable spells have none, so never
// count as open.
struct LearnAtRandomCase {
  // Becomes the suffix of the test's name, so it must be unique within the list and use only
  // characters that gtest accepts in a name.
  const char* name;
  core::CardState first, second;
  core::Rarity firstRarity, secondRarity;
  std::vector<std::int32_t> learnable;  // one of these is learned; empty: the all-learned hint
};

// Runs one random learning call against an atlas with two cards, whose states and rarities come
// from the parameter.
class SkillBookLearnAtRandom : public SkillBook, public ::testing::WithParamInterface<LearnAtRandomCase> {
 protected:
  // Card 0 stands for spell 13 and card 1 for spell 14. The atlas finds a card's state by the
  // spells prefix followed by the card's name, so the names given here and the keys set below must
  // match.
  void MakeAtlas() {
    const LearnAtRandomCase& c = GetParam();
    In(0, [&] {
      const std::pair<core::CardState, core::Rarity> looks[] = {{c.first, c.firstRarity}, {c.second, c.secondRarity}};
      for (int i = 0; i < 2; ++i) {
        auto card = std::make_shared<core::SpellCard>();
        card->name = "Spell" + std::to_string(i);
        card->rarity = looks[i].second;
        card->spell = Spell(0, kFirstLearnable + i).skillDescription;
        spellCards.cards.push_back(card);
      }
      auto& atlas = engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
      heroes::AtlasCards cards;
      cards.spells = &spellCards;
      atlas.SetCards(cards);
      // A rare spell never passes its roll.
      atlas.SetRareChances(0.5f, 0.0f, 0.5f);
      for (int i = 0; i < 2; ++i) {
        atlas.SetCardState(std::string(heroes::AtlasController::spellsPrefix) + "Spell" + std::to_string(i),
                           static_cast<int>(looks[i].first));
      }
    });
  }
  // A missing HUD, a missing panel and a hidden panel all give the same answer, so this tells only
  // whether a hint is visible, not why it is absent.
  std::string HintShown() {
    return In(0, [&]() -> std::string {
      const hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
      const engine::Transform* panel = hud ? hud->transform().Find("SafeArea/HintPanel") : nullptr;
      if (!panel || !panel->gameObject().activeSelf()) return "";
      return panel->Find("Text")->gameObject().GetComponent<engine::Text>()->text();
    });
  }
  // A member, not a local of MakeAtlas, because the atlas is given its address and is used after
  // that function has returned.
  core::CardsDataBase spellCards;
};

TEST_P(SkillBookLearnAtRandom, LearnsOneOpenSpellPreferringThoseThatPassTheirRarityRoll) {
  MakeAtlas();
  BookAnnouncements seen;
  In(0, [&] {
    seen.Listen();
    SkillController::LearnRandomSkill();
    seen.subs.Clear();
  });
  std::vector<std::int32_t> learned;
  In(0, [&] {
    for (const std::int32_t id : LearnableIds()) {
      if (Spell(0, id).isActive) learned.push_back(id);
    }
  });
  const std::vector<std::int32_t>& learnable = GetParam().learnable;
  // With both cards closed nothing may be learned or announced, and the player gets the hint that
  // is also shown when every spell is known.
  if (learnable.empty()) {
    EXPECT_TRUE(learned.empty());
    EXPECT_TRUE(seen.learned.empty());
    EXPECT_EQ(HintShown(), "You have learned every spell");
    return;
  }
  ASSERT_EQ(learned.size(), 1u);
  // The choice is random, so the test accepts any id in the list but insists on exactly one. Where
  // both spells qualify, either result passes.
  EXPECT_NE(std::find(learnable.begin(), learnable.end(), learned.front()), learnable.end()) << learned.front();
  EXPECT_EQ(seen.learned.size(), 1u);
  EXPECT_EQ(HintShown(), "");
}

constexpr std::int32_t kLearnCardSpell0 = 13, kLearnCardSpell1 = 14;  // the first two learnable spells
// In the first case only spell 14 is open. In the second, spell 13 is open but rare and fails its
// roll, leaving 14, whose known state also counts as open. In the third, both fail the roll and
// the choice falls back to all open spells, so 13 or 14 may come. In the last, nothing is open and
// the list is empty.
INSTANTIATE_TEST_SUITE_P(
    Cards, SkillBookLearnAtRandom,
    ::testing::Values(
        LearnAtRandomCase{"OneOfTwoClosed", core::CardState::close, core::CardState::open, core::Rarity::regular,
                          core::Rarity::regular, {kLearnCardSpell1}},
        LearnAtRandomCase{"RareMissesItsRoll", core::CardState::open, core::CardState::known, core::Rarity::rare,
                          core::Rarity::regular, {kLearnCardSpell1}},
        LearnAtRandomCase{"AllRareNonePassing", core::CardState::open, core::CardState::open, core::Rarity::rare,
                          core::Rarity::rare, {kLearnCardSpell0, kLearnCardSpell1}},
        LearnAtRandomCase{"AllClosed", core::CardState::close, core::CardState::close, core::Rarity::regular,
                          core::Rarity::regular, {}}),
    [](const ::testing::TestParamInfo<LearnAtRandomCase>& info) { return std::string(info.param.name); });

// The pet call, the pet improvement and the decoy reach a run through their shipped atlas cards:
// with only those cards open, random learning teaches exactly those three.
TEST_F(SkillBook, TheShippedCardsOfThePetCallPetImprovementAndDecoyLetRandomLearningTeachThem) {
  const std::set<std::string> expected = {"CallWolf", "ImprovePets", "ArcaneCopy"};
  In(0, [&] {
    auto& atlas = engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
    heroes::AtlasCards cards;
    cards.spells = &core::CardsDataBase::Spells();
    atlas.SetCards(cards);
    // A rare chance of 1 lets a rare card pass its roll, unlike the 0 used in the parameterised
    // cases.
    atlas.SetRareChances(0.5f, 1.0f, 0.5f);
    for (const auto& card : core::CardsDataBase::Spells().cards) {
      // The database holds cards through a base type, so a card that is no spell card, or that has
      // no spell attached, is passed over.
      const auto* spell = dynamic_cast<const core::SpellCard*>(card.get());
      if (spell && spell->spell && expected.count(spell->spell->name)) {
        atlas.SetCardState(std::string(heroes::AtlasController::spellsPrefix) + card->name,
                           static_cast<int>(core::CardState::open));
      }
    }
  });
  BookAnnouncements seen;
  In(0, [&] {
    seen.Listen();
    // One call more than there are open cards. The fourth has nothing left to teach, so the count
    // of announcements must still be three.
    for (std::size_t i = 0; i < expected.size() + 1; ++i) SkillController::LearnRandomSkill();
    seen.subs.Clear();
  });
  std::set<std::string> learned;
  In(0, [&] {
    for (const std::int32_t id : LearnableIds()) {
      if (Spell(0, id).isActive) learned.insert(Spell(0, id).skillDescription->name);
    }
  });
  EXPECT_EQ(learned, expected);
  EXPECT_EQ(seen.learned.size(), expected.size());
}

// A perk effect that tells whether the hero was alive when it came.
class AliveCheckEffect final : public effects::GameEffect {
 public:
  void Apply(engine::GameObject& hero, engine::GameObject*, engine::GameObject*, const std::any&) const override {
    ++applied;
    const player::Health* health = player::Health::GetHealth(&hero);
    // A hero without a health component counts as not alive, so the later check fails for a
    // missing component as well as for a dead hero.
    aliveWhenApplied = health && !health->isDead();
  }
  // Mutable because Apply is const in the effect interface, yet this effect has to record its
  // calls.
  mutable int applied = 0;
  mutable bool aliveWhenApplied = false;
};

// The perk effects and the panels' announcements of a hero's start perks.
struct PerkEffectsSeen {
  // Keeps the pointer itself, so the test can tell by address which effect object was announced.
  void OnSkillEffect(const effects::GameEffect* const& effect) { skillEffects.push_back(effect); }
  void OnPerk(const perks::PerkApplyEventArgs& args) { perkNames.push_back(args.effectName); }
  std::vector<const effects::GameEffect*> skillEffects;
  std::vector<std::string> perkNames;
  core::Subscriptions subs;
};

// One perk effect amplifies a skill and the other only records the hero's state, which separates
// what happens immediately from what has to wait for the spawn.
TEST_F(SkillBook, StartPerkSkillsBringTheirPerkEffectsAtHeroCreation) {
  effects::AddSkillAmplifyEffect amplify;
  amplify.effectName = "tkTripleShot";
  amplify.amplifier = static_cast<std::int32_t>(skills::SkillAmplifiers::trippleProjectile);
  AliveCheckEffect onHero;
  onHero.effectName = "tkStrongStart";
  skills::CastProjectileSkillDescription amplified, withEffect;
  // The descriptions hold plain pointers to the effects. All of them are locals of the test, so
  // they last through the steps that follow.
  amplified.perkEffect = &amplify;
  withEffect.perkEffect = &onHero;

  PerkEffectsSeen seen;
  In(1, [&] {
    seen.subs.Add<core::OnStartSkillAmplifyApplyEffect>(&seen, &PerkEffectsSeen::OnSkillEffect);
    seen.subs.Add<perks::PerkApplyEvent>(&seen, &PerkEffectsSeen::OnPerk);
    auto& store = engine::GameObject::Create("Items").AddComponent<items::Items>();
    // The order of these two calls is the order in which the announcements are expected further
    // down.
    store.AddProjectileSkillPerk(&amplified);
    store.AddProjectileSkillPerk(&withEffect);
    engine::GameObject* created = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "tkAngel");
    // As the run's hero creation does, before the hero's spawn has finished.
    int perkCounter = 0;
    perks::RunStartPerks::Apply(*created, perkCounter);
    // The amplifier marks its skill at once; the other effect waits for the hero's spawn.
    EXPECT_TRUE(created->GetComponent<skills::SkillAmplifier>()->IsSkillContainsAmplify(&amplified, skills::SkillAmplifiers::trippleProjectile));
    // Still zero straight after the perks are applied, although the effect's announcement is
    // already among those recorded. Applying it now would reach a hero that has not finished
    // spawning.
    EXPECT_EQ(onHero.applied, 0);
  });
  EXPECT_EQ(seen.skillEffects, (std::vector<const effects::GameEffect*>{&amplify, &onHero}));
  EXPECT_EQ(seen.perkNames, (std::vector<std::string>{"tkTripleShot", "tkStrongStart"}));
  ASSERT_TRUE(room.RunUntil([&] { return onHero.applied > 0; }, 3.0));
  // The wait above ends at the first application. This extra time would expose a second one, which
  // the exact count of 1 then rules out.
  Wait(0.5);
  EXPECT_EQ(onHero.applied, 1);
  EXPECT_TRUE(onHero.aliveWhenApplied);
  In(1, [&] { seen.subs.Clear(); });
}

// Asks the fixture for a third client, which stays outside the room until the test lets it join.
class SkillBookWithNewcomer : public SkillFixture {
 protected:
  SkillBookWithNewcomer() : SkillFixture("tkAngel", 3) {}
};

TEST_F(SkillBookWithNewcomer, ANewcomerReceivesEveryFilledSlotOfEveryHero) {
  // Spell 3, Hellfire, goes into the slot before the third client joins, so that client cannot
  // have received this call live and has to be told of the slot afterwards.
  In(0, [&] {
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All,
                                                                                          SkillController::advanceSlotId, 3);
  });
  Wait(0.5);
  room.client(2).JoinRoom("level_0");
  ASSERT_TRUE(room.RunUntil([&] { return room.client(2).inRoom(); }));
  In(2, [&] { run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "tkDemon"); });
  // Each link may still be missing while the newcomer catches up: the hero's view, its skill
  // controller or the skill in the slot. Any gap gives null, so the wait below simply keeps
  // trying.
  const auto filled = [&](std::int32_t index) {
    return In(2, [&]() -> const skills::SkillDescription* {
      const realtime::NetworkView* view = room.client(2).FindView(heroId);
      const auto* skills = view ? view->GetComponent<SkillController>() : nullptr;
      const skills::Skill* skill = skills ? skills->slot(index) : nullptr;
      return skill ? skill->description() : nullptr;
    });
  };
  ASSERT_TRUE(room.RunUntil([&] { return filled(SkillController::advanceSlotId) != nullptr; }));
  // The main slot was filled when the hero was created and the other by a later call, so the two
  // checks cover both origins.
  EXPECT_EQ(filled(SkillController::mainSlotId), skills::SkillDescriptions::Get().Find("HolyBolt"));
  EXPECT_EQ(filled(SkillController::advanceSlotId), skills::SkillDescriptions::Get().Find("Hellfire"));
}

}  // namespace
}  // namespace player_tests
