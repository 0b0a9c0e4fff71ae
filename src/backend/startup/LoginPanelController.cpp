/*
 * Hands the typed name to the realtime client as nickname, even when empty, but loads HeroPicking
 * only for a non-empty name.
 */
#include "src/backend/startup/LoginPanelController.h"

#include "engine/SceneManager.h"
#include "engine/ui/InputField.h"
#include "realtime/RealtimeClient.h"

namespace backend {

void LoginPanelController::GetLogin() {
  if (!inputField_) return;
  const std::string& name = inputField_->text();
  realtime::RealtimeClient::Get().SetNickName(name);
  if (!name.empty()) engine::SceneManager::Get().LoadScene("HeroPicking");
}

}  // namespace backend
