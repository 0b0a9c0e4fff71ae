/*
 * Accepts TCP connections, reads POST requests from them on the I/O threads, runs the handler on a
 * worker pool and writes its reply back on the connection's own strand. Accept takes a slot
 * through Admit, or through AdmitRefusal when a cap is reached, and builds a Connection that goes
 * from Start through Read, OnHeader, OnBody and Write, and back to Read while it is kept alive.
 * The handler waiting on the socket holds the Connection, so it ends when nothing waits for it any
 * more, and its destructor gives the slot back. The slot counts are shared between threads under
 * countsMutex_.
 */
#include "server/HttpListener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "server/BodyInflater.h"
#include "server/LogText.h"

namespace server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr std::size_t kMaxHeaderBytes = 8192;
constexpr int kIoThreads = 2;
// Calls run here, never on the I/O threads: a call that waits on the database holds no socket.
constexpr int kWorkers = 16;

// The options hold fractional seconds and the timers want whole clock ticks; the cast cuts toward
// zero, so 0.5 becomes 500 ms.
std::chrono::steady_clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// What a refused connection may take after its TLS handshake: its reply and the wait for the client to close.
constexpr double kRefusalSeconds = 2;
constexpr int kRetryAfterSeconds = 5;
constexpr std::size_t kRefusalDrainBytes = 64u << 10;

