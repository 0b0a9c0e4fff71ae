/*
 * Runs one client's side of the room protocol. Requests are encoded into outbox_ and sent at the
 * end of a frame; what arrives is moved into held_ at the start of a frame and applied one message
 * at a time by Handle, which updates the room state and dispatches callbacks to components.
 * Objects created over the network are tracked by view id, and the client that controls one writes
 * its state for the others to read. Offline, the same path runs against a private in-process
 * server that answers within the call. Leaving a room or losing the connection clears the room's
 * state through ResetRoom.
 */
#include "realtime/RealtimeClient.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/ComponentClass.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/EnetClientTransport.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/NetworkObserver.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkTemplateCache.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeCallbacks.h"
#include "realtime/WireMessage.h"

namespace realtime {

using engine::Value;
using engine::ValueArray;
using engine::ValueDict;

namespace {
constexpr double kPingInterval = 1.0;
// The mean round trip is of all exchanges so far, then of about the last this many: half a minute.
constexpr int kRttMeanExchanges = 32;
}  // namespace

RealtimeClient::RealtimeClient(engine::Context& context) : context_(context) {
  // Messages are applied before a frame's own code runs, and the requests that code makes leave
  // after it. Both hooks capture this, so the destructor has to remove them.
  pollHook_ = context_.AddPhaseHook(engine::FramePhase::FrameStart, [this] { Poll(); });
  flushHook_ = context_.AddPhaseHook(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
  // A template in the cache wins over a registry entry of the same name. An unknown name gives
  // null, which Create reports.
  hook_.instantiate = [](const std::string& name, engine::Vector3 pos, engine::Quaternion rot) -> engine::GameObject* {
    engine::TemplateRef templ = NetworkTemplateCache::Get().Find(name);
    if (!templ) templ = engine::TemplateRegistry::Get().Find(name);
    return templ ? &templ->Instantiate(pos, rot) : nullptr;
  };
  hook_.destroy = [](engine::GameObject& go) { engine::Destroy(go); };
}

RealtimeClient::~RealtimeClient() {
  context_.RemovePhaseHook(pollHook_);
  context_.RemovePhaseHook(flushHook_);
  // Closed directly and not through Disconnect, so no component gets a callback from here.
  if (transport_) transport_->Close();
}

RealtimeClient& RealtimeClient::Get() { return engine::ClientStatic<RealtimeClient>(); }

double RealtimeClient::localClock() const { return context_.time().realtimeSinceStartup; }

// The server's clock as estimated from pongs. It can step forwards or backwards when a pong sets a
// new offset.
double RealtimeClient::time() const { return localClock() + timeOffset_; }

// Seconds to whole milliseconds, rounded to the nearest: a mean of 0.0426 gives 43.
int RealtimeClient::averageRoundTripTime() const { return static_cast<int>(meanRtt_ * 1000.0 + 0.5); }
int RealtimeClient::resentReliableCommands() const { return transport_ ? transport_->resentCommands() : 0; }

// True means only that an attempt has begun; its outcome comes later as a callback, through Poll.
// Offline mode is left first, so that an offline connection does not count as already connected.
bool RealtimeClient::ConnectUsingSettings(const ConnectSettings& settings) {
  set_offlineMode(false);
  if (transport_) {
    engine::Log::Warning("Realtime: already connected or connecting");
    return false;
  }
  settings_ = settings;
  // An address takes precedence over the factory. If neither yields a transport, the failure
  // callback runs before this returns.
  if (!settings.serverAddress.empty()) {
    transport_ = EnetClientTransport::Open(settings.serverAddress);
  } else if (factory_) {
    transport_ = factory_(settings);
  }
  if (!transport_) {
    engine::Log::Error("Realtime: no room server to connect to");
    Dispatch([](RealtimeCallbacks& c) { c.OnFailedToConnectToPhoton("InvalidAddress"); });
    return false;
  }
  state_ = ConnectionState::Connecting;
  return true;
}

// Starts from the settings of the last attempt and changes two fields. The changed copy replaces
// them only if no connection is open.
bool RealtimeClient::ConnectToRegion(const std::string& region, const std::string& appVersion) {
  ConnectSettings s = settings_;
  s.region = region;
  s.appVersion = appVersion;
  return ConnectUsingSettings(s);
}

void RealtimeClient::Disconnect() {
  if (!transport_) return;
  // Whatever is still queued goes out first, because Disconnected clears the outbox.
  SendOutgoingCommands();
  state_ = ConnectionState::Disconnecting;
  transport_->Close();
  // The cause is compared as text in Disconnected, where it tells a wanted disconnect from a lost
  // connection; the two spellings must stay equal.
  Disconnected("DisconnectByClientLogic");
}

void RealtimeClient::set_offlineMode(bool offline) {
  if (offline == offline_) return;
  // Going offline ends an online connection, and going online drops the offline transport before
  // the network that made it is reset.
  if (transport_) Disconnect();
  offline_ = offline;
  if (!offline) {
    offlineNetwork_.reset();
    return;
  }
  // rooms local to this client: a private server with no delay, answered within the same call
  offlineNetwork_ = std::make_unique<LoopbackNetwork>();
  transport_ = offlineNetwork_->Connect();
  settings_.serverAddress.clear();
  offlineNetwork_->Advance(0);
  // Has to come before SendHello: the offline server answers inside that call and Welcome sets
  // Connected, which an assignment after it would overwrite.
  state_ = ConnectionState::Connecting;
  SendHello();
}

void RealtimeClient::SendHello() {
  // The same user on a later connection shows the server that a slot it kept is its own.
  ValueArray hello{settings_.appVersion, settings_.userId, settings_.nickName};
  // A secret counts only for the user id it was given to. After a change of user id the hello goes
  // out with three fields.
  if (!secret_.empty() && secretFor_ == settings_.userId) hello.push_back(secret_);
  Request(Op::Hello, std::move(hello));
}

// Queues the request; online, nothing reaches the transport before SendOutgoingCommands. Offline
// it is sent and answered here, so callbacks may run and the room state may change before this
// returns.
void RealtimeClient::Request(Op op, ValueArray args, bool reliable) {
  if (!transport_) {
    engine::Log::Warning("Realtime: not connected; request dropped");
    return;
  }
  outbox_.emplace_back(WireMessage{op, std::move(args)}.Encode(), reliable);
  if (offline_) SendOutgoingCommands();
}

void RealtimeClient::SendOutgoingCommands() {
  if (!transport_) return;
  for (auto& [bytes, reliable] : outbox_) transport_->Send(bytes, reliable);
  // Emptied before Poll, because the handlers Poll runs may queue and send requests of their own;
  // the old ones would otherwise go out twice.
  outbox_.clear();
  transport_->Flush();
  if (offlineNetwork_) {
    offlineNetwork_->Advance(0);
    Poll();
  }
}

void RealtimeClient::EndOfFrame() {
  if (!transport_) return;
  const double now = localClock();
  // State and pings are queued ahead of the flush test, so they leave in this frame if a flush is
  // due. The rates are per second, and anything below 1 counts as 1, which also rules out a
  // division by zero: at a serializationRate of 10, state is written at most every 0.1 seconds.
  if (inRoom_ && now >= nextSerialize_) {
    nextSerialize_ = now + 1.0 / std::max(1, serializationRate);
    Serialize();
  }
  // Pings are unreliable because a lost one is replaced a second later, while a resent one would
  // add its waiting time to the measured round trip.
  if (connected() && now >= nextPing_ && !offline_) {
    nextPing_ = now + kPingInterval;
    Request(Op::Ping, {now}, false);
  }
  if (now >= nextFlush_ || offline_) {
    nextFlush_ = now + 1.0 / std::max(1, sendRate);
    SendOutgoingCommands();
  }
}

// Moves what has arrived into held_, then handles it in order until the queue is empty,
// queueRunning_ is off or a scene change begins. What is left stays in held_ for a later call.
void RealtimeClient::Poll() {
  sceneChanging_ = false;
  if (!transport_) return;
  incoming_.clear();
  transport_->Poll(incoming_);
  // The batch is local so that a nested Poll, started by a callback that goes offline, can refill
  // incoming_ without touching what this loop still reads, in.cause included.
  auto batch = std::move(incoming_);
  incoming_.clear();
  for (auto& in : batch) {
    switch (in.kind) {
      case ClientTransport::Incoming::Kind::Connected:
        // set_offlineMode sends the offline hello itself; another one here would repeat it.
        if (!offline_) SendHello();
        break;
      case ClientTransport::Incoming::Kind::Message:
        held_.push_back(std::move(in.bytes));
        break;
      case ClientTransport::Incoming::Kind::Disconnected:
        // Messages that arrived ahead of the disconnect, even in this batch, are dropped
        // unhandled, since the state they would change is about to be cleared.
        held_.clear();
        Disconnected(in.cause);
        return;
    }
  }
  // transport_ is tested on each round because a handler may disconnect.
  while (queueRunning_ && !sceneChanging_ && !held_.empty() && transport_) {
    auto bytes = std::move(held_.front());
    // Popped before it is handled: a handler may re-enter Poll, which must then meet the next
    // message and not this one again.
    held_.pop_front();
    std::string error;
    auto m = WireMessage::Decode(bytes, &error);
    if (!m) {
      engine::Log::Error("Realtime: malformed message from the server: " + error);
      continue;
    }
    Handle(*m);
  }
}

// Clears the state before any callback runs, so a callback finds the client disconnected and may
// connect again; what the callbacks depend on is saved beforehand. A wanted disconnect from a room
// gives OnLeftRoom. A lost connection gives OnConnectionFail if the server had welcomed this
// client, and OnFailedToConnectToPhoton if it was still connecting. OnDisconnectedFromPhoton
// follows in each case.
void RealtimeClient::Disconnected(const std::string& cause) {
  const bool wasConnected = state_ == ConnectionState::Connected || state_ == ConnectionState::Disconnecting;
  const bool byClient = cause == "DisconnectByClientLogic";
  transport_.reset();
  outbox_.clear();
  held_.clear();
  state_ = ConnectionState::Disconnected;
  const bool hadRoom = inRoom_;
  ResetRoom();
  insideLobby_ = false;
  if (hadRoom && byClient) Dispatch([](RealtimeCallbacks& c) { c.OnLeftRoom(); });
  if (!byClient) {
    if (wasConnected) {
      Dispatch([&](RealtimeCallbacks& c) { c.OnConnectionFail(cause); });
    } else {
      Dispatch([&](RealtimeCallbacks& c) { c.OnFailedToConnectToPhoton(cause); });
    }
  }
  Dispatch([](RealtimeCallbacks& c) { c.OnDisconnectedFromPhoton(); });
}

// The objects behind views_ are forgotten here, not destroyed. sceneViews_ and lastRoomName_ are
// left alone, so views registered by a scene can still be found in the next room.
void RealtimeClient::ResetRoom() {
  inRoom_ = false;
  roomName_.clear();
  players_.clear();
  localActor_ = 0;
  master_ = 0;
  handingOver_ = false;
  roomOptions_ = {};
  roomScene_.clear();
  views_.clear();
  roomViewIds_.clear();
  lastViewSerial_ = 0;
  refused_.Clear();
}

// The pointer leads into players_ and may dangle once the list changes. Handlers therefore copy
// the player before they dispatch, as a callback can disconnect and so clear the list.
RoomPlayer* RealtimeClient::MutablePlayer(std::int32_t actor) {
  for (auto& p : players_) {
    if (p.actorNumber == actor) return &p;
  }
  return nullptr;
}

const RoomPlayer* RealtimeClient::FindPlayer(std::int32_t actor) const {
  return const_cast<RealtimeClient*>(this)->MutablePlayer(actor);
}

// Inactive players keep their entry but are not counted. Serialize relies on this to stay silent
// when nobody else is there to receive.
int RealtimeClient::playerCount() const {
  return static_cast<int>(std::count_if(players_.begin(), players_.end(), [](const RoomPlayer& p) { return !p.isInactive; }));
}

// The flags are derived from master_, so this has to run after a change of master_ or a new entry
// in players_. If the master is not in the list, no player carries the flag.
void RealtimeClient::RefreshMasterFlags() {
  for (auto& p : players_) p.isMasterClient = p.actorNumber == master_;
}

namespace {

// Expects [actor number, nick, user id, inactive, properties] with exactly these types and gives
// nullopt for anything else. isLocal comes from local, so EnterRoom has to set localActor_ before
// it reads the players.
std::optional<RoomPlayer> PlayerFrom(const Value& v, std::int32_t local) {
  auto* a = v.as<ValueArray>();
  if (!a || a->size() != 5) return std::nullopt;
  auto* number = (*a)[0].as<std::int32_t>();
  auto* nick = (*a)[1].as<std::string>();
  auto* user = (*a)[2].as<std::string>();
  auto* inactive = (*a)[3].as<bool>();
  auto* props = (*a)[4].as<ValueDict>();
  if (!number || !nick || !user || !inactive || !props) return std::nullopt;
  RoomPlayer p;
  p.actorNumber = *number;
  p.nickName = *nick;
  p.userId = *user;
  p.isInactive = *inactive;
  p.customProperties = *props;
  p.isLocal = *number == local;
  return p;
}

// Null both when dict is no dictionary and when it lacks the name, so the caller needs only one
// test.
const Value* Field(const Value& dict, const char* name) {
  auto* d = dict.as<ValueDict>();
  return d ? Properties::Find(*d, Value(name)) : nullptr;
}

}  // namespace

void RealtimeClient::EnterRoom(const Value& state, bool created) {
  auto* name = Field(state, "name") ? Field(state, "name")->as<std::string>() : nullptr;
  auto* actor = Field(state, "actor") ? Field(state, "actor")->as<std::int32_t>() : nullptr;
  auto* master = Field(state, "master") ? Field(state, "master")->as<std::int32_t>() : nullptr;
  auto* players = Field(state, "players") ? Field(state, "players")->as<ValueArray>() : nullptr;
  auto* scene = Field(state, "scene") ? Field(state, "scene")->as<std::string>() : nullptr;
  const Value* options = Field(state, "options");
  // Everything is checked before ResetRoom, so a malformed state leaves the current one as it was.
  // A malformed entry among the players is merely left out further down.
  if (!name || !actor || !master || !players || !scene || !options) {
    engine::Log::Error("Realtime: malformed room state from the server");
    return;
  }
  ResetRoom();
  inRoom_ = true;
  insideLobby_ = false;
  roomName_ = *name;
  lastRoomName_ = *name;
  localActor_ = *actor;
  master_ = *master;
  roomOptions_ = RoomOptions::FromValue(*options);
  roomScene_ = *scene;
  for (const Value& pv : *players) {
    if (auto p = PlayerFrom(pv, localActor_)) players_.push_back(std::move(*p));
  }
  RefreshMasterFlags();
  if (created) Dispatch([](RealtimeCallbacks& c) { c.OnCreatedRoom(); });
  // The scene comes after the callbacks, which thus run before the load is asked for. If one of
  // them disconnects, roomScene_ is empty again and ApplyScene does nothing.
  Dispatch([](RealtimeCallbacks& c) { c.OnJoinedRoom(); });
  ApplyScene();
}

void RealtimeClient::ApplyScene() {
  if (!automaticallySyncScene || roomScene_.empty()) return;
  auto& scenes = context_.scenes();
  // Already in the room's scene: nothing is reloaded and the messages behind this one are handled
  // without a pause.
  if (scenes.GetActiveScene().name == roomScene_) return;
  // What follows belongs to the room's scene (its objects, their calls): it waits for the next
  // frame, by when the scene's builder has made the templates and the objects it is played on.
  sceneChanging_ = scenes.IsInBuild(roomScene_);
  // For a scene that is not in the build, sceneChanging_ is false and message handling goes on in
  // this frame.
  scenes.LoadScene(roomScene_);
}

void RealtimeClient::Handle(const WireMessage& m) {
  const auto malformed = [&] {
    engine::Log::Error("Realtime: malformed message " + std::to_string(static_cast<int>(m.op)) + " from the server");
  };
  // Until a case names a sender, the message counts as the room's own, stamped with the network
  // time of its handling.
  info_ = MessageInfo{0, time()};
  switch (m.op) {
    case Op::Welcome: {
      auto* secret = m.Get<std::string>(0);
      if (!secret) return malformed();
      // An offline room is this client's alone; only the service's rooms are rejoined.
      if (!offline_) {
        secretFor_ = settings_.userId;
        secret_ = *secret;
      }
      state_ = ConnectionState::Connected;
      // Makes the first ping due at the next end of frame, so the clock offset is estimated early.
      nextPing_ = 0;
      if (!offline_) Dispatch([](RealtimeCallbacks& c) { c.OnConnectedToPhoton(); });
      Dispatch([](RealtimeCallbacks& c) { c.OnConnectedToMaster(); });
      if (autoJoinLobby && !offline_) JoinLobby();
      return;
    }
    case Op::Pong: {
      auto* sent = m.Get<double>(0);
      auto* server = m.Get<double>(1);
      if (!sent || !server) return malformed();
      // The ping carried the local clock and the server returns it, so no table of open pings is
      // needed. The result includes the time the ping waited for a flush and the pong waited to be
      // handled.
      const double rtt = std::max(0.0, localClock() - *sent);
      rttMs_ = static_cast<int>(rtt * 1000.0 + 0.5);
      rttExchanges_ = std::min(rttExchanges_ + 1, kRttMeanExchanges);
      // A running mean without a history: at the second exchange, a mean of 0.040 and a round trip
      // of 0.060 give 0.050. Once the divisor stays at 32, each exchange moves the mean by a
      // thirty-second of the difference, and old ones fade.
      meanRtt_ += (rtt - meanRtt_) / rttExchanges_;
      // the quickest exchange bounds the clock error best; later ones catch drift
      if (bestRtt_ < 0 || rtt <= bestRtt_ * 1.5) {
        // The first exchange is taken whatever it measured. With a best of 0.040 after that, one
        // of 0.055 still corrects the clock and one of 0.070 does not.
        bestRtt_ = bestRtt_ < 0 ? rtt : std::min(bestRtt_, rtt);
        // Takes the way back as half the round trip. With a server time of 100.00, a round trip of
        // 0.08 and a local clock of 40.00, the offset is 60.04 and time() reads 100.04.
        timeOffset_ = *server + rtt / 2 - localClock();
      }
      return;
    }
    case Op::JoinedLobby:
      insideLobby_ = true;
      Dispatch([](RealtimeCallbacks& c) { c.OnJoinedLobby(); });
      return;
    case Op::LeftLobby:
      insideLobby_ = false;
      Dispatch([](RealtimeCallbacks& c) { c.OnLeftLobby(); });
      return;
    case Op::RoomList: {
      auto* list = m.Get<ValueArray>(0);
      if (!list) return malformed();
      // The message holds the whole list and not changes to it, so a room it does not name
      // disappears here.
      roomList_.clear();
      for (const Value& e : *list) {
        auto* a = e.as<ValueArray>();
        if (!a || a->size() != 5 || !(*a)[0].is<std::string>() || !(*a)[1].is<bool>() || !(*a)[2].is<std::int32_t>() ||
            !(*a)[3].is<std::uint8_t>() || !(*a)[4].is<ValueDict>()) {
          return malformed();
        }
        roomList_.push_back({*(*a)[0].as<std::string>(), *(*a)[1].as<bool>(), *(*a)[2].as<std::int32_t>(),
                             *(*a)[3].as<std::uint8_t>(), *(*a)[4].as<ValueDict>()});
      }
      Dispatch([](RealtimeCallbacks& c) { c.OnReceivedRoomListUpdate(); });
      return;
    }
    case Op::Failed: {
      auto* op = m.Get<std::int32_t>(0);
      auto* code = m.Get<std::int32_t>(1);
      auto* text = m.Get<std::string>(2);
      if (!op || !code || !text) return malformed();
      engine::Log::Warning("Realtime: request " + std::to_string(*op) + " failed (" + std::to_string(*code) + "): " + *text);
      // The server returns the number of the request that failed, which selects the callback.
      // Requests without a callback of their own are only logged.
      switch (static_cast<Op>(*op)) {
        case Op::CreateRoom:
          return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonCreateRoomFailed(*code, *text); });
        case Op::JoinRoom:
        case Op::JoinOrCreateRoom:
          return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonJoinRoomFailed(*code, *text); });
        case Op::JoinRandomRoom:
          return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonRandomJoinFailed(*code, *text); });
        case Op::SetMasterClient:
          handingOver_ = false;  // the room kept this client its master
          return;
        default:
          return;
      }
    }
    case Op::JoinedRoom: {
      auto* created = m.Get<bool>(1);
      if (!m.At(0) || !created) return malformed();
      return EnterRoom(*m.At(0), *created);
    }
    case Op::LeftRoom:
      // Reset first, so that OnLeftRoom already finds the client outside a room.
      ResetRoom();
      Dispatch([](RealtimeCallbacks& c) { c.OnLeftRoom(); });
      if (autoJoinLobby && !offline_) JoinLobby();
      return;
    case Op::PlayerJoined: {
      auto p = m.At(0) ? PlayerFrom(*m.At(0), localActor_) : std::nullopt;
      if (!p) return malformed();
      players_.push_back(*p);
      RefreshMasterFlags();
      const RoomPlayer copy = players_.back();
      return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonPlayerConnected(copy); });
    }
    case Op::PlayerLeft: {
      auto* actor = m.Get<std::int32_t>(0);
      if (!actor) return malformed();
      const RoomPlayer* p = FindPlayer(*actor);
      if (!p) return;
      const RoomPlayer copy = *p;
      // Removed before the callback, so playerCount and FindPlayer no longer include the player,
      // whose last state is passed as a copy.
      std::erase_if(players_, [&](const RoomPlayer& q) { return q.actorNumber == *actor; });
      return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonPlayerDisconnected(copy); });
    }
    case Op::PlayerActivity: {
      auto* actor = m.Get<std::int32_t>(0);
      auto* inactive = m.Get<bool>(1);
      if (!actor || !inactive) return malformed();
      RoomPlayer* p = MutablePlayer(*actor);
      if (!p) return;
      p->isInactive = *inactive;
      const RoomPlayer copy = *p;
      return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonPlayerActivityChanged(copy); });
    }
    case Op::MasterSwitched: {
      auto* actor = m.Get<std::int32_t>(0);
      if (!actor) return malformed();
      master_ = *actor;
      // A handover this client asked for is over as soon as the server names a master, whoever it
      // is. An actor that is not in the list still becomes master_; only the callback is skipped.
      handingOver_ = false;
      RefreshMasterFlags();
      const RoomPlayer* p = FindPlayer(*actor);
      if (!p) return;
      const RoomPlayer copy = *p;
      return Dispatch([&](RealtimeCallbacks& c) { c.OnMasterClientSwitched(copy); });
    }
    case Op::RoomPropertiesChanged: {
      auto* changed = m.Get<ValueDict>(0);
      if (!changed) return malformed();
      // Only the changes arrive, and a null among them removes its key. SetRoomProperties writes
      // nothing locally, so this client's own changes also take effect here, when the server sends
      // them.
      Properties::Merge(roomOptions_.customRoomProperties, *changed);
      return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonCustomRoomPropertiesChanged(*changed); });
    }
    case Op::PlayerPropertiesChanged: {
      auto* actor = m.Get<std::int32_t>(0);
      auto* changed = m.Get<ValueDict>(1);
      if (!actor || !changed) return malformed();
      RoomPlayer* p = MutablePlayer(*actor);
      if (!p) return;
      Properties::Merge(p->customProperties, *changed);
      const RoomPlayer copy = *p;
      return Dispatch([&](RealtimeCallbacks& c) { c.OnPhotonPlayerPropertiesChanged(copy, *changed); });
    }
    case Op::PlayerNickChanged: {
      auto* actor = m.Get<std::int32_t>(0);
      auto* nick = m.Get<std::string>(1);
      if (!actor || !nick) return malformed();
      if (RoomPlayer* p = MutablePlayer(*actor)) p->nickName = *nick;
      return;
    }
    case Op::RoomFlagsChanged: {
      auto* open = m.Get<bool>(0);
      auto* visible = m.Get<bool>(1);
      if (!open || !visible) return malformed();
      roomOptions_.isOpen = *open;
      roomOptions_.isVisible = *visible;
      return;
    }
    case Op::Event: {
      auto* code = m.Get<std::uint8_t>(0);
      auto* sender = m.Get<std::int32_t>(2);
      if (!code || !m.At(1) || !sender) return malformed();
      auto declared = eventSenders_.find(*code);
      const Value content = *m.At(1);
      const auto* list = content.as<ValueArray>();
      // The sender rule is checked against the elements of a list, or against a lone value as a
      // list of one. The span points into content, which therefore has to outlive the check.
      const std::span<const Value> elements = list ? std::span<const Value>(*list) : std::span<const Value>(&content, 1);
      // Refused by default: a code that was never declared reaches neither handlers nor callbacks.
      // The controller is passed as 0 because an event belongs to no object.
      if (declared == eventSenders_.end() || !SenderAllowed(declared->second, *sender, 0, master_, elements)) {
        return Refuse(*sender, "event " + std::to_string(*code),
                      declared == eventSenders_.end() ? "an event nobody here handles" : "an event it may not raise");
      }
      info_.senderActor = *sender;
      // Runs over a copy because a handler may add or remove handlers. The count test skips one
      // that an earlier handler removed; one added meanwhile waits for the next event.
      auto handlers = eventHandlers_;
      for (auto& [id, h] : handlers) {
        if (eventHandlers_.count(id)) h(*code, content, *sender);
      }
      return Dispatch([&](RealtimeCallbacks& c) { c.OnEvent(*code, content, *sender); });
    }
    case Op::RpcCall: {
      auto* viewId = m.Get<std::int32_t>(0);
      auto* method = m.Get<std::string>(1);
      auto* args = m.Get<ValueArray>(2);
      auto* sender = m.Get<std::int32_t>(3);
      if (!viewId || !method || !args || !sender) return malformed();
      return RunRpc(*viewId, *method, *args, *sender, true);
    }
    case Op::Instantiated: {
      auto* viewId = m.Get<std::int32_t>(0);
      auto* templ = m.Get<std::string>(1);
      auto* pos = m.Get<engine::Vector3>(2);
      auto* rot = m.Get<engine::Quaternion>(3);
      auto* data = m.Get<ValueArray>(4);
      auto* owner = m.Get<std::int32_t>(5);
      auto* sender = m.Get<std::int32_t>(7);
      if (!viewId || !templ || !pos || !rot || !data || !owner || !sender) return malformed();
      // Noted even if Create fails below, so that AllocateViewId does not hand out an id the room
      // is using. If the view is already here, as with an object this client spawned, no second
      // one is made.
      roomViewIds_.insert(*viewId);
      if (FindView(*viewId)) return;
      if (engine::GameObject* go = Create(*templ, *pos, *rot, *data, *viewId, *owner)) AnnounceCreated(*go, *sender);
      return;
    }
    case Op::Destroyed: {
      auto* viewId = m.Get<std::int32_t>(0);
      if (!viewId) return malformed();
      roomViewIds_.erase(*viewId);
      // Looks in views_ and not through FindView, so a view registered by a scene is not unmade
      // here. If this client destroyed the object itself, the entry is already gone and nothing
      // happens.
      auto it = views_.find(*viewId);
      if (it != views_.end() && it->second) Unmake(*it->second);
      return;
    }
    case Op::SerializedState: {
      auto* viewId = m.Get<std::int32_t>(0);
      auto* data = m.Get<ValueArray>(1);
      auto* sender = m.Get<std::int32_t>(2);
      if (!viewId || !data || !sender) return malformed();
      NetworkView* view = FindView(*viewId);
      // Drops state for an object that is gone, and state a former controller sent before this
      // client took over.
      if (!view || view->isMine()) return;
      info_.senderActor = *sender;
      NetworkStream stream(false, *data);
      engine::GameObject& go = view->gameObject();
      // The owner says whether a position came, so a receiver that holds its own (a knock-back in
      // flight) still reads the rest of the state right.
      const Value sent = stream.ReceiveNext();
      if (const bool* withPosition = sent.as<bool>(); withPosition && *withPosition) {
        const Value pos = stream.ReceiveNext();
        const Value rot = stream.ReceiveNext();
        if (view->synchronizePosition()) {
          if (auto* p = pos.as<engine::Vector3>()) go.transform().set_position(*p);
          if (auto* r = rot.as<engine::Quaternion>()) go.transform().set_rotation(*r);
        }
      }
      // The observers share one stream and read it in component order, so an object needs the same
      // observers in the same order on both sides. One that reads too few or too many values
      // shifts all those after it.
      for (const auto& c : go.components()) {
        if (auto* o = dynamic_cast<NetworkObserver*>(c.get()); o && c->alive()) o->OnPhotonSerializeView(stream, info_);
      }
      return;
    }
    case Op::SceneLoaded: {
      auto* scene = m.Get<std::string>(0);
      if (!scene) return malformed();
      roomScene_ = *scene;
      return ApplyScene();
    }
    default:
      return malformed();
  }
}

