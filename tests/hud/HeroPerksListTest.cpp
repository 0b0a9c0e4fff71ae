#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/perks/HeroPerkUIInfo.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/perks/PerkUIElement.h"
#include "src/run/GameManagerEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using perks::HeroPerksPanel;
using perks::PerkUIElement;

// The hero stats window's perk list.
struct HeroPerksList : ::testing::Test {
  HeroPerksPanel& Panel() {
    auto& window = testing_support::InstantiatePanel<hud::HeroStatsWindowController>("HeroStatsWindow");
    return *window.gameObject().GetComponentInChildren<HeroPerksPanel>(true);
  }
  static PerkUIElement& Entry(const HeroPerksPanel& panel, const std::string& name) {
    return *panel.Find(name)->GetComponent<PerkUIElement>();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  HeroPerksPanel& panel = Panel();
};

TEST_F(HeroPerksList, APerkIsListedOnceInItsFrameAndASecondInsertionOnlyLogs) {
  std::vector<std::string> logs;
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) { logs.emplace_back(m.message); });
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", true});
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", true});
  panel.InstPerk({"IceIcon", "tkIce", "tkIceDescription", false});
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(panel.count(), 2);
  EXPECT_NE(std::ranges::find(logs, "PErk tkFire already exists"), logs.end());

  const PerkUIElement& fire = Entry(panel, "tkFire");
  EXPECT_EQ(fire.icon()->sprite(), "FireIcon");
  EXPECT_TRUE(fire.rareFrame()->activeSelf());
  EXPECT_FALSE(fire.regularFrame()->activeSelf());
  const PerkUIElement& ice = Entry(panel, "tkIce");
  EXPECT_FALSE(ice.rareFrame()->activeSelf());
  EXPECT_TRUE(ice.regularFrame()->activeSelf());
}

TEST_F(HeroPerksList, SelectionShowsTheBackgroundByPointerAndTheFrameByGamepad) {
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", false});
  PerkUIElement& fire = Entry(panel, "tkFire");
  EXPECT_EQ(fire.bgCnvsGrp()->alpha(), 0.0f);
  fire.Select(false);
  EXPECT_EQ(fire.bgCnvsGrp()->alpha(), 1.0f);
  EXPECT_FALSE(fire.frame()->activeSelf());
  fire.Select(true);
  EXPECT_TRUE(fire.frame()->activeSelf());
  fire.Deselect();
  EXPECT_FALSE(fire.frame()->activeSelf());
  EXPECT_EQ(fire.bgCnvsGrp()->alpha(), 0.0f);
}

TEST_F(HeroPerksList, RemovalTakesOneEntryAndLeavingTheRoomEmptiesTheList) {
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", false});
  panel.InstPerk({"IceIcon", "tkIce", "tkIceDescription", false});
  const engine::Ref<engine::GameObject> fire = panel.Find("tkFire");
  panel.RemovePerk("tkFire");
  panel.RemovePerk("tkUnknown");
  world.Step();
  EXPECT_EQ(panel.count(), 1);
  EXPECT_EQ(panel.Find("tkFire"), nullptr);
  EXPECT_FALSE(fire) << "its entry is gone";

  const engine::Ref<engine::GameObject> ice = panel.Find("tkIce");
  core::GlobalEventManager::Get().GetEvent<core::PlayerLeftRoomEvent>().Publish();
  world.Step();
  EXPECT_EQ(panel.count(), 0);
  EXPECT_FALSE(ice);
}

}  // namespace
