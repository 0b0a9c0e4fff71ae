#pragma once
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

// The rename panel: a name input behind a confirmation ("only once"). A confirmed name that keeps
// the name rule is announced with ConfirmNameEvent; outside the tutorial it uses up the rename.
class NameEnteringPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Hide();
  bool isShown() const;
  bool isConfirmShown() const;
  engine::InputField* inputField() const { return inputField_.get(); }

  void Awake() override;

 private:
  void OnChangeNameClick();
  void OnTutorialStart();
  void Yes();
  void No();
  void Confirm();
  void ShowConfirm(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::CanvasGroup> confirmPanelCnavasGroup_;
  engine::Ref<engine::InputField> inputField_;
  engine::Ref<engine::LocalizedText> warningText_;
  core::Subscriptions subs_;
};

}  // namespace social
