/*
 * Checks client behaviour around a network connection: counted play time, a scale sent along with
 * a spawned object, the choice of transport protocol, the cached region and the quest progress
 * copied to the store. Tests that need other players or a server use a fixture or a client joined
 * to a local game server, and the rest need just a test world. Device settings and singletons are
 * reached through the current client, so the tests enter its context before using them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/net/connection/GameTimeTracker.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonScaler.h"
#include "src/progression/QuestController.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/NetFixture.h"
#include "tests/support/TempFolder.h"

namespace net_tests {

using testing_support::NetFixture;
namespace {

using net::GameTimeTracker;
using progression::QuestController;

TEST(GameTimeTracker, PlayedTimeSurvivesPausesAndLaterCopiesStayInert) {
  testing_support::TestWorld world(1);
  GameTimeTracker* tracker = nullptr;
  {
    engine::ContextScope scope(world.client(0));
    tracker = &engine::GameObject::Create("Tracker").AddComponent<GameTimeTracker>();
    // A second tracker in the same client must neither take over the singleton nor add its own
    // time to the saved total.
    engine::GameObject::Create("Copy").AddComponent<GameTimeTracker>();
    EXPECT_EQ(engine::Singleton<GameTimeTracker>::Get(), tracker);
    tracker->ResetSavedTime();
    tracker->SaveStartLevelTime();
  }
  world.RunFor(100.0);
  // The first pause banks 100 s and the second adds 50 s, 150 in all. Overwriting the saved value
  // would leave 50, and counting the second stretch from the first start would give 250.
  world.client(0).SetPaused(true);
  world.client(0).SetPaused(false);
  world.RunFor(50.0);
  world.client(0).SetPaused(true);
  engine::ContextScope scope(world.client(0));
  EXPECT_EQ(engine::DeviceSettings::GetInt(GameTimeTracker::SAVED_LEVEL_TIME), 150);
  EXPECT_EQ(tracker->GetFullTime(), 150);
}

TEST(PhotonScaler, TheCreatorsScaleReachesEveryCopyAndBadDataKeepsTheAuthoredOne) {
  NetFixture f;
  // Both clients register the template, because each builds its own copy of a spawned object.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      engine::TemplateRegistry::Get().Register("Scaled", [](engine::GameObject& go) { go.AddComponent<net::PhotonScaler>(); });
    });
  }
  f.GatherInRun(2);
  const auto spawn = [&](engine::ValueArray data) {
    return f.In(1, [&] {
      return f.client(1).Instantiate("Scaled", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), std::move(data));
    });
  };
  // The scale is the vector at the front of the data. The second object's data starts with an
  // integer instead, so it keeps its scale of 1.
  engine::GameObject* scaled = spawn({engine::Vector3(2, 3, 4), std::int32_t{7}});
  engine::GameObject* unscaled = spawn({std::int32_t{7}});
  ASSERT_TRUE(scaled && unscaled);
  EXPECT_EQ(scaled->transform().localScale(), engine::Vector3(2, 3, 4));
  EXPECT_EQ(unscaled->transform().localScale(), engine::Vector3(1));
  // the other player's copies are scaled from the same data
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return engine::FindObjectsOfType<net::PhotonScaler>().size() == 2; }); }));
  // The checks by index expect the copies in the order they were spawned.
  f.In(0, [] {
    const auto copies = engine::FindObjectsOfType<net::PhotonScaler>();
    EXPECT_EQ(copies[0]->transform().localScale(), engine::Vector3(2, 3, 4));
    EXPECT_EQ(copies[1]->transform().localScale(), engine::Vector3(1));
  });
}

// The configuration chain against the local game server, with "tcpOnVersion" as given.
struct ConfiguredClient {
  explicit ConfiguredClient(const std::string& tcpOnVersion) {
    // The server's documents are copied first and config.json is written over them afterwards; the
    // other way round, the copy would meet a file that is already there.
    std::filesystem::copy(engine::DataAssets::Root() / "server", documents.path(), std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the server is created.
    std::ofstream(documents.path() / "config.json") << R"({"configVersion": "1", "expeditionConfigVersion": "1",
      "minGameVersion": "1.0.0", "tcpOnVersion": ")" << tcpOnVersion << R"("})";
    server::GameServerOptions options;
    options.documentsFolder = documents.path();
    local = std::make_unique<testing_support::LocalGameServer>(options);
    local->Connect(world.client(0));
    engine::ContextScope scope(world.client(0));
    // The manager is added before the backend scene is built, so it is already there when the
    // configuration arrives.
    manager = &engine::GameObject::Create("Net").AddComponent<net::PhotonNetworkManager>();
    testing_support::BuildBackendScene(world.client(0));
  }
  // Members are destroyed in reverse order: the log and the world go before the server, and the
  // folder the server was given goes last.
  testing_support::TempFolder documents;
  std::unique_ptr<testing_support::LocalGameServer> local;
  testing_support::TestWorld world{1};
  testing_support::LogRecord log{world.client(0)};
  net::PhotonNetworkManager* manager = nullptr;
};

TEST(PhotonNetworkManager, TcpOnlyWhenTheConfigurationNamesThisVersion) {
  // The version is read in a short-lived world of its own, because the cases need it before their
  // clients exist.
  const std::string version = [] {
    testing_support::TestWorld w{1};
    engine::ContextScope scope(w.client(0));
    return backend::GameVersion::GetFake();
  }();
  for (const auto& [named, expected] : {std::pair{version, realtime::ConnectionProtocol::Tcp},
                                        std::pair{std::string("0.0.1"), realtime::ConnectionProtocol::Udp}}) {
    ConfiguredClient c(named);
    // The log line marks the moment the configuration has been handled. Before it,
    // SetPhotonProtocol could run without the value under test.
    ASSERT_TRUE(c.world.RunUntil([&] { return c.log.Count("Set net protocol on ios") == 1; }, 120.0)) << named;
    engine::ContextScope scope(c.world.client(0));
    EXPECT_EQ(c.manager->protocol(), realtime::ConnectionProtocol::Udp) << "the loaded handler only logs";
    // This explicit call applies the setting: a tcpOnVersion equal to the client's version gives
    // Tcp, and "0.0.1" leaves Udp.
    c.manager->SetPhotonProtocol();
    EXPECT_EQ(c.manager->protocol(), expected) << named;
  }
}

TEST(PhotonNetworkManager, ConnectingForgetsTheCachedBestRegion) {
  NetFixture f;
  f.In(0, [] {
    engine::DeviceSettings::SetString(net::PhotonNetworkManager::BEST_REGION_CACHE, "eu");
    engine::Singleton<net::PhotonNetworkManager>::Get()->TryConnect();
    // Checked without stepping the world, so the key has to be gone by the time TryConnect
    // returns.
    EXPECT_FALSE(engine::DeviceSettings::HasKey(net::PhotonNetworkManager::BEST_REGION_CACHE));
  });
}

TEST(QuestController, OnlyProgressNewerThanTheSlotsQuestReachesTheStore) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  engine::GameObject::Create("Store").AddComponent<backend::NetworkPrefs>();
  // The times share one day and differ only in the hour, so the hour alone decides which is newer.
  const auto at = [](int hour) { return engine::DateTime(2026, 3, 1, hour, 0, 0).ToString(QuestController::TIME_FORMAT); };
  // slot 0 moved after its quest was made; slot 1's progress belongs to the quest before a refresh;
  // slot 2 has no quest time in the store; slot 3 has no local time
  const struct {
    int slot;
    const char* localTime;
    const char* serverTime;
    int localProgress;
    // Slot 0 is sent because 10 is later than 9, and slot 1 is held back because 8 is earlier.
    // Slot 2 is sent for want of a stored time to compare with, and slot 3 is held back for want
    // of a local one.
    int expected;
  } cases[] = {{0, "10", "9", 5, 5}, {1, "8", "9", 6, 0}, {2, "10", nullptr, 7, 7}, {3, nullptr, "9", 8, 0}};
  for (const auto& c : cases) {
    const std::string n = std::to_string(c.slot);
    // A null time skips the write, so the key is truly absent and not just empty.
    if (c.localTime) engine::DeviceSettings::SetString(QuestController::QUEST_UPDATE_TIME + n, at(std::stoi(c.localTime)));
    if (c.serverTime) backend::NetworkPrefs::UpdateLocalPrefs(QuestController::QUEST_UPDATE_TIME + n, at(std::stoi(c.serverTime)));
    engine::DeviceSettings::SetInt(QuestController::QUEST_PROGRESS + n, c.localProgress);
  }
  // The list mixes in a word, an empty entry and a second 0. The parsed ids must come out as 0, 1,
  // 2, 3, without the bad entries and the duplicate.
  engine::DeviceSettings::SetString(QuestController::UPDATED_QUESTS, "0|1|x||2|0|3");
  QuestController::SaveUpdatedQuestsData();
  EXPECT_EQ(QuestController::updatedQuestsIDs(), (std::vector<int>{0, 1, 2, 3}));
  for (const auto& c : cases) {
    // Nothing else writes progress to the store here, so a 0 shows that the slot's local value, 6
    // or 8, was not sent.
    EXPECT_EQ(backend::NetworkPrefs::GetInt(QuestController::QUEST_PROGRESS + std::to_string(c.slot)), c.expected)
        << "slot " << c.slot;
  }
}

}  // namespace
}  // namespace net_tests
