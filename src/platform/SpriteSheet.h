#pragma once
// Every sprite of the game in one image, as the art code packs it and the renderer uploads it.
// Each sprite's edge pixels are repeated `border` pixels outwards, so linear filtering at any
// scale samples the sprite's own colours and never a neighbour's.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/RgbaImage.h"

namespace nk {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct SpriteRecord {
  std::string id;
  PixelRect rect;  // in sheet pixels, without the repeated border
  Vec2 pivot;      // normalised within rect, from the top-left, y down
  Vec2 anchor;     // attachment point, same convention
  float pixelsPerUnit = 0.0f;
  int frame = 0;
  int frameCount = 1;
};

struct SpriteSheet {
  RgbaImage pixels;
  int border = 0;
  std::vector<SpriteRecord> sprites;
};

}  // namespace nk