void RealtimeClient::JoinLobby() { Request(Op::JoinLobby, {lobbyName}); }
void RealtimeClient::LeaveLobby() { Request(Op::LeaveLobby, {}); }

void RealtimeClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  Request(Op::CreateRoom, {name, options.ToValue()});
}
void RealtimeClient::JoinRoom(const std::string& name) { Request(Op::JoinRoom, {name, false}); }
void RealtimeClient::ReJoinRoom(const std::string& name) { Request(Op::JoinRoom, {name, true}); }
void RealtimeClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
  Request(Op::JoinOrCreateRoom, {name, options.ToValue()});
}
void RealtimeClient::JoinRandomRoom(const ValueDict& expected, std::uint8_t expectedMaxPlayers, const std::string& sqlFilter) {
  Request(Op::JoinRandomRoom, {expected, expectedMaxPlayers, sqlFilter});
}

// Only asks. The client stays in the room, and its messages are still handled, until LeftRoom
// arrives.
void RealtimeClient::LeaveRoom(bool becomeInactive) {
  if (!inRoom_) return;
  Request(Op::LeaveRoom, {becomeInactive});
}

void RealtimeClient::SetRoomOpen(bool open) {
  if (!inRoom_) return;
  // Both flags travel in each request, so the local one has to change at once. In an open, visible
  // room, SetRoomOpen(false) and then SetRoomVisible(false) send {false, true} and {false, false};
  // with a stale isOpen the second would open the room again.
  roomOptions_.isOpen = open;
  Request(Op::SetRoomFlags, {open, roomOptions_.isVisible});
}

