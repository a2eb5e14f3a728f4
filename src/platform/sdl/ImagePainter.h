#pragma once
// Queues an interface Image: a sprite stretched over its rectangle or a plain colour, with rounded
// corners for panels, and the partial fills of bars and dials (horizontal, vertical, radial). Each
// shape is a convex outline clipped by the fill's half-planes, so every combination (a rounded bar
// half full, a sprite dial a third swept) comes from the same few steps.
#include <array>

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/sdl/AtlasTexture.h"
#include "platform/sdl/GeometryBatch.h"

namespace nk::sdl {

class ImagePainter {
 public:
  ImagePainter(const AtlasTexture& atlas, GeometryBatch& batch) : atlas_(&atlas), batch_(&batch) {}

  // `tint` multiplies the image's colour (a button's current look).
  void Draw(const Image& image, Color tint, const RectFrame& frame, float screenHeight);

 private:
  static constexpr int kMaxPoints = 96;
  // A convex outline in the rectangle's own canvas units, origin bottom-left.
  struct Polygon {
    std::array<Vec2, kMaxPoints> points;
    int count = 0;
    void Add(Vec2 p) {
      if (count < kMaxPoints) points[static_cast<size_t>(count++)] = p;
    }
  };
  struct Target {
    const RectFrame* frame;
    float screenHeight;
    UvRect uv;
    SDL_Color color;
  };

  static void Outline(Vec2 size, float radius, float pixelsPerUnit, Polygon& out);
  // Keeps the part where dot(p - point, normal) >= 0.
  static void Clip(const Polygon& in, Vec2 point, Vec2 normal, Polygon& out);
  void DrawRoundedPanel(float radius, const Target& target);
  void DrawRadial(const Polygon& shape, const Image& image, const Target& target);
  void Emit(const Polygon& shape, const Target& target);
  bool EmitAsRect(const Polygon& shape, const Target& target);

  const AtlasTexture* atlas_;
  GeometryBatch* batch_;
};

}  // namespace nk::sdl
