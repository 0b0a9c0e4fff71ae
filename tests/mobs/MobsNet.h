#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Quat.h"
#include "engine/Value.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "tests/support/NetFixture.h"

namespace testing_support {

// Two clients in one run room (client 0 the master); the fixtures that derive register the mob
// templates in both scenes.
class MobsNet : public ::testing::Test {
 protected:
  // The master creates it; returns its view id once client 1 has it too.
  std::int32_t Spawn(const std::string& name, engine::ValueArray data = {}) {
    const std::int32_t id = f.In(0, [&] {
      engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(
          name, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), std::move(data));
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    EXPECT_NE(id, 0);
    EXPECT_TRUE(f.RunUntil([&] { return Mob(1, id) != nullptr; }));
    return id;
  }
  mobs::MobController* Mob(int i, std::int32_t id) {
    return f.In(i, [id] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(id);
      return view ? view->GetComponent<mobs::MobController>() : nullptr;
    });
  }
  template <class T>
  T* On(int i, std::int32_t id) {
    return f.In(i, [&] { return Mob(i, id)->GetComponent<T>(); });
  }

  NetFixture f;
};

}  // namespace testing_support
