/*
 * Runs game rooms for connected peers: it places players in rooms, checks who may change what, and
 * passes their messages on. Receive decodes a packet and gives it to Handle, which checks a
 * request before it changes a Room and tells the other players. Join and Leave move a peer in and
 * out of an actor slot. Step expires silent peers, held slots and empty rooms, and sends changed
 * lobby lists. Timeouts are measured on now_, which Step sets, so it has to be called regularly.
 * The encode buffer and the recipient list are members reused from message to message.
 */
#include "realtime/RoomServer.h"

#include <algorithm>

#include "engine/Log.h"
#include "realtime/PlayerSecret.h"
#include "realtime/Properties.h"
#include "realtime/WireMessage.h"

namespace realtime {

using engine::Value;
using engine::ValueArray;
using engine::ValueDict;

namespace {

// As long as the game's clients wait for a master's beat before they elect another.
constexpr double kMasterSilenceSeconds = 2.0;

// The room properties the game writes from a client that need not be the master: the level a party
// member picks in the menu (and the defaults any joiner writes), and the party leader's mob
// coefficients. Every other key is the master's.
constexpr const char* kNonMasterRoomKeys[] = {"levelMap", "levelProgressKey", "levelIndex", "mobHPCoef", "mobDamageCoef"};

// No argument list reaches this index, so it can stand for a message that is decoded whole.
constexpr std::size_t kNoArgument = SIZE_MAX;

// The argument of a relayed request that the server hands on and never reads: it stays encoded.
std::size_t RelayedArgument(std::span<const std::uint8_t> bytes) {
  // The op is peeked at before decoding because the decoder has to be told which argument to leave
  // encoded. An empty packet has no op byte to read.
  if (bytes.empty()) return kNoArgument;
  // The index must be the one Handle passes to Carrying for the same op: 1 for RaiseEvent (code,
  // payload, ...) and Serialize (viewId, state), 2 for Rpc (viewId, method, arguments, ...). The
  // payload has the same index in the message sent on.
  switch (static_cast<Op>(bytes[0])) {
    case Op::RaiseEvent:
    case Op::Serialize: return 1;
    case Op::Rpc: return 2;
    default: return kNoArgument;
  }
}

// What the server relays: args, with the sender's argument at index carried in as it came.
WireMessage Carrying(Op op, ValueArray args, const WireMessage& from, std::size_t index) {
  WireMessage out{op, std::move(args)};
  // args arrives with an empty Value at index as a placeholder. A message that was decoded whole
  // has no encoded part, so its value fills the placeholder instead. Callers check first that the
  // argument exists.
  if (from.encoded && from.encoded->index == index) {
    out.encoded = WireMessage::Encoded{index, from.encoded->bytes};
  } else {
    out.args[index] = from.args[index];
  }
  return out;
}

// One key outside the list refuses the whole write: levelMap with mobHPCoef passes, but adding a
// key such as score fails all three. A key that is not a string fails too. An empty dictionary
// passes.
bool NonMasterMayWrite(const ValueDict& props) {
  return std::all_of(props.begin(), props.end(), [](const auto& entry) {
    const auto* key = entry.first.template as<std::string>();
    return key && std::any_of(std::begin(kNonMasterRoomKeys), std::end(kNonMasterRoomKeys),
                              [&](const char* allowed) { return *key == allowed; });
  });
}

}  // namespace

RoomServer::RoomServer(SendFn send, DropFn drop) : send_(std::move(send)), drop_(std::move(drop)) {}
RoomServer::~RoomServer() = default;

// Adapts a transport that sends to one peer at a time: the returned function owns send and calls
// it once per recipient, with the same bytes.
RoomServer::SendFn RoomServer::SendEach(SendOneFn send) {
  return [send = std::move(send)](std::span<const PeerId> to, std::span<const std::uint8_t> bytes, bool reliable) {
    for (PeerId peer : to) send(peer, bytes, reliable);
  };
}

void RoomServer::Connect(PeerId peer) {
  Peer& p = peers_[peer] = Peer{};
  // connectedAt starts the wait for Hello, which no other message extends; lastHeard starts the
  // idle time and moves with each packet received.
  p.connectedAt = p.lastHeard = now_;
}

// The counts live in the room, so a room that is unknown or already removed gives 0.
std::int64_t RoomServer::refusedFrom(const std::string& room, std::int32_t actor) const {
  auto it = rooms_.find(room);
  return it == rooms_.end() ? 0 : it->second->refused.from(actor);
}

// Each refusal is counted and answered with Failed; only the log line depends on Count. It is not
// a Fault, so a player who goes on writing after losing the master role is not dropped for it.
void RoomServer::RefuseNonMaster(PeerId id, Room& room, std::int32_t sender, const WireMessage& m) {
  const std::string name = m.op == Op::SetRoomFlags ? "SetRoomFlags" : "SetRoomProperties";
  if (room.refused.Count(sender, name, now_)) {
    engine::Log::Warning("Room server: refused " + name + " from peer " + std::to_string(id) + " (actor " +
                         std::to_string(sender) + "), not its room's master; " + std::to_string(room.refused.from(sender)) +
                         " refused so far");
  }
  Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Not the master client");
}

// Counts one malformed message and drops the peer at kMaxFaults. When it returns false the Peer
// has been erased, so the caller's reference to it must not be used again.
bool RoomServer::Fault(PeerId id, Peer& peer, const std::string& what) {
  ++peer.faults;
  if (peer.faults <= kLoggedFaults) {
    engine::Log::Error("Room server: peer " + std::to_string(id) + " sent " + what +
                       (peer.faults == kLoggedFaults ? "; its further faults are not logged" : ""));
  }
  if (peer.faults < kMaxFaults) return true;
  Drop(id, std::to_string(kMaxFaults) + " malformed messages");
  return false;
}

void RoomServer::Drop(PeerId id, const std::string& why) {
  engine::Log::Warning("Room server: dropping peer " + std::to_string(id) + ": " + why);
  // Disconnect comes first, so the peer's record is gone when drop_ runs; a Disconnect for the
  // same id from inside the callback finds nothing and returns.
  Disconnect(id);
  if (drop_) drop_(id);
}

// Stores a message only if both the room's total and the sender's share stay within their limits;
// landing exactly on a limit still fits. On false nothing was stored or charged, and the callers
// then relay the message to nobody.
bool RoomServer::Cache(Room& room, CachedMessage message) {
  const std::size_t size = message.bytes.size();
  std::size_t& fromSender = room.cacheBytesBySender[message.sender];
  if (room.cacheBytes + size > kRoomCacheBytes || fromSender + size > kSenderCacheBytes) {
    // Looking the sender up with [] created a zero entry; it is taken out again so that refused
    // senders leave none behind.
    if (fromSender == 0) room.cacheBytesBySender.erase(message.sender);
    return false;
  }
  fromSender += size;
  room.cacheBytes += size;
  room.cache.push_back(std::move(message));
  return true;
}

// The reverse of Cache: removes the matching messages and gives their bytes back. Erasing from the
// cache in another way would leave both counters too high.
template <class Pred>
void RoomServer::Uncache(Room& room, Pred pred) {
  std::erase_if(room.cache, [&](const CachedMessage& c) {
    if (!pred(c)) return false;
    room.cacheBytes -= c.bytes.size();
    auto it = room.cacheBytesBySender.find(c.sender);
    // The entry exists because Cache charged it. For a sender with messages of 300 and 200 bytes
    // it goes from 500 to 200 to 0, and is then erased.
    if ((it->second -= c.bytes.size()) == 0) room.cacheBytesBySender.erase(it);
    return true;
  });
}

void RoomServer::Disconnect(PeerId id) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  // A lost connection is a temporary leave: with a playerTtl above 0 the slot is held for a
  // rejoin. This has to run before the erase, since it works on the Peer.
  Leave(it->second, true);
  if (it->second.inLobby) listDirty_ = true;
  peers_.erase(it);
}