void RealtimeClient::SetRoomVisible(bool visible) {
  if (!inRoom_) return;
  roomOptions_.isVisible = visible;
  Request(Op::SetRoomFlags, {roomOptions_.isOpen, visible});
}

void RealtimeClient::SetRoomProperties(const ValueDict& changes, const ValueDict& expected) {
  if (!inRoom_) return;
  Request(Op::SetRoomProperties, {changes, expected});
}

// Works without a connection too: the name is kept in settings_ for the next hello, and a request
// is made only if there is a transport.
void RealtimeClient::SetNickName(const std::string& nickName) {
  settings_.nickName = nickName;
  if (RoomPlayer* p = MutablePlayer(localActor_)) p->nickName = nickName;
  if (transport_) Request(Op::SetNickName, {nickName});
}

void RealtimeClient::SetLocalPlayerProperties(const ValueDict& changes, const ValueDict& expected) {
  if (!inRoom_) return;
  Request(Op::SetPlayerProperties, {localActor_, changes, expected});
}

// False means that nothing was sent. master_ is not touched here but changes when MasterSwitched
// arrives; handingOver_ marks the time between and is cleared by that message, by a failure or by
// ResetRoom.
bool RealtimeClient::SetMasterClient(std::int32_t actor) {
  if (!isMasterClient()) return false;
  const RoomPlayer* p = FindPlayer(actor);
  if (!p || p->isInactive) return false;
  Request(Op::SetMasterClient, {actor});
  handingOver_ = true;
  return true;
}

