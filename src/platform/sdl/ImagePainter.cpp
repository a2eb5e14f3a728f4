/*
 * Turns an image into convex shapes in its rectangle's own units and queues them as rectangles or
 * fans in the shared batch. Draw settles the colour, the fill and the batch's texture first, as
 * every shape after that relies on them. It then hands a full rounded panel to DrawRoundedPanel,
 * or builds an Outline, cuts it with Clip and passes what is left to Emit. Local y grows upwards
 * from the bottom-left; the flip to screen coordinates happens only as a shape is queued.
 */
#include "platform/sdl/ImagePainter.h"

#include <algorithm>
#include <cmath>

namespace nk::sdl {

namespace {

// Serves two units: degrees in DrawRadial and the rectangle's own units in EmitAsRect.
constexpr float kEpsilon = 1e-3f;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vec2 Direction(float degrees) { return {std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad)}; }

// Where each radial fill origin starts, in degrees counter-clockwise from the right.
float RadialStart(int origin) {
  switch (origin) {
    case 1: return 0.0f;     // right
    case 2: return 90.0f;    // top
    case 3: return 180.0f;   // left
    default: return -90.0f;  // bottom
  }
}

// True for a frame that is neither turned nor mirrored. EmitAsRect relies on it, as it maps just
// two opposite corners and takes the first for the lower left.
bool Upright(const RectFrame& f) {
  return std::fabs(f.axisX.y) < 1e-4f && std::fabs(f.axisY.x) < 1e-4f && f.axisX.x > 0.0f && f.axisY.y > 0.0f;
}

}  // namespace

void ImagePainter::Draw(const Image& image, Color tint, const RectFrame& frame, float screenHeight) {
  const Color color = Multiply(image.color, tint);
  // The size test also protects the texture coordinates further down, which divide by the frame's
  // width and height.
  if (color.a <= 0.0f || frame.size.x <= 0.0f || frame.size.y <= 0.0f) return;
  // An image without a fill method counts as full, whatever its fill amount says.
  const float fill = image.fillMethod == FillMethod::None ? 1.0f : image.fillAmount();
  if (fill <= 0.0f) return;
  // Holds a pointer to the caller's frame, so it must not outlive this call.
  Target target{&frame, screenHeight, UvRect{}, GeometryBatch::ToSdl(color)};
  if (image.sprite.empty()) {
    // Plain colour needs no texture, and the software renderer fills untextured shapes far faster.
    batch_->SetTexture(nullptr);
  } else {
    const AtlasSprite* sprite = atlas_->Find(image.sprite);
    if (sprite == nullptr) return;
    target.uv = sprite->uv;
    batch_->SetTexture(atlas_->texture());
  }
  // Rounding is for plain colours; a sprite keeps its square outline even when a corner radius is
  // set.
  const float radius = image.sprite.empty() ? image.cornerRadius : 0.0f;
  // A partly filled or turned panel, or one whose radius is under a pixel, takes the general path
  // below.
  if (fill >= 1.0f && radius * frame.PixelsPerUnit() >= 1.0f && Upright(frame)) {
    DrawRoundedPanel(radius, target);
    return;
  }
  Polygon shape;
  Outline(frame.size, radius, frame.PixelsPerUnit(), shape);
  const Vec2 size = frame.size;
  Polygon clipped;
  // A full image skips the clipping, so its outline goes out uncut.
  switch (fill >= 1.0f ? FillMethod::None : image.fillMethod) {
    case FillMethod::Horizontal:
      // At width 200 and fill 0.25, origin 1 keeps x from 150 to 200, growing from the right; any
      // other origin keeps 0 to 50, growing from the left.
      image.fillOrigin == 1 ? Clip(shape, {size.x * (1.0f - fill), 0.0f}, {1.0f, 0.0f}, clipped)
                            : Clip(shape, {size.x * fill, 0.0f}, {-1.0f, 0.0f}, clipped);
      Emit(clipped, target);
      return;
    case FillMethod::Vertical:
      image.fillOrigin == 1 ? Clip(shape, {0.0f, size.y * (1.0f - fill)}, {0.0f, 1.0f}, clipped)
                            : Clip(shape, {0.0f, size.y * fill}, {0.0f, -1.0f}, clipped);
      Emit(clipped, target);
      return;
    case FillMethod::Radial360: DrawRadial(shape, image, target); return;
    case FillMethod::None: Emit(shape, target); return;
  }
}

