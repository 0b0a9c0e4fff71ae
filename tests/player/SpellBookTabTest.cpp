#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "realtime/NetworkView.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/ActionBarSlotController.h"
#include "src/hud/ChoseSkillPanelController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/hud/SlotController.h"
#include "src/skills/SkillEvents.h"
#include "src/run/GameManager.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SpellBookRow.h"
#include "src/skills/core/SpellTabController.h"
#include "src/skills/core/UISpellInfo.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/PlayerHands.h"

namespace player_tests {
namespace {

using State = skills::SpellTabController::SpellBookState;

// The hero stats window of client 0, whose hero holds its main spell.
class SpellBookTab : public SkillFixture {
 protected:
  SpellBookTab() {
    window = In(0, [] { return &testing_support::InstantiatePanel<hud::HeroStatsWindowController>("HeroStatsWindow"); });
    Wait(0.1);  // the tab listens from its start
    tab = In(0, [&] { return window->spellTab(); });
  }
  // Until the button's press (which plays out before it counts) changed the tab's state.
  void Click(const char* button) {
    const State before = tab->GetSpellBookState();
    In(0, [&] { window->transform().Find(button)->gameObject().GetComponent<engine::Button>()->Press(); });
    EXPECT_TRUE(room.RunUntil([&] { return tab->GetSpellBookState() != before; }, 1.0)) << button;
  }
  void ClickBook() { Click("Window/Frame/BookButton"); }
  bool Shown() { return In(0, [&] { return tab->GetComponent<engine::CanvasGroup>()->shown(); }); }
  // The terms of the rows shown, in order.
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    In(0, [&] {
      engine::Transform& content = tab->contentRoot()->transform();
      for (int i = 0; i < content.childCount(); ++i) {
        engine::GameObject& row = content.GetChild(i).gameObject();
        if (!row.activeSelf()) continue;
        const skills::UISpellInfo* info = row.GetComponent<skills::SpellBookRow>()->spellInfo();
        names.push_back(info ? info->nameLocalizationKey : std::string());
      }
    });
    return names;
  }
  void Learn(const std::string& skill) {
    In(0, [&] {
      auto& skills = On<skills::SkillController>(0);
      for (const skills::UISpellInfo& info : skills.SpellDataBase()) {
        if (info.skillDescription && info.skillDescription->name == skill) skills.LearnThatSkill(info);
      }
    });
    Wait(0.5);
  }

  hud::HeroStatsWindowController* window = nullptr;
  skills::SpellTabController* tab = nullptr;
};

TEST_F(SpellBookTab, TheTabShowsAtOnceAndHidesOnlyWhenItsClosingAnimationIsOver) {
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->GetSpellBookState(), State::close);
  EXPECT_FALSE(Shown());
  // Opening the window opens its book.
  Click("ToggleButton");
  EXPECT_EQ(tab->GetSpellBookState(), State::open);
  EXPECT_TRUE(Shown());
  ClickBook();
  EXPECT_EQ(tab->GetSpellBookState(), State::inProcess);
  Wait(0.6);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(tab->GetSpellBookState(), State::inProcess);
  Wait(0.15);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(tab->GetSpellBookState(), State::close);
  // Opened again while closing, it stays open.
  ClickBook();
  ClickBook();
  Wait(0.3);
  ClickBook();
  Wait(1.0);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(tab->GetSpellBookState(), State::open);
}

// The window's button is ignored while the book animates; the book's own closing leaves the
// window open until the button is pressed with the book open again, or the cross.
TEST_F(SpellBookTab, TheWindowsButtonWaitsForTheBooksAnimation) {
  Click("ToggleButton");
  ASSERT_EQ(tab->GetSpellBookState(), State::open);
  ClickBook();
  ASSERT_EQ(tab->GetSpellBookState(), State::inProcess);
  In(0, [&] { window->transform().Find("ToggleButton")->gameObject().GetComponent<engine::Button>()->Press(); });
  Wait(1.0);
  EXPECT_EQ(tab->GetSpellBookState(), State::close) << "the closing played out";
  EXPECT_TRUE(In(0, [&] { return window->IsOpen(); })) << "the press during the animation did nothing";
  ClickBook();
  Click("ToggleButton");
  EXPECT_EQ(tab->GetSpellBookState(), State::inProcess);
  EXPECT_FALSE(In(0, [&] { return window->IsOpen(); }));
  EXPECT_EQ(In(0, [] { return hud::HUDManager::Get()->windowsOpenCount(); }), 0);
}

