/*
 * Checks the start screen's difficulty row and its boss figure. The difficulty tests build the row
 * and the holder of the chosen index in either order, then compare row, holder, device setting and
 * lit frames, which must agree. The boss tests load stored card states, let the atlas take them at
 * login, and build the figure panel to see which boss it picks. A new fixture stands for a new
 * launch, while rebuilding the panel within one fixture stands for returning to the menu.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/LocalizedText.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/BossStartScreenPanelController.h"
#include "src/net/rooms/Difficult.h"
#include "src/ui/DifficultSelect.h"
#include "src/ui/DifficultSlot.h"
#include "src/ui/RandomHeroShower.h"
#include "src/ui/menu/MenuFrameData.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// Slots are found by child order under Frame/Levels, so the index here is the same as the row's
// difficulty index.
bool Lit(const ui::DifficultSelect& row, int slot) {
  return row.transform().Find("Frame/Levels")->GetChild(slot).Find("selectingFrame")->gameObject().activeSelf();
}

TEST(DifficultyRow, OpensOnTheSavedSlotOrTheLastOneAndStoresIt) {
  struct Case {
    const char* name;
    std::optional<int> stored;  // "difficult_index" before the menu
    bool holderFirst;           // the holder wakes before the row is made
    int selected;
    bool logged;
  };
  // The row has three slots, so its last index is 2. That is the choice when nothing is stored and
  // also for a stored 7, which logs an error as well. A holder that wakes first with nothing
  // stored writes 0, and the row then opens on that.
  const Case cases[] = {
      {"first start", std::nullopt, false, 2, false},
      {"saved", 1, false, 1, false},
      {"saved, holder first", 0, true, 0, false},
      {"saved beyond the row", 7, false, 2, true},
      {"holder stored its own first", std::nullopt, true, 0, false},
  };
  for (const Case& c : cases) {
    testing_support::TestWorld world;
    engine::ContextScope scope{world.client(0)};
    menu_tests::MenuSounds sounds;
    testing_support::LogRecord log{world.client(0)};
    // Written before either component exists, so whichever wakes first already finds it.
    if (c.stored) engine::DeviceSettings::SetInt(net::Difficult::difficultKey, *c.stored);
    net::Difficult* holder = nullptr;
    if (c.holderFirst) holder = &engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
    auto& row = testing_support::InstantiatePanel<ui::DifficultSelect>("DifficultSelect");
    // Otherwise the holder is made after the row but before the first step, and must still end up
    // with the row's choice.
    if (!holder) holder = &engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
    world.Step();
    ASSERT_EQ(row.slotCount(), 3) << c.name;
    EXPECT_EQ(row.difficultIndex(), c.selected) << c.name;
    EXPECT_EQ(holder->GetDifficult(), c.selected) << c.name;
    // The fallback of -1 matches no slot, so a key that was not stored fails the check.
    EXPECT_EQ(engine::DeviceSettings::GetInt(net::Difficult::difficultKey, -1), c.selected) << c.name;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lit(row, i), i == c.selected) << c.name << ", slot " << i;
    // Opening the row plays the selection sound once, whether or not the index was saved.
    EXPECT_EQ(sounds.Count("HeroSelecting"), 1) << c.name;
    EXPECT_EQ(!log.Errors().empty(), c.logged) << c.name;
  }
}

TEST(DifficultyRow, NextAndPreviousWrapAndAClickSelectsItsSlot) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  menu_tests::MenuSounds sounds;
  auto& row = testing_support::InstantiatePanel<ui::DifficultSelect>("DifficultSelect");
  auto& holder = engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
  world.Step();
  // Asserted because the steps below are worked out from slot 2.
  ASSERT_EQ(row.difficultIndex(), 2);
  struct Step {
    void (ui::DifficultSelect::*move)();
    int selected;
  };
  // From 2, next wraps to 0, previous wraps back to 2, previous goes to 1 and next returns to 2,
  // so both wraps and both plain moves are covered.
  const Step steps[] = {{&ui::DifficultSelect::SelectNextDifficult, 0},
                        {&ui::DifficultSelect::SelectPrevDifficult, 2},
                        {&ui::DifficultSelect::SelectPrevDifficult, 1},
                        {&ui::DifficultSelect::SelectNextDifficult, 2}};
  for (const Step& s : steps) {
    (row.*s.move)();
    EXPECT_EQ(row.difficultIndex(), s.selected);
    EXPECT_EQ(holder.GetDifficult(), s.selected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lit(row, i), i == s.selected) << "slot " << i;
  }
  row.transform().Find("Frame/Levels")->GetChild(0).gameObject().GetComponent<engine::Button>()->Press();
  // The click takes effect only after the press time has run, so the index is read afterwards.
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(row.difficultIndex(), 0);
  EXPECT_EQ(engine::DeviceSettings::GetInt(net::Difficult::difficultKey, -1), 0);
  EXPECT_TRUE(Lit(row, 0));
  EXPECT_FALSE(Lit(row, 2));
}

struct BossFigure {
  explicit BossFigure(engine::Json prefs) {
    // World and scope are members and so already exist here. The store has to be filled before the
    // atlas takes its states from it.
    testing_support::LoadStore("account", std::move(prefs));
    // The states the atlas holds are those of the login.
    engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>().OnLoginNameEntered();
  }
  // Steps the world once before returning, so the pick has been made when the caller reads it.
  // Calling it again in the same fixture acts as a later menu.
  ui::RandomHeroShower& Build() {
    auto& shower = testing_support::InstantiatePanel<ui::RandomHeroShower>("BossFigure");
    world.Step();
    return shower;
  }
  static bool Shown(const ui::RandomHeroShower& shower, const std::string& figure) {
    return shower.transform().Find("Figures/" + figure)->gameObject().activeSelf();
  }
  static const hud::BossStartScreenPanelController& Panel(const ui::RandomHeroShower& shower) {
    return *shower.transform().Find("BossPanel")->gameObject().GetComponent<hud::BossStartScreenPanelController>();
  }
  static std::string Name(const ui::RandomHeroShower& shower) {
    return shower.transform().Find("BossPanel/Name")->gameObject().GetComponent<engine::LocalizedText>()->term();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST(StartScreenBoss, ShowsAKnownBossWithItsBestGradeOrTheDefaultFigure) {
  struct Case {
    const char* name;
    engine::Json prefs;
    std::vector<std::string> candidates;  // empty: the default figure
    int stars;
  };
  // A card state of 2 makes a boss known; the cases with 1 or 0 do not. With two known bosses
  // either may be picked, so both carry a score of 3 and the expected stars hold for each.
  const Case cases[] = {
      {"none known", {{"boss_card_BossCard0", 1}, {"boss_card_BossCard1", 0}}, {}, 0},
      {"one known", {{"boss_card_BossCard3", 2}, {"boss_card_BossCard3 score", 2}, {"boss_card_BossCard0", 1}}, {"BossCard3"}, 2},
      {"one known, never scored", {{"boss_card_BossCard1", 2}}, {"BossCard1"}, 0},
      {"two known", {{"boss_card_BossCard1", 2}, {"boss_card_BossCard1 score", 3}, {"boss_card_BossCard2", 2},
                     {"boss_card_BossCard2 score", 3}}, {"BossCard1", "BossCard2"}, 3},
  };
  for (const Case& c : cases) {
    // The pick can differ between launches, so each case runs five times with a new fixture.
    for (int launch = 0; launch < 5; ++launch) {
      BossFigure f(c.prefs);
      const auto& bosses = ui::MenuFrameData::Get().bosses;
      ASSERT_GE(bosses.size(), 4u);
      ui::RandomHeroShower& shower = f.Build();
      const std::string& shown = shower.shownCard();
      if (c.candidates.empty()) {
        EXPECT_TRUE(shown.empty()) << c.name;
        EXPECT_TRUE(BossFigure::Shown(shower, "DefaultFigure")) << c.name;
        EXPECT_EQ(BossFigure::Name(shower), "tkBossGruk") << c.name << ": the first listed boss's name";
      } else {
        EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), shown), c.candidates.end()) << c.name << ": " << shown;
        EXPECT_FALSE(BossFigure::Shown(shower, "DefaultFigure")) << c.name;
        // Without a card there is no figure name to look up.
        if (shown.empty()) continue;
        EXPECT_TRUE(BossFigure::Shown(shower, "Figure_" + shown)) << c.name;
        // For the boss that was never scored the prefs hold no score, so reading 0 instead of the
        // fallback -1 shows that the score was written.
        EXPECT_EQ(backend::NetworkPrefs::GetInt("boss_card_" + shown + " score", -1), c.stars) << c.name << ": stored";
      }
      // Counts over the whole boss list, so a second figure left active beside the right one is
      // noticed.
      int figuresShown = 0;
      for (const auto& boss : bosses) figuresShown += BossFigure::Shown(shower, "Figure_" + boss.bossCard) ? 1 : 0;
      EXPECT_EQ(figuresShown, c.candidates.empty() ? 0 : 1) << c.name;
      EXPECT_EQ(BossFigure::Panel(shower).litStars(), c.stars) << c.name;
    }
  }
}

TEST(StartScreenBoss, LaterMenusOfALaunchShowTheLaunchsPick) {
  BossFigure f(engine::Json{{"boss_card_BossCard3", 2}});
  ui::RandomHeroShower& first = f.Build();
  ASSERT_EQ(first.shownCard(), "BossCard3");
  // Only the panel is destroyed. The world and store live on, which keeps this the same launch.
  f.world.client(0).world().DestroyImmediate(first.gameObject());
  // the boss is met again and another one learnt meanwhile: the pick stands until the next launch
  backend::NetworkPrefs::SetInt("boss_card_BossCard5", 2);
  backend::NetworkPrefs::SetInt("boss_card_BossCard3", 2);
  // Repeated because a new random pick could land on BossCard3 by chance; four menus make that
  // less likely to pass unnoticed.
  for (int menu = 0; menu < 4; ++menu) {
    ui::RandomHeroShower& again = f.Build();
    EXPECT_EQ(again.shownCard(), "BossCard3");
    EXPECT_TRUE(BossFigure::Shown(again, "Figure_BossCard3"));
    f.world.client(0).world().DestroyImmediate(again.gameObject());
  }
}

}  // namespace
