/*
 * Serves a JSON messaging protocol over WebSocket on one thread: a client connects with a token,
 * subscribes to its private channel and receives what others publish there. Each Session reads one
 * frame at a time, passes it through Handle and Call, and sends replies and publications through
 * Push and Write. The sessions share a MessagingCore, which knows them by channel and by account;
 * it has no lock because, while the server runs, its state is used on the serving thread alone.
 * Other threads reach it through MessagingServer::Post. A Session is owned by its pending
 * handlers, and the core holds bare pointers that the session itself removes.
 */
#include "server/MessagingServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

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
// Followed by the account: account "17" listens on "priv#17".
constexpr const char* kPrivatePrefix = "priv#";
constexpr std::size_t kMaxFrameBytes = 64u << 10;     // bigger frames get an error reply
constexpr std::size_t kMaxMessageBytes = 1u << 20;    // bigger ones end the connection
constexpr std::size_t kMaxChannelBytes = 256;
constexpr int kMaxFrameDepth = 32;
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
constexpr auto kSweepPeriod = std::chrono::seconds(1);
// A failed accept (out of descriptors) leaves the peer queued: try again after a pause, not at once.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// A client's control frame: two header bytes and the mask before at most 125 bytes of payload.
constexpr std::size_t kControlHeaderBytes = 6;

// The error codes of the messaging protocol.
constexpr int kInternal = 100;
constexpr int kUnauthorized = 101;
constexpr int kUnknownChannel = 102;
constexpr int kPermissionDenied = 103;
constexpr int kMethodNotFound = 104;
constexpr int kBadRequest = 107;

// Tells its session of every read from the socket, so a message's deadline starts at its first bytes.
class ReadWatch {
 public:
  std::function<void(std::size_t)> onRead;

 private:
  // Beast calls the private members below through this class. The two limits are unbounded, so the
  // policy observes traffic without slowing it.
  friend class beast::rate_policy_access;
  static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  std::size_t available_read_bytes() const noexcept { return kAll; }
  std::size_t available_write_bytes() const noexcept { return kAll; }
  void transfer_read_bytes(std::size_t bytes) {
    if (bytes > 0 && onRead) onRead(bytes);
  }
  void transfer_write_bytes(std::size_t) const noexcept {}
  void on_timer() const noexcept {}
};

using WatchedStream = beast::basic_stream<tcp, tcp::socket::executor_type, ReadWatch>;

class Session;

}  // namespace

// State of the serving thread; after Stop the main thread owns it.
struct MessagingCore {
  MessagingCore(const MessagingAccounts& accountsIn, const MessagingServerOptions& optionsIn, std::atomic<int>& refuse)
      : accounts(accountsIn), options(optionsIn), refusal(refuse) {}

  // These three belong to the MessagingServer, which has to outlive the core.
  const MessagingAccounts& accounts;
  const MessagingServerOptions& options;
  std::atomic<int>& refusal;
  std::unique_ptr<asio::io_context> io;
  std::optional<tcp::acceptor> acceptor;
  std::optional<asio::steady_timer> acceptPause;
  std::optional<asio::steady_timer> sweep;
  // Sessions enter in their constructor and leave in their destructor, not in Drop, so a loop over
  // this set may drop sessions as it goes.
  std::set<Session*> sessions;
  // A channel's entry goes with its last subscriber, so a channel that is found has someone
  // listening.
  std::map<std::string, std::set<Session*>> channels;
  std::map<std::string, std::deque<Session*>> connected;  // each account's sockets, oldest first
  std::uint64_t nextClient = 1;
  std::uint64_t failedAccepts = 0;

  double Now() const;
  void Accept();
  void Sweep();
  void CheckDeadlines();
  void DropAccount(const std::string& account);
  // Takes session out of its account's sockets.
  void Uncount(Session* session, const std::string& account);
};