void RoomServer::Receive(PeerId id, std::span<const std::uint8_t> bytes) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  // Any packet counts as a sign of life, even one that fails to decode below.
  it->second.lastHeard = now_;
  std::string error;
  const std::size_t relayed = RelayedArgument(bytes);
  auto m = relayed == kNoArgument ? WireMessage::Decode(bytes, &error) : WireMessage::DecodeKeeping(bytes, relayed, &error);
  if (!m) {
    // No Failed is sent, as there is no decoded op to name in it. Fault may have erased the peer,
    // hence the immediate return.
    Fault(id, it->second, "a malformed message: " + error);
    return;
  }
  if (!it->second.greeted && m->op != Op::Hello && m->op != Op::Ping) {
    Fail(id, *m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Not connected");
    return;
  }
  // Only the beat counts: state streams and other events go on while the game's master logic is stuck.
  const auto* event = m->op == Op::RaiseEvent ? m->Get<std::uint8_t>(0) : nullptr;
  if (Room* room = RoomOf(it->second); event && *event == kMasterBeatEvent && room) {
    // Each player's beat is stamped, but MayReplaceMaster reads the time of the current master
    // only.
    if (Actor* self = FindActor(*room, it->second.actor)) self->lastHeard = now_;
  }
  Handle(id, it->second, *m);
}

void RoomServer::Send(PeerId peer, const WireMessage& m, bool reliable) {
  const auto bytes = m.Encode();
  send_(std::span(&peer, 1), bytes, reliable);
}

void RoomServer::Relay(std::span<const PeerId> to, std::span<const std::uint8_t> bytes, bool reliable) {
  if (to.empty()) return;
  // The bytes may be relayBytes_, which a later message overwrites, so send_ may use the spans
  // only until it returns.
  send_(to, bytes, reliable);
  // Counts deliveries, not messages: one event passed to three players adds 3. Replies made
  // through Send are left out.
  relayed_ += to.size();
}

void RoomServer::Fail(PeerId peer, const WireMessage& request, std::int32_t code, const std::string& message) {
  Send(peer, {Op::Failed, {static_cast<std::int32_t>(request.op), code, message}});
}

