/*
 * Builds a level's cells and gems from templates and turns taps into callbacks carrying a cell or
 * gem number. Init must supply the camera, templates and parents before Set can fill the board.
 * Both lists are indexed by those numbers, so opened cells and collected gems are deactivated
 * rather than removed. A tap hides the object it hits and plays an effect before the callback
 * runs.
 */
#include "src/eventmodes/miner/MinerBoard.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "src/eventmodes/miner/BoardCell.h"
#include "src/eventmodes/miner/BoardGem.h"
#include "src/eventmodes/miner/EventLevelData.h"

namespace eventmodes::miner {

// Cells span twice this value, so a row fills kBoardWidth: for 5 cells, 0.152 / 10 = 0.0152. The
// fixed value for 4 equals 0.152 / 8.
float MinerBoard::GetCellSize(int gridSize) {
  if (gridSize == 4) return 0.019f;
  return gridSize > 0 ? kBoardWidth / (static_cast<float>(gridSize) * 2.0f) : 0.0f;
}

// This is the cell size relative to the 4 x 4 one: a grid of 5 gives 0.152 / 0.19 = 0.8. Zero or
// negative sizes give 0, which avoids a division by zero.
float MinerBoard::GetCellScale(int gridSize) {
  if (gridSize == 4) return 1.0f;
  return gridSize > 0 ? kBoardWidth / (static_cast<float>(gridSize) * 0.019f * 2.0f) : 0.0f;
}

// Subtracting c centres the grid on the parent's origin. For size 4, h is 0.019 and c is 0.057, so
// row 0, column 0 lies at (-0.057, 0, 0.057) and row 3, column 3 at (0.057, 0, -0.057).
engine::Vector3 MinerBoard::GetCellPosition(int gridSize, int row, int column) {
  const float h = GetCellSize(gridSize);
  const float c = h * static_cast<float>(gridSize - 1);
  return engine::Vector3(2 * h * static_cast<float>(column) - c, 0, c - 2 * h * static_cast<float>(row));
}

void MinerBoard::Init(const Parts& parts) {
  camera_ = parts.camera;
  cellPrefab_ = parts.cellPrefab;
  cellDestroyFx_ = parts.cellDestroyFx;
  gemCollectFx_ = parts.gemCollectFx;
  cellsParent_ = parts.cellsParent;
  gemsParent_ = parts.gemsParent;
  content_ = parts.content;
}

engine::Camera* MinerBoard::camera() const { return camera_.get(); }

void MinerBoard::ClearBoard() {
  for (const auto& cell : boardCells_) {
    if (cell) engine::Destroy(cell->gameObject());
  }
  for (const auto& gem : gems_) {
    if (gem) engine::Destroy(gem->gameObject());
  }
  boardCells_.clear();
  gems_.clear();
}

void MinerBoard::Set(const EventLevelData& level) {
  ClearBoard();
  // Without a configuration the size is 0 and no cells are made.
  const int n = level.config ? level.config->boardConfig.gridSize : 0;
  engine::Transform* cellsParent = cellsParent_.get();
  engine::Transform* gemsParent = gemsParent_.get();
  if (!cellPrefab_ || !cellsParent || !gemsParent) {
    engine::Log::Error("miner board: no cell template or parents, the board stays empty");
    return;
  }
  const float scale = GetCellScale(n);
  for (int r = 0; r < n; ++r) {
    for (int k = 0; k < n; ++k) {
      engine::GameObject& go = cellPrefab_->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), cellsParent);
      go.transform().set_localPosition(GetCellPosition(n, r, k));
      go.transform().set_localRotation(engine::Quaternion(1, 0, 0, 0));
      go.transform().set_localScale(engine::Vector3(scale));
      BoardCell* cell = go.GetComponent<BoardCell>();
      if (!cell) cell = &go.AddComponent<BoardCell>();
      // Numbers run row by row: on a 4 x 4 board, row 1, column 2 is cell 6. Adding the cells in
      // this order makes the list index equal the number.
      const int number = r * n + k;
      cell->SetNumber(number);
      boardCells_.emplace_back(cell);
      if (level.IsCellOpened(number)) go.SetActive(false);
    }
  }
  for (std::size_t g = 0; g < level.gemsData.size(); ++g) {
    const GemData& data = level.gemsData[g];
    const std::string prefab = data.config ? data.config->prefab : std::string();
    const engine::TemplateRef templ = prefab.empty() ? nullptr : engine::TemplateRegistry::Get().Find(prefab);
    BoardGem* gem = nullptr;
    if (templ) {
      engine::GameObject& go = templ->Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), gemsParent);
      gem = go.GetComponent<BoardGem>();
      if (!gem) {
        engine::Log::Error("miner board: the gem template \"" + prefab + "\" has no gem part");
        engine::Destroy(go);
      }
    } else {
      engine::Log::Error("miner board: no gem template \"" + prefab + "\"; the gem is not shown");
    }
    // The entry stays even when empty: its index is the gem number.
    gems_.emplace_back(gem);
    if (!gem) continue;
    // A gem sits at the average of its cell centres. On a 4 x 4 board, cells 5 and 6 lie at x
    // -0.019 and 0.019, both at z 0.019, so the gem goes to (0, 0, 0.019). Cell numbers outside
    // the grid are left out of the average.
    engine::Vector3 sum(0);
    int counted = 0;
    for (int cell : data.cells) {
      if (cell < 0 || cell >= n * n) continue;
      sum += GetCellPosition(n, cell / n, cell % n);
      ++counted;
    }
    engine::Transform& t = gem->transform();
    t.set_localPosition(counted > 0 ? sum / static_cast<float>(counted) : engine::Vector3(0));
    // Unturned, a long gem runs along the rows' z direction; a quarter turn about y lays it along
    // the columns' x direction.
    t.set_localRotation(data.IsHorizontal() ? engine::Quat::Euler(0, 90, 0) : engine::Quaternion(1, 0, 0, 0));
    t.set_localScale(engine::Vector3(scale));
    gem->SetNumber(static_cast<int>(g));
    if (data.IsOpened(level.openedCells)) {
      gem->EnableForCollecting();
    } else {
      // A gem with a covered cell gets no collider until UpdateUI finds all its cells open.
      gem->DisableCollider();
    }
    if (data.isCollected) gem->gameObject().SetActive(false);
  }
}

