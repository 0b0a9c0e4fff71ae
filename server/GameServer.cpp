#include "server/GameServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "server/GameServerMethods.h"
#include "server/JsonNesting.h"
#include "server/RpcFault.h"
#include "server/ServerDatabase.h"
#include "server/ServerDocuments.h"

namespace server {

namespace {

constexpr std::size_t kMaxBodyBytes = 1u << 20;
// Deeper texts are refused before parsing: copying and writing JSON recurse.
constexpr int kMaxDepth = 32;

std::string ReplyText(const engine::Json& id, const char* member, engine::Json value) {
  engine::Json reply = engine::Json::object();
  reply["jsonrpc"] = "2.0";
  reply["id"] = id;
  reply[member] = std::move(value);
  return reply.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

GameServer::Reply ErrorReply(const engine::Json& id, int code, const std::string& message) {
  engine::Json error = engine::Json::object();
  error["code"] = code;
  error["message"] = message;
  return {200, ReplyText(id, "error", std::move(error))};
}

}  // namespace

GameServer::GameServer(GameServerOptions options) : options_(std::move(options)) {}

GameServer::~GameServer() { Stop(); }

void GameServer::Start() {
  if (http_) return;
  testControls_.Resume();
  const std::filesystem::path folder =
      options_.documentsFolder.empty() ? engine::DataAssets::Root() / "server" : options_.documentsFolder;
  documents_ = std::make_unique<ServerDocuments>(ServerDocuments::Load(folder));
  database_ = std::make_unique<ServerDatabase>(options_.database);
  methods_ = std::make_unique<GameServerMethods>(*database_, *documents_, options_);

  const bool secure = !options_.certificateFile.empty() && !options_.privateKeyFile.empty();
  std::unique_ptr<httplib::Server> http;
  if (secure) {
    auto ssl = std::make_unique<httplib::SSLServer>(options_.certificateFile.c_str(), options_.privateKeyFile.c_str());
    if (!ssl->is_valid()) throw std::runtime_error("the certificate or key cannot be used: " + options_.certificateFile);
    http = std::move(ssl);
  } else {
    http = std::make_unique<httplib::Server>();
  }
  http->set_payload_max_length(kMaxBodyBytes);
  http->set_tcp_nodelay(true);  // replies are written in pieces; Nagle would hold them back
  http->set_read_timeout(std::chrono::seconds(10));
  const auto post = [this](const httplib::Request& request, httplib::Response& response) {
    Reply reply = Handle(request.body);
    response.status = reply.status;
    if (!reply.body.empty()) response.set_content(reply.body, "application/json; charset=utf-8");
  };
  http->Post("/v1", post);
  http->Post("/", post);

  port_ = options_.port == 0 ? http->bind_to_any_port(options_.host) : options_.port;
  if (options_.port != 0 && !http->bind_to_port(options_.host, options_.port)) port_ = -1;
  if (port_ < 0) throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
  http_ = std::move(http);
  listener_ = std::thread([server = http_.get()] { server->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  engine::Log::Info("game server listening on " + url());
}

void GameServer::Stop() {
  if (!http_) return;
  testControls_.Stop();  // wakes held and slow requests so the listener can finish
  http_->stop();
  if (listener_.joinable()) listener_.join();
  http_.reset();
}

bool GameServer::running() const { return http_ && http_->is_running(); }

std::string GameServer::url() const {
  const bool secure = !options_.certificateFile.empty() && !options_.privateKeyFile.empty();
  return std::string(secure ? "https://" : "http://") + options_.host + ":" + std::to_string(port_) + "/v1";
}

void GameServer::ExpireSessions() {
  std::lock_guard lock(callMutex_);
  database_->EndAllSessions();
}

std::optional<std::string> GameServer::AccountForMessagingToken(const std::string& token) {
  std::lock_guard lock(callMutex_);
  return database_->MessagingTokenAccount(token);
}

GameServer::Reply GameServer::Handle(const std::string& body) {
  const engine::Json noId = nullptr;
  if (body.size() > kMaxBodyBytes) return ErrorReply(noId, RpcFault::kInvalidRequest, "body too large");
  if (JsonNestingDepth(body) > kMaxDepth) return ErrorReply(noId, RpcFault::kInvalidRequest, "nested too deeply");
  const engine::Json request = engine::Json::parse(body, nullptr, false);
  if (request.is_discarded()) return ErrorReply(noId, RpcFault::kParseError, "not JSON");
  if (!request.is_object()) return ErrorReply(noId, RpcFault::kInvalidRequest, "not a request object");

  const bool notification = !request.contains("id");
  const engine::Json id = notification ? noId : request["id"];
  if (!id.is_string() && !id.is_number() && !id.is_null()) {
    return ErrorReply(noId, RpcFault::kInvalidRequest, "\"id\" must be a string or a number");
  }
  if (request.value("jsonrpc", engine::Json()) != "2.0") return ErrorReply(id, RpcFault::kInvalidRequest, "\"jsonrpc\" must be \"2.0\"");
  if (!request.contains("method") || !request["method"].is_string()) {
    return ErrorReply(id, RpcFault::kInvalidRequest, "\"method\" must be a string");
  }
  const std::string method = request["method"].get<std::string>();
  const engine::Json params = request.contains("params") ? request["params"] : engine::Json::array();
  if (!params.is_array()) return ErrorReply(id, RpcFault::kInvalidParams, "\"params\" must be an array");

  engine::Json result;
  if (const auto fault = testControls_.Take(method)) {
    switch (fault->kind) {
      case ServerTestControls::Kind::Slow:
        testControls_.Wait(fault->milliseconds);
        break;
      case ServerTestControls::Kind::Drop:
        testControls_.Wait(-1);
        return {503, {}};
      case ServerTestControls::Kind::Http500:
        return {500, "Internal Server Error"};
      case ServerTestControls::Kind::Code:
        result = engine::Json{{"code", fault->code}, {"data", nullptr}};
        break;
    }
  }
  if (result.is_null()) {
    try {
      std::lock_guard lock(callMutex_);
      result = methods_->Call(method, params);
    } catch (const RpcFault& fault) {
      return ErrorReply(id, fault.code(), fault.what());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("game server: ") + method + " failed: " + e.what());
      return ErrorReply(id, -32603, "internal error");
    }
  }
  if (notification) return {204, {}};
  return {200, ReplyText(id, "result", std::move(result))};
}

}  // namespace server
