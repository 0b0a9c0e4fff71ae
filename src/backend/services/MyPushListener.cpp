/*
 * Builds the five callbacks of a push listener; they write to the info log and change no state.
 */
#include "src/backend/services/MyPushListener.h"

#include "engine/Log.h"

namespace backend {

// The lambdas fill Listener by position, so their order must follow its declaration. They capture
// nothing, so the listener does not depend on the lifetime of any object here.
services::PushSdk::Listener MyPushListener::Create() {
  return services::PushSdk::Listener{
      // The registration id identifies the device: not logged.
      [](const std::string&) { engine::Log::Info("OnPushServiceRegistrationSuccessful"); },
      [](const std::string& error) { engine::Log::Info("OnPushServiceRegistrationFailed: " + error); },
      [](const std::string& message) { engine::Log::Info("OnPushNotificationReceived: " + message); },
      [](const std::string& message, const std::string& button) {
        engine::Log::Info("OnPushNotificationOpened. Message: " + message + ". Action button: " + button);
        engine::Log::Info(message);
        engine::Log::Info(button);
      },
      [](const std::string& message) { engine::Log::Info("OnInvisibleNotificationReceived: " + message); }};
}

}  // namespace backend
