#pragma once
// Queues the world's drawings: a sprite as a quad mapping its image onto its four world corners,
// and a beam as a glowing band between its two points. Sprites that are not turned (the usual
// case) go in as upright rectangles on whole pixels; a mirrored character uses its mirror image
// from the texture, so it stays a plain copy too.
#include "platform/sdl/AtlasTexture.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/WorldView.h"

namespace nk::sdl {

class SpritePainter {
 public:
  SpritePainter(const AtlasTexture& atlas, GeometryBatch& batch) : atlas_(&atlas), batch_(&batch) {}

  // Queues the item unless it lies wholly off the surface (with `cull`).
  void Draw(const DrawItem& item, const WorldView& view, bool cull);

 private:
  void DrawSprite(const DrawItem& item, const WorldView& view);
  void DrawBeam(const DrawItem& item, const WorldView& view);
  void Band(Vec2 a, Vec2 b, float width, SDL_Color color);

  const AtlasTexture* atlas_;
  GeometryBatch* batch_;
};

}  // namespace nk::sdl
