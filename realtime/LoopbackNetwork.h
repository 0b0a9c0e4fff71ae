#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "realtime/LoopbackSettings.h"

namespace engine {
class Context;
}

namespace realtime {

class ClientTransport;
class RoomServer;

// A room server in this process behind links with settable delay, jitter, loss and disconnects.
// Single-threaded: its owner advances it once per frame, before the clients poll.
class LoopbackNetwork {
 public:
  explicit LoopbackNetwork(LoopbackSettings settings = {});
  ~LoopbackNetwork();

  // A new client link; the server sees it connect at the next Advance.
  std::unique_ptr<ClientTransport> Connect();
  // A new link whose traffic follows its own settings in place of the network's (one player's
  // lossy link among clean ones); none: the network's.
  std::unique_ptr<ClientTransport> Connect(const std::optional<LoopbackSettings>& own);
  // Moves the clock by seconds, delivers what is due to the server and steps it.
  void Advance(double seconds);
  // Drops every open link as a network failure would.
  void DisconnectAll();
  // Drops one link (in connection order, from 0).
  void Disconnect(std::size_t link);
  // Drops one link on its client's side only, as a connection lost on the way that the server has
  // not timed out yet: the server keeps its peer, and that peer's slot stays active.
  void DropUnnoticed(std::size_t link);

  // Counts reliable commands as sent again on one link (in connection order, from 0), as a lossy
  // network would make its client do.
  void AddResends(std::size_t link, int count);

  void set_settings(const LoopbackSettings& settings);
  RoomServer& server();
  double now() const;

  // Advances this network by the context's unscaled frame time at the start of each of its frames
  // (the default in-process room server of one game). Returns the hook id: remove it before the
  // network goes if the context outlives it.
  std::uint64_t ServeIn(engine::Context& context);

  struct Shared;
  struct Link;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace realtime
