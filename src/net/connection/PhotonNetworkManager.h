#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/DateTime.h"
#include "realtime/ConnectSettings.h"
#include "src/core/events/Subscriptions.h"
#include "src/net/connection/PhotonCallbacks.h"

namespace engine {
struct Scene;
enum class LoadSceneMode;
}

namespace net {

// The process's one realtime connection manager: transport settings, connect with retries, offline
// mode, pause and resume in a room, and the run rooms.
class PhotonNetworkManager : public PhotonCallbacks {
 public:
  using ConnectedCallback = std::function<void()>;
  // The device-local key under which the service client caches its best-region choice.
  static constexpr const char* BEST_REGION_CACHE = "BestRegionCache";

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void TryConnect(ConnectedCallback onConnectedToPhoton = {});
  void SetOffline();
  bool useMultiplayer() const { return useMultiplayer_; }
  void UseMultiplayer(bool use) { useMultiplayer_ = use; }
  void ConnectToTestServer() { useTestServer_ = true; }
  void ConnectToRegularServers() { useTestServer_ = false; }
  void ShowPing();
  engine::Routine PhotonPing();
  void LeaveRoom();
  // True for 0.5 s after the application came back from the background.
  bool IsPauseDelay() const;
  const std::string& GetCurRoomName() const { return curRoomName_; }
  // TCP when the configuration's "tcpOnVerion" names this game's version.
  void SetPhotonProtocol();
  // The protocol of the server settings.
  realtime::ConnectionProtocol protocol() const { return protocol_; }
  void set_protocol(realtime::ConnectionProtocol protocol) { protocol_ = protocol; }
  bool isConnected() const { return isConnected_; }
  // The region the next connection uses: the one the service finds best, or a party leader's.
  // Text that is no region code gives the default region.
  void UseBestRegion() { useBestRegion_ = true; }
  void UseBestRegionOff() { useBestRegion_ = false; }
  void UseRegion(const std::string& code);
  // The region the realtime layer holds as best, as a party leader passes it on.
  std::string BestRegion() const;
  int connectionTryNumber() const { return connectionTryNumber_; }

  // 16-bit packing with a resolution of 0.02; values beyond the packable range are clamped.
  static std::int16_t ConvertFloatToShort(float value);
  static float ConvertShortToFloat(std::int16_t value);

  // Run rooms.
  void JoinRoom(std::string levelName);
  void CreateRoom(const std::string& key, std::uint8_t maxPlayers);
  // The shared level room key: level, version, test server, no bots, protocol.
  static std::string SharedRoomKey(const std::string& levelName, const std::string& version, bool testServer,
                                   bool noBots, realtime::ConnectionProtocol protocol);
  const std::string& levelName() const { return levelName_; }

  void OnConnectedToPhoton() override;
  void OnPhotonCreateRoomFailed(std::int32_t code, const std::string& message) override;
  void OnPhotonJoinRoomFailed(std::int32_t code, const std::string& message) override;
  void OnFailedToConnectToPhoton(const std::string& cause) override;
  void OnDisconnectedFromPhoton() override;
  void OnJoinedRoom() override;
  void OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) override;

 private:
  void ConnectToPhoton();
  void OnGameConfigLoaded(const std::any&);
  static void DeleteBestRegionCache();
  engine::Routine Connecting(ConnectedCallback callback);
  engine::Routine Reconnect(ConnectedCallback callback);
  void OnSceneUnloaded(engine::Scene& scene);
  void GoToBackground();
  void ComeBack();
  void LoadMainMenu();
  engine::Routine JoinOrCreateRoutine(std::string key);
  engine::Routine CreateRoutine(std::string key);
  engine::Routine PartyJoinRoutine(std::string key);
  engine::Routine LocalRoomRoutine();
  static bool InLobbyOrOffline();
  engine::Routine WaitForLobby();

  bool useMultiplayer_ = true;
  std::string region_ = "eu";
  realtime::ConnectionProtocol protocol_ = realtime::ConnectionProtocol::Udp;
  std::string requestedLevelName_;
  bool registered_ = false;
  engine::DateTime startPauseTime_;
  engine::DateTime pauseDelayTime_;
  std::string curRoomName_;
  bool isConnected_ = false;
  std::string levelName_;
  int connectionTryNumber_ = 0;
  engine::Coroutine connection_;
  std::uint64_t unloadConnection_ = 0;
  std::uint64_t loadConnection_ = 0;
  bool useTestServer_ = false;
  bool useBestRegion_ = true;
  core::Subscriptions subs_;
};

}  // namespace net
