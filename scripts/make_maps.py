#!/usr/bin/env python3
"""Writes Nightkeep's four stage maps and their tileset into assets/maps/.

The output is committed; run this only to change the maps:  python3 scripts/make_maps.py
Every run writes the same bytes (the shapes come from seeded value noise, not from a random
generator), and every map is checked for playability before it is written, so a map that would
leave the player without room, trees or gems never reaches the game.
"""

import json
import math
import os
import struct
import sys
import zlib
from collections import deque

TILE_PX = 32
TILED_VERSION = "1.8.2"
FORMAT_VERSION = "1.8"

# The tileset's tiles, in id order: terrain first (ids match the game's TileType numbers, although
# the game reads the meaning from each tile's property, not from its id), then the contents.
TERRAIN = ["GRASS", "ICE", "ICE_MOUNTAIN", "DRY", "DRY2", "WATER", "WATER_PLANT"]
CONTENT = ["TREE", "STONE", "GEM"]
FIRST_GID = 1
NONE = "NONE"

NO_BUILDING = {"ICE_MOUNTAIN", "WATER", "WATER_PLANT"}
BASE_W, BASE_H = 12, 10          # the buildable room around the hero's start
RESOURCE_REACH = 10.0            # a first mill and a first mine fit this close to the start
MIN_RESOURCE_SPOTS = 3
# The camera's centre keeps this far inside the map's edges: the half-extent of a view of
# orthographic size 6.5 at 16:9, so at the default zoom (6-8) the view shows at most a cell or
# two past the map's edge.
VIEW_HALF_W, VIEW_HALF_H = 11.5, 6.5


# ---------------------------------------------------------------- noise

def hash01(seed, x, y):
    """A well-mixed integer hash of a lattice point, as a float in [0, 1)."""
    h = (x * 374761393 + y * 668265263 + seed * 982451653) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(0x1000000)


def value_noise(seed, x, y):
    x0, y0 = math.floor(x), math.floor(y)
    fx, fy = x - x0, y - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    top = hash01(seed, x0, y0) * (1 - sx) + hash01(seed, x0 + 1, y0) * sx
    bottom = hash01(seed, x0, y0 + 1) * (1 - sx) + hash01(seed, x0 + 1, y0 + 1) * sx
    return top * (1 - sy) + bottom * sy


def fbm(seed, x, y, scale, octaves=3):
    """Fractal value noise in [0, 1); `scale` is the size in cells of the coarsest features."""
    total, amplitude, norm = 0.0, 1.0, 0.0
    for octave in range(octaves):
        f = (2 ** octave) / scale
        total += value_noise(seed + 17 * octave, x * f, y * f) * amplitude
        norm += amplitude
        amplitude *= 0.5
    return total / norm


def in_blob(seed, x, y, cx, cy, radius):
    """True inside a round patch whose rim is roughened by noise."""
    d = math.hypot(x - cx, y - cy) / radius
    return d + (fbm(seed, x, y, 3.0, 2) - 0.5) * 0.45 < 1.0


# ---------------------------------------------------------------- the grid

