#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// One world's card in the world strip: its picture, number and name, lock and reward share.
class MapElement final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Init(int worldNum, const std::string& sprite);
  // "3. Name" for world index 2.
  void SetWorldName(const std::string& translatedName);
  // The term's "[N]" becomes the percentage, coloured with the rest of the sentence; an empty term
  // empties the line.
  void SetRewardDescription(const std::string& term, int percentage);
  void SetBlock(bool block);
  void set_rewardVal(int value) { rewardVal_ = value; }
  // Shown: opaque, pointer-blocking and interactable; hidden: none of these.
  void SetShown(bool shown);
  void SetAlpha(float alpha);

  bool isBlock() const { return isBlock_; }
  int rewardVal() const { return rewardVal_; }
  int worldNum() const { return worldNum_; }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  const std::string& levelName() const;
  const std::string& rewardDescription() const;

 private:
  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Text> levelName_;
  engine::Ref<engine::Text> rewardDescription_;
  engine::Ref<engine::GameObject> locker_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  bool isBlock_ = false;
  int rewardVal_ = 0;
  int worldNum_ = 0;
};

}  // namespace ui