bool RealtimeClient::RequestMasterClient(std::int32_t actor) {
  if (!inRoom_) return false;
  const RoomPlayer* p = FindPlayer(actor);
  if (!p || p->isInactive) return false;
  // Any player may ask, so the request names the master this client knows of. If the role has
  // moved on meanwhile, the server can tell that the request is out of date.
  Request(Op::SetMasterClient, {actor, master_});
  return true;
}

void RealtimeClient::RaiseEvent(std::uint8_t code, const Value& content, bool reliable, ReceiverGroup receivers,
                                std::vector<std::int32_t> targetActors, EventCaching caching) {
  if (!inRoom_) {
    engine::Log::Warning("Realtime: RaiseEvent outside a room");
    return;
  }
  // reliable is given twice: once as a field for the server to read and once for the delivery of
  // this request itself.
  Request(Op::RaiseEvent, {code, content, static_cast<std::int32_t>(receivers), std::move(targetActors),
                           static_cast<std::int32_t>(caching), reliable},
          reliable);
}

std::uint64_t RealtimeClient::AddEventHandler(std::function<void(std::uint8_t, const Value&, std::int32_t)> handler) {
  // Ids only count up and are not reused, so removing a handler twice cannot hit a newer one.
  const std::uint64_t id = nextHandler_++;
  eventHandlers_[id] = std::move(handler);
  return id;
}

