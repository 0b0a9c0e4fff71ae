#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "src/backend/account/LinkRequestWatch.h"

namespace engine {
class Button;
class Text;
class WidgetTable;
}  // namespace engine

namespace backend {

// Offered when a link from the settings finds the platform account already owning a game account:
// keep this device's progress (the platform account is moved onto it) or take the platform
// account's progress (log out and restart from build index 0).
class ChooseAccountPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetID(std::string text);
  const std::string& ID() const { return ID_; }
  void Open();
  // Seconds the relink or logout may go unanswered before the connection-problem panel shows.
  void set_answerWait(float seconds) { watch_.answerWait = seconds; }

  engine::GameObject* content() const { return content_.get(); }
  engine::Button* chooseThisDeviceButton() const { return chooseThisDeviceButton_.get(); }
  engine::Button* loadProgressButton() const { return loadProgressButton_.get(); }
  engine::Button* closeButton() const { return closeButton_.get(); }
  engine::Text* description() const { return description_.get(); }

  void Awake() override;

 private:
  void ChooseThisDevice();
  void LoadProgress();
  void Close();
  void SendRelink(unsigned request);
  void SendLogout(unsigned request);
  void OnRelinkSuccess(const engine::Json& result);
  void OnRelinkFailure(int code, const engine::Json& reply);
  void OnLogout(const engine::Json& result);
  engine::Routine WaitAndLogout();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Button> chooseThisDeviceButton_;
  engine::Ref<engine::Button> loadProgressButton_;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<engine::Text> description_;
  std::string ID_;
  LinkRequestWatch watch_{*this};
};

}  // namespace backend
