/*
 * Checks the two forms of Singleton, both kept per context: a plain type is constructed on first
 * use and returned by reference, while a component type is looked up in the scene and returned as
 * a pointer that may be null.
 */
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A plain per-client service: counts its constructions to show it is made once per context.
struct Service {
  static inline int made = 0;
  Service() { ++made; }
  int value = 0;
};

// Deriving from Component is what selects the lookup form, so Get never creates one of these.
struct Manager : Component {};

TEST(SingletonTest, AServiceIsMadeOncePerContextOnFirstUse) {
  testing_support::TestWorld world(2);
  // The counter is static and shared by both contexts, so it is reset before counting; 2 at the
  // end means one per client.
  Service::made = 0;
  Service* inA = nullptr;
  {
    ContextScope scope(world.client(0));
    EXPECT_EQ(Service::made, 0) << "nothing is made before the first use";
    inA = &Singleton<Service>::Get();
    inA->value = 7;
    EXPECT_EQ(&Singleton<Service>::Get(), inA);
  }
  ContextScope scope(world.client(1));
  Service& inB = Singleton<Service>::Get();
  EXPECT_NE(&inB, inA);
  EXPECT_EQ(inB.value, 0);
  EXPECT_EQ(Service::made, 2);
  // Nested inside the scope for client 1; the innermost scope decides which context Get uses.
  ContextScope back(world.client(0));
  EXPECT_EQ(Singleton<Service>::Get().value, 7);
}

TEST(SingletonTest, AComponentManagerIsTheScenesOneFoundAndRememberedPerContext) {
  testing_support::TestWorld world(2);
  Manager* inA = nullptr;
  {
    ContextScope scope(world.client(0));
    EXPECT_EQ(Singleton<Manager>::Get(), nullptr);
    inA = &GameObject::Create("manager").AddComponent<Manager>();
    EXPECT_EQ(Singleton<Manager>::Get(), inA);
    GameObject::Create("second").AddComponent<Manager>();
    EXPECT_EQ(Singleton<Manager>::Get(), inA) << "the remembered one stays";
  }
  {
    ContextScope scope(world.client(1));
    EXPECT_EQ(Singleton<Manager>::Get(), nullptr);
  }
  ContextScope scope(world.client(0));
  Destroy(inA->gameObject());
  // The destroy is complete after this step, so the remembered pointer must not be returned again.
  world.Step();
  Manager* next = Singleton<Manager>::Get();
  ASSERT_NE(next, nullptr) << "a destroyed manager is forgotten and the scene's next one found";
  EXPECT_EQ(next->gameObject().name(), "second");
}

}  // namespace
