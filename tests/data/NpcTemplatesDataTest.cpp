#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/ui/LocalizedText.h"
#include "src/core/data/DialogueData.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

// The characters' templates build from the shipped data without a logged fault, and every prompt
// they show is a term of the texts.
TEST(NpcTemplatesData, TheGirlTheIfritAndTheGuildMasterBuildAndShowKnownTerms) {
  testing_support::TestWorld testWorld;
  engine::ContextScope scope(testWorld.client(0));
  testing_support::LoadStore("a");
  dungeon::NpcTemplates::Register();
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (const char* name : {dungeon::NpcTemplates::kGirl, dungeon::Ifrit::kTemplate, dungeon::NpcTemplates::kGuildMaster}) {
    const engine::TemplateRef made = engine::TemplateRegistry::Get().Find(name);
    ASSERT_NE(made, nullptr) << name;
    testing_support::LogLines log;
    engine::GameObject& go = made->Instantiate();
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("rror"), std::string::npos) << name << ": " << line;
    std::vector<engine::LocalizedText*> texts;
    go.GetComponentsInChildren(texts, true);
    for (const engine::LocalizedText* text : texts) EXPECT_TRUE(english.contains(text->term())) << name << ": " << text->term();
  }
  // The guild master's two dialogues: the first meeting, then the boss.
  EXPECT_EQ(core::DialogueData::Load("core/dialogues/GuildMaster.json").dialogues.size(), 2u);
}

}  // namespace
