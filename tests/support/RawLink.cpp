/*
 * Slips a wrapper around the client's transport and shares a small Tap record with it, so that
 * Send can encode a message and write it straight to the wrapped transport. The wrapper passes
 * normal traffic through unchanged; the Tap's pointer is null while no such transport lives.
 */
#include "tests/support/RawLink.h"

#include "realtime/ClientTransport.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/RealtimeClient.h"
#include "realtime/WireMessage.h"

namespace testing_support {

struct RawLink::Tap {
  realtime::ClientTransport* live = nullptr;
};

namespace {

class TappedTransport final : public realtime::ClientTransport {
 public:
  TappedTransport(std::unique_ptr<realtime::ClientTransport> inner, std::shared_ptr<RawLink::Tap> tap)
      : inner_(std::move(inner)), tap_(std::move(tap)) {
    tap_->live = inner_.get();
  }
  ~TappedTransport() override {
    // A new connection may have put its own transport in the Tap before the old one is destroyed;
    // the comparison keeps the old one from clearing it.
    if (tap_->live == inner_.get()) tap_->live = nullptr;
  }
  void Send(std::span<const std::uint8_t> bytes, bool reliable) override { inner_->Send(bytes, reliable); }
  void Flush() override { inner_->Flush(); }
  void Poll(std::vector<Incoming>& out) override { inner_->Poll(out); }
  void Close() override { inner_->Close(); }
  int resentCommands() const override { return inner_->resentCommands(); }

 private:
  std::unique_ptr<realtime::ClientTransport> inner_;
  std::shared_ptr<RawLink::Tap> tap_;
};

}  // namespace

std::shared_ptr<RawLink> RawLink::Install(realtime::RealtimeClient& client, realtime::LoopbackNetwork& network) {
  auto link = std::make_shared<RawLink>();
  link->tap_ = std::make_shared<Tap>();
  // The factory holds network by reference, so the network must outlive it, while the Tap is
  // shared.
  client.SetTransportFactory([&network, tap = link->tap_](const realtime::ConnectSettings&) {
    return std::make_unique<TappedTransport>(network.Connect(), tap);
  });
  return link;
}

bool RawLink::Send(realtime::Op op, engine::ValueArray args) {
  if (!tap_->live) return false;
  const auto bytes = realtime::WireMessage{op, std::move(args)}.Encode();
  tap_->live->Send(bytes, true);
  tap_->live->Flush();
  return true;
}

}  // namespace testing_support