// One client socket, plain or TLS. Its handlers run on one strand, so the members need no lock; a
// worker touches just listener_ and the stream's executor.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  // Decided at compile time, because a plain stream has no async_handshake or async_shutdown to
  // compile against.
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

  // A connection that was not admitted is only told to come back later.
  Connection(HttpListener& listener, Stream stream, std::string address, bool admitted)
      : listener_(listener), stream_(std::move(stream)), address_(std::move(address)), admitted_(admitted) {}
  // admitted_ keeps its value from the constructor, so the counter that was raised for this
  // connection is the one lowered, whichever way it ended.
  ~Connection() {
    if (admitted_) {
      listener_.Release(address_);
    } else {
      listener_.ReleaseRefusal();
    }
  }

  void Start() {
    if constexpr (kTls) {
      // A phone on a slow network needs the same time for the handshake whether it is let in or not.
      Tcp().expires_after(Seconds(listener_.options().headerSeconds));
      stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec) return self->Drop("TLS handshake: " + ec.message());
        self->admitted_ ? self->Read() : self->Refuse();
      });
    } else {
      admitted_ ? Read() : Refuse();
    }
  }

 private:
  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream_); }

  // A parser takes a single message, so each request gets a new one. buffer_ stays, as it may
  // already hold the start of the next request.
  void Read() {
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(listener_.maxBodyBytes());
    const GameServerOptions& options = listener_.options();
    Tcp().expires_after(Seconds(served_ == 0 ? options.headerSeconds : options.keepAliveSeconds));
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
  }

  void OnHeader(beast::error_code ec) {
    if (ec) return OnReadError(ec);
    // One deadline for the whole body: bytes that trickle in do not push it back.
    Tcp().expires_after(Seconds(listener_.options().bodySeconds));
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnBody(ec); });
  }

  void OnReadError(beast::error_code ec) {
    if (ec == http::error::body_limit) return Answer(413, "body over " + std::to_string(listener_.maxBodyBytes()) + " bytes");
    if (ec == http::error::header_limit) return Answer(431, "header too large");
    // An idle keep-alive connection closing, or timing out before a byte, is no refusal.
    const bool quiet = ec == http::error::end_of_stream || ec == asio::error::connection_reset || ec == asio::error::eof ||
                       (served_ > 0 && !parser_->got_some());
    // Tested before the timeout below: after one served request, five idle seconds end here
    // without a log entry, while a first request that times out is reported as "header too slow".
    if (quiet) return Close();
    if (ec == beast::error::timeout) return Drop(parser_->is_header_done() ? "body too slow" : "header too slow");
    // bad_target only lends its category, so the parser's other complaints about malformed HTTP
    // get the 400 too.
    if (ec.category() == http::make_error_code(http::error::bad_target).category()) return Answer(400, "malformed request: " + ec.message());
    Close();
  }

  void OnBody(beast::error_code ec) {
    if (ec) return OnReadError(ec);
    Tcp().expires_never();  // the call may take its time; the socket waits for it
    http::request<http::string_body> request = parser_->release();
    keepAlive_ = request.keep_alive();
    version_ = request.version();
    // The body has been read by now, so the connection stands at the next request and may stay
    // open after a 404.
    if (request.method() != http::verb::post || (request.target() != "/v1" && request.target() != "/")) {
      return Write({404, {}});
    }
    // Only the body is moved out: encoding below is a view into the request's fields, so request
    // has to live on.
    std::string body = std::move(request.body());
    const auto encoding = request[http::field::content_encoding];
    if (!encoding.empty() && !beast::iequals(encoding, "identity")) {
      const bool gzip = beast::iequals(encoding, "gzip");
      if (!gzip && !beast::iequals(encoding, "deflate")) {
        return Answer(415, "content encoding " + LogText({encoding.data(), encoding.size()}));
      }
      std::string inflated;
      switch (BodyInflater::Inflate(body, gzip, listener_.maxBodyBytes(), inflated)) {
        case BodyInflater::Result::Ok: break;
        case BodyInflater::Result::TooLarge:
          return Answer(413, "body inflates past " + std::to_string(listener_.maxBodyBytes()) + " bytes");
        case BodyInflater::Result::Damaged: return Answer(400, "damaged " + std::string(encoding) + " body");
      }
      body = std::move(inflated);
    }
    // The worker must not touch the stream, so the reply is posted back to the strand. Both
    // lambdas hold self, which keeps the connection alive during the call; nothing is being read
    // meanwhile, so a client that leaves is noticed when the reply is written.
    asio::post(listener_.workers(), [self = this->shared_from_this(), body = std::move(body)] {
      HttpReply reply = self->listener_.Call(body);
      asio::post(self->stream_.get_executor(),
                 [self, reply = std::move(reply)]() mutable { self->Write(std::move(reply)); });
    });
  }

  // A refusal with its status; the connection closes after it.
  void Answer(unsigned status, const std::string& why) {
    listener_.Refused(address_, why);
    // Part of the request may still be unread and would be taken for the next one.
    keepAlive_ = false;
    Write({static_cast<int>(status), {}});
  }

  // Past a cap: the reply goes before the request is read; the request is read only to be dropped.
  void Refuse() {
    keepAlive_ = false;
    Write({503, {}});
  }

  void Write(HttpReply reply) {
    // A member, since the asynchronous write uses it after this method returns.
    response_.emplace(static_cast<http::status>(reply.status), version_);
    if (!reply.body.empty()) response_->set(http::field::content_type, "application/json; charset=utf-8");
    if (!admitted_) response_->set(http::field::retry_after, std::to_string(kRetryAfterSeconds));
    response_->body() = std::move(reply.body);
    // served_ does not count this reply yet: with a limit of 1000, the thousandth reply finds 999,
    // and 999 + 1 < 1000 fails, so it announces the close.
    response_->keep_alive(keepAlive_ && served_ + 1 < listener_.options().requestsPerConnection);
    response_->prepare_payload();
    // For a refused connection this deadline also covers Drain, which sets none of its own.
    Tcp().expires_after(Seconds(admitted_ ? listener_.options().bodySeconds : kRefusalSeconds));
    http::async_write(stream_, *response_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Close();
      ++self->served_;
      if (self->response_->keep_alive()) return self->Read();
      self->Close();
    });
  }

  void Drop(const std::string& why) {
    listener_.Refused(address_, why);
    Close();
  }

  void Close() {
    if constexpr (kTls) {
      if (!admitted_) return Drain();
      Tcp().expires_after(std::chrono::seconds(1));
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) { self->Tcp().close(); });
    } else {
      beast::error_code ignored;
      // Ends the sending side first, so a refused client sees the end of the reply while its own
      // bytes are still being drained.
      Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
      if (!admitted_) return Drain();
      Tcp().close();
    }
  }

  // A socket closed with the request unread would be reset, and the reset can overtake the reply:
  // what the client still sends is read and dropped until it closes, within the refusal's time.
  void Drain() {
    drain_.resize(4096);
    stream_.async_read_some(asio::buffer(drain_), [self = this->shared_from_this()](beast::error_code ec, std::size_t bytes) {
      self->drained_ += bytes;
      // Sixteen full reads of 4096 bytes reach 65536 and may go on; the next byte closes the
      // socket on a client that keeps sending.
      if (ec || self->drained_ > kRefusalDrainBytes) return self->Tcp().close();
      self->Drain();
    });
  }

  HttpListener& listener_;
  Stream stream_;
  std::string address_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::string_body>> response_;
  unsigned version_ = 11;
  bool keepAlive_ = false;
  bool admitted_;
  std::size_t served_ = 0;
  std::string drain_;
  std::size_t drained_ = 0;
};

