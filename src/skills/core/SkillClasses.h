#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace skills {

class Skill;
class SkillDescription;

// Attaches the skill class the description names to the hero and configures it; nullptr (logged,
// nothing attached) when no skill class has that name.
Skill* CreateSkill(const SkillDescription& description, engine::GameObject& player);
// Whether a component class is registered under that name; the skill classes are registered here.
bool IsSkillClass(std::string_view className);

}  // namespace skills
