/*
 * Checks two sliding banners, one for perks and one for power-ups, by stepping the world through
 * their delay and slide times. The perk tests publish PerkApplyEvent and follow the banner's
 * position, visibility and handling of presses. The power-up tests run two clients, lay the same
 * power-up out on both and move only client 0's hero onto it, so that the banner must appear on
 * that client alone. Each client's objects are reached through world.In, which runs the code for
 * that client.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/Template.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/DoorEvents.h"
#include "src/effects/fx/Powerup.h"
#include "src/perks/ApplyPerkPanel.h"
#include "src/perks/ApplyPowerupPanel.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/run/GameManager.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using perks::ApplyPerkPanel;

struct PerkBanner : ::testing::Test {
  static void Apply(bool isNew) {
    core::GlobalEventManager::Get().GetEvent<perks::PerkApplyEvent>().Publish({"tkPerkSavedGold", "tkPerkSavedGoldDescription", "Icon", isNew});
  }
  // Horizontal offset of the banner: negative while it comes in from the left, 0 at rest and kOutX
  // once it has slid out.
  float X() const { return banner->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x; }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Initialised last, since the panel is instantiated in the context that scope makes current.
  ApplyPerkPanel* banner = &testing_support::InstantiatePanel<ApplyPerkPanel>("ApplyPerkPanel");
};

TEST_F(PerkBanner, APerkTakenNowSlidesInAfterADelayStaysAndSlidesOut) {
  Apply(false);
  world.RunFor(1.0);
  EXPECT_FALSE(banner->isShown()) << "a replayed perk shows no banner";

  EXPECT_FALSE(engine::CanvasGroup::GroupsAllowRaycasts(banner->gameObject())) << "hidden, it lets presses through";
  Apply(true);
  world.RunFor(ApplyPerkPanel::kDelay - 0.1);
  EXPECT_FALSE(banner->isShown());
  // Now 0.05 s past the delay: the banner is already visible but still left of its resting place,
  // which the X() check below relies on.
  world.RunFor(0.15);
  EXPECT_TRUE(banner->isShown());
  EXPECT_FALSE(engine::CanvasGroup::GroupsAllowRaycasts(banner->gameObject())) << "shown, too";
  EXPECT_EQ(banner->perkName()->text(), engine::Localization::Translate("tkPerkSavedGold"));
  EXPECT_EQ(banner->perkDescription()->text(), engine::Localization::Translate("tkPerkSavedGoldDescription"));
  EXPECT_LT(X(), 0.0f) << "it comes from the left";
  world.RunFor(1.0);
  EXPECT_NEAR(X(), 0.0f, 1e-3f);
  EXPECT_NEAR(banner->transform().localScale().x, 1.0f, 1e-3f);
  // Together with the second already run, this ends 0.05 s after the whole slide time, just past
  // the moment the banner hides.
  world.RunFor(ApplyPerkPanel::kSlideTime - 1.0);
  EXPECT_FALSE(banner->isShown());
  EXPECT_NEAR(X(), ApplyPerkPanel::kOutX, 1e-3f);
}

TEST_F(PerkBanner, EnteringADoorHidesTheBannerAtOnce) {
  Apply(true);
  // One second after the delay the banner is at rest in view, so only the door can be what hides
  // it.
  world.RunFor(ApplyPerkPanel::kDelay + 1.0);
  ASSERT_TRUE(banner->isShown());
  core::GlobalEventManager::Get().GetEvent<dungeon::OnDoorEnterEvent>().Publish();
  EXPECT_FALSE(banner->isShown());
  world.RunFor(ApplyPerkPanel::kSlideTime);
  EXPECT_FALSE(banner->isShown()) << "the slide finishes unseen";
}

// Does nothing when applied. The power-up needs an effect to carry, but the tests use only its
// name and description.
class NoPowerupEffect final : public effects::GameEffect {
 public:
  void Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const override {}
};

// Two clients lay out the same power-up; only client 0's hero walks onto it.
struct PowerupBanner : ::testing::Test {
  void SetUp() override {
    effect.effectName = "tkPerkSavedGold";
    effect.effectDescription = "tkPerkSavedGoldDescription";
    for (int client = 0; client < 2; ++client) {
      world.In(client, [&] {
        engine::GameObject& hero = engine::GameObject::Create("Hero");
        // The power-ups are laid at x = 5 with a radius of 1.5, so both heroes start out of reach:
        // client 0's is 5 units away and client 1's is 35.
        hero.transform().set_position(engine::Vector3(client == 0 ? 0.0f : 40.0f, 0, 0));
        run::GameManager::Get().SetPlayer(hero);
        // The other player's hero, as this client sees it, stands on the power-up too.
        engine::GameObject::Create("OtherHero").transform().set_position(engine::Vector3(5, 0, 0));
        // Registers two templates that differ only in showPanel, so a missing banner can be put
        // down to that flag alone.
        for (const bool show : {true, false}) {
          engine::TemplateRegistry::Get().Register(show ? "BannerPowerup" : "QuietPowerup", [this, show](engine::GameObject& go) {
            go.AddComponent<effects::Powerup>().Set({.effect = &effect, .radius = 1.5f, .showPanel = show});
          });
        }
        banners[client] = &testing_support::InstantiatePanel<perks::ApplyPowerupPanel>("ApplyPowerupPanel");
      });
    }
  }
  // Both clients place their own copy at the same spot, and the step then lets the new objects run
  // once.
  void LayOut(const char* powerup) {
    for (int client = 0; client < 2; ++client) {
      world.In(client, [&] { core::PoolsManager::Inst(powerup, engine::Vector3(5, 0, 0), engine::Quaternion(1, 0, 0, 0)); });
    }
    world.Step();
  }
  // Moves the hero on client 0 only, then runs 0.5 s past the delay, by which time a banner that
  // was due would be showing.
  void WalkOnto() {
    world.In(0, [] { run::GameManager::Get().GetCurrentPlayer()->transform().set_position(engine::Vector3(5, 0, 0)); });
    world.RunFor(perks::ApplyPowerupPanel::kDelay + 0.5);
  }

  testing_support::TestWorld world{2};
  NoPowerupEffect effect;
  perks::ApplyPowerupPanel* banners[2] = {};
};

TEST_F(PowerupBanner, ShowsOnThePickersClientOnlyAndOnlyForAPowerupThatAsksForIt) {
  LayOut("QuietPowerup");
  WalkOnto();
  EXPECT_FALSE(world.In(0, [&] { return banners[0]->isShown(); })) << "a power-up without a panel";

  // The hero still stands at x = 5 from the first half, so this power-up is picked up where it is
  // laid and needs no second walk.
  LayOut("BannerPowerup");
  world.RunFor(perks::ApplyPowerupPanel::kDelay - 0.1);
  EXPECT_FALSE(world.In(0, [&] { return banners[0]->isShown(); })) << "it slides in after its delay";
  world.RunFor(0.5);
  world.In(0, [&] {
    // A failed ASSERT leaves only this lambda; the checks after it still run.
    ASSERT_TRUE(banners[0]->isShown());
    EXPECT_EQ(banners[0]->name()->text(), engine::Localization::Translate("tkPerkSavedGold"));
    EXPECT_EQ(banners[0]->description()->text(), engine::Localization::Translate("tkPerkSavedGoldDescription"));
  });
  EXPECT_FALSE(world.In(1, [&] { return banners[1]->isShown(); })) << "the other client's hero took nothing";
  // The banner has been in for about 0.4 s, so a full slide time takes it past its end.
  world.RunFor(perks::ApplyPowerupPanel::kSlideTime);
  EXPECT_FALSE(world.In(0, [&] { return banners[0]->isShown(); }));
}

}  // namespace
