#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/render/Picture.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace core {
class AccountLevelData;
}

namespace hud {

class PerkSlot;

// The main menu's offer to resume a run that did not end: the world's map with the hero's last
// place and the uncovered fog, the hero's health, level, experience and perks. Resuming hands over
// to the run start; giving up credits the run's tokens to the account experience and the hero's
// power and discards the save. A check that offers nothing, and giving up, end with the check-done
// event that releases the rest of the menu.
class ContinuePlayPanel final : public engine::Component {
 public:
  static constexpr int kFogFrame = 3;              // transparent pixels on each side
  static constexpr float kAccountStepsPerLevel = 30.0f;
  // The name the fog image draws the read picture under.
  static constexpr const char* kFogLiveName = "ContinuePlayPanel/fog";

  static void BindWidgets(engine::WidgetTable& t);
  // The player chose to resume.
  static bool IsContinueGame() { return engine::ClientStatic<State>().isContinueClick; }
  // (W + 4) x (H + 4): the picture one pixel in, under a transparent frame of kFogFrame pixels.
  static engine::Picture FrameFog(const engine::Picture& fog);
  // The level map's saved fog picture of that name (FogOfWar::GetPath), framed; none without one.
  static std::optional<engine::Picture> GetFogTexture(const std::string& name);
  // The abandoned run's tokens into the account experience at once, a thirtieth of a level's
  // requirement a step; each level reached is stored and its reward granted, what passes it
  // carries over.
  static void CreditAccountExperience(int tokens, const core::AccountLevelData& levels);
  // A save's run tokens credited as giving up does, without the panel; the account badge follows.
  static void UpdateAccountProgress();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool isShown() const;
  // After two frames: the check-done event, and the panel hides.
  void SendCheckedEvent();
  // The buttons.
  void OnApplyClick();
  void OnCancelClick();

  engine::Text* levelName() const { return levelName_.get(); }
  engine::Text* hp() const { return hp_.get(); }
  engine::Image* hpBar() const { return hpBar_.get(); }
  engine::Text* level() const { return level_.get(); }
  engine::Image* expBar() const { return expBar_.get(); }
  engine::RectTransform* mark() const { return mark_.get(); }
  engine::Image* fog() const { return fog_.get(); }
  const engine::Picture* fogPicture() const { return fogPicture_ ? &*fogPicture_ : nullptr; }
  const std::vector<engine::Ref<PerkSlot>>& perks() const { return perks_; }

 private:
  struct State {
    bool isContinueClick = false;
  };
  static void SetContinueClick(bool click) { engine::ClientStatic<State>().isContinueClick = click; }
  static void CreditRunTokens();
  void Check();
  // False when a saved perk is in neither table.
  bool BuildPerks();
  void ShowMap();
  void ShowHealth();
  void ShowExperience();
  engine::Routine CheckedLater();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Transform> perksContent_;
  engine::Ref<engine::Text> levelName_;
  engine::Ref<engine::Image> mapImage_;
  engine::Ref<engine::RectTransform> markPanel_;
  engine::Ref<engine::RectTransform> mark_;
  engine::Ref<engine::Image> fog_;
  std::optional<engine::Picture> fogPicture_;
  engine::Ref<engine::Image> hpBar_;
  engine::Ref<engine::Text> hp_;
  engine::Ref<engine::Image> expBar_;
  engine::Ref<engine::Text> level_;
  std::vector<engine::Ref<PerkSlot>> perks_;
  bool perksBuilt_ = false;
  engine::Coroutine checked_;
};

}  // namespace hud
