#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace eventmodes::miner {

class BoardCell;
class BoardGem;
struct EventLevelData;

// The current level as a small 3D scene seen by its own camera: cells over hidden gems. It keeps no
// progress; the controller records what a tap opened or collected and the panel calls Set for each
// level and UpdateUI after every change.
class MinerBoard final : public engine::Component {
 public:
  static constexpr const char* kTemplate = "MinerBoard";
  // The board camera's texture, shown by the panel's picture.
  static constexpr const char* kTexture = "MinerBoard";
  static constexpr float kBoardWidth = 0.152f;
  static constexpr float kEffectSeconds = 3.0f;
  static constexpr const char* kCellDestroySound = "MinerCellDestroy";
  static constexpr const char* kGemCollectSound = "MinerGemCollect";

  // Half the distance between neighbouring cell centres.
  static float GetCellSize(int gridSize);
  // The cells' and gems' uniform scale: the cell template is made for a 4 x 4 board.
  static float GetCellScale(int gridSize);
  // A cell's local position under cellsParent; row 0 at the largest z, column 0 at the smallest x.
  static engine::Vector3 GetCellPosition(int gridSize, int row, int column);

  std::function<void(int)> onCellClickedEvent;
  std::function<void(int)> onGemClickedEvent;
  std::function<void()> onNotEnoughPickaxes;

  // The board's parts; the template sets them.
  struct Parts {
    engine::Camera* camera = nullptr;
    engine::TemplateRef cellPrefab;
    engine::TemplateRef cellDestroyFx;
    engine::TemplateRef gemCollectFx;
    engine::Transform* cellsParent = nullptr;
    engine::Transform* gemsParent = nullptr;
    engine::GameObject* content = nullptr;
  };
  void Init(const Parts& parts);

  // Replaces the board with this level's cells and gems.
  void Set(const EventLevelData& level);
  // Makes every gem whose cells are all open collectable.
  void UpdateUI(const EventLevelData& level);
  // A tap at the board camera's pixel: a cell breaks (with a pickaxe), a collectable gem is taken.
  void ClickOnBoard(int pixelX, int pixelY, int pickaxes);
  void Show();
  void Hide();

  engine::Camera* camera() const;
  // Index = cell number; index = gem number. A gem without a template is an empty entry.
  const std::vector<engine::Ref<BoardCell>>& boardCells() const { return boardCells_; }
  const std::vector<engine::Ref<BoardGem>>& gems() const { return gems_; }

 private:
  void ClearBoard();
  void ShowEffect(const engine::TemplateRef& effect, const char* sound, engine::Vector3 position);

  engine::Ref<engine::Camera> camera_;
  engine::TemplateRef cellPrefab_;
  engine::TemplateRef cellDestroyFx_;
  engine::TemplateRef gemCollectFx_;
  engine::Ref<engine::Transform> cellsParent_;
  engine::Ref<engine::Transform> gemsParent_;
  engine::Ref<engine::GameObject> content_;
  std::vector<engine::Ref<BoardCell>> boardCells_;
  std::vector<engine::Ref<BoardGem>> gems_;
};

}  // namespace eventmodes::miner
