#pragma once
#include <string>
#include <utility>

#include "engine/render/WorldLabel.h"

namespace dungeon {

// What the dark trader says while it teaches, drawn over its head in the player's language.
class DarkTraderSpeech final : public engine::WorldLabel {
 public:
  static constexpr float kHeight = 2.9f;

  // A localisation term.
  void SetTerm(std::string term) { term_ = std::move(term); }
  const std::string& term() const { return term_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kHeight; }
  Content content() const override;

 private:
  std::string term_;
  mutable std::string shown_;
};

}  // namespace dungeon
