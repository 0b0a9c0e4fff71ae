#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace modes {

struct LeadeerBoardItemDescription {
  std::string playerName;
  int wave = 0;
  int score = 0;
};

// One row of the board: "rank. name", the wave and the score.
class LeaderboardItem final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Fill(int rank, const LeadeerBoardItemDescription& row);
  engine::Text* nameText() const { return nameText_.get(); }
  engine::Text* waveText() const { return waveText_.get(); }
  engine::Text* scoreText() const { return scoreText_.get(); }

 private:
  engine::Ref<engine::Text> nameText_;
  engine::Ref<engine::Text> waveText_;
  engine::Ref<engine::Text> scoreText_;
};

// The tournament's global board: the game server's name-to-score list with the player's own
// score, sorted highest first. The player's score is sent once per run, under a name no other entry
// of the list holds (" I" appended while it is taken); a later show lists the board again.
class LeaderboardController final : public engine::Component {
 public:
  using Table = std::vector<std::pair<std::string, engine::Json>>;
  static constexpr const char* kItemLayout = "LeaderboardItem";
  static constexpr const char* kTakenSuffix = " I";

  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;

  // Asks the server for the list; the board opens when it comes.
  void Show(const std::string& name, int wave, int score);
  void GotLeaderboard(const Table& table);
  // The board's exit: out of the run's room.
  void ExitRoom();

  bool isShown() const;
  bool submitted() const { return submitted_; }
  const std::string& playerName() const { return playerName_; }
  const std::vector<LeadeerBoardItemDescription>& itemsDescroptions() const { return itemsDescroptions_; }
  std::vector<LeaderboardItem*> rows() const;

 private:
  void SetShown(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Transform> content_;
  std::vector<LeadeerBoardItemDescription> itemsDescroptions_;
  std::string playerName_;
  int wave_ = 0;
  int score_ = 0;
  bool submitted_ = false;
};

}  // namespace modes
