#pragma once
// A sprite of the art atlas drawn on the map at its object's transform.
// - `sprite`: the atlas id ("building.LUMBER.3"); empty draws nothing.
// - `size`: the drawn rectangle in world units before the object's scale. Scenes take it from
//   the atlas (a sprite's pixel size over the atlas's pixels per unit), so the renderer never
//   guesses.
// - `pivot`: the point of the rectangle (fractions of `size`, origin bottom-left, y up) that sits
//   on the object's position and that rotation turns about.
// - The object's world rotation turns the sprite; a negative world scale on an axis mirrors it
//   (WorldCorners() then comes out mirrored, so mapping the texture's corners onto them draws
//   the mirror image).
// - Draw order: by `sortingOrder`, ties in the order the renderers were shown; every sprite
//   draws after the tile map's cached layer and before the canvases.
// - `upright`: for side-view characters that turn to face where they go (zombies, the hero,
//   soldiers). The sprite keeps only the turn it has relative to its root object (a zombie's
//   rocking) and is mirrored left-right while the root's facing axis (its local x, or local down
//   for `facesDown`) points left, so a walker never lies on its side.
// - `reportsLeftView`: once the drawing has been in the main camera's view and later lies wholly
//   outside it at the end of a frame, its object's components get OnLeftView (projectiles). It is
//   read when the drawing is shown.
#include <array>
#include <string>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

class ViewTracker;

class SpriteRenderer : public Behaviour<SpriteRenderer> {
 public:
  std::string sprite;
  Color color = Color::White();
  int sortingOrder = 0;
  Vec2 size{1.0f, 1.0f};
  Vec2 pivot{0.5f, 0.5f};
  bool reportsLeftView = false;
  bool upright = false;
  bool facesDown = false;  // with `upright`: the facing axis is local −y instead of local +x

  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string id, Vec2 worldSize = {1.0f, 1.0f}) : sprite(std::move(id)), size(worldSize) {}
  // A copy starts unseen: it has its own history in the view.
  SpriteRenderer(const SpriteRenderer& other) : SpriteRenderer(other, std::string()) {}
  // A recycled copy keeps the buffer of its sprite name, so a shot with a long name such as
  // "projectile.cannonball" needs no allocation when it is fired again.
  void CloneOver(Component& spare) const override;

  // Corners in sprite order: bottom-left, top-left, top-right, bottom-right of the image.
  std::array<Vec2, 4> WorldCorners() const;
  Rect WorldBounds() const;
  // WorldBounds().Overlaps(view), answered from the position alone when it lies far enough inside
  // or outside `view`.
  bool BoundsOverlap(const Rect& view) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ViewTracker;
  // A copy of `other` whose sprite name is written into `buffer`.
  SpriteRenderer(const SpriteRenderer& other, std::string&& buffer);

  bool seenInView_ = false;
  // Its places in the view tracker's lists while shown; never copied.
  ViewTracker* tracker_ = nullptr;
  size_t drawSlot_ = 0;
  size_t reportSlot_ = 0;
  bool reporting_ = false;
};

}  // namespace nk
