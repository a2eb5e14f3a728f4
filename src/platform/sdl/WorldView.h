#pragma once
// How world units land on a pixel surface (SDL's: origin top-left, y down): the screen seen
// through the camera, or the ground layer's own texture.
#include "platform/Camera.h"
#include "platform/Math.h"

namespace nk::sdl {

struct WorldView {
  Vec2 scale{1.0f, -1.0f};
  Vec2 offset{};
  Vec2 surface{};  // pixel size of the surface, for culling

  Vec2 Map(Vec2 world) const { return {world.x * scale.x + offset.x, world.y * scale.y + offset.y}; }
  float pixelsPerUnit() const { return scale.x; }

  // The main camera's view of a W×H screen.
  static WorldView Of(const Camera& camera, Vec2 screen) {
    const float ppu = camera.pixelsPerUnit();
    const Vec2 c = camera.position();
    return {{ppu, -ppu}, {screen.x * 0.5f - c.x * ppu, screen.y * 0.5f + c.y * ppu}, screen};
  }
  // A texture showing `area` at `ppu` pixels per unit.
  static WorldView Of(const Rect& area, float ppu, Vec2 surface) {
    return {{ppu, -ppu}, {-area.min.x * ppu, area.max.y * ppu}, surface};
  }
};

}  // namespace nk::sdl
