#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "services/HttpClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/OpenSchemeEffect.h"
#include "src/core/data/OpenTomeEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/TalantController.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using heroes::TalantController;

struct OpenedSchemesReady {
  int count = 0;
  void Ready() { ++count; }
};

// Two devices of one account against the local game server: device 1 is the game installed
// anew, its device-local store empty, logging in with the same device id.
class OpenedSchemes : public ::testing::Test {
 protected:
  void Boot(int client) {
    engine::Context& context = world.client(client);
    local.Connect(context);
    engine::ContextScope scope(context);
    services::HttpClient::Get().SetRequestTimeout(400);
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(&ready[client], &OpenedSchemesReady::Ready);
    testing_support::BuildBackendScene(context);
  }
  bool WaitReady(int client) {
    return world.RunUntil([&] { return ready[client].count > 0; }, 120.0);
  }
  bool Drain(int client) {
    engine::ContextScope scope(world.client(client));
    return world.RunUntil([] { return NetworkPrefs::pendingWrites() == 0; }, 300.0);
  }

  testing_support::LocalGameServer local;
  testing_support::TestWorld world{2};
  OpenedSchemesReady ready[2];
};

TEST_F(OpenedSchemes, AnOpenedSchemeAndTomeSurviveAReinstall) {
  Boot(0);
  ASSERT_TRUE(WaitReady(0));
  const std::string device = world.In(0, [] { return engine::Device::Get().uniqueIdentifier(); });
  const auto& effects = effects::GameEffects::Get();
  const auto* scheme = dynamic_cast<const effects::OpenSchemeEffect*>(effects.Find("OpenScheme"));
  const auto* tome = dynamic_cast<const effects::OpenTomeEffect*>(effects.Find("OpenTome"));
  ASSERT_TRUE(scheme && tome);
  world.In(0, [&] {
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    EXPECT_FALSE(TalantController::IsItemOpen(scheme->schemeOpenTalant, true));
    scheme->Apply(hero, nullptr, nullptr, {});
    scheme->Apply(hero, nullptr, nullptr, {});
    tome->Apply(hero, nullptr, nullptr, {});
    EXPECT_TRUE(TalantController::IsItemOpen(scheme->schemeOpenTalant, true));
    EXPECT_TRUE(TalantController::IsItemOpen(tome->tomeOpenTalant, false));
    // A scheme is not the tome of the same talent.
    EXPECT_FALSE(TalantController::IsItemOpen(scheme->schemeOpenTalant, false));
    EXPECT_EQ(engine::DeviceSettings::GetInt(TalantController::kNewSchemesCountKey), 3);
  });
  ASSERT_TRUE(Drain(0));
  const std::string account = world.In(0, [] { return NetworkPrefs::accountID(); });

  world.In(1, [&] { engine::Device::Get().set_uniqueIdentifier(device); });
  Boot(1);
  ASSERT_TRUE(WaitReady(1));
  world.In(1, [&] {
    EXPECT_EQ(NetworkPrefs::accountID(), account);
    EXPECT_TRUE(TalantController::IsItemOpen(scheme->schemeOpenTalant, true));
    EXPECT_TRUE(TalantController::IsItemOpen(tome->tomeOpenTalant, false));
    // The count of news is the device's own.
    EXPECT_EQ(engine::DeviceSettings::GetInt(TalantController::kNewSchemesCountKey), 0);
  });
}

// A level learned on device 0 is mirrored to the account; the reinstalled device 1, its
// device-local store empty, reads it back once the store is ready.
TEST_F(OpenedSchemes, ALearnedTalantLevelSurvivesAReinstall) {
  Boot(0);
  ASSERT_TRUE(WaitReady(0));
  const std::string device = world.In(0, [] { return engine::Device::Get().uniqueIdentifier(); });
  world.In(0, [] {
    engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    TalantController::SetTalantValue("TalentHealth", 2);
  });
  ASSERT_TRUE(Drain(0));

  world.In(1, [&] {
    engine::Device::Get().set_uniqueIdentifier(device);
    engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    EXPECT_EQ(TalantController::GetTalantValue("TalentHealth"), 0) << "nothing on the new device yet";
  });
  Boot(1);
  ASSERT_TRUE(WaitReady(1));
  world.In(1, [] {
    EXPECT_EQ(TalantController::GetTalantValue("TalentHealth"), 2);
    EXPECT_EQ(TalantController::GetTalantValue("TalentDamage"), 0);
  });
}

}  // namespace
