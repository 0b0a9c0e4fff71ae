/*
 * Drives an interaction zone with a real hero: walking in opens the hero's interact gate, the
 * gate's start signal uses the zone, and walking out resets or retires it. The fixture builds the
 * zone by hand from its triggers, prompt and info objects, and counts how often the finish and
 * exit triggers fire. Tests move the hero by setting its position and act through the gate. They
 * hold the hero still beforehand where they need to see the zone set it free.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventHandler.h"
#include "src/dungeon/VendorTrigger.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/player/PlayerInteractController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "tests/dungeon/SeededLevel.h"

namespace {

using dungeon::VendorInteract;

// The own hero in the seeded level's start room, beside a character's zone.
class InteractZone : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Open();
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
    f.In(0, [&] {
      hero = run::GameManager::Get().GetCurrentPlayer();
      start = hero->transform().position();
      // The zone's centre lies 3 units from the start and its radius is 2, so the hero begins
      // outside it.
      spot = start + engine::Vector3(3, 0, 0);
      engine::GameObject& go = engine::GameObject::Create("Interact");
      go.set_layer(engine::PhysicsLayers::Triggers);
      go.transform().set_position(spot);
      auto& volume = go.AddComponent<engine::SphereCollider>();
      volume.set_radius(2.0f);
      volume.set_isTrigger(true);
      auto& finish = go.AddComponent<dungeon::VendorTrigger>();
      auto& exit = engine::GameObject::Create("Exit", &go.transform()).AddComponent<dungeon::VendorTrigger>();
      finish.Subscribe(dungeon::VendorTrigger::Handler::Bind(&finished, [this] { ++finished; }));
      exit.Subscribe(dungeon::VendorTrigger::Handler::Bind(&exited, [this] { ++exited; }));
      engine::GameObject& prompt = engine::GameObject::Create<engine::RectTransform>("InteractUI", &go.transform());
      engine::GameObject& info = engine::GameObject::Create<engine::RectTransform>("Info", &go.transform());
      auto& bg = info.AddComponent<engine::Image>();
      // The info picture and its text both start hidden, so infoShown turns true only when
      // something has switched on the two of them.
      info.SetActive(false);
      engine::GameObject& line = engine::GameObject::Create<engine::RectTransform>("InfoText", &go.transform());
      auto& text = line.AddComponent<engine::Text>();
      line.SetActive(false);
      zone = &go.AddComponent<VendorInteract>();
      // Setup gets pointers to parts that must already exist, so it comes last.
      zone->Setup({&finish, &exit, &prompt, &bg, &text});
      // Captures references to objects of client 0's world, so it is called inside that client's
      // context while they exist.
      infoShown = [&info, &line] { return info.activeSelf() && line.activeSelf(); };
    });
    f.world.RunFor(0.2);
  }
  void Walk(bool in) {
    // Outside is 3 units on the far side of the start, 6 from the zone's centre. The hero is moved
    // in one jump, and the short run that follows lets the trigger notice it.
    f.In(0, [&] { hero->transform().set_position(in ? spot : start - engine::Vector3(3, 0, 0)); });
    f.world.RunFor(0.2);
  }
  player::PlayerInteractController& Gate() { return *hero->GetComponent<player::PlayerInteractController>(); }
  // Something else holds the hero still, as a panel would.
  void HoldHero() {
    f.In(0, [&] {
      hero->GetComponent<player::PlayerController>()->set_canMove(false);
      hero->GetComponent<player::PlayerController>()->set_canRotate(false);
      hero->GetComponent<skills::SkillController>()->SetCanUseSkills(false);
    });
  }
  bool HeroFree() {
    return f.In(0, [&] {
      // Free means all three together: moving, turning and using skills. One of them still blocked
      // counts as held.
      const auto* controller = hero->GetComponent<player::PlayerController>();
      return controller->canMove() && controller->canRotate() && hero->GetComponent<skills::SkillController>()->canUseSkills();
    });
  }

  dungeon_tests::SeededLevel level{1};
  testing_support::NetFixture& f = level.f;
  engine::GameObject* hero = nullptr;
  engine::Vector3 start{0.0f};
  engine::Vector3 spot{0.0f};
  VendorInteract* zone = nullptr;
  int finished = 0;
  int exited = 0;
  std::function<bool()> infoShown;
};

TEST_F(InteractZone, UsingItFreesTheHeroShowsTheInfoAndRunsTheFinishOnce) {
  Walk(true);
  ASSERT_TRUE(f.In(0, [&] { return Gate().canInteract(); }));
  EXPECT_FALSE(f.In(0, [&] { return infoShown(); }));
  HoldHero();
  // The signal is emitted directly in place of a key press. The hero was held just before, so
  // finding it free afterwards shows the interaction's release and not the state it started in.
  f.In(0, [&] { Gate().onInteractStart.Emit(); });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(HeroFree()) << "the interaction ends at once and lets the hero go";
  EXPECT_TRUE(f.In(0, [&] { return infoShown(); }));
  EXPECT_TRUE(f.In(0, [&] { return zone->isUsed(); }));
  f.In(0, [&] { Gate().onInteractStart.Emit(); });
  EXPECT_EQ(finished, 1) << "used until the hero walks out";
}

// The gate's stop (a hit, a death) frees a held hero and ends its interact pose, while it stands in
// the zone only.
TEST_F(InteractZone, TheGatesStopFreesTheHeroOnlyWhileInTheZone) {
  Walk(true);
  HoldHero();
  f.In(0, [&] {
    Gate().ForceStopInteract();
    // A hero without an animator passes too, since it has no pose to end.
    EXPECT_FALSE(hero->GetComponent<player::PlayerAnimator>()->animator() &&
                 hero->GetComponent<player::PlayerAnimator>()->animator()->GetBool("Interact"));
  });
  EXPECT_TRUE(HeroFree());
  EXPECT_TRUE(f.In(0, [&] { return infoShown(); }));
  // Being stopped shows the info but doesn't count as a use, so the finish trigger stays silent.
  EXPECT_EQ(finished, 0);
  Walk(false);
  // Held again after leaving: the gate's stop now finds no zone listening, and the hold has to
  // remain.
  HoldHero();
  f.In(0, [&] { Gate().ForceStopInteract(); });
  EXPECT_FALSE(HeroFree()) << "the zone let go of the hero when it left";
  EXPECT_FALSE(f.In(0, [&] { return Gate().canInteract(); }));
}

TEST_F(InteractZone, ASingleUseZoneStaysOffOnceUsedAndLeft) {
  f.In(0, [&] { zone->SetSingleUse(true); });
  Walk(true);
  Walk(false);
  // Walking out fires the exit trigger even if the zone was not used, and a single-use zone is
  // still active then.
  EXPECT_EQ(exited, 1) << "left before any use";
  EXPECT_TRUE(f.In(0, [&] { return zone->isActive(); }));
  Walk(true);
  ASSERT_TRUE(f.In(0, [&] { return Gate().canInteract(); })) << "walked in again";
  f.In(0, [&] { Gate().onInteractStart.Emit(); });
  Walk(false);
  EXPECT_EQ(exited, 2);
  EXPECT_FALSE(f.In(0, [&] { return zone->isActive(); }));
  Walk(true);
  EXPECT_FALSE(f.In(0, [&] { return Gate().canInteract(); })) << "an inactive zone takes no hero";
  Walk(false);
  // Enabling while the hero is outside lets the next walk in count as a new entry. The use after
  // it raises finished from 1 to 2.
  f.In(0, [&] { zone->EnableInteractObject(); });
  Walk(true);
  f.In(0, [&] { Gate().onInteractStart.Emit(); });
  EXPECT_EQ(finished, 2);
}

}  // namespace
