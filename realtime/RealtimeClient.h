#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "realtime/ClientTransport.h"
#include "realtime/ConnectSettings.h"
#include "realtime/MessageInfo.h"
#include "realtime/Op.h"
#include "realtime/RefusedCalls.h"
#include "realtime/RoomInfo.h"
#include "realtime/RoomOptions.h"
#include "realtime/RoomPlayer.h"

namespace engine {
class Context;
class GameObject;
}

namespace realtime {

class LoopbackNetwork;
class NetworkView;
class RealtimeCallbacks;
struct WireMessage;

enum class ConnectionState { Disconnected, Initialising, Connecting, Connected, Disconnecting };

// One client's connection to the room service: the context's one client. Everything it receives is
// handled in its context's frame loop (start of frame); what it sends leaves at the end of the frame
// or at SendOutgoingCommands. Callbacks reach every RealtimeCallbacks component of the context.
class RealtimeClient {
 public:
  using TransportFactory = std::function<std::unique_ptr<ClientTransport>(const ConnectSettings&)>;
  // How networked objects are made and unmade (the game's pools install theirs).
  struct ObjectHook {
    std::function<engine::GameObject*(const std::string& templateName, engine::Vector3, engine::Quaternion)> instantiate;
    std::function<void(engine::GameObject&)> destroy;
  };

  explicit RealtimeClient(engine::Context& context);
  ~RealtimeClient();
  static RealtimeClient& Get();

  // Where connections without a server address go (the in-process room server).
  void SetTransportFactory(TransportFactory factory) { factory_ = std::move(factory); }
  void SetObjectHook(ObjectHook hook) { hook_ = std::move(hook); }

  // Transport tuning.
  int sendRate = 20;              // outgoing flushes per second (at most one per frame)
  int serializationRate = 10;     // state syncs per second
  bool automaticallySyncScene = false;
  std::string lobbyName = "Lobby";  // the lobby joined on connect (SQL-filter type)
  bool autoJoinLobby = true;

  // Connection. Connecting leaves offline mode.
  bool ConnectUsingSettings(const ConnectSettings& settings);
  bool ConnectToRegion(const std::string& region, const std::string& appVersion);
  void Disconnect();
  ConnectionState connectionState() const { return state_; }
  bool connected() const { return state_ == ConnectionState::Connected; }
  bool insideLobby() const { return insideLobby_; }
  bool inRoom() const { return inRoom_; }
  // A master that asked to hand the mastership on is master no more: what it would still make or
  // send as master would reach the room after the new master took over, and be refused.
  bool isMasterClient() const { return inRoom_ && master_ == localActor_ && !handingOver_; }
  bool offlineMode() const { return offline_; }
  // Offline: rooms are local to this client, which is their master; calls and creation still work.
  void set_offlineMode(bool offline);
  const std::string& region() const { return settings_.region; }
  const ConnectSettings& settings() const { return settings_; }
  int roundTripTime() const { return rttMs_; }  // ms, of the last exchange
  // Ms, the round trips of the last several seconds in one mean: the jitter of single exchanges
  // evens out, so clients of one link compare alike.
  int averageRoundTripTime() const;
  int resentReliableCommands() const;
  // Seconds on the server's clock, corrected by half the measured round trip.
  double time() const;

  // Lobby.
  void JoinLobby();
  void LeaveLobby();
  const std::vector<RoomInfo>& roomList() const { return roomList_; }

