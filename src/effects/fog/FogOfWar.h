#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Picture.h"

namespace engine {
class Image;
class Transform;
class WidgetTable;
}  // namespace engine

namespace effects {

// The fog over the full level map: a picture whose alpha clears in a soft circle round the hero's
// map mark as the hero walks. In adventure mode each world's fog is kept in the data folder as a
// PNG named after its source, so what was explored stays clear in later runs; hard mode reads that
// file and never writes it, time mode starts from the source every time and touches no file.
// Local to each client: it sends nothing.
class FogOfWar final : public engine::Component {
 public:
  static constexpr int kDefaultRadius = 50;
  // The image shows the picture this many times its pixel size.
  static constexpr float kShownEnlargement = 8.0f;
  // Pixels a side of one room's fog piece.
  static constexpr int kChunkPixels = 61;

  // A room tile of a map built from rooms: its picture and its turn about the view axis, degrees.
  struct ChunkCell {
    std::string sprite;
    float rotation = 0.0f;
  };
  // First index: the row r (along the map's width), second: the column c.
  using ChunkGrid = std::vector<std::vector<std::optional<ChunkCell>>>;

  static void BindWidgets(engine::WidgetTable& t);
  // The data folder's file for a fog picture of that name.
  static std::filesystem::path GetPath(std::string_view name);

  void SetSource(std::string name) { source_ = std::move(name); }
  // Offsets truncated to whole pixels; scale: map units to fog pixels.
  void SetOffsets(float x, float y, float scale);
  void set_player(engine::Transform* player);
  void set_radius(int radius) { radius_ = radius; }
  // Prepares and shows the fog; in expedition and trials there is none.
  void Run();
  // The fog of a map built from rooms, one piece a room, and the offsets and scale for it.
  void SetChunks(const ChunkGrid& grid, float width, float height, const std::map<std::string, std::string>& fogPieces);
  // The full map opens: the fog shows black (once prepared); back to the mini-map: it shows nothing.
  void Show();
  void Hide();

  // Clears round the picture point (x, y), y counted from the bottom row: the inner half of the
  // radius fully, the outer half fading to untouched; no pixel grows more opaque. Allocates nothing.
  void ClearAround(int x, int y);
  // The alpha (0..1) of pixel (i, j), j from the bottom row; 1 outside the picture or without one.
  float AlphaAt(int i, int j) const;
  // The picture point (x, y from the bottom row) of the hero's map mark; none without a mark.
  std::optional<std::pair<int, int>> MarkPoint() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  bool prepared() const { return prepared_; }
  int xOffset() const { return xOffset_; }
  int yOffset() const { return yOffset_; }
  float scale() const { return scale_; }
  int radius() const { return radius_; }
  const std::string& source() const { return source_; }
  const engine::Picture* texture() const { return texture_ ? &*texture_ : nullptr; }
  // The name the image draws the live picture under.
  const std::string& liveName() const { return liveName_; }

 private:
  void LoadTexture(const engine::Picture& fresh);
  void ShowTexture();
  void Save() const;

  engine::Ref<engine::Image> image_;
  engine::Ref<engine::Transform> player_;
  int radius_ = kDefaultRadius;
  float squaredRadius_ = 0.0f;
  int xOffset_ = 0;
  int yOffset_ = 0;
  float scale_ = 1.0f;
  std::string source_;
  std::string liveName_;
  std::optional<engine::Picture> texture_;
  bool prepared_ = false;
};

}  // namespace effects
