#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace shop {

class ChestItemInfo;
struct GotItem;

// A pop-up with one received item; its close runs the follow-up a reward flow left for it.
class GotItemPanel final : public engine::Component {
 public:
  // Run once on the next close, then cleared.
  static std::function<void()> onFinish;

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }
  void Hide();

  bool shown() const;
  bool closeEnabled() const;
  ChestItemInfo* itemInfo() const { return itemInfo_.get(); }

 private:
  void OnGotItem(const GotItem& got);
  void OnAnimationEnd();
  void Show();

  engine::Ref<ChestItemInfo> itemInfo_;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::Button> closeButton_;
  core::Subscriptions subs_;
};

}  // namespace shop