void MinerBoard::UpdateUI(const EventLevelData& level) {
  for (std::size_t g = 0; g < level.gemsData.size() && g < gems_.size(); ++g) {
    if (!level.gemsData[g].IsOpened(level.openedCells)) continue;
    // Gems are only ever enabled here; going back to a covered state takes a new Set.
    if (BoardGem* gem = gems_[g].get()) gem->EnableForCollecting();
  }
}

void MinerBoard::ClickOnBoard(int pixelX, int pixelY, int pickaxes) {
  const engine::Camera* camera = camera_.get();
  if (!camera) return;
  const engine::Ray ray =
      camera->ScreenPointToRay(engine::Vector3(static_cast<float>(pixelX), static_cast<float>(pixelY), 0));
  // As far as the camera sees: the physics world's million-unit rays lose the board's millimetres.
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane(), camera->cullingMask())) return;
  engine::GameObject& hitObject = hit.collider->gameObject();
  // The collider may belong to a child of the cell or gem, so the search goes up through the
  // parents.
  if (auto* cell = hitObject.GetComponentInParent<BoardCell>()) {
    // Only cells need a pickaxe; a gem can be taken with none left. The count is checked here but
    // not reduced.
    if (pickaxes < 1) {
      if (onNotEnoughPickaxes) onNotEnoughPickaxes();
      return;
    }
    const engine::Vector3 at = cell->transform().position();
    cell->gameObject().SetActive(false);
    ShowEffect(cellDestroyFx_, kCellDestroySound, at);
    // Comes last, as the handler may call Set and destroy this cell.
    if (onCellClickedEvent) onCellClickedEvent(cell->GetNumber());
  } else if (auto* gem = hitObject.GetComponentInParent<BoardGem>()) {
    const engine::Vector3 at = gem->transform().position();
    gem->gameObject().SetActive(false);
    ShowEffect(gemCollectFx_, kGemCollectSound, at);
    if (onGemClickedEvent) onGemClickedEvent(gem->GetNumber());
  }
}

void MinerBoard::ShowEffect(const engine::TemplateRef& effect, const char* sound, engine::Vector3 position) {
  // Each effect is its own instance, destroyed after kEffectSeconds, so quick taps can overlap.
  if (effect) engine::Destroy(effect->Instantiate(position), kEffectSeconds);
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound);
}

void MinerBoard::Show() {
  if (auto* content = content_.get()) content->SetActive(true);
}

void MinerBoard::Hide() {
  if (auto* content = content_.get()) content->SetActive(false);
}

}  // namespace eventmodes::miner
