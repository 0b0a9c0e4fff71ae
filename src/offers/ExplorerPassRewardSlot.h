#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace items {
struct Reward;
}

namespace offers::ExplorerPass {

// One summed-up reward of the explorer pass's finish window, shown by its kind; a kind it has no
// look for leaves the slot as authored.
class RewardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetSlot(const items::Reward& reward, const std::string& goldSprite);

  engine::Image* icon() const { return icon_.get(); }
  engine::Image* goldItemImage() const { return goldItemImage_.get(); }
  engine::Image* heroImage() const { return heroImage_.get(); }
  engine::Text* count() const { return count_.get(); }

 private:
  void ShowIcon(const std::string& sprite, int count);

  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> goldItemImage_;
  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Text> count_;
};

}  // namespace offers::ExplorerPass
