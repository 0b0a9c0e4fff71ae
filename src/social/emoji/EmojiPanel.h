#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace social {

class EmojiElement;

// The run HUD's emoji button: it opens a row with an element for each emoji of EmojiMap; a pick
// closes the row again.
class EmojiPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Toggle();
  bool isOpen() const;
  // The row's elements, in EmojiMap's order.
  EmojiElement* Element(int index) const;

 private:
  void OnEmojiSelect(const int& index);

  engine::Ref<engine::GameObject> list_;
  engine::Ref<engine::GameObject> icons_;
  core::Subscriptions subs_;
};

}  // namespace social