  // Rooms. Outcomes arrive as callbacks.
  void CreateRoom(const std::string& name, const RoomOptions& options = {});
  void JoinRoom(const std::string& name);
  void JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {});
  void JoinRandomRoom(const engine::ValueDict& expected = {}, std::uint8_t expectedMaxPlayers = 0,
                      const std::string& sqlFilter = "");
  void ReJoinRoom(const std::string& name);
  // Leaves; as an inactive player the slot is kept for the room's player time-to-live.
  void LeaveRoom(bool becomeInactive = false);
  const std::string& roomName() const { return roomName_; }
  const std::string& lastRoomName() const { return lastRoomName_; }
  bool roomIsOpen() const { return roomOptions_.isOpen; }
  bool roomIsVisible() const { return roomOptions_.isVisible; }
  std::uint8_t roomMaxPlayers() const { return roomOptions_.maxPlayers; }
  void SetRoomOpen(bool open);
  void SetRoomVisible(bool visible);
  const engine::ValueDict& roomProperties() const { return roomOptions_.customRoomProperties; }
  // Applied when the server echoes it, and only while every expected key still holds its value.
  void SetRoomProperties(const engine::ValueDict& changes, const engine::ValueDict& expected = {});

  // Players.
  std::int32_t localActorNumber() const { return localActor_; }
  std::int32_t masterActorNumber() const { return master_; }
  const std::vector<RoomPlayer>& players() const { return players_; }  // ascending actor number
  const RoomPlayer* FindPlayer(std::int32_t actor) const;
  const RoomPlayer* localPlayer() const { return FindPlayer(localActor_); }
  int playerCount() const;  // active players
  void SetNickName(const std::string& nickName);
  // Merges into the local player's properties.
  void SetLocalPlayerProperties(const engine::ValueDict& changes, const engine::ValueDict& expected = {});
  // Only the master may hand the role over.
  bool SetMasterClient(std::int32_t actor);
  // Any player may ask; the server switches only while the master is still the one this client
  // knows (a claim over a master that fell silent).
  bool RequestMasterClient(std::int32_t actor);

  // Raised events. targetActors, when given, overrides receivers.
  void RaiseEvent(std::uint8_t code, const engine::Value& content, bool reliable,
                  ReceiverGroup receivers = ReceiverGroup::Others, std::vector<std::int32_t> targetActors = {},
                  EventCaching caching = EventCaching::DoNotCache);
  // Who may raise code: Master, Anyone, or Actor(i) naming the actor in element i of an array
  // content. An event of an undeclared code, or from another sender, reaches no handler.
  void DeclareEvent(std::uint8_t code, engine::Sender from);
  // Handlers outside components; the returned id removes one.
  std::uint64_t AddEventHandler(std::function<void(std::uint8_t, const engine::Value&, std::int32_t)> handler);
  void RemoveEventHandler(std::uint64_t id);

  // The sender of the message being handled (remote call, event, creation, state).
  const MessageInfo& messageInfo() const { return info_; }
  // Remote calls and events of this room refused for their sender.
  const RefusedCalls& refusedCalls() const { return refused_; }

  void SendOutgoingCommands();
  bool isMessageQueueRunning() const { return queueRunning_; }
  // While off, received messages wait in order.
  void set_isMessageQueueRunning(bool running) { queueRunning_ = running; }

  // Networked objects. Nullptr (logged) when not in a room or the template is unknown.
  engine::GameObject* Instantiate(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                                  engine::ValueArray data = {});
  // A room object, owned by the room and controlled by the master (master only).
  engine::GameObject* InstantiateSceneObject(const std::string& templateName, engine::Vector3 position,
                                             engine::Quaternion rotation, engine::ValueArray data = {});
  // By the owner, or by the master for any object.
  void Destroy(NetworkView& view);
  void DestroyPlayerObjects(std::int32_t actor);
  NetworkView* FindView(std::int32_t viewId) const;
  // An authored scene object's view: the same fixed id (below kViewsPerActor) on every client,
  // controlled by the master; it stays registered across rooms until its object goes.
  void RegisterSceneView(NetworkView& view, std::int32_t viewId);

  // The master loads the scene and the room's players (and later joiners) follow.
  void LoadLevel(const std::string& scene);
  const std::string& roomScene() const { return roomScene_; }

