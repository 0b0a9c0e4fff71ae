#include "server/MessagingServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "server/JsonNesting.h"

namespace server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr const char* kPath = "/connection/websocket";
constexpr std::size_t kMaxFrameBytes = 64u << 10;     // bigger frames get an error reply
constexpr std::size_t kMaxMessageBytes = 1u << 20;    // bigger ones end the connection
constexpr std::size_t kMaxChannelBytes = 256;
constexpr std::size_t kMaxOutbox = 4096;              // a reader this far behind is dropped
constexpr int kMaxFrameDepth = 32;
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

// The error codes of the messaging protocol.
constexpr int kUnauthorized = 101;
constexpr int kPermissionDenied = 103;
constexpr int kMethodNotFound = 104;
constexpr int kBadRequest = 107;

class Session;

}  // namespace

// State of the serving thread; after Stop the main thread owns it.
struct MessagingCore {
  MessagingCore(MessagingServer::TokenCheck& check, std::atomic<int>& refuse)
      : tokenCheck(check), refusal(refuse) {}

  MessagingServer::TokenCheck& tokenCheck;
  std::atomic<int>& refusal;
  std::unique_ptr<asio::io_context> io;
  std::optional<tcp::acceptor> acceptor;
  std::set<Session*> sessions;
  std::map<std::string, std::set<Session*>> channels;
  std::uint64_t nextClient = 1;

  void Accept();
};

namespace {

std::string MessagingReply(const engine::Json& id, const char* member, engine::Json value) {
  engine::Json reply = engine::Json::object();
  if (!id.is_null()) reply["id"] = id;
  reply[member] = std::move(value);
  return reply.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string MessagingError(const engine::Json& id, int code, const std::string& message) {
  return MessagingReply(id, "error", engine::Json{{"code", code}, {"message", message}});
}

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(MessagingCore& core, tcp::socket socket) : core_(core), ws_(std::move(socket)) { core_.sessions.insert(this); }

  ~Session() {
    core_.sessions.erase(this);
    for (const std::string& channel : subscribed_) Leave(channel);
  }

  void Start() {
    beast::get_lowest_layer(ws_).expires_after(kHandshakeTimeout);
    http::async_read(beast::get_lowest_layer(ws_), buffer_, request_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       if (!ec) self->OnRequest();
                     });
  }

  void Drop() { beast::get_lowest_layer(ws_).close(); }

  void Push(const std::string& text) {
    if (outbox_.size() >= kMaxOutbox) {
      Drop();
      return;
    }
    outbox_.push_back(text);
    Write();
  }

 private:
  void OnRequest() {
    const std::string target(request_.target());
    const std::string path = target.substr(0, target.find('?'));
    if (path != kPath) return Refuse(http::status::not_found);
    if (!websocket::is_upgrade(request_)) return Refuse(http::status::bad_request);
    if (const int refusal = core_.refusal.load(); refusal != 0) return Refuse(static_cast<http::status>(refusal));

    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
    // Clients send no pings, and an idle player keeps the channel.
    timeout.idle_timeout = websocket::stream_base::none();
    timeout.keep_alive_pings = false;
    ws_.set_option(timeout);
    ws_.read_message_max(kMaxMessageBytes);
    ws_.async_accept(request_, [self = shared_from_this()](beast::error_code ec) {
      if (!ec) self->Read();
    });
  }