void RealtimeClient::RemoveEventHandler(std::uint64_t id) { eventHandlers_.erase(id); }

// Objects created over the network come before the scene's own. An entry whose object is gone
// counts as absent.
NetworkView* RealtimeClient::FindView(std::int32_t viewId) const {
  auto it = views_.find(viewId);
  if (it != views_.end() && it->second) return it->second.get();
  auto scene = sceneViews_.find(viewId);
  return scene == sceneViews_.end() ? nullptr : scene->second.get();
}

void RealtimeClient::RegisterSceneView(NetworkView& view, std::int32_t viewId) {
  // Leaves 1 to 999: AllocateViewId uses 0 for "no id", and ids from 1000 up belong to actors.
  // Setup then gets owner 0, which puts the view under the master's control.
  if (viewId <= 0 || viewId >= kViewsPerActor) {
    engine::Log::Error("Realtime: scene view id " + std::to_string(viewId) + " out of range");
    return;
  }
  view.Setup(*this, viewId, 0, {});
  sceneViews_[viewId] = engine::Ref<NetworkView>(&view);
}

void RealtimeClient::ForgetView(NetworkView& view) {
  for (auto* map : {&views_, &sceneViews_}) {
    auto it = map->find(view.viewID());
    // By the time a view is destroyed, its id may belong to another object. The entry goes only if
    // it still refers to this view or to nothing.
    if (it != map->end() && (it->second.get() == &view || !it->second)) map->erase(it);
  }
}

