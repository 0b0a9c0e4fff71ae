#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/dungeon/npcs/IfritEvents.h"
#include "src/run/GameManager.h"
#include "tests/support/LogLines.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/RandomDraws.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::Ifrit;

// The ifrits each event was published with, in order.
struct IfritEventsSeen {
  std::vector<Ifrit*> appeared;
  std::vector<Ifrit*> touched;
  void OnAppear(Ifrit* const& ifrit) { appeared.push_back(ifrit); }
  void OnTouch(Ifrit* const& ifrit) { touched.push_back(ifrit); }
};

// The generated level in an offline room with its hero, and what the ifrits announce.
class IfritInLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    subs.Add<dungeon::IfritAppearEvent>(&seen, &IfritEventsSeen::OnAppear);
    subs.Add<dungeon::IfritInteractEvent>(&seen, &IfritEventsSeen::OnTouch);
  }
  engine::GameObject& Hero() { return *run::GameManager::Get().GetCurrentPlayer(); }
  // An ifrit shown beside the hero, out of its reach.
  Ifrit& ShowIfrit() {
    const engine::TemplateRef made = engine::TemplateRegistry::Get().Find(Ifrit::kTemplate);
    EXPECT_NE(made, nullptr);
    const engine::Vector3 at = Hero().transform().position() + engine::Vector3(8, 0, 0);
    return *made->Instantiate(at).GetComponent<Ifrit>();
  }
  static int Count() { return backend::NetworkPrefs::GetInt(Ifrit::ifritKey, 0); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  IfritEventsSeen seen;
  core::Subscriptions subs;
};

TEST_F(IfritInLevel, ABossRoomMayShowOneOnlyWhileFewerThanTwoWereShownAndTheTossAllows) {
  const struct {
    int stored;
    bool lowToss;
    bool can;
  } cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {5, true, false}, {0, false, false}, {-3, true, true}};
  for (const auto& c : cases) {
    backend::NetworkPrefs::SetInt(Ifrit::ifritKey, c.stored);
    testing_support::SeedTosses(c.lowToss);
    testing_support::LogLines log;
    EXPECT_EQ(Ifrit::CanSpawn(), c.can) << c.stored << " low toss " << c.lowToss;
    EXPECT_EQ(log.Has("IfritsCount is -3; read as 0"), c.stored < 0) << c.stored;
  }
  // At two, no toss ever lets one show.
  backend::NetworkPrefs::SetInt(Ifrit::ifritKey, 2);
  testing_support::SeedTosses(true);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Ifrit::CanSpawn()) << i;
}

TEST_F(IfritInLevel, ATouchInItsFirstSecondOpensItOnceAndTheAnnouncementStillFollows) {
  backend::NetworkPrefs::SetInt(Ifrit::ifritKey, -1);  // read as none shown
  Ifrit& ifrit = ShowIfrit();
  world.Step();
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(ifrit.IsFirstInteract());
  EXPECT_FALSE(ifrit.IsAllPerksGot());

  // Another hero and a mob walking in open nothing on this player's screen.
  engine::GameObject& stranger = engine::GameObject::Create("OtherHero");
  stranger.set_layer(engine::PhysicsLayers::Player);
  stranger.set_tag("Player");
  stranger.AddComponent<engine::CharacterController>();
  stranger.transform().set_position(ifrit.transform().position());
  engine::GameObject& mob = engine::GameObject::Create("Mob");
  mob.set_layer(engine::PhysicsLayers::Mob);
  mob.AddComponent<engine::CharacterController>();
  mob.transform().set_position(ifrit.transform().position());
  world.RunFor(0.3);
  EXPECT_TRUE(seen.touched.empty());

  Hero().transform().set_position(ifrit.transform().position());
  world.RunFor(0.3);
  EXPECT_EQ(seen.touched, std::vector<Ifrit*>{&ifrit}) << "standing on it opens it once";
  EXPECT_FALSE(ifrit.IsFirstInteract());
  EXPECT_TRUE(seen.appeared.empty());
  world.RunFor(0.5);
  EXPECT_EQ(seen.appeared, std::vector<Ifrit*>{&ifrit}) << "a second after it was shown";
  EXPECT_EQ(seen.touched.size(), 1u);

  // Walking off and back opens it again; used up, its touch area is off.
  Hero().transform().set_position(ifrit.transform().position() + engine::Vector3(8, 0, 0));
  world.RunFor(0.2);
  Hero().transform().set_position(ifrit.transform().position());
  world.RunFor(0.2);
  EXPECT_EQ(seen.touched.size(), 2u);
  ifrit.DisableIfrit();
  EXPECT_TRUE(ifrit.IsAllPerksGot());

  // Hidden and shown again, it counts once more and its touch area is back.
  ifrit.gameObject().SetActive(false);
  ifrit.gameObject().SetActive(true);
  EXPECT_EQ(Count(), 2);
  EXPECT_FALSE(ifrit.IsAllPerksGot());
  world.RunFor(1.5);
  EXPECT_EQ(seen.appeared.size(), 1u) << "announced once";
}

}  // namespace