class Stage:
    """One map being made. Cells are (x, y): x from the left, y from the bottom, as in the game."""

    def __init__(self, number, name, width, height, seed, base_terrain, trail_terrain):
        self.number, self.name = number, name
        self.width, self.height, self.seed = width, height, seed
        self.base_terrain, self.trail_terrain = base_terrain, trail_terrain
        self.terrain = [[base_terrain] * width for _ in range(height)]
        self.content = [[NONE] * width for _ in range(height)]
        self.reserved = set()     # cells the resource groves must leave open
        self.hero = (width // 2, height // 2)
        self.spawns = []

    def cells(self):
        for y in range(self.height):
            for x in range(self.width):
                yield x, y

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.terrain[y][x], self.content[y][x]

    def set_terrain(self, x, y, t):
        self.terrain[y][x] = t

    def set_content(self, x, y, c):
        self.content[y][x] = c

    def buildable(self, x, y):
        t, c = self.get(x, y)
        return t not in NO_BUILDING and c == NONE

    # World coordinates: the map is centred on the origin and one cell is one unit.
    def cell_centre(self, x, y):
        return (x - self.width / 2 + 0.5, y - self.height / 2 + 0.5)

    def distance_to_hero(self, x, y):
        hx, hy = self.cell_centre(*self.hero)
        px, py = self.cell_centre(x, y)
        return math.hypot(px - hx, py - hy)

    def base_rect(self):
        hx, hy = self.hero
        return range(hx - BASE_W // 2, hx + BASE_W // 2), range(hy - BASE_H // 2, hy + BASE_H // 2)


# ---------------------------------------------------------------- shaping helpers

def paint_blob(stage, cx, cy, radius, terrain, seed_offset):
    for x, y in stage.cells():
        if in_blob(stage.seed + seed_offset, x, y, cx, cy, radius):
            stage.set_terrain(x, y, terrain)


def scatter(stage, content, seed_offset, chance, allowed):
    """Drops `content` on free cells whose terrain is in `allowed`, with the given chance each."""
    for x, y in stage.cells():
        t, c = stage.get(x, y)
        if c == NONE and t in allowed and hash01(stage.seed + seed_offset, x, y) < chance:
            stage.set_content(x, y, content)


def woods(stage, seed_offset, scale, threshold, density, allowed):
    """Forest where a noise field is high, thinned so the woods keep glades."""
    for x, y in stage.cells():
        t, c = stage.get(x, y)
        if c != NONE or t not in allowed:
            continue
        if fbm(stage.seed + seed_offset, x, y, scale) > threshold and \
                hash01(stage.seed + seed_offset + 1, x, y) < density:
            stage.set_content(x, y, "TREE")


def clear_base(stage):
    """The room around the hero's start: buildable ground, nothing standing on it."""
    xs, ys = stage.base_rect()
    for x in xs:
        for y in ys:
            if stage.terrain[y][x] in NO_BUILDING:
                stage.set_terrain(x, y, stage.base_terrain)
            stage.set_content(x, y, NONE)
            stage.reserved.add((x, y))


def grove(stage, offset, radius, content, density, seed_offset):
    """A resource cluster next to the base: a thinned blob, so its glades leave room for a mill or mine."""
    cx, cy = stage.hero[0] + offset[0], stage.hero[1] + offset[1]
    for x, y in stage.cells():
        if (x, y) in stage.reserved or not in_blob(stage.seed + seed_offset, x, y, cx, cy, radius):
            continue
        if stage.terrain[y][x] in NO_BUILDING:
            continue
        keep = hash01(stage.seed + seed_offset + 3, x, y) < density
        stage.set_content(x, y, content if keep else NONE)


def open_glades(stage, resource, wanted):
    """Clears 2x2 glades at the cluster's side that faces the base until `wanted` spots for a mill
    (TREE) or mine (GEM) lie within reach, as if the first woodcutters had been there already."""
    found = len(resource_spots(stage, resource))
    for x, y in sorted(stage.cells(), key=lambda c: (stage.distance_to_hero(*c), c)):
        if found >= wanted:
            return
        block = [(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)]
        if not all(stage.inside(*c) and stage.content[c[1]][c[0]] in (NONE, resource) and
                   stage.terrain[c[1]][c[0]] not in NO_BUILDING for c in block):
            continue
        if all(stage.content[cy][cx] == NONE for cx, cy in block):
            continue
        cleared = [(c, stage.content[c[1]][c[0]]) for c in block]
        for cx, cy in block:
            stage.set_content(cx, cy, NONE)
        if spot_within_reach(stage, x, y) and all(next_to(stage, c, resource) for c in block):
            found += 1
        else:
            for (cx, cy), c in cleared:
                stage.set_content(cx, cy, c)


def next_to(stage, cell, resource):
    x, y = cell
    return any(stage.inside(x + dx, y + dy) and stage.content[y + dy][x + dx] == resource
               for dx in (-1, 0, 1) for dy in (-1, 0, 1))


# ---------------------------------------------------------------- spawn points and trails

def reachable_from_hero(stage):
    seen = {stage.hero}
    queue = deque([stage.hero])
    while queue:
        x, y = queue.popleft()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (x + dx, y + dy)
            if n not in seen and stage.inside(*n) and stage.buildable(*n):
                seen.add(n)
                queue.append(n)
    return seen


def line_cells(a, b):
    (x0, y0), (x1, y1) = a, b
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(steps + 1):
        t = i / steps if steps else 0.0
        yield round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)


def carve_trail(stage, start):
    """Opens a two-cell-wide way from `start` towards the hero until it meets ground that already
    reaches the hero: a ford through a river, a pass through a ridge, a sandbar to an island."""
    reached = reachable_from_hero(stage)
    for x, y in line_cells(start, stage.hero):
        for cx, cy in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)):
            if stage.inside(cx, cy):
                if stage.terrain[cy][cx] in NO_BUILDING:
                    stage.set_terrain(cx, cy, stage.trail_terrain)
                stage.set_content(cx, cy, NONE)
        if (x, y) in reached:
            return