  void Refuse(http::status status) {
    auto response = std::make_shared<http::response<http::string_body>>(status, request_.version());
    response->set(http::field::content_type, "text/plain");
    response->body() = std::string(http::obsolete_reason(status));
    response->keep_alive(false);
    response->prepare_payload();
    http::async_write(beast::get_lowest_layer(ws_), *response,
                      [self = shared_from_this(), response](beast::error_code, std::size_t) { self->Drop(); });
  }

  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return;  // the session ends with its last handler
      const std::string frame = beast::buffers_to_string(self->buffer_.data());
      self->buffer_.consume(self->buffer_.size());
      self->Handle(frame);
      self->Read();
    });
  }

  void Write() {
    if (writing_ || outbox_.empty()) return;
    writing_ = true;
    ws_.text(true);
    ws_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->writing_ = false;
      if (ec) return;
      self->outbox_.pop_front();
      self->Write();
    });
  }

  void Handle(const std::string& frame) {
    const engine::Json none = nullptr;
    if (frame.size() > kMaxFrameBytes) return Push(MessagingError(none, kBadRequest, "frame too large"));
    if (JsonNestingDepth(frame) > kMaxFrameDepth) return Push(MessagingError(none, kBadRequest, "nested too deeply"));
    const engine::Json request = engine::Json::parse(frame, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return Push(MessagingError(none, kBadRequest, "not a JSON object"));
    const engine::Json id = request.contains("id") ? request["id"] : none;
    if (!id.is_null() && !id.is_number_integer()) return Push(MessagingError(none, kBadRequest, "\"id\" must be an integer"));
    if (!request.contains("method") || !request["method"].is_string()) {
      return Push(MessagingError(id, kBadRequest, "\"method\" must be a string"));
    }
    const engine::Json params = request.contains("params") ? request["params"] : engine::Json::object();
    if (!params.is_object()) return Push(MessagingError(id, kBadRequest, "\"params\" must be an object"));
    if (std::string reply = Call(request["method"].get<std::string>(), id, params); !reply.empty()) Push(reply);
  }

  // The reply, or empty text when it went out already.
  std::string Call(const std::string& method, const engine::Json& id, const engine::Json& params) {
    const engine::Json ok = engine::Json::object();
    if (method == "ping") return MessagingReply(id, "result", ok);
    if (method == "connect") return Connect(id, params);
    if (method != "subscribe" && method != "unsubscribe" && method != "publish") {
      return MessagingError(id, kMethodNotFound, "no method \"" + method + "\"");
    }
    if (user_.empty()) return MessagingError(id, kUnauthorized, "connect first");
    const std::string channel = params.contains("channel") && params["channel"].is_string() ? params["channel"].get<std::string>() : "";
    if (channel.empty() || channel.size() > kMaxChannelBytes) {
      return MessagingError(id, kBadRequest, "\"channel\" must have 1 to " + std::to_string(kMaxChannelBytes) + " bytes");
    }
    if (method == "subscribe") {
      if (channel != "priv#" + user_) return MessagingError(id, kPermissionDenied, "only the own channel");
      if (subscribed_.insert(channel).second) core_.channels[channel].insert(this);
      return MessagingReply(id, "result", ok);
    }
    if (method == "unsubscribe") {
      if (subscribed_.erase(channel) > 0) Leave(channel);
      return MessagingReply(id, "result", ok);
    }
    // The publisher hears the reply before its own channel's push.
    Push(MessagingReply(id, "result", ok));
    Publish(channel, params.contains("data") ? params["data"] : engine::Json::object());
    return {};
  }

  std::string Connect(const engine::Json& id, const engine::Json& params) {
    if (!user_.empty()) return MessagingError(id, kBadRequest, "already connected");
    if (!params.contains("token") || !params["token"].is_string()) return MessagingError(id, kUnauthorized, "no token");
    const std::optional<std::string> account = core_.tokenCheck(params["token"].get<std::string>());
    if (!account) return MessagingError(id, kUnauthorized, "unknown token");
    user_ = *account;
    return MessagingReply(id, "result", engine::Json{{"client", std::to_string(core_.nextClient++)}, {"version", "local"}});
  }

  // The sender is the connection's account, whatever the frame says.
  void Publish(const std::string& channel, const engine::Json& data) {
    auto found = core_.channels.find(channel);
    if (found == core_.channels.end()) return;
    engine::Json publication = engine::Json::object();
    publication["info"] = engine::Json{{"user", user_}};
    publication["data"] = data;
    const std::string push = MessagingReply(nullptr, "result", engine::Json{{"channel", channel}, {"data", publication}});
    for (Session* subscriber : found->second) subscriber->Push(push);
  }

  void Leave(const std::string& channel) {
    auto found = core_.channels.find(channel);
    if (found == core_.channels.end()) return;
    found->second.erase(this);
    if (found->second.empty()) core_.channels.erase(found);
  }

  MessagingCore& core_;
  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  std::deque<std::string> outbox_;
  bool writing_ = false;
  std::string user_;
  std::set<std::string> subscribed_;
};

}  // namespace

void MessagingCore::Accept() {
  acceptor->async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (ec) return;  // closed by Stop
    std::make_shared<Session>(*this, std::move(socket))->Start();
    Accept();
  });
}

MessagingServer::MessagingServer(TokenCheck tokenCheck, MessagingServerOptions options)
    : options_(std::move(options)), tokenCheck_(std::move(tokenCheck)) {}

MessagingServer::~MessagingServer() { Stop(); }

void MessagingServer::Start() {
  if (running()) return;
  auto core = std::make_unique<MessagingCore>(tokenCheck_, refusal_);
  core->io = std::make_unique<asio::io_context>();
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(options_.host),
                                 static_cast<unsigned short>(port_ != 0 ? port_ : options_.port));
    core->acceptor.emplace(*core->io, endpoint, true);
  } catch (const std::exception& e) {
    throw std::runtime_error("messaging server cannot listen on " + options_.host + ":" + std::to_string(options_.port) +
                             ": " + e.what());
  }
  port_ = core->acceptor->local_endpoint().port();
  core->Accept();
  core_ = std::move(core);
  listener_ = std::thread([io = core_->io.get()] { io->run(); });
  engine::Log::Info("messaging server listening on " + url());
}

void MessagingServer::Stop() {
  if (!running()) return;
  MessagingCore* core = core_.get();
  asio::post(*core->io, [core] {
    core->acceptor->close();
    for (Session* session : core->sessions) session->Drop();
    core->io->stop();
  });
  listener_.join();
  // The sessions go with the handlers that hold them, while the core they leave still stands.
  core->acceptor.reset();
  core->io.reset();
  core_.reset();
}

std::string MessagingServer::url() const {
  return "ws://" + options_.host + ":" + std::to_string(port_) + kPath;
}

}  // namespace server
