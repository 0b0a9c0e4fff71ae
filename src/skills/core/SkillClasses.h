#pragma once

namespace engine {
class GameObject;
}

namespace skills {

class Skill;
class SkillDescription;

// Attaches the skill class the description names to the hero and configures it; nullptr (logged,
// nothing attached) when no skill class has that name.
Skill* CreateSkill(const SkillDescription& description, engine::GameObject& player);

}  // namespace skills
