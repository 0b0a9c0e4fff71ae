/*
 * Checks calling component methods by name. Test components list their methods in BindMethods,
 * SendMessage and BroadcastMessage match the name and the argument types against those lists, and
 * the return value counts the calls made. BoundMethod goes the other way, from a member pointer to
 * its bound name and to arguments converted to the parameter types. The last test attaches a
 * component by its registered class name.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/BoundMethod.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Spawnable : public Component {
 public:
  static void BindMethods(MethodTable& t) {
    t.Method("OnSpawn", &Spawnable::OnSpawn);
    // Two methods share the name "Hit"; the type of the argument sent picks between them.
    t.Method("Hit", &Spawnable::HitInt);
    t.Method("Hit", &Spawnable::HitFloat);
    t.Method("Place", &Spawnable::Place);
  }
  void OnSpawn() { calls.push_back("OnSpawn"); }
  void HitInt(int damage) { calls.push_back("Hit(int " + std::to_string(damage) + ")"); }
  void HitFloat(float damage) { calls.push_back("Hit(float " + std::to_string(static_cast<int>(damage)) + ")"); }
  void Place(std::string where, Vector3 at) { calls.push_back(where + std::to_string(static_cast<int>(at.x))); }
  std::vector<std::string> calls;
};

// Inherits its base's named methods and adds one.
class Boss : public Spawnable {
 public:
  static void BindMethods(MethodTable& t) {
    // Boss's static function hides the one in Spawnable, so without this call the inherited names
    // would not be bound.
    Spawnable::BindMethods(t);
    t.Method("Roar", &Boss::Roar);
  }
  void Roar() { calls.push_back("Roar"); }
};

class Deaf : public Component {};

// One member bound under another name, one C++ name with two bound overloads, one member not bound.
class Gate : public Component {
 public:
  static void BindMethods(MethodTable& t) {
    t.Method("Open", &Gate::OpenRPC);
    // Push is overloaded, so the cast is needed to say which member pointer is meant.
    t.Method("Push", static_cast<void (Gate::*)(int)>(&Gate::Push));
    t.Method("Push", static_cast<void (Gate::*)(float)>(&Gate::Push));
  }
  void OpenRPC(std::string by) { calls.push_back("open by " + by); }
  void Push(int force) { calls.push_back("int " + std::to_string(force)); }
  // std::to_string prints a float with six decimals, hence "float 2.000000" in the expected calls.
  void Push(float force) { calls.push_back("float " + std::to_string(force)); }
  void Lock() {}
  std::vector<std::string> calls;
};
using PushFloat = void (Gate::*)(float);
using PushInt = void (Gate::*)(int);

// The scope is declared after the world, so it closes before the world and its context are
// destroyed.
class NamedCallTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world{1};
  Context& ctx = world.client(0);
  ContextScope scope{ctx};
};

TEST_F(NamedCallTest, MessageReachesEveryComponentWithAMatchingSignature) {
  GameObject& go = GameObject::Create("mob");
  auto& a = go.AddComponent<Spawnable>();
  go.AddComponent<Deaf>();
  auto& b = go.AddComponent<Boss>();
  b.set_enabled(false);  // disabled components still hear messages

  // Two, for a and b: Deaf binds no methods and is passed over without being counted.
  EXPECT_EQ(go.SendMessage("OnSpawn"), 2);
  EXPECT_EQ(go.SendMessage("Hit", 5), 2);
  EXPECT_EQ(go.SendMessage("Hit", 2.0f), 2);
  EXPECT_EQ(go.SendMessage("Roar"), 1);
  EXPECT_EQ(go.SendMessage("Place", std::string("x"), Vector3(3, 0, 0)), 2);
  EXPECT_EQ(a.calls, (std::vector<std::string>{"OnSpawn", "Hit(int 5)", "Hit(float 2)", "x3"}));
  EXPECT_EQ(b.calls, (std::vector<std::string>{"OnSpawn", "Hit(int 5)", "Hit(float 2)", "Roar", "x3"}));
}

TEST_F(NamedCallTest, WrongArgumentsOrUnknownNamesCallNothing) {
  GameObject& go = GameObject::Create("mob");
  auto& a = go.AddComponent<Spawnable>();
  // The name exists in these three calls, but no bound "Hit" takes a string, two arguments or a
  // double. Nothing is converted to make a call fit.
  EXPECT_EQ(go.SendMessage("Hit", std::string("five")), 0);
  EXPECT_EQ(go.SendMessage("Hit", 1, 2), 0);
  EXPECT_EQ(go.SendMessage("Hit", 1.0), 0) << "double is not float";
  EXPECT_EQ(go.SendMessage("Nothing"), 0);
  EXPECT_TRUE(a.calls.empty());
}

TEST_F(NamedCallTest, CallByMemberUsesTheBoundNameAndTheParameterKinds) {
  EXPECT_EQ(*BoundMethod<&Gate::OpenRPC>::Name(), "Open");
  const auto byFloat = BoundMethod<static_cast<PushFloat>(&Gate::Push)>::Values(2);
  // Values converts to the parameter type first: 2.75f becomes the int 2, which is why the gate
  // later records "int 2". Plain SendMessage arguments get no such conversion.
  const auto byInt = BoundMethod<static_cast<PushInt>(&Gate::Push)>::Values(2.75f);
  const auto opener = BoundMethod<&Gate::OpenRPC>::Values("keeper");
  EXPECT_EQ(byFloat[0].kind(), ValueKind::Float) << "an int given to a float parameter travels as a float";
  EXPECT_EQ(byInt[0].kind(), ValueKind::Int);
  EXPECT_EQ(opener[0].kind(), ValueKind::String);

  GameObject& go = GameObject::Create("gate");
  auto& gate = go.AddComponent<Gate>();
  EXPECT_EQ(go.SendMessage(*BoundMethod<static_cast<PushFloat>(&Gate::Push)>::Name(), std::span<const Value>(byFloat)), 1);
  EXPECT_EQ(go.SendMessage(*BoundMethod<static_cast<PushInt>(&Gate::Push)>::Name(), std::span<const Value>(byInt)), 1);
  EXPECT_EQ(go.SendMessage(*BoundMethod<&Gate::OpenRPC>::Name(), std::span<const Value>(opener)), 1);
  EXPECT_EQ(gate.calls, (std::vector<std::string>{"float 2.000000", "int 2", "open by keeper"}));
}

TEST_F(NamedCallTest, AMemberThatIsNotBoundHasNoNameAndIsLoggedWithItsClass) {
  std::vector<std::string> errors;
  const auto listener = Log::AddListener([&](const LogMessage& m) {
    if (m.type == LogType::Error) errors.emplace_back(m.message);
  });
  const std::string* name = BoundMethod<&Gate::Lock>::Name();
  // Removed before the ASSERT, which may leave the test early; the listener refers to the local
  // errors vector.
  Log::RemoveListener(listener);
  EXPECT_EQ(name, nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Gate"), std::string::npos) << errors[0];
}

// kTakes answers at compile time whether the arguments convert to the parameters and match them in
// number, so a failure here stops the build.
static_assert(BoundMethod<&Gate::OpenRPC>::kTakes<const char*>);
static_assert(BoundMethod<static_cast<PushFloat>(&Gate::Push)>::kTakes<int>);
static_assert(!BoundMethod<&Gate::OpenRPC>::kTakes<int>, "an argument of the wrong type");
static_assert(!BoundMethod<&Gate::OpenRPC>::kTakes<>, "too few arguments");
static_assert(!BoundMethod<static_cast<PushInt>(&Gate::Push)>::kTakes<int, int>, "too many arguments");

TEST_F(NamedCallTest, BroadcastReachesChildren) {
  GameObject& root = GameObject::Create("root");
  GameObject& child = GameObject::Create("child", &root.transform());
  root.AddComponent<Spawnable>();
  auto& c = child.AddComponent<Spawnable>();
  // The count adds up the root's component and the child's.
  EXPECT_EQ(root.BroadcastMessage("OnSpawn"), 2);
  EXPECT_EQ(c.calls.size(), 1u);
}

TEST_F(NamedCallTest, ComponentsAttachByRegisteredClassName) {
  ComponentRegistry::Register<Boss>("Boss");
  // Registering the same class again under the same name must be accepted and leave the lookups
  // below working.
  ComponentRegistry::Register<Boss>("Boss");
  GameObject& go = GameObject::Create("mob");
  Component* made = ComponentRegistry::Create("Boss", go);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(go.GetComponent<Boss>(), made);
  EXPECT_EQ(ComponentRegistry::NameOf(made->componentClass()), "Boss");
  // An unknown name returns null, and the component count below shows that it attached nothing.
  EXPECT_EQ(ComponentRegistry::Create("NoSuchClass", go), nullptr);
  EXPECT_EQ(go.components().size(), 2u);  // transform and the boss
}

}  // namespace
