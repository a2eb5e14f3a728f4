#pragma once
// How a building's level shows: the material climbs from timber (levels 1-2) to stone (3-5) to
// pale stone with gold trim (6) and white marble with gold roofs and a glow (7), and every kind
// also grows and gains parts with each level. The per-kind drawings read these values so the seven
// steps look alike across kinds: a player learns once what a level-5 building looks like.
#include "art/Canvas.h"

namespace nk::art {

struct BuildingLook {
  int level = 1;
  float growth = 0.0f;  // 0 at level 1 .. 1 at level 7
  bool stone = false;   // stone walls
  bool gilded = false;  // gold trim
  bool radiant = false; // the top level's glow
  bool litWindows = false;
  Color wall, roof, trim, timber, accent, window;

  static BuildingLook ForLevel(int level, Color accent);
};

// The drawing area of a building sprite: the footprint square of `cells` cells at 64 pixels each,
// with headroom above it for roofs and towers.
struct Lot {
  static constexpr float kHeadroom = 56.0f;
  float width = 0, height = 0;
  float cx = 0;
  float top = kHeadroom;  // the footprint's top edge
  float base = 0;         // the ground line of the building's front

  static Lot ForCells(int cells);
};

}  // namespace nk::art
