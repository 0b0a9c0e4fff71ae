/*
 * Numbers the perks in a single byte and pairs each number with its text name. The enum value
 * doubles as the index into the name array, so kPerkTypeNames[7] is "heal_amplify", just as
 * PerkType::heal_amplify is 7. Both lists therefore have to change together and in the same order.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace player {

// The number is what the player property Perks carries.
enum class PerkType : std::uint8_t {
  // Values count up from 0 without gaps. A member inserted in the middle shifts the number of each
  // one after it, and clients that exchange these bytes would then disagree; a new member belongs
  // at the end.
  none, invisible, stuned, feared, resurection, mongoose, soul_absorber, heal_amplify, mana_vampirism, fast_study,
  trader_cost_reduse, potion_counter, free_product, mana_cost_reduce, heal_on_lvlUp, increase_dmg_on_low_hp,
  binding_healing, key_save, add_helth_on_lvlUp, add_sp_on_lvlUp, add_gold_from_chest, add_gold_from_mobs_kills,
  bloodthirstiness, well_xp, taunt, increase_control_duration, increase_damage_on_controlled_target, sell_item,
  item_from_gold_chest, increase_dmg_on_kill_mobs, potion_resurection, potion_boss_damage,
  mutation_reduce_adv_skill_mana_cost, potion_mobs_damage, mob_invisible, reduce_charge_cd, open_frozen_chest,
  add_gold_from_coins, add_exp, add_runes, block_damage, heal_letal_damage, freeze, improved_poison, knockback_stun,
  improved_scorch, improved_lightning, feature_stun, stoneskin, improved_fear, improved_stun, improved_rigor,
  mage_perk_boss_add_damage, mage_perk_elite_add_damage, ninja_perk_add_crit_damage, horror, pumpkin_trick,
};

// The members' names, by value, as data files name them.
inline constexpr std::array<std::string_view, 57> kPerkTypeNames{
    "none", "invisible", "stuned", "feared", "resurection", "mongoose", "soul_absorber", "heal_amplify",
    "mana_vampirism", "fast_study", "trader_cost_reduse", "potion_counter", "free_product",
    "mana_cost_reduce", "heal_on_lvlUp", "increase_dmg_on_low_hp", "binding_healing", "key_save",
    "add_helth_on_lvlUp", "add_sp_on_lvlUp", "add_gold_from_chest", "add_gold_from_mobs_kills",
    "bloodthirstiness", "well_xp", "taunt", "increase_control_duration",
    "increase_damage_on_controlled_target", "sell_item", "item_from_gold_chest", "increase_dmg_on_kill_mobs",
    "potion_resurection", "potion_boss_damage", "mutation_reduce_adv_skill_mana_cost", "potion_mobs_damage",
    "mob_invisible", "reduce_charge_cd", "open_frozen_chest", "add_gold_from_coins", "add_exp", "add_runes",
    "block_damage", "heal_letal_damage", "freeze", "improved_poison", "knockback_stun", "improved_scorch",
    "improved_lightning", "feature_stun", "stoneskin", "improved_fear", "improved_stun", "improved_rigor",
    "mage_perk_boss_add_damage", "mage_perk_elite_add_damage", "ninja_perk_add_crit_damage", "horror",
    "pumpkin_trick"
};
// The last member is 56, so 57 names are needed. Only the count is compared, not spelling or
// order, and a member added after pumpkin_trick has to take its place in this check.
static_assert(kPerkTypeNames.size() == static_cast<std::size_t>(PerkType::pumpkin_trick) + 1, "a name per member");

}  // namespace player
