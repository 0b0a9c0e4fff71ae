#include "server/GameServer.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "server/GameServerMethods.h"
#include "server/HttpListener.h"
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
  if (listener_) return;
  testControls_.Resume();
  const std::filesystem::path folder =
      options_.documentsFolder.empty() ? engine::DataAssets::Root() / "server" : options_.documentsFolder;
  documents_ = std::make_unique<ServerDocuments>(ServerDocuments::Load(folder));
  database_ = std::make_unique<ServerDatabase>(options_.database);
  methods_ = std::make_unique<GameServerMethods>(*database_, *documents_, options_);

  auto listener = std::make_unique<HttpListener>(options_, kMaxBodyBytes, [this](const std::string& body) { return Handle(body); });
  port_ = listener->Start();
  listener_ = std::move(listener);
  engine::Log::Info("game server listening on " + url());
}

void GameServer::Stop() {
  if (!listener_) return;
  testControls_.Stop();  // wakes held and slow requests so the listener can finish
  listener_->Stop();
  listener_.reset();
}

bool GameServer::running() const { return listener_ != nullptr; }

std::string GameServer::url() const {
  const bool secure = !options_.certificateFile.empty() && !options_.privateKeyFile.empty();
  return std::string(secure ? "https://" : "http://") + options_.host + ":" + std::to_string(port_) + "/v1";
}

void GameServer::ExpireSessions() {
  database_->EndAllSessions();
}

std::optional<std::string> GameServer::AccountForMessagingToken(const std::string& token) {
  return database_->MessagingTokenAccount(token);
}

GameServer::Reply GameServer::Handle(const std::string& body) {
  const auto start = std::chrono::steady_clock::now();
  std::string method = "(none)";
  std::optional<Failure> failure;
  Reply reply = Dispatch(body, method, failure);
  if (failure) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    engine::Log::Warning("game server: " + method.substr(0, 64) + " failed in " + std::to_string(ms.count()) + " ms: " +
                         std::to_string(failure->code) + " " + failure->message);
  }
  return reply;
}

GameServer::Reply GameServer::Dispatch(const std::string& body, std::string& method, std::optional<Failure>& failure) {
  const auto error = [&failure](const engine::Json& id, int code, const std::string& message) {
    failure = Failure{code, message};
    return ErrorReply(id, code, message);
  };
  const engine::Json noId = nullptr;
  if (body.size() > kMaxBodyBytes) return error(noId, RpcFault::kInvalidRequest, "body too large");
  if (JsonNestingDepth(body) > kMaxDepth) return error(noId, RpcFault::kInvalidRequest, "nested too deeply");
  const engine::Json request = engine::Json::parse(body, nullptr, false);
  if (request.is_discarded()) return error(noId, RpcFault::kParseError, "not JSON");
  if (!request.is_object()) return error(noId, RpcFault::kInvalidRequest, "not a request object");

  const bool notification = !request.contains("id");
  const engine::Json id = notification ? noId : request["id"];
  if (!id.is_string() && !id.is_number() && !id.is_null()) {
    return error(noId, RpcFault::kInvalidRequest, "\"id\" must be a string or a number");
  }
  if (request.value("jsonrpc", engine::Json()) != "2.0") return error(id, RpcFault::kInvalidRequest, "\"jsonrpc\" must be \"2.0\"");
  if (!request.contains("method") || !request["method"].is_string()) {
    return error(id, RpcFault::kInvalidRequest, "\"method\" must be a string");
  }
  method = request["method"].get<std::string>();
  const engine::Json params = request.contains("params") ? request["params"] : engine::Json::array();
  if (!params.is_array()) return error(id, RpcFault::kInvalidParams, "\"params\" must be an array");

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
        failure = Failure{500, "a test control's HTTP 500"};
        return {500, "Internal Server Error"};
      case ServerTestControls::Kind::Code:
        result = engine::Json{{"code", fault->code}, {"data", nullptr}};
        break;
    }
  }
  if (result.is_null()) {
    try {
      result = methods_->Call(method, params);
    } catch (const RpcFault& fault) {
      return error(id, fault.code(), fault.what());
    } catch (const std::exception& e) {
      failure = Failure{-32603, e.what()};
      return ErrorReply(id, -32603, "internal error");
    }
  }
  if (notification) return {204, {}};
  return {200, ReplyText(id, "result", std::move(result))};
}

}  // namespace server