// An inactive actor has no connection (its peer is 0) and is skipped. Actor numbers start at 1, so
// an except of 0 leaves nobody out.
void RoomServer::SendBytes(Room& room, std::span<const std::uint8_t> bytes, std::int32_t except, bool reliable) {
  recipients_.clear();
  for (const Actor& a : room.actors) {
    if (!a.inactive && a.number != except) recipients_.push_back(a.peer);
  }
  Relay(recipients_, bytes, reliable);
}

void RoomServer::ToRoom(Room& room, const WireMessage& m, std::int32_t except, bool reliable) {
  m.EncodeInto(relayBytes_);
  SendBytes(room, relayBytes_, except, reliable);
}

RoomServer::Actor* RoomServer::FindActor(Room& room, std::int32_t number) {
  for (Actor& a : room.actors) {
    if (a.number == number) return &a;
  }
  return nullptr;
}

// An object with owner 0 belongs to whoever is master now, so a change of master hands over all
// such objects without touching views. An unknown view is controlled by no one.
bool RoomServer::Controls(const Room& room, std::int32_t actor, std::int32_t viewId) {
  auto it = room.views.find(viewId);
  if (it == room.views.end()) return false;
  return it->second.owner == 0 ? room.master == actor : it->second.owner == actor;
}

// The cases that act on a room check the argument types, then that the sender is in a room, then
// its rights, and only then change anything. Each returns right after bad(), because peer may no
// longer exist.
void RoomServer::Handle(PeerId id, Peer& peer, const WireMessage& m) {
  const auto bad = [&] {
    // the peer may be gone after this one
    if (Fault(id, peer, "a malformed request of op " + std::to_string(static_cast<int>(m.op)))) {
      Fail(id, m, static_cast<std::int32_t>(ErrorCode::BadRequest), "Malformed request");
    }
  };
  Room* room = RoomOf(peer);
  // self is set only when there is a room, so needRoom tests self alone and the cases may then use
  // both pointers.
  Actor* self = room ? FindActor(*room, peer.actor) : nullptr;
  const auto needRoom = [&] {
    if (self) return true;
    Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Not in a room");
    return false;
  };
  switch (m.op) {
    case Op::Hello: {
      auto* version = m.Get<std::string>(0);
      auto* user = m.Get<std::string>(1);
      auto* nick = m.Get<std::string>(2);
      auto* secret = m.Get<std::string>(3);
      // A second Hello is a fault, which keeps userId and secret fixed for the life of the
      // connection. The secret is the one argument that may be missing.
      if (!version || !user || !nick || peer.greeted) return bad();
      peer.greeted = true;
      peer.appVersion = *version;
      peer.userId = user->empty() ? "peer" + std::to_string(id) : *user;
      peer.nickName = *nick;
      // Taken as given: it proves nothing until a rejoin compares it with the slot's own.
      peer.secret = secret && IsPlayerSecret(*secret) ? *secret : NewPlayerSecret();
      // The client learns its secret here, including one just made for it. It must present the
      // same userId and secret in a later Hello to rejoin its slot.
      Send(id, {Op::Welcome, {peer.secret}});
      return;
    }
    case Op::Ping: {
      auto* t = m.Get<double>(0);
      if (!t) return bad();
      // now_ is the time of the last Step, so the answer is no finer than the interval between
      // steps.
      Send(id, {Op::Pong, {*t, now_}}, false);
      return;
    }
    case Op::JoinLobby:
      if (room) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "In a room");
      peer.inLobby = true;
      Send(id, {Op::JoinedLobby, {}});
      // Sent at once, because Step sends the list again only after a change.
      SendRoomList(id);
      return;
    case Op::LeaveLobby:
      if (!peer.inLobby) return;
      peer.inLobby = false;
      Send(id, {Op::LeftLobby, {}});
      return;
    case Op::SetNickName: {
      auto* nick = m.Get<std::string>(0);
      if (!nick) return bad();
      // Also accepted outside a room: Join copies the name into the actor's slot.
      peer.nickName = *nick;
      if (self) self->nickName = *nick;
      // The others see the name of a player who names itself inside the room.
      if (room && self) ToRoom(*room, {Op::PlayerNickChanged, {self->number, *nick}}, self->number);
      return;
    }
    case Op::CreateRoom: {
      auto* name = m.Get<std::string>(0);
      if (!name) return bad();
      if (room) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Already in a room");
      return Create(id, peer, m, *name, m.At(1));
    }
    case Op::JoinRoom: {
      auto* name = m.Get<std::string>(0);
      auto* rejoin = m.Get<bool>(1);
      if (!name || !rejoin) return bad();
      if (room) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Already in a room");
      auto it = rooms_.find(*name);
      if (it == rooms_.end()) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::RoomNotFound), "Room does not exist");
      return Join(id, peer, m, *it->second, *rejoin);
    }
    case Op::JoinOrCreateRoom: {
      auto* name = m.Get<std::string>(0);
      // Create would make up a name for an empty one; here the client has to say which room it
      // means.
      if (!name || name->empty()) return bad();
      if (room) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Already in a room");
      auto it = rooms_.find(*name);
      // The options count only when the room is made; those sent for an existing room are ignored.
      if (it == rooms_.end()) return Create(id, peer, m, *name, m.At(1));
      return Join(id, peer, m, *it->second, false);
    }
    case Op::JoinRandomRoom:
      if (room) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Already in a room");
      return JoinRandom(id, peer, m);
    case Op::LeaveRoom: {
      auto* inactive = m.Get<bool>(0);
      if (!inactive) return bad();
      if (!needRoom()) return;
      // Leave can erase the Actor that self points to, so only id is used after it.
      Leave(peer, *inactive);
      Send(id, {Op::LeftRoom, {}});
      return;
    }
    case Op::SetRoomProperties: {
      auto* props = m.Get<ValueDict>(0);
      auto* expected = m.Get<ValueDict>(1);
      if (!props || !expected) return bad();
      if (!needRoom()) return;
      if (room->master != self->number && !NonMasterMayWrite(*props)) return RefuseNonMaster(id, *room, self->number, m);
      // Compare and set: requests are handled one after another, so when two clients expect the
      // same old value and both change it, the second meets the first one's value and is refused.
      if (!Properties::HasExpected(room->options.customRoomProperties, *expected)) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::ExpectedValueMismatch), "Expected values differ");
      }
      Properties::Merge(room->options.customRoomProperties, *props);
      listDirty_ = true;
      ToRoom(*room, {Op::RoomPropertiesChanged, {*props}});
      return;
    }
    case Op::SetPlayerProperties: {
      auto* actor = m.Get<std::int32_t>(0);
      auto* props = m.Get<ValueDict>(1);
      auto* expected = m.Get<ValueDict>(2);
      if (!actor || !props || !expected) return bad();
      if (!needRoom()) return;
      // a client changes only its own player
      if (*actor != self->number) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Not your player");
      if (!Properties::HasExpected(self->properties, *expected)) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::ExpectedValueMismatch), "Expected values differ");
      }
      Properties::Merge(self->properties, *props);
      ToRoom(*room, {Op::PlayerPropertiesChanged, {self->number, *props}});
      return;
    }
    case Op::SetRoomFlags: {
      auto* open = m.Get<bool>(0);
      auto* visible = m.Get<bool>(1);
      if (!open || !visible) return bad();
      if (!needRoom()) return;
      if (room->master != self->number) return RefuseNonMaster(id, *room, self->number, m);
      room->options.isOpen = *open;
      room->options.isVisible = *visible;
      listDirty_ = true;
      ToRoom(*room, {Op::RoomFlagsChanged, {*open, *visible}});
      return;
    }
    case Op::SetMasterClient: {
      auto* actor = m.Get<std::int32_t>(0);
      if (!actor) return bad();
      if (!needRoom()) return;
      Actor* target = FindActor(*room, *actor);
      // A player who is not the master can still move the role when the sitting master, named in
      // the second argument, is silent, inactive or gone. It may give the role to any active
      // player, not only to itself.
      if (room->master != self->number && !MayReplaceMaster(*room, m.At(1))) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Not the master client");
      }
      if (!target || target->inactive) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "No such active player");
      SetMaster(*room, *actor);
      ToRoom(*room, {Op::MasterSwitched, {*actor}});
      return;
    }
    case Op::RaiseEvent: {
      auto* code = m.Get<std::uint8_t>(0);
      auto* receivers = m.Get<std::int32_t>(2);
      auto* targets = m.Get<std::vector<std::int32_t>>(3);
      auto* cache = m.Get<std::int32_t>(4);
      auto* reliable = m.Get<bool>(5);
      if (!code || !m.At(1) || !receivers || !targets || !cache || !reliable) return bad();
      if (!needRoom()) return;
      // The sender's number comes from its slot, not from the request. The buffer has to hold this
      // event until it is relayed below, so nothing called in between may encode into relayBytes_.
      Carrying(Op::Event, {*code, Value(), self->number}, m, 1).EncodeInto(relayBytes_);
      const auto& bytes = relayBytes_;
      // Cached before it is relayed, so that an event refused for lack of space reaches nobody.
      // Later joiners get a cached event even if it was aimed at named targets or at the master.
      if (*cache == static_cast<std::int32_t>(EventCaching::AddToRoomCache) && !Cache(*room, {self->number, 0, false, bytes})) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Room cache full");
      }
      // A target list overrides the receiver group. Numbers that name no active player are passed
      // over without an error.
      if (!targets->empty()) {
        recipients_.clear();
        for (std::int32_t t : *targets) {
          if (Actor* a = FindActor(*room, t); a && !a->inactive) recipients_.push_back(a->peer);
        }
        Relay(recipients_, bytes, *reliable);
      } else if (*receivers == static_cast<std::int32_t>(ReceiverGroup::MasterClient)) {
        if (Actor* a = FindActor(*room, room->master)) Relay(std::span(&a->peer, 1), bytes, *reliable);
      } else {
        // A group other than MasterClient and All is treated as everyone but the sender.
        const bool all = *receivers == static_cast<std::int32_t>(ReceiverGroup::All);
        SendBytes(*room, bytes, all ? 0 : self->number, *reliable);
      }
      return;
    }
    case Op::Rpc: {
      auto* viewId = m.Get<std::int32_t>(0);
      auto* method = m.Get<std::string>(1);
      auto* target = m.Get<std::int32_t>(3);
      auto* actor = m.Get<std::int32_t>(4);
      if (!viewId || !method || !m.HoldsArray(2) || !target || !actor) return bad();
      if (!needRoom()) return;
      const auto bytes = Carrying(Op::RpcCall, {*viewId, *method, Value(), self->number}, m, 2).Encode();
      // The cast accepts any number; one that names no target leaves the switch and ends at bad()
      // below.
      switch (static_cast<RpcTarget>(*target)) {
        case RpcTarget::AllBuffered:
        case RpcTarget::OthersBuffered:
          // Stored under its viewId, so that destroying the object also removes the calls buffered
          // on it.
          if (!Cache(*room, {self->number, *viewId, false, bytes})) {
            return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Room cache full");
          }
          [[fallthrough]];
        case RpcTarget::All:
        case RpcTarget::Others:
          // the sender ran its own copy already
          SendBytes(*room, bytes, self->number, true);
          return;
        case RpcTarget::MasterClient:
        case RpcTarget::Player: {
          const std::int32_t to = static_cast<RpcTarget>(*target) == RpcTarget::Player ? *actor : room->master;
          if (Actor* a = FindActor(*room, to); a && !a->inactive) Relay(std::span(&a->peer, 1), bytes, true);
          return;
        }
      }
      return bad();
    }
    case Op::Instantiate: {
      auto* viewId = m.Get<std::int32_t>(0);
      auto* templ = m.Get<std::string>(1);
      auto* pos = m.Get<engine::Vector3>(2);
      auto* rot = m.Get<engine::Quaternion>(3);
      auto* data = m.Get<ValueArray>(4);
      auto* sceneObject = m.Get<bool>(5);
      if (!viewId || !templ || !pos || !rot || !data || !sceneObject) return bad();
      if (!needRoom()) return;
      const std::int32_t owner = *sceneObject ? 0 : self->number;
      // Ids come in blocks of kViewsPerActor: actor 2 may use 2 * kViewsPerActor up to 3 *
      // kViewsPerActor - 1, and block 0 is for scene objects, which only the master makes. Ids of
      // 0 and below need their own test: division rounds toward zero, so a small negative id would
      // land in block 0, and 0 marks cache entries that belong to no object.
      if (*viewId <= 0 || *viewId / kViewsPerActor != owner || room->views.count(*viewId) ||
          (*sceneObject && room->master != self->number)) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "View id not yours");
      }
      const auto bytes =
          WireMessage{Op::Instantiated, {*viewId, *templ, *pos, *rot, *data, owner, *sceneObject, self->number}}.Encode();
      // Objects are always cached, since later joiners learn of them only through the replay in
      // Join. The view is recorded afterwards, so a refused object leaves its id free.
      if (!Cache(*room, {self->number, *viewId, true, bytes})) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Room cache full");
      }
      room->views[*viewId] = View{owner};
      SendBytes(*room, bytes, self->number, true);
      return;
    }
    case Op::Destroy: {
      auto* viewId = m.Get<std::int32_t>(0);
      if (!viewId) return bad();
      if (!needRoom()) return;
      auto it = room->views.find(*viewId);
      if (it == room->views.end()) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "No such object");
      // A scene object has owner 0, which is no actor's number, so only the master gets past this.
      if (it->second.owner != self->number && room->master != self->number) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Only the owner or the master destroys");
      }
      DestroyView(*room, *viewId, self->number);
      return;
    }
    case Op::DestroyPlayerObjects: {
      auto* actor = m.Get<std::int32_t>(0);
      if (!actor) return bad();
      if (!needRoom()) return;
      if (*actor != self->number && room->master != self->number) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Only the owner or the master destroys");
      }
      // Collected first because DestroyView erases from the map being walked. The master may pass
      // 0 as the actor, which matches all scene objects.
      std::vector<std::int32_t> owned;
      for (const auto& [view, info] : room->views) {
        if (info.owner == *actor) owned.push_back(view);
      }
      for (std::int32_t view : owned) DestroyView(*room, view, self->number);
      return;
    }
    case Op::Serialize: {
      auto* viewId = m.Get<std::int32_t>(0);
      if (!viewId || !m.HoldsArray(1)) return bad();
      if (!needRoom()) return;
      if (!Controls(*room, self->number, *viewId)) return;  // stale state from a former owner
      // Sent unreliably and not cached, so a joiner sees an object's state only from the next
      // update on.
      ToRoom(*room, Carrying(Op::SerializedState, {*viewId, Value(), self->number}, m, 1), self->number, false);
      return;
    }
    case Op::LoadScene: {
      auto* scene = m.Get<std::string>(0);
      if (!scene) return bad();
      if (!needRoom()) return;
      if (room->master != self->number && !MayReplaceMaster(*room, m.At(1))) {
        return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NotAllowed), "Not the master client");
      }
      // Kept for RoomState, which tells later joiners the scene. A player who may replace a silent
      // master may load a scene without taking the role first.
      room->scene = *scene;
      ToRoom(*room, {Op::SceneLoaded, {*scene}}, self->number);
      return;
    }
    default:
      // Ops that a client has no business sending, such as the server's own answers, end here and
      // count as faults.
      return bad();
  }
}

