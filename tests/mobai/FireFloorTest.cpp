#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/FireFloorAnimationsMap.h"
#include "src/dungeon/objects/FireFloor.h"
#include "tests/mobai/MobFightNet.h"

namespace {

// Two clients with a fire floor that the master creates.
class FireFloorNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("TestFireFloor", [](engine::GameObject& go) {
        engine::GameObject& plate = engine::GameObject::Create("Plate", &go.transform());
        go.AddComponent<dungeon::FireFloor>().SetPlate(plate.AddComponent<engine::MeshShape>());
      });
    });
    floor = f.In(0, [] {
      engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject("TestFireFloor", engine::Vector3(0),
                                                                                     engine::Quaternion(1, 0, 0, 0));
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    ASSERT_TRUE(f.RunUntil([&] { return Floor(1) != nullptr; }));
  }
  dungeon::FireFloor* Floor(int i) {
    return f.In(i, [&] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(floor);
      return view ? view->GetComponent<dungeon::FireFloor>() : nullptr;
    });
  }
  bool Active(int i) { return f.In(i, [&] { return Floor(i)->IsFloorActive(); }); }
  void Send(int i, std::int32_t index, realtime::RpcTarget target) {
    f.In(i, [&] { Floor(i)->GetComponent<realtime::NetworkView>()->RPC<&dungeon::FireFloor::PlayAnimationRPC>(target, index); });
    f.world.RunFor(0.1);
  }

  std::int32_t floor = 0;
};

TEST_F(FireFloorNet, TheMastersPatternBurnsOnEveryClientAndEndsWhileOthersAndBadIndicesLightNothing) {
  Send(1, 0, realtime::RpcTarget::Others);
  EXPECT_FALSE(Active(0)) << "a client that is not master lights nothing";
  std::vector<std::string> errors;
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  const std::int32_t count = f.In(0, [] { return static_cast<std::int32_t>(core::FireFloorAnimationsMap::Get().Count()); });
  Send(0, count, realtime::RpcTarget::All);
  Send(0, -1, realtime::RpcTarget::All);
  engine::Log::RemoveListener(listener);
  EXPECT_FALSE(Active(0));
  EXPECT_FALSE(Active(1));
  EXPECT_GE(errors.size(), 2u);

  f.In(0, [&] { Floor(0)->ActivateFireFloor(); });
  f.world.RunFor(0.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Active(i)) << i;
    EXPECT_TRUE(f.In(i, [&] { return Floor(i)->transform().Find("Plate")->gameObject().activeSelf(); })) << i;
  }
  ASSERT_TRUE(f.RunUntil([&] { return !Active(0) && !Active(1); }, 60.0));
}

}  // namespace
