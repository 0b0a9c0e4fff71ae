/*
 * Declares the deletion dialog, whose widgets are bound by path, whose opening comes from an event
 * and whose closing is a matter of CanvasGroup state, not of destroying the object.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
// Names are enough for the pointers and Refs below; the full types are included by the .cpp.
class Button;
class CanvasGroup;
class InputField;
class WidgetTable;
}  // namespace engine

namespace backend {

// Account deletion in two steps: a description, then a confirmation that asks the player to type
// "delete". The server's success wipes every device-local setting and quits.
class DeleteAccountPanel final : public engine::Component {
 public:
  // Compared as it stands with the typed text, case included. A prompt that names another word
  // would leave the player unable to confirm.
  static constexpr const char* confirmText = "delete";

  static void BindWidgets(engine::WidgetTable& t);

  // Show only reveals the panel; which window is visible is set by the event handler before it
  // calls this.
  void Show();
  void Hide();

  engine::InputField* inputField() const { return inputField_.get(); }
  engine::Button* deleteAccountButton() const { return deleteAccountButton_.get(); }
  engine::Button* confirmButton() const { return confirmButton_.get(); }
  engine::Button* closeButtonInDescription() const { return closeButtonInDescription_.get(); }
  engine::Button* closeButtonInConfirmation() const { return closeButtonInConfirmation_.get(); }
  engine::GameObject* descriptionWindow() const { return descriptionWindow_.get(); }
  engine::GameObject* confirmationWindow() const { return confirmationWindow_.get(); }
  engine::GameObject* waitingPanel() const { return waitingPanel_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

  // Needs the widgets bound already, because it hides the panel through canvasGroup_ at once.
  void Awake() override;

 private:
  void OnDeleteAccountButtonClick();
  void ShowConfirmation();
  void Confirm();
  // Receives refusals as well as success; the code in the reply decides.
  void OnDeleteReply(const engine::Json& result);
  void OnDeleteError();

  engine::Ref<engine::InputField> inputField_;
  engine::Ref<engine::Button> deleteAccountButton_;
  engine::Ref<engine::Button> confirmButton_;
  engine::Ref<engine::Button> closeButtonInDescription_;
  engine::Ref<engine::Button> closeButtonInConfirmation_;
  engine::Ref<engine::GameObject> descriptionWindow_;
  engine::Ref<engine::GameObject> confirmationWindow_;
  engine::Ref<engine::GameObject> waitingPanel_;
  // Show and Hide use it without a null test.
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

}  // namespace backend
