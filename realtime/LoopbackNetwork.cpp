/*
 * Simulates a network between in-process clients and one RoomServer, on a clock that only Advance
 * moves. A client's Send queues bytes on its link with a due time; Advance hands due ones to the
 * server, whose replies are queued on the client's lane until Poll collects them. The network and
 * its transports share the Shared state, so a transport may outlive the network. Closing a link
 * takes it out of the map, and what its client had still queued for the server is lost.
 */
#include "realtime/LoopbackNetwork.h"

#include <deque>
#include <map>
#include <optional>

#include "engine/Context.h"
#include "engine/Rng.h"
#include "engine/Time.h"
#include "realtime/ClientTransport.h"
#include "realtime/RoomServer.h"

namespace realtime {

// Held by both the transport and the links map: after a drop removes it from the map, the
// transport can still read why it closed.
struct LoopbackNetwork::Link {
  struct Packet {
    double at;
    std::vector<std::uint8_t> bytes;
  };
  // One direction's traffic in order, and the extra delay its path holds for the moment.
  struct Lane {
    std::deque<Packet> packets;
    double last = 0;
    double jitter = 0;
    double jitterUntil = -1;
  };
  std::uint32_t peer = 0;
  bool open = true;
  bool announced = false;  // the server has seen it connect
  bool connectedToClient = false;
  int resends = 0;
  std::optional<LoopbackSettings> own;  // in place of the network's
  std::string dropCause;
  Lane toServer;
  Lane toClient;
};

struct LoopbackNetwork::Shared {
  explicit Shared(LoopbackSettings s)
      : settings(s), rng(s.seed), server(RoomServer::SendEach([this](std::uint32_t peer, std::span<const std::uint8_t> bytes, bool reliable) {
          auto it = links.find(peer);
          if (it == links.end() || !it->second->open) return;
          Queue(*it->second, it->second->toClient, bytes, reliable);
        }), [this](std::uint32_t peer) {
          // The server itself ended this peer, so it is not told of the disconnect again.
          auto it = links.find(peer);
          if (it == links.end()) return;
          it->second->open = false;
          it->second->dropCause = "DisconnectByServerLogic";
          links.erase(it);
        }) {}

