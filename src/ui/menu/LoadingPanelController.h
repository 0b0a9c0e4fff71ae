#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

class LoadingPanel;
struct LoadingArt;

// The loading screen kept across scenes: the world's or mode's art, the level or map name, the mode
// caption or the expedition's level and stage, the party tip and the spinner. The scene fader shows
// and hides it while it fades.
class LoadingPanelController final : public engine::Component {
 public:
  // The picture a level's "levelImage" names: a sprite the styles know; empty when it names none.
  struct LevelLoadImage {
    std::string sprite;
    static LevelLoadImage Of(const std::string& levelImage);
  };

  static void BindWidgets(engine::WidgetTable& t);
  static LoadingPanelController* Get();

  void Awake() override;

  // Fills the screen for the current mode and shows it connecting.
  void ShowConnectionScreen();
  // The loading state, with the tip hidden.
  void ShowLoadingScreen();
  // The background picture, then its panel (the flag changes nothing).
  void SetActive(bool active);
  void Hide();
  void ShowTutorScreen();
  void ShowGroupTip();

  LoadingPanel* loadingPanel() const { return loadingPanel_.get(); }
  engine::Image* loadingImage() const { return loadingImage_.get(); }
  engine::Image* loadingImageBg() const { return loadingImageBg_.get(); }
  engine::Text* levelName() const { return levelName_.get(); }
  engine::Text* tip() const { return tip_.get(); }
  engine::Text* expeditionLevel() const { return expeditionLevel_.get(); }
  engine::Text* expeditionStage() const { return expeditionStage_.get(); }
  // Whether any part of the screen shows.
  bool AnyShown() const;

 private:
  void SetCaptions(bool hard, bool adventure, bool time, bool survival, bool trials);
  void SetExpeditionTexts(bool shown);
  void SetArt(const std::string& sprite);
  void ShowSurvivalArt(const LoadingArt& art);
  void SetName(const std::string& term);
  void FillWorld();
  void UpdateTip();

  engine::Ref<LoadingPanel> loadingPanel_;
  engine::Ref<engine::GameObject> tutorScreen_;
  engine::Ref<engine::GameObject> spinnerPanel_;
  engine::Ref<engine::GameObject> loadingBgPanel_;
  engine::Ref<engine::Image> loadingImageBg_;
  engine::Ref<engine::Image> loadingImage_;
  engine::Ref<engine::Text> levelName_;
  engine::Ref<engine::GameObject> levelModeHardText_;
  engine::Ref<engine::GameObject> levelModeAdventureText_;
  engine::Ref<engine::GameObject> levelModeTimeText_;
  engine::Ref<engine::GameObject> levelModeSurvivalText_;
  engine::Ref<engine::GameObject> levelModeTrialsText_;
  engine::Ref<engine::Text> expeditionLevel_;
  engine::Ref<engine::Text> expeditionLevelBg_;
  engine::Ref<engine::Text> expeditionStage_;
  engine::Ref<engine::Text> expeditionStageBg_;
  engine::Ref<engine::Text> tip_;
};

}  // namespace ui
