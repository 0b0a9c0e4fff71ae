#include <benchmark/benchmark.h>

#include <string>

#include "engine/Context.h"
#include "engine/Log.h"
#include "server/GameServer.h"
#include "services/HttpClient.h"
#include "src/backend/rpc/ClientNetworking.h"

namespace {

// "setProp" round trips through the JSON-RPC client, loopback HTTP and the server's SQLite store,
// with `state.range(0)` writes in flight at once.
void BM_StoreWrites(benchmark::State& state) {
  server::GameServer gameServer;
  gameServer.Start();
  engine::Context context(engine::ContextOptions{.name = "bench"});
  engine::ContextScope scope(context);
  engine::Log::SetEnabled(false);
  services::HttpClient::Get().SetPollWait(1);
  backend::ClientNetworking client(gameServer.url());

  std::string session;
  client.sendRequest("authByDeviceID", {"bench-device", engine::Json::object()},
                     [&](const engine::Json& r) { session = r["data"]; }, nullptr);
  while (session.empty()) context.Step(1.0f / 60.0f);

  const int inFlight = static_cast<int>(state.range(0));
  std::int64_t written = 0;
  for (auto _ : state) {
    int answered = 0;
    for (int i = 0; i < inFlight; ++i) {
      client.sendRequest("setProp", {session, "Key" + std::to_string(i), written + i},
                         [&](const engine::Json&) { ++answered; }, nullptr);
    }
    while (answered < inFlight) context.Step(1.0f / 60.0f);
    written += inFlight;
  }
  state.SetItemsProcessed(written);
}
BENCHMARK(BM_StoreWrites)->Arg(1)->Arg(8)->UseRealTime();

}  // namespace
