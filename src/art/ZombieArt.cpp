/*
 * Paints side-view zombies from a table of proportions and colours, one pose per walk frame.
 * AddZombieSprites registers a drawing callback for each row, and DrawZombie turns the frame
 * number into a phase whose sine and cosine drive bob, rock, leg swing and arm reach. Torso,
 * shoulder and head are placed through Frame, which turns them about the hips, while the legs hang
 * from the hips at angles of their own. Later paint covers earlier paint, so the order of the
 * calls is the depth order.
 */
#include "art/ZombieArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;

// Lengths are in the same pixels as size and are not scaled by it, so a row with a larger sprite
// needs larger limbs as well.
struct ZombieBuild {
  const char* name;
  int size;           // square sprite side
  float legLength, torsoLength, torsoWidth, headRadius, armWidth, legWidth;
  float lean;         // forward lean of the upper body, degrees
  float stride;       // leg swing, degrees
  float rock;         // whole-body rocking, degrees (the baby boss waddles)
  std::uint32_t skin, shirt, pants;
  bool horns, diaper, vest, pumpArms;
};

// Points of the body are laid out upright around the hips and then turned and moved into place.
struct Frame {
  Vec2 hip;
  float turn;  // degrees, positive leans forward (clockwise on screen)
  // Negative y is up the body: {0, -torsoLength} is the neck, and {0, 0} stays on the hip whatever
  // the turn.
  Vec2 At(Vec2 local) const { return hip + math::Rotate(local, -turn); }
};

// Swing and lift work on the bare hip point, not through Frame::At, so the body's lean leaves the
// legs alone and the caller has to add the rocking to swing. Lift runs from 0 to 1 and folds the
// shin by up to 55 degrees, on top of a constant 6 degree bend.
void Leg(Canvas& c, const ZombieBuild& z, const Frame& f, float swing, float lift, Color color) {
  const Vec2 hip = f.hip;
  const float thigh = z.legLength * 0.52f, shin = z.legLength * 0.5f;
  const Vec2 knee = hip + math::Rotate({0, thigh}, -swing);
  // A lifted leg folds at the knee as it passes under the body.
  const Vec2 foot = knee + math::Rotate({0, shin}, -(swing - lift * 55.0f - 6.0f));
  style::Body(c, Shape::Capsule(hip, knee, z.legWidth, z.legWidth * 0.9f), color, 1.6f);
  style::Body(c, Shape::Capsule(knee, foot, z.legWidth * 0.9f, z.legWidth * 0.8f), color, 1.6f);
  // The shoe reaches 1.3 leg widths towards +x but 0.3 the other way, so the toe points where the
  // zombie faces.
  style::Body(c, Shape::Capsule({foot.x - z.legWidth * 0.3f, foot.y}, {foot.x + z.legWidth * 1.3f, foot.y + 1}, z.legWidth * 0.7f),
              Hex(0x4A3A32), 1.4f);
}

// Reach is in degrees from straight ahead. The forearm takes 0.6 of it, which bends the elbow: a
// reach of 30 turns the upper arm by 30 and the forearm by 18.
void Arm(Canvas& c, const ZombieBuild& z, Vec2 shoulder, float reach, Color skin, Color sleeve) {
  const float len = z.torsoLength * 1.05f;
  const Vec2 elbow = shoulder + math::Rotate({len * 0.5f, 0}, reach);
  const Vec2 hand = elbow + math::Rotate({len * 0.5f, 0}, reach * 0.6f);
  style::Body(c, Shape::Capsule(shoulder, elbow, z.armWidth, z.armWidth * 0.85f), sleeve, 1.6f);
  style::Body(c, Shape::Capsule(elbow, hand, z.armWidth * 0.8f, z.armWidth * 0.7f), skin, 1.6f);
  style::Body(c, Shape::Circle(hand, z.armWidth * 1.05f), skin, 1.5f);
}