namespace {

// A null id is left out, as for pushes and for errors in frames whose id could not be read.
// Invalid UTF-8 is replaced while writing; the default would throw.
std::string MessagingReply(const engine::Json& id, const char* member, engine::Json value) {
  engine::Json reply = engine::Json::object();
  if (!id.is_null()) reply["id"] = id;
  reply[member] = std::move(value);
  return reply.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string MessagingError(const engine::Json& id, int code, const std::string& message) {
  return MessagingReply(id, "error", engine::Json{{"code", code}, {"message", message}});
}

// The client finds the payload at result.data.data and the sender at result.data.info.user; having
// no id sets a push apart from a reply.
std::string PublicationPush(const std::string& channel, const std::string& sender, engine::Json data) {
  engine::Json publication = engine::Json::object();
  publication["info"] = engine::Json{{"user", sender}};
  publication["data"] = std::move(data);
  return MessagingReply(nullptr, "result", engine::Json{{"channel", channel}, {"data", std::move(publication)}});
}

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(MessagingCore& core, tcp::socket socket) : core_(core), ws_(std::move(socket)) {
    core_.sessions.insert(this);
    // The callback may hold a bare this, because the policy lives inside ws_ and ends with the
    // session.
    ws_.next_layer().rate_policy().onRead = [this](std::size_t bytes) { OnBytes(bytes); };
  }

  ~Session() {
    core_.sessions.erase(this);
    Leave();
  }

  void Start() {
    beast::get_lowest_layer(ws_).expires_after(kHandshakeTimeout);
    // The request is read here as plain HTTP, so that a wrong path or a refusal can be answered
    // before any upgrade.
    http::async_read(beast::get_lowest_layer(ws_), buffer_, request_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                       if (!ec) self->OnRequest();
                     });
  }

  // Closes the socket; from now on the session hears no channel and counts for no account.
  void Drop() {
    // Closing does not destroy the session: its pending handlers finish with an error and let go
    // of it later. A second Drop finds nothing left to leave.
    Leave();
    connectBy_ = 0;
    messageBy_ = 0;
    beast::get_lowest_layer(ws_).close();
  }

  bool Late(double now) const {
    // Two deadlines, each off at 0: one to send "connect", which no longer matters once user_ is
    // set, and one to complete a message that has begun. With connectSeconds at 10, a socket
    // upgraded at 100 is late from 110 on.
    return (user_.empty() && connectBy_ > 0 && now >= connectBy_) || (messageBy_ > 0 && now >= messageBy_);
  }

  void Push(std::string text) {
    // Counts the texts still waiting, not the one being written. With a limit of 1000 and 900
    // bytes waiting, a push of 101 bytes drops the session instead of letting a slow reader take
    // ever more memory.
    if (outboxBytes_ + text.size() > core_.options.maxOutboxBytes) {
      engine::Log::Warning("messaging server: dropped account " + user_ + ", a reader " + std::to_string(outboxBytes_) +
                           " bytes behind");
      Drop();
      return;
    }
    outboxBytes_ += text.size();
    outbox_.push_back(std::move(text));
    Write();
  }

 private:
  // A push waiting for the socket, with the stored publication it carries, if any.
  struct Outgoing {
    std::string text;
    // 0 means the text was not stored, so the store's ids must not use 0.
    std::int64_t keptId = 0;
  };

