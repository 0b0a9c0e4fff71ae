/*
 * Plays out, on client 0's panel, what a scroll read by that client's hero offers as spell
 * choices. The fixture creates the panel first; Read queues choices on it, Offered copies the
 * skills from its cards, and Take presses a card's button and lets the press run its course.
 * Learned looks the outcome up in the hero's SkillController, and OpenWindows compares the HUD's
 * own window count with what the panel reports. The random draw is tested apart from the HUD, by
 * calling DrawOffer with made-up spells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "src/core/data/ScrollOfLibrarianEffect.h"
#include "src/core/data/SkillDescription.h"
#include "src/hud/HUDManager.h"
#include "src/hud/ScrollOfLibrarianPanelController.h"
#include "src/perks/ChoseElementController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/ui/gamepad/ScrollOfLibrarianGamepadController.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {
namespace {

using Panel = hud::ScrollOfLibrarianPanelController;

// Client 0's hero with the librarian panel of its HUD.
class LibrarianPanel : public SkillFixture {
 protected:
  LibrarianPanel() {
    panel = In(0, [] { return &testing_support::InstantiatePanel<Panel>("ScrollOfLibrarianPanel"); });
  }
  void Read(int initCount) {
    effects::ScrollOfLibrarianEffect scroll;
    scroll.initCount = initCount;
    In(0, [&] { scroll.Apply(Hero(0), nullptr, nullptr, {}); });
  }
  std::vector<const skills::SkillDescription*> Offered() {
    std::vector<const skills::SkillDescription*> offered;
    In(0, [&] {
      for (const auto& card : panel->elements()) offered.push_back(card->skill());
    });
    return offered;
  }
  // Answers from the isActive flag in the spell database; a skill with no entry there counts as
  // not learned.
  bool Learned(const skills::SkillDescription* skill) {
    return In(0, [&] {
      for (const skills::UISpellInfo& info : On<skills::SkillController>(0).SpellDataBase()) {
        if (info.skillDescription == skill) return info.isActive;
      }
      return false;
    });
  }
  // The player takes the card at that place.
  const skills::SkillDescription* Take(std::size_t card) {
    // Read before the press, since the taken card gives way to the next choice or to an empty
    // panel, and the same index would then name another skill. A bad index throws here, before
    // anything is pressed.
    const skills::SkillDescription* skill = Offered().at(card);
    In(0, [&] { panel->elements()[card]->GetComponent<engine::Button>()->Press(); });
    // Half a second beyond the button's press time lets the choice take effect before the caller
    // looks.
    Wait(testing_support::kButtonPress + 0.5);
    return skill;
  }
  int OpenWindows() { return In(0, [] { return hud::HUDManager::Get()->windowsOpenCount(); }); }

  // Not owned here. The same panel object is used while it hides and shows again.
  Panel* panel = nullptr;
};

// Two choices asked at once are offered one after the other; each card taken teaches its spell,
// which the next choice no longer offers.
TEST_F(LibrarianPanel, AScrollOfTwoOffersTwoChoicesOneAfterTheOther) {
  Read(2);
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(panel->panelsCount(), 2u);
  EXPECT_EQ(Offered().size(), Panel::kCards);
  EXPECT_EQ(OpenWindows(), 1);
  const std::vector<const skills::SkillDescription*> first = Offered();
  // A set drops repeats, so equal sizes mean that no spell sits on two cards.
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), first.size()) << "three different spells";

  const skills::SkillDescription* taken = Take(1);
  EXPECT_TRUE(Learned(taken));
  EXPECT_TRUE(panel->isShown()) << "the second choice follows";
  EXPECT_EQ(panel->panelsCount(), 1u);
  EXPECT_EQ(OpenWindows(), 1) << "one window still";
  const std::vector<const skills::SkillDescription*> second = Offered();
  EXPECT_EQ(std::count(second.begin(), second.end(), taken), 0);

  Take(0);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->panelsCount(), 0u);
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(Offered().empty());
}

// With everything learned a scroll shows nothing and leaves nothing waiting; a spell to learn
// again later is offered at once.
TEST_F(LibrarianPanel, NothingLeftToLearnShowsNothing) {
  In(0, [&] { On<skills::SkillController>(0).LearnAllSkills(); });
  Wait(0.5);
  Read(2);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->panelsCount(), 0u);
  EXPECT_EQ(OpenWindows(), 0);

  const skills::UISpellInfo* forgotten = In(0, [&]() -> const skills::UISpellInfo* {
    auto& skills = On<skills::SkillController>(0);
    for (const skills::UISpellInfo& info : skills.SpellDataBase()) {
      // Start skills, the main skill and spells that cannot be learned are passed over, because
      // the next scroll has to be able to offer the forgotten one again.
      if (info.isActive && !info.isStartSkill && info.canLearn && info.skillDescription != skills.mainSkill()) {
        skills.ForgetThatSkill(info);
        // The address of the database entry is returned, not a copy, so the entry must stay in
        // place until the last check reads its skillDescription.
        return &info;
      }
    }
    return nullptr;
  });
  ASSERT_NE(forgotten, nullptr);
  Wait(0.5);
  Read(1);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(Offered(), std::vector{forgotten->skillDescription}) << "the one spell left, alone";
}

// The rarity roll narrows the draw only when enough candidates pass it.
TEST(LibrarianDraw, TheRarityRollNarrowsTheDrawOnlyWhenFourOrMorePass) {
  engine::Context context;
  engine::ContextScope scope(context);
  // The candidates are pointers into this vector, so it must not grow while they are in use.
  std::vector<skills::UISpellInfo> spells(10);
  for (int i = 0; i < 10; ++i) spells[i].ID = i;
  struct Case {
    int candidates;
    int passing;  // the first ones pass
    std::size_t cards;
    bool onlyPassing;
  };
  // With 10 candidates, 2 passing are too few and the three cards come from all 10; with 5 passing
  // they come from those 5. Two candidates give two cards, not three. A false onlyPassing makes no
  // claim by itself: in the last row both offered spells do pass.
  const Case cases[] = {{10, 2, 3, false}, {10, 5, 3, true}, {10, 0, 3, false}, {2, 2, 2, false}};
  // A fixed seed makes the 20 draws of each case repeat from run to run.
  engine::Random::InitState(7);
  for (const Case& c : cases) {
    for (int draw = 0; draw < 20; ++draw) {
      std::vector<const skills::UISpellInfo*> candidates;
      for (int i = 0; i < c.candidates; ++i) candidates.push_back(&spells[i]);
      const auto offer = Panel::DrawOffer(candidates, [&](const skills::UISpellInfo& s) { return s.ID < c.passing; });
      ASSERT_EQ(offer.size(), c.cards) << c.candidates << "/" << c.passing;
      EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), offer.size());
      const bool onlyPassing = std::all_of(offer.begin(), offer.end(), [&](const auto* s) { return s->ID < c.passing; });
      if (c.onlyPassing) EXPECT_TRUE(onlyPassing) << c.candidates << "/" << c.passing;
      // Two passing spells cannot fill three cards: the third comes from the rest.
      if (c.passing == 2 && c.cards == 3) EXPECT_FALSE(onlyPassing);
    }
  }
}

// The pad's highlight wraps round past either end of the cards.
TEST_F(LibrarianPanel, ThePadsHighlightWrapsRound) {
  Read(1);
  ASSERT_EQ(Offered().size(), 3u);
  auto* pad = In(0, [&] { return panel->gameObject().GetComponentInChildren<ui::ScrollOfLibrarianGamepadController>(); });
  ASSERT_NE(pad, nullptr);
  struct Case {
    int index;
    int highlighted;
  };
  // With three cards, 3 is one past the end and lands on 0, -1 lands on 2, and 1 is in range and
  // stays.
  for (const Case c : {Case{3, 0}, Case{-1, 2}, Case{1, 1}}) {
    In(0, [&] {
      pad->set_currSkill(c.index);
      pad->SelectCurrentElement();
    });
    EXPECT_EQ(pad->currSkill(), c.highlighted);
    for (int i = 0; i < 3; ++i) {
      // All three cards are checked, so a highlight left behind on an earlier card fails as well.
      EXPECT_EQ(In(0, [&] { return panel->elements()[i]->isHighlighted(); }), i == c.highlighted) << c.index << " card " << i;
    }
  }
}

}  // namespace
}  // namespace player_tests
