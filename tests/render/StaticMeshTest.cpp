/*
 * Checks how boxes become merged meshes and which of their chunks a camera gets to draw. The first
 * three tests call BoxMerger::Merge directly and look at the returned chunks: faces and area,
 * vertex layout, bounds and box indices. The last follows the longer path from a StaticMesh on an
 * object, through StaticChunks::Gather, to the list of chunks to draw and the shapes in the frame
 * record. The fixture keeps both results between gathers, so the record is cleared before it is
 * checked again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/render/BoxMerger.h"
#include "engine/render/StaticMesh.h"
#include "engine/window/CameraView.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/ShapeMeshBuilder.h"
#include "engine/window/StaticChunks.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

using Faces = BoxMerger::Faces;

// Both totals are needed: two joined unit cubes have 6 faces, just like a lone one, and only their
// area, 10 against 6, tells them apart.
struct Drawn {
  std::size_t faces = 0;
  float area = 0;
};

Drawn DrawnOf(const std::vector<BoxMerger::Chunk>& chunks) {
  Drawn drawn;
  for (const BoxMerger::Chunk& chunk : chunks) {
    // Cross-multiplied so that no remainder is lost in a division: a lone box has 24 vertices and
    // 36 indices, and 24 * 6 = 36 * 4.
    EXPECT_EQ(chunk.vertices.size() * 6, chunk.indices.size() * 4) << "four corners and two triangles to a face";
    drawn.faces += chunk.indices.size() / 6;
    for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
      const Vector3 a = chunk.vertices[chunk.indices[i]].position;
      const Vector3 b = chunk.vertices[chunk.indices[i + 1]].position;
      const Vector3 c = chunk.vertices[chunk.indices[i + 2]].position;
      // Half the length of the edges' cross product is the triangle's area, so a 1 by 2 face adds
      // 1 twice.
      drawn.area += 0.5f * glm::length(glm::cross(b - a, c - a));
    }
  }
  return drawn;
}

TEST(BoxMergerFaces, FacesThatAnotherBoxCoversAreLeftOutAndTheRestJoined) {
  const Color grey = Color::gray;
  struct Case {
    const char* name;
    std::vector<BoxMerger::Box> boxes;
    std::size_t faces;
    float area;
  };
  // A lone box's area is 2(wh + wd + hd), so 1 by 2 by 3 gives 22. In these rows a partly covered
  // face stays whole: the small box loses its bottom but the slab keeps its full top, 48 + 6 - 1 =
  // 53. The walls have 73 each and lose one end of 0.5 by 3, 146 - 1.5 = 144.5.
  const std::vector<Case> cases = {
      {"a lone box", {{Vector3(0), Vector3(1, 2, 3), grey}}, 6, 22},
      {"two boxes side by side share a face and join their others", {{Vector3(0), Vector3(1), grey}, {Vector3(1, 0, 0), Vector3(1), grey}}, 6, 10},
      {"a row of three", {{Vector3(0), Vector3(1), grey}, {Vector3(1, 0, 0), Vector3(1), grey}, {Vector3(2, 0, 0), Vector3(1), grey}}, 6, 14},
      {"side by side in two colours join nothing",
       {{Vector3(0), Vector3(1), grey}, {Vector3(1, 0, 0), Vector3(1), Color::red}}, 10, 10},
      // A wall along z ends inside the wall along x that it meets: its end face goes.
      {"a wall's end in the wall it meets",
       {{Vector3(0, 1.5f, 0), Vector3(10, 3, 0.5f), grey}, {Vector3(0, 1.5f, -5), Vector3(0.5f, 3, 10), grey}}, 11, 144.5f},
      {"a box on a larger one keeps its top, loses its bottom",
       {{Vector3(0), Vector3(4, 1, 4), grey}, {Vector3(0, 1, 0), Vector3(1), grey}}, 11, 53},
      {"the same box twice is drawn once", {{Vector3(0), Vector3(1), grey}, {Vector3(0), Vector3(1), grey}}, 6, 6},
      {"boxes a gap apart keep all their faces", {{Vector3(0), Vector3(1), grey}, {Vector3(1.01f, 0, 0), Vector3(1), grey}}, 12, 12},
      {"ground keeps its top only",
       {{Vector3(0, -0.1f, 0), Vector3(8, 0.2f, 8), grey, Faces::Top}, {Vector3(8, -0.1f, 0), Vector3(8, 0.2f, 8), grey, Faces::Top}},
       1, 128},
      {"a box with no height is not drawn", {{Vector3(0), Vector3(1, 0, 1), grey}}, 0, 0},
  };
  for (const Case& c : cases) {
    const Drawn drawn = DrawnOf(BoxMerger::Merge(c.boxes));
    EXPECT_EQ(drawn.faces, c.faces) << c.name;
    EXPECT_NEAR(drawn.area, c.area, 1e-3f) << c.name;
  }
}

TEST(BoxMergerFaces, ALoneBoxIsTheUnitBoxPlacedAndColoured) {
  const Color color(0.2f, 0.4f, 0.6f);
  const Vector3 center(3, 1, -2), size(2, 4, 0.5f);
  const std::vector<BoxMerger::Chunk> chunks = BoxMerger::Merge({{center, size, color}});
  ASSERT_EQ(chunks.size(), 1u);
  const ShapeMeshBuilder::Data unit = ShapeMeshBuilder::Build(ShapeMeshBuilder::Mesh::Box);
  const BoxMerger::Chunk& chunk = chunks[0];
  // Asserted, because the loops below index both meshes by the unit box's sizes.
  ASSERT_EQ(chunk.vertices.size(), unit.vertices.size());
  ASSERT_EQ(chunk.indices.size(), unit.indices.size());
  // The same corners in the same turn, so the window culls the same back faces.
  for (std::size_t i = 0; i < unit.indices.size(); ++i) EXPECT_EQ(chunk.indices[i], unit.indices[i]) << i;
  for (std::size_t i = 0; i < unit.vertices.size(); ++i) {
    // The unit corner at 0.5 on each axis lands at (3, 1, -2) + (1, 2, 0.25) = (4, 3, -1.75).
    // Normals are compared unscaled, as stretching a box along its axes does not turn its faces.
    const Vector3 expected = center + unit.vertices[i].position * size;
    EXPECT_LT(glm::length(chunk.vertices[i].position - expected), 1e-5f) << i;
    EXPECT_EQ(chunk.vertices[i].normal, unit.vertices[i].normal) << i;
    EXPECT_EQ(chunk.vertices[i].color, Vector4(0.2f, 0.4f, 0.6f, 1.0f));
  }
  EXPECT_EQ(chunk.low, center - size * 0.5f);
  EXPECT_EQ(chunk.high, center + size * 0.5f);
}

TEST(BoxMergerFaces, BoxesFarApartFallInChunksOfTheirOwn) {
  const float far = 3 * BoxMerger::kChunkSize;
  const std::vector<BoxMerger::Chunk> chunks = BoxMerger::Merge(
      {{Vector3(1, 0, 1), Vector3(1), Color::red}, {Vector3(far, 0, 1), Vector3(1), Color::red}, {Vector3(2, 0, 1), Vector3(1), Color::red}});
  ASSERT_EQ(chunks.size(), 2u);
  // The numbers are positions in the list passed to Merge: boxes 0 and 2 share a chunk although
  // box 1 stands between them in the input.
  EXPECT_EQ(chunks[0].boxes, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(chunks[1].boxes, (std::vector<std::size_t>{1}));
  // The bounds fit the box itself, its centre less half its size, and not the chunk's whole cell.
  EXPECT_EQ(chunks[1].low, Vector3(far - 0.5f, -0.5f, 0.5f));
}

// The order of the members matters: scope opens on a client of world, so world is built first and
// destroyed last.
struct StaticChunksFixture : ::testing::Test {
  testing_support::TestWorld world{1};
  ContextScope scope{world.client(0)};
  const Vector2 screen{1280, 720};
  StaticChunks chunks;
  FrameRecord record;

  StaticMesh& Build(const char* name, std::vector<BoxMerger::Box> boxes) {
    StaticMesh& mesh = GameObject::Create(name).AddComponent<StaticMesh>();
    mesh.Build(std::move(boxes));
    return mesh;
  }
  // The camera is the same at each call, so a changed result comes from the meshes.
  void Gather() { chunks.Gather(CameraView::Overlooking(Vector3(0), screen), record); }
};

TEST_F(StaticChunksFixture, OnlyTheChunksInViewAreDrawnAndTheirBoxesRecorded) {
  const float aside = 20 * BoxMerger::kChunkSize;
  StaticMesh& walls = Build("Walls", {{Vector3(0, 1, 0), Vector3(4, 2, 0.5f), Color::red},
                                      {Vector3(aside, 1, 0), Vector3(4, 2, 0.5f), Color::red},
                                      {Vector3(0, 1, -40), Vector3(4, 2, 0.5f), Color::red}});  // behind the camera
  ASSERT_EQ(walls.chunks().size(), 3u);
  record.recording = true;
  Gather();

  ASSERT_EQ(chunks.meshes().size(), 1u);
  EXPECT_EQ(chunks.meshes()[0].mesh, &walls);
  ASSERT_EQ(chunks.meshes()[0].count, 1u);
  // A mesh entry holds a range, first and count, in the shared chunks() list; the values there are
  // chunk indices within that mesh.
  EXPECT_EQ(chunks.chunks()[chunks.meshes()[0].first], 0u);
  ASSERT_EQ(record.shapes.size(), 1u);
  EXPECT_EQ(record.shapes[0].path, "Walls");
  EXPECT_EQ(record.shapes[0].shape, "box");
  EXPECT_EQ(record.shapes[0].position, Vector3(0, 1, 0));
  EXPECT_GT(record.shapes[0].rect.width, record.shapes[0].rect.height) << "a wall seen from above is wider than deep";

  // Its object moved aside, the mesh's chunks move with it.
  walls.transform().set_position(Vector3(-aside, 0, 0));
  // Cleared so that the size check counts the second gather alone. Box 1 now stands at aside -
  // aside = 0 on x, so chunk 1 replaces chunk 0 in view, and the recorded position is the one in
  // the world.
  record.Clear();
  Gather();
  ASSERT_EQ(chunks.meshes()[0].count, 1u);
  EXPECT_EQ(chunks.chunks()[chunks.meshes()[0].first], 1u);
  ASSERT_EQ(record.shapes.size(), 1u);
  EXPECT_EQ(record.shapes[0].position, Vector3(0, 1, 0));

  // A disabled mesh is neither drawn nor kept on the GPU.
  walls.set_enabled(false);
  Gather();
  EXPECT_TRUE(chunks.meshes().empty());
}

}  // namespace
