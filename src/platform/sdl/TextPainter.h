#pragma once
// Lays a Text out in its laid-out rectangle and queues one quad per glyph: at the size and with
// the line breaks TextFit gives it, aligned as the text says, the outline rim first when it has
// one. Rotated and world-canvas rectangles turn the glyphs with them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/RectTransform.h"
#include "platform/TextFit.h"
#include "platform/Text.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/GlyphCache.h"

namespace nk::sdl {

class TextPainter {
 public:
  TextPainter(GlyphCache& glyphs, GeometryBatch& batch) : glyphs_(&glyphs), batch_(&batch) {}

  void Draw(const Text& text, const RectFrame& frame, float screenHeight);

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;  // face pixels
  };
  // Where a laid-out text goes on screen: its rectangle's corner and unit axes, in pixels.
  struct Placement {
    Vec2 origin, ux, uy;
    float screenHeight = 0.0f;
    bool upright = false;
  };
  float Width(const FaceChoice& face, size_t begin, size_t end);
  void BreakLines(const FaceChoice& face, const Text& text, float maxWidthEms);
  void Emit(const FaceChoice& face, const Text& text, const Placement& at, Vec2 box, bool outline);
  void EmitGlyph(const Glyph& glyph, Vec2 penTopLeft, float scale, const Placement& at, SDL_Color color);

  GlyphCache* glyphs_;
  GeometryBatch* batch_;
  std::u32string codepoints_;
  std::vector<TextLine> breaks_;
  std::vector<Line> lines_;
};

}  // namespace nk::sdl
