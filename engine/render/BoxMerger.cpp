#include "engine/render/BoxMerger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

using Box = BoxMerger::Box;
using Chunk = BoxMerger::Chunk;

// Boxes that touch are placed by sums of floats: a face this near another box's side lies on it.
constexpr float kTouch = 1e-4f;
constexpr float kGridCell = 4;
constexpr float kMaxGridSide = 256;  // cells along the grid's longer side

struct Bounds {
  Vector3 low;
  Vector3 high;
};

Bounds BoundsOf(const Box& box) {
  const Vector3 half = glm::abs(box.size) * 0.5f;
  return {box.center - half, box.center + half};
}

bool HasExtent(const Box& box) {
  return std::fabs(box.size.x) > 1e-6f && std::fabs(box.size.y) > 1e-6f && std::fabs(box.size.z) > 1e-6f;
}

bool Within(const Bounds& inner, const Bounds& outer) {
  return glm::all(glm::greaterThanEqual(inner.low, outer.low - kTouch)) &&
         glm::all(glm::lessThanEqual(inner.high, outer.high + kTouch));
}

bool Same(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a.low - b.low), Vector3(kTouch))) &&
         glm::all(glm::lessThanEqual(glm::abs(a.high - b.high), Vector3(kTouch)));
}

// One side of a box, flat on its axis.
Bounds FaceOf(const Bounds& box, int axis, float side) {
  Bounds face = box;
  const float plane = side > 0 ? box.high[axis] : box.low[axis];
  face.low[axis] = plane;
  face.high[axis] = plane;
  return face;
}

// The boxes by the cells of a coarse grid on the ground plane that they reach into, so that a
// face is tested against its neighbours only.
class GroundGrid {
 public:
  GroundGrid(const std::vector<Bounds>& bounds, const std::vector<bool>& drawn) {
    Vector2 low(0), high(0);
    bool any = false;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      if (!drawn[i]) continue;
      const Vector2 l(bounds[i].low.x, bounds[i].low.z), h(bounds[i].high.x, bounds[i].high.z);
      low = any ? glm::min(low, l) : l;
      high = any ? glm::max(high, h) : h;
      any = true;
    }
    origin_ = low;
    const Vector2 spread = high - low;
    // A level spread wide grows the cells rather than their count.
    cell_ = std::max(kGridCell, std::max(spread.x, spread.y) / kMaxGridSide);
    columns_ = static_cast<int>(spread.x / cell_) + 1;
    rows_ = static_cast<int>(spread.y / cell_) + 1;
    // Counted first, then filled: one list for all cells.
    starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      if (drawn[i]) ForEachCell(bounds[i], [&](std::size_t cell) { ++starts_[cell + 1]; });
    }
    for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    std::vector<std::size_t> filled(starts_.begin(), starts_.end() - 1);
    boxes_.resize(starts_.back());
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      if (drawn[i]) ForEachCell(bounds[i], [&](std::size_t cell) { boxes_[filled[cell]++] = i; });
    }
  }

  // Whether visit answers true for a box listed in a cell that the bounds reach into (one box may
  // be asked about more than once).
  template <typename Visit>
  bool Any(const Bounds& bounds, Visit&& visit) const {
    bool found = false;
    ForEachCell(bounds, [&](std::size_t cell) {
      for (std::size_t i = starts_[cell]; i < starts_[cell + 1] && !found; ++i) found = visit(boxes_[i]);
    });
    return found;
  }

 private:
  int Column(float x) const { return std::clamp(static_cast<int>((x - origin_.x) / cell_), 0, columns_ - 1); }
  int Row(float z) const { return std::clamp(static_cast<int>((z - origin_.y) / cell_), 0, rows_ - 1); }

  template <typename Visit>
  void ForEachCell(const Bounds& bounds, Visit&& visit) const {
    const int c1 = Column(bounds.high.x + kTouch);
    const int r1 = Row(bounds.high.z + kTouch);
    for (int r = Row(bounds.low.z - kTouch); r <= r1; ++r) {
      for (int c = Column(bounds.low.x - kTouch); c <= c1; ++c) {
        visit(static_cast<std::size_t>(r * columns_ + c));
      }
    }
  }

  Vector2 origin_{0};
  float cell_ = kGridCell;
  int columns_ = 1;
  int rows_ = 1;
  std::vector<std::size_t> starts_;  // each cell's boxes: boxes_[starts_[cell], starts_[cell + 1])
  std::vector<std::size_t> boxes_;
};

// Whether another box hides this face: it lies inside that box or on its surface. Of two boxes
// that share the very same face, the first keeps it.
bool Hidden(std::size_t box, int axis, float side, const std::vector<Bounds>& bounds, const GroundGrid& grid) {
  const Bounds face = FaceOf(bounds[box], axis, side);
  return grid.Any(face, [&](std::size_t other) {
    if (other == box || !Within(face, bounds[other])) return false;
    return !(other > box && Same(face, FaceOf(bounds[other], axis, side)));
  });
}

// A face kept: the side of its box, its rectangle flat on its axis, and the box's colour.
struct Face {
  int axis;
  float side;
  Bounds rect;
  Vector4 color;
  std::array<float, 10> order{};  // how a merge pass sorts it
};

