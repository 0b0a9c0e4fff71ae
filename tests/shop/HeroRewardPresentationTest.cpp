#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroPartsPanel.h"
#include "src/heroes/HeroUnlockPanel.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/screen/HeroUnlockPlace.h"
#include "src/settings/UiSounds.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/HeroPartsChestReward.h"
#include "src/shop/chests/HeroPartsEvents.h"
#include "src/scenes/HeroModelTemplates.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

using testing_support::InstantiatePanel;

// Past the unlock show with its defaults: the pose at 1.55 s, the close button 0.4 s later.
constexpr double kUnlockShow = 2.2;

// The reward presentations over the roster fixture, with the interface sounds recorded.
struct HeroRewardPresentation : testing_support::RosterFixture {
  HeroRewardPresentation() {
    engine::Localization::SetCurrentLanguage("English");
    Ready();
    settings::UiSounds::AddToCatalogue();
    auto backend = std::make_unique<engine::NullAudioBackend>();
    sounds = backend.get();
    engine::AudioManager::Get().SetBackend(std::move(backend));
  }
  ~HeroRewardPresentation() override {
    heroes::HeroPartsPanel::onFinish = nullptr;
    heroes::HeroUnlockPanel::onEnd = nullptr;
  }

  int Played(const std::string& sound) const {
    const std::vector<std::string> started = sounds->started();
    return static_cast<int>(std::count(started.begin(), started.end(), sound));
  }
  void Press(engine::Component& owner, const char* path) {
    engine::Transform* at = engine::Layouts::Find(&owner.gameObject(), path);
    ASSERT_NE(at, nullptr) << path;
    at->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  template <class E, class... P>
  void Publish(P&&... payload) {
    core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<P>(payload)...);
  }
  // The pose scene as the menu builds it: a camera, a root and the pose's place.
  heroes::HeroUnlockPlace& BuildPlace() {
    engine::GameObject& root = engine::GameObject::Create("HeroUnlockPlace");
    engine::GameObject& content = engine::GameObject::Create("content", &root.transform());
    engine::GameObject& place = engine::GameObject::Create("heroPlace", &content.transform());
    engine::GameObject& camera = engine::GameObject::Create("camera", &content.transform());
    camera.transform().set_position(engine::Vector3(0, 1, 5));
    auto& unlockPlace = root.AddComponent<heroes::HeroUnlockPlace>();
    unlockPlace.SetScene(camera, content, place.transform());
    return unlockPlace;
  }

  engine::NullAudioBackend* sounds = nullptr;
};

float Alpha(engine::Component& card, const char* path) {
  return engine::Layouts::Find(&card.gameObject(), path)->gameObject().GetComponent<engine::CanvasGroup>()->alpha();
}

// Interrupted at once, midway or never, the card plays its sound once, lands at its end place with
// every part shown, and only then lets the window close; the window's follow-up runs once.
TEST_F(HeroRewardPresentation, APartsCardPlaysItsSoundOnceAndLandsWhereverItIsInterrupted) {
  auto& parts = InstantiatePanel<heroes::HeroPartsPanel>("HeroPartsPanel");
  world.Step();
  shop::HeroPartsChestReward& card = *parts.card();
  const engine::Vector2 endPos = card.endPos();
  static_assert(testing_support::kButtonPress + 0.2 < shop::HeroPartsChestReward::kFlyTime);
  for (const double interruptAfter : {0.0, 0.2, -1.0}) {
    SCOPED_TRACE(interruptAfter);
    sounds->Clear();
    int followUps = 0;
    heroes::HeroPartsPanel::onFinish = [&] { ++followUps; };
    Publish<shop::OnGetHeroPartsRewardEvent>(shop::HeroPartsReward{&Hero(1), 7});
    ASSERT_TRUE(parts.shown());
    EXPECT_EQ(card.countText(), "x7");
    EXPECT_FALSE(parts.closeEnabled());
    if (interruptAfter >= 0) {
      world.RunFor(interruptAfter);
      EXPECT_NE(card.slot()->anchoredPosition(), endPos);
      // Taken once the press has played, still within the fly-in.
      Press(parts, "card/interrupt");
    } else {
      world.RunFor(shop::HeroPartsChestReward::kFlyTime + 0.1);
    }
    EXPECT_FALSE(card.animating());
    EXPECT_EQ(card.slot()->anchoredPosition(), endPos);
    world.RunFor(1.0);
    EXPECT_EQ(Played(shop::HeroPartsChestReward::kItemSound), 1);
    EXPECT_EQ(card.slot()->anchoredPosition(), endPos);
    for (const char* part : {"card/slot/icon", "card/slot/count", "card/title"}) EXPECT_EQ(Alpha(parts, part), 1.0f) << part;
    ASSERT_TRUE(parts.closeEnabled());
    Press(parts, "closeButton");
    EXPECT_FALSE(parts.shown());
    EXPECT_FALSE(card.shown());
    EXPECT_EQ(followUps, 1);
  }
  // Closed with no follow-up stored, nothing runs; a reward of no hero is logged and lets its
  // follow-up go on at once.
  parts.Hide();
  testing_support::LogLines log;
  int followUps = 0;
  heroes::HeroPartsPanel::onFinish = [&] { ++followUps; };
  Publish<shop::OnGetHeroPartsRewardEvent>(shop::HeroPartsReward{nullptr, 3});
  EXPECT_FALSE(parts.shown());
  EXPECT_EQ(followUps, 1);
  EXPECT_TRUE(log.Has("Hero parts reward of no known hero"));
}