def edge_cell(stage, side, fraction):
    w, h = stage.width, stage.height
    along = {"west": h, "east": h, "south": w, "north": w}[side]
    i = min(along - 1, max(0, round(fraction * (along - 1))))
    return {"west": (0, i), "east": (w - 1, i), "south": (i, 0), "north": (i, h - 1)}[side]


def place_spawns(stage, anchors):
    """One spawn per (side, fraction) anchor, on the nearest open edge cell within a few cells of it
    (where the edge is all water or rock, `connect_spawns` makes the ground later)."""
    for side, fraction in anchors:
        ax, ay = edge_cell(stage, side, fraction)
        candidates = []
        for shift in range(-4, 5):
            x, y = (ax, ay + shift) if side in ("west", "east") else (ax + shift, ay)
            if stage.inside(x, y) and stage.buildable(x, y):
                candidates.append((abs(shift), x, y))
        _, sx, sy = min(candidates) if candidates else (0, ax, ay)
        for cx in range(sx - 1, sx + 2):
            for cy in range(sy - 1, sy + 2):
                if stage.inside(cx, cy):
                    stage.set_content(cx, cy, NONE)
                    stage.reserved.add((cx, cy))
        stage.spawns.append((sx, sy))


def connect_spawns(stage):
    """Every spawn point must reach the base over open ground, so the night comes from all sides."""
    for spawn in stage.spawns:
        if spawn not in reachable_from_hero(stage):
            carve_trail(stage, spawn)


# ---------------------------------------------------------------- the four stages

def plains():
    s = Stage(1, "Plains", 48, 36, 1101, "GRASS", "DRY")
    s.hero = (22, 17)
    # A river winds down the east side; reeds grow along its banks.
    for x, y in s.cells():
        centre = 35 + 2.5 * math.sin(y / 5.0) + 4 * (fbm(s.seed + 5, 0, y, 9.0) - 0.5)
        d = abs(x - centre)
        if d < 1.4:
            s.set_terrain(x, y, "WATER")
        elif d < 2.2 and fbm(s.seed + 6, x, y, 3.0) > 0.6:
            s.set_terrain(x, y, "WATER_PLANT")
    paint_blob(s, 9, 8, 4.5, "WATER", 7)                     # a lake in the south-west
    paint_blob(s, 12, 9, 2.0, "WATER_PLANT", 8)              # its reedy east shore
    woods(s, 20, 8.0, 0.6, 0.7, {"GRASS"})
    scatter(s, "STONE", 30, 0.03, {"GRASS"})
    clear_base(s)
    place_spawns(s, [("west", 0.3), ("west", 0.75), ("east", 0.25), ("east", 0.7),
                     ("south", 0.35), ("south", 0.8), ("north", 0.2), ("north", 0.65)])
    grove(s, (-9, 2), 3.5, "TREE", 0.7, 40)
    grove(s, (3, -8), 2.6, "GEM", 0.8, 50)
    return s


