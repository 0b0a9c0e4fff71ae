/*
 * Walks from the main menu to the talent schemes window by pressing the real buttons, and watches
 * the badge on the talents tab on the way. The scheme is opened before the menu loads, so the
 * badge has something to show from the start. Each press is followed by enough world time for the
 * button to act.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/SchemesUIController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/scenes/GameScenes.h"
#include "src/ui/menu/BottomMenu.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The menu's talents tab, then its screen's schemes button: the schemes window opens over the
// menu and the tab's badge of new schemes goes out.
TEST(MenuSchemes, TheTalentsScreensButtonOpensTheSchemesWindowAndTheTabsBadgeGoesOut) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  scenes::RegisterScenes(world.client(0));
  engine::Screen::SetSize(1280, 720);
  testing_support::LoadStore("a");
  engine::GameObject& controllers = engine::GameObject::Create("Controllers");
  // Loading the menu replaces the current scene; without this the talent controller would go with
  // it, along with the newly opened scheme.
  engine::DontDestroyOnLoad(controllers);
  controllers.AddComponent<heroes::TalantController>();
  heroes::TalantController::OpenScheme("TalentVampirism");
  engine::SceneManager::Get().LoadScene("MainMenu");
  world.RunFor(0.1);

  auto* window = engine::FindObjectOfType<heroes::SchemesPanelController>();
  const auto* bar = engine::FindObjectOfType<ui::BottomMenu>();
  const auto* talents = engine::FindObjectOfType<heroes::TalantsPanelController>();
  // All three are dereferenced below, so a missing one must stop the test here.
  ASSERT_TRUE(window && bar && talents);
  const auto* badge = bar->transform().Find("Bar/talents/TalentsTabBadges/newSchemes")->gameObject().GetComponent<heroes::FreePointsUIController>();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->shown());
  // Taken before any press, so the later check proves that the button opened the window.
  EXPECT_FALSE(window->shown());

  bar->transform().Find("Bar/talents")->gameObject().GetComponent<engine::Button>()->Press();
  // A press takes effect after kButtonPress seconds; the extra 0.05 carries the world past that
  // moment.
  world.RunFor(testing_support::kButtonPress + 0.05);
  // The schemes button belongs to the talents screen, so that screen has to be up before it is
  // pressed.
  ASSERT_TRUE(talents->shown());
  talents->transform().Find("frame/schemesButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress + 0.05);
  EXPECT_TRUE(window->shown());
  EXPECT_FALSE(badge->shown());
  EXPECT_EQ(window->window(0)->schemeCards().size(), 1u) << "the shipped scheme";
}

}  // namespace
