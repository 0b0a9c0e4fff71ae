#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace backend {

// Blocks the start-up with an update panel while the game is older than the server's minimum.
class CheckVersionPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static bool IsDifferentVersions();
  // "major.minor.patch" as three whole numbers; none when malformed.
  static std::optional<std::array<long long, 3>> ParseVersion(std::string_view text);

  void SetUrls(std::string url, std::string urlIos);
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  engine::Button* downloadButton() const { return downloadButton_.get(); }

  void Awake() override;

 private:
  void OnGameConfigLoaded();
  void SetShown(bool shown);
  void OnDownload();

  std::string url_;
  std::string urlIos_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Button> downloadButton_;
  core::Subscriptions subs_;
};

}  // namespace backend
