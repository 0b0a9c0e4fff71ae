/*
 * Speaks the messaging protocol as JSON text frames over one web socket. Each request is a
 * template with its placeholders filled in; Send stamps it with the next id and keeps its reply
 * callback in messages_ under that id. Opening the socket sends the connect request, its reply
 * starts the subscription to the own channel, and the answer to that reports the client as online.
 * Incoming text is matched to a waiting request by id first and otherwise read as a private push.
 * A closed, failed or refused connection ends in Disconnected.
 */
#include "src/social/messaging/CentrifugeChatClient.h"

#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "services/WebSocket.h"
#include "src/backend/store/NetworkPrefs.h"

namespace social {

namespace {

// Stands where the frames need a bare number, so Send writes the id in without the escaping that
// Fill does.
constexpr std::string_view kMsgNum = "##MSGNUM##";
constexpr const char* kConnectFrame = R"({"id": ##MSGNUM##, "method": "connect", "params": { "token": "##JWT##", "data": { } } })";
constexpr const char* kSubscribeFrame = R"({ "id": ##MSGNUM##, "method": "subscribe", "params": { "channel": "##channel##"} })";
constexpr const char* kUnsubscribeFrame = R"({ "id": ##MSGNUM##, "method": "unsubscribe", "params": { "channel": "##channel##"} })";
constexpr const char* kPrivatePublishFrame =
    R"({"id": ##MSGNUM##,  "method": "publish", "params": { "channel": "##channel##", "data": { "input": "##message##"} } })";

// text as the inside of a JSON string.
std::string JsonStringContent(const std::string& text) {
  // dump adds escapes and outer quotes, and substr takes the quotes off again: say "hi" becomes
  // say \"hi\". The replace handler swaps invalid UTF-8 for a replacement character, where the
  // default one would throw.
  const std::string quoted = engine::Json(text).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

// Replaces the first occurrence only; a frame without the placeholder comes back unchanged.
std::string Fill(std::string frame, std::string_view placeholder, const std::string& text) {
  const std::size_t at = frame.find(placeholder);
  if (at != std::string::npos) frame.replace(at, placeholder.size(), JsonStringContent(text));
  return frame;
}

// A member path of a push; a missing member or one that is no text reads as empty text.
std::string TextAt(const engine::Json& json, std::initializer_list<const char*> path) {
  const engine::Json* at = &json;
  for (const char* member : path) {
    // Must come before the index below: looking up a missing key in a const JSON object is
    // undefined.
    if (!at->is_object() || !at->contains(member)) return {};
    at = &(*at)[member];
  }
  return at->is_string() ? at->get<std::string>() : std::string();
}

}  // namespace

// Defined here and not in the header, which only forward-declares WebSocket: the unique_ptr member
// needs the complete type to delete it.
CentrifugeChatClient::CentrifugeChatClient() = default;

CentrifugeChatClient::~CentrifugeChatClient() {
  if (!webSocket_) return;
  // Goes out before Close, while the socket can still take a frame.
  Unsubscribe(OwnChannel());
  webSocket_->Close();
}

void CentrifugeChatClient::Connect(const std::string& address, const std::string& token) {
  engine::Log::Info("Create and open web socket, adsress: " + address);
  token_ = token;
  // The old socket's requests can get no reply any more.
  if (webSocket_) messages_.clear();
  services::WebSocket::Callbacks callbacks;
  callbacks.onOpen = [this] { OnOpen(); };
  callbacks.onText = [this](const std::string& text) { OnMessageReceived(text); };
  callbacks.onBinary = [this](const std::string& bytes) { OnBinary(bytes); };
  callbacks.onClosed = [this](std::uint16_t code, const std::string& reason) { OnClosed(code, reason); };
  callbacks.onError = [this](const std::string& reason, int status) { OnError(reason, status); };
  // The assignment destroys the previous socket, and Open comes after it, so a callback that sends
  // already finds the new socket in webSocket_.
  webSocket_ = std::make_unique<services::WebSocket>(address, std::move(callbacks));
  webSocket_->Open();
}

void CentrifugeChatClient::Subscribe(const std::string& channel, ReplyCallback reply) {
  engine::Log::Info("subscribe on channel: " + channel);
  Send(Fill(kSubscribeFrame, "##channel##", channel), std::move(reply));
}

void CentrifugeChatClient::Unsubscribe(const std::string& channel) {
  engine::Log::Info("unsubscribe channel: " + channel);
  Send(Fill(kUnsubscribeFrame, "##channel##", channel), {});
}

void CentrifugeChatClient::SendPrivateMesage(const std::string& receiver, const std::string& text) {
  // The channel is filled in before the text, so a text that itself contains "##channel##" stays
  // as written. Receiver "a1" gives the channel "priv#a1".
  Send(Fill(Fill(kPrivatePublishFrame, "##channel##", "priv#" + receiver), "##message##", text), {});
}

void CentrifugeChatClient::Send(std::string frame, ReplyCallback reply) {
  const std::int32_t id = messageNum_++;
  // The id's placeholder comes first in each template, so the same characters inside a message
  // text are never the ones replaced.
  const std::size_t at = frame.find(kMsgNum);
  if (at != std::string::npos) frame.replace(at, kMsgNum.size(), std::to_string(id));
  // Only a frame that went out can be answered.
  if (webSocket_ && webSocket_->Send(std::move(frame))) messages_.emplace(id, std::move(reply));
}

void CentrifugeChatClient::OnOpen() {
  engine::Log::Info("WebSocket Open!");
  Send(Fill(kConnectFrame, "##JWT##", token_), [this](const std::string& reply) { OnConnected(reply); });
}

void CentrifugeChatClient::OnConnected(const std::string& reply) {
  const engine::Json json = engine::Json::parse(reply, nullptr, false);
  if (json.is_object() && json.contains("error")) {
    // A refused connect is a failed attempt: the socket is of no use, and the owner tries again.
    engine::Log::Warning("Web socket connect refused: " + json["error"].dump());
    webSocket_.reset();
    Disconnected();
    return;
  }
  engine::Log::Info("Web socket connected");
  // Online only once the own channel hears: a friend's answer to the online news could be lost.
  Subscribe(OwnChannel(), [this](const std::string& subscribed) {
    const engine::Json answer = engine::Json::parse(subscribed, nullptr, false);
    if (answer.is_object() && answer.contains("error")) {
      engine::Log::Warning("Own channel subscription refused: " + answer["error"].dump());
    }
    // Runs after a refused subscription too: the refusal is only logged and the client still
    // counts as online.
    if (callbacks_.onConnect) callbacks_.onConnect();
  });
}

void CentrifugeChatClient::OnMessageReceived(const std::string& text) {
  const engine::Json json = engine::Json::parse(text, nullptr, false);
  if (json.is_discarded()) return;
  if (json.is_object() && json.contains("id") && json["id"].is_number_integer()) {
    const auto found = messages_.find(json["id"].get<std::int32_t>());
    if (found != messages_.end()) {
      // Moved out and erased before the call, because the reply itself changes messages_: an
      // accepted connect adds the subscription request, a refused one clears the map.
      const ReplyCallback reply = std::move(found->second);
      messages_.erase(found);
      if (reply) reply(text);
      return;
    }
  }
  // A message whose id matches no waiting request also gets here; without a channel it reads as
  // empty text and is dropped below.
  const std::string channel = TextAt(json, {"result", "channel"});
  // Pushes on other channels have no listener in this game.
  if (channel.rfind("priv#", 0) != 0) return;
  const std::string sender = TextAt(json, {"result", "data", "info", "user"});
  const std::string message = TextAt(json, {"result", "data", "data", "input"});
  if (callbacks_.onPrivateMessage) callbacks_.onPrivateMessage(sender, message);
}

void CentrifugeChatClient::OnBinary(const std::string& bytes) {
  engine::Log::Info("Binary Message received from server. Length: " + std::to_string(bytes.size()));
}

void CentrifugeChatClient::OnClosed(std::uint16_t code, const std::string& reason) {
  engine::Log::Info("WebSocket Closed! " + std::to_string(code) + " " + reason);
  Disconnected();
}

void CentrifugeChatClient::OnError(const std::string& reason, int status) {
  engine::Log::Info("OnError");
  engine::Log::Info("Web socket error occured: " + reason);
  // Status 0 is the case without a response, and 101 is HTTP's answer to an accepted upgrade, so
  // only other values are logged as a refused handshake. All three end in Disconnected.
  if (status == 0) {
    engine::Log::Info("Web socket Response is null");
  } else if (status != 101) {
    // A refused handshake is a disconnection too, so the owner tries again.
    engine::Log::Info("Web socket handshake refused, status " + std::to_string(status));
  }
  Disconnected();
}

void CentrifugeChatClient::Disconnected() {
  // Emptied before the owner hears of it, so a request sent from within onDisconnect would not be
  // wiped.
  messages_.clear();
  if (callbacks_.onDisconnect) callbacks_.onDisconnect();
}

std::string CentrifugeChatClient::OwnChannel() const { return "priv#" + backend::NetworkPrefs::accountID(); }

}  // namespace social
