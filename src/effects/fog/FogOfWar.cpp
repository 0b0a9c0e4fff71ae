/*
 * Keeps one fog picture in memory and thins it as the hero moves. Run picks the starting picture,
 * and SetChunks can replace it with one pieced together from rooms; both hand it to ShowTexture,
 * which registers it under a live name for the image to draw. Update then turns the hero's mark
 * into a picture point, lowers the alpha round it and touches the live name. Points count y from
 * the bottom while picture rows run from the top, so y is flipped before a pixel is reached. The
 * prepared_ flag, set at the end of Run, gates both Update and Show.
 */
#include "src/effects/fog/FogOfWar.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/effects/fog/FogTextures.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace effects {

namespace {

using run::GameModeType;

// Showing and hiding only change the image's colour, so the picture and what was cleared in it are
// untouched.
const engine::Color kFogShown(0.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kFogHidden(0.0f, 0.0f, 0.0f, 0.0f);

// Maps of these room grids (rows × columns) are drawn at their own scale.
constexpr float kFogScaleFourByTwo = -0.245f;
constexpr float kFogScaleFiveByTwo = -0.31f;
// Multiplied by the picture's height: 183 pixels give -0.276, 366 give -0.552.
constexpr float kFogScalePerHeight = -0.276f / 183.0f;

bool NoFogMode(GameModeType mode) { return mode == GameModeType::expedition || mode == GameModeType::trials; }

// The piece turned by its tile's turn about the view axis (degrees, made positive), rows from the top.
engine::Picture TurnedPiece(const engine::Picture& piece, float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below. The two-degree
  // margins absorb rounding in the angle; any other turn, such as 45, returns the piece as it is.
  float turn = std::fmod(degrees, 360.0f);
  if (turn < 0.0f) turn += 360.0f;
  const int w = piece.width;
  const int h = piece.height;
  if (turn >= 268.0f && turn <= 272.0f) {  // a quarter clockwise
    // A quarter turn swaps the sides. In a piece 3 wide and 2 high, the top-left pixel (0, 0)
    // lands at (1, 0), the top right of the 2 by 3 result.
    engine::Picture turned = engine::Picture::Blank(h, w);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) std::copy_n(piece.At(x, y), 4, turned.At(h - 1 - y, x));
    }
    return turned;
  }
  if (turn >= 88.0f && turn <= 92.0f) {  // a quarter counter-clockwise
    engine::Picture turned = engine::Picture::Blank(h, w);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) std::copy_n(piece.At(x, y), 4, turned.At(y, w - 1 - x));
    }
    return turned;
  }
  if (turn >= 178.0f && turn <= 182.0f) {
    engine::Picture turned = engine::Picture::Blank(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) std::copy_n(piece.At(x, y), 4, turned.At(w - 1 - x, h - 1 - y));
    }
    return turned;
  }
  return piece;
}

}  // namespace

void FogOfWar::BindWidgets(engine::WidgetTable& t) { t.Widget("", &FogOfWar::image_); }

// Added by code rather than a layout, it draws into its object's image.
void FogOfWar::Awake() {
  if (!image_) image_ = gameObject().GetComponent<engine::Image>();
}

std::filesystem::path FogOfWar::GetPath(std::string_view name) {
  return std::filesystem::path(engine::Application::persistentDataPath()) / (std::string(name) + ".png");
}

void FogOfWar::SetOffsets(float x, float y, float scale) {
  xOffset_ = static_cast<int>(x);
  yOffset_ = static_cast<int>(y);
  scale_ = scale;
}

void FogOfWar::set_player(engine::Transform* player) { player_ = player; }

void FogOfWar::Run() {
  // ClearAround compares against this square, so set_radius has to come before Run.
  squaredRadius_ = static_cast<float>(radius_) * static_cast<float>(radius_);
  if (NoFogMode(run::GameModeController::gameMode())) return;
  std::optional<engine::Picture> fresh = FogTextures::Get().Make(source_);
  // Returning here, or for a mode without fog, leaves prepared_ unset, so Show and Update do
  // nothing.
  if (!fresh) {
    engine::Log::Error("FogOfWar: no fog for the map");
    return;
  }
  LoadTexture(*fresh);
  ShowTexture();
  prepared_ = true;
}