// Past the refusals that wait for their client, a plain socket still gets its 503 in one send to
// its empty buffer and is closed with it, holding nothing; a request that comes after may reset it.
// TLS needs a handshake first, so there it is only closed.
void RefuseAtOnce(tcp::socket& socket, bool tls) {
  static const std::string kReply = "HTTP/1.1 503 Service Unavailable\r\nRetry-After: " + std::to_string(kRetryAfterSeconds) +
                                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  beast::error_code ignored;
  if (!tls) {
    // Runs on an I/O thread, so a send that cannot finish at once has to fail rather than block
    // the other connections.
    socket.non_blocking(true, ignored);
    socket.send(asio::buffer(kReply), 0, ignored);
    socket.shutdown(tcp::socket::shutdown_send, ignored);
  }
  socket.close(ignored);
}

}  // namespace

struct HttpListener::Acceptor {
  tcp::acceptor socket;
};

// options is kept by reference and must outlive the listener.
HttpListener::HttpListener(const GameServerOptions& options, std::size_t maxBodyBytes, Handler handler)
    : options_(options), maxBodyBytes_(maxBodyBytes), handler_(std::move(handler)) {}

HttpListener::~HttpListener() { Stop(); }

int HttpListener::Start() {
  io_ = std::make_unique<asio::io_context>(kIoThreads);
  // With just one of the two files set, the listener serves plain HTTP.
  if (!options_.certificateFile.empty() && !options_.privateKeyFile.empty()) {
    tls_ = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    beast::error_code ec;
    tls_->use_certificate_chain_file(options_.certificateFile, ec);
    if (!ec) tls_->use_private_key_file(options_.privateKeyFile, asio::ssl::context::pem, ec);
    if (ec) throw std::runtime_error("the certificate or key cannot be used: " + options_.certificateFile);
  }
  const std::string where = options_.host + ":" + std::to_string(options_.port);
  beast::error_code ec;
  tcp::resolver resolver(*io_);
  const auto endpoints = resolver.resolve(options_.host, std::to_string(options_.port), ec);
  if (ec || endpoints.empty()) throw std::runtime_error("cannot listen on " + where);
  acceptor_ = std::make_unique<Acceptor>(Acceptor{tcp::acceptor(*io_)});
  tcp::acceptor& acceptor = acceptor_->socket;
  // Only the first address the host resolves to is bound.
  const tcp::endpoint endpoint = endpoints.begin()->endpoint();
  acceptor.open(endpoint.protocol(), ec);
  // Lets a restarted server bind while old connections on the port are still in TIME_WAIT. Each
  // step runs only if the last one worked, so ec keeps the first error.
  if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    acceptor_.reset();
    io_.reset();
    throw std::runtime_error("cannot listen on " + where);
  }
  // With port 0 the system picked one; the socket knows which.
  const int port = acceptor.local_endpoint().port();
  workers_ = std::make_unique<asio::thread_pool>(kWorkers);
  // Goes before the threads: run() returns at once when the context has no work, and the pending
  // accept is that work.
  Accept();
  for (int i = 0; i < kIoThreads; ++i) threads_.emplace_back([this] { io_->run(); });
  return port;
}