void Head(Canvas& c, const ZombieBuild& z, Vec2 centre, Color skin) {
  const float r = z.headRadius;
  // Horns go down before the skull so that it covers their bases.
  if (z.horns) {
    for (float side : {-1.0f, 1.0f}) {
      style::Body(c, Shape::Polygon({{centre.x + side * r * 0.3f - r * 0.3f, centre.y - r * 0.6f}, {centre.x + side * r * 0.9f + r * 0.2f, centre.y - r * 1.7f},
                                     {centre.x + side * r * 0.6f + r * 0.3f, centre.y - r * 0.4f}},
                                    1.0f),
                  Hex(0xEDE3C8), 1.6f);
    }
  }
  // The last argument grows with the head but stops at 1.6: a radius of 11 gives 1.6, the baby
  // boss's 24 gives 2.4.
  style::Body(c, Shape::Circle(centre, r), skin, std::max(1.6f, r * 0.1f));
  if (z.diaper) {
    // A frilled bonnet frames the baby boss's big head.
    style::Body(c, Shape::Circle(centre, r * 1.02f).Clip({centre.x, centre.y - r * 0.2f}, {0.3f, 1}), Hex(0xF6C6DA), 1.6f);
  } else {
    c.Fill(Shape::Circle({centre.x - r * 0.2f, centre.y - r * 0.75f}, r * 0.5f).Clip({centre.x, centre.y - r * 0.55f}, {0, 1}),
           style::Darken(skin, 0.35f));
  }
  const Color eye = z.horns ? Hex(0xFF4B3A) : Hex(0xFFF27A);
  const Vec2 e{centre.x + r * 0.45f, centre.y - r * 0.05f};
  // The glow has to precede the eye, or it would wash over the eye and pupil.
  if (z.horns) style::Glow(c, e, r * 0.6f, Hex(0xFF4B3A, 0.6f));
  c.Fill(Shape::Circle(e, r * 0.2f), eye);
  c.Fill(Shape::Circle({e.x + r * 0.04f, e.y}, r * 0.08f), Hex(0x2A1A1A));
  // The second eye is smaller and has no pupil, which helps turn the face towards +x.
  c.Fill(Shape::Circle({centre.x + r * 0.05f, centre.y - r * 0.1f}, r * 0.16f), eye);
  c.Fill(Shape::Capsule({centre.x + r * 0.15f, centre.y + r * 0.45f}, {centre.x + r * 0.8f, centre.y + r * 0.38f}, r * 0.1f), Hex(0x3A1E22));
  c.Fill(Shape::Rect(centre.x + r * 0.35f, centre.y + r * 0.3f, centre.x + r * 0.45f, centre.y + r * 0.45f), Hex(0xF4F0E0));
}

// Each point goes through the frame, so hem, strap and diaper lean and rock together with the
// shirt.
void Torso(Canvas& c, const ZombieBuild& z, const Frame& f, Color shirt) {
  const Vec2 neck = f.At({0, -z.torsoLength});
  style::Body(c, Shape::Capsule(f.hip, neck, z.torsoWidth * 0.85f, z.torsoWidth), shirt, 2.0f);
  // A torn hem shows the zombie's shirt has seen better days.
  const Vec2 a = f.At({-z.torsoWidth * 0.8f, -z.torsoWidth * 0.2f}), b = f.At({z.torsoWidth * 0.8f, -z.torsoWidth * 0.2f});
  const Vec2 m1 = f.At({-z.torsoWidth * 0.3f, z.torsoWidth * 0.45f}), m2 = f.At({z.torsoWidth * 0.3f, z.torsoWidth * 0.1f});
  c.Fill(Shape::Polygon({a, m1, f.At({0, 0}), m2, b, f.At({z.torsoWidth * 0.8f, z.torsoWidth * 0.5f}), f.At({-z.torsoWidth * 0.8f, z.torsoWidth * 0.5f})}),
         style::Darken(shirt, 0.15f));
  if (z.vest) {
    c.Fill(Shape::Capsule(f.At({-z.torsoWidth * 0.5f, -z.torsoLength}), f.At({z.torsoWidth * 0.4f, -z.torsoLength * 0.1f}), z.torsoWidth * 0.22f), Hex(0x5A3E2A));
  }
  if (z.diaper) {
    style::Body(c, Shape::Circle(f.At({0, -z.torsoWidth * 0.1f}), z.torsoWidth * 0.95f).Clip(f.At({0, -z.torsoWidth * 0.3f}), {0, -1}), Hex(0xF4F4F0), 1.6f);
  }
}

// The big boss's spiked iron pauldron, worn over the near arm.
void Pauldron(Canvas& c, const ZombieBuild& z, const Frame& f) {
  const Vec2 s = f.At({-z.torsoWidth * 0.3f, -z.torsoLength * 0.74f});
  const float r = z.torsoWidth * 0.5f;
  for (int i = 0; i < 3; ++i) {
    // The spikes stand at -55, -10 and 35 degrees from straight up and do not follow the body's
    // lean; the plate painted afterwards hides their roots.
    const Vec2 dir = math::Rotate({0, -1}, -55.0f + 45.0f * static_cast<float>(i)), side = math::Rotate(dir, 90) * (r * 0.3f);
    style::Flat(c, Shape::Polygon({s + side, s + dir * (r * 1.7f), s - side}, 0.5f), Hex(0xD8DCE4), 1.2f);
  }
  style::Body(c, Shape::Circle(s, r), Hex(0x6C6F7D), 2.0f);
  c.Fill(Shape::Circle({s.x - r * 0.3f, s.y - r * 0.3f}, r * 0.3f), Hex(0xFFFFFF, 0.3f));
}

