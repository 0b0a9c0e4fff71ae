/*
 * Checks that mob data fits the code that reads it. Bad trees must be refused with a message that
 * leads to the fault, the tasks and sounds named by the shipped trees must exist, and each mob
 * template must build without a logged error. The walk over the shipped files reads them as plain
 * JSON, resolving sound fields bound to variables, while the building test creates real objects
 * inside its own engine context. A last test pins down how coordinates are packed for network
 * messages.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioItem.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/mobai/MobTasks.h"
#include "src/mobai/movement/WireCoordinate.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobskills/beholder/BeholderInvisController.h"
#include "src/mobskills/cobold/MobVisibleController.h"
#include "src/mobskills/demon/FlameMobEffect.h"
#include "src/scenes/MobMechanicTemplates.h"
#include "realtime/NetworkView.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/settings/UiSounds.h"
#include "tests/support/LoadedStore.h"

namespace {

TEST(MobTrees, ATreeNamingAnUnknownTaskOrVariableIsRefusedWithItsFileAndNode) {
  // Fills the task registry before any tree is read. Without it IsMaster and InRange would be
  // unknown as well, and the cases would fail for the wrong reason.
  mobai::MobTasks::Register();
  struct Case {
    const char* what;
    const char* json;
    const char* names;
  };
  const Case cases[] = {
      {"unknown task", R"({"root": {"task": "Sequence", "children": [{"task": "IsMaster"}, {"task": "StrikeTwice"}]}})",
       "StrikeTwice"},
      {"undeclared variable", R"({"root": {"task": "InRange", "target": {"shared": "enemy"}, "range": 2}})", "enemy"},
      {"variable of another kind", R"({"variables": [{"name": "enemy", "type": "Float"}],
         "root": {"task": "InRange", "target": {"shared": "enemy"}}})", "enemy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The texts are valid JSON, so parsing succeeds; the refusal has to come from turning the
    // document into a tree below.
    const engine::Json document = engine::Json::parse(c.json);
    try {
      engine::DataReader(document, "mobs/trees/Bad.json").As<engine::bt::TreeAsset>();
      // Reached only when the tree was accepted. An exception of another type isn't caught here
      // and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("mobs/trees/Bad.json"), std::string::npos) << message;
      EXPECT_NE(message.find("root"), std::string::npos) << message;
      EXPECT_NE(message.find(c.names), std::string::npos) << message;
    }
  }
}

// What one tree file names: its tasks, and the sounds and voice lines its nodes give, a bound field
// read as the value the file declares for that variable.
struct TreeNames {
  std::set<std::string> tasks;
  // Filled with emplace, so a sound named by several fields keeps the first one met, which is
  // enough to find it in a failure message.
  std::map<std::string, std::string> sounds;  // name -> the field naming it
};

// Works on a copy of the key in lower case, so attackSound and soundName both match. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
bool NamesASound(std::string key) {
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key.find("sound") != std::string::npos || key.find("voice") != std::string::npos;
}

// Walks the tree depth first through lists and objects alike, so tasks are found at any depth and
// under any key. Plain values end the recursion.
void CollectNames(const engine::Json& node, const std::map<std::string, std::string>& declared, TreeNames& out) {
  if (node.is_array()) {
    for (const engine::Json& child : node) CollectNames(child, declared, out);
    return;
  }
  if (!node.is_object()) return;
  if (node.contains("task") && node["task"].is_string()) out.tasks.insert(node["task"].get<std::string>());
  for (const auto& [key, value] : node.items()) {
    if (NamesASound(key)) {
      if (value.is_string() && !value.get<std::string>().empty()) out.sounds.emplace(value.get<std::string>(), key);
      if (value.is_object() && value.contains("shared")) {
        const auto bound = declared.find(value["shared"].get<std::string>());
        // A field {"shared": "x"} counts with the value declared for x, recorded as "field via x".
        // A variable without a declared text is skipped, since the file alone doesn't say which
        // sound it will hold.
        if (bound != declared.end() && !bound->second.empty()) out.sounds.emplace(bound->second, key + " via " + bound->first);
      }
    }
    CollectNames(value, declared, out);
  }
}

TEST(MobTrees, EveryTaskAndSoundAShippedTreeNamesResolves) {
  mobai::MobTasks::Register();
  std::set<std::string> catalogue;
  for (const engine::AudioItem& item : engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json").items) {
    catalogue.insert(item.name);
  }
  std::set<std::string> seenTasks;
  std::set<std::string> seenSounds;
  for (const auto& entry : std::filesystem::directory_iterator(engine::DataAssets::Root() / "mobs" / "trees")) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = "mobs/trees/" + entry.path().filename().string();
    SCOPED_TRACE(file);
    std::ifstream in(entry.path());
    const engine::Json tree = engine::Json::parse(in);
    std::map<std::string, std::string> declared;
    for (const engine::Json& variable : tree.value("variables", engine::Json::array())) {
      // Only text variables with a starting value can name a sound, so the others are left out of
      // the map.
      if (variable.value("type", "") == "String" && variable.contains("value")) {
        declared.emplace(variable["name"].get<std::string>(), variable["value"].get<std::string>());
      }
    }
    TreeNames names;
    CollectNames(tree["root"], declared, names);
    for (const std::string& task : names.tasks) EXPECT_TRUE(engine::bt::TaskRegistry::Has(task)) << "task " << task;
    for (const auto& [sound, field] : names.sounds) {
      EXPECT_TRUE(catalogue.contains(sound)) << "\"" << sound << "\" of " << field;
    }
    seenTasks.insert(names.tasks.begin(), names.tasks.end());
    for (const auto& [sound, field] : names.sounds) seenSounds.insert(sound);
  }
  // The walk reaches nested tasks and a sound bound through a variable.
  for (const char* task : {"SpawnKamikadzeMobs", "SetMobImmortal", "MoveTo"}) EXPECT_TRUE(seenTasks.contains(task)) << task;
  EXPECT_TRUE(seenSounds.contains("shieldBuff"));
}

TEST(MobTrees, EveryMobTemplateBuildsWithoutALoggedError) {
  engine::Context context;
  // The context must be active before anything is registered or loaded, since the calls below work
  // on whichever one is current.
  engine::ContextScope scope(context);
  engine::PhysicsLayers::Register();
  testing_support::LoadStore("player");
  std::vector<std::string> problems;
  // Listens before the templates are registered, so errors logged during registration count too,
  // not only those from building a mob. The handler writes into a local vector and is therefore
  // removed before the test ends.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception) problems.emplace_back(m.message);
  });
  dungeon::DungeonScene::RegisterTemplates();
  for (const mobs::MobTemplate& mob : mobs::MobTemplates::Get().templates) {
    SCOPED_TRACE(mob.mob);
    const engine::TemplateRef found = engine::TemplateRegistry::Get().Find(mob.mob);
    ASSERT_TRUE(found);
    engine::GameObject& go = found->Instantiate();
    const auto* tree = go.GetComponent<engine::bt::BehaviourTree>();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->hasTree());
    // Its clips play and their events reach the tasks waiting on the model.
    const player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&go);
    ASSERT_TRUE(animator && animator->animator());
    EXPECT_EQ(animator->animator()->runtimeAnimatorController()->name, "MobAnimator");
    EXPECT_NE(go.GetComponentInChildren<player::AnimationEventsController>(), nullptr);
    // Its own mechanic's parts.
    EXPECT_EQ(go.GetComponent<mobskills::BeholderInvisController>() != nullptr, mob.mechanic == "beholder");
    EXPECT_EQ(go.GetComponent<mobskills::MobVisibleController>() != nullptr, mob.mechanic == "cobold");
    EXPECT_EQ(go.GetComponent<mobskills::FlameMobEffect>() != nullptr, mob.mechanic == "flame");
  }
  for (const char* mechanic : {"BeholderMob", "CoboldMob", "DemonMob"}) {
    // Guards the comparisons above, which would also hold if no mob had a mechanic at all.
    EXPECT_FALSE(mobs::MobTemplates::Get().Find(mechanic).mechanic.empty()) << mechanic;
  }
  // The objects their trees create over the network.
  scenes::RegisterMobMechanicTemplates();
  for (const char* name : {"BeholderObstacle", "CoboldTrench", "CoboldTrap"}) {
    const engine::TemplateRef found = engine::TemplateRegistry::Get().Find(name);
    ASSERT_TRUE(found) << name;
    engine::GameObject& go = found->Instantiate();
    // An object created over the network needs a view to be addressed by on the other clients.
    EXPECT_NE(go.GetComponent<realtime::NetworkView>(), nullptr) << name;
  }
  engine::Log::RemoveListener(listener);
  // The streamed message is evaluated only on failure, so front() isn't called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(WireCoordinate, PacksToFiftiethsTowardZeroAndClampsWhatAShortCannotHold) {
  struct Case {
    float value;
    std::int32_t packed;
  };
  // Packing multiplies by 50 and cuts the fraction: 1.239 gives 61.95 and so 61, and -1.239 gives
  // -61. 655.34 is the last value that fits, at 32767; 700 would be 35000 and is held there. The
  // lower limit is -32767, so the range is symmetric, and infinity becomes 0 instead of a limit.
  for (const Case& c : {Case{1.239f, 61}, Case{-1.239f, -61}, Case{655.34f, 32767}, Case{700.0f, 32767},
                        Case{-5000.0f, -32767}, Case{std::numeric_limits<float>::infinity(), 0}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(mobai::WireCoordinate::Pack(c.value), c.packed);
  }
  // 61 / 50 is 1.22, not the 1.239 that was packed: a round trip can lose up to a fiftieth of a
  // unit.
  EXPECT_FLOAT_EQ(mobai::WireCoordinate::Unpack(61), 1.22f);
}

}  // namespace