  void OnRequest() {
    const std::string target(request_.target());
    // Drops the query; without a "?" find returns npos and the whole target remains.
    const std::string path = target.substr(0, target.find('?'));
    if (path != kPath) return Refuse(http::status::not_found);
    if (!websocket::is_upgrade(request_)) return Refuse(http::status::bad_request);
    // Any value but 0 is the HTTP status that new clients are turned away with.
    if (const int refusal = core_.refusal.load(); refusal != 0) return Refuse(static_cast<http::status>(refusal));

    // The WebSocket stream keeps its own timers from here on; the ten-second one from Start would
    // cut off an established connection.
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
    // Clients send no pings, and an idle player keeps the channel.
    timeout.idle_timeout = websocket::stream_base::none();
    timeout.keep_alive_pings = false;
    ws_.set_option(timeout);
    ws_.read_message_max(kMaxMessageBytes);
    ws_.control_callback([this](websocket::frame_type, beast::string_view payload) { OnControl(payload.size()); });
    ws_.async_accept(request_, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return;
      // Bytes of the handshake are no message, so OnBytes ignores them until this is set.
      self->upgraded_ = true;
      self->connectBy_ = self->core_.Now() + self->core_.options.connectSeconds;
      self->Read();
    });
  }

  void Refuse(http::status status) {
    // Shared with the write's handler, since the response must outlive this call. The deadline
    // from Start is still running and covers the write.
    auto response = std::make_shared<http::response<http::string_body>>(status, request_.version());
    response->set(http::field::content_type, "text/plain");
    response->body() = std::string(http::obsolete_reason(status));
    response->keep_alive(false);
    response->prepare_payload();
    http::async_write(beast::get_lowest_layer(ws_), *response,
                      [self = shared_from_this(), response](beast::error_code, std::size_t) { self->Drop(); });
  }

  // The first bytes after a whole message start the next one's deadline.
  void OnBytes(std::size_t bytes) {
    if (!upgraded_) return;
    // Only the first bytes set the deadline, so a message sent in a slow trickle cannot extend it.
    if (messageBy_ == 0) {
      messageBy_ = core_.Now() + core_.options.messageSeconds;
      bytesSinceMessage_ = 0;
    }
    bytesSinceMessage_ += bytes;
  }

  // A ping or pong that came alone is no message begun.
  void OnControl(std::size_t payloadBytes) {
    // A ping with 4 bytes of payload is 10 bytes on the wire. If exactly 10 came since the last
    // message, nothing else has begun and the deadline is cleared; if more came, part of a message
    // is waiting and its deadline stands.
    if (bytesSinceMessage_ != kControlHeaderBytes + payloadBytes) return;
    messageBy_ = 0;
    bytesSinceMessage_ = 0;
  }

  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return;  // the session ends with its last handler
      self->messageBy_ = 0;
      self->bytesSinceMessage_ = 0;
      const std::string frame = beast::buffers_to_string(self->buffer_.data());
      // Emptied before the next read, which would otherwise append its frame to this one.
      self->buffer_.consume(self->buffer_.size());
      self->Handle(frame);
      // The next frame is read after this one is handled, so frames are handled in the order they
      // came. If Handle dropped the session, this read fails and the session ends.
      self->Read();
    });
  }

  // Stored publications go out before newer ones, one at a time so they need no room in the outbox.
  void Write() {
    // A WebSocket stream allows one write at a time. writing_ both marks it and holds its text
    // until it is done; the handler then calls Write again for the next.
    if (writing_) return;
    if (!kept_.empty()) {
      KeptMessage& next = kept_.front();
      engine::Json data = engine::Json::parse(next.data, nullptr, false);
      // A stored text that no longer parses goes out as null, so it cannot block those after it.
      writing_ = Outgoing{PublicationPush(kPrivatePrefix + user_, next.sender, data.is_discarded() ? engine::Json() : data),
                          next.id};
      kept_.pop_front();
    } else if (!outbox_.empty()) {
      outboxBytes_ -= outbox_.front().size();
      writing_ = Outgoing{std::move(outbox_.front())};
      outbox_.pop_front();
    } else {
      return;
    }
    ws_.text(true);
    ws_.async_write(asio::buffer(writing_->text), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      // writing_ stays set after a failure, so nothing more is sent on this socket.
      if (ec) return;
      const std::int64_t keptId = self->writing_->keptId;
      self->writing_.reset();
      // Forgotten only after the write succeeded. If 5 went out and the socket fails on 6, then 6
      // stays stored and is sent at the account's next subscribe.
      if (keptId != 0) self->Stored("forget", [&] { self->core_.accounts.forget(self->user_, keptId); });
      self->Write();
    });
  }

  // Runs a call into the accounts' store; false, logged, when it throws.
  bool Stored(const char* what, const std::function<void()>& call) {
    // An exception that left a handler would escape io->run() and end the process with the serving
    // thread.
    try {
      call();
      return true;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("messaging server: ") + what + " failed for account " + user_ + ": " + e.what());
      return false;
    }
  }

  void Handle(const std::string& frame) {
    const engine::Json none = nullptr;
    if (frame.size() > kMaxFrameBytes) return Push(MessagingError(none, kBadRequest, "frame too large"));
    // Checked on the raw text, because copying and writing a parsed value recurse once per level.
    if (JsonNestingDepth(frame) > kMaxFrameDepth) return Push(MessagingError(none, kBadRequest, "nested too deeply"));
    // With exceptions off, bad JSON comes back as a discarded value.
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
    // A missing channel and one that is not a string both become empty and get the same error
    // below.
    const std::string channel = params.contains("channel") && params["channel"].is_string() ? params["channel"].get<std::string>() : "";
    if (channel.empty() || channel.size() > kMaxChannelBytes) {
      return MessagingError(id, kBadRequest, "\"channel\" must have 1 to " + std::to_string(kMaxChannelBytes) + " bytes");
    }
    if (method == "subscribe") {
      if (channel != kPrivatePrefix + user_) return MessagingError(id, kPermissionDenied, "only the own channel");
      // A repeated subscribe is confirmed without reading the store again, so publications already
      // queued are not queued twice.
      if (!subscribed_.insert(channel).second) return MessagingReply(id, "result", ok);
      core_.channels[channel].insert(this);
      // The reply goes ahead of what was kept for the channel.
      Push(MessagingReply(id, "result", ok));
      std::vector<KeptMessage> kept;
      if (core_.accounts.kept) Stored("reading kept publications", [&] { kept = core_.accounts.kept(user_); });
      // These wait in kept_ rather than the outbox, so a long backlog does not count against
      // maxOutboxBytes.
      kept_.insert(kept_.end(), kept.begin(), kept.end());
      Write();
      return {};
    }
    if (method == "unsubscribe") {
      if (subscribed_.erase(channel) > 0) Leave(channel);
      return MessagingReply(id, "result", ok);
    }
    return Publish(id, channel, params.contains("data") ? params["data"] : engine::Json::object());
  }

  std::string Connect(const engine::Json& id, const engine::Json& params) {
    if (!user_.empty()) return MessagingError(id, kBadRequest, "already connected");
    if (!params.contains("token") || !params["token"].is_string()) return MessagingError(id, kUnauthorized, "no token");
    std::optional<std::string> account;
    if (!Stored("checking a token", [&] { account = core_.accounts.tokenAccount(params["token"].get<std::string>()); })) {
      // A failing store says nothing about the token, so the client is asked to retry rather than
      // told it is unauthorized.
      return MessagingError(id, kInternal, "try again");
    }
    if (!account) return MessagingError(id, kUnauthorized, "unknown token");
    user_ = *account;
    std::deque<Session*>& sockets = core_.connected[user_];
    sockets.push_back(this);
    // An account's oldest sockets are the ones a lost network left behind.
    while (sockets.size() > std::max<std::size_t>(1, core_.options.maxSocketsPerAccount)) sockets.front()->Drop();
    return MessagingReply(id, "result", engine::Json{{"client", std::to_string(core_.nextClient++)}, {"version", "local"}});
  }

  // The sender is the connection's account, whatever the frame says. A publication no one hears
  // now waits for the account of a private channel; any other is refused, not lost.
  std::string Publish(const engine::Json& id, const std::string& channel, const engine::Json& data) {
    const engine::Json ok = engine::Json::object();
    auto found = core_.channels.find(channel);
    if (found != core_.channels.end()) {
      // The publisher hears the reply before its own channel's push.
      Push(MessagingReply(id, "result", ok));
      const std::string push = PublicationPush(channel, user_, data);
      // A subscriber dropped as too slow leaves the set while it is walked.
      const std::vector<Session*> subscribers(found->second.begin(), found->second.end());
      // The copied pointers hold during the loop: Drop closes a socket, but the session is
      // destroyed later, when its handlers have run.
      for (Session* subscriber : subscribers) subscriber->Push(push);
      return {};
    }
    const std::size_t prefix = std::char_traits<char>::length(kPrivatePrefix);
    bool kept = false;
    if (core_.accounts.keep && channel.compare(0, prefix, kPrivatePrefix) == 0) {
      // "priv#17" is kept for account "17".
      Stored("keeping a publication", [&] { kept = core_.accounts.keep(channel.substr(prefix), user_, data.dump()); });
    }
    // Also reached when there is no keep function, the channel is not private, the account is
    // unknown or the store threw.
    if (!kept) return MessagingError(id, kUnknownChannel, "no one can receive on \"" + channel + "\"");
    return MessagingReply(id, "result", ok);
  }

  // Leaves subscribed_ alone, because the overload below calls this while walking it.
  void Leave(const std::string& channel) {
    auto found = core_.channels.find(channel);
    if (found == core_.channels.end()) return;
    found->second.erase(this);
    if (found->second.empty()) core_.channels.erase(found);
  }

  void Leave() {
    for (const std::string& channel : subscribed_) Leave(channel);
    subscribed_.clear();
    if (!user_.empty()) core_.Uncount(this, user_);
  }

  MessagingCore& core_;
  websocket::stream<WatchedStream> ws_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  std::deque<std::string> outbox_;
  // The sum of the sizes in outbox_; Push adds to it and Write subtracts as a text leaves the
  // queue.
  std::size_t outboxBytes_ = 0;
  std::deque<KeptMessage> kept_;
  std::optional<Outgoing> writing_;
  bool upgraded_ = false;
  double connectBy_ = 0;  // steady seconds; 0 while the handshake runs
  double messageBy_ = 0;  // 0 between messages
  std::size_t bytesSinceMessage_ = 0;
  // Empty until Connect accepts a token, then fixed for the life of the session.
  std::string user_;
  std::set<std::string> subscribed_;
};

}  // namespace