// Lists the points counter-clockwise, starting at the bottom-left corner. A rounded outline has
// the same number of points in every corner, which DrawRoundedPanel relies on when it splits the
// list by four.
void ImagePainter::Outline(Vec2 size, float radius, float pixelsPerUnit, Polygon& out) {
  out.count = 0;
  // Capped at half the shorter side, so that opposite corners meet at most and never cross.
  const float r = std::min({radius, size.x * 0.5f, size.y * 0.5f});
  if (r * pixelsPerUnit < 1.0f) {
    out.Add({0.0f, 0.0f});
    out.Add({size.x, 0.0f});
    out.Add(size);
    out.Add({0.0f, size.y});
    return;
  }
  // More steps for corners that are larger on screen: a 20-pixel radius gives 5 + 2 = 7 steps, so
  // 8 points a corner. The cap of 10 makes 44 points in all, which leaves room within kMaxPoints
  // for those that clipping adds.
  const int steps = std::clamp(static_cast<int>(r * pixelsPerUnit / 4.0f) + 2, 2, 10);
  const std::array<Vec2, 4> centres{Vec2{r, r}, Vec2{size.x - r, r}, Vec2{size.x - r, size.y - r}, Vec2{r, size.y - r}};
  for (int corner = 0; corner < 4; ++corner) {
    // The bottom-left arc runs from 180 (left) to 270 degrees (down), and each next corner carries
    // on where the last one stopped, which keeps the outline convex and in order.
    const float from = 180.0f + 90.0f * static_cast<float>(corner);
    for (int i = 0; i <= steps; ++i) {
      out.Add(centres[static_cast<size_t>(corner)] + Direction(from + 90.0f * static_cast<float>(i) / static_cast<float>(steps)) * r);
    }
  }
}

// A whole upright panel as three rectangles (the software renderer fills those fast) and a fan in
// each corner, instead of one large fan of triangles it would sample pixel by pixel.
void ImagePainter::DrawRoundedPanel(float radius, const Target& target) {
  const RectFrame& f = *target.frame;
  const Vec2 size = f.size;
  // The same cap as in Outline, so the rectangles and the arcs agree on where the corners begin.
  const float r = std::min({radius, size.x * 0.5f, size.y * 0.5f});
  Polygon piece;
  auto rect = [&](Vec2 lo, Vec2 hi) {
    piece.count = 0;
    piece.Add(lo);
    piece.Add({hi.x, lo.y});
    piece.Add(hi);
    piece.Add({lo.x, hi.y});
    Emit(piece, target);
  };
  // A full-height column between the corners, then a strip on either side. For 100 by 40 with r =
  // 10: x 10 to 90 over the whole height, then x 0 to 10 and 90 to 100 for y 10 to 30.
  rect({r, 0.0f}, {size.x - r, size.y});
  rect({0.0f, r}, {r, size.y - r});
  rect({size.x - r, r}, {size.x, size.y - r});
  Polygon outline;
  Outline(size, r, f.PixelsPerUnit(), outline);
  // If the cap brought r under a pixel, Outline gives four points, this is 1, and Emit drops the
  // two-point fans.
  const int perCorner = outline.count / 4;
  const std::array<Vec2, 4> centres{Vec2{r, r}, Vec2{size.x - r, r}, Vec2{size.x - r, size.y - r}, Vec2{r, size.y - r}};
  for (int corner = 0; corner < 4; ++corner) {
    piece.count = 0;
    piece.Add(centres[static_cast<size_t>(corner)]);
    for (int i = 0; i < perCorner; ++i) piece.Add(outline.points[static_cast<size_t>(corner * perCorner + i)]);
    Emit(piece, target);
  }
}

// Walks the edges, keeping the points on the inner side and adding one where an edge crosses the
// line. A shape wholly outside leaves `out` empty. `in` and `out` must be different polygons,
// since `out` is emptied before `in` is read.
void ImagePainter::Clip(const Polygon& in, Vec2 point, Vec2 normal, Polygon& out) {
  out.count = 0;
  for (int i = 0; i < in.count; ++i) {
    const Vec2 a = in.points[static_cast<size_t>(i)];
    const Vec2 b = in.points[static_cast<size_t>((i + 1) % in.count)];
    const float da = Vec2::Dot(a - point, normal), db = Vec2::Dot(b - point, normal);
    if (da >= 0.0f) out.Add(a);
    // The signs differ here, so the divisor cannot be zero. With da = 3 and db = -1 the crossing
    // lies 3 / 4 of the way from a to b.
    if ((da >= 0.0f) != (db >= 0.0f)) out.Add(a + (b - a) * (da / (da - db)));
  }
}

