#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class InputField;
class LocalizedText;
class WidgetTable;
}  // namespace engine

namespace social {

// The login's name panel: at login an account without a stored name types one, which must keep
// the name rule; an account with a name goes on at once. Either way LoginNameEnteredEvent follows.
class NameEnteringPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void OnLoginEvent();
  void EnterTheText();
  const std::string& inputName() const { return inputName_; }
  engine::InputField* nameField() const { return nameField_.get(); }
  bool isShown() const;
  // The term of the warning shown; empty when none is.
  std::string warning() const;

  void Awake() override;

 private:
  void ShowWarning(const std::string& term);

  engine::Ref<engine::InputField> nameField_;
  engine::Ref<engine::LocalizedText> warningText_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  std::string inputName_;
  std::string warningTerm_;
  core::Subscriptions subs_;
};

}  // namespace social
