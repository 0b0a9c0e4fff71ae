#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/data/Chest.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// A shop tile for one chest: its name and price; its button opens the chest shop panel on it.
// The tile sells the world data's chest of its type (crystal_common, crystal_rare, crystal_epic, ads).
class TreasureChestSlot : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The scene's setting; the chest is chosen again at once.
  void set_chestType(core::ChestType type);
  core::ChestType chestType() const { return chestType_; }
  const core::Chest* chest() const { return chest_; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  // The widgets of every chest tile; the price is the crystal tiles' own.
  static void BindTile(engine::WidgetTable& t);
  virtual void OnBuyButtonClick();
  // Success opens the tile's chest through the chest opening; anything else does nothing.
  void OnShowFinish(backend::ShowResult result);
  void OnPrefsReady();
  engine::GameObject* buyButton() const { return buyButton_.get(); }
  engine::Text* chestNameText() const { return chestName_.get(); }

  core::ChestType chestType_ = core::ChestType::crystal_common;

 private:
  void OnWorldChanged(const int& world);
  void SetChest();

  const core::Chest* chest_ = nullptr;
  engine::Ref<engine::GameObject> buyButton_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Text> chestName_;
  engine::Ref<engine::Image> icon_;
  core::Subscriptions subs_;
};

}  // namespace shop
