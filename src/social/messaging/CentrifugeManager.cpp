/*
 * Brings the player online at the messaging server and tries again after a loss. The A/B event
 * starts ConnectToChat, which asks the game server for a token; AuthCentResponce checks the reply,
 * creates the client on first use and connects it. The client's callbacks then keep isOnline_ up
 * to date, and a disconnection starts a Reconnecting loop that repeats the whole path, token
 * included. The client is held in static state outside the component, so the static SendCommand
 * needs no instance.
 */
#include "src/social/messaging/CentrifugeManager.h"

#include <memory>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/messaging/CentrifugeChatClient.h"
#include "src/social/messaging/CentrifugeEvents.h"
#include "src/social/messaging/MessagingServerAddress.h"

namespace social {

namespace {

// ConnectToChat does not wait for its reply, so this is also the time an attempt has to get online
// before the next one replaces its socket.
constexpr float kReconnectSeconds = 6.0f;

struct CentrifugeClientState {
  std::unique_ptr<CentrifugeChatClient> client;
};

CentrifugeClientState& CentrifugeStateOf() { return engine::ClientStatic<CentrifugeClientState>(); }

// Either source is enough: a login marked as test, or the A/B configuration. A missing login or
// configuration counts as no.
bool UsesTestServer() {
  if (const backend::LoginController* login = engine::Singleton<backend::LoginController>::Get(); login && login->isTest()) {
    return true;
  }
  const std::optional<engine::Json>& config = backend::ABTestManager::GetCentrifugeConfig();
  if (!config || !config->contains("useTestServer")) return false;
  const engine::Json& flag = (*config)["useTestServer"];
  // Only the integer 1 switches it on; true, "1" and 1.0 do not.
  return flag.is_number_integer() && flag.get<std::int64_t>() == 1;
}

}  // namespace

void CentrifugeManager::SendCommand(const std::string& receiver, const std::string& command, const std::string& data) {
  CentrifugeChatClient* client = CentrifugeStateOf().client.get();
  if (!client) return;
  // "invite" with data "42" goes out as "invite|42"; without data it is plain "invite", with no
  // trailing bar.
  client->SendPrivateMesage(receiver, data.empty() ? command : command + "|" + data);
}

const CentrifugeChatClient* CentrifugeManager::chatClient() { return CentrifugeStateOf().client.get(); }

void CentrifugeManager::SetAddresses(std::string chatAddress, std::string chatAddressTest) {
  chatAddress_ = std::move(chatAddress);
  chatAddressTest_ = std::move(chatAddressTest);
}

void CentrifugeManager::Awake() {
  isInstance_ = engine::Singleton<CentrifugeManager>::KeepFirst(*this);
  // A later copy stops here without subscribing, so the A/B event starts one connection and not
  // one per copy.
  if (!isInstance_) return;
  const auto& address = engine::Singleton<MessagingServerAddress>::Get();
  if (chatAddress_.empty()) chatAddress_ = address.url();
  if (chatAddressTest_.empty()) chatAddressTest_ = address.urlTest();
  subs_.Add<backend::OnABTestsReadyEvent>(this, &CentrifugeManager::OnABTestsReady);
}

void CentrifugeManager::OnDestroy() {
  // Without this check, destroying a later copy would cut the surviving component off from the
  // client's callbacks.
  if (!isInstance_) return;
  if (CentrifugeChatClient* client = CentrifugeStateOf().client.get()) client->ClearCallbacks();
}

void CentrifugeManager::OnABTestsReady() {
  if (!isOnline_) ConnectToChat();
}

void CentrifugeManager::ConnectToChat() {
  // The login of this build is made after this component, so its test flag is read here.
  if (UsesTestServer()) chatAddress_ = chatAddressTest_;
  engine::Log::Info("Auth cent for chat");
  backend::ClientNetworking* rpc = backend::LoginController::client();
  if (!rpc) {
    engine::Log::Error("Auth cent for chat: no game server client yet");
    return;
  }
  // The reply can come after this component is destroyed; the Ref then gives null and the reply is
  // dropped, where a captured this would dangle.
  const engine::Ref<CentrifugeManager> self(this);
  rpc->sendRequest(
      "authCent", {backend::LoginController::session(), backend::NetworkPrefs::accountID()},
      [self](const engine::Json& result) {
        if (CentrifugeManager* manager = self.get()) manager->AuthCentResponce(result);
      },
      [self](int code, const engine::Json& error) {
        if (CentrifugeManager* manager = self.get()) manager->Error(code, error);
      });
}

void CentrifugeManager::AuthCentResponce(const engine::Json& result) {
  if (!result.contains("code") || !result["code"].is_number_integer()) {
    engine::Log::Error("Centrifuge AuthCent: a reply without an integer \"code\": " + result.dump());
    return;
  }
  const std::int64_t code = result["code"].get<std::int64_t>();
  engine::Log::Info("Centrifuge AuthCent Success, code: " + std::to_string(code));
  // Only code 0 comes with a usable token; any other ends this attempt here.
  if (code != 0) {
    engine::Log::Info("Something went wrong");
    return;
  }
  if (!result.contains("data") || !result["data"].is_string()) {
    engine::Log::Error("Centrifuge AuthCent: the token is not a text: " + result.dump());
    return;
  }
  std::unique_ptr<CentrifugeChatClient>& client = CentrifugeStateOf().client;
  // Later tokens reuse the same client, which keeps its callbacks and its running request ids;
  // only its socket is replaced by Connect.
  if (!client) {
    client = std::make_unique<CentrifugeChatClient>();
    const engine::Ref<CentrifugeManager> self(this);
    client->SetCallbacks({
        .onConnect = [self] { if (CentrifugeManager* m = self.get()) m->OnConnectToCentrifuge(); },
        .onDisconnect = [self] { if (CentrifugeManager* m = self.get()) m->OnDisconnectedFromCentrifuge(); },
        .onPrivateMessage =
            [](const std::string& sender, const std::string& text) {
              core::GlobalEventManager::Get().GetEvent<OnCentrifugePrivateMessageGetEvent>().Publish({sender, text});
            },
    });
  }
  client->Connect(chatAddress_, result["data"].get<std::string>());
  core::GlobalEventManager::Get().GetEvent<OnConnectToCetrifugeEvent>().Publish();
}

// Only logs. If Reconnecting is running, its next turn asks for a token again.
void CentrifugeManager::Error(int code, const engine::Json& error) {
  engine::Log::Info("Error: " + std::to_string(code));
  engine::Log::Info("Message: " + error.dump());
}

void CentrifugeManager::OnConnectToCentrifuge() {
  engine::Log::Info("OnConnectToCentrifuge");
  isOnline_ = true;
}

void CentrifugeManager::OnDisconnectedFromCentrifuge() {
  engine::Log::Info("Disconnected from centrifuge");
  isOnline_ = false;
  // Failed attempts report a disconnection too, so without this check each of them would start one
  // more loop beside the running one.
  if (!reconnecting_) reconnecting_ = StartCoroutine(Reconnecting());
}

engine::Routine CentrifugeManager::Reconnecting() {
  // If the connection comes up and is lost again during the wait, the loop sees isOnline_ false
  // and simply goes on.
  while (!isOnline_) {
    ConnectToChat();
    co_await engine::WaitForSeconds{kReconnectSeconds};
  }
  // Lets the next disconnection start a new loop; a handle left here would block it.
  reconnecting_ = {};
}

}  // namespace social