double MessagingCore::Now() const {
  if (options.clock) return options.clock();
  // A steady clock, so setting the system time neither drops clients nor spares them.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void MessagingCore::Accept() {
  acceptor->async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;  // closed by Stop
    if (ec) {
      // Logs the first failure of a run; the rest are counted and reported when accepting works
      // again.
      if (failedAccepts++ == 0) engine::Log::Error("messaging server: accept failed (" + ec.message() + "); trying again");
      acceptPause->expires_after(kAcceptPause);
      acceptPause->async_wait([this](beast::error_code waited) {
        if (!waited) Accept();
      });
      return;
    }
    if (failedAccepts > 0) {
      engine::Log::Info("messaging server: accepting again after " + std::to_string(failedAccepts) + " failed accepts");
      failedAccepts = 0;
    }
    // The shared pointer made here is gone after this line; the handler that Start sets up keeps
    // the session.
    std::make_shared<Session>(*this, std::move(socket))->Start();
    Accept();
  });
}

void MessagingCore::Sweep() {
  // Deadlines are checked once a second, so a late socket may stay about that much longer.
  sweep->expires_after(kSweepPeriod);
  sweep->async_wait([this](beast::error_code ec) {
    if (ec) return;
    CheckDeadlines();
    Sweep();
  });
}

