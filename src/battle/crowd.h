// The rules let any number of figures stand on one spot. This eases their drawings apart, so that each can be seen;
// nothing that it does changes the outcome of a fight.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "battle/figures/character.h"

namespace Game {

class GameInfoBase;

// The part of the world in which a battle's figures are drawn.
struct Stage {
  // Where a figure is drawn when nobody is in its way.
  Vec2 Home(Vec3 position) const;

  Rect Bounds;
  // What lies more than `SqueezeFrom` to either side is drawn closer in, by the factor `Squeeze`.
  float SqueezeFrom = 0;
  float Squeeze = 1;
  // Where every hero fights, the two sides are drawn as two bodies facing each other across the middle, each figure
  // in a place of its own: the player's on the left, the foes on the right.
  bool InRanks = false;
};

class Crowd {
 public:
  // While it is off, figures are drawn on their own spots at their own size. Only a check that the picture leaves the
  // fight alone has a use for that.
  static void SetOn(bool isOn);

  // Moves the drawings of the living a little, for one frame.
  void Spread(const GameInfoBase& battle, float seconds);
  // Draws whoever is lower on the screen in front.
  void Sort(const GameInfoBase& battle);

 private:
  struct Member {
    Character* figure;
    Vec2 home;
    Vec2 place;  // In units of the room that a figure needs, in which its outline is a circle.
    float radius;
    Vec2 margin;
    float side;  // Where it steps when someone stands on its very spot.
    Vec2 push{0};
  };

  struct CellEntry {
    glm::ivec2 cell;
    uint32_t index;
    bool operator<(const CellEntry& other) const {
      return std::tie(cell.y, cell.x, index) < std::tie(other.cell.y, other.cell.x, other.index);
    }
  };

  void PushApart();
  bool SortIntoCells();
  // Fills `places` with where the figures of one side stand in ranks, in the order given, and returns the size at
  // which they are drawn.
  float RankPlaces(std::span<Character* const> figures, const Stage& stage, bool isLeft);
  // Draws the living of one side in ranks on its half of the stage, the shortest reach in front.
  void DrawInRanks(const GameTeam& side, const Stage& stage, bool isLeft, float seconds);

  // Kept between frames for their memory.
  std::vector<Member> members;
  std::vector<std::pair<float, Character*>> depths;
  std::vector<CellEntry> cells;  // By cell, and within one by the index in `members`.
  std::vector<glm::ivec2> cellOf;
  std::vector<Vec2> steps;  // The directions in which the j-th figure steps off a spot that it shares.
  std::vector<Character*> ranked;
  std::vector<size_t> order;
  std::vector<Vec2> places;
};

}  // namespace Game
