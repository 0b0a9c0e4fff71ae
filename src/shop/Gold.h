#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The gold wallet: the stored amounts "Gold" and "LevelGold" (the gold account level-ups granted and
// the wallet has not banked yet), and the main menu's gold counter, which banks the level gold each
// time the store is ready. Writes are skipped when nothing changes.
class Gold : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static std::int64_t GetCurrentGold();
  static int GetLevelGold();
  static void SetLevelGold(int val);
  // Moves the pending level gold into "Gold" and zeroes it; nothing when none is pending.
  static void BankLevelGold();

  engine::Text* goldText() const { return goldText_.get(); }

  void Awake() override;

 private:
  void OnNetPrefsReady();
  void RefreshText();

  engine::Ref<engine::Text> goldText_;
  core::Subscriptions subs_;
};

}  // namespace shop