void MessagingCore::CheckDeadlines() {
  const double now = Now();
  std::size_t dropped = 0;
  for (Session* session : sessions) {
    if (!session->Late(now)) continue;
    session->Drop();
    ++dropped;
  }
  if (dropped > 0) {
    engine::Log::Warning("messaging server: dropped " + std::to_string(dropped) +
                         " sockets past their deadline for \"connect\" or a whole message");
  }
}

void MessagingCore::DropAccount(const std::string& account) {
  auto found = connected.find(account);
  if (found == connected.end()) return;
  // A copy, since each Drop removes its session from the original queue and the last one erases
  // the entry.
  const std::deque<Session*> sockets = found->second;
  for (Session* session : sockets) session->Drop();
}

void MessagingCore::Uncount(Session* session, const std::string& account) {
  auto found = connected.find(account);
  if (found == connected.end()) return;
  std::deque<Session*>& sockets = found->second;
  sockets.erase(std::remove(sockets.begin(), sockets.end(), session), sockets.end());
  if (sockets.empty()) connected.erase(found);
}

MessagingServer::MessagingServer(MessagingAccounts accounts, MessagingServerOptions options)
    : options_(std::move(options)), accounts_(std::move(accounts)) {}

MessagingServer::~MessagingServer() { Stop(); }