// Faces in one plane, turned one way, of one colour are the ones to join.
bool SamePlane(const Face& a, const Face& b) {
  return a.axis == b.axis && a.side == b.side && a.rect.low[a.axis] == b.rect.low[b.axis] && a.color == b.color;
}

// Joins rectangles of a plane that meet edge to edge along one of its two axes (the first or the
// second after the face's own) and span the same stretch of the other, so that a row of tiles or
// of wall blocks becomes one face.
void MergeAlong(std::vector<Face>& faces, int pass) {
  for (Face& f : faces) {
    const int along = (f.axis + 1 + pass) % 3;
    const int across = (f.axis + 2 - pass) % 3;
    f.order = {static_cast<float>(f.axis), -f.side, f.rect.low[f.axis], f.color.r, f.color.g, f.color.b, f.color.a,
               f.rect.low[across], f.rect.high[across], f.rect.low[along]};
  }
  std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
    for (std::size_t k = 0; k < a.order.size(); ++k) {
      if (a.order[k] != b.order[k]) return a.order[k] < b.order[k];
    }
    return false;
  });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (kept > 0) {
      Face& last = faces[kept - 1];
      const Face& next = faces[i];
      const int along = (next.axis + 1 + pass) % 3;
      const int across = (next.axis + 2 - pass) % 3;
      if (SamePlane(last, next) && std::fabs(last.rect.low[across] - next.rect.low[across]) < kTouch &&
          std::fabs(last.rect.high[across] - next.rect.high[across]) < kTouch &&
          std::fabs(last.rect.high[along] - next.rect.low[along]) < kTouch) {
        last.rect.high[along] = std::max(last.rect.high[along], next.rect.high[along]);
        continue;
      }
    }
    faces[kept++] = faces[i];
  }
  faces.resize(kept);
}

// The face's four corners counter-clockwise about its outward side, in two triangles that end on
// the last corner, as the unit box builds them.
void AddFace(Chunk& chunk, const Face& face) {
  const int u = (face.axis + 1) % 3;
  const int v = (face.axis + 2) % 3;
  // Swapping the spanning axes on the far side keeps the turn counter-clockwise about -n.
  const int s = face.side > 0 ? u : v;
  const int t = face.side > 0 ? v : u;
  Vector3 normal(0);
  normal[face.axis] = face.side;
  const auto corner = [&](bool highS, bool highT) {
    Vector3 p = face.rect.low;
    p[s] = highS ? face.rect.high[s] : face.rect.low[s];
    p[t] = highT ? face.rect.high[t] : face.rect.low[t];
    return p;
  };
  const auto base = static_cast<std::uint32_t>(chunk.vertices.size());
  for (const Vector3& p : {corner(false, false), corner(true, false), corner(true, true), corner(false, true)}) {
    chunk.vertices.push_back({p, normal, face.color});
  }
  chunk.indices.insert(chunk.indices.end(), {base + 1, base + 2, base + 3, base, base + 1, base + 3});
}

}  // namespace

std::vector<Chunk> BoxMerger::Merge(const std::vector<Box>& boxes) {
  std::vector<Bounds> bounds;
  std::vector<bool> drawn;
  bounds.reserve(boxes.size());
  drawn.reserve(boxes.size());
  for (const Box& box : boxes) {
    bounds.push_back(BoundsOf(box));
    drawn.push_back(HasExtent(box));
  }
  const GroundGrid grid(bounds, drawn);

  std::vector<Chunk> chunks;
  std::vector<std::vector<Face>> faces;  // by chunk
  std::unordered_map<std::int64_t, std::size_t> chunkAt;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!drawn[i]) continue;
    const Box& box = boxes[i];
    const auto cx = static_cast<std::int64_t>(std::floor(box.center.x / kChunkSize));
    const auto cz = static_cast<std::int64_t>(std::floor(box.center.z / kChunkSize));
    const auto [at, added] = chunkAt.try_emplace((cx << 32) ^ (cz & 0xffffffff), chunks.size());
    if (added) {
      chunks.emplace_back();
      chunks.back().low = bounds[i].low;
      chunks.back().high = bounds[i].high;
      faces.emplace_back();
    }
    Chunk& chunk = chunks[at->second];
    chunk.low = glm::min(chunk.low, bounds[i].low);
    chunk.high = glm::max(chunk.high, bounds[i].high);
    chunk.boxes.push_back(i);
    const Vector4 color(box.color.r, box.color.g, box.color.b, box.color.a);
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {1.0f, -1.0f}) {
        if (box.faces == Faces::Top && !(axis == 1 && side > 0)) continue;
        if (!Hidden(i, axis, side, bounds, grid)) faces[at->second].push_back({axis, side, FaceOf(bounds[i], axis, side), color, {}});
      }
    }
  }
  for (std::size_t c = 0; c < chunks.size(); ++c) {
    MergeAlong(faces[c], 0);
    MergeAlong(faces[c], 1);
    for (const Face& face : faces[c]) AddFace(chunks[c], face);
  }
  return chunks;
}

}  // namespace engine
