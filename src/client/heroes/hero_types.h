// The small enumerations that describe a hero. Tables and saves hold their numbers.
#pragma once

namespace GameClient {

enum class GradeType { Green, Blue, Blue_Up, Purple, Purple_Up, Orange, Orange_Up, Red, Red_Up, Max };
enum class ProfessionType { Soldier, Arrow, Magic, Pastor, Assassin, Enemy, Boss };
enum class AttributeType { Fire, Ice, God, Shadow, Nature };  // the element
enum class RaceType { Human, Sprite, Orc, Devil };
enum class SexType { Man, Woman };
enum class AttackType { Physical, Magic };

// The slots of a hero, and the kinds of weapon.
enum class EquipType { Weapon, Helmet, Suit, Shoe, Ring1, Ring2 };
enum class MainEquipType { None, Wand, Hammer, Sword, Arrow, knife };
inline constexpr int kEquipSlotCount = 6;

}  // namespace GameClient