  // Reliable traffic keeps its order; unreliable may be lost. A path's jitter holds for a moment
  // for every message on it, as a real path's queues do: drawn per message, it would make a busy
  // sender's messages wait behind the slowest of many draws, slower than a quiet one's on the same path.
  void Queue(const Link& link, Link::Lane& lane, std::span<const std::uint8_t> bytes, bool reliable) {
    // With delay 0.1 and jitter 0.1, a message at 1.0 that draws 0.09 is due at 1.19. One at 1.06
    // draws anew, say 0.01, which gives 1.17, but is held to 1.19 so that it does not overtake the
    // first. Unreliable messages that survive the loss draw keep this order too.
    const LoopbackSettings& settings = link.own ? *link.own : this->settings;
    if (!reliable && settings.unreliableLoss > 0 && rng.NextDouble() < settings.unreliableLoss) return;
    if (settings.jitter > 0 && now >= lane.jitterUntil) {
      lane.jitter = rng.NextDouble() * settings.jitter;
      lane.jitterUntil = now + kJitterMoment;
    }
    double at = now + settings.delay + (settings.jitter > 0 ? lane.jitter : 0.0);
    if (at < lane.last) at = lane.last;
    lane.last = at;
    lane.packets.push_back({at, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
  }
  static constexpr double kJitterMoment = 0.05;

  LoopbackSettings settings;
  engine::Rng rng;
  double now = 0;
  std::uint32_t nextPeer = 1;
  // Sorted by peer number, which only grows, so positions in the map follow connection order.
  std::map<std::uint32_t, std::shared_ptr<Link>> links;
  // Declared last, so it is destroyed first, while the links its callbacks use still exist.
  RoomServer server;
};

namespace {

class LoopbackTransport final : public ClientTransport {
 public:
  LoopbackTransport(std::shared_ptr<LoopbackNetwork::Shared> shared, std::shared_ptr<LoopbackNetwork::Link> link)
      : shared_(std::move(shared)), link_(std::move(link)) {}
  ~LoopbackTransport() override { Close(); }

  int resentCommands() const override { return link_->resends; }
  void Send(std::span<const std::uint8_t> bytes, bool reliable) override {
    if (link_->open) shared_->Queue(*link_, link_->toServer, bytes, reliable);
  }
  void Poll(std::vector<Incoming>& out) override {
    // Waits for the server to have seen the link, and comes before the messages so that Connected
    // precedes the server's first answer.
    if (link_->announced && !link_->connectedToClient && link_->open) {
      link_->connectedToClient = true;
      out.push_back({Incoming::Kind::Connected, {}, {}});
    }
    auto& in = link_->toClient.packets;
    while (!in.empty() && in.front().at <= shared_->now) {
      out.push_back({Incoming::Kind::Message, std::move(in.front().bytes), {}});
      in.pop_front();
    }
    // Messages already due were handed over above; later ones are discarded, and the disconnect is
    // reported once.
    if (!link_->open && !reported_) {
      reported_ = true;
      in.clear();
      out.push_back({Incoming::Kind::Disconnected, {}, link_->dropCause});
    }
  }
  void Close() override {
    if (!link_->open) return;
    // Closed before the server hears of it, so anything it sends this peer in response is not
    // queued.
    link_->open = false;
    link_->dropCause = "DisconnectByClientLogic";
    // The client closed the link itself, so Poll does not report it.
    reported_ = true;
    if (link_->announced) shared_->server.Disconnect(link_->peer);
    shared_->links.erase(link_->peer);
  }

 private:
  std::shared_ptr<LoopbackNetwork::Shared> shared_;
  std::shared_ptr<LoopbackNetwork::Link> link_;
  bool reported_ = false;
};

}  // namespace

LoopbackNetwork::LoopbackNetwork(LoopbackSettings settings) : shared_(std::make_shared<Shared>(settings)) {}
// Transports may still hold the shared state: closing their links makes Send do nothing, Close
// return at once and Poll report the shutdown.
LoopbackNetwork::~LoopbackNetwork() {
  for (auto& [peer, link] : shared_->links) {
    link->open = false;
    link->dropCause = "ServerShutdown";
  }
  shared_->links.clear();
}

std::unique_ptr<ClientTransport> LoopbackNetwork::Connect() { return Connect(std::nullopt); }

std::unique_ptr<ClientTransport> LoopbackNetwork::Connect(const std::optional<LoopbackSettings>& own) {
  auto link = std::make_shared<Link>();
  link->own = own;
  link->peer = shared_->nextPeer++;
  shared_->links[link->peer] = link;
  return std::make_unique<LoopbackTransport>(shared_, link);
}

void LoopbackNetwork::Advance(double seconds) {
  Shared& s = *shared_;
  s.now += seconds;
  // deliver in rounds: a handler may add links or drop them
  std::vector<std::shared_ptr<Link>> links;
  // The copy keeps each link alive and the loop valid when a handler erases from the map; links
  // added meanwhile wait for the next Advance.
  for (auto& [peer, link] : s.links) links.push_back(link);
  for (auto& link : links) {
    if (!link->open) continue;
    // The server learns of the peer before it gets any message the client queued early.
    if (!link->announced) {
      link->announced = true;
      s.server.Connect(link->peer);
    }
    auto& in = link->toServer.packets;
    // Checks open each time, since the message just handled may have made the server drop this
    // link.
    while (link->open && !in.empty() && in.front().at <= s.now) {
      auto bytes = std::move(in.front().bytes);
      in.pop_front();
      s.server.Receive(link->peer, bytes);
    }
  }
  s.server.Step(s.now);
}

// Later links move down one place: with peers 1, 2 and 3, dropping index 1 removes peer 2 and
// leaves peer 3 at index 1. DisconnectAll relies on this by dropping index 0 until none is left.
void LoopbackNetwork::Disconnect(std::size_t index) {
  if (index >= shared_->links.size()) return;
  auto it = std::next(shared_->links.begin(), static_cast<std::ptrdiff_t>(index));
  auto link = it->second;
  link->open = false;
  link->dropCause = "ServerTimeout";
  if (link->announced) shared_->server.Disconnect(link->peer);
  shared_->links.erase(it);
}

// With the link out of the map, whatever the server still sends to this peer is discarded.
void LoopbackNetwork::DropUnnoticed(std::size_t index) {
  if (index >= shared_->links.size()) return;
  auto it = std::next(shared_->links.begin(), static_cast<std::ptrdiff_t>(index));
  it->second->open = false;
  it->second->dropCause = "ServerTimeout";
  shared_->links.erase(it);
}

// Changes only the count that resentCommands reports; no message is delayed or repeated.
void LoopbackNetwork::AddResends(std::size_t index, int count) {
  if (index >= shared_->links.size()) return;
  std::next(shared_->links.begin(), static_cast<std::ptrdiff_t>(index))->second->resends += count;
}

void LoopbackNetwork::DisconnectAll() {
  while (!shared_->links.empty()) Disconnect(0);
}

// Messages already queued keep their due times, and links with their own settings are unaffected.
void LoopbackNetwork::set_settings(const LoopbackSettings& settings) { shared_->settings = settings; }
RoomServer& LoopbackNetwork::server() { return shared_->server; }
double LoopbackNetwork::now() const { return shared_->now; }

std::uint64_t LoopbackNetwork::ServeIn(engine::Context& context) {
  return context.AddPhaseHook(engine::FramePhase::FrameStart, [this] { Advance(engine::Time::unscaledDeltaTime()); });
}

}  // namespace realtime