void HttpListener::Accept() {
  // Gives the new socket its own strand, so two I/O threads do not run one connection's handlers
  // at the same time. The handler holds a bare this, so the listener must stand until Stop has
  // joined the threads.
  acceptor_->socket.async_accept(asio::make_strand(*io_), [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (ec) {
      // Out of descriptors, most likely: wait for connections to close rather than spin.
      engine::Log::Warning("game server: cannot accept: " + ec.message());
      auto timer = std::make_shared<asio::steady_timer>(*io_, std::chrono::milliseconds(100));
      // The handler holds the timer; without that it would be destroyed, and its wait cancelled,
      // on return.
      timer->async_wait([this, timer](beast::error_code) { Accept(); });
      return;
    }
    beast::error_code ignored;
    const std::string address = socket.remote_endpoint(ignored).address().to_string();
    const bool admitted = Admit(address);
    if (!admitted) Refused(address, "too many connections");
    // With the default caps, the 257th connection from one address is refused but still takes a
    // refusal slot for a proper 503; once 512 such slots are taken, RefuseAtOnce ends the socket
    // without any slot.
    if (!admitted && !AdmitRefusal()) {
      RefuseAtOnce(socket, tls_ != nullptr);
    } else if (tls_) {
      using TlsStream = beast::ssl_stream<beast::tcp_stream>;
      std::make_shared<Connection<TlsStream>>(*this, TlsStream(beast::tcp_stream(std::move(socket)), *tls_), address, admitted)
          ->Start();
    } else {
      std::make_shared<Connection<beast::tcp_stream>>(*this, beast::tcp_stream(std::move(socket)), address, admitted)->Start();
    }
    Accept();
  });
}

// Does nothing before Start and after an earlier Stop. It waits for running handler calls, so a
// handler must not call it.
void HttpListener::Stop() {
  if (!io_) return;
  io_->stop();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  workers_->join();  // their replies go to a stopped context and are dropped with it
  acceptor_.reset();
  // Destroys the handlers still queued and the connections they hold, whose destructors use the
  // counts. The workers are joined by then, as their calls post to this context.
  io_.reset();
  workers_.reset();
  tls_.reset();
}

bool HttpListener::Admit(const std::string& address) {
  std::lock_guard lock(countsMutex_);
  std::size_t& fromAddress = perAddress_[address];
  if (connections_ >= options_.maxConnections || fromAddress >= options_.maxConnectionsPerAddress) {
    // The lookup above made an entry for a new address; it is removed again, so refused addresses
    // do not pile up in the map.
    if (fromAddress == 0) perAddress_.erase(address);
    return false;
  }
  ++fromAddress;
  ++connections_;
  return true;
}

void HttpListener::Release(const std::string& address) {
  std::lock_guard lock(countsMutex_);
  --connections_;
  // An address leaves the map with its last connection.
  if (auto it = perAddress_.find(address); it != perAddress_.end() && --it->second == 0) perAddress_.erase(it);
}

bool HttpListener::AdmitRefusal() {
  std::lock_guard lock(countsMutex_);
  if (refusing_ >= options_.maxRefusalReplies) return false;
  ++refusing_;
  return true;
}

void HttpListener::ReleaseRefusal() {
  std::lock_guard lock(countsMutex_);
  --refusing_;
}

}  // namespace server