// Tries each serial from 1 to 999 once, starting after the last one used, and returns 0 if none is
// free. For owner 2 and a last serial of 999, 999 % 999 + 1 gives 1 and so the id 2001.
// roomViewIds_ is asked as well because the room may use an id for which this client has no
// object.
std::int32_t RealtimeClient::AllocateViewId(std::int32_t owner) {
  for (int tries = 1; tries < kViewsPerActor; ++tries) {
    lastViewSerial_ = lastViewSerial_ % (kViewsPerActor - 1) + 1;
    const std::int32_t id = owner * kViewsPerActor + lastViewSerial_;
    if (!FindView(id) && !roomViewIds_.count(id)) return id;
  }
  return 0;
}

engine::GameObject* RealtimeClient::Instantiate(const std::string& templateName, engine::Vector3 position,
                                                engine::Quaternion rotation, ValueArray data) {
  return Spawn(templateName, position, rotation, std::move(data), false);
}

engine::GameObject* RealtimeClient::InstantiateSceneObject(const std::string& templateName, engine::Vector3 position,
                                                           engine::Quaternion rotation, ValueArray data) {
  if (!isMasterClient()) {
    engine::Log::Error("Realtime: only the master client creates room objects");
    return nullptr;
  }
  return Spawn(templateName, position, rotation, std::move(data), true);
}

