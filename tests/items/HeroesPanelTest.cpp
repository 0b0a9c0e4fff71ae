#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesMap.h"
#include "src/heroes/HeroesPanel.h"
#include "src/player/roster/HeroData.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

struct HeroesScreen : testing_support::RosterFixture {};

// The hero window's change-hero button opens the heroes screen on the current hero; its close
// button closes it.
TEST_F(HeroesScreen, TheChangeHeroButtonOpensItOnTheCurrentHero) {
  testing_support::LoadStore("a");
  engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
  Ready();
  auto& panel = testing_support::InstantiatePanel<heroes::HeroesPanel>("HeroesPanel");
  EXPECT_FALSE(panel.isShown());
  core::GlobalEventManager::Get().GetEvent<heroes::OnChangeHeroButtonClickEvent>().Publish();
  ASSERT_TRUE(panel.isShown());
  const std::string& current = roster().GetCurrentHeroData()->heroName();
  const core::HeroDefinition* hero = core::HeroesMap::Get().FindByHeroName(current);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(panel.transform().Find("Frame/Hero/Icon")->gameObject().GetComponent<engine::Image>()->sprite(), hero->icon);
  EXPECT_EQ(panel.transform().Find("Frame/Hero/Name")->gameObject().GetComponent<engine::LocalizedText>()->term(), current);
  panel.transform().Find("Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(panel.isShown());
}

}  // namespace