  // Called by NetworkView.
  void SendRpc(NetworkView& view, const std::string& method, RpcTarget target, std::int32_t actor,
               std::span<const engine::Value> args);
  void ForgetView(NetworkView& view);

 private:
  void Poll();
  void EndOfFrame();
  void Handle(const WireMessage& m);
  void Request(Op op, engine::ValueArray args, bool reliable = true);
  void Disconnected(const std::string& cause);
  void ResetRoom();
  void EnterRoom(const engine::Value& state, bool created);
  // From the room, the declared senders are checked first; a local call runs unchecked.
  void RunRpc(std::int32_t viewId, const std::string& method, const engine::ValueArray& args, std::int32_t sender,
              bool fromRoom);
  void Refuse(std::int32_t sender, const std::string& name, const std::string& what);
  // Makes the object and its view; AnnounceCreated then runs its creation callbacks.
  engine::GameObject* Create(const std::string& templ, engine::Vector3 pos, engine::Quaternion rot, engine::ValueArray data,
                             std::int32_t viewId, std::int32_t owner);
  void AnnounceCreated(engine::GameObject& go, std::int32_t sender);
  engine::GameObject* Spawn(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                            engine::ValueArray data, bool sceneObject);
  void Unmake(NetworkView& view);
  std::int32_t AllocateViewId(std::int32_t owner);
  void Serialize();
  void ApplyScene();
  void SendHello();
  RoomPlayer* MutablePlayer(std::int32_t actor);
  void RefreshMasterFlags();
  template <class F>
  void Dispatch(F&& call);
  template <class F>
  void DispatchOn(engine::GameObject& go, F&& call);
  double localClock() const;

  engine::Context& context_;
  std::uint64_t pollHook_ = 0;
  std::uint64_t flushHook_ = 0;
  TransportFactory factory_;
  ObjectHook hook_;
  ConnectSettings settings_;
  // The secret the service gave this client's user id, which proves it on a later connection.
  std::string secretFor_;
  std::string secret_;
  std::unique_ptr<ClientTransport> transport_;
  std::unique_ptr<LoopbackNetwork> offlineNetwork_;
  ConnectionState state_ = ConnectionState::Disconnected;
  bool offline_ = false;
  bool insideLobby_ = false;
  bool inRoom_ = false;
  bool queueRunning_ = true;
  bool sceneChanging_ = false;  // a synced scene loads at this frame's end
  std::deque<std::vector<std::uint8_t>> held_;
  std::vector<ClientTransport::Incoming> incoming_;
  std::vector<std::pair<std::vector<std::uint8_t>, bool>> outbox_;
  std::vector<RoomInfo> roomList_;
  std::string roomName_;
  std::string lastRoomName_;
  std::string roomScene_;
  RoomOptions roomOptions_;
  std::vector<RoomPlayer> players_;
  std::int32_t localActor_ = 0;
  std::int32_t master_ = 0;
  bool handingOver_ = false;  // from SetMasterClient until the room answers
  std::map<std::int32_t, engine::Ref<NetworkView>> views_;
  std::map<std::int32_t, engine::Ref<NetworkView>> sceneViews_;
  // Every view id the room holds, as far as this client heard: the server keeps a room object
  // after its scene was left, so a new master must not hand its id out again.
  std::set<std::int32_t> roomViewIds_;
  std::int32_t lastViewSerial_ = 0;
  std::map<std::uint64_t, std::function<void(std::uint8_t, const engine::Value&, std::int32_t)>> eventHandlers_;
  std::uint64_t nextHandler_ = 1;
  std::map<std::uint8_t, engine::Sender> eventSenders_;
  RefusedCalls refused_;
  MessageInfo info_;
  int rttMs_ = 0;
  double meanRtt_ = 0;
  int rttExchanges_ = 0;
  double timeOffset_ = 0;
  double bestRtt_ = -1;
  double nextPing_ = 0;
  double nextSerialize_ = 0;
  double nextFlush_ = 0;
};

}  // namespace realtime
