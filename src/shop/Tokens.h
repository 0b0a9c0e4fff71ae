#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The two kinds of token: banked ("SimpleTokens", "GoldTokens" in the store) and picked up in runs
// and not banked yet (simple ones on the device, gold ones in the store). The run HUD's counters
// count this client's own pick-ups, simple ones capped per game mode.
class Tokens final : public engine::Component {
 public:
  static constexpr int maxTokensAdventure = 200;
  static constexpr int maxTokensExpedition = 100;
  static constexpr int maxTokensTrials = 100;

  static void BindWidgets(engine::WidgetTable& t);

  static int GetSimpleTokens();
  static void SaveSimpleTokens(int val);
  static void AddSimpleTokens(int n);
  static void ReduceSimpleTokens(int n);
  static int GetSimpleTokensGetted();
  static void SaveSimpleTokensGetted(int val);
  static int GetGoldTokens();
  static void SeveGoldTokens(int val);
  static void AddGoldTokens(int n);
  static void ReduceGoldTokens(int n);
  static int GetGoldTokensGetted();
  // Writes even an unchanged value.
  static void SaveGoldTokensGetted(int val);
  // The older store copy of the unbanked simple tokens.
  static int GetOldTokensSave();
  static void ResetOldTokensSave();
  // The cap on a run's simple tokens that loot and the end of a run apply.
  static int GetMaxTokens();

  // Event points collected in this run.
  static int GetPoints();
  // The run's simple tokens counted so far.
  static int GetCurrentSimpleTokens();
  int GetCurrentGoldTokens() const;
  engine::Text* simpleTokensText() const { return simpleTokens_.get(); }
  engine::Text* goldTokensText() const { return goldTokens_.get(); }

  void Awake() override;

 private:
  void OnSimpleTokensGet(const int& count);
  void OnGoldTokensGet(const int& count);
  void OnCheatSimpleTokensGet(const int& count);
  // In event runs the simple-token counter counts event points, up to the event's cap per run.
  void OnPointsGot(const int& points);

  engine::Ref<engine::Text> simpleTokens_;
  engine::Ref<engine::Text> goldTokens_;
  core::Subscriptions subs_;
};

}  // namespace shop