def desert():
    s = Stage(2, "Desert", 52, 36, 2202, "DRY", "DRY")
    s.hero = (26, 17)
    for x, y in s.cells():
        if fbm(s.seed + 1, x, y, 7.0) > 0.56:
            s.set_terrain(x, y, "DRY2")                      # cracked ground
    for ox, oy, r in ((8, 6, 2.2), (42, 28, 2.6), (44, 7, 1.8)):
        oasis(s, ox, oy, r, 10 + ox)
    # Rocky outcrops: the desert's obstacles.
    for x, y in s.cells():
        if fbm(s.seed + 20, x, y, 5.0) > 0.66 and hash01(s.seed + 21, x, y) < 0.8 and \
                s.terrain[y][x] in ("DRY", "DRY2"):
            s.set_content(x, y, "STONE")
    scatter(s, "STONE", 22, 0.02, {"DRY", "DRY2"})
    clear_base(s)
    place_spawns(s, [("west", 0.5), ("east", 0.3), ("east", 0.8), ("south", 0.25),
                     ("south", 0.7), ("north", 0.4), ("north", 0.85)])
    # The oasis next to the base gives the first wood; a rocky ridge to the east hides gems.
    oasis(s, s.hero[0] - 10, s.hero[1] + 3, 1.5, 60, palm_ring=4.5)
    grove(s, (8, -2), 2.2, "GEM", 0.55, 70)
    rock_wall(s, (11, -2), 4.0)
    return s


def oasis(stage, cx, cy, radius, seed_offset, palm_ring=3.0):
    """A pond with reeds, a ring of grass and palms around it."""
    for x, y in stage.cells():
        if (x, y) in stage.reserved:
            continue
        d = math.hypot(x - cx, y - cy) + (fbm(stage.seed + seed_offset, x, y, 3.0) - 0.5) * 1.2
        if d < radius:
            stage.set_terrain(x, y, "WATER")
        elif d < radius + 0.8:
            stage.set_terrain(x, y, "WATER_PLANT")
        elif d < radius + 0.8 + palm_ring:
            stage.set_terrain(x, y, "GRASS")
            stage.set_content(x, y, "TREE" if hash01(stage.seed + seed_offset, x, y) < 0.5 else NONE)


def rock_wall(stage, offset, radius):
    """Stones on the far side of the gem outcrop, so the gems sit in a rocky hollow open to the base."""
    cx, cy = stage.hero[0] + offset[0], stage.hero[1] + offset[1]
    for x, y in stage.cells():
        d = math.hypot(x - cx, y - cy)
        if x > cx and d < radius and (x, y) not in stage.reserved and stage.content[y][x] == NONE \
                and hash01(stage.seed + 80, x, y) < 0.7:
            stage.set_content(x, y, "STONE")


def island():
    s = Stage(3, "Island", 48, 40, 3303, "GRASS", "DRY")
    s.hero = (24, 20)
    cx, cy = s.width / 2, s.height / 2
    for x, y in s.cells():
        d = math.hypot((x + 0.5 - cx) / 18.5, (y + 0.5 - cy) / 15.0)
        land = d + (fbm(s.seed + 1, x, y, 6.0) - 0.5) * 0.35 < 1.0
        near_edge = min(x, y, s.width - 1 - x, s.height - 1 - y) < 3
        s.set_terrain(x, y, "GRASS" if land and not near_edge else "WATER")
    to_water = distance_to(s, lambda t: t == "WATER")
    to_land = distance_to(s, lambda t: t != "WATER")
    for x, y in s.cells():
        if s.terrain[y][x] == "WATER":
            if to_land[y][x] <= 2 and fbm(s.seed + 3, x, y, 3.0) > 0.6:
                s.set_terrain(x, y, "WATER_PLANT")           # weedy shallows
        elif to_water[y][x] <= 1 or (to_water[y][x] == 2 and hash01(s.seed + 2, x, y) < 0.5):
            s.set_terrain(x, y, "DRY")                       # the beach
    paint_blob(s, 14, 27, 1.8, "WATER", 4)                   # a spring-fed pond inland
    scatter(s, "TREE", 10, 0.18, {"DRY"})                    # palms along the beach
    woods(s, 11, 6.0, 0.6, 0.7, {"GRASS"})
    scatter(s, "STONE", 12, 0.02, {"GRASS", "DRY"})
    clear_base(s)
    # The ring of water is crossed only on sandbars, one per spawn point.
    place_spawns(s, [("west", 0.35), ("west", 0.75), ("east", 0.3), ("east", 0.65),
                     ("south", 0.3), ("south", 0.7), ("north", 0.25), ("north", 0.7)])
    grove(s, (-8, -4), 3.4, "TREE", 0.7, 40)
    grove(s, (7, 6), 2.6, "GEM", 0.8, 50)
    return s


