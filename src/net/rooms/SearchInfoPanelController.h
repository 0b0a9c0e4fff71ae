#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace net {

// The room search's panel: the state text and a running timer.
class SearchInfoPanelController final : public engine::Component {
 public:
  void SetGameSearchText();
  void SetGameFoundText();
  // The start term followed by one space.
  void SetGameStartText();
  // "m:ss"; 75 shows 1:15.
  void ShowTimer(float seconds);
  void SetTimerText(const std::string& text);
  static std::string GetTranslate(const std::string& term);

 private:
  void SetPanelText(std::string text);
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> panelText_;
  std::string gameSearchLocalizeKey_;
  std::string gameFoundLocalizeKey_;
  std::string gameStartLocalizeKey_;
};

}  // namespace net
