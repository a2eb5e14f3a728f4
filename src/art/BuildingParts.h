#pragma once
// The pieces buildings are assembled from, seen from the front and a little above: ground plate,
// walls, roofs, battlements, turrets, doors, windows and the top level's aura. Each piece takes
// the building's look, so material and trim follow the level everywhere.
#include "art/BuildingLook.h"

namespace nk::art::parts {

// Paving (or trodden earth for timber levels) under the whole footprint, with its shadow.
void Plate(Canvas& c, const Lot& lot, const BuildingLook& look);
// The level-7 glow behind a building.
void Aura(Canvas& c, const Lot& lot, Color color);
// A wall face from x0 to x1, `bottom` the ground line; planks or stone courses by material.
void Wall(Canvas& c, float x0, float x1, float top, float bottom, const BuildingLook& look);
// A hipped roof seen from the front, its eave at `eave`, rising `height`.
void Roof(Canvas& c, float x0, float x1, float eave, float height, const BuildingLook& look);
// Merlons along the top of a stone wall.
void Battlements(Canvas& c, float x0, float x1, float top, const BuildingLook& look);
// A round tower standing on `bottom`; `cone` gives it a pointed roof, else battlements.
void Turret(Canvas& c, float cx, float bottom, float radius, float height, const BuildingLook& look, bool cone);
void Door(Canvas& c, float cx, float bottom, float width, float height, const BuildingLook& look);
void Window(Canvas& c, float cx, float cy, float width, float height, const BuildingLook& look);
// A row of sharpened logs, the timber levels' wall.
void Palisade(Canvas& c, float x0, float x1, float bottom, float height, const BuildingLook& look);
// A small flame in an iron bowl on a post.
void Brazier(Canvas& c, float cx, float bottom, float height);

}  // namespace nk::art::parts
