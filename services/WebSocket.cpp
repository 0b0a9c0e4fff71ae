/*
 * Runs a Boost.Beast WebSocket client from the frame loop: a FrameStart hook polls the io_context,
 * and what its handlers find is queued as events that Poll passes to the callbacks afterwards.
 * Opening goes through ParseSocketUrl, name resolution, connect and handshake; then Read starts
 * itself again after each message and Write works down the outbox. These steps share the open,
 * writing and ended flags in Impl, and once ended is set, Fail reports nothing more.
 */
#include "services/WebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"

namespace services {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Messages bigger than this end the connection rather than fill memory.
constexpr std::size_t kMaxIncomingBytes = 1u << 20;
// Covers the TCP connect only: it is set after the name is resolved and switched off in
// OnConnected.
constexpr auto kConnectTimeout = std::chrono::seconds(10);

struct SocketAddress {
  std::string host;
  std::string port = "80";
  std::string target = "/";
};

std::optional<SocketAddress> ParseSocketUrl(const std::string& url) {
  constexpr std::string_view scheme = "ws://";
  if (url.rfind(scheme, 0) != 0) return std::nullopt;
  SocketAddress address;
  const std::string rest = url.substr(scheme.size());
  const std::size_t slash = rest.find('/');
  std::string authority = rest.substr(0, slash);
  if (slash != std::string::npos) address.target = rest.substr(slash);
  const std::size_t colon = authority.rfind(':');
  if (colon != std::string::npos) {
    address.port = authority.substr(colon + 1);
    authority.resize(colon);
    if (address.port.empty() || address.port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  }
  if (authority.empty()) return std::nullopt;
  address.host = std::move(authority);
  return address;
}

}  // namespace

struct WebSocket::Impl {
  explicit Impl(Callbacks c) : callbacks(std::move(c)) {}

  // Declared first: the sockets and their pending handlers go before it.
  asio::io_context io;
  tcp::resolver resolver{io};
  std::optional<websocket::stream<beast::tcp_stream>> ws;
  websocket::response_type response;
  beast::flat_buffer buffer;
  // Messages waiting to be sent; the front one stays here while it is being written.
  std::deque<std::string> outbox;
  SocketAddress address;
  Callbacks callbacks;
  // What happened during a poll, handed to the callbacks after it.
  std::vector<std::function<void()>> events;
  bool open = false;
  bool writing = false;
  bool ended = false;
  bool destroyed = false;

  // The first end wins. Close sets ended on a socket that is still opening, so the errors its
  // cancelled steps return stop here and stay silent.
  void Fail(const std::string& reason, int status) {
    if (ended) return;
    ended = true;
    open = false;
    events.emplace_back([this, reason, status] {
      if (callbacks.onError) callbacks.onError(reason, status);
    });
  }

  void Start(const std::string& url) {
    const std::optional<SocketAddress> parsed = ParseSocketUrl(url);
    if (!parsed) {
      Fail("not a ws:// address: " + url, 0);
      return;
    }
    address = *parsed;
    // A filled ws also marks the socket as started, which Open checks.
    ws.emplace(io);
    resolver.async_resolve(address.host, address.port, [this](beast::error_code ec, tcp::resolver::results_type results) {
      if (ec) return Fail(ec.message(), 0);
      beast::get_lowest_layer(*ws).expires_after(kConnectTimeout);
      beast::get_lowest_layer(*ws).async_connect(results, [this](beast::error_code ec, const tcp::endpoint&) {
        if (ec) return Fail(ec.message(), 0);
        OnConnected();
      });
    });
  }

  void OnConnected() {
    // The websocket stream brings its own timeouts, set on the next line; a deadline left on the
    // TCP layer would cut the running connection.
    beast::get_lowest_layer(*ws).expires_never();
    ws->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    ws->read_message_max(kMaxIncomingBytes);
    ws->binary(true);
    ws->async_handshake(response, address.host + ":" + address.port, address.target, [this](beast::error_code ec) {
      // The server answered but refused the upgrade, so its HTTP status is known; other handshake
      // errors report 0.
      if (ec == websocket::error::upgrade_declined) return Fail("handshake refused", response.result_int());
      if (ec) return Fail(ec.message(), 0);
      open = true;
      events.emplace_back([this] {
        if (callbacks.onOpen) callbacks.onOpen();
      });
      Read();
      Write();
    });
  }