// The caller has to name the master it means to replace, which settles a race: if players 2 and 3
// both see master 1 fall silent, the first request makes 2 the master, and the second, still
// naming 1, no longer matches.
bool RoomServer::MayReplaceMaster(Room& room, const Value* namedMaster) const {
  const auto* named = namedMaster ? namedMaster->as<std::int32_t>() : nullptr;
  if (!named || *named != room.master) return false;
  const Actor* master = FindActor(room, room.master);
  // A beat stamped at 10.0 s holds until 12.0 s: a request at 11.9 s is refused, one at 12.0 s is
  // accepted.
  return !master || master->inactive || now_ - master->lastHeard >= kMasterSilenceSeconds;
}

void RoomServer::DestroyView(Room& room, std::int32_t viewId, std::int32_t sender) {
  room.views.erase(viewId);
  // This takes the object's Instantiated message and the calls buffered on it by any sender. Left
  // in the cache, they would bring the object back for the next joiner.
  Uncache(room, [&](const CachedMessage& c) { return c.viewId == viewId; });
  ToRoom(room, {Op::Destroyed, {viewId, sender}}, sender);
}

void RoomServer::Create(PeerId id, Peer& peer, const WireMessage& m, std::string name, const Value* options) {
  if (name.empty()) {
    do {
      // The counter runs on across calls and passes over names already in use: at 0, with room1
      // taken, the result is room2.
      name = "room" + std::to_string(++namedRooms_);
    } while (rooms_.count(name));
  }
  if (rooms_.count(name)) {
    return Fail(id, m, static_cast<std::int32_t>(ErrorCode::RoomExists), "A room of that name exists");
  }
  auto room = std::make_unique<Room>();
  room->name = name;
  room->options = options ? RoomOptions::FromValue(*options) : RoomOptions{};
  // Caps how long a client's options can hold slots and empty rooms. FromValue has already raised
  // negative times to 0.
  room->options.playerTtl = std::min(room->options.playerTtl, kMaxTtlMs);
  room->options.emptyRoomTtl = std::min(room->options.emptyRoomTtl, kMaxTtlMs);
  room->order = nextRoomOrder_++;
  // The map takes over the pointer, but the Room itself does not move, so r stays valid for Join.
  Room& r = *room;
  rooms_.emplace(name, std::move(room));
  Join(id, peer, m, r, false);
}

