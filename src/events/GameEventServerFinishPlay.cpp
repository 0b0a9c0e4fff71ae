#include "src/events/GameEventServerFinishPlay.h"

#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/startup/LoginController.h"

namespace events {

GameEventServerFinishPlay::GameEventServerFinishPlay(Handler onSuccess, Handler onFailure, std::string eventName,
                                                     int eventNumber, int result)
    : onSuccess_(std::move(onSuccess)),
      onFailure_(std::move(onFailure)),
      eventName_(std::move(eventName)),
      eventNumber_(eventNumber),
      result_(result) {}

void GameEventServerFinishPlay::Set() {
  backend::ClientNetworking* client = backend::LoginController::client();
  if (client == nullptr) {
    engine::Log::Error("finishPlayEvent before login; not sent");
    if (onFailure_) onFailure_();
    return;
  }
  const std::string method = eventName_ == kWinStreakEventName ? "finishPlayWinStreakEvent" : "finishPlayEvent";
  const std::vector<engine::Json> params{backend::LoginController::session(), eventName_, std::to_string(eventNumber_),
                                         result_};
  client->sendRequest(
      method, params,
      [success = onSuccess_, failure = onFailure_](const engine::Json& result) {
        const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
        if (code == 0) {
          engine::Log::Info("FinishPlayEventSuccess");
          if (success) success();
          return;
        }
        engine::Log::Error("Something went wrong in FinishPlayEvent, code: " + code.dump());
        if (failure) failure();
      },
      [failure = onFailure_](int code, const engine::Json& reply) {
        engine::Log::Error("FINISH PLAY EVENT ERROR: Code: " + std::to_string(code) + " Message: " + reply.dump());
        if (failure) failure();
      });
}

}  // namespace events
