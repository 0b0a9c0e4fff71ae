#pragma once
#include <string>

#include "engine/Component.h"

namespace social {

// One emoji of the emoji panel: its icon as a button that announces its index when pressed.
class EmojiElement final : public engine::Component {
 public:
  // Makes the icon button on this object.
  void Build(int index, const std::string& icon);
  int index() const { return index_; }
  void OnClick();

 private:
  int index_ = 0;
};

}  // namespace social
