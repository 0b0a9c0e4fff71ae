/*
 * Follows a perk choice from the event that asks for it to the saved pick. A test publishes a
 * level-up, a hero creation or a bonus, runs the simulated world until the buttons have finished
 * their reveal, applies one of them and then looks at the panel, the HUD's count of open windows,
 * the controller's level counter and the run save. The fixture's subscriptions record the picks
 * that the panel announces. Picks made while a reveal still runs are dropped, so waiting for the
 * offer is part of each successful choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/HUDManager.h"
#include "src/perks/LevelUpPanel.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/LevelUpTables.h"
#include "src/perks/LevelupButtonController.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/perks/PirateLuckEvents.h"
#include "src/perks/PirateLuckPanel.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelProgressSave.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/LevelUpPerksJostik.h"
#include "src/ui/gamepad/PadActions.h"
#include "engine/input/InputState.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using perks::LevelupButtonController;
using perks::LevelupPanelController;
using perks::LevelUpPanel;

// The run HUD's level-up window over ten perks of their own icons, for a player past the tutorial
// and out of the newcomers' world.
struct LevelUpWindow : ::testing::Test {
  // The members declared further down are built before this body runs, so the store, the random
  // state and the panels are set up inside client 0's context.
  LevelUpWindow() {
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"WorldNumber", 2}});
    run::LevelProgressSave::StartSaving();
    for (int i = 0; i < 10; ++i) {
      effects::GameEffect& effect = effects.emplace_back();
      effect.name = effect.effectName = "Perk" + std::to_string(i);
      effect.effectDescription = effect.effectName + "Description";
    }
    for (int i = 0; i < 10; ++i) {
      core::LevelUpEffect entry;
      entry.stats = &effects[static_cast<std::size_t>(i)];
      entry.icon = "Icon" + std::to_string(i);
      tables.full.levlUpEffects.push_back(entry);
    }
    // A copy that shares entry 9's stats pointer but is an object of its own, so the two differ by
    // address.
    tables.heal = tables.full.levlUpEffects[9];
    // A fixed seed makes the drawn offers the same on every run.
    engine::Random::InitState(3);
    hud = &testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    // Built asleep, so that the choice wakes on these tables.
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.SetActive(false);
    panel = &testing_support::InstantiatePanel<LevelUpPanel>("LevelUpPanel", &holder.transform());
    panel->controller()->set_tables(&tables);
    holder.SetActive(true);
    subs.Add<perks::OnLevelUpPerkSelectedEvent>(this, &LevelUpWindow::Selected);
    subs.Add<perks::PerkChooseEvent>(this, &LevelUpWindow::Chosen);
  }
  // True stands for a pick from a level-up and false for one from a bonus choice. The whole
  // history is kept, so a surplus announcement shows as well.
  void Selected(const bool& isLevelUp) { selected.push_back(isLevelUp); }
  // Counts announcements whatever their argument, which is enough to see that a pick was ignored.
  void Chosen(const bool&) { ++chosen; }

  // The arguments live on this stack frame and are published by address, so a handler may use them
  // only while Publish runs.
  static void LevelUp(int level) {
    core::PlayerLevelUpEventArgs args(level);
    core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
  }
  // Collects the buttons on offer now, in row order, leaving out inactive children and children
  // without the button component. A list belongs to one offer: ask again after a pick has brought
  // the next.
  std::vector<LevelupButtonController*> Buttons() const {
    std::vector<LevelupButtonController*> buttons;
    engine::Transform& row = panel->controller()->transform();
    for (int i = 0; i < row.childCount(); ++i) {
      engine::GameObject& go = row.GetChild(i).gameObject();
      if (!go.activeSelf()) continue;
      if (auto* button = go.GetComponent<LevelupButtonController>()) buttons.push_back(button);
    }
    return buttons;
  }
  // The banners, then three buttons each revealed for half a second.
  void WaitForTheOffer() { world.RunFor(0.3 + 3 * LevelupPanelController::kRevealSeconds + 0.2); }

  testing_support::TestWorld world;
  // Declared after the world and before the rest: members are destroyed in reverse order, so the
  // subscriptions and tables go while client 0's context is still entered, and the world goes
  // last.
  engine::ContextScope scope{world.client(0)};
  // Room for 16 is more than the ten effects used. Growing past it would reallocate the vector and
  // leave the stats pointers in the tables dangling.
  std::vector<effects::GameEffect> effects = [] {
    std::vector<effects::GameEffect> v;
    v.reserve(16);  // the tables point into it
    return v;
  }();
  perks::LevelUpTables tables;
  hud::HUDManager* hud = nullptr;
  LevelUpPanel* panel = nullptr;
  core::Subscriptions subs;
  std::vector<bool> selected;
  int chosen = 0;
};

TEST_F(LevelUpWindow, TwoLevelUpsOpenOneWindowThatReoffersAfterTheFirstPickAndClosesAfterTheSecond) {
  EXPECT_FALSE(panel->isShown());
  // Both level-ups arrive before any pick, so they add up in one window: levels() goes 2, 1, 0
  // with the picks, and the window closes at 0.
  LevelUp(2);
  LevelUp(3);
  WaitForTheOffer();
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(hud->windowsOpenCount(), 1);
  EXPECT_EQ(panel->controller()->levels(), 2);
  std::vector<LevelupButtonController*> first = Buttons();
  ASSERT_EQ(first.size(), 3u);
  // Copied as a string before the pick, so the comparison with the second offer does not depend on
  // what the button holds by then.
  const std::string firstPick = first[0]->buttonEffect()->stats->effectName;
  EXPECT_EQ(first[0]->shownName(), firstPick) << "the reveal ends on the button's own perk";

  first[0]->ApplyEffect();
  world.Step();
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->controller()->levels(), 1);
  WaitForTheOffer();
  std::vector<LevelupButtonController*> second = Buttons();
  ASSERT_EQ(second.size(), 3u);
  for (const LevelupButtonController* button : second) {
    EXPECT_NE(button->buttonEffect()->stats->effectName, firstPick) << "a taken perk is not offered again";
  }

  second[2]->ApplyEffect();
  world.Step();
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->controller()->levels(), 0);
  EXPECT_EQ(hud->windowsOpenCount(), 0);
  // Two picks, both announced as level-up picks; the save below must hold both names too.
  EXPECT_EQ(selected, (std::vector<bool>{true, true}));
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks().size(), 2u);
}

// With a pad connected the window's showing gives its pad the buttons: the highlight goes round
// them and the pad's pick takes the highlighted perk; the window's closing lets the pad go.
TEST_F(LevelUpWindow, ThePadsHighlightGoesRoundTheButtonsAndItsPickTakesTheHighlightedPerk) {
  ui::PadActions::Register();
  engine::GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  // The pad has to count as connected before the window opens, because it is the showing that
  // hands the buttons over.
  engine::InputState::Get().SetGamepadConnected(true);
  auto& pad = panel->gameObject().AddComponent<ui::LevelUpPerksJostik>();
  world.Step();
  LevelUp(2);
  WaitForTheOffer();
  ASSERT_TRUE(pad.isSelectingMode());
  const std::vector<LevelupButtonController*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  // Reads the active flag of the button's Highlight child, which is how the selection is shown.
  const auto lit = [&](std::size_t i) { return buttons[i]->transform().Find("Highlight")->gameObject().activeSelf(); };
  EXPECT_TRUE(lit(0));
  // The index is set out of range on purpose; after SelectCurrentButton it reads back wrapped.
  // With three buttons -1 becomes 2, and 3 becomes 0.
  pad.set_currButton(-1);
  pad.SelectCurrentButton();
  EXPECT_EQ(pad.currButton(), 2) << "before the first, the last";
  EXPECT_FALSE(lit(0) || lit(1));
  EXPECT_TRUE(lit(2));
  pad.set_currButton(3);
  pad.SelectCurrentButton();
  EXPECT_EQ(pad.currButton(), 0) << "past the last, the first";
  pad.set_currButton(2);
  pad.SelectCurrentButton();
  // The name is read before the pick, while the third button still shows this offer.
  const std::string picked = buttons[2]->buttonEffect()->stats->effectName;
  pad.ApplyCurrentButton();
  world.Step();
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(pad.isSelectingMode());
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks(), (std::vector<std::string>{picked}));
  engine::InputState::Get().SetGamepadConnected(false);
}

TEST_F(LevelUpWindow, APickDuringARevealAndASecondPickOnOneSetAreIgnored) {
  LevelUp(2);
  // The banners take 0.3 s, so 0.4 s lands 0.1 s into the first button's half-second reveal.
  world.RunFor(0.3 + 0.1);
  std::vector<LevelupButtonController*> revealing = Buttons();
  ASSERT_FALSE(revealing.empty());
  ASSERT_TRUE(LevelupButtonController::isAnimationRun());
  revealing[0]->ApplyEffect();
  EXPECT_EQ(chosen, 0);

  WaitForTheOffer();
  std::vector<LevelupButtonController*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_FALSE(LevelupButtonController::isAnimationRun());
  buttons[1]->ApplyEffect();
  // No world step lies between the two picks, so the set must already be closed by the first call
  // itself and not by a later update.
  buttons[2]->ApplyEffect();
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks(),
            std::vector<std::string>{buttons[1]->buttonEffect()->stats->effectName});
}

TEST_F(LevelUpWindow, ASavedOfferReopensOnceAtHeroCreationAndAPickClosesIt) {
  run::LevelProgressSave::SaveLvlUpPerks({"Perk4", "Perk5", "Perk6"});
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  // One creation event for a new hero and one for a hero that is not new. Between them the saved
  // offer may open only once, which the window count of 1 and the level count of 0 after a single
  // pick confirm.
  for (const bool isNew : {true, false}) {
    core::PlayerCreateEventArgs args(&hero, isNew);
    core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&args);
  }
  WaitForTheOffer();
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(hud->windowsOpenCount(), 1);
  std::vector<LevelupButtonController*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  for (const LevelupButtonController* button : buttons) {
    // Only membership in the saved offer is checked; the order of the buttons is left free.
    const std::string name = button->buttonEffect()->stats->effectName;
    EXPECT_TRUE(name == "Perk4" || name == "Perk5" || name == "Perk6") << name;
  }
  buttons[0]->ApplyEffect();
  world.Step();
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->controller()->levels(), 0);
  // The pick also clears the saved offer, or the next hero creation would open it again.
  EXPECT_TRUE(run::LevelProgressSave::LoadLvlUpPerks().empty());
}

TEST_F(LevelUpWindow, APickAfterABonusChoiceIsNoLevelUpPick) {
  // No level-up is published here, so the window opens for the bonus alone and its pick must be
  // announced as false.
  core::GlobalEventManager::Get().GetEvent<perks::OnRandomPerksGenerateEffect>().Publish();
  WaitForTheOffer();
  ASSERT_TRUE(panel->isShown());
  Buttons().at(0)->ApplyEffect();
  EXPECT_EQ(selected, std::vector<bool>{false});
}

TEST_F(LevelUpWindow, ThePiratesLuckOpensOneBonusChoiceOnlyOnceItsPopupCloses) {
  testing_support::InstantiatePanel<perks::PirateLuckPanel>("PirateLuckPanel");
  core::GlobalEventManager::Get().GetEvent<perks::OnPirateLuckApplyEvent>().Publish();
  // At 1.8 s the popup is still up. The wait that follows lasts 0.3 + 3 × 0.5 + 0.2 = 2.0 s and
  // has to cover the popup's closing as well as the three reveals, since a pick made during a
  // reveal would be dropped.
  world.RunFor(1.8);
  EXPECT_FALSE(panel->isShown());
  WaitForTheOffer();
  ASSERT_TRUE(panel->isShown());
  Buttons().at(0)->ApplyEffect();
  world.Step();
  EXPECT_FALSE(panel->isShown()) << "one choice only";
  EXPECT_EQ(selected, std::vector<bool>{false}) << "a bonus pick, so the luck does not roll again";
}

}  // namespace