void MessagingServer::Start() {
  if (running()) return;
  auto core = std::make_unique<MessagingCore>(accounts_, options_, refusal_);
  core->io = std::make_unique<asio::io_context>();
  try {
    // Takes a numeric address; a host name throws and is reported below. After a first start port_
    // is set, so a restart uses the same port even where the options ask for 0.
    const tcp::endpoint endpoint(asio::ip::make_address(options_.host),
                                 static_cast<unsigned short>(port_ != 0 ? port_ : options_.port));
    core->acceptor.emplace(*core->io, endpoint, true);
  } catch (const std::exception& e) {
    throw std::runtime_error("messaging server cannot listen on " + options_.host + ":" + std::to_string(options_.port) +
                             ": " + e.what());
  }
  port_ = core->acceptor->local_endpoint().port();
  core->acceptPause.emplace(*core->io);
  core->sweep.emplace(*core->io);
  // Both queue work before the thread starts: without any, run() would return at once. Until then
  // no other thread knows the core.
  core->Accept();
  core->Sweep();
  {
    // Post reads core_ from other threads under this mutex.
    std::lock_guard lock(coreMutex_);
    core_ = std::move(core);
  }
  listener_ = std::thread([io = core_->io.get()] { io->run(); });
  if (accounts_.onRevoked) {
    // Revocations may come from any thread, so they are handed over to the serving one.
    accounts_.onRevoked([this](const std::string& account) {
      Post([account](MessagingCore& core) { core.DropAccount(account); });
    });
  }
  engine::Log::Info("messaging server listening on " + url());
}

void MessagingServer::Stop() {
  if (!running()) return;
  // Cleared first, so that no revocation calls into this server while it is being taken down.
  if (accounts_.onRevoked) accounts_.onRevoked({});
  Post([](MessagingCore& core) {
    core.acceptor->close();
    for (Session* session : core.sessions) session->Drop();
    core.io->stop();
  });
  // Joined before the mutex is taken, since a handler still running may need it for Post. Stop
  // therefore cannot be called on the serving thread.
  listener_.join();
  std::lock_guard lock(coreMutex_);
  // The sessions go with the handlers that hold them, while the core they leave still stands.
  core_->acceptor.reset();
  // The timers, like the acceptor, are tied to the context and go before it.
  core_->acceptPause.reset();
  core_->sweep.reset();
  core_->io.reset();
  core_.reset();
}

void MessagingServer::Post(std::function<void(MessagingCore&)> work) {
  std::lock_guard lock(coreMutex_);
  if (!core_) return;
  MessagingCore* core = core_.get();
  // Posted with the mutex held, so Stop cannot take the core away between the check and the post.
  // The bare pointer holds because the queue is destroyed before the core.
  asio::post(*core->io, [core, work = std::move(work)] { work(*core); });
}

// Runs the check on the serving thread and waits for it, so a caller that steps the clock need not
// wait for the next sweep. Must not be called on the serving thread, which would wait for itself.
void MessagingServer::CheckDeadlines() {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> checked = done->get_future();
  Post([done](MessagingCore& core) {
    core.CheckDeadlines();
    done->set_value();
  });
  // Not running, or stopped before it ran: the promise goes unkept and the wait ends.
  checked.wait();
}

std::string MessagingServer::url() const {
  // port_ is the port really bound; the one in the options may be 0.
  return "ws://" + options_.host + ":" + std::to_string(port_) + kPath;
}

}  // namespace server
