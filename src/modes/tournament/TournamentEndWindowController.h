#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class InputField;
class Text;
class WidgetTable;
}  // namespace engine

namespace modes {

class LeaderboardController;

// The tournament's end: the waves lasted and the score, a name field and the button that opens
// the board with the score.
class TournamentEndWindowController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;

  void Show(int wave, int score);
  // Opens the board under the typed name; an empty name keeps it closed.
  void ShowLidderBoard();
  void set_leaderboardController(LeaderboardController* board);

  bool isShown() const;
  int wave() const { return wave_; }
  int score() const { return score_; }
  engine::Text* waveText() const { return waveText_.get(); }
  engine::Text* scoreText() const { return scoreText_.get(); }
  engine::InputField* nameInput() const { return nameInput_.get(); }

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> waveText_;
  engine::Ref<engine::Text> scoreText_;
  engine::Ref<engine::InputField> nameInput_;
  engine::Ref<LeaderboardController> leaderboardController_;
  int wave_ = 0;
  int score_ = 0;
};

}  // namespace modes
