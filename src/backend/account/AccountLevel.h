#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace core {
class AccountLevelData;
struct ProgressReward;
}

namespace backend {

// The account level: the level index ("AccountLevel") and the progress inside it
// ("AccountProgressValue", written "0.00") in the account's store, and the level badge.
class AccountLevel final : public engine::Component {
 public:
  // Main thread, store loaded.
  static int GetCurLevel();
  // 0 when missing or not a number; not cached.
  static float GetCurProgress();
  static void SetCurLevel(int val);
  static void SetCurProgress(float val);
  // Refreshes the live badge, then publishes OnAccountLevelUpdateEvent.
  static void UpdateAccountLevel();
  // A reached level's reward: its gold to "LevelGold", its crystals to the earned ones.
  static void GrantLevelReward(const core::ProgressReward& reward);
  // The live badge's progress over its level's requirement; 0 when no badge lives.
  static float GetProgressFillValue();

  // Set with the scene; the shipped table when no other is set.
  engine::Text* levelText() const { return levelText_.get(); }
  void SetLevelText(engine::Text* text);
  engine::Image* bar() const { return bar_.get(); }
  void SetBar(engine::Image* bar);
  void SetLevelData(const core::AccountLevelData& data) { levelData_ = &data; }

  void Awake() override;
  void OnDestroy() override;

  // Refresh: read the level and progress, then render.
  void UpdateLevel();
  float curProgress() const { return curProgress_; }

 private:
  const core::AccountLevelData& LevelData() const;
  void Render();
  void OnLanguageChange();
  void OnPrefsReady(const core::Untyped&);
  void OnChooseOldSave(const core::Untyped&);

  const core::AccountLevelData* levelData_ = nullptr;
  float curProgress_ = 0;
  // The size tag of the level text: re-rendered texts after a language change use another.
  int textSize_ = 25;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Image> bar_;
  core::Subscriptions subs_;
};

}  // namespace backend
