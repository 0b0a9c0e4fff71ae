/*
 * Takes delivered values in two steps: Deliver stores them and notifies the listener, and
 * ApplyReceived merges them into the active configuration. Deliver does not apply anything itself.
 */
#include "services/RemoteConfigSdk.h"

#include "engine/Context.h"

namespace services {

RemoteConfigSdk& RemoteConfigSdk::Get() { return engine::ClientStatic<RemoteConfigSdk>(); }

const char* RemoteConfigSdk::ResultName(ReceiveResult result) {
  switch (result) {
    case ReceiveResult::Failure: return "Failure";
    case ReceiveResult::Success: return "Success";
    case ReceiveResult::Empty: return "Empty";
  }
  return "Failure";
}

void RemoteConfigSdk::SetListener(Listener listener) {
  calls_.emplace_back("set_listener");
  listener_ = std::move(listener);
}

void RemoteConfigSdk::ApplyReceived() {
  calls_.emplace_back("apply");
  if (!config_) config_ = engine::Json::object();
  // Merges key by key: {a:1, b:2} with {b:3} received becomes {a:1, b:3}.
  for (const auto& [key, value] : received_.items()) (*config_)[key] = value;
}

void RemoteConfigSdk::Deliver(const engine::Json& values) {
  calls_.emplace_back("deliver");
  // An empty delivery leaves the values received earlier in place.
  if (!values.is_object() || values.empty()) {
    if (listener_.onReceived) listener_.onReceived(ReceiveResult::Empty);
    return;
  }
  // Stored before the callbacks run, so a listener that calls ApplyReceived from one of them gets
  // the new values.
  received_ = values;
  if (listener_.onReceived) listener_.onReceived(ReceiveResult::Success);
  if (listener_.onPrepareToChange) listener_.onPrepareToChange();
  std::vector<std::string> keys;
  for (const auto& [key, value] : values.items()) keys.push_back(key);
  if (listener_.onChanged) listener_.onChanged(keys);
}

}  // namespace services
