/*
 * Checks the dark trader, who teaches a hero one advanced spell, and the voice volume that greets
 * the first hero to walk in. The trader tests run two clients in a room: the master places a
 * trader, client 0's hero walks up and presses the prompt, and after a delay the spell book, the
 * analytics events, the log and the trader's visible parts are read on one or both clients.
 * Whether the lesson has been used is kept per client and outlasts a single trader, so the order
 * of lessons within a test matters. The voice tests need no room and move walkers through a
 * trigger sphere in one world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/RealtimeClient.h"
#include "services/AnalyticsSdk.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/data/SpellCard.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/build/ContentTemplates.h"
#include "src/dungeon/traders/DarkTraderController.h"
#include "src/dungeon/traders/DarkTraderSpeech.h"
#include "src/dungeon/traders/DarkVoiceCollider.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/effects/fx/DarkVoice.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/AttentionMark.h"
#include "src/player/PlayerInteractController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"
#include "src/skills/core/UISpellInfo.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"
#include "tests/support/TestWorld.h"

namespace player_tests {
namespace {

using dungeon::DarkTraderController;

// Tests count this text in the log, so it has to agree with what the controller writes. The hero's
// name in it is also the owner name that makes a spell the hero's own.
constexpr const char* kNothingToTeach =
    "DarkTraderController: no opened advanced spell for the hero \"Angel\"; nothing is taught and the trader stays";

// The angel of client 0 and the level's dark traders, placed by the master, a copy on each client.
class DarkTraderFixture : public SkillFixture {
 protected:
  // Both clients need the templates before a trader can be created from its template name, and the
  // interact action needs its key before Use can press it.
  DarkTraderFixture() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        dungeon::RegisterContentTemplates(core::LevelDefinition{});
        engine::InputActions::Get().AddAction(player::PlayerInteractController::kInteractAction, engine::KeyCode::E);
      });
    }
  }

  // The master's trader at that place, once both clients have it.
  void PlaceTrader(engine::Vector3 at) {
    In(0, [&] { realtime::RealtimeClient::Get().InstantiateSceneObject(DarkTraderController::kTemplate, at, engine::Quaternion(1, 0, 0, 0)); });
    ASSERT_TRUE(room.RunUntil([&] { return Trader(0, at) && Trader(1, at); }));
    // Gives the new copies a moment to run on both clients before their mark and prompt are read.
    Wait(0.1);
  }
  // Traders are told apart by where they stand, so two of them in one test must be placed more
  // than 0.01 apart. The result is null while this client has no copy yet, which PlaceTrader
  // relies on when it waits.
  DarkTraderController* Trader(int client, engine::Vector3 at) {
    return In(client, [&]() -> DarkTraderController* {
      for (DarkTraderController* trader : engine::FindObjectsOfType<DarkTraderController>(true)) {
        if (glm::distance(trader->transform().position(), at) < 0.01f) return trader;
      }
      return nullptr;
    });
  }
  // Takes a path below the trader, such as Interact/Conversation. A part that is missing and a
  // part hidden by an inactive parent both count as not shown.
  bool Shown(int client, engine::Vector3 at, const char* child) {
    return In(client, [&] {
      const engine::Transform* part = Trader(client, at)->transform().Find(child);
      return part && part->gameObject().activeInHierarchy();
    });
  }
  // Asks the mark for its own state, not whether its object is active, so a mark that is present
  // but switched off reads as false.
  bool MarkShown(int client, engine::Vector3 at) {
    return In(client, [&] {
      const engine::Transform* mark = Trader(client, at)->transform().Find("AttentionMark");
      return mark && mark->GetComponent<hud::AttentionMark>()->isShown();
    });
  }
  // The prompt can be used when its object is active and the zone itself is switched on. False
  // does not tell which of the two is lacking; Shown on Interact does.
  bool Armed(int client, engine::Vector3 at) {
    return In(client, [&] {
      const auto* zone = Trader(client, at)->transform().Find("Interact")->GetComponent<dungeon::VendorInteract>();
      return zone->gameObject().activeInHierarchy() && zone->isActive();
    });
  }
  // What the trader's speech says, as a term.
  std::string Speech(int client, engine::Vector3 at) {
    return In(client, [&] {
      return Trader(client, at)->transform().Find("Interact/Conversation")->GetComponent<dungeon::DarkTraderSpeech>()->term();
    });
  }
  // Client 0's player walks its hero to the trader and uses its prompt.
  void Use(engine::Vector3 at) {
    // The hero is moved first and given time for the physics to notice it in the zone. The key is
    // then held for a moment and released, so that a later call counts as a new press.
    In(0, [&] { Hero(0).transform().set_position(at); });
    Wait(0.2);
    In(0, [] { engine::InputState::Get().PressKey(engine::KeyCode::E); });
    Wait(0.1);
    In(0, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::E); });
  }
  // Takes the hero well clear of the places where the tests put traders, so that the next Use
  // enters the zone anew.
  void WalkAway() {
    In(0, [&] { Hero(0).transform().set_position(engine::Vector3(0, 0, -20)); });
    Wait(0.2);
  }
  // The spells the hero's book on that client holds learned beyond those it started with.
  std::set<std::int32_t> Learned(int client) {
    // Start skills are left out, as are active spells that cannot be learned, so the set is empty
    // until a lesson succeeds and its size is the number of lessons.
    return In(client, [&] {
      std::set<std::int32_t> learned;
      for (const skills::UISpellInfo& info : On<skills::SkillController>(client).SpellDataBase()) {
        if (info.isActive && !info.isStartSkill && info.canLearn) learned.insert(info.ID);
      }
      return learned;
    });
  }
  std::vector<services::AnalyticsSdk::Call> Reported() {
    return In(0, [] { return services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "DarksSpellLearned"); });
  }
  // Client 0's atlas over these spell cards, each open or closed.
  void MakeAtlas(const std::vector<std::pair<std::string, bool>>& cards) {
    // Cards are collected first, then handed to the atlas, and their states are set last, under
    // the key made of the spell prefix and the skill's name, with 1 for open and 0 for closed.
    In(0, [&] {
      for (const auto& [skill, open] : cards) {
        auto card = std::make_shared<core::SpellCard>();
        card->name = skill;
        card->spell = skills::SkillDescriptions::Get().Find(skill);
        spellCards.cards.push_back(card);
      }
      auto& atlas = engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
      atlas.SetCards({.spells = &spellCards});
      for (const auto& [skill, open] : cards) atlas.SetCardState(heroes::AtlasController::spellsPrefix + skill, open ? 1 : 0);
    });
  }

  // The atlas is given the address of this list, so it lives in the fixture and not in MakeAtlas,
  // whose locals are gone before the trader asks for a card.
  core::CardsDataBase spellCards;
};

// Follows one lesson from prompt to silence, then tries a second trader. No atlas is made here and
// a spell is still expected, so missing cards do not block the lesson.
TEST_F(DarkTraderFixture, TeachesTheOwnHeroOneOpenedAdvancedSpellOnceAndALaterTraderCannotBeUsed) {
  const engine::Vector3 first(0, 0, 12);
  PlaceTrader(first);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(MarkShown(i, first)) << i;
    EXPECT_TRUE(Armed(i, first)) << i;
  }
  Use(first);
  // Stops halfway through the delay, when the mark is already gone but nothing has been taught.
  // The full delay waited afterwards takes the total safely past the moment of the lesson.
  Wait(DarkTraderController::kConversationDelay / 2);
  EXPECT_TRUE(Learned(0).empty()) << "the trader talks a moment first";
  EXPECT_FALSE(MarkShown(0, first));
  Wait(DarkTraderController::kConversationDelay);

  const std::set<std::int32_t> learned = Learned(0);
  ASSERT_EQ(learned.size(), 1u);
  // The spell is drawn from several candidates, so the test looks up whichever id was learned and
  // checks its slot and its reported name instead of expecting a fixed spell.
  const skills::UISpellInfo* taught = skills::UISpellDatabase::GetByID(skills::UISpellDatabase::Get().spells(), *learned.begin());
  ASSERT_NE(taught, nullptr);
  EXPECT_EQ(taught->spellType, skills::SpellSlot::advance);
  const auto reported = Reported();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].params, (engine::Json{{"spell", taught->skillDescription->name}}));
  EXPECT_TRUE(Shown(0, first, "Interact/Conversation"));
  EXPECT_EQ(Speech(0, first), "tkDarkTraderSpeech");
  EXPECT_FALSE(Armed(0, first));
  // The used flag is read without a trader instance, but inside a client's context: it is true
  // here and still false on client 1 further down.
  EXPECT_TRUE(In(0, [] { return DarkTraderController::used(); }));
  // The lesson is the player's alone: the other client's copies of the trader and of the hero are untouched.
  EXPECT_TRUE(MarkShown(1, first));
  EXPECT_TRUE(Armed(1, first));
  EXPECT_TRUE(Learned(1).empty());
  EXPECT_FALSE(In(1, [] { return DarkTraderController::used(); }));

  // The speech outlasts the lesson, so the prompt with the conversation inside it is checked again
  // after the talking time has run out.
  Wait(DarkTraderController::kConversationTime);
  EXPECT_FALSE(Shown(0, first, "Interact")) << "the prompt goes once the trader has talked";

  WalkAway();
  const engine::Vector3 second(12, 0, 0);
  // Placed after the lesson and away from the first spot, so the lookup by position cannot return
  // the old trader. Client 0's copy has to come up without mark or prompt from the start.
  PlaceTrader(second);
  EXPECT_FALSE(MarkShown(0, second));
  EXPECT_FALSE(Shown(0, second, "Interact"));
  EXPECT_TRUE(MarkShown(1, second)) << "the other player has not met a dark trader yet";
  Use(second);
  // Waits longer than the first lesson needed, so a lesson wrongly started by this press would
  // have ended by now. The same set and a single event then show that nothing happened.
  Wait(DarkTraderController::kConversationDelay + 0.5);
  EXPECT_EQ(Learned(0), learned);
  EXPECT_EQ(Reported().size(), 1u);
  EXPECT_FALSE(Shown(0, second, "Interact/Conversation"));
}

// A lesson that finds no spell must not use up the trader. With these four cards closed no
// candidate is left, so the trader speaks its other line, logs the reason and later returns to its
// waiting state.
TEST_F(DarkTraderFixture, WithNoSpellToTeachTheTraderTeachesNothingLogsAndStaysUsable) {
  MakeAtlas({{"Fireball", false}, {"ChainLightning", false}, {"Meteor", false}, {"Earthquake", false}});
  // Recording begins before the trader is placed, so the count covers its whole life: 1 after the
  // first request and 2 after the second.
  testing_support::LogRecord log(room.ctx(0));
  const engine::Vector3 at(0, 0, 12);
  PlaceTrader(at);
  Use(at);
  Wait(DarkTraderController::kConversationDelay + 0.1);
  EXPECT_TRUE(Learned(0).empty());
  EXPECT_EQ(log.Count(kNothingToTeach), 1);
  EXPECT_TRUE(Shown(0, at, "Interact/Conversation"));
  EXPECT_EQ(Speech(0, at), "tkDarkTraderNoLesson") << "it tells the hero it has nothing to teach";
  EXPECT_FALSE(In(0, [] { return DarkTraderController::used(); }));
  // After the talk, mark and prompt are back and the conversation is hidden, the reverse of a
  // successful lesson, where the prompt disappears for good.
  Wait(DarkTraderController::kConversationTime);
  EXPECT_TRUE(MarkShown(0, at));
  EXPECT_TRUE(Armed(0, at));
  EXPECT_FALSE(Shown(0, at, "Interact/Conversation"));

  WalkAway();
  Use(at);
  Wait(DarkTraderController::kConversationDelay + 0.1);
  EXPECT_EQ(log.Count(kNothingToTeach), 2) << "the trader can be asked again";
  EXPECT_TRUE(Reported().empty());
}

// The lesson's candidates, one spell at a time: each of these is never taught; then the own hero's
// advanced spell among another hero's is.
TEST_F(DarkTraderFixture, TheLessonDrawsOnlyAnOpenedLearnableAdvancedSpellOfNoOtherHero) {
  const std::vector<skills::UISpellInfo>& game = skills::UISpellDatabase::Get().spells();
  // Returns a copy, so the owner, slot and start flags changed below leave the shared spell
  // database as it was.
  const auto spell = [&](std::int32_t id) { return *skills::UISpellDatabase::GetByID(game, id); };
  // Among these cards just Meteor is closed. The other spells are open, so each rejected case
  // fails for the reason it names and not because of its card.
  MakeAtlas({{"Fireball", true}, {"FrostNova", true}, {"ChainLightning", true}, {"Meteor", false}, {"Earthquake", true},
             {"Hellfire", true}});
  skills::UISpellInfo otherHeros = spell(13);  // Fireball, advanced
  otherHeros.spellOwner = "Mage";
  skills::UISpellInfo startSkill = spell(15);  // Chain Lightning, advanced
  startSkill.isStartSkill = true;
  skills::UISpellInfo unlearnable = spell(3);  // Hellfire, made advanced
  // Without this change the slot alone would rule the spell out, and the case would say nothing
  // about whether it can be learned.
  unlearnable.spellType = skills::SpellSlot::advance;
  skills::UISpellInfo ownHeros = spell(20);  // Earthquake, advanced
  ownHeros.spellOwner = "Angel";
  struct Case {
    const char* what;
    std::vector<skills::UISpellInfo> spells;
  };
  const std::vector<Case> untaught{
      {"another hero's spell", {otherHeros}},
      {"a support spell", {spell(14)}},
      {"a start skill", {startSkill}},
      {"a spell that cannot be learned", {unlearnable}},
      {"a spell closed in the atlas", {spell(16)}},
      {"no spell at all", {}},
  };
  testing_support::LogRecord log(room.ctx(0));
  // Runs the draw without room, prompt or delay on a temporary trader: Setup supplies a trigger
  // and the spell list, InitDark prepares it, and GetSkill returns the taught spell or null. The
  // list is passed by address, so it has to live until the call ends.
  const auto teach = [&](const std::vector<skills::UISpellInfo>& spells) {
    return In(0, [&] {
      engine::GameObject& go = engine::GameObject::Create("TestDarkTrader");
      auto& trader = go.AddComponent<DarkTraderController>();
      trader.Setup({&go.AddComponent<dungeon::VendorTrigger>()}, &spells);
      trader.InitDark();
      const skills::UISpellInfo* taught = trader.GetSkill();
      engine::Destroy(go);
      // Reduces the result to the spell's id, or to nothing when no spell was taught, so cases can
      // be compared by value.
      return taught ? std::optional<std::int32_t>(taught->ID) : std::nullopt;
    });
  };
  // One log serves all cases, so the expected count is a running total: each refusal must add
  // exactly one message.
  int logged = 0;
  for (const Case& c : untaught) {
    EXPECT_EQ(teach(c.spells), std::nullopt) << c.what;
    EXPECT_EQ(log.Count(kNothingToTeach), ++logged) << c.what;
    // A refusal must leave the flag unset. If it were set, the following cases would be refused
    // because of the flag and would no longer test their own reason.
    EXPECT_FALSE(In(0, [] { return DarkTraderController::used(); })) << c.what;
  }
  EXPECT_TRUE(Learned(0).empty());
  // Comes after the refusals because success sets the flag for good. With one eligible spell among
  // the two, the random draw can give nothing but 20.
  EXPECT_EQ(teach({otherHeros, ownHeros}), std::optional<std::int32_t>(20));
  EXPECT_EQ(Learned(0), (std::set<std::int32_t>{20}));
  // The same spell that was just accepted is refused by a new trader, which shows that the limit
  // belongs to the client and not to the trader object.
  EXPECT_EQ(teach({ownHeros}), std::nullopt) << "one lesson while the client runs";
}

// The trader's voice volume with a hero and a mob walking about it.
class DarkVoiceFixture : public ::testing::Test {
 protected:
  // Builds a trader at the origin with a trigger sphere of radius 3 as its child, the voice on the
  // trader and the entry handler on the sphere. Layers are registered before objects are put on
  // them, and the collider exists before Setup connects the voice to it.
  DarkVoiceFixture() {
    engine::PhysicsLayers::Register();
    for (const char* phrase : {"phraseA", "phraseB", "phraseC"}) engine::AudioManager::Get().AddItem({.name = phrase, .clipLength = 2});
    engine::GameObject& trader = engine::GameObject::Create("DarkTrader");
    engine::GameObject& volume = engine::GameObject::Create("Voice", &trader.transform());
    volume.set_layer(engine::PhysicsLayers::Triggers);
    auto& sphere = volume.AddComponent<engine::SphereCollider>();
    sphere.set_radius(3.0f);
    sphere.set_isTrigger(true);
    collider = &volume.AddComponent<dungeon::DarkVoiceCollider>();
    voice = &trader.AddComponent<effects::DarkVoice>();
    voice->Setup({"phraseA", "phraseB", "phraseC"}, collider);
    hero = &Walker("Hero", engine::PhysicsLayers::Player);
    mob = &Walker("Mob", engine::PhysicsLayers::Mob);
    world.Step();
  }
  // Walkers start 10 away from the centre, outside the radius of 3, so the first step does not
  // count as an entry. The layer is what sets the hero apart from the mob.
  engine::GameObject& Walker(const char* name, int layer) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.set_layer(layer);
    go.transform().set_position(engine::Vector3(10, 0, 0));
    go.AddComponent<engine::CharacterController>();
    return go;
  }
  // Goes to the centre and out again, with time after each move for the physics to see it. Without
  // the way out, a second visit would not be a new entry.
  void Visit(engine::GameObject& walker) {
    walker.transform().set_position(engine::Vector3(0, 0, 0));
    world.RunFor(0.1);
    walker.transform().set_position(engine::Vector3(10, 0, 0));
    world.RunFor(0.1);
  }

  // The world is declared before the scope because members are built in that order: the scope
  // needs the world's client, and on destruction it ends before the world does.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  dungeon::DarkVoiceCollider* collider = nullptr;
  effects::DarkVoice* voice = nullptr;
  engine::GameObject* hero = nullptr;
  engine::GameObject* mob = nullptr;
};

// The handler waits until a hero enters. A mob leaves it in place, the first hero uses it up, and
// later visits find none.
TEST_F(DarkVoiceFixture, TheFirstHeroToWalkInDrawsOnePhraseSilentlyAndLaterEntriesDrawNone) {
  ASSERT_TRUE(collider->hasOnColliderEnter());
  Visit(*mob);
  EXPECT_EQ(voice->phraseIndex(), std::nullopt) << "only heroes are greeted";
  EXPECT_TRUE(collider->hasOnColliderEnter());

  Visit(*hero);
  ASSERT_TRUE(voice->phraseIndex().has_value());
  // The index counts from 0, so three phrases allow 0, 1 and 2.
  EXPECT_LT(*voice->phraseIndex(), 3u);
  EXPECT_FALSE(collider->hasOnColliderEnter());
  EXPECT_TRUE(engine::FindObjectsOfType<engine::PlayingSound>(true).empty()) << "the voice plays no sound";

  const auto drawn = voice->phraseIndex();
  // Comparing the phrase alone would miss a second draw that happened to pick the same one, so the
  // state of the random generator is compared as well.
  const auto state = engine::Random::state();
  Visit(*hero);
  EXPECT_EQ(voice->phraseIndex(), drawn);
  EXPECT_EQ(engine::Random::state(), state) << "a later entry draws nothing";
}

TEST_F(DarkVoiceFixture, ADestroyedVoiceLeavesTheVolumeWithoutItsHandler) {
  // Destroys the voice component and leaves the volume standing. After a step the collider must
  // have no handler, since an entry would otherwise call into a voice that is gone.
  engine::Destroy(*voice);
  world.Step();
  EXPECT_FALSE(collider->hasOnColliderEnter());
}

}  // namespace
}  // namespace player_tests
