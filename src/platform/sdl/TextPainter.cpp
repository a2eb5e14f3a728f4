/*
 * Draws a Text as glyph quads: Draw finds the pixel size and face, decodes the string, breaks it
 * into lines and emits them. Layout happens in pixels along the rectangle's own axes, with y
 * growing upwards from its origin, and EmitGlyph alone converts to screen positions. The code
 * points, breaks and lines are buffers refilled by each Draw that gets as far as decoding, so the
 * other methods depend on that order.
 */
#include "platform/sdl/TextPainter.h"

#include <cmath>

namespace nk::sdl {

namespace {
constexpr float kSmallestPixels = 2.0f;  // smaller texts would not be readable anyway

// Axes that point backwards are refused as well, because the upright path cannot mirror or flip a
// glyph.
bool IsUpright(Vec2 ux, Vec2 uy) {
  return std::fabs(ux.y) < 1e-4f && std::fabs(uy.x) < 1e-4f && ux.x > 0.0f && uy.y > 0.0f;
}
}  // namespace

// Adds up advances in the face's own pixels; Emit multiplies by the face's scale.
float TextPainter::Width(const FaceChoice& face, size_t begin, size_t end) {
  float width = 0.0f;
  for (size_t i = begin; i < end; ++i) width += glyphs_->Get(face.face, codepoints_[i], false).advance;
  return width;
}

void TextPainter::BreakLines(const FaceChoice& face, const Text& text, float maxWidthEms) {
  TextFit::BreakLines(codepoints_, text.bold, text.wrap, maxWidthEms, breaks_);
  lines_.clear();
  // TextFit chooses the breaks without seeing the face, so each line is measured again with the
  // glyphs that will be drawn. Centred and right-aligned lines depend on this width.
  for (const TextLine& line : breaks_) lines_.push_back({line.begin, line.end, Width(face, line.begin, line.end)});
}

void TextPainter::Draw(const Text& text, const RectFrame& frame, float screenHeight) {
  const float pixels = TextFit::DrawnSize(text, frame.size) * frame.PixelsPerUnit();
  // Checked before a face is chosen, so text that would not show costs no glyph work.
  if (text.text.empty() || text.color.a <= 0.0f || pixels < kSmallestPixels) return;
  const FaceChoice face = glyphs_->Choose(text.bold, pixels);
  if (face.face < 0) return;
  const float xLength = frame.axisX.Length(), yLength = frame.axisY.Length();
  if (xLength <= 0.0f || yLength <= 0.0f) return;
  // The axes carry the scale in their length. Dividing it out leaves pure directions, and the box
  // takes the scale instead: 200 units on an axis of length 1.5 make 300 pixels. A zero length has
  // already returned, as it could not be divided by.
  Placement at{frame.origin, frame.axisX / xLength, frame.axisY / yLength, screenHeight, false};
  at.upright = IsUpright(at.ux, at.uy);
  const Vec2 box{frame.size.x * xLength, frame.size.y * yLength};
  batch_->SetTexture(glyphs_->texture());
  TextFit::Decode(text.text, codepoints_);
  // The width is passed in ems: a 300-pixel box with 20-pixel text holds 15.
  BreakLines(face, text, box.x / pixels);
  if (text.outline && text.outlineColor.a > 0.0f) Emit(face, text, at, box, true);
  Emit(face, text, at, box, false);
}

void TextPainter::Emit(const FaceChoice& face, const Text& text, const Placement& at, Vec2 box, bool outline) {
  Color c = outline ? text.outlineColor : text.color;
  // The rim fades along with the text: a rim alpha of 0.8 on text at 0.5 is drawn at 0.4.
  if (outline) c.a *= text.color.a;
  const SDL_Color color = GeometryBatch::ToSdl(c);
  const int align = static_cast<int>(text.alignment);
  const float lineHeight = face.lineSkip * face.scale;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  // Relies on the alignment values running in rows of three, top to bottom and left to right
  // within a row. Value 5 gives row 1, column 2: middle right.
  const int vertical = align / 3, horizontal = align % 3;
  // The upper edge of the first line, measured from the bottom of the box. For a box 100 high and
  // a block of 40 it is 100, 70 or 40 for top, middle and bottom.
  float top = vertical == 0 ? box.y : vertical == 1 ? (box.y + blockHeight) * 0.5f : blockHeight;
  for (const Line& line : lines_) {
    const float width = line.width * face.scale;
    float pen = horizontal == 0 ? 0.0f : horizontal == 1 ? (box.x - width) * 0.5f : box.x - width;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Glyph& glyph = glyphs_->Get(face.face, codepoints_[i], outline);
      // A glyph with nothing to show still moves the pen.
      if (glyph.visible) EmitGlyph(glyph, {pen, top}, face.scale, at, color);
      pen += glyph.advance * face.scale;
    }
    top -= lineHeight;
  }
}

void TextPainter::EmitGlyph(const Glyph& glyph, Vec2 penTopLeft, float scale, const Placement& at, SDL_Color color) {
  const float x0 = penTopLeft.x + glyph.x * scale;
  const float y0 = penTopLeft.y - glyph.y * scale;  // local y grows upwards
  const float w = glyph.w * scale, h = glyph.h * scale;
  if (at.upright) {
    // Whole pixels keep small glyphs crisp under the software renderer's nearest sampling.
    const float left = std::round(at.origin.x + x0);
    const float top = std::round(at.screenHeight - (at.origin.y + y0));
    // The size is rounded apart from the position, so a glyph keeps the same size wherever it
    // lands.
    batch_->AddRect(left, top, left + std::round(w), top + std::round(h), glyph.uv, color);
    return;
  }
  // Turned text walks along both axes from the origin and is not rounded, since whole pixels would
  // bend its edges.
  auto toScreen = [&at](float x, float y) {
    const Vec2 p = at.origin + at.ux * x + at.uy * y;
    return Vec2{p.x, at.screenHeight - p.y};
  };
  const UvRect& uv = glyph.uv;
  batch_->AddQuad({toScreen(x0, y0 - h), toScreen(x0, y0), toScreen(x0 + w, y0), toScreen(x0 + w, y0 - h)},
                  {Vec2{uv.u0, uv.v1}, Vec2{uv.u0, uv.v0}, Vec2{uv.u1, uv.v0}, Vec2{uv.u1, uv.v1}}, color);
}

}  // namespace nk::sdl
