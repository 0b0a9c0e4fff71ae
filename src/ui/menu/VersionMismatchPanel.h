#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// Tells the inviter whose game is older when an invitation failed on the versions.
class VersionMismatchPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;
  void Hide();
  bool isShown() const;
  engine::Text* description() const { return description_.get(); }

 private:
  void OnInviteFail(const std::pair<std::string, std::string>& fail);

  engine::Ref<engine::GameObject> window_;
  engine::Ref<engine::Text> description_;
  core::Subscriptions subs_;
};

}  // namespace ui
