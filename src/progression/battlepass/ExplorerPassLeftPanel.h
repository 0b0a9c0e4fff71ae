#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace progression {

// The main menu's left-hand advert of the explorer pass while it is the current pass, beside the
// pass button, which names the explorer pass and takes its tokens meanwhile; it goes once the
// explorer pass ends. It opens the pass window; its buy button, shown while the explorer pass is not
// bought, asks for the buy panel.
class ExplorerPassLeftPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::GameObject* explorerPassButton() const { return explorerPassButton_.get(); }

  void Start() override;
  void OnButtonClick();
  void OnOpenClick();

 private:
  void OnActivate(bool explorerPass);
  void OnExplorerPassComplete();

  engine::Ref<engine::GameObject> explorerPassButton_;
  core::Subscriptions subs_;
};

}  // namespace progression
