/*
 * Measures the realtime layer without a network: encoding and decoding one sample value, and the
 * room server passing events on within a room. The relay benchmark calls the server directly with
 * encoded messages and takes its output in a callback, so the figures hold message handling but no
 * sockets.
 */
#include <benchmark/benchmark.h>

#include "realtime/Codec.h"
#include "realtime/RoomServer.h"
#include "realtime/WireMessage.h"

using engine::Value;
using engine::ValueArray;

namespace {

// A typical remote call: view id, method, arguments and sender.
Value TypicalMessage() {
  return ValueArray{2001, "CastSkillRPC", ValueArray{std::int32_t{3}, engine::Vector3(1, 2, 3), true, 1.5f, "fireball"}, 2};
}

void BM_CodecEncode(benchmark::State& state) {
  const Value v = TypicalMessage();
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    // Clearing keeps the vector's capacity, so later passes can reuse the memory of the first.
    out.clear();
    realtime::Codec::Encode(v, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
  // Each pass encodes the same value, so the last output's size times the iterations gives the
  // total.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_CodecEncode);

void BM_CodecDecode(benchmark::State& state) {
  const auto bytes = realtime::Codec::Encode(TypicalMessage());
  for (auto _ : state) benchmark::DoNotOptimize(realtime::Codec::Decode(bytes));
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CodecDecode);

std::string Named(std::string prefix, int n) {
  prefix.append(std::to_string(n));
  return prefix;
}

// Relayed messages per second: rooms of 3 players, each event to the two others.
void BM_RoomServerRelay3(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  std::uint64_t delivered = 0;
  realtime::RoomServer server([&](std::span<const std::uint32_t> to, std::span<const std::uint8_t>, bool) { delivered += to.size(); });
  using realtime::Op;
  auto send = [&](std::uint32_t peer, Op op, ValueArray args) { server.Receive(peer, realtime::WireMessage{op, std::move(args)}.Encode()); };
  for (int r = 0; r < rooms; ++r) {
    for (int p = 0; p < 3; ++p) {
      // Peers are numbered from 1, three in a row to a room: room 2 holds peers 7, 8 and 9.
      const auto peer = static_cast<std::uint32_t>(r * 3 + p + 1);
      server.Connect(peer);
      send(peer, Op::Hello, {"1", Named("u", static_cast<int>(peer)), "n"});
      if (p == 0) {
        // The first player creates the room before the other two ask to join it; the loop's order
        // ensures this.
        send(peer, Op::CreateRoom, {Named("room", r), realtime::RoomOptions{}.ToValue()});
      } else {
        send(peer, Op::JoinRoom, {Named("room", r), false});
      }
    }
  }
  const auto event = realtime::WireMessage{Op::RaiseEvent, {std::uint8_t{16}, ValueArray{1, 2.5f, engine::Vector3(1)}, 0,
                                                            std::vector<std::int32_t>{}, 0, true}}.Encode();
  // Read after the set-up, so that the counter holds only what the timed loop relayed.
  const auto base = server.relayedMessages();
  std::uint32_t peer = 1;
  for (auto _ : state) {
    server.Receive(peer, event);
    // Senders go round through all the rooms and back to 1: with one room, 3 % 3 + 1 is 1.
    peer = peer % static_cast<std::uint32_t>(rooms * 3) + 1;
  }
  state.counters["relayed/s"] =
      benchmark::Counter(static_cast<double>(server.relayedMessages() - base), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoomServerRelay3)->Arg(1)->Arg(100);

}  // namespace
