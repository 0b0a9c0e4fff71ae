#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct Chest;
}
namespace engine {
class Button;
class DataReader;
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace shop {

struct ConsoleTokens;
class TokenChestAnimation;
class TokenChestNotification;

// The chests the two tiles sell (data/rewards/TokenChests.json), by chest file name.
struct TokenChestNames {
  std::string chest;
  std::string firstChest;  // the common tile's until the tutorial is passed
  std::string goldChest;

  static const TokenChestNames& Get();
  static TokenChestNames FromData(const engine::DataReader& reader);
};

// A main menu tile that turns banked tokens into a chest: the common tile sells for simple
// tokens ("SimpleTokens"), the gold tile for gold tokens ("GoldTokens"). Back from a run, the
// common tile banks the run's tokens, flies them into its counter and hands over to the gold tile.
class TokensChestSlot final : public engine::Component {
 public:
  static constexpr int tokensCount = 15;   // the most icons one banking flies
  static constexpr int tokenPrice = 5;     // an icon's value in the usual case
  static constexpr float spawnDelay = 0.03f;
  static constexpr float tokensAnimationDelay = 1.0f;
  static constexpr float goldFollowDelay = 0.5f;

  static void BindWidgets(engine::WidgetTable& t);
  // The common tile and the gold tile side by side under parent, their flying icons under parent's
  // parent (the parent may lay its children out); the common one first.
  static std::vector<TokensChestSlot*> BuildPair(engine::Transform* parent);
  // The icons' values of a fly-in of count tokens; they add up to count.
  static std::vector<int> SplitTokens(int count);
  // Developer tools: the common tile offers the first chest once.
  static void SetFirstCheatChest(bool value);

  void Setup(bool goldTokens, TokensChestSlot* goldChest, engine::Transform* canvas);
  void Awake() override;
  void OnDestroy() override;

  void OnBuyButtonClick();
  bool HasNewTokens() const;
  void StartGetTokensAnimation();
  // The price of the chest this tile opens now.
  int Price() const;
  const core::Chest* CurrentChest() const;

  bool goldTokens() const { return goldTokens_; }
  int curTokens() const { return curTokens_; }
  engine::Text* tokensCountText() const { return tokensCountText_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }
  bool brightShown() const;
  TokenChestAnimation* chestAnimation() const { return chestAnimation_.get(); }
  TokenChestNotification* notification() const { return notification_.get(); }
  // Icons in the air now.
  int flyingTokens() const { return flying_; }
  // The resumed-run check is done and this visit's banking has not run yet.
  bool bankPending() const { return bankPending_; }

 private:
  void Bank();
  void OnPrefsReady();
  void OnContinuePlayPanelChecked();
  void OnAddTokensFromConsole(const ConsoleTokens& tokens);
  void OnTokenLanded(int value, bool isLast);
  void Refresh();
  void FollowWithGold();
  engine::Routine ShowBankAfterCheck();
  engine::Routine FlyIn(int count);
  engine::Routine GoldAfter(float delay);

  bool goldTokens_ = false;
  const core::Chest* chest_ = nullptr;
  const core::Chest* firstChest_ = nullptr;
  engine::Ref<TokensChestSlot> goldChest_;
  int curTokens_ = 0;
  int flying_ = 0;
  bool bankPending_ = false;
  engine::Ref<engine::Text> tokensCountText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::GameObject> brightBg_;
  engine::Ref<engine::Image> chestIcon_;
  engine::Ref<TokenChestAnimation> chestAnimation_;
  engine::Ref<TokenChestNotification> notification_;
  engine::Ref<engine::Transform> spawnPoint_;
  engine::Ref<engine::Transform> tokenPoint_;
  engine::Ref<engine::Transform> canvas_;
  engine::Rng scatter_;
  core::Subscriptions subs_;
};

}  // namespace shop