// Sends the Failed answer itself, so Join simply returns on false.
bool RoomServer::CanJoin(const Room& room, PeerId id, const WireMessage& m, bool rejoin) {
  const auto fail = [&](ErrorCode code, const char* message) {
    Fail(id, m, static_cast<std::int32_t>(code), message);
    return false;
  };
  const Peer& peer = peers_.at(id);
  const Actor* known = nullptr;
  for (const Actor& a : room.actors) {
    // A userId has at most one slot in a room, because a plain join under one already present is
    // refused below.
    if (a.userId == peer.userId) known = &a;
  }
  if (rejoin) {
    // An active slot is one whose old connection died before this server noticed: the rejoin takes it.
    if (!known) return fail(ErrorCode::NotAllowed, "No player to rejoin");
    if (known->secret != peer.secret) {
      engine::Log::Warning("Room server: peer " + std::to_string(id) + " may not rejoin as actor " + std::to_string(known->number) +
                           ": it did not present that player's secret");
      return fail(ErrorCode::NotAllowed, "Not the same player");
    }
    // A rejoin passes over the closed and full checks: its slot is already part of the count.
    return true;
  }
  if (known) return fail(ErrorCode::NotAllowed, "Already a player of this room");
  // the creator enters the room it made closed; only later joiners are kept out
  const bool creating = room.actors.empty() && room.nextActor == 1;
  if (!room.options.isOpen && !creating) return fail(ErrorCode::RoomClosed, "Room is closed");
  // Held slots count as taken: with maxPlayers 4, three active players and one inactive make the
  // room full.
  if (room.options.maxPlayers && room.actors.size() >= room.options.maxPlayers) return fail(ErrorCode::RoomFull, "Room is full");
  return true;
}

