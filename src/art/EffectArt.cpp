/*
 * Draws short animations frame by frame, each frame computed afresh from its index with no state
 * kept between calls. Progress turns the index into a time t at the middle of the frame, and
 * radii, offsets and alpha are simple functions of t. The frame counts registered in
 * AddEffectSprites must match the counts passed to Progress, and the hard-coded centres must suit
 * the registered canvas sizes. The beam is the one still image.
 */
#include "art/EffectArt.h"

#include <cmath>

#include "art/ArtRandom.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;

// Frame progress in 0..1 for frame `i` of `count`.
float Progress(int i, int count) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(count); }

void Impact(Canvas& c, int frame) {
  // Four frames give t = 0.125, 0.375, 0.625 and 0.875; sampling mid-frame means the last frame is
  // faint but not yet empty.
  const float t = Progress(frame, 4), fade = 1.0f - t;
  const Vec2 o{20, 20};
  style::Glow(c, o, 6 + t * 10, Hex(0xFFF2B0, 0.9f * fade));
  c.Stroke(Shape::Circle(o, 4 + t * 13), Hex(0xFFFFFF, fade), 2.5f * fade + 0.5f);
  for (int k = 0; k < 6; ++k) {
    const Vec2 d = math::Rotate({0, -1}, 60.0f * k + 15.0f);
    // In the last frame the rays end 9 + 0.875 * 12 = 19.5 pixels from the centre of a 40-pixel
    // sprite, so a longer reach needs a larger canvas.
    c.Fill(Shape::Capsule(o + d * (5 + t * 10), o + d * (9 + t * 12), 1.6f * fade + 0.4f), Hex(0xFFD46E, fade));
  }
}

void Explosion(Canvas& c, int frame) {
  const float t = Progress(frame, 6);
  const Vec2 o{64, 64};
  // Seeded with a constant on each call, so frames of the same phase draw the same jitter and the
  // lobes grow in place instead of jumping about. Adding or reordering Range calls changes the
  // whole pattern.
  ArtRandom rnd(41u);
  // Frames 0 to 2 (t = 0.08, 0.25, 0.42) are the fireball and return before the smoke. The glow's
  // alpha of 0.7 - t relies on t staying below 0.7 here.
  if (frame <= 2) {
    const float r = 18 + t * 70;
    style::Glow(c, o, r * 1.3f, Hex(0xFFE9A0, 0.7f - t));
    for (int k = 0; k < 7; ++k) {
      const Vec2 p = o + math::Rotate({0, -r * 0.45f}, 51.0f * k + rnd.Range(-15, 15));
      style::Body(c, Shape::Circle(p, r * rnd.Range(0.35f, 0.5f)), Hex(0xFF7A2A), 2.0f);
    }
    c.Fill(Shape::Circle(o, r * 0.55f), Hex(0xFFB347));
    c.Fill(Shape::Circle(o, r * 0.32f), Hex(0xFFF3B0));
    return;
  }
  // Smoke rolls outwards and thins; embers fly.
  const float s = (t - 0.4f) / 0.6f, fade = 1.0f - s * 0.85f;
  // Over frames 3 to 5, s goes from about 0.31 to 0.86 and fade from about 0.74 to 0.27.
  for (int k = 0; k < 8; ++k) {
    const Vec2 p = o + math::Rotate({0, -(26 + s * 26)}, 45.0f * k + rnd.Range(-10, 10));
    c.FillOutlined(Shape::Circle(p, 14 + s * 8), Hex(0x77727E, fade), Hex(0x4E4A55, fade), 2.0f);
  }
  // A last hot core, painted over the smoke for one frame, softens the change from fireball to
  // smoke.
  if (frame == 3) c.Fill(Shape::Circle(o, 20), Hex(0xFF8A2A, 0.8f));
  for (int k = 0; k < 6; ++k) {
    const Vec2 p = o + math::Rotate({0, -(40 + s * 20)}, 60.0f * k + 30);
    c.Fill(Shape::Circle(p, 2.5f), Hex(0xFFB347, fade));
  }
}

void Puff(Canvas& c, int frame) {
  const float t = Progress(frame, 4), fade = 1.0f - t * 0.8f;
  const Vec2 o{32, 34};
  for (int k = 0; k < 6; ++k) {
    const Vec2 p = o + math::Rotate({0, -(6 + t * 14)}, 60.0f * k);
    // Besides spreading outwards, each cloud rises by t * 6; the central one below rises equally,
    // so the group stays together.
    c.FillOutlined(Shape::Circle({p.x, p.y - t * 6}, 8 + t * 4), Hex(0xB7C9A8, fade), Hex(0x7E9070, fade), 1.6f);
  }
  c.Fill(Shape::Circle({o.x, o.y - t * 6}, 8 + t * 5), Hex(0xD6E2CC, fade));
}

void Bone(Canvas& c, Vec2 a, Vec2 b, float alpha) {
  const Color bone = Hex(0xF1EAD6, alpha);
  // Perpendicular to the shaft and 2 pixels long: adding and subtracting it places the two knobs
  // at each end. The end points must differ, or there is no direction to turn.
  const Vec2 side = math::Rotate((b - a).Normalized(), 90) * 2.0f;
  c.FillOutlined(Shape::Capsule(a, b, 1.8f), bone, Hex(0x8A8270, alpha), 1.0f);
  for (const Vec2& e : {a, b}) {
    c.FillOutlined(Shape::Circle(e + side, 2.4f), bone, Hex(0x8A8270, alpha), 1.0f);
    c.FillOutlined(Shape::Circle(e - side, 2.4f), bone, Hex(0x8A8270, alpha), 1.0f);
  }
}

