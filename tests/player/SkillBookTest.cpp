#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "realtime/NetworkView.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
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
  void OnSlot(core::SkillSlotChangedEventArgs* const& args) { slots.emplace_back(args->spellInfo->ID, args->slotId); }
  void OnState(core::SkillStateChengedEventArgs* const& args) { states.emplace_back(args->spellInfo->ID, args->state); }
  void OnLearned(core::LearnSkillEventArgs* const& args) { learned.push_back(args->name); }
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

class SkillBook : public SkillFixture {
 protected:
  SkillController& Skills(int client) { return On<SkillController>(client); }
  const skills::UISpellInfo& Spell(int client, std::int32_t id) {
    for (const skills::UISpellInfo& info : Skills(client).SpellDataBase()) {
      if (info.ID == id) return info;
    }
    throw std::logic_error("no spell " + std::to_string(id));
  }
  const skills::SkillDescription* SlotSkill(int client, std::int32_t index) {
    return In(client, [&]() -> const skills::SkillDescription* {
      const skills::Skill* skill = Skills(client).slot(index);
      return skill ? skill->description() : nullptr;
    });
  }
  void ApplyToAll(std::int32_t index, std::int32_t spellId) {
    In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, spellId); });
    ASSERT_TRUE(room.RunUntil([&] { return SlotSkill(1, index) == Spell(0, spellId).skillDescription; }));
  }
  static const skills::SkillDescription* Described(const char* name) { return skills::SkillDescriptions::Get().Find(name); }

  static constexpr std::int32_t kHolyBolt = 2;  // the angel's main skill
  static constexpr std::int32_t kHellfire = 3;
  static constexpr std::int32_t kFirstLearnable = 13;
  static constexpr std::int32_t kLearnables = 8;
};

TEST_F(SkillBook, LearningAtRandomFillsOnlyTheOwnHerosBookUntilEverySpellIsKnown) {
  testing_support::LogRecord log(room.ctx(0));
  BookAnnouncements seen;
  In(0, [&] {
    seen.Listen();
    for (int i = 0; i < kLearnables; ++i) SkillController::LearnRandomSkill();
    EXPECT_TRUE(Skills(0).IsAllSkillsLearned());
    SkillController::LearnRandomSkill();
  });
  EXPECT_EQ(seen.learned.size(), static_cast<std::size_t>(kLearnables));
  EXPECT_EQ(std::set<std::string>(seen.learned.begin(), seen.learned.end()).size(), seen.learned.size());
  EXPECT_EQ(log.Count("You have learned every spell"), 1);
  In(0, [&] {
    for (std::int32_t id = kFirstLearnable; id < kFirstLearnable + kLearnables; ++id) {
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
    for (std::int32_t id = kFirstLearnable; id < kFirstLearnable + kLearnables; ++id) EXPECT_FALSE(Spell(1, id).isActive) << id;
  });
  In(0, [&] { seen.subs.Clear(); });
}

TEST_F(SkillBook, ForgettingTakesALearnedSpellOutOfItsSlotOnEveryClientButNeverTheMainSkill) {
  EXPECT_EQ(In(0, [&] { return Skills(0).RemoveRandomLearnedSkill(); }), std::nullopt);
  In(0, [&] { Skills(0).LearnThatSkill(Spell(0, kHellfire)); });
  ApplyToAll(SkillController::advanceSlotId, kHellfire);
  EXPECT_EQ(In(0, [&] { return Skills(0).RemoveRandomLearnedSkill(); }), std::optional<std::string>("Hellfire"));
  ASSERT_TRUE(room.RunUntil([&] { return SlotSkill(1, SkillController::advanceSlotId) == nullptr; }));
  EXPECT_EQ(SlotSkill(0, SkillController::advanceSlotId), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(SlotSkill(i, SkillController::mainSlotId), Described("HolyBolt")) << i;
  In(0, [&] {
    EXPECT_FALSE(Spell(0, kHellfire).isActive);
    EXPECT_TRUE(Spell(0, kHolyBolt).isActive);
    EXPECT_EQ(Skills(0).RemoveRandomLearnedSkill(), std::nullopt);
  });
}

TEST_F(SkillBook, APassiveSkillIsHeldApartFromTheSlotsOnEveryClientOnceUntilRemoved) {
  testing_support::LogRecord log(room.ctx(1));
  In(0, [&] { Skills(0).ApplyPassiveSkill(kHolyBolt); });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return Skills(1).passiveSkill(kHolyBolt) != nullptr; }); }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] { EXPECT_TRUE(Skills(i).IsPassiveSkillActive(Described("HolyBolt"))) << i; });
    // Its description left the main slot.
    EXPECT_EQ(SlotSkill(i, SkillController::mainSlotId), nullptr) << i;
  }
  In(0, [&] {
    Skills(0).ApplyPassiveSkill(kHolyBolt);
    Skills(0).RemovePassiveSkill(kHolyBolt);
    Skills(0).RemovePassiveSkill(kHolyBolt);
  });
  ASSERT_TRUE(room.RunUntil([&] { return log.Count("Passive skill with ID: 2 not found") == 1; }));
  EXPECT_EQ(log.Count("passiveSkills.ContainsKey: 2"), 1);
  for (int i = 0; i < 2; ++i) In(i, [&] { EXPECT_FALSE(Skills(i).IsPassiveSkillActive(Described("HolyBolt"))) << i; });
  // Only the hero's owner sends.
  In(1, [&] { Skills(1).ApplyPassiveSkill(kHellfire); });
  Wait(0.5);
  for (int i = 0; i < 2; ++i) In(i, [&] { EXPECT_EQ(Skills(i).passiveSkill(kHellfire), nullptr) << i; });
}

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
  EXPECT_EQ(seen.states, (std::vector<std::pair<std::int32_t, bool>>{{kHolyBolt, false}, {kHellfire, true}}));
}