void RoomServer::Join(PeerId id, Peer& peer, const WireMessage& m, Room& room, bool rejoin) {
  // Worked out before the new actor takes number 1. A room that all players have left is empty
  // too, but its nextActor has moved on, so it is not taken for a new one.
  const bool created = room.actors.empty() && room.nextActor == 1;
  if (!CanJoin(room, id, m, rejoin)) return;
  Actor* actor = nullptr;
  if (rejoin) {
    for (Actor& a : room.actors) {
      if (a.userId == peer.userId) actor = &a;
    }
    if (!actor->inactive) ForgetStalePeer(actor->peer);
    // The slot keeps its number, properties and secret; the connection, the name and the beat time
    // are renewed.
    actor->inactive = false;
    actor->peer = id;
    actor->lastHeard = now_;
    actor->nickName = peer.nickName;
  } else {
    Actor a;
    a.number = room.nextActor++;
    a.userId = peer.userId;
    a.secret = peer.secret;
    a.nickName = peer.nickName;
    a.peer = id;
    a.lastHeard = now_;
    room.actors.push_back(std::move(a));
    actor = &room.actors.back();
  }
  peer.room = &room;
  peer.actor = actor->number;
  peer.inLobby = false;
  listDirty_ = true;
  const bool hadMaster = room.master != 0;
  // Settled before JoinedRoom goes out, since the state sent there names the master. A room has
  // none when it is new or when no active player was left in it.
  if (!hadMaster) SetMaster(room, actor->number);
  Send(id, {Op::JoinedRoom, {RoomState(room, actor->number), created}});
  if (rejoin) {
    ToRoom(room, {Op::PlayerActivity, {actor->number, false}}, actor->number);
  } else {
    ToRoom(room, {Op::PlayerJoined, {PlayerValue(*actor)}}, actor->number);
  }
  if (!hadMaster && !created) ToRoom(room, {Op::MasterSwitched, {room.master}}, actor->number);
  // Replayed after JoinedRoom, so the joiner knows the room first, and in the order of caching, so
  // an object is made before the calls later buffered on it. A rejoining player gets the whole
  // cache again, its own messages included.
  for (const CachedMessage& c : room.cache) Relay(std::span(&id, 1), c.bytes, true);
}

