#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/DoorEvents.h"
#include "src/perks/ApplyPerkPanel.h"
#include "src/perks/PerkApplyEvent.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using perks::ApplyPerkPanel;

struct PerkBanner : ::testing::Test {
  static void Apply(bool isNew) {
    core::GlobalEventManager::Get().GetEvent<perks::PerkApplyEvent>().Publish({"tkPerkSavedGold", "tkPerkSavedGoldDescription", "Icon", isNew});
  }
  float X() const { return banner->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x; }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  ApplyPerkPanel* banner = &testing_support::InstantiatePanel<ApplyPerkPanel>("ApplyPerkPanel");
};

TEST_F(PerkBanner, APerkTakenNowSlidesInAfterADelayStaysAndSlidesOut) {
  Apply(false);
  world.RunFor(1.0);
  EXPECT_FALSE(banner->isShown()) << "a replayed perk shows no banner";

  Apply(true);
  world.RunFor(ApplyPerkPanel::kDelay - 0.1);
  EXPECT_FALSE(banner->isShown());
  world.RunFor(0.15);
  EXPECT_TRUE(banner->isShown());
  EXPECT_EQ(banner->perkName()->text(), engine::Localization::Translate("tkPerkSavedGold"));
  EXPECT_EQ(banner->perkDescription()->text(), engine::Localization::Translate("tkPerkSavedGoldDescription"));
  EXPECT_LT(X(), 0.0f) << "it comes from the left";
  world.RunFor(1.0);
  EXPECT_NEAR(X(), 0.0f, 1e-3f);
  EXPECT_NEAR(banner->transform().localScale().x, 1.0f, 1e-3f);
  world.RunFor(ApplyPerkPanel::kSlideTime - 1.0);
  EXPECT_FALSE(banner->isShown());
  EXPECT_NEAR(X(), ApplyPerkPanel::kOutX, 1e-3f);
}

TEST_F(PerkBanner, EnteringADoorHidesTheBannerAtOnce) {
  Apply(true);
  world.RunFor(ApplyPerkPanel::kDelay + 1.0);
  ASSERT_TRUE(banner->isShown());
  core::GlobalEventManager::Get().GetEvent<dungeon::OnDoorEnterEvent>().Publish();
  EXPECT_FALSE(banner->isShown());
  world.RunFor(ApplyPerkPanel::kSlideTime);
  EXPECT_FALSE(banner->isShown()) << "the slide finishes unseen";
}

}  // namespace