void DrawZombie(Canvas& c, const ZombieBuild& z, int frame) {
  // A quarter turn per frame: for frames 0 to 3 the sine is 0, 1, 0, -1 and the cosine 1, 0, -1,
  // 0.
  const float phase = static_cast<float>(frame) * std::numbers::pi_v<float> * 0.5f;
  const float size = static_cast<float>(z.size), ground = size * 0.94f;
  // The absolute value raises the body on both passing frames, 1 and 3; a 64 pixel sprite rises by
  // 1.28 pixels.
  const float bob = std::abs(std::sin(phase)) * size * 0.02f;
  const float rock = z.rock * std::sin(phase);
  const Frame body{{size * 0.48f, ground - z.legLength * 0.95f - bob}, z.lean + rock};
  const Color skin = Hex(z.skin), shirt = Hex(z.shirt), pants = Hex(z.pants);
  style::Shadow(c, {size * 0.5f, ground}, {size * 0.26f, size * 0.05f});
  // Contact, passing, contact, passing: the legs swap front and back over the four frames.
  const float swing = z.stride * std::cos(phase);
  // One leg lifts at a time, the front one in frame 1 and the back one in frame 3, when swing is
  // about zero. The walker's swing runs 26, 0, -26, 0.
  const float liftFront = std::max(0.0f, std::sin(phase)), liftBack = std::max(0.0f, -std::sin(phase));
  const Vec2 shoulder = body.At({z.torsoWidth * 0.1f, -z.torsoLength * 0.92f});
  // Pumping arms go through 30, -10, 30, 70 degrees; the others sway gently through -8, -2, -8,
  // -14.
  const float reach = z.pumpArms ? -40.0f * std::sin(phase) + 30 : -8.0f + 6.0f * std::sin(phase);
  // The far arm and leg come first and darker, so the torso overlaps them. For a pumping runner,
  // 60 minus reach mirrors the near arm about 30 degrees: 30, 70, 30, -10.
  Arm(c, z, shoulder + Vec2{-2, 1}, z.pumpArms ? -reach + 60 : reach - 10, style::Darken(skin, 0.18f), style::Darken(shirt, 0.18f));
  Leg(c, z, body, -swing + rock, liftBack, style::Darken(pants, 0.2f));
  Torso(c, z, body, shirt);
  Leg(c, z, body, swing + rock, liftFront, pants);
  Head(c, z, body.At({z.headRadius * 0.35f, -z.torsoLength - z.headRadius * 0.7f}), skin);
  Arm(c, z, shoulder, reach, skin, shirt);
  if (z.horns) Pauldron(c, z, body);
}

constexpr ZombieBuild kZombies[] = {
    //  name       size  leg  torso width head   arm    leg    lean stride rock skin      shirt     pants     horns  diaper vest   pump
    {"walker", 64, 19, 17, 10.0f, 11.0f, 4.2f, 4.8f, 10, 26, 0, 0x8CC06A, 0x4A78A8, 0x6B5443, false, false, false, false},
    {"runner", 64, 22, 17, 7.5f, 9.5f, 3.4f, 3.8f, 24, 40, 0, 0xA3B894, 0xC0463A, 0x3F4A5C, false, false, false, true},
    {"brute", 80, 21, 24, 15.0f, 10.5f, 7.0f, 7.0f, 12, 18, 0, 0x6FA05A, 0x8A7A5A, 0x4B4450, false, false, true, false},
    {"bigboss", 160, 42, 46, 30.0f, 22.0f, 13.0f, 13.0f, 14, 16, 0, 0x9A6A9E, 0x5A3A4A, 0x33303A, true, false, true, false},
    {"babyboss", 96, 17, 20, 18.0f, 24.0f, 6.0f, 7.0f, 0, 12, 10, 0x9FD39A, 0x8FC8F0, 0xF4F4F0, false, true, false, false},
};

}  // namespace

void AddZombieSprites(SpriteCatalog& catalog) {
  for (const ZombieBuild& z : kZombies) {
    // The callback keeps a reference to the row, which stays valid because the table has static
    // storage. The frame count must match the quarter turn in DrawZombie, or the walk would not
    // close its cycle.
    catalog.AddFrames(std::string("zombie.") + z.name + ".walk", kWalkFrames, z.size, z.size, {0.5f, 0.5f},
                      [&z](Canvas& c, int frame) { DrawZombie(c, z, frame); });
  }
}

}  // namespace nk::art
