#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace items {

// The one-time payout for an account's legacy items, a step of the season update: shows the item
// resource the converter worked out and, on the get button, adds it as item resource and again as
// gold in one write, then hands on to the new season. With nothing to pay it hands on at once.
// A write that fails is retried after growing waits; after the last the block lifts, the window
// says so and the write is tried again when the store is next ready.
class OldItemsConvertPanel final : public engine::Component {
 public:
  static constexpr int kAttempts = 3;
  static constexpr float kFirstRetrySeconds = 1;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void OnGetClick();
  bool isShown() const;

 private:
  void OnSeasonUpdate();
  void OnStoreReady();
  engine::Routine SaveCheck();
  void SaveConversion();
  void OnConversionSaved();
  void SendPayout(int resource, std::vector<engine::Json> values);
  void OnPaid(int resource);
  void Retry(std::function<void()> attempt);
  engine::Routine RetryLater(float seconds);
  void SetWindow(bool shown);

  int failures_ = 0;
  std::function<void()> pending_;  // the write to try again
  engine::Coroutine retry_;
  engine::Ref<engine::GameObject> blackBg_;
  engine::Ref<engine::GameObject> window_;
  engine::Ref<engine::Text> resourceText_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::GameObject> failText_;
  engine::Ref<ui::SButton> getButton_;
  core::Subscriptions subs_;
};

}  // namespace items