// Creates the object here at once, without waiting for the server, and then tells the room about
// it.
engine::GameObject* RealtimeClient::Spawn(const std::string& templateName, engine::Vector3 position,
                                          engine::Quaternion rotation, ValueArray data, bool sceneObject) {
  if (!inRoom_) {
    engine::Log::Error("Realtime: Instantiate of \"" + templateName + "\" outside a room");
    return nullptr;
  }
  const std::int32_t owner = sceneObject ? 0 : localActor_;
  const std::int32_t viewId = AllocateViewId(owner);
  if (!viewId) {
    engine::Log::Error("Realtime: no free view id");
    return nullptr;
  }
  // data is copied here because the request below still needs it.
  engine::GameObject* go = Create(templateName, position, rotation, data, viewId, owner);
  // If the object cannot be made here, the room never hears of it, and others do not get an object
  // its creator lacks.
  if (!go) return nullptr;
  roomViewIds_.insert(viewId);
  // Sent before the local callbacks run, so the calls they send reach the others after the object.
  Request(Op::Instantiate, {viewId, templateName, position, rotation, std::move(data), sceneObject});
  AnnounceCreated(*go, localActor_);
  return go;
}

// Makes the local object and ties it to its view id. Telling the room and running the callbacks is
// left to the callers.
engine::GameObject* RealtimeClient::Create(const std::string& templ, engine::Vector3 pos, engine::Quaternion rot,
                                           ValueArray data, std::int32_t viewId, std::int32_t owner) {
  engine::GameObject* go = hook_.instantiate ? hook_.instantiate(templ, pos, rot) : nullptr;
  if (!go) {
    engine::Log::Error("Realtime: no template \"" + templ + "\" to create over the network");
    return nullptr;
  }
  NetworkView* view = go->GetComponent<NetworkView>();
  if (!view) view = &go->AddComponent<NetworkView>();
  // a pooled object comes back with its old identity: set it anew
  view->Setup(*this, viewId, owner, std::move(data));
  views_[viewId] = engine::Ref<NetworkView>(view);
  return go;
}

// Runs after Create, so OnPhotonInstantiate can already ask the view for its owner and creation
// data, and isSentByController compares against the right sender.
void RealtimeClient::AnnounceCreated(engine::GameObject& go, std::int32_t sender) {
  info_ = MessageInfo{sender, time()};
  DispatchOn(go, [&](RealtimeCallbacks& c) { c.OnPhotonInstantiate(info_); });
}

void RealtimeClient::Unmake(NetworkView& view) {
  engine::GameObject& go = view.gameObject();
  views_.erase(view.viewID());
  // Cut before the hook runs: OnDestroy then does not come back to ForgetView, and an object that
  // is only returned to a pool no longer sends calls or reports itself as mine.
  view.client_ = nullptr;
  if (hook_.destroy) hook_.destroy(go);
}

void RealtimeClient::Destroy(NetworkView& view) {
  // client_ is null once a view has been unmade, so destroying it a second time does nothing.
  if (!inRoom_ || view.client_ != this) return;
  if (view.ownerActorNr() != localActor_ && !isMasterClient()) {
    engine::Log::Error("Realtime: only the owner or the master destroys view " + std::to_string(view.viewID()));
    return;
  }
  // Built before Unmake, after which the view may no longer exist.
  Request(Op::Destroy, {view.viewID()});
  roomViewIds_.erase(view.viewID());
  Unmake(view);
}

void RealtimeClient::DestroyPlayerObjects(std::int32_t actor) {
  if (!inRoom_) return;
  if (actor != localActor_ && !isMasterClient()) return;
  Request(Op::DestroyPlayerObjects, {actor});
  // Collected first because Unmake erases from views_, which would invalidate the iterator of a
  // loop over it.
  std::vector<NetworkView*> owned;
  for (auto& [id, ref] : views_) {
    if (ref && ref->ownerActorNr() == actor) owned.push_back(ref.get());
  }
  for (NetworkView* v : owned) Unmake(*v);
}

void RealtimeClient::SendRpc(NetworkView& view, const std::string& method, RpcTarget target, std::int32_t actor,
                             std::span<const Value> args) {
  if (!inRoom_) {
    engine::Log::Warning("Realtime: RPC \"" + method + "\" outside a room");
    return;
  }
  // Looks for a remote overload that takes these arguments, so that a wrong name or argument list
  // is reported where the call is made and nothing is sent.
  bool remote = false;
  for (const auto& c : view.gameObject().components()) {
    const auto* overloads = c->componentClass().methods.Find(method);
    if (!overloads) continue;
    for (const auto& m : *overloads) remote = remote || (m.remote && m.matches(args));
  }
  if (!remote) {
    engine::Log::Error("Realtime: \"" + method + "\" with these arguments is no remote call of view " +
                       std::to_string(view.viewID()));
    return;
  }
  const ValueArray list(args.begin(), args.end());
  // This client's own share of a call runs directly and not by way of the server. All runs here
  // and is sent; Others is only sent; MasterClient on the master itself, or Player aimed at this
  // client, runs here and is not sent.
  const bool runHere = target == RpcTarget::All || target == RpcTarget::AllBuffered ||
                       (target == RpcTarget::MasterClient && isMasterClient()) ||
                       (target == RpcTarget::Player && actor == localActor_);
  const bool send = !(target == RpcTarget::MasterClient && isMasterClient()) &&
                    !(target == RpcTarget::Player && actor == localActor_);
  // Queued before the method runs here, so the calls that method makes reach the others after this
  // one.
  if (send) Request(Op::Rpc, {view.viewID(), method, list, static_cast<std::int32_t>(target), actor});
  if (runHere) RunRpc(view.viewID(), method, list, localActor_, false);
}

