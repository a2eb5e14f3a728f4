#pragma once
// The house look shared by every family: flat colour lit from the top left, a soft outline in a
// dark shade of the fill (never black, so shapes stay friendly at phone size), and a soft ground
// shadow under anything that stands on the map.
#include <cstdint>

#include "art/Canvas.h"

namespace nk::art::style {

// 0xRRGGBB.
Color Hex(std::uint32_t rgb, float alpha = 1.0f);
Color Lighten(Color c, float amount);
Color Darken(Color c, float amount);
Color WithAlpha(Color c, float alpha);

// Top-left highlight to bottom-right shade across the shape's extent.
Paint Lit(const Shape& shape, Color base, float strength = 1.0f);
// The standard solid body: lit fill with a soft dark outline.
void Body(Canvas& canvas, const Shape& shape, Color base, float outline = 2.0f);
// A flat part with no lighting, still outlined (small details, markings).
void Flat(Canvas& canvas, const Shape& shape, Color base, float outline = 1.5f);
Color OutlineOf(Color base);
// A soft elliptical shadow on the ground.
void Shadow(Canvas& canvas, Vec2 centre, Vec2 radii, float opacity = 0.28f);
// A soft glow disc fading to nothing at `radius`.
void Glow(Canvas& canvas, Vec2 centre, float radius, Color color);
// A small four-point star, for sparkles and glints.
void Sparkle(Canvas& canvas, Vec2 centre, float radius, Color color);

}  // namespace nk::art::style
