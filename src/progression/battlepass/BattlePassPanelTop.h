#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/CountdownUnits.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace progression {

// The pass window's top bar: the season caption and its time left, the tokens towards the tier
// being filled, and where flying pass tokens land. During a flight the bar follows the tokens; the
// pass itself moves once they have all landed.
class BattlePassPanelTop final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static BattlePassPanelTop* Get();

  void Awake() override;
  void Start() override;

  // Loads the bar from the pass.
  void UpdateProgress();
  // Tokens granted in the menu fly from position into the bar.
  void PlayNewTokensAnimation(int rewardTokensCount, engine::Vector3 position);
  void StartGetTokensAnimation(int tokensGetted, engine::Vector3 spawnPoint, std::function<void()> onSpawnEnd);
  void OnTokenFlyEnd(int price, bool isLast);

  int curTokens() const { return curTokens_; }
  int curTirNumber() const { return curTirNumber_; }

 private:
  void OnDataUpdated();
  void OnLanguageChange();
  void SetSeasonText();
  void ShowExplorerCaption();
  void RestartTimer();
  void WriteTimeLeft();
  void DrawBar(int cost, const char* maxText, bool isMax);
  engine::Routine TimeLeftRoutine();

  engine::Ref<engine::Text> seasonText_;
  engine::Ref<engine::Text> seasonTime_;
  engine::Ref<engine::Text> progressBarText_;
  engine::Ref<engine::Text> progressLevelText_;
  engine::Ref<engine::GameObject> explorerPassText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Transform> tokenPointTransform_;
  int curTokens_ = 0;
  int curTirNumber_ = 0;
  engine::Coroutine timer_;
  shop::CountdownUnits units_;
  core::Subscriptions subs_;
};

}  // namespace progression
