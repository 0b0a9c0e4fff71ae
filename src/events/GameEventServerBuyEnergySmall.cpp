#include "src/events/GameEventServerBuyEnergySmall.h"

#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/startup/LoginController.h"

namespace events {

GameEventServerBuyEnergySmall::GameEventServerBuyEnergySmall(Handler onSuccess, Handler onFailure,
                                                             std::string eventName, int eventNumber)
    : onSuccess_(std::move(onSuccess)),
      onFailure_(std::move(onFailure)),
      eventName_(std::move(eventName)),
      eventNumber_(eventNumber) {}

void GameEventServerBuyEnergySmall::Set() {
  backend::ClientNetworking* client = backend::LoginController::client();
  if (client == nullptr) {
    engine::Log::Error("buyEnergySmall before login; not sent");
    if (onFailure_) onFailure_();
    return;
  }
  const std::vector<engine::Json> params{backend::LoginController::session(), eventName_, std::to_string(eventNumber_)};
  client->sendRequest(
      "buyEnergySmall", params,
      [success = onSuccess_, failure = onFailure_](const engine::Json& result) {
        const bool accepted = result.is_object() && result.value("code", engine::Json()) == 0;
        if (!accepted) engine::Log::Error("buyEnergySmall refused: " + result.dump());
        const Handler& handler = accepted ? success : failure;
        if (handler) handler();
      },
      [failure = onFailure_](int code, const engine::Json& reply) {
        engine::Log::Error("buyEnergySmall failed (" + std::to_string(code) + "): " + reply.dump());
        if (failure) failure();
      });
}

}  // namespace events
