/*
 * Keeps a tile's colour in step with two static lists of footprint and highlight entries, and
 * handles taps on the tile. Select and Highlight append an entry and paint; their counterparts
 * remove one entry and repaint. A tap is judged in two steps: the press records whether a building
 * stands here, and the click acts on that.
 */
#include "world/Tile.h"

#include "core/GameManager.h"
#include "core/PlacedBuilding.h"
#include "platform/ProcessState.h"
#include "platform/SpriteRenderer.h"

namespace nk {

std::vector<Ref<Tile>> Tile::selectedTiles;
std::vector<Ref<Tile>> Tile::highlightedTiles;

namespace {

// The lists are static and outlive any scene, so a callback that empties them is registered.
const bool kListsReset = ProcessState::Register([] {
  Tile::selectedTiles.clear();
  Tile::highlightedTiles.clear();
});

}  // namespace

namespace {

// The first entry of a shared list, dropping entries whose tile went with an earlier scene.
Tile* FirstLive(std::vector<Ref<Tile>>& list) {
  while (!list.empty()) {
    if (Tile* tile = list.front().Get()) return tile;
    list.erase(list.begin());
  }
  return nullptr;
}

}  // namespace

void Tile::OnStart() { sr = GetComponent<SpriteRenderer>(); }

void Tile::Select(Color c) {
  selectedTiles.emplace_back(this);
  Paint(c);
}

void Tile::DeSelect() {
  RemoveOneFrom(selectedTiles);
  // A highlighted tile returns to green, so a footprint passing over it does not lose the mark.
  Paint(isHighlighted ? kHighlighted : kNeutral);
}

void Tile::Highlight() {
  highlightedTiles.emplace_back(this);
  isHighlighted = true;
  Paint(kHighlighted);
}

void Tile::DisableHighlight() {
  RemoveOneFrom(highlightedTiles);
  isHighlighted = false;
  // The flag must be cleared first, or DeSelect would paint the tile green again. This also drops
  // one footprint entry if the tile has one.
  DeSelect();
}

void Tile::DeSelectAll() {
  while (Tile* tile = FirstLive(selectedTiles)) {
    // Clearing the flag first makes DeSelect paint neutral. Each pass removes the entry at the
    // front, so the loop ends even when a tile is listed twice.
    tile->isHighlighted = false;
    tile->DeSelect();
  }
  while (Tile* tile = FirstLive(highlightedTiles)) tile->DisableHighlight();
}

void Tile::OnWorldPointerDown() { canShowStats = spec == TileSpecific::BUILDING; }

void Tile::OnWorldPointerClick() {
  GameManager* game = GameManager::_instance;
  if (game != nullptr && !GameManager::IsPointerOverUIObject()) {
    // Deselecting may not change the list, but a copy keeps the walk safe whatever it does.
    const auto placed = game->allPlacedBuildings;
    for (const auto& b : placed) {
      if (PlacedBuilding* placedBuilding = PlacedBuilding::Of(b)) placedBuilding->Deselect();
    }
  }
  // The building reference outlives the building, so the spec recorded at the press decides
  // whether a click counts.
  if (PlacedBuilding* own = PlacedBuilding::Of(building); canShowStats && own != nullptr) own->OnClick();
}

void Tile::OnWorldPointerExit() { DeSelect(); }

void Tile::Paint(Color c) {
  // Looks the renderer up on demand, so painting also works before OnStart.
  if (sr == nullptr) sr = GetComponent<SpriteRenderer>();
  if (SpriteRenderer* sprite = sr.Get()) sprite->color = c;
}

void Tile::RemoveOneFrom(std::vector<Ref<Tile>>& list) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->Get() == this) {
      list.erase(it);
      return;
    }
  }
}

}  // namespace nk