// Chooses the starting picture: the stored one if it can be read and matches the fresh one's size,
// otherwise the fresh one.
void FogOfWar::LoadTexture(const engine::Picture& fresh) {
  if (run::GameModeController::gameMode() == GameModeType::time) {
    texture_ = fresh;
    return;
  }
  const std::filesystem::path path = GetPath(source_);
  std::error_code error;
  // With the error code, a failing lookup does not throw; it counts as a missing file.
  if (!std::filesystem::exists(path, error)) {
    texture_ = fresh;
    // Save checks the mode itself, so outside adventure no file is created here.
    Save();
    return;
  }
  std::optional<engine::Picture> stored = engine::Picture::ReadPng(path);
  if (!stored) {
    engine::Log::Error("FogOfWar: " + path.string() + " cannot be read; the untouched fog is used");
    texture_ = fresh;
  } else if (stored->width != fresh.width || stored->height != fresh.height) {
    engine::Log::Error("FogOfWar: " + path.string() + " is " + std::to_string(stored->width) + "x" +
                       std::to_string(stored->height) + ", not the fog's " + std::to_string(fresh.width) + "x" +
                       std::to_string(fresh.height) + "; the untouched fog is used");
    texture_ = fresh;
  } else {
    texture_ = std::move(*stored);
  }
}

void FogOfWar::ShowTexture() {
  if (!texture_) return;
  // The source may have changed since the last call; without this the entry under the former name
  // would stay registered.
  if (!liveName_.empty()) engine::LiveTextures::Remove(liveName_);
  liveName_ = "FogOfWar/" + source_;
  engine::LiveTextures::Set(liveName_, *texture_);
  engine::Image* image = image_.get();
  if (!image) return;
  image->set_sprite(liveName_);
  image->rectTransform().set_sizeDelta(engine::Vector2(static_cast<float>(texture_->width),
                                                       static_cast<float>(texture_->height)) * kShownEnlargement);
}

void FogOfWar::SetChunks(const ChunkGrid& grid, float width, float height,
                         const std::map<std::string, std::string>& fogPieces) {
  // Ten map units make one pixel, with the fraction dropped: a width of 1225 gives 122 pixels.
  engine::Picture built = engine::Picture::Blank(static_cast<int>(width / 10.0f), static_cast<int>(height / 10.0f));
  const FogTextures& pieces = FogTextures::Get();
  for (std::size_t r = 0; r < grid.size(); ++r) {
    for (std::size_t c = 0; c < grid[r].size(); ++c) {
      const std::optional<ChunkCell>& cell = grid[r][c];
      if (!cell) continue;
      const auto mapped = fogPieces.find(cell->sprite);
      if (mapped == fogPieces.end()) {
        engine::Log::Error("FogOfWar: no fog piece for the tile " + cell->sprite);
        // A tile without a piece leaves its block blank and the rest of the map is still built.
        continue;
      }
      std::optional<engine::Picture> piece = pieces.Make(mapped->second);
      // Make has already logged the reason.
      if (!piece) continue;
      const engine::Picture turned = TurnedPiece(*piece, cell->rotation);
      // The block's corner at (61 r, 61 c) counted from the bottom left; the picture's rows run from the top.
      const int left = kChunkPixels * static_cast<int>(r);
      const int bottom = kChunkPixels * static_cast<int>(c);
      for (int y = 0; y < std::min(turned.height, kChunkPixels); ++y) {
        // Flips the block into top-down rows. In a picture 244 high with c = 0, the piece's top
        // row y = 0 goes to row 183 and y = 60 to row 243, the last one.
        const int row = built.height - 1 - (bottom + (kChunkPixels - 1 - y));
        // The picture's size comes from width and height, not from the grid, so a block may reach
        // past its edge; the excess is cut off.
        if (row < 0 || row >= built.height) continue;
        for (int x = 0; x < std::min(turned.width, kChunkPixels); ++x) {
          const int column = left + x;
          if (column < built.width) std::copy_n(turned.At(x, y), 4, built.At(column, row));
        }
      }
    }
  }
  texture_ = std::move(built);
  ShowTexture();
  // These offsets centre the map origin. For a 122 by 244 picture they are 61 and -122, and
  // MarkPoint turns a mark at (0, 0) into the point (61, 122).
  xOffset_ = static_cast<int>(static_cast<float>(texture_->width) * 0.5f);
  yOffset_ = -static_cast<int>(static_cast<float>(texture_->height) * 0.5f);
  const std::size_t rows = grid.size();
  // An empty grid has no front row to ask; it counts as zero columns and takes the scale by
  // height.
  const std::size_t columns = rows ? grid.front().size() : 0;
  if (rows == 4 && columns == 2) {
    scale_ = kFogScaleFourByTwo;
  } else if (rows == 5 && columns == 2) {
    scale_ = kFogScaleFiveByTwo;
  } else {
    scale_ = static_cast<float>(texture_->height) * kFogScalePerHeight;
  }
}