TEST_F(SpellBookTab, LearnedSpellsGetOneRowEachAndABookClearedAtHeroCreationLeavesNone) {
  Learn("Charge");
  Learn("StoneForm");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"tkSpellCharge", "tkSpellStoneForm"}));
  In(0, [&] {
    EXPECT_EQ(tab->contentRoot()->transform().GetChild(0).Find("Name")->gameObject().GetComponent<engine::LocalizedText>()->term(),
              "tkSpellCharge");
  });
  // Announced again (a slot offer repeats it), a spell keeps its one row.
  In(0, [&] {
    for (const skills::UISpellInfo& info : On<skills::SkillController>(0).SpellDataBase()) {
      if (info.nameLocalizationKey != "tkSpellCharge") continue;
      core::SkillStateChengedEventArgs args(&info, true);
      core::GlobalEventManager::Get().GetEvent<core::SkillStateChengedEvent>().Publish(&args);
    }
  });
  EXPECT_EQ(Rows().size(), 2u);

  // A new own hero's book is cleared: only its main spell comes back.
  In(0, [&] { run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "tkAngel"); });
  Wait(1.0);
  const std::vector<std::string> rows = Rows();
  EXPECT_EQ(rows.size(), 1u);
  for (const char* cleared : {"tkSpellCharge", "tkSpellStoneForm"}) {
    EXPECT_EQ(std::count(rows.begin(), rows.end(), cleared), 0) << cleared;
  }
}

TEST_F(SpellBookTab, ASlotsButtonOffersTheLearnedSpellsOfItsKindAndTheChoiceTakesTheSlot) {
  // On the HUD's canvas, where the pointer finds it.
  hud::ActionBarSlotController* bar = In(0, [] {
    return &testing_support::InstantiatePanel<hud::ActionBarSlotController>("ActionBar", &hud::HUDManager::Get()->transform());
  });
  Wait(0.1);  // the bar listens from its start
  Learn("Charge");
  Learn("StoneForm");
  Learn("Illusion");
  const std::int32_t support = skills::SkillController::supportSlotId;
  ASSERT_EQ(In(0, [&] { return On<skills::SkillController>(0).slot(support)->description()->name; }), "Charge");
  hud::ChoseSkillPanelController* chooser = In(0, [&] { return bar->gameObject().GetComponentInChildren<hud::ChoseSkillPanelController>(true); });
  In(0, [&] { bar->slot(support)->GetComponent<engine::Button>()->Press(); });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return chooser->isShown(); }); }, 1.0));
  // Neither the spell in the slot nor a spell of another kind.
  std::vector<std::string> offered;
  In(0, [&] {
    for (const skills::UISpellInfo* info : chooser->choices()) offered.push_back(info->nameLocalizationKey);
  });
  EXPECT_EQ(offered, std::vector<std::string>{"tkSpellStoneForm"});
  // A press on the chooser keeps it; a press anywhere else closes it.
  testing_support::PlayerHands hands(room.world, 0);
  EXPECT_TRUE(hands.Click("HUD/ActionBar/ChoseSkillPanel"));
  Wait(0.3);
  EXPECT_TRUE(In(0, [&] { return chooser->isShown(); }));
  EXPECT_TRUE(hands.Click("HUD/FireButton/Button"));
  Wait(0.3);
  EXPECT_FALSE(In(0, [&] { return chooser->isShown(); }));
  In(0, [&] { bar->slot(support)->GetComponent<engine::Button>()->Press(); });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return chooser->isShown(); }); }, 1.0));
  In(0, [&] { chooser->Choose(0); });
  EXPECT_TRUE(room.RunUntil([&] {
    for (int client = 0; client < 2; ++client) {
      const skills::Skill* held = In(client, [&] { return On<skills::SkillController>(client).slot(support); });
      if (!held || held->description()->name != "StoneForm") return false;
    }
    return true;
  }));
  EXPECT_FALSE(In(0, [&] { return chooser->isShown(); }));

  // The main slot's kind has no other learned spell: its button opens nothing.
  In(0, [&] { bar->slot(skills::SkillController::mainSlotId)->GetComponent<engine::Button>()->Press(); });
  Wait(0.5);
  EXPECT_FALSE(In(0, [&] { return chooser->isShown(); }));
  EXPECT_TRUE(In(0, [&] { return chooser->choices().empty(); }));
}

}  // namespace
}  // namespace player_tests
