// Any body gets a well-formed JSON-RPC reply (or an empty one for a notification), and nothing
// crashes, over one in-memory database that the inputs build up between them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Json.h"
#include "server/GameServerMethods.h"
#include "server/GameServerOptions.h"
#include "server/RpcEndpoint.h"
#include "server/ServerDatabase.h"
#include "server/ServerDocuments.h"
#include "server/ServerTestControls.h"
#include "server/TokenRevocations.h"

namespace {

struct Server {
  server::GameServerOptions options;
  server::ServerDatabase database{":memory:"};
  server::ServerDocuments documents;
  server::TokenRevocations revocations;
  server::GameServerMethods methods{database, documents, options, revocations};
  server::ServerTestControls controls;
  server::RpcEndpoint endpoint{methods, controls};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("GAME_LOG_LEVEL", "none", 1);  // every refused input logs a line
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server* const instance = new Server();
  const server::HttpReply reply = instance->endpoint.Handle(std::string(reinterpret_cast<const char*>(data), size));
  if (reply.status == 204) return 0;
  const engine::Json parsed = engine::Json::parse(reply.body, nullptr, false);
  if (reply.status != 200 || !parsed.is_object() || parsed.value("jsonrpc", "") != "2.0") std::abort();
  if (parsed.contains("result") == parsed.contains("error")) std::abort();
  return 0;
}