def distance_to(stage, pred):
    """Steps (4-neighbour) from each cell to the nearest cell whose terrain matches `pred`."""
    far = stage.width + stage.height
    dist = [[far] * stage.width for _ in range(stage.height)]
    queue = deque()
    for x, y in stage.cells():
        if pred(stage.terrain[y][x]):
            dist[y][x] = 0
            queue.append((x, y))
    while queue:
        x, y = queue.popleft()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if stage.inside(nx, ny) and dist[ny][nx] > dist[y][x] + 1:
                dist[ny][nx] = dist[y][x] + 1
                queue.append((nx, ny))
    return dist


def village():
    s = Stage(4, "Village", 56, 40, 4404, "ICE", "ICE")
    s.hero = (27, 19)
    for x, y in s.cells():
        ridge = 1.0 - abs(2.0 * fbm(s.seed + 1, x, y, 11.0) - 1.0)
        if ridge > 0.86 and s.distance_to_hero(x, y) > 11:
            s.set_terrain(x, y, "ICE_MOUNTAIN")
    for px, py, r in ((10, 30, 3.0), (44, 9, 3.4), (15, 7, 2.0)):
        paint_blob(s, px, py, r, "WATER", px)                # frozen ponds
    woods(s, 20, 7.0, 0.57, 0.7, {"ICE"})                    # pines
    scatter(s, "STONE", 30, 0.02, {"ICE"})
    clear_base(s)
    place_spawns(s, [("west", 0.25), ("west", 0.7), ("east", 0.35), ("east", 0.8),
                     ("south", 0.3), ("south", 0.75), ("north", 0.2), ("north", 0.6)])
    grove(s, (7, 5), 3.4, "TREE", 0.7, 40)
    grove(s, (-8, -4), 2.6, "GEM", 0.8, 50)
    return s


# ---------------------------------------------------------------- playability

