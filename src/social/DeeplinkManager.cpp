/*
 * Takes the addresses that open the application, keeps the payload of their "data" parameter for
 * later pickup, and builds the outgoing invite links. An incoming address is checked as a URI, its
 * query is split and decoded, and a payload with a colon is stored as party data, one without as a
 * friend id; then the subscribers run. A stored value stays until its clear method is called or a
 * later link of the same kind overwrites it. Outgoing links percent-encode the payload, which the
 * decoding here undoes.
 */
#include "src/social/DeeplinkManager.h"

#include <cctype>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Signal.h"
#include "services/AppLinks.h"
#include "services/ShareSheet.h"
#include "src/social/CommandText.h"
#include "src/social/InviteLinksData.h"

namespace social {
namespace {

struct LinkState {
  std::string friendID;
  std::string groupInviteData;
  // Set even for an address that fails the URI check, so UpdateLink does not handle the same bad
  // address again.
  std::string lastUrl;
  engine::Signal<> onLinkActivated;
};

LinkState& Links() { return engine::ClientStatic<LinkState>(); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A scheme ("letter *( letter / digit / + / - / . )") and a colon, with no blank or control
// character anywhere.
bool IsUri(const std::string& address, std::string& problem) {
  const std::size_t colon = address.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) {
    problem = "no scheme";
    return false;
  }
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = address[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
      problem = "a bad scheme";
      return false;
    }
  }
  for (const char c : address) {
    // Without the cast a UTF-8 byte above 127 would be negative where char is signed, and would
    // count as a control character.
    if (static_cast<unsigned char>(c) <= ' ') {
      problem = "a blank or control character";
      return false;
    }
  }
  return true;
}

std::string QueryOf(const std::string& address) {
  const std::size_t mark = address.find('?');
  if (mark == std::string::npos) return {};
  const std::size_t hash = address.find('#', mark);
  return address.substr(mark + 1, hash == std::string::npos ? std::string::npos : hash - mark - 1);
}

void Share(const std::string& text) { services::ShareSheet::Get().Share({.body = text}); }

}  // namespace

void DeeplinkManager::Init() {
  engine::Log::Info("[Deeplink] Init deeplink manager");
  services::AppLinks& links = services::AppLinks::Get();
  links.OnDeepLinkActivated([](const std::string& address) { OnDeepLinkActivated(address); });
  if (!links.absoluteURL().empty()) {
    engine::Log::Info("[Deeplink] Application.absoluteURL: " + links.absoluteURL());
    OnDeepLinkActivated(links.absoluteURL());
  }
}

void DeeplinkManager::OnDeepLinkActivated(const std::string& address) {
  engine::Log::Info("[Deeplink] Deep link activated: " + address);
  LinkState& s = Links();
  s.lastUrl = address;
  std::string problem;
  if (!IsUri(address, problem)) {
    engine::Log::Warning("[Deeplink] Invalid URI: " + problem);
    return;
  }
  const std::optional<std::string> data = GetQueryParam(address, "data");
  // The colon decides the kind: "42:invite:Nick:1.2.3" is party data, "42" a friend id. An empty
  // value is stored as neither, yet the subscribers still run.
  if (data && data->find(':') != std::string::npos) {
    s.groupInviteData = *data;
    engine::Log::Info("[Deeplink] Group invite data received: " + *data);
  } else if (data && !data->empty()) {
    s.friendID = *data;
    engine::Log::Info("[Deeplink] Friend ID received: " + *data);
  }
  s.onLinkActivated.Emit();
}

std::uint64_t DeeplinkManager::SubscribeLinkActivated(std::function<void()> listener) {
  return Links().onLinkActivated.Subscribe(std::move(listener));
}

void DeeplinkManager::UnsubscribeLinkActivated(std::uint64_t id) { Links().onLinkActivated.Unsubscribe(id); }

void DeeplinkManager::UpdateLink() {
  const std::string& address = services::AppLinks::Get().absoluteURL();
  // Comparing with lastUrl keeps a launch address that was already handled from bringing back data
  // a consumer has cleared.
  if (!address.empty() && address != Links().lastUrl) OnDeepLinkActivated(address);
}

const std::string& DeeplinkManager::FriendID() { return Links().friendID; }
const std::string& DeeplinkManager::GroupInviteData() { return Links().groupInviteData; }

void DeeplinkManager::ClearFriendID() {
  engine::Log::Info("Clear");
  Links().friendID.clear();
}

void DeeplinkManager::ClearGroupInviteData() {
  engine::Log::Info("Clear");
  Links().groupInviteData.clear();
}

void DeeplinkManager::AddMeAsFriend(const std::string& playerName, const std::string& accountId) {
  Share(" Add " + playerName + " as a friend in Velmora!\n" + InviteLinksData::Get().webAddress + kAddFriendPage +
        Encode(accountId));
}

// linkData holds a player's name, which may contain query syntax; encoded, "a+b" goes out as
// "a%2Bb" and GetQueryParam reads it back as "a+b".
void DeeplinkManager::InviteToParty(const std::string& playerName, const std::string& linkData) {
  Share(" Player " + playerName + " invites you to play Velmora together!\n" + InviteLinksData::Get().webAddress +
        kInvitePartyPage + Encode(linkData));
}

std::optional<std::string> DeeplinkManager::GetQueryParam(const std::string& address, const std::string& name) {
  // The split comes before the decoding, so an escaped "%26" inside a value does not cut it in
  // two.
  for (const std::string& piece : CommandText::Split(QueryOf(address), "&")) {
    if (piece.empty()) continue;
    const std::size_t equals = piece.find('=');
    const std::string key = piece.substr(0, equals);
    if (DecodeQueryComponent(key) != name) continue;
    // A piece without "=" is a key with an empty value, which differs from the none returned for a
    // missing key.
    return equals == std::string::npos ? std::string() : DecodeQueryComponent(piece.substr(equals + 1));
  }
  return std::nullopt;
}

std::string DeeplinkManager::DecodeQueryComponent(const std::string& text) {
  std::string blanks = text;
  // Plus signs go first: done after the escapes, a "%2B" that decoded to "+" would turn into a
  // blank.
  for (char& c : blanks) {
    if (c == '+') c = ' ';
  }
  std::string decoded;
  for (std::size_t i = 0; i < blanks.size(); ++i) {
    if (blanks[i] != '%') {
      decoded += blanks[i];
      continue;
    }
    // Both digits must lie inside the text; "%4" at the end gives -1, and the whole text comes
    // back with its escapes unresolved and its plus signs as blanks.
    const int high = i + 2 < blanks.size() ? HexDigit(blanks[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(blanks[i + 2]) : -1;
    if (low < 0) return blanks;
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

std::string DeeplinkManager::Encode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // The unsigned byte keeps isalnum defined and the shift a table index from 0 to 15; a blank,
    // 0x20, becomes "%20".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

}  // namespace social