// A hero won through the roster: the presentation titles it, plays its sounds, holds its close
// button back until the pose has been struck, and its close runs the stored follow-up once.
TEST_F(HeroRewardPresentation, ANewHeroIsPresentedInItsPoseAndItsCloseRunsTheFollowUpOnce) {
  scenes::RegisterHeroModelTemplates();
  auto& panel = InstantiatePanel<heroes::HeroUnlockPanel>("HeroUnlockPanel");
  heroes::HeroUnlockPlace& place = BuildPlace();
  panel.set_heroPlace(&place);
  world.Step();
  int followUps = 0;
  heroes::HeroUnlockPanel::onEnd = [&] { ++followUps; };
  heroes::OnNewHeroOpenEventArgs won{&Hero(2), 0};
  Publish<heroes::OnNewHeroOpenEvent>(&won);

  ASSERT_TRUE(panel.shown());
  EXPECT_EQ(panel.shownTitle()->text(), "New hero!");
  EXPECT_EQ(panel.heroName()->text(), "Robot");
  EXPECT_FALSE(panel.closeShown());
  EXPECT_TRUE(place.shown());
  engine::GameObject* model = place.curModel();
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->transform().localPosition().y, 0.2f);
  auto* animator = model->GetComponent<engine::Animator>();
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(Played("HeroUnlockAppear"), 1);
  EXPECT_EQ(Played("HeroSpin"), 1);
  world.RunFor(1.4);
  EXPECT_EQ(Played("UnlockHeroPart1"), 1);
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(panel.closeShown());
  world.RunFor(kUnlockShow - 1.4);
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(animator->GetBool("HeroUnlock"));
  ASSERT_TRUE(panel.closeShown());

  Press(panel, "content/closeButton");
  EXPECT_FALSE(panel.shown());
  EXPECT_FALSE(place.shown());
  EXPECT_EQ(place.curModel(), nullptr);
  EXPECT_EQ(followUps, 1);
  panel.Close();
  EXPECT_EQ(followUps, 1);
}

// A hero or skin whose pose the game does not ship is still presented, without a model, and
// logged; a skin of no hero is logged and not presented, its follow-up let go on.
TEST_F(HeroRewardPresentation, AMissingPoseShowsTheWindowWithoutTheModelAndAnUnknownSkinIsSkipped) {
  auto& panel = InstantiatePanel<heroes::HeroUnlockPanel>("HeroUnlockPanel");
  heroes::HeroUnlockPlace& place = BuildPlace();
  panel.set_heroPlace(&place);
  world.Step();
  testing_support::LogLines log;
  Publish<shop::OnHeroSkinUnlockEvent>(shop::HeroSkinUnlock{&Hero(1), "tkNinjaShadowSkin"});
  ASSERT_TRUE(panel.shown());
  EXPECT_EQ(panel.shownTitle()->text(), "New skin!");
  EXPECT_EQ(panel.heroName()->text(), "Shadow Ninja");
  EXPECT_TRUE(place.shown());
  EXPECT_EQ(place.curModel(), nullptr);
  EXPECT_TRUE(log.Has("no pose template \"Heroes/UnlockPose/tkNinjaShadowSkin\""));
  world.RunFor(kUnlockShow);
  ASSERT_TRUE(panel.closeShown());
  panel.Close();

  int followUps = 0;
  heroes::HeroUnlockPanel::onEnd = [&] { ++followUps; };
  Publish<shop::OnHeroSkinUnlockEvent>(shop::HeroSkinUnlock{&Hero(1), "tkNoSuchSkin"});
  EXPECT_FALSE(panel.shown());
  EXPECT_EQ(followUps, 1);
  EXPECT_TRUE(log.Has("Skin unlock presentation for \"tkNoSuchSkin\""));
}

}  // namespace
