/*
 * Voxelises level geometry into a tiled Detour mesh with Recast and answers nearest-point, edge,
 * path and sliding queries on it. Build validates the input, fixes one grid for the whole level,
 * sorts geometry into tiles, builds the tiles on several threads and joins them on the calling
 * thread. Area numbers are shifted by one for Recast and later become one flag bit per area, which
 * Filter matches against the caller's mask. The query methods share one dtNavMeshQuery that holds
 * search state, so calls on the same object must not overlap in time.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/WalkableErosion.h"

namespace engine {
namespace {

// Also the size of the corner buffer. A route through more polygons is cut off and reported as
// partial.
constexpr int kMaxPathPolys = 512;
// Size of the query's search node pool; a search that runs out of nodes returns the best route
// found so far.
constexpr int kMaxNodes = 4096;
// Detour's own limit for vertices in a polygon, so it cannot be raised here alone.
constexpr int kVertsPerPoly = 6;
constexpr int kNotWalkableArea = 1;

// Recast's area 0 means "no mesh": navigation area n travels as n + 1.
unsigned char RecastArea(int area) {
  // Areas stop at 15 because each one needs its own bit in Detour's 16-bit polygon flags. Area 0
  // becomes 1 and area 2 becomes 3, while area 1 gives no mesh.
  return area == kNotWalkableArea || area < 0 || area >= 16 ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

dtQueryFilter Filter(int areaMask) {
  dtQueryFilter f;
  // Bit n admits area n: a mask of 5 admits areas 0 and 2, and -1 admits all sixteen.
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
  f.setExcludeFlags(0);
  return f;
}

// Recast and Detour take float[3], so this relies on x, y and z lying next to each other in
// Vector3.
const float* P(const Vector3& v) { return &v.x; }
float* P(Vector3& v) { return &v.x; }

// Frees Recast's build intermediates on every exit path.
struct BuildScratch {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* poly = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~BuildScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(poly);
    rcFreePolyMeshDetail(detail);
  }
};

void CalcBounds(const NavMeshGeometry& geometry, float* bmin, float* bmax) {
  // Starts inside out so that the first point sets both ends. Without any vertex or box the result
  // would stay inverted, which is why Build turns empty geometry away first.
  Vector3 low(std::numeric_limits<float>::max());
  Vector3 high(std::numeric_limits<float>::lowest());
  for (const Vector3& v : geometry.vertices) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  for (const NavMeshGeometry::AlignedBox& box : geometry.aligned) {
    low = glm::min(low, box.min);
    high = glm::max(high, box.max);
  }
  rcVcopy(bmin, P(low));
  rcVcopy(bmax, P(high));
}

// The columns the box overlaps (touching edges excluded), as the triangle rasteriser would fill
// them, with one span each from the box's bottom to its top.
void RasterizeAligned(rcContext& ctx, const NavMeshGeometry::AlignedBox& box, const rcConfig& cfg, rcHeightfield& hf) {
  const auto column = [&](float v, float origin) { return (v - origin) / cfg.cs; };
  // With cells of 0.5 and the origin at 0, a box from 0.75 to 1.5 gives floor(1.5) = 1 and ceil(3)
  // = 3: columns 1 and 2. Clamping to the grid matters because a box may reach beyond the tile
  // being built.
  const int x0 = std::max(0, static_cast<int>(std::floor(column(box.min.x, cfg.bmin[0]))));
  const int z0 = std::max(0, static_cast<int>(std::floor(column(box.min.z, cfg.bmin[2]))));
  const int x1 = std::min(cfg.width, static_cast<int>(std::ceil(column(box.max.x, cfg.bmin[0]))));
  const int z1 = std::min(cfg.height, static_cast<int>(std::ceil(column(box.max.z, cfg.bmin[2]))));
  const int low = std::clamp(static_cast<int>(std::floor((box.min.y - cfg.bmin[1]) / cfg.ch)), 0, RC_SPAN_MAX_HEIGHT);
  // At least one cell above low, so a box without height still leaves a span.
  const int top = std::clamp(static_cast<int>(std::ceil((box.max.y - cfg.bmin[1]) / cfg.ch)), low + 1, RC_SPAN_MAX_HEIGHT);
  // A box that cannot be walked on is still rasterised, because it blocks the space it fills.
  const unsigned char area = box.walkable ? RecastArea(box.area) : RC_NULL_AREA;
  for (int z = z0; z < z1; ++z) {
    for (int x = x0; x < x1; ++x) {
      // The climb is the merge threshold: where overlapping spans have tops within it, the merged
      // span keeps the higher area value, so a walkable area wins over none.
      rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(low), static_cast<unsigned short>(top), area,
                cfg.walkableClimb);
    }
  }
}

// The level is cut into square tiles built one by one: the work follows the ground that is there,
// not the rectangle around it, and a tile's result depends only on the geometry it overlaps.
constexpr int kTileVoxels = 64;
// Detour's 32-bit references share 22 bits between the tile and the polygon within it.
constexpr int kTileAndPolyBits = 22;
constexpr int kAutoBuildThreads = 4;

// What one tile rasterises: the triangles and boxes that reach into it or its border.
struct TileInput {
  int x = 0;
  int z = 0;
  // Three entries per triangle, matched by one entry in areas; boxes holds positions in
  // geometry.aligned.
  std::vector<int> indices;
  std::vector<unsigned char> areas;
  std::vector<int> boxes;
  bool walkable = false;  // whether anything in it can be walked on
};

// The tiles, in row order, each with the triangles (marked walkable or not) and boxes within the
// reach of its border; tiles with nothing walkable in reach give no polygon and are left out.
std::vector<TileInput> SortIntoTiles(const NavMeshGeometry& geometry, const std::vector<unsigned char>& areas,
                                     const rcConfig& cfg, int tilesX, int tilesZ) {
  const float tileSize = static_cast<float>(kTileVoxels) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // Maps each grid cell to its place in tiles, or -1 while nothing has reached it, so empty ground
  // costs one int.
  std::vector<int> slot(static_cast<std::size_t>(tilesX) * static_cast<std::size_t>(tilesZ), -1);
  std::vector<TileInput> tiles;
  const auto eachTile = [&](float minX, float minZ, float maxX, float maxZ, auto&& add) {
    const auto tileOf = [&](float v, float origin, int count) {
      // Clamping puts geometry on the level's far edge into the last tile, and reaches below the
      // origin into the first.
      return std::clamp(static_cast<int>(std::floor((v - origin) / tileSize)), 0, count - 1);
    };
    // Widened by the border, so geometry near an edge goes to both neighbours. With tiles of 12.8
    // and a border of 1.2, a triangle from x 12 to 12.5 covers 10.8 to 13.7 and lands in tiles 0
    // and 1.
    const int x1 = tileOf(maxX + border, cfg.bmin[0], tilesX);
    const int z1 = tileOf(maxZ + border, cfg.bmin[2], tilesZ);
    for (int z = tileOf(minZ - border, cfg.bmin[2], tilesZ); z <= z1; ++z) {
      for (int x = tileOf(minX - border, cfg.bmin[0], tilesX); x <= x1; ++x) {
        int& at = slot[static_cast<std::size_t>(z) * static_cast<std::size_t>(tilesX) + static_cast<std::size_t>(x)];
        if (at < 0) {
          // An index rather than a pointer, since tiles may move its elements when it grows.
          at = static_cast<int>(tiles.size());
          tiles.push_back({x, z, {}, {}, {}, false});
        }
        add(tiles[static_cast<std::size_t>(at)]);
      }
    }
  };
  for (std::size_t t = 0; t < areas.size(); ++t) {
    const Vector3& a = geometry.vertices[static_cast<std::size_t>(geometry.indices[3 * t])];
    const Vector3& b = geometry.vertices[static_cast<std::size_t>(geometry.indices[3 * t + 1])];
    const Vector3& c = geometry.vertices[static_cast<std::size_t>(geometry.indices[3 * t + 2])];
    eachTile(std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z}),
             [&](TileInput& tile) {
               // Indices are copied in the geometry's order, three at a time, so that Recast can
               // read the tile's list as plain triangles.
               tile.indices.insert(tile.indices.end(), geometry.indices.begin() + static_cast<std::ptrdiff_t>(3 * t),
                                   geometry.indices.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
               tile.areas.push_back(areas[t]);
               tile.walkable = tile.walkable || areas[t] != RC_NULL_AREA;
             });
  }
  for (std::size_t i = 0; i < geometry.aligned.size(); ++i) {
    const NavMeshGeometry::AlignedBox& box = geometry.aligned[i];
    eachTile(box.min.x, box.min.z, box.max.x, box.max.z,
             [&](TileInput& tile) {
               tile.boxes.push_back(static_cast<int>(i));
               tile.walkable = tile.walkable || (box.walkable && RecastArea(box.area) != RC_NULL_AREA);
             });
  }
  // The indices in slot no longer match from here on; it is used only while tiles are being
  // filled.
  std::erase_if(tiles, [](const TileInput& tile) { return !tile.walkable; });
  // Tiles were created in the order the geometry reached them; sorting makes their order depend on
  // position alone.
  std::sort(tiles.begin(), tiles.end(), [](const TileInput& a, const TileInput& b) {
    return a.z != b.z ? a.z < b.z : a.x < b.x;
  });
  return tiles;
}

// One tile's Detour data, freed with it unless taken; none when the tile has no polygon, and an
// error when Recast failed. Touches nothing shared, so tiles build on any thread.
struct TileResult {
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
  std::string error;
  TileResult() = default;
  // Starts from the null defaults and swaps, so the source is left empty and the buffer is freed
  // once.
  TileResult(TileResult&& other) noexcept { *this = std::move(other); }
  TileResult& operator=(TileResult&& other) noexcept {
    std::swap(data, other.data);
    std::swap(size, other.size);
    std::swap(polygons, other.polygons);
    std::swap(error, other.error);
    return *this;
  }
  // Detour allocated the buffer, so it has to go back through dtFree.
  ~TileResult() { dtFree(data); }
};

TileResult BuildTile(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                     const std::vector<NavMeshData::Box>& carve, const rcConfig& level, const TileInput& input,
                     int maxPolys) {
  TileResult result;
  const auto fail = [&](std::string error) {
    result.error = std::move(error);
    // result is captured by reference and TileResult cannot be copied, so the move must be spelled
    // out.
    return std::move(result);
  };
  rcConfig cfg = level;
  // Both sides get the border: with a border of 6 the grid is 64 + 12 = 76 cells wide.
  cfg.width = kTileVoxels + 2 * cfg.borderSize;
  cfg.height = cfg.width;
  const float tileSize = static_cast<float>(kTileVoxels) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // Only x and z are replaced. The height range stays the level's, so height cells line up between
  // neighbouring tiles.
  cfg.bmin[0] = level.bmin[0] + static_cast<float>(input.x) * tileSize - border;
  cfg.bmin[2] = level.bmin[2] + static_cast<float>(input.z) * tileSize - border;
  cfg.bmax[0] = level.bmin[0] + static_cast<float>(input.x + 1) * tileSize + border;
  cfg.bmax[2] = level.bmin[2] + static_cast<float>(input.z + 1) * tileSize + border;

  rcContext ctx(false);
  BuildScratch s;
  if (!rcCreateHeightfield(&ctx, *s.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return fail("out of memory for a tile");
  }
  // A level made of boxes alone may have no vertices, and front() on an empty vector is undefined.
  if (!input.areas.empty()) {
    rcRasterizeTriangles(&ctx, P(geometry.vertices.front()), static_cast<int>(geometry.vertices.size()),
                         input.indices.data(), input.areas.data(), static_cast<int>(input.areas.size()), *s.solid,
                         cfg.walkableClimb);
  }
  for (const int box : input.boxes) {
    RasterizeAligned(ctx, geometry.aligned[static_cast<std::size_t>(box)], cfg, *s.solid);
  }
  // The filters must run before compaction, which keeps only walkable spans. This one lets agents
  // step onto obstacles within climbing height, the ledge filter removes spans beside a larger
  // drop, and the last removes those without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.solid);
  if (settings.filterLedgeSpans) rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.solid);
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.solid, *s.compact) ||
      !ErodeWalkableArea(ctx, cfg.walkableRadius, *s.compact)) {
    return fail("compacting the heightfield failed");
  }
  // No walkable span is left: a normal empty tile, not an error.
  if (s.compact->spanCount == 0) return result;
  // Carving comes after erosion, so a box removes just its own volume, without an added margin of
  // the agent's radius.
  for (const NavMeshData::Box& box : carve) rcMarkBoxArea(&ctx, P(box.min), P(box.max), RC_NULL_AREA, *s.compact);
  const bool regions =
      settings.monotoneRegions
          ? rcBuildRegionsMonotone(&ctx, *s.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)
          : rcBuildDistanceField(&ctx, *s.compact) &&
                rcBuildRegions(&ctx, *s.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
  // Without height samples Detour triangulates each polygon itself, as Recast would.
  if (!regions ||
      !rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours) ||
      !rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.poly) ||
      (settings.detailSampling &&
       !rcBuildPolyMeshDetail(&ctx, *s.poly, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *s.detail))) {
    return fail("building the polygon mesh failed");
  }
  if (s.poly->npolys == 0) return result;
  // Polygon numbers must fit the bits that the tile count leaves in a reference.
  if (s.poly->npolys > maxPolys) {
    return fail("a tile has " + std::to_string(s.poly->npolys) + " polygons, more than " + std::to_string(maxPolys));
  }
  for (int i = 0; i < s.poly->npolys; ++i) {
    // Undoes the shift of RecastArea: a stored area of 3 is area 2 and gets flag 4. A polygon
    // without flags would be refused by every filter.
    const int area = s.poly->areas[i] == RC_NULL_AREA ? 0 : s.poly->areas[i] - 1;
    s.poly->flags[i] = static_cast<unsigned short>(1u << area);
  }

  dtNavMeshCreateParams params{};
  params.verts = s.poly->verts;
  params.vertCount = s.poly->nverts;
  params.polys = s.poly->polys;
  params.polyAreas = s.poly->areas;
  params.polyFlags = s.poly->flags;
  params.polyCount = s.poly->npolys;
  params.nvp = s.poly->nvp;
  if (settings.detailSampling) {
    params.detailMeshes = s.detail->meshes;
    params.detailVerts = s.detail->verts;
    params.detailVertsCount = s.detail->nverts;
    params.detailTris = s.detail->tris;
    params.detailTriCount = s.detail->ntris;
  }
  // These are in world units, unlike the same-named values in cfg, which count cells.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  params.tileX = input.x;
  // Detour calls the second tile axis y; here it runs along z.
  params.tileY = input.z;
  // Recast has already taken the border off these bounds, so neighbouring tiles meet edge to edge
  // and can be linked.
  rcVcopy(params.bmin, s.poly->bmin);
  rcVcopy(params.bmax, s.poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // The tree speeds up the box searches behind findNearestPoly.
  params.buildBvTree = true;
  if (!dtCreateNavMeshData(&params, &result.data, &result.size)) return fail("creating a tile's mesh failed");
  result.polygons = s.poly->npolys;
  return result;
}

// The bits needed to number n items: 5 gives 3, and both 0 and 1 give 0.
int Log2Ceil(int n) {
  int bits = 0;
  while ((1 << bits) < n) ++bits;
  return bits;
}

}  // namespace

NavMeshData::NavMeshData() = default;

NavMeshData::~NavMeshData() {
  // The query refers to the mesh, so it goes first. Both calls accept null, which covers a build
  // that stopped early.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::shared_ptr<NavMeshData> NavMeshData::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                                const std::vector<Box>& carve) {
  const int vertexCount = static_cast<int>(geometry.vertices.size());
  const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
  if (geometry.empty()) {
    Log::Error("NavMesh build: no geometry");
    return nullptr;
  }
  // Checked once here, because the tile code and Recast use the indices without a bounds check.
  for (int index : geometry.indices) {
    if (index < 0 || index >= vertexCount) {
      Log::Error("NavMesh build: triangle index " + std::to_string(index) + " outside " + std::to_string(vertexCount) +
                 " vertices");
      return nullptr;
    }
  }
  // Both are divisors below; the negated form also refuses NaN.
  if (!(settings.cellSize > 0) || !(settings.cellHeight > 0)) {
    Log::Error("NavMesh build: cell size and height must be positive");
    return nullptr;
  }

  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentSlope;
  // Height and radius round up and climb rounds down, so the mesh never promises more room than
  // the agent has: a radius of 0.5 with cells of 0.2 becomes 3 cells.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  // Wide enough that erosion and region borders at a tile's edge see the neighbour's voxels.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Converted from square units to cells: an area of 2 with cells of 0.5 gives 8.
  cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = 6 * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  CalcBounds(geometry, cfg.bmin, cfg.bmax);
  int voxelsX = 0;
  int voxelsZ = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &voxelsX, &voxelsZ);
  // Rounds up to whole tiles: 130 columns need 3.
  const int tilesX = std::max(1, (voxelsX + kTileVoxels - 1) / kTileVoxels);
  const int tilesZ = std::max(1, (voxelsZ + kTileVoxels - 1) / kTileVoxels);
  // Multiplied as long long so that a huge level cannot overflow the check. The limit leaves at
  // least one bit for polygon numbers.
  if (static_cast<long long>(tilesX) * tilesZ > (1 << (kTileAndPolyBits - 1))) {
    Log::Error("NavMesh build: " + std::to_string(tilesX) + "x" + std::to_string(tilesZ) + " tiles are too many");
    return nullptr;
  }

  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
  if (triangleCount > 0) {
    rcContext ctx(false);
    // Marks triangles whose upward normal is within the slope limit and leaves the rest at 0, so
    // floors wound the wrong way are not walkable.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, P(geometry.vertices.front()), vertexCount,
                            geometry.indices.data(), triangleCount, areas.data());
  }
  for (std::size_t t = 0; t < areas.size(); ++t) {
    if (areas[t] == RC_NULL_AREA) continue;
    // Replaces Recast's generic walkable mark with the triangle's own area; triangles beyond the
    // end of geometry.areas count as area 0.
    areas[t] = RecastArea(t < geometry.areas.size() ? geometry.areas[t] : 0);
  }
  const std::vector<TileInput> tiles = SortIntoTiles(geometry, areas, cfg, tilesX, tilesZ);
  // Five tiles take 3 bits, which leaves 19 bits or 524288 polygons for each tile.
  const int tileBits = std::max(1, Log2Ceil(static_cast<int>(tiles.size())));
  const int maxPolys = 1 << (kTileAndPolyBits - tileBits);

  std::shared_ptr<NavMeshData> data(new NavMeshData());
  data->mesh_ = dtAllocNavMesh();
  data->query_ = dtAllocNavMeshQuery();
  dtNavMeshParams meshParams{};
  // The same origin and tile size that BuildTile uses, so a tile's x and z numbers lead Detour to
  // the right place.
  rcVcopy(meshParams.orig, cfg.bmin);
  meshParams.tileWidth = static_cast<float>(kTileVoxels) * cfg.cs;
  meshParams.tileHeight = meshParams.tileWidth;
  meshParams.maxTiles = 1 << tileBits;
  meshParams.maxPolys = maxPolys;
  if (!data->mesh_ || !data->query_ || dtStatusFailed(data->mesh_->init(&meshParams))) {
    Log::Error("NavMesh build: initialising the mesh failed");
    return nullptr;
  }
  // Sized before the threads start, so each worker writes its own elements without a lock.
  std::vector<TileResult> results(tiles.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // fetch_add hands out each index once; a worker stops at the first index past the end.
    for (std::size_t i; (i = next.fetch_add(1)) < tiles.size();) {
      results[i] = BuildTile(geometry, settings, carve, cfg, tiles[i], maxPolys);
    }
  };
  // hardware_concurrency may return 0, which the clamp below raises to 1. It also caps the threads
  // at the number of tiles: 3 tiles use at most 3.
  const int cores = std::min(kAutoBuildThreads, static_cast<int>(std::thread::hardware_concurrency()));
  const int threads = std::clamp(settings.buildThreads > 0 ? settings.buildThreads : cores, 1,
                                 std::max(1, static_cast<int>(tiles.size())));
  {
    std::vector<std::jthread> helpers;
    // Starts at 1 because the calling thread works as well. The jthreads join when this block
    // ends, so the results are complete before they are read.
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
  }
  // Tiles join in row order whatever built them, so every client's mesh is the same.
  Vector3 low(std::numeric_limits<float>::max());
  Vector3 high(std::numeric_limits<float>::lowest());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    TileResult& result = results[i];
    // The first failed tile in row order decides the message. Buffers not yet handed over are
    // freed with results, and the partly filled mesh with data.
    if (!result.error.empty()) {
      Log::Error("NavMesh build: " + result.error);
      return nullptr;
    }
    if (!result.data) continue;
    // DT_TILE_FREE_DATA hands the buffer to the mesh only on success; after a failure result still
    // frees it.
    if (dtStatusFailed(data->mesh_->addTile(result.data, result.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      Log::Error("NavMesh build: adding a tile failed");
      return nullptr;
    }
    result.data = nullptr;  // the mesh owns it now
    const dtMeshTile* added = data->mesh_->getTileAt(tiles[i].x, tiles[i].z, 0);
    // The bounds come from tiles that hold polygons, so geometry without any mesh does not widen
    // them.
    low = glm::min(low, Vector3(added->header->bmin[0], added->header->bmin[1], added->header->bmin[2]));
    high = glm::max(high, Vector3(added->header->bmax[0], added->header->bmax[1], added->header->bmax[2]));
    data->polygons_ += result.polygons;
  }
  if (data->polygons_ == 0) {
    Log::Error("NavMesh build: no walkable surface (are floors wound with their normals up?)");
    return nullptr;
  }
  if (dtStatusFailed(data->query_->init(data->mesh_, kMaxNodes))) {
    Log::Error("NavMesh build: initialising the query failed");
    return nullptr;
  }
  data->bounds_ = {low, high};
  return data;
}

bool NavMeshData::Nearest(Vector3 position, Vector3 halfExtents, int areaMask, NavMeshHit& hit) const {
  const dtQueryFilter filter = Filter(areaMask);
  dtPolyRef ref = 0;
  Vector3 point;
  // Detour reports success even when the box holds no polygon, so the reference has to be tested
  // too. hit is left untouched on failure.
  if (dtStatusFailed(query_->findNearestPoly(P(position), P(halfExtents), &filter, &ref, P(point))) || !ref) return false;
  unsigned char area = 0;
  mesh_->getPolyArea(ref, &area);
  hit.position = point;
  hit.normal = Vector3(0, 1, 0);
  hit.distance = glm::distance(position, point);
  // The stored area is one higher than the area number: 3 gives bit 2, a mask of 4.
  hit.mask = 1 << std::max(0, area - 1);
  hit.hit = true;
  return true;
}

bool NavMeshData::ClosestEdge(Vector3 position, int areaMask, NavMeshHit& hit) const {
  NavMeshHit onMesh;
  const Vector3 reach(2, 4, 2);
  if (!Nearest(position, reach, areaMask, onMesh)) return false;
  const dtQueryFilter filter = Filter(areaMask);
  dtPolyRef ref = 0;
  Vector3 start;
  // Repeats the search with the same box and filter because NavMeshHit does not carry the polygon
  // reference needed below.
  query_->findNearestPoly(P(position), P(reach), &filter, &ref, P(start));
  float distance = 0;
  Vector3 edge;
  Vector3 normal;
  const float maxRadius = std::numeric_limits<float>::max();
  if (dtStatusFailed(query_->findDistanceToWall(ref, P(start), maxRadius, &filter, &distance, P(edge), P(normal)))) {
    return false;
  }
  hit.position = edge;
  hit.normal = normal;
  // Measured from start, the point on the mesh, not from position.
  hit.distance = distance;
  hit.mask = onMesh.mask;
  hit.hit = true;
  return true;
}

bool NavMeshData::Path(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
  path.ClearCorners();
  const dtQueryFilter filter = Filter(areaMask);
  const Vector3 reach(2, 4, 2);
  dtPolyRef startRef = 0;
  dtPolyRef endRef = 0;
  Vector3 start;
  Vector3 end;
  query_->findNearestPoly(P(source), P(reach), &filter, &startRef, P(start));
  query_->findNearestPoly(P(target), P(reach), &filter, &endRef, P(end));
  // Both references start at 0, so a failed search and an empty one end here alike.
  if (!startRef || !endRef) return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  const dtStatus status =
      query_->findPath(startRef, endRef, P(start), P(end), &filter, polys.data(), &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return false;
  // The search also succeeds when it only gets closer to the target, so the last polygon is
  // compared with the wanted one.
  const bool partial = polys[static_cast<std::size_t>(polyCount - 1)] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  if (partial) {
    // Walk to the point of the last reached polygon nearest the target.
    Vector3 nearestTarget = end;
    query_->closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], P(end), P(nearestTarget), nullptr);
    end = nearestTarget;
  }
  std::vector<Vector3> corners(kMaxPathPolys);
  std::vector<unsigned char> flags(kMaxPathPolys);
  std::vector<dtPolyRef> cornerPolys(kMaxPathPolys);
  int cornerCount = 0;
  // Pulls the polygon corridor tight into its turning points, with the start first and the end
  // last. The corner buffer is passed as packed float triples.
  if (dtStatusFailed(query_->findStraightPath(P(start), P(end), polys.data(), polyCount, P(corners.front()),
                                              flags.data(), cornerPolys.data(), &cornerCount, kMaxPathPolys))) {
    return false;
  }
  corners.resize(static_cast<std::size_t>(cornerCount));
  path.corners = std::move(corners);
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

bool NavMeshData::MoveAlong(Vector3 start, Vector3 end, int areaMask, Vector3& result) const {
  const dtQueryFilter filter = Filter(areaMask);
  const Vector3 reach(1, 4, 1);
  dtPolyRef ref = 0;
  Vector3 from;
  // Snaps start to the mesh first, since the move has to begin on a known polygon.
  query_->findNearestPoly(P(start), P(reach), &filter, &ref, P(from));
  if (!ref) return false;
  dtPolyRef visited[16];
  int visitedCount = 0;
  // Stops or slides at walls instead of leaving the mesh. visited lists the polygons crossed, and
  // the last one is taken as where the move ended.
  if (dtStatusFailed(query_->moveAlongSurface(ref, P(from), P(end), &filter, P(result), visited, &visitedCount, 16)) ||
      visitedCount == 0) {
    return false;
  }
  float height = 0;
  // moveAlongSurface does not fit the height to the surface, so y is looked up on that last
  // polygon; if this fails, y stays as it was returned.
  if (dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1], P(result), &height))) result.y = height;
  return true;
}

}  // namespace engine
