#pragma once
// One stage's map as its Tiled file (assets/maps/stageN.tmj) describes it: the terrain and content of
// every cell, the zombies' spawn points, the hero's start and the rectangle the camera keeps to.
// One cell is one world unit and the map is centred on the world origin, with world y pointing up:
// cell (0, 0) is the lower-left cell and its origin is its lower-left corner.
#include <optional>
#include <string>
#include <vector>

#include "platform/Grid.h"
#include "platform/Math.h"
#include "world/TileType.h"

namespace nk {

class StageMap {
 public:
  static constexpr float kCellSize = 1.0f;

  // A cell of the grid: column x counted from the left, row y counted from the bottom. These are the
  // stage grid's own cells when the grid's origin is Origin() and its cell size kCellSize.
  using Cell = GridCell;
  // The rectangle the camera's centre may not leave, in world units.
  struct CameraLimits {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
  };
  struct LoadResult;

  // Reads a Tiled JSON map and the tilesets it names; never throws. A file that cannot be read, is
  // not a map, or lacks a layer, the hero or every spawn point gives an error naming the file. Odd
  // content (a cell without a known tile, a spawn off the map, missing camera limits) is logged and
  // read as GRASS, NONE, left out or the whole map.
  static LoadResult Load(const std::string& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // World point of the lower-left corner of cell (0, 0).
  Vec2 Origin() const { return origin_; }
  bool Contains(Cell cell) const;
  // The cell must lie on the map.
  TileType TypeAt(Cell cell) const;
  TileSpecific SpecAt(Cell cell) const;
  // The up to eight cells around `cell` that lie on the map.
  std::vector<Cell> Neighbours(Cell cell) const;
  // Every cell with that content, row by row from the bottom, each row from the left.
  std::vector<Cell> CellsWith(TileSpecific spec) const;

  // The cell holding a world point (also off the map); points on a border belong to the cell above
  // or to the right, and negative coordinates round down, not towards zero.
  Cell CellAt(Vec2 world) const;
  // World point of a cell's lower-left corner, and of its centre.
  Vec2 CellOrigin(Cell cell) const;
  Vec2 CellCentre(Cell cell) const;

  const std::vector<Vec2>& SpawnPoints() const { return spawnPoints_; }
  Vec2 HeroStart() const { return heroStart_; }
  const CameraLimits& CameraBounds() const { return camera_; }

 private:
  StageMap(int width, int height, std::vector<TileType> types, std::vector<TileSpecific> specs);
  std::size_t Index(Cell cell) const;

  int width_ = 0;
  int height_ = 0;
  Vec2 origin_;
  std::vector<TileType> types_;       // row by row from the bottom
  std::vector<TileSpecific> specs_;
  std::vector<Vec2> spawnPoints_;
  Vec2 heroStart_;
  CameraLimits camera_;
};

struct StageMap::LoadResult {
  std::optional<StageMap> map;
  std::string error;  // empty when the map loaded
};

}  // namespace nk
