#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class LocalizedText;
class WidgetTable;
}  // namespace engine

namespace items {

// A picture with its label; the hero pick's info panel shows the hero's trait in one.
class HeroClassPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void SetHeroInfo(const std::string& sprite, const std::string& term);

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::LocalizedText> localize_;
};

// The shown hero's name label.
class HeroNameInfoPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  engine::LocalizedText* heroName() const { return heroName_.get(); }

 private:
  engine::Ref<engine::LocalizedText> heroName_;
};

}  // namespace items
