#pragma once
#include <cstddef>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class LocalizedText;
class Text;
class WidgetTable;
}  // namespace engine

namespace backend {

// The loading screen: a bar and a percentage over the links of the start-up's readiness chain,
// the link being waited on, and the game's version.
class LoadingScreenPanel final : public engine::Component {
 public:
  static constexpr std::size_t kSteps = 8;
  static void BindWidgets(engine::WidgetTable& t);

  // The chain's links reached so far, 0..kSteps.
  std::size_t reached() const { return reached_; }

  void Awake() override;

 private:
  // Later passes skip links, so a link counts the ones before it as done.
  template <std::size_t Step>
  void Reach() {
    Show(Step + 1);
  }
  void Show(std::size_t reached);

  engine::Ref<engine::Image> bar_;
  engine::Ref<engine::Text> percent_;
  engine::Ref<engine::LocalizedText> step_;
  engine::Ref<engine::Text> version_;
  std::size_t reached_ = 0;
  core::Subscriptions subs_;
};

}  // namespace backend
