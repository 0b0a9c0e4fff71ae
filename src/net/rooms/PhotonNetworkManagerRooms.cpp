// The run-room half of PhotonNetworkManager: naming, search and creation.
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/abtests/ABTestBots.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/bots/BotsController.h"
#include "src/core/data/PhotonData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerConnectionProblemsData.h"
#include "src/social/GroupController.h"
#include "src/social/PlayerName.h"

namespace net {
namespace {

// CreateRoom writes a room's key under this property and LevelNameOf reads it back, so both sides
// must use the same name.
constexpr const char* kLevelNameProperty = "levelName";
constexpr std::int32_t kRunRoomTtlMs = 15000;

// Null when the room carries no such property, so callers test the pointer before comparing the
// text.
const std::string* LevelNameOf(const realtime::RoomInfo& room) {
  const engine::Value* value = realtime::Properties::Find(room.customProperties, std::string(kLevelNameProperty));
  return value ? value->as<std::string>() : nullptr;
}

std::uint8_t RunRoomSize() { return core::PhotonData::Get().maxPlayersInRoom; }

}  // namespace

// Players meet only when every part of the key matches. For example, level "A", version "1.2",
// test server on, bots allowed and Tcp give "A_ver:1.2_testServer_Tcp"; a protocol other than Tcp
// ends in "_Udp".
std::string PhotonNetworkManager::SharedRoomKey(const std::string& levelName, const std::string& version,
                                                bool testServer, bool noBots, realtime::ConnectionProtocol protocol) {
  std::string key = levelName + "_ver:" + version;
  if (testServer) key += "_testServer";
  if (noBots) key += "_no_bots";
  key += protocol == realtime::ConnectionProtocol::Tcp ? "_Tcp" : "_Udp";
  return key;
}

void PhotonNetworkManager::JoinRoom(std::string levelName) {
  // Kept apart from levelName_, which a party replaces with its own room name, so that a retry
  // after a failed join starts from the level first asked for.
  requestedLevelName_ = levelName;
  if (social::GroupController::isInGroup()) {
    levelName_ = social::GroupController::GetRoomName();
    engine::Log::Info("level name: " + levelName_);
    if (social::GroupController::IsLeader()) {
      StartCoroutine(CreateRoutine(levelName_));
    } else {
      StartCoroutine(PartyJoinRoutine(levelName_));
    }
    return;
  }
  // A missing record counts as permission to use shared rooms; only a record that refuses sends
  // the player to a local room.
  PlayerConnectionProblemsData* record = engine::Singleton<PlayerConnectionProblemsData>::Get();
  if (!record || record->CanConnectToCommonRoom()) {
    levelName_ = std::move(levelName);
    const bool noBots = backend::ABTestBots::IsTestActive() && !bots::BotsController::isBotsEnable();
    StartCoroutine(JoinOrCreateRoutine(
        SharedRoomKey(levelName_, backend::GameVersion::GetFake(), useTestServer_, noBots, protocol_)));
    return;
  }
  StartCoroutine(LocalRoomRoutine());
}

void PhotonNetworkManager::CreateRoom(const std::string& key, std::uint8_t maxPlayers) {
  realtime::RoomOptions options;
  options.isOpen = false;
  // The room starts closed, and both searches below skip it while it stays so. A room for one
  // player is also hidden from the lobby.
  options.isVisible = maxPlayers > 1;
  options.maxPlayers = maxPlayers;
  options.playerTtl = kRunRoomTtlMs;
  options.emptyRoomTtl = kRunRoomTtlMs;
  options.cleanupCacheOnLeave = false;
  options.customRoomProperties = {{std::string(kLevelNameProperty), key}};
  // Without this the lobby's room list would lack the key, and no search could match the room.
  options.customRoomPropertiesForLobby = {kLevelNameProperty};
  // The empty name leaves naming to the server, which is why rooms are found by property and not
  // by name.
  realtime::RealtimeClient::Get().CreateRoom("", options);
}

// Offline mode has to pass too, or the routines waiting here would never go on without a lobby.
bool PhotonNetworkManager::InLobbyOrOffline() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  return client.insideLobby() || client.offlineMode();
}

engine::Routine PhotonNetworkManager::WaitForLobby() { co_await engine::WaitUntil{&PhotonNetworkManager::InLobbyOrOffline}; }

// The key is taken by value because the routine outlives its caller's temporary string once it
// suspends.
engine::Routine PhotonNetworkManager::JoinOrCreateRoutine(std::string key) {
  co_await WaitForLobby();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  curRoomName_ = key;
  engine::Log::Info("Cur level name: " + key);
  const auto& rooms = client.roomList();
  for (const realtime::RoomInfo& room : rooms) {
    const std::string* name = LevelNameOf(room);
    // With a maximum of 3, rooms holding 1 or 2 players qualify; empty and full ones are passed
    // over.
    if (room.isOpen && room.playerCount > 0 && room.playerCount < room.maxPlayers && name && *name == key) {
      client.JoinRoom(room.name);
      co_return;
    }
  }
  engine::Log::Info(rooms.empty() ? "no rooms. creating new one" : "all rooms are full. creating new one");
  CreateRoom(key, RunRoomSize());
}

// The leader creates without searching; the key is the party's room name, which PartyJoinRoutine
// looks for in the list.
engine::Routine PhotonNetworkManager::CreateRoutine(std::string key) {
  co_await WaitForLobby();
  CreateRoom(key, RunRoomSize());
}

engine::Routine PhotonNetworkManager::PartyJoinRoutine(std::string key) {
  co_await WaitForLobby();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  curRoomName_ = key;
  std::string remembered;
  // A party that ends while its room is awaited has no room left to wait for.
  while (social::GroupController::isInGroup()) {
    // A match found in one pass is joined in the next, after the 0.1 second wait and a fresh check
    // that the party still exists.
    if (!remembered.empty()) {
      client.JoinRoom(remembered);
      co_return;
    }
    for (const realtime::RoomInfo& room : client.roomList()) {
      const std::string* name = LevelNameOf(room);
      if (room.isOpen && name && *name == key) remembered = room.name;
    }
    co_await engine::WaitForSeconds{0.1f};
  }
  engine::Log::Info("The party ended before its room opened");
}

// The account ID sets the key apart from shared ones, and the limit of 1 makes CreateRoom hide the
// room.
engine::Routine PhotonNetworkManager::LocalRoomRoutine() {
  co_await WaitForLobby();
  const std::string name = "local_room_" + backend::NetworkPrefs::accountID();
  engine::Log::Info("Create local room: " + name);
  CreateRoom(name, 1);
}

void PhotonNetworkManager::OnJoinedRoom() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  client.SetNickName(social::PlayerName::GetName());
  if (const realtime::RoomPlayer* local = client.localPlayer()) {
    PhotonPlayerExtensions::Set<std::int32_t>(*local, PlayerProperty::Level, 1);
  }
}

// The whole choice is made again, so a room that filled up after it was listed is passed over and
// a changed party state is noticed.
void PhotonNetworkManager::OnPhotonJoinRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {
  JoinRoom(requestedLevelName_);
}

// Unlike a failed join, this is not retried: the client disconnects and listeners are told of the
// failure.
void PhotonNetworkManager::OnPhotonCreateRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {
  realtime::RealtimeClient::Get().Disconnect();
  DeleteBestRegionCache();
  core::GlobalEventManager::Get().GetEvent<OnFailedConnectToPhoton>().Publish();
  isConnected_ = false;
}

}  // namespace net
