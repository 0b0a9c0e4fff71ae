#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}

namespace ui {

// The player's talent tokens (the store's "tokensCount"), shown again whenever they change.
class TokensViewer final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void OnDestroy() override;

  void OnTokensCountChange();
  engine::Text* tokensCountText() const { return tokensCountText_.get(); }

 private:
  engine::Ref<engine::Text> tokensCountText_;
  core::Subscriptions subs_;
};

}  // namespace ui
