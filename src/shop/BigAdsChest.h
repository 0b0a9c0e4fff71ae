#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct Chest;
}
namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The shop tile of the big ads chest: the watched advertisements out of 10 and, from 10 on, a
// claim that opens the chest and takes 10 off the count.
class BigAdsChest final : public engine::Component {
 public:
  static constexpr const char* kChestName = "BigAdsChest";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  bool claimShown() const;
  const core::Chest* chest() const { return chest_; }

 private:
  void Refresh();
  void OnClick();

  const core::Chest* chest_ = nullptr;
  engine::Ref<engine::GameObject> claimButton_;
  engine::Ref<engine::GameObject> progress_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> progressVal_;
  core::Subscriptions subs_;
};

}  // namespace shop
