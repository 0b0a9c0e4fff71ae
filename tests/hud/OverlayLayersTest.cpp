/*
 * Checks how UIManager fades and restores groups of HUD canvases as overlays open and close, and
 * how RootCanvas answers the cheat panel. Most tests publish global events by type through Send
 * and then read alpha and input flags from the canvas groups, so no real overlay is needed. The
 * manager keeps the alphas of some layers from the first open event until a close event, which
 * makes the order of events part of what is tested. The last test repeats the pause and jinn cases
 * on a real run level with its own HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/hud/PausePanel.h"
#include "src/hud/PausePanelEvents.h"
#include "src/hud/PlayersPanelEvents.h"
#include "src/hud/map/Map.h"
#include "src/progression/endofrun/StatisticPanelEvents.h"
#include "src/ui/IfritInteractEvents.h"
#include "src/ui/JihnInteractEvents.h"
#include "src/ui/RootCanvas.h"
#include "src/ui/UIManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using ui::UIManager;

// Publishes the event without arguments. As a plain function per event type, an instance such as
// Send<hud::OnPausePanelShowEvent> can be stored directly in the case table.
template <class E>
void Send() {
  core::GlobalEventManager::Get().GetEvent<E>().Publish();
}

// One canvas group per layer, the hero controls with two, every one at a half alpha and taking input.
struct OverlayLayers : ::testing::Test {
  OverlayLayers() {
    for (std::size_t i = 0; i < UIManager::kLayerCount; ++i) {
      UIManager::Layer layer;
      // The second hero control group shows that the manager treats every group in a layer, not
      // just the first.
      const int count = i == UIManager::heroControlCanvas ? 2 : 1;
      for (int n = 0; n < count; ++n) {
        auto& group = engine::GameObject::Create("Layer" + std::to_string(i)).AddComponent<engine::CanvasGroup>();
        group.set_alpha(kStart);
        groups[i].push_back(&group);
        // The layer handed to the manager refers to the same groups the fixture keeps in groups,
        // so the tests can both prepare and read what the manager changes.
        layer.emplace_back(group);
      }
      manager.SetLayer(static_cast<UIManager::LayerId>(i), std::move(layer));
    }
    world.Step();  // the manager starts listening
  }
  engine::CanvasGroup& Group(UIManager::LayerId id, std::size_t n = 0) { return *groups[id][n]; }

  // A value apart from 0 and 1 tells the three outcomes apart: a layer left alone stays at 0.5, a
  // hidden one reads 0 and a fully shown one reads 1. All three are exact as floats, so the tests
  // can compare with EXPECT_EQ.
  static constexpr float kStart = 0.5f;
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  // Created after the scope, so that the object is made with client 0's context current.
  UIManager& manager = engine::GameObject::Create("UIManager").AddComponent<UIManager>();
  std::array<std::vector<engine::CanvasGroup*>, UIManager::kLayerCount> groups;
};

TEST_F(OverlayLayers, EachOverlayHidesItsLayersAndTakesTheInputOfSome) {
  // A short alias keeps the table readable: K in a column means that the overlay must leave that
  // layer's alpha as it was.
  constexpr float K = kStart;
  struct Case {
    const char* overlay;
    std::function<void()> open;
    // map, objectives, hero control, shop, buttons, level-up, blessing, ifrit, pause, experience, players, end game
    std::array<float, UIManager::kLayerCount> alphas;
    // Layers that must lose both interactable and blocksRaycasts. This is separate from alpha: the
    // pause overlay hides nine layers but turns off the input of none.
    std::vector<UIManager::LayerId> off;
  };
  // In the random hero row, for example, index 3 (shop) rises from 0.5 to 1, indexes 6 to 8
  // (blessing, ifrit, pause) and 11 (end game) keep 0.5, and the rest drop to 0.
  const Case cases[] = {
      {"random hero", Send<eventmodes::OnRandomHeroAnimationStartEvent>, {0, 0, 0, 1, 0, 0, K, K, K, 0, 0, K}, {}},
      {"ifrit", Send<ui::OnIfritPanelOpenEvent>, {0, 0, 0, 1, 0, 0, K, K, K, 0, 0, K}, {}},
      {"jinn or girl", Send<ui::OnJihnInteractStartEvent>, {0, 0, 0, 0, 0, 0, K, 0, 0, 0, 0, K}, {UIManager::playersCanvas}},
      {"pause", Send<hud::OnPausePanelShowEvent>, {0, 0, 0, 0, 0, 0, K, 0, K, 0, 0, K}, {}},
      {"players", Send<hud::OnPlayersPanelOpenEvent>, {0, 0, 0, 0, 0, 0, K, 0, K, 0, K, K}, {}},
      {"statistics",
       Send<progression::OnStatisticPanelOpenEvent>,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, K},
       {UIManager::shopCanvas, UIManager::lvlUpCanvas, UIManager::blessingCanvas, UIManager::ifritCanvas,
        UIManager::pausePanel, UIManager::playersCanvas}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlay);
    // The close at the end of a pass doesn't bring every group back to 0.5, so each case has to
    // start from freshly set values.
    for (auto& layer : groups) {
      for (engine::CanvasGroup* group : layer) {
        group->set_alpha(kStart);
        group->set_interactable(true);
        group->set_blocksRaycasts(true);
      }
    }
    c.open();
    for (std::size_t i = 0; i < UIManager::kLayerCount; ++i) {
      const bool off = std::find(c.off.begin(), c.off.end(), static_cast<UIManager::LayerId>(i)) != c.off.end();
      for (engine::CanvasGroup* group : groups[i]) {
        EXPECT_EQ(group->alpha(), c.alphas[i]) << "layer " << i;
        EXPECT_EQ(group->interactable(), !off) << "layer " << i;
        EXPECT_EQ(group->blocksRaycasts(), !off) << "layer " << i;
      }
    }
    // Every overlay's close puts the layers back, whichever came before.
    Send<hud::OnPausePanelHideEvent>();
  }
}

TEST_F(OverlayLayers, AfterAPauseTheLevelUpAndObjectivesLayersComeBackAsTheyWere) {
  // Two starting values prove that the earlier alpha is saved and put back. With 1 alone, a
  // restore that simply showed the layers would pass as well.
  for (const float before : {1.0f, 0.0f}) {
    SCOPED_TRACE(before);
    Group(UIManager::lvlUpCanvas).set_alpha(before);
    Group(UIManager::objectivesCanvas).set_alpha(before);
    Send<hud::OnPausePanelShowEvent>();
    EXPECT_EQ(Group(UIManager::lvlUpCanvas).alpha(), 0.0f);
    Send<hud::OnPausePanelHideEvent>();
    EXPECT_EQ(Group(UIManager::lvlUpCanvas).alpha(), before);
    EXPECT_EQ(Group(UIManager::objectivesCanvas).alpha(), before);
    // These layers stood at 0.5 or 1 before the pause and come back at 1 either way, so unlike the
    // two above they are shown outright and not restored to a saved value.
    for (UIManager::LayerId shown : {UIManager::mapCanvas, UIManager::heroControlCanvas, UIManager::buttonsCanvas,
                                     UIManager::experienceCanvas}) {
      EXPECT_EQ(Group(shown).alpha(), 1.0f) << shown;
    }
    EXPECT_EQ(Group(UIManager::heroControlCanvas, 1).alpha(), 1.0f);
    EXPECT_EQ(Group(UIManager::ifritCanvas).alpha(), 0.0f) << "the restore leaves the panels' own layers alone";
  }
}

TEST_F(OverlayLayers, ASecondOverlayOpeningBeforeTheFirstClosesKeepsTheFirstSavedAlphas) {
  Group(UIManager::lvlUpCanvas).set_alpha(1.0f);
  Group(UIManager::objectivesCanvas).set_alpha(1.0f);
  // The pause saves 1 for both layers and sets them to 0. If the jinn overlay saved again on
  // opening, it would store those zeros, and its close would leave both layers hidden.
  Send<hud::OnPausePanelShowEvent>();
  Send<ui::OnJihnInteractStartEvent>();
  Send<ui::OnJihnInteractEndEvent>();
  EXPECT_EQ(manager.lvlUpPanelState(), 1.0f);
  EXPECT_EQ(Group(UIManager::lvlUpCanvas).alpha(), 1.0f);
  EXPECT_EQ(Group(UIManager::objectivesCanvas).alpha(), 1.0f);
  // The close ended the saving: the next overlay saves what it finds.
  Group(UIManager::lvlUpCanvas).set_alpha(0.0f);
  // The level-up layer is at 0 when this overlay opens, so 0 is what its close must bring back. A
  // leftover 1 from the first pair of overlays would show here.
  Send<ui::OnIfritPanelOpenEvent>();
  Send<ui::OnIfritInteractEndEvent>();
  EXPECT_EQ(Group(UIManager::lvlUpCanvas).alpha(), 0.0f);
}

TEST_F(OverlayLayers, AfterThePlayersPanelTheLevelUpLayerShowsExactlyWhenItTakesInput) {
  for (const bool blocks : {true, false}) {
    for (const float before : {0.0f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "blocks " << blocks << ", alpha " << before);
      engine::CanvasGroup& lvlUp = Group(UIManager::lvlUpCanvas);
      lvlUp.set_alpha(before);
      Send<hud::OnPlayersPanelOpenEvent>();
      // The flag changes while the panel is open, as it would if a level-up arrived or ended
      // meanwhile. On closing it outweighs the saved alpha: starting at 0 with blocks true gives
      // 1, and starting at 1 with blocks false gives 0.
      lvlUp.set_blocksRaycasts(blocks);
      Send<hud::OnPlayersPanelHideEvent>();
      EXPECT_EQ(lvlUp.alpha(), blocks ? 1.0f : 0.0f);
      EXPECT_EQ(Group(UIManager::heroControlCanvas).alpha(), 1.0f);
    }
  }
}

TEST_F(OverlayLayers, TheShopLayerShowsDuringTheRandomHeroAndTheIfritAndStaysAfter) {
  Send<eventmodes::OnRandomHeroAnimationStartEvent>();
  Send<eventmodes::OnRandomHeroAnimationFinishEvent>();
  EXPECT_EQ(Group(UIManager::shopCanvas).alpha(), 1.0f);
  // Setting 0 by hand makes the ifrit half independent, since the layer would otherwise still be
  // at 1 from the random hero.
  Group(UIManager::shopCanvas).set_alpha(0.0f);
  Send<ui::OnIfritPanelOpenEvent>();
  Send<ui::OnIfritInteractEndEvent>();
  EXPECT_EQ(Group(UIManager::shopCanvas).alpha(), 1.0f);
}

TEST_F(OverlayLayers, TheAccountLevelPanelHidesTheEndOfRunLayerUntilItCloses) {
  // This event carries arguments, so it can't go through Send; the args need to live only until
  // Publish returns.
  backend::OpenLevelPanelEventArgs args(nullptr, 3);
  core::GlobalEventManager::Get().GetEvent<backend::OpenLevelPanelEvent>().Publish(&args);
  EXPECT_EQ(Group(UIManager::endGameCanvas).alpha(), 0.0f);
  EXPECT_EQ(Group(UIManager::mapCanvas).alpha(), kStart) << "only the end-of-run layer";
  Send<backend::CloseLevelPanelEvent>();
  // The close shows the layer at 1 and doesn't return it to the 0.5 it had before.
  EXPECT_EQ(Group(UIManager::endGameCanvas).alpha(), 1.0f);
}

TEST_F(OverlayLayers, DestroyedTheManagerHearsNoOverlay) {
  engine::Destroy(manager.gameObject());
  // The step lets the destruction take effect, and with it the end of the manager's listening,
  // before the event is sent.
  world.Step();
  Send<hud::OnPausePanelShowEvent>();
  EXPECT_EQ(Group(UIManager::mapCanvas).alpha(), kStart);
}

struct RootCanvasCheats : ::testing::Test {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& root = engine::GameObject::Create<engine::RectTransform>("Root");
  devtools::CheatPanel& cheats = engine::GameObject::Create("Cheats").AddComponent<devtools::CheatPanel>();
  // RootCanvas is added in the constructor body, once the world, the scope and both objects exist.
  RootCanvasCheats() { root.AddComponent<ui::RootCanvas>(); }
};

TEST_F(RootCanvasCheats, HidingTheCanvasesTakesTheRootOutAndShowingPutsItBack) {
  cheats.HideCanvases();
  EXPECT_FALSE(root.activeSelf());
  cheats.ShowCanvases();
  EXPECT_TRUE(root.activeSelf());
}

TEST_F(RootCanvasCheats, AResetLaysTheInterfaceOutTwoFramesLater) {
  // Started before the reset so that it captures any line the reset causes. One step must leave
  // the log without the line, and by the third it must be there.
  testing_support::LogLines log;
  cheats.ResetCanvases();
  world.Step();
  EXPECT_FALSE(log.Has("ResetCanvases"));
  world.Step();
  world.Step();
  EXPECT_TRUE(log.Has("ResetCanvases"));
}

// The run level's own HUD, with its real pause window.
TEST(OverlayLayersInTheRun, ThePauseWindowHidesTheHudAndItsCloseBringsItBack) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
  engine::GameObject* hud = engine::GameObject::Find("HUD");
  ASSERT_NE(hud, nullptr);
  // The lambda returns a reference, so it can't use ASSERT macros, which return void; EXPECT_NE
  // names the path that wasn't found.
  auto group = [&](const char* path) -> engine::CanvasGroup& {
    engine::Transform* found = hud->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->gameObject().GetComponent<engine::CanvasGroup>();
  };
  auto* pause = hud->transform().Find("SafeArea/PausePanel")->gameObject().GetComponent<hud::PausePanel>();
  ASSERT_NE(pause, nullptr);
  const char* layers[] = {"SafeArea/MiniMap", "SafeArea/Joystick", "SafeArea/FireButton", "SafeArea/HeroUI/Experience",
                          "SafeArea/HeroStatsWindow/ToggleButton", "SafeArea/LeaveRunPanel/OpenButton"};
  // Checking for full alpha first makes the later zeros meaningful: they can only come from the
  // pause window.
  for (const char* path : layers) EXPECT_EQ(group(path).alpha(), 1.0f) << path;
  hud::Map* map = hud::Map::Get();
  ASSERT_NE(map, nullptr);
  pause->Show();
  ASSERT_TRUE(pause->isShown());
  for (const char* path : layers) EXPECT_EQ(group(path).alpha(), 0.0f) << path;
  pause->Hide();
  for (const char* path : layers) EXPECT_EQ(group(path).alpha(), 1.0f) << path;
  // The jinn's panel folds the full map back into the corner.
  map->ShowMap();
  // The full map has to be open before the jinn event, or the folded state afterwards would prove
  // nothing.
  ASSERT_TRUE(map->isFullMap());
  Send<ui::OnJihnInteractStartEvent>();
  EXPECT_FALSE(map->isFullMap());
  Send<ui::OnJihnInteractEndEvent>();
}

}  // namespace