void Bones(Canvas& c, int frame) {
  const float t = Progress(frame, 4), alpha = frame == 3 ? 0.6f : 1.0f;
  // Half a sine wave throws the pieces up and lets them fall: about 4.6, 11.1, 11.1 and 4.6 pixels
  // over the four frames. The skull takes the full lift and the bones only 0.3 to 0.6 of it.
  const float lift = std::sin(t * 3.14159f) * 12;
  style::Shadow(c, {32, 50}, {16, 4});
  Bone(c, {14 - t * 6, 46 - lift * 0.5f}, {26 - t * 6, 40 - lift * 0.6f}, alpha);
  Bone(c, {40 + t * 6, 44 - lift * 0.4f}, {52 + t * 6, 48 - lift * 0.3f}, alpha);
  const Vec2 skull{32, 36 - lift};
  c.FillOutlined(Shape::Circle(skull, 8), Hex(0xF1EAD6, alpha), Hex(0x8A8270, alpha), 1.4f);
  c.FillOutlined(Shape::Rect(skull.x - 4.5f, skull.y + 4, skull.x + 4.5f, skull.y + 10, 2), Hex(0xF1EAD6, alpha), Hex(0x8A8270, alpha), 1.2f);
  c.Fill(Shape::Circle({skull.x - 3, skull.y}, 2.2f), Hex(0x3A3240, alpha));
  c.Fill(Shape::Circle({skull.x + 3, skull.y}, 2.2f), Hex(0x3A3240, alpha));
}

void Splat(Canvas& c, int frame) {
  // Opaque until t passes 0.6, then fading: the last two frames have alpha of about 0.96 and 0.59.
  const float t = Progress(frame, 4), alpha = 1.0f - std::max(0.0f, t - 0.6f) * 1.5f;
  const Color goo = Hex(0x7BC043, alpha);
  const Vec2 o{32, 34};
  ArtRandom rnd(7u);
  c.FillOutlined(Shape::Ellipse(o, {8 + t * 12, 5 + t * 8}), goo, Hex(0x4A7A2A, alpha), 1.6f);
  for (int k = 0; k < 7; ++k) {
    const Vec2 d = math::Rotate({0, -1}, 51.0f * k + rnd.Range(-12, 12));
    const float reach = (10 + t * 16) * rnd.Range(0.8f, 1.2f);
    c.FillOutlined(Shape::Capsule(o + d * 4.0f, o + d * reach, 2.5f, 3.2f - t), goo, Hex(0x4A7A2A, alpha), 1.2f);
  }
  c.Fill(Shape::Circle({o.x - 4, o.y - 3}, 2.5f + t * 2), Hex(0xC6F08A, alpha * 0.8f));
}

void Placement(Canvas& c, int frame) {
  const float t = Progress(frame, 4), fade = 1.0f - t * 0.8f;
  const Vec2 o{64, 70};
  c.Stroke(Shape::Ellipse(o, {24 + t * 36, 12 + t * 18}), Hex(0xE2CFA6, fade * 0.9f), 8 - t * 5);
  for (int k = 0; k < 10; ++k) {
    const Vec2 d = math::Rotate({1, 0}, 36.0f * k);
    // The direction is scaled separately per axis, twice as far in x as in y, so the dust follows
    // the flattened ellipse of the ring. The final term lifts it slightly as it spreads.
    const Vec2 p{o.x + d.x * (26 + t * 34), o.y + d.y * (13 + t * 17) - t * 4};
    c.FillOutlined(Shape::Circle(p, 5 - t * 2), Hex(0xD9C49A, fade), Hex(0xA88E62, fade), 1.2f);
  }
  for (int k = 0; k < 5; ++k) {
    const Vec2 p = o + math::Rotate({0, -(20 + t * 28)}, 72.0f * k + 20.0f) + Vec2{0, -14};
    style::Sparkle(c, p, 7 - t * 3, Hex(0xFFF3B0, fade));
  }
}

void Beam(Canvas& c) {
  // Radius 16 just reaches the edge of the 32-pixel sprite, and the smaller second glow brightens
  // the core.
  style::Glow(c, {16, 16}, 16, Hex(0xFFFFFF, 0.85f));
  style::Glow(c, {16, 16}, 7, Hex(0xFFFFFF, 1.0f));
}

}  // namespace

void AddEffectSprites(SpriteCatalog& catalog) {
  catalog.AddFrames("fx.impact", 4, 40, 40, {0.5f, 0.5f}, Impact);
  catalog.AddFrames("fx.explosion", 6, 128, 128, {0.5f, 0.5f}, Explosion);
  catalog.AddFrames("fx.death.puff", 4, 64, 64, {0.5f, 0.5f}, Puff);
  catalog.AddFrames("fx.death.bones", 4, 64, 64, {0.5f, 0.5f}, Bones);
  catalog.AddFrames("fx.death.splat", 4, 64, 64, {0.5f, 0.5f}, Splat);
  catalog.AddFrames("fx.place", 4, 128, 128, {0.5f, 0.5f}, Placement);
  catalog.Add("fx.beam", 32, 32, {0.5f, 0.5f}, Beam);
}

}  // namespace nk::art
