#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Value.h"
#include "realtime/LobbyFilter.h"
#include "realtime/RefusedCalls.h"
#include "realtime/RoomOptions.h"

namespace realtime {

struct WireMessage;

// The room service's rules, independent of transport and thread: peers, the lobby, rooms, actors,
// properties, relaying, caching, the master client and time-to-live. A transport feeds it
// connections and bytes and carries what it sends; the owner steps it with its clock.
class RoomServer {
 public:
  using PeerId = std::uint32_t;
  // One message to every peer of to: a transport may share one copy of the bytes between them.
  using SendFn = std::function<void(std::span<const PeerId> to, std::span<const std::uint8_t>, bool reliable)>;
  using SendOneFn = std::function<void(PeerId, std::span<const std::uint8_t>, bool reliable)>;
  // The transport closes a peer the server gave up on; the server has forgotten it already.
  using DropFn = std::function<void(PeerId)>;

  explicit RoomServer(SendFn send, DropFn drop = {});
  // For a transport that copies each message per peer anyway.
  static SendFn SendEach(SendOneFn send);

  // What one client may make the server keep or send.
  static constexpr double kHelloSeconds = 5;                    // from connecting to its hello
  static constexpr int kLoggedFaults = 5;                       // malformed messages logged per peer
  static constexpr int kMaxFaults = 20;                         // malformed messages before it is dropped
  static constexpr std::size_t kRoomCacheBytes = 8u << 20;      // cached messages of one room
  static constexpr std::size_t kSenderCacheBytes = 2u << 20;    // of them, one actor's
  static constexpr std::int32_t kMaxTtlMs = 5 * 60 * 1000;      // a player's or an empty room's time-to-live
  static constexpr std::size_t kMaxListedRooms = 500;           // rooms in one lobby list
  static constexpr double kIdleSeconds = 60;                    // default: a silent peer in no room
  ~RoomServer();

  // How long a greeted peer in no room may send nothing (not even a ping) before it is dropped.
  void set_idleSeconds(double seconds) { idleSeconds_ = seconds; }

  void Connect(PeerId peer);
  // Malformed or unauthorised input is logged and answered with a failure; it never changes state.
  // The server has read all of bytes before it first sends: a transport may send in their place.
  void Receive(PeerId peer, std::span<const std::uint8_t> bytes);
  // A lost peer in a room becomes inactive when the room keeps players, else leaves for good.
  void Disconnect(PeerId peer);
  // Advances the server clock (seconds), expires inactive players and empty rooms, pushes room lists.
  void Step(double now);

  double now() const { return now_; }
  std::size_t roomCount() const { return rooms_.size(); }
  std::uint64_t relayedMessages() const { return relayed_; }
  // Requests of an actor that a room refused for lack of the master's rights.
  std::int64_t refusedFrom(const std::string& room, std::int32_t actor) const;

 private:
  struct Actor {
    std::int32_t number = 0;
    double lastHeard = 0;  // its last master beat
    std::string userId;
    std::string secret;  // of the connection that made the slot; a rejoin must present it
    std::string nickName;
    engine::ValueDict properties;
    bool inactive = false;
    double inactiveSince = 0;
    PeerId peer = 0;
  };
  struct CachedMessage {
    std::int32_t sender;
    std::int32_t viewId;  // 0 for a raised event
    bool instantiation;
    std::vector<std::uint8_t> bytes;
  };
  struct View {
    std::int32_t owner;  // 0: a room object, controlled by the master
  };
  struct Room {
    std::string name;
    RoomOptions options;
    std::vector<Actor> actors;  // ascending actor number
    std::int32_t nextActor = 1;
    std::int32_t master = 0;
    std::string scene;
    std::map<std::int32_t, View> views;
    std::vector<CachedMessage> cache;
    std::size_t cacheBytes = 0;
    std::map<std::int32_t, std::size_t> cacheBytesBySender;
    double emptySince = 0;
    std::uint64_t order = 0;  // creation order, for random joins
    RefusedCalls refused;
  };
  struct Peer {
    double connectedAt = 0;
    double lastHeard = 0;  // its last message of any kind
    int faults = 0;
    bool greeted = false;
    std::string appVersion;
    std::string userId;
    std::string secret;
    std::string nickName;
    bool inLobby = false;
    // A room outlives its peers: it goes only once no actor is left in it.
    Room* room = nullptr;
    std::int32_t actor = 0;
  };

  void Handle(PeerId id, Peer& peer, const WireMessage& m);
  // Counts a malformed message against the peer, logging the first few; false when it was dropped.
  bool Fault(PeerId id, Peer& peer, const std::string& what);
  void Drop(PeerId id, const std::string& why);
  // False, caching nothing, when the room or the sender would pass its share.
  bool Cache(Room& room, CachedMessage message);
  template <class Pred>
  void Uncache(Room& room, Pred pred);
  void Send(PeerId peer, const WireMessage& m, bool reliable = true);
  // A relayed message: counted once for each peer it reaches.
  void Relay(std::span<const PeerId> to, std::span<const std::uint8_t> bytes, bool reliable);
  void Fail(PeerId peer, const WireMessage& request, std::int32_t code, const std::string& message);
  void ToRoom(Room& room, const WireMessage& m, std::int32_t except = 0, bool reliable = true);
  void SendBytes(Room& room, std::span<const std::uint8_t> bytes, std::int32_t except, bool reliable);

  void Create(PeerId id, Peer& peer, const WireMessage& m, std::string name, const engine::Value* options);
  void Join(PeerId id, Peer& peer, const WireMessage& m, Room& room, bool rejoin);
  // Closes the connection a rejoining player left behind without touching its slot.
  void ForgetStalePeer(PeerId stale);
  void JoinRandom(PeerId id, Peer& peer, const WireMessage& m);
  void Leave(Peer& peer, bool becomeInactive);
  void RemoveActor(Room& room, std::int32_t actor);
  void ChooseMaster(Room& room);
  void SetMaster(Room& room, std::int32_t actor);
  // Answers a request that only the master may make, counting it against the sender.
  void RefuseNonMaster(PeerId id, Room& room, std::int32_t sender, const WireMessage& m);
  void DestroyView(Room& room, std::int32_t viewId, std::int32_t sender);
  void SendRoomList(PeerId peer);
  engine::Value RoomList() const;
  static engine::Value PlayerValue(const Actor& a);
  engine::Value RoomState(const Room& room, std::int32_t actor) const;
  bool CanJoin(const Room& room, PeerId id, const WireMessage& m, bool rejoin);
  static Room* RoomOf(const Peer& peer) { return peer.room; }
  static Actor* FindActor(Room& room, std::int32_t number);
  static bool Controls(const Room& room, std::int32_t actor, std::int32_t viewId);
  // Whether a non-master may take over from the master it names.
  bool MayReplaceMaster(Room& room, const engine::Value* namedMaster) const;

  SendFn send_;
  DropFn drop_;
  std::map<PeerId, Peer> peers_;
  std::map<std::string, std::unique_ptr<Room>> rooms_;
  double now_ = 0;
  std::uint64_t nextRoomOrder_ = 0;
  std::uint64_t namedRooms_ = 0;
  std::uint64_t relayed_ = 0;
  std::vector<PeerId> recipients_;        // of the message being relayed
  std::vector<std::uint8_t> relayBytes_;  // and its bytes
  bool listDirty_ = false;
  double idleSeconds_ = kIdleSeconds;
};

}  // namespace realtime