void ImagePainter::DrawRadial(const Polygon& shape, const Image& image, const Target& target) {
  const float sweep = image.fillAmount() * 360.0f;
  const float start = RadialStart(image.fillOrigin);
  // Counter-clockwise from `from` to `from + sweep`, in wedges of at most a right angle so that
  // each wedge is the meeting of two half-planes.
  const float from = image.fillClockwise ? start - sweep : start;
  const Vec2 centre = target.frame->size * 0.5f;
  Polygon half, wedge;
  // The tolerance stops rounding in the sums from adding a last, sliver-thin wedge.
  for (float a0 = from; a0 < from + sweep - kEpsilon; a0 += 90.0f) {
    const float a1 = std::min(a0 + 90.0f, from + sweep);
    const Vec2 d0 = Direction(a0), d1 = Direction(a1);
    // First keeps what lies counter-clockwise of d0, then what lies clockwise of d1. For 0 to 90
    // degrees that is the half above the centre, then its right part: the top-right quarter.
    Clip(shape, centre, {-d0.y, d0.x}, half);
    Clip(half, centre, {d1.y, -d1.x}, wedge);
    Emit(wedge, target);
  }
}

// Queues the shape as a plain rectangle if it is one and answers whether it did; on false nothing
// has been queued and Emit goes on with a fan.
bool ImagePainter::EmitAsRect(const Polygon& shape, const Target& target) {
  if (shape.count != 4 || !Upright(*target.frame)) return false;
  Vec2 lo = shape.points[0], hi = shape.points[0];
  for (int i = 1; i < 4; ++i) {
    const Vec2 p = shape.points[static_cast<size_t>(i)];
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Having four points is not enough: a small corner fan has its centre and three arc points, and
  // the middle one lies on no side of the box.
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = shape.points[static_cast<size_t>(i)];
    const bool onX = std::fabs(p.x - lo.x) < kEpsilon || std::fabs(p.x - hi.x) < kEpsilon;
    const bool onY = std::fabs(p.y - lo.y) < kEpsilon || std::fabs(p.y - hi.y) < kEpsilon;
    if (!onX || !onY) return false;
  }
  const RectFrame& f = *target.frame;
  const Vec2 a = f.PointAt(lo), b = f.PointAt(hi);
  const UvRect& uv = target.uv;
  // Local y = 0 maps to v1 and the full height to v0, hence the negative span when v0 is the
  // smaller. With v0 = 0.2, v1 = 0.6 and half the height, v is 0.6 - 0.4 * 0.5 = 0.4.
  const float uw = uv.u1 - uv.u0, vh = uv.v0 - uv.v1;
  const UvRect part{uv.u0 + uw * lo.x / f.size.x, uv.v1 + vh * hi.y / f.size.y, uv.u0 + uw * hi.x / f.size.x,
                    uv.v1 + vh * lo.y / f.size.y};
  // Whole pixels: panel edges stay sharp and neighbouring pieces meet without a seam.
  batch_->AddRect(std::round(a.x), std::round(target.screenHeight - b.y), std::round(b.x),
                  std::round(target.screenHeight - a.y), part, target.color);
  return true;
}

void ImagePainter::Emit(const Polygon& shape, const Target& target) {
  // Clipping may leave nothing, or just a point or an edge; these have no area and are dropped.
  if (shape.count < 3 || EmitAsRect(shape, target)) return;
  const RectFrame& f = *target.frame;
  const UvRect& uv = target.uv;
  std::array<Vec2, kMaxPoints> points, uvs;
  for (int i = 0; i < shape.count; ++i) {
    const Vec2 local = shape.points[static_cast<size_t>(i)];
    const Vec2 p = f.PointAt(local);
    points[static_cast<size_t>(i)] = {p.x, target.screenHeight - p.y};
    uvs[static_cast<size_t>(i)] = {uv.u0 + (uv.u1 - uv.u0) * local.x / f.size.x,
                                   uv.v1 + (uv.v0 - uv.v1) * local.y / f.size.y};
  }
  // One fan covers the shape without overlap because outlines are convex and clipping by a
  // half-plane keeps them so.
  batch_->AddFan(points.data(), uvs.data(), shape.count, target.color);
}

}  // namespace nk::sdl
