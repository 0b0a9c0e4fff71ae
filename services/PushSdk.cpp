/*
 * Notes the name of each SDK call in order and answers from preset values, so the sequence of
 * calls can be checked afterwards. Setting a listener replaces the earlier one whole.
 */
#include "services/PushSdk.h"

#include "engine/Context.h"

namespace services {

PushSdk& PushSdk::Get() { return engine::ClientStatic<PushSdk>(); }

void PushSdk::SetListener(Listener listener) {
  calls_.emplace_back("set_listener");
  listener_ = std::move(listener);
}

void PushSdk::Initialize() { calls_.emplace_back("initialize"); }
void PushSdk::Start() { calls_.emplace_back("start"); }

std::optional<bool> PushSdk::GetPushState() {
  calls_.emplace_back("get_push_state");
  return pushState_;
}

std::string PushSdk::GetToken() {
  calls_.emplace_back("get_token");
  return "local-push-token";
}

}  // namespace services