  void Read() {
    ws->async_read(buffer, [this](beast::error_code ec, std::size_t) {
      if (ec == websocket::error::closed) {
        ended = true;
        open = false;
        const websocket::close_reason reason = ws->reason();
        const std::uint16_t code = reason.code;
        const std::string text(reason.reason.c_str());
        events.emplace_back([this, code, text] {
          if (callbacks.onClosed) callbacks.onClosed(code, text);
        });
        return;
      }
      if (ec) return Fail(ec.message(), 101);
      std::string message = beast::buffers_to_string(buffer.data());
      // Without this the next message would be appended to the one just copied out.
      buffer.consume(buffer.size());
      const bool text = ws->got_text();
      events.emplace_back([this, text, message = std::move(message)] {
        if (text && callbacks.onText) callbacks.onText(message);
        if (!text && callbacks.onBinary) callbacks.onBinary(message);
      });
      Read();
    });
  }

  // Beast allows one write at a time, and asio::buffer doesn't copy, so the front string must live
  // until the handler pops it. With A and B sent in one frame, A starts, B waits, and A's handler
  // starts B.
  void Write() {
    if (writing || outbox.empty() || !open) return;
    writing = true;
    ws->async_write(asio::buffer(outbox.front()), [this](beast::error_code ec, std::size_t) {
      writing = false;
      if (ec) return;  // the read side reports the end
      outbox.pop_front();
      Write();
    });
  }

  void Poll() {
    // An io_context that ran out of work counts as stopped, and poll would do nothing until it is
    // restarted.
    io.restart();
    io.poll();
    std::vector<std::function<void()>> happened;
    // Events that a callback adds land in the emptied vector and wait for the next poll, so the
    // loop's vector doesn't change under it.
    happened.swap(events);
    for (auto& event : happened) {
      // Tested before each event, because the one before may have destroyed the socket.
      if (destroyed) return;
      try {
        event();
      } catch (const std::exception& e) {
        engine::Log::Exception(e);
      }
    }
  }
};

WebSocket::WebSocket(std::string url, Callbacks callbacks)
    : context_(engine::Current()), url_(std::move(url)), impl_(std::make_shared<Impl>(std::move(callbacks))) {
  // The hook holds a weak pointer, so it doesn't keep Impl alive after the socket is gone.
  hookId_ = context_.AddPhaseHook(engine::FramePhase::FrameStart, [weak = std::weak_ptr<Impl>(impl_)] {
    // Held for the poll: a callback may destroy this socket.
    if (std::shared_ptr<Impl> impl = weak.lock()) impl->Poll();
  });
}

WebSocket::~WebSocket() {
  impl_->destroyed = true;
  context_.RemovePhaseHook(hookId_);
}

void WebSocket::Open() {
  // A socket opens once: a second call, or one after Close or a bad address, does nothing.
  if (impl_->ws || impl_->ended) return;
  impl_->Start(url_);
}

bool WebSocket::Send(std::string bytes) {
  if (!impl_->open) return false;
  impl_->outbox.push_back(std::move(bytes));
  // True means queued, not delivered; the bytes go out as the following polls run.
  impl_->Write();
  return true;
}

void WebSocket::Close() {
  Impl& impl = *impl_;
  if (impl.open) {
    // Cleared before the close frame goes out, so Send refuses at once and Write starts no further
    // message from the outbox.
    impl.open = false;
    impl.ws->async_close(websocket::close_code::normal, [](beast::error_code) {});
    return;
  }
  if (impl.ended) return;
  impl.ended = true;
  impl.resolver.cancel();
  if (impl.ws) beast::get_lowest_layer(*impl.ws).close();
}

bool WebSocket::isOpen() const { return impl_->open; }

}  // namespace services