// Unprepared (no fog in this mode, or none set up) nothing shows.
void FogOfWar::Show() {
  engine::Image* image = image_.get();
  if (image && prepared_) image->set_color(kFogShown);
}

void FogOfWar::Hide() {
  if (engine::Image* image = image_.get()) image->set_color(kFogHidden);
}

void FogOfWar::ClearAround(int x, int y) {
  if (!texture_) return;
  engine::Picture& picture = *texture_;
  // The box is clamped to the picture. For a mark well outside it, say x = -60 with radius 50,
  // right becomes -10, below left, and the loops do not run.
  const int left = std::max(x - radius_, 0);
  const int right = std::min(x + radius_, picture.width - 1);
  const int low = std::max(y - radius_, 0);
  const int high = std::min(y + radius_, picture.height - 1);
  for (int j = low; j <= high; ++j) {
    const int row = picture.height - 1 - j;
    const float dy = static_cast<float>(j - y);
    for (int i = left; i <= right; ++i) {
      const float dx = static_cast<float>(i - x);
      const float squared = dx * dx + dy * dy;
      // After Run with radius 0 the square is 0 too, so each pixel is skipped before the division
      // by the radius.
      if (squared >= squaredRadius_) continue;
      const float d = std::sqrt(squared) / static_cast<float>(radius_);
      // With radius 50, a pixel 20 away has d = 0.4 and clears fully; one 40 away has d = 0.8,
      // target 0.6 and alpha 153.
      const float target = d <= 0.5f ? 0.0f : (d - 0.5f) * 2.0f;
      std::uint8_t* pixel = picture.At(i, row);
      // Alpha only goes down; otherwise the soft rim of each new circle would fog over ground
      // already cleared.
      if (static_cast<float>(pixel[3]) / 255.0f <= target) continue;
      pixel[0] = pixel[1] = pixel[2] = 0;
      pixel[3] = static_cast<std::uint8_t>(std::lround(target * 255.0f));
    }
  }
}

float FogOfWar::AlphaAt(int i, int j) const {
  if (!texture_ || i < 0 || j < 0 || i >= texture_->width || j >= texture_->height) return 1.0f;
  return static_cast<float>(texture_->At(i, texture_->height - 1 - j)[3]) / 255.0f;
}

std::optional<std::pair<int, int>> FogOfWar::MarkPoint() const {
  const engine::Transform* player = player_.get();
  if (!player) return std::nullopt;
  const engine::Vector3 at = player->localPosition();
  // The axes are swapped: the mark's y gives the picture's x, and its x, negated, the picture's y.
  // With scale -0.5 and offsets 100 and -100, a mark at (20, -40) gives the point (120, 110).
  return std::pair<int, int>(static_cast<int>(at.y * scale_ + static_cast<float>(xOffset_)),
                             -static_cast<int>(at.x * scale_ + static_cast<float>(yOffset_)));
}

void FogOfWar::Update() {
  // Both are checked because SetChunks can supply a picture without Run having prepared the fog.
  if (!prepared_ || !texture_) return;
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if (!director || !director->GetCurrentPlayer()) return;
  const std::optional<std::pair<int, int>> mark = MarkPoint();
  if (!mark) return;
  ClearAround(mark->first, mark->second);
  engine::LiveTextures::Touch(liveName_);
}

void FogOfWar::Save() const {
  // The one place that keeps other modes from writing the file, so callers need not check the
  // mode.
  if (run::GameModeController::gameMode() != GameModeType::adventure || !texture_) return;
  engine::Log::Info("Save texture");
  texture_->WritePng(GetPath(source_));
}

void FogOfWar::OnApplicationPause(bool paused) {
  // Mobile systems may end a paused app without a quit call, so progress is written now.
  if (paused) Save();
}

void FogOfWar::OnApplicationQuit() { Save(); }

void FogOfWar::OnDestroy() {
  // Covers the fog being destroyed while the application keeps running, when neither pause nor
  // quit is reported.
  Save();
  if (!liveName_.empty()) engine::LiveTextures::Remove(liveName_);
}

}  // namespace effects