TEST_F(SkillBook, TheRunDirectorsHeroAnnouncesItsSlotsAndItsLearnableBook) {
  BookAnnouncements seen;
  In(0, [&] {
    Skills(0).LearnThatSkill(Spell(0, kFirstLearnable));
    seen.Listen();
    run::GameManager::Get().SetPlayer(Hero(0));
    seen.subs.Clear();
  });
  EXPECT_EQ(seen.slots, (std::vector<std::pair<std::int32_t, int>>{{kHolyBolt, 0}}));
  ASSERT_EQ(seen.states.size(), static_cast<std::size_t>(kLearnables));
  for (int i = 0; i < kLearnables; ++i) EXPECT_EQ(seen.states[i], std::pair(kFirstLearnable + i, i == 0));
}

class SkillBookWithNewcomer : public SkillFixture {
 protected:
  SkillBookWithNewcomer() : SkillFixture("tkAngel", 3) {}
};

TEST_F(SkillBookWithNewcomer, ANewcomerReceivesEveryFilledSlotOfEveryHero) {
  In(0, [&] {
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All,
                                                                                          SkillController::advanceSlotId, 3);
  });
  Wait(0.5);
  room.client(2).JoinRoom("level_0");
  ASSERT_TRUE(room.RunUntil([&] { return room.client(2).inRoom(); }));
  In(2, [&] { run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "tkDemon"); });
  const auto filled = [&](std::int32_t index) {
    return In(2, [&]() -> const skills::SkillDescription* {
      const realtime::NetworkView* view = room.client(2).FindView(heroId);
      const auto* skills = view ? view->GetComponent<SkillController>() : nullptr;
      const skills::Skill* skill = skills ? skills->slot(index) : nullptr;
      return skill ? skill->description() : nullptr;
    });
  };
  ASSERT_TRUE(room.RunUntil([&] { return filled(SkillController::advanceSlotId) != nullptr; }));
  EXPECT_EQ(filled(SkillController::mainSlotId), skills::SkillDescriptions::Get().Find("HolyBolt"));
  EXPECT_EQ(filled(SkillController::advanceSlotId), skills::SkillDescriptions::Get().Find("Hellfire"));
}

}  // namespace
}  // namespace player_tests
