/*
 * Turns a scene's sprites and lines into one sorted list for each Collect call. Two passes drop
 * what is hidden or transparent and append the rest with seq numbers that do not overlap, then the
 * sort merges them by order and seq. The items hold plain pointers to atlas entries and line
 * components, so a list must not outlive either.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/ViewTracker.h"

namespace nk::sdl {

namespace {

Rect BoundsOf(const std::array<Vec2, 4>& corners) {
  // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
  Rect r{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
    r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
  }
  return r;
}

// The sprite's corners from its transform read once (each world read walks the parents).
std::array<Vec2, 4> CornersOf(const SpriteRenderer& sr) {
  if (sr.upright) return sr.WorldCorners();  // standing walkers: the sprite's own rule
  const Transform& t = sr.transform();
  const Vec2 position = t.position();
  const Vec2 scale = t.lossyScale();
  const float rotation = t.rotation();
  // A pivot of (0.5, 0.5) and a size of (2, 4) give lo = (-1, -2) and hi = (1, 2).
  const Vec2 lo = -Vec2::Scale(sr.pivot, sr.size);
  const Vec2 hi = lo + sr.size;
  // Scale comes before rotation, so it acts along the sprite's own axes.
  auto place = [&](Vec2 local) { return position + math::Rotate(Vec2::Scale(scale, local), rotation); };
  return {place(lo), place({lo.x, hi.y}), place(hi), place({hi.x, lo.y})};
}

}  // namespace

void DrawList::Collect(Scene& scene) {
  items_.clear();
  AddSprites(scene);
  AddLines(scene);
  // Beams carry seq beyond every sprite's, so they follow the sprites of their order.
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
}

void DrawList::AddSprites(Scene& scene) {
  int seq = 0;
  for (const SpriteRenderer* sr : scene.view().renderers()) {
    // Counted before the skips, so seq is the sprite's place in the renderer list, from 1 up to
    // the list's size.
    ++seq;
    if (sr == nullptr || sr->sprite.empty() || sr->color.a <= 0.0f) continue;
    const AtlasSprite* sprite = Resolve(sr->sprite);
    if (sprite == nullptr) continue;
    DrawItem item;
    item.order = sr->sortingOrder;
    item.seq = seq;
    item.sprite = sprite;
    item.corners = CornersOf(*sr);
    item.color = sr->color;
    item.bounds = BoundsOf(item.corners);
    items_.push_back(item);
  }
}

void DrawList::AddLines(Scene& scene) {
  // Three renderers use seq 1 to 3 at most, so the first line gets 4.
  int seq = static_cast<int>(scene.view().renderers().size()) + 1;
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      const auto* line = dynamic_cast<const LineRenderer*>(component.get());
      if (line == nullptr || !line->enabled() || !line->shown || line->color.a <= 0.0f) continue;
      DrawItem item;
      item.order = line->sortingOrder;
      item.seq = seq++;
      item.line = line;
      item.color = line->color;
      // Both end points are passed twice to fill the four corners BoundsOf takes.
      item.bounds = BoundsOf({line->points[0], line->points[1], line->points[0], line->points[1]});
      items_.push_back(item);
    }
  }
}

const AtlasSprite* DrawList::Resolve(const std::string& id) {
  const AtlasSprite* sprite = atlas_->Find(id);
  // The insert succeeds once per id, so a missing sprite is reported once and not on each frame.
  if (sprite == nullptr && unknown_.insert(id).second) Log::Warn("no sprite \"{}\" in the atlas", id);
  return sprite;
}

}  // namespace nk::sdl