void RoomServer::ForgetStalePeer(PeerId stale) {
  auto it = peers_.find(stale);
  if (it == peers_.end()) return;
  // Out of the room first: its slot goes on under the new connection, neither left nor inactive.
  it->second.room = nullptr;
  it->second.actor = 0;
  Drop(stale, "its player rejoined on another connection");
}

void RoomServer::JoinRandom(PeerId id, Peer& peer, const WireMessage& m) {
  auto* expected = m.Get<ValueDict>(0);
  auto* maxPlayers = m.Get<std::uint8_t>(1);
  auto* sql = m.Get<std::string>(2);
  if (!expected || !maxPlayers || !sql) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::BadRequest), "Malformed request");
  std::string error;
  auto filter = LobbyFilter::Parse(*sql, &error);
  if (!filter) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::BadRequest), "Bad filter: " + error);
  Room* best = nullptr;
  for (auto& [name, room] : rooms_) {
    const RoomOptions& o = room->options;
    if (!o.isOpen || !o.isVisible || (o.maxPlayers && room->actors.size() >= o.maxPlayers)) continue;
    // 0 asks for any size; 4 matches only rooms whose own limit is exactly 4.
    if (*maxPlayers && o.maxPlayers != *maxPlayers) continue;
    // The expected values and the filter are tested against the properties the room publishes to
    // the lobby, not against all it has.
    ValueDict lobbyProps;
    for (const auto& key : o.customRoomPropertiesForLobby) {
      if (auto* v = Properties::Find(o.customRoomProperties, Value(key))) lobbyProps.emplace_back(key, *v);
    }
    if (!Properties::HasExpected(lobbyProps, *expected) || !filter->Matches(lobbyProps)) continue;
    // Among the matches the room created first wins, whatever the order of the map.
    if (!best || room->order < best->order) best = room.get();
  }
  if (!best) return Fail(id, m, static_cast<std::int32_t>(ErrorCode::NoMatch), "No match found");
  Join(id, peer, m, *best, false);
}

void RoomServer::Leave(Peer& peer, bool becomeInactive) {
  Room* room = RoomOf(peer);
  // Detached before anything else, so the peer ends up outside a room on every path, also when its
  // slot is not found.
  peer.room = nullptr;
  const std::int32_t number = peer.actor;
  peer.actor = 0;
  if (!room) return;
  Actor* actor = FindActor(*room, number);
  if (!actor) return;
  listDirty_ = true;
  if (becomeInactive && room->options.playerTtl > 0) {
    actor->inactive = true;
    actor->inactiveSince = now_;
    actor->peer = 0;
    ToRoom(*room, {Op::PlayerActivity, {number, true}});
    // The role passes on at once instead of waiting for a rejoin, which keeps an inactive actor
    // from being master.
    if (room->master == number) ChooseMaster(*room);
  } else {
    RemoveActor(*room, number);
  }
  const bool empty = std::none_of(room->actors.begin(), room->actors.end(), [](const Actor& a) { return !a.inactive; });
  // The time runs from the last active player's going, even while held slots keep the room. With a
  // playerTtl of 10000 and an emptyRoomTtl of 5000 in force, a player lost at 100 s is removed at
  // 110 s, and the room goes in the same Step, as 10 s have passed.
  if (empty) room->emptySince = now_;
}

