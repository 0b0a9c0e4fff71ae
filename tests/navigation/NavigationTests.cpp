/*
 * Builds small navigation meshes from hand-made geometry and checks agents, position and path
 * queries, carving and failed builds against them. The fixture gives its tests a walled room with
 * a block in the middle, while the others build their own ground in a world of their own. The
 * NavMesh queries name no surface, so they run inside the context scope of the client that owns
 * it.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A 20 x 20 room with walls and a block in the middle that splits the straight way.
NavMeshGeometry Room() {
  // The floor runs from -10 to 10 on both axes, with the walls centred on its edges. The block
  // covers x -2 to 2 and z -6 to 6, so the way round it leads through the gaps beyond z = 6 and z
  // = -6.
  NavMeshGeometry g;
  g.AddFloor(Vector3(0, 0, 0), Vector2(20, 20));
  g.AddBox(Vector3(0, 1, 10), Vector3(20, 2, 0.5f));
  g.AddBox(Vector3(0, 1, -10), Vector3(20, 2, 0.5f));
  g.AddBox(Vector3(10, 1, 0), Vector3(0.5f, 2, 20));
  g.AddBox(Vector3(-10, 1, 0), Vector3(0.5f, 2, 20));
  g.AddBox(Vector3(0, 1, 0), Vector3(4, 2, 12));
  return g;
}

struct NavFixture : ::testing::Test {
  testing_support::TestWorld world{1, 0.05f};
  ContextScope scope{world.client(0)};
  NavMeshSurface* surface = nullptr;
  void SetUp() override {
    auto& go = GameObject::Create("level");
    surface = &go.AddComponent<NavMeshSurface>();
    surface->SetGeometry(Room());
    ASSERT_TRUE(surface->BuildNavMesh());
  }
};

}  // namespace

TEST_F(NavFixture, AgentReachesAPointAroundTheObstacle) {
  auto& mob = GameObject::Create("mob");
  mob.transform().set_position(Vector3(-5, 0, 0));
  auto& agent = mob.AddComponent<NavMeshAgent>();
  agent.set_speed(4);
  agent.set_stoppingDistance(0.2f);
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination(Vector3(5, 0, 0)));
  // SetDestination only asks for a path. It is there after the next step, so hasPath is checked
  // after Step.
  EXPECT_TRUE(agent.pathPending());
  world.Step();
  EXPECT_TRUE(agent.hasPath());
  EXPECT_GT(agent.path().corners.size(), 2u);  // it goes round the block
  // The straight distance is 10, and a way round the block has to be longer, at least about 17.
  EXPECT_GT(agent.remainingDistance(), 10.0f);
  ASSERT_TRUE(world.RunUntil([&] { return !agent.hasPath(); }, 20));
  EXPECT_LT(glm::distance(mob.transform().position(), Vector3(5, 0, 0)), 0.5f);
  EXPECT_FLOAT_EQ(glm::length(agent.velocity()), 0);
}

TEST_F(NavFixture, SampleEdgeAndPathQueries) {
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(-5, 0.5f, 5), hit, 1, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.x, -5, 0.2f);
  // The block's sides are 2 away from its centre and its top is 2 above this point, so a radius of
  // 1 reaches no ground.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, 1, NavMesh::AllAreas));  // inside the block
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-5, 0, 5), hit, 1, 1 << 3));          // no such area there
  // The wall's inner face is at x = -9.75, 1.75 from this point, and the mesh ends no farther out
  // than that.
  EXPECT_TRUE(NavMesh::FindClosestEdge(Vector3(-8, 0, 0), hit, NavMesh::AllAreas));
  EXPECT_LT(hit.distance, 2.0f);
  NavMeshPath path;
  EXPECT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  const Vector3 near = NavMesh::NearestWalkablePoint(Vector3(-30, 0, 3));  // outside the room
  EXPECT_GT(near.x, -10.0f);
  EXPECT_LT(near.x, -9.0f);
  // The name gives an area's index, not the bit mask the queries take; -1 means the name is
  // unknown.
  EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
  EXPECT_EQ(NavMesh::GetAreaFromName("nope"), -1);
}

TEST_F(NavFixture, CarvingObstacleClosesTheWay) {
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(-5, 0, 5), hit, 0.5f, NavMesh::AllAreas));
  auto& stone = GameObject::Create("stone");
  stone.transform().set_position(Vector3(-5, 1, 5));
  auto& obstacle = stone.AddComponent<NavMeshObstacle>();
  // The stone covers x -6 to -4 and z 4 to 6, so open ground is at least 1 away from the sampled
  // point, beyond the 0.5 radius.
  obstacle.set_size(Vector3(2, 2, 2));
  obstacle.set_carving(true);
  world.Step();
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-5, 0, 5), hit, 0.5f, NavMesh::AllAreas));
  obstacle.set_carving(false);
  // Switching carving off also needs a step before the ground is walkable again.
  world.Step();
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(-5, 0, 5), hit, 0.5f, NavMesh::AllAreas));
}

TEST(NavMeshBuild, BadGeometryFailsAndKeepsNoMesh) {
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  auto& surface = GameObject::Create("level").AddComponent<NavMeshSurface>();
  NavMeshGeometry bad;
  bad.vertices = {Vector3(0), Vector3(1, 0, 0)};
  // Index 5 points past the two vertices.
  bad.indices = {0, 1, 5};
  surface.SetGeometry(bad);
  EXPECT_FALSE(surface.BuildNavMesh());
  NavMeshGeometry upsideDown;
  // This winding turns the triangle's normal downwards, so it offers no ground to stand on
  // although its indices are valid.
  upsideDown.vertices = {Vector3(-5, 0, -5), Vector3(5, 0, -5), Vector3(5, 0, 5)};
  upsideDown.indices = {0, 1, 2};
  surface.SetGeometry(upsideDown);
  EXPECT_FALSE(surface.BuildNavMesh());
  EXPECT_EQ(NavMesh::surfaceCount(), 0);
}

// The build covers only the ground that is there: two rooms far apart on a diagonal (a grid of
// billions of voxels around them) build, each walkable, with no way between them, and a way
// through a room crosses the seams between the pieces it is built in.
TEST(NavMeshBuild, FarApartRoomsBuildAndPathsCrossTheSeams) {
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  auto& surface = GameObject::Create("level").AddComponent<NavMeshSurface>();
  NavMeshGeometry g;
  g.AddAlignedFloor(Vector3(0, 0, 0), Vector2(60, 6));
  g.AddAlignedFloor(Vector3(6000, 0, 6000), Vector2(8, 8));
  surface.SetGeometry(g);
  ASSERT_TRUE(surface.BuildNavMesh());
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition(Vector3(6000, 0, 6000), hit, 0.5f, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(3000, 0, 3000), hit, 5, NavMesh::AllAreas));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-28, 0, 0), Vector3(28, 0, 0), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // Two corners are just the start and the end, so the seams add no corners of their own.
  ASSERT_EQ(path.corners.size(), 2u);  // a straight corridor: straight across
  EXPECT_NEAR(path.corners.back().x, 28, 0.3f);
  // The return value is left unchecked, since what counts is that the status does not claim a
  // complete path.
  NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(6000, 0, 6000), NavMesh::AllAreas, path);
  EXPECT_NE(path.status, NavMeshPathStatus::PathComplete);
}