void RealtimeClient::RunRpc(std::int32_t viewId, const std::string& method, const ValueArray& args, std::int32_t sender,
                            bool fromRoom) {
  NetworkView* view = FindView(viewId);
  if (!view) {
    engine::Log::Warning("Realtime: RPC \"" + method + "\" for unknown view " + std::to_string(viewId));
    return;
  }
  const std::int32_t controller = view->controllerActorNr();
  // A call made by this client passes without a test. One from the room is checked against the
  // sender each method declares, with the view's controller and the master as reference.
  const auto allow = [&](const engine::Sender& from, std::span<const Value> a) {
    return !fromRoom || SenderAllowed(from, sender, controller, master_, a);
  };
  // Calls can nest, as a method may call another one. Restoring info_ afterwards gives the outer
  // handler its own sender back.
  const MessageInfo saved = info_;
  info_ = MessageInfo{sender, time()};
  engine::RemoteOutcome outcome;
  engine::GameObject& go = view->gameObject();
  const auto& components = go.components();
  // Goes by index and reads the size anew, because a method may add components and so invalidate
  // iterators.
  for (std::size_t i = 0; i < components.size(); ++i) {
    engine::Component& c = *components[i];
    if (!c.alive()) continue;
    // An exception ends the call for this component only; the others still receive it, and message
    // handling goes on.
    try {
      const auto one = c.componentClass().methods.InvokeRemote(c, method, args, allow);
      outcome.ran += one.ran;
      outcome.refused += one.refused;
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
    }
  }
  info_ = saved;
  // One component that ran the method is enough, and refusals by others are then not reported. If
  // none ran it, the refused count tells a forbidden call from one that no method matches.
  if (outcome.ran > 0) return;
  if (outcome.refused == 0) {
    engine::Log::Error("Realtime: no method \"" + method + "\" taking these arguments on view " + std::to_string(viewId));
  } else if (fromRoom) {
    Refuse(sender, method, "a call it may not make on view " + std::to_string(viewId));
  } else {
    engine::Log::Error("Realtime: \"" + method + "\" is no remote call of view " + std::to_string(viewId));
  }
}

void RealtimeClient::Refuse(std::int32_t sender, const std::string& name, const std::string& what) {
  // refused_ decides from sender, name and time whether this refusal gets a log line, which then
  // carries the player's count so far.
  if (refused_.Count(sender, name, localClock())) {
    engine::Log::Warning("Realtime: refused \"" + name + "\" from player " + std::to_string(sender) + ", " + what +
                         " (" + std::to_string(refused_.from(sender)) + " refused from this player)");
  }
}

// Has to be called before events of this code arrive, since Handle refuses undeclared ones.
// Declaring a code again replaces its rule.
void RealtimeClient::DeclareEvent(std::uint8_t code, engine::Sender from) {
  using Kind = engine::Sender::Kind;
  if (from.kind == Kind::Owner || from.kind == Kind::OwnerOrMaster) {
    throw std::logic_error("event " + std::to_string(code) + " has no object, so no owner");
  }
  eventSenders_[code] = from;
}

void RealtimeClient::Serialize() {
  // Gathered first so that the writing loop does not walk views_ while observers run. Views
  // registered by a scene are in sceneViews_ and send no state from here.
  std::vector<NetworkView*> mine;
  for (auto& [id, ref] : views_) {
    if (ref && ref->isMine() && ref->gameObject().activeInHierarchy()) mine.push_back(ref.get());
  }
  // playerCount includes this client, so at least 2 are needed for anyone to receive the state.
  if (mine.empty() || playerCount() < 2) return;
  info_ = MessageInfo{localActor_, time()};
  for (NetworkView* view : mine) {
    NetworkStream stream(true);
    engine::GameObject& go = view->gameObject();
    // The stream is [true, position, rotation, ...] or [false, ...], followed by what the
    // observers write. Handle reads it in the same order.
    stream.SendNext(view->synchronizePosition());
    if (view->synchronizePosition()) {
      stream.SendNext(go.transform().position());
      stream.SendNext(go.transform().rotation());
    }
    bool observed = false;
    for (const auto& c : go.components()) {
      if (auto* o = dynamic_cast<NetworkObserver*>(c.get()); o && c->alive()) {
        o->OnPhotonSerializeView(stream, info_);
        observed = true;
      }
    }
    // Unreliable, as the next state replaces a lost one. Without observers or a position the
    // stream would hold nothing but the leading false, so it is not sent.
    if (observed || view->synchronizePosition()) Request(Op::Serialize, {view->viewID(), stream.data()}, false);
  }
}

void RealtimeClient::LoadLevel(const std::string& scene) {
  // Only the master takes the room along; the others follow through SceneLoaded if
  // automaticallySyncScene is on. Any other client changes its own scene alone.
  if (inRoom_ && isMasterClient()) {
    roomScene_ = scene;
    Request(Op::LoadScene, {scene});
  }
  context_.scenes().LoadScene(scene);
}

// Gathers the receivers before calling any, because a callback may create or destroy objects
// during the walk. Each Ref is tested right before its call, so a component destroyed by an
// earlier callback is skipped, while one that was merely disabled is still called.
template <class F>
void RealtimeClient::Dispatch(F&& call) {
  std::vector<std::pair<engine::Ref<engine::Component>, RealtimeCallbacks*>> targets;
  context_.world().ForEachObject([&](engine::GameObject& go) {
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components()) {
      if (!c->alive() || !c->enabled()) continue;
      if (auto* cb = dynamic_cast<RealtimeCallbacks*>(c.get())) targets.emplace_back(c.get(), cb);
    }
  });
  for (auto& [ref, cb] : targets) {
    if (ref) call(*cb);
  }
}

// Unlike Dispatch, does not ask whether the object is active or the component enabled, so a new
// object's components hear of its creation even while switched off.
template <class F>
void RealtimeClient::DispatchOn(engine::GameObject& go, F&& call) {
  std::vector<RealtimeCallbacks*> targets;
  for (const auto& c : go.components()) {
    if (auto* cb = dynamic_cast<RealtimeCallbacks*>(c.get()); cb && c->alive()) targets.push_back(cb);
  }
  for (auto* cb : targets) call(*cb);
}

}  // namespace realtime
