#pragma once
#include <string>
#include <utility>

#include "engine/render/WorldLabel.h"

namespace dungeon {

// What the dark trader says while it talks, drawn over its head in the player's language: its
// lesson's line, or the one it gives a hero it has nothing to teach.
class DarkTraderSpeech final : public engine::WorldLabel {
 public:
  static constexpr float kHeight = 2.5f;

  // Localisation terms.
  void SetLines(std::string lesson, std::string noLesson) {
    lesson_ = std::move(lesson);
    noLesson_ = std::move(noLesson);
  }
  void SetTaught(bool taught) { taught_ = taught; }
  const std::string& term() const { return taught_ ? lesson_ : noLesson_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kHeight; }
  Content content() const override;

 private:
  std::string lesson_;
  std::string noLesson_;
  bool taught_ = true;
  mutable std::string shown_;
};

}  // namespace dungeon