def resource_spots(stage, resource):
    """Origins of 2x2 spots where a mill (TREE) or mine (GEM) may stand: every cell free, buildable
    and within one cell (8-neighbourhood) of the resource."""
    near = set()
    for x, y in stage.cells():
        if stage.content[y][x] == resource:
            near.update((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    spots = []
    for x, y in stage.cells():
        block = [(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)]
        if all(stage.inside(*c) and stage.buildable(*c) and c in near for c in block) and \
                spot_within_reach(stage, x, y):
            spots.append((x, y))
    return spots


def spot_within_reach(stage, x, y):
    """Whether the 2x2 spot with lower-left cell (x, y) has its centre within reach of the hero."""
    hx, hy = stage.hero
    return math.hypot(x + 1 - (hx + 0.5), y + 1 - (hy + 0.5)) <= RESOURCE_REACH


def camera_limits(stage):
    hw, hh = stage.width / 2, stage.height / 2
    return {"cameraMinX": -hw + VIEW_HALF_W, "cameraMaxX": hw - VIEW_HALF_W,
            "cameraMinY": -hh + VIEW_HALF_H, "cameraMaxY": hh - VIEW_HALF_H}


def check(stage):
    problems = []
    xs, ys = stage.base_rect()
    if not all(stage.buildable(x, y) for x in xs for y in ys):
        problems.append("the base around the hero is not all buildable")
    for resource in ("TREE", "GEM"):
        n = len(resource_spots(stage, resource))
        if n < MIN_RESOURCE_SPOTS:
            problems.append(f"only {n} spots next to {resource} near the hero")
    if len(stage.spawns) < 4 or len({side_of(stage, s) for s in stage.spawns}) < 4:
        problems.append("spawn points do not cover all four edges")
    reached = reachable_from_hero(stage)
    for sp in stage.spawns:
        if sp not in reached:
            problems.append(f"spawn {sp} cannot reach the hero over open ground")
    if problems:
        sys.exit(f"{stage.name}: " + "; ".join(problems))


def side_of(stage, cell):
    x, y = cell
    if x == 0:
        return "west"
    if x == stage.width - 1:
        return "east"
    return "south" if y == 0 else "north" if y == stage.height - 1 else "inland"


# ---------------------------------------------------------------- Tiled files

def map_json(stage):
    gid = {name: FIRST_GID + i for i, name in enumerate(TERRAIN + CONTENT)}
    gid[NONE] = 0
    rows = range(stage.height - 1, -1, -1)          # Tiled lists rows from the top
    terrain = [[gid[stage.terrain[y][x]] for x in range(stage.width)] for y in rows]
    content = [[gid[stage.content[y][x]] for x in range(stage.width)] for y in rows]

    def point(oid, name, cell):
        x, y = cell
        return {"height": 0, "id": oid, "name": name, "point": True, "rotation": 0, "type": "",
                "visible": True, "width": 0, "x": (x + 0.5) * TILE_PX,
                "y": (stage.height - y - 0.5) * TILE_PX}

    spawns = [point(i + 1, "spawn", c) for i, c in enumerate(stage.spawns)]
    hero = point(len(spawns) + 1, "hero", stage.hero)
    props = [{"name": k, "type": "float", "value": v} for k, v in camera_limits(stage).items()]

    def tile_layer(lid, name, data):
        return {"data": data, "height": stage.height, "id": lid, "name": name, "opacity": 1,
                "type": "tilelayer", "visible": True, "width": stage.width, "x": 0, "y": 0}

    def object_layer(lid, name, objects):
        return {"draworder": "topdown", "id": lid, "name": name, "objects": objects, "opacity": 1,
                "type": "objectgroup", "visible": True, "x": 0, "y": 0}

    return {"compressionlevel": -1, "height": stage.height, "infinite": False,
            "layers": [tile_layer(1, "terrain", terrain), tile_layer(2, "content", content),
                       object_layer(3, "spawns", spawns), object_layer(4, "start", [hero])],
            "nextlayerid": 5, "nextobjectid": len(spawns) + 2, "orientation": "orthogonal",
            "properties": props, "renderorder": "right-down", "tiledversion": TILED_VERSION,
            "tileheight": TILE_PX, "tilesets": [{"firstgid": FIRST_GID, "source": "terrain.tsj"}],
            "tilewidth": TILE_PX, "type": "map", "version": FORMAT_VERSION, "width": stage.width}


def dump(obj):
    """JSON in Tiled's key order, with each tile row of a layer on a line of its own."""
    rows = {}

    def flatten(o):
        if isinstance(o, dict):
            out = {}
            for k, v in o.items():
                if k == "data":
                    key = f"@data{len(rows)}@"
                    rows[key] = v
                    out[k] = key
                else:
                    out[k] = flatten(v)
            return out
        if isinstance(o, list):
            return [flatten(v) for v in o]
        return o

    text = json.dumps(flatten(obj), indent=1)
    for key, data in rows.items():
        lines = ",\n".join(", ".join(str(g) for g in row) for row in data)
        text = text.replace(f'"{key}"', "[\n" + lines + "]")
    return text + "\n"


def tileset_json():
    tiles = [{"id": i, "properties": [{"name": "type", "type": "string", "value": t}]}
             for i, t in enumerate(TERRAIN)]
    tiles += [{"id": len(TERRAIN) + i, "properties": [{"name": "spec", "type": "string", "value": c}]}
              for i, c in enumerate(CONTENT)]
    count = len(TERRAIN) + len(CONTENT)
    return {"columns": TILESET_COLUMNS, "image": "terrain.png",
            "imageheight": TILESET_ROWS * TILE_PX, "imagewidth": TILESET_COLUMNS * TILE_PX,
            "margin": 0, "name": "terrain", "spacing": 0, "tilecount": count,
            "tiledversion": TILED_VERSION, "tileheight": TILE_PX, "tiles": tiles,
            "tilewidth": TILE_PX, "type": "tileset", "version": FORMAT_VERSION}


# ---------------------------------------------------------------- the tileset image

TILESET_COLUMNS, TILESET_ROWS = 5, 2


class Swatch:
    """One 32x32 RGBA tile, drawn with a few shapes; the game draws its own art, this is for the editor."""

    def __init__(self, background, seed):
        self.px = [[background for _ in range(TILE_PX)] for _ in range(TILE_PX)]
        self.seed = seed

    def speckle(self, colour, chance):
        for y in range(TILE_PX):
            for x in range(TILE_PX):
                if hash01(self.seed, x, y) < chance:
                    self.px[y][x] = colour

    def fill(self, colour, inside):
        for y in range(TILE_PX):
            for x in range(TILE_PX):
                if inside(x + 0.5, y + 0.5):
                    self.px[y][x] = colour

    def disc(self, colour, cx, cy, r):
        self.fill(colour, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 < r * r)


def terrain_swatch(name, index):
    base = {"GRASS": (98, 166, 74), "ICE": (222, 236, 246), "ICE_MOUNTAIN": (132, 150, 176),
            "DRY": (226, 200, 136), "DRY2": (190, 148, 96), "WATER": (54, 112, 190),
            "WATER_PLANT": (54, 112, 190)}[name]
    s = Swatch(base + (255,), 900 + index)
    if name == "GRASS":
        s.speckle((76, 140, 58, 255), 0.12)
    elif name == "ICE":
        s.speckle((196, 218, 236, 255), 0.08)
    elif name == "ICE_MOUNTAIN":
        s.fill((92, 104, 128, 255), lambda x, y: y > 6 and abs(x - 16) < (y - 6) * 0.6)
        s.fill((248, 250, 255, 255), lambda x, y: 6 < y < 14 and abs(x - 16) < (y - 6) * 0.6)
    elif name == "DRY":
        s.speckle((206, 180, 118, 255), 0.1)
    elif name == "DRY2":
        s.fill((140, 104, 66, 255), lambda x, y: abs(y - 10 - 0.4 * x) < 0.8 or abs(x - 20 + 0.3 * y) < 0.8)
    elif name == "WATER":
        s.fill((96, 150, 214, 255), lambda x, y: abs((y % 11) - 5 - 1.5 * math.sin(x / 3)) < 0.7)
    else:
        s.disc((60, 150, 70, 255), 10, 11, 5)
        s.disc((60, 150, 70, 255), 22, 21, 6)
        s.disc((236, 226, 120, 255), 22, 21, 1.8)
    return s


def content_swatch(name, index):
    s = Swatch((0, 0, 0, 0), 950 + index)
    if name == "TREE":
        s.fill((110, 72, 40, 255), lambda x, y: abs(x - 16) < 2.5 and 18 < y < 29)
        s.disc((34, 102, 46, 255), 16, 13, 10)
        s.disc((52, 132, 60, 255), 13, 10, 5)
    elif name == "STONE":
        s.fill((116, 116, 122, 255), lambda x, y: ((x - 16) / 12) ** 2 + ((y - 18) / 9) ** 2 < 1)
        s.disc((168, 168, 176, 255), 12, 15, 3.5)
    else:
        s.fill((200, 60, 220, 255), lambda x, y: abs(x - 16) / 9 + abs(y - 16) / 13 < 1)
        s.fill((240, 170, 250, 255), lambda x, y: abs(x - 13) / 3 + abs(y - 12) / 4 < 1)
    return s


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def tileset_png():
    swatches = [terrain_swatch(n, i) for i, n in enumerate(TERRAIN)]
    swatches += [content_swatch(n, i) for i, n in enumerate(CONTENT)]
    width, height = TILESET_COLUMNS * TILE_PX, TILESET_ROWS * TILE_PX
    rows = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for i, sw in enumerate(swatches):
        ox, oy = (i % TILESET_COLUMNS) * TILE_PX, (i // TILESET_COLUMNS) * TILE_PX
        for y in range(TILE_PX):
            rows[oy + y][ox:ox + TILE_PX] = sw.px[y]
    return png(width, height, rows)


# ---------------------------------------------------------------- main

def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "maps")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "terrain.png"), "wb") as f:
        f.write(tileset_png())
    with open(os.path.join(out, "terrain.tsj"), "w") as f:
        f.write(dump(tileset_json()))
    for make in (plains, desert, island, village):
        stage = make()
        connect_spawns(stage)
        for resource in ("TREE", "GEM"):
            open_glades(stage, resource, MIN_RESOURCE_SPOTS + 1)
        check(stage)
        with open(os.path.join(out, f"stage{stage.number}.tmj"), "w") as f:
            f.write(dump(map_json(stage)))
        print(f"stage{stage.number}.tmj  {stage.name:8} {stage.width}x{stage.height}  "
              f"spawns {len(stage.spawns)}  mill spots {len(resource_spots(stage, 'TREE'))}  "
              f"mine spots {len(resource_spots(stage, 'GEM'))}")


if __name__ == "__main__":
    main()