void RoomServer::RemoveActor(Room& room, std::int32_t number) {
  std::erase_if(room.actors, [&](const Actor& a) { return a.number == number; });
  if (room.options.cleanupCacheOnLeave) {
    std::vector<std::int32_t> owned;
    for (const auto& [view, info] : room.views) {
      if (info.owner == number) owned.push_back(view);
    }
    // No Destroyed is sent for these objects; the PlayerLeft below is the only notice the others
    // get.
    for (std::int32_t view : owned) {
      room.views.erase(view);
      Uncache(room, [&](const CachedMessage& c) { return c.viewId == view; });
    }
    // Takes the leaver's cached events, which have viewId 0. Calls it buffered on other players'
    // objects stay and go with those objects.
    Uncache(room, [&](const CachedMessage& c) { return c.sender == number && c.viewId == 0; });
  }
  ToRoom(room, {Op::PlayerLeft, {number}});
  if (room.master == number) ChooseMaster(room);
  listDirty_ = true;
}

// Actors stand in the order they first joined, so the active player with the lowest number takes
// over. With none active the master stays 0 until the next Join fills the role.
void RoomServer::ChooseMaster(Room& room) {
  room.master = 0;
  for (const Actor& a : room.actors) {
    if (!a.inactive) {
      SetMaster(room, a.number);
      break;
    }
  }
  if (room.master) ToRoom(room, {Op::MasterSwitched, {room.master}});
}

void RoomServer::SetMaster(Room& room, std::int32_t actor) {
  room.master = actor;
  // A new master has not beaten yet: it is not silent until the beat's wait has passed.
  if (Actor* a = FindActor(room, actor)) a->lastHeard = now_;
}

void RoomServer::Step(double now) {
  now_ = now;
  // The ids are gathered first because Drop erases from peers_ while it would still be walked. An
  // id is in one list at most, as one needs greeted and the other its opposite.
  std::vector<PeerId> silent;
  std::vector<PeerId> idle;
  for (const auto& [id, peer] : peers_) {
    if (!peer.greeted && now_ - peer.connectedAt >= kHelloSeconds) silent.push_back(id);
    // Held slots are what a flood of greeted peers would take; a player in a room keeps its own.
    if (peer.greeted && !peer.room && now_ - peer.lastHeard >= idleSeconds_) idle.push_back(id);
  }
  for (PeerId id : silent) Drop(id, "no hello");
  for (PeerId id : idle) Drop(id, "idle outside a room");
  for (auto it = rooms_.begin(); it != rooms_.end();) {
    Room& room = *it->second;
    // The options hold milliseconds and the clock runs in seconds: 1500 becomes 1.5.
    const double ttl = room.options.playerTtl / 1000.0;
    std::vector<std::int32_t> expired;
    for (const Actor& a : room.actors) {
      if (a.inactive && now_ - a.inactiveSince >= ttl) expired.push_back(a.number);
    }
    for (std::int32_t number : expired) RemoveActor(room, number);
    const bool noActive = std::none_of(room.actors.begin(), room.actors.end(), [](const Actor& a) { return !a.inactive; });
    if (noActive && room.actors.empty() && now_ - room.emptySince >= room.options.emptyRoomTtl / 1000.0) {
      it = rooms_.erase(it);
      listDirty_ = true;
    } else {
      ++it;
    }
  }
  if (listDirty_) {
    // Changes only set the flag, so however many fell between two steps, a peer in the lobby gets
    // one list for them.
    listDirty_ = false;
    for (auto& [id, peer] : peers_) {
      if (peer.inLobby) SendRoomList(id);
    }
  }
}

engine::Value RoomServer::RoomList() const {
  ValueArray list;
  for (const auto& [name, room] : rooms_) {
    const RoomOptions& o = room->options;
    if (!o.isVisible) continue;
    // A flood of rooms makes no list bigger than this; joins by name or at random still reach them all.
    if (list.size() == kMaxListedRooms) break;
    ValueDict lobbyProps;
    for (const auto& key : o.customRoomPropertiesForLobby) {
      if (auto* v = Properties::Find(o.customRoomProperties, Value(key))) lobbyProps.emplace_back(key, *v);
    }
    // Only active players are listed, while CanJoin counts held slots too: a room shown with 3 of
    // 4 players may still be full.
    const auto active = static_cast<std::int32_t>(
        std::count_if(room->actors.begin(), room->actors.end(), [](const Actor& a) { return !a.inactive; }));
    list.push_back(ValueArray{name, o.isOpen, active, o.maxPlayers, std::move(lobbyProps)});
  }
  return list;
}

void RoomServer::SendRoomList(PeerId peer) { Send(peer, {Op::RoomList, {RoomList()}}); }

// This value goes to the other players of the room, so the actor's secret has to stay out of it.
engine::Value RoomServer::PlayerValue(const Actor& a) {
  return ValueArray{a.number, a.nickName, a.userId, a.inactive, a.properties};
}

// Inactive players are included with their flag, so a joiner also knows of the slots being held.
engine::Value RoomServer::RoomState(const Room& room, std::int32_t actor) const {
  ValueArray players;
  for (const Actor& a : room.actors) players.push_back(PlayerValue(a));
  return ValueDict{{"name", room.name},       {"actor", actor},       {"master", room.master},
                   {"players", players},      {"options", room.options.ToValue()},
                   {"scene", room.scene}};
}

}  // namespace realtime
