#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/ItemEnums.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

// One rank band's row of an event's rules: its rank label and the rewards the band pays. The
// rules panel fills it.
class GameEventRewardPackSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  std::string goldRankSprite = "RankGold";
  std::string silverRankSprite = "RankSilver";
  std::string bronzeRankSprite = "RankBronze";
  std::string goldtItemIcon = "ItemGold";
  std::string epicItemIcon = "ItemEpic";
  std::string rareItemIcon = "ItemRare";
  std::string commonItemIcon = "ItemCommon";

  engine::Image& rankImage() const { return *rankImage_; }
  engine::Text& rankText() const { return *rankText_; }
  engine::GameObject& heroCopiesSlot() const { return *heroCopiesSlot_; }
  engine::Text& heroCopiesText() const { return *heroCopiesText_; }
  engine::GameObject& randomItemSlot() const { return *randomItemSlot_; }
  engine::Image& itemIcon() const { return *itemIcon_; }
  engine::GameObject& goldSlot() const { return *goldSlot_; }
  engine::Text& goldText() const { return *goldText_; }
  engine::GameObject& crystalsSlot() const { return *crystalsSlot_; }
  engine::Text& crystalsText() const { return *crystalsText_; }
  engine::GameObject& ingotsSlot() const { return *ingotsSlot_; }
  engine::Text& ingotsText() const { return *ingotsText_; }

  // The item picture of a pack's item quality; none for legendary and none, whose item is not shown.
  static const std::string* ItemIcon(core::ItemQuality quality, const std::string& gold, const std::string& epic,
                                     const std::string& rare, const std::string& common);

 private:
  engine::Ref<engine::GameObject> heroCopiesSlot_;
  engine::Ref<engine::GameObject> randomItemSlot_;
  engine::Ref<engine::GameObject> goldSlot_;
  engine::Ref<engine::GameObject> crystalsSlot_;
  engine::Ref<engine::GameObject> ingotsSlot_;
  engine::Ref<engine::Image> rankImage_;
  engine::Ref<engine::Text> rankText_;
  engine::Ref<engine::Text> heroCopiesText_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::Text> crystalsText_;
  engine::Ref<engine::Text> ingotsText_;
};

}  // namespace events
