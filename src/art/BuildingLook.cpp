/*
 * Turns a level into colours and material flags, and a cell count into the pixel frame that
 * buildings are drawn in.
 */
#include "art/BuildingLook.h"

#include <algorithm>

#include "art/Style.h"

namespace nk::art {

using style::Hex;

BuildingLook BuildingLook::ForLevel(int level, Color accent) {
  static constexpr std::uint32_t kWalls[] = {0xB57D47, 0xA56B39, 0xBDB5A4, 0xAEAAA6, 0x9FA5B5, 0xDCD3C0, 0xF4EEE0};
  static constexpr std::uint32_t kRoofs[] = {0xD8AA4C, 0xB9563E, 0xC0583F, 0x4F71A3, 0x3E5F93, 0x9B2F45, 0xEDB73C};
  // Levels outside 1 to 7 take the nearest end of the tables; the flags below, though read from
  // the raw level, agree with that.
  const int i = std::clamp(level, 1, 7) - 1;
  BuildingLook look;
  look.level = i + 1;
  look.growth = static_cast<float>(i) / 6.0f;
  look.stone = level >= 3;
  look.gilded = level >= 6;
  look.radiant = level >= 7;
  look.litWindows = level >= 5;
  look.wall = Hex(kWalls[i]);
  look.roof = Hex(kRoofs[i]);
  // Gilded is tested first because gilded levels also count as stone.
  look.trim = look.gilded ? Hex(0xF2C14E) : look.stone ? Hex(0x7F7A70) : Hex(0x6E4A2C);
  look.timber = Hex(0x7A5232);
  look.accent = accent;
  look.window = look.litWindows ? Hex(0xFFD46E) : Hex(0x3B3652);
  return look;
}

Lot Lot::ForCells(int cells) {
  Lot lot;
  // Two cells give a width of 128, a height of 184 and a ground line at 172.
  lot.width = 64.0f * static_cast<float>(cells);
  lot.height = lot.width + kHeadroom;
  lot.cx = lot.width * 0.5f;
  lot.base = lot.height - 12.0f;
  return lot;
}

}  // namespace nk::art
