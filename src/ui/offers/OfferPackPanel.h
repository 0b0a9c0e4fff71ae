#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace offers {
struct OfferPack;
}

namespace ui {

// One pack of a timed pack offer: up to four rewards (picture and count), its free or buy button
// and the lock shown while the pack before it is not taken. Its button calls onTake.
class OfferPackPanel final : public engine::Component {
 public:
  static constexpr std::size_t kSlots = 4;

  static void BindWidgets(engine::WidgetTable& t);

  std::function<void()> onTake;

  void Awake() override;

  void SetPack(const offers::OfferPack& pack);
  // A taken pack shows no button and no lock; a locked one shows its button, not pressable.
  void SetState(bool taken, bool locked);
  void HideButtons();
  // Where reward i flies from.
  std::vector<engine::Ref<engine::Transform>> Points() const;

  engine::GameObject* buyButton() const { return buyButton_.get(); }
  engine::GameObject* freeButton() const { return freeButton_.get(); }
  engine::GameObject* locker() const { return locker_.get(); }
  engine::Text* price() const { return price_.get(); }
  engine::Text* count(std::size_t slot) const { return counts_[slot].get(); }

 private:
  void OnButtonClick();

  engine::Ref<engine::Transform> rewards_;
  std::array<engine::Ref<engine::GameObject>, kSlots> slots_;
  std::array<engine::Ref<engine::Image>, kSlots> icons_;
  std::array<engine::Ref<engine::Text>, kSlots> counts_;
  engine::Ref<engine::GameObject> buyButton_;
  engine::Ref<engine::GameObject> freeButton_;
  engine::Ref<engine::GameObject> locker_;
  engine::Ref<engine::Text> price_;
  bool isFree_ = false;
};

}  // namespace ui
