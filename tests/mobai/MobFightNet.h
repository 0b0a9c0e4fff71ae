#pragma once
#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Math.h"
#include "tests/mobs/MobsNet.h"

namespace mobai_tests {

// Two or three clients in one run (client 0 the master) where mobs fight client 1's test hero; each
// scene has the difficulty and the mob registry the fights read.
class MobFightNet : public testing_support::MobsNet {
 protected:
  // The run gathered with that many clients; in each client's scene the mob tasks, the fixture's
  // mob templates, the "TestHero" template with its box that tall, the difficulty and the registry.
  void Gather(const std::function<void(engine::TemplateRegistry&)>& registerMobs, float heroHeight = 2, int clients = 2);
  // Client i, left out of the gathering, gets the same scene and joins the run.
  void JoinLate(int i);
  // Client 1 creates its hero at the point; both clients register it. Its view id.
  std::int32_t SpawnHero(engine::Vector3 position);
  engine::GameObject* Hero(int i, std::int32_t id);
  int HeroHealth(int i, std::int32_t id);

 private:
  static void AddWorld(const std::function<void(engine::TemplateRegistry&)>& registerMobs, float heroHeight);

  std::function<void(engine::TemplateRegistry&)> registerMobs_;
  float heroHeight_ = 2;
};

}  // namespace mobai_tests
