#!/usr/bin/env python3
"""Writes the adventure level files under data/Adventure/adventure_<id>/config/.

The levels are authored by rule, so they can be retuned in one place: odd levels are score
goals, even levels collect treasures that sit on the prepared board; the board fills and the
targets grow with the level and the adventure, so each adventure opens gently. Same output
every run (seeded). Run it from the repository root, then let the build's pack check pass:

    python3 tools/adventure_pack/author_levels.py
"""
import json
import os
import random

ADVENTURES = 4
LEVELS = 12
SIDE = 8


def full_line(grid):
    for y in range(SIDE):
        if all(grid[x][y] for x in range(SIDE)):
            return True
    for x in range(SIDE):
        if all(grid[x][y] for y in range(SIDE)):
            return True
    return False


def board(rng, fill, treasures):
    grid = [[False] * SIDE for _ in range(SIDE)]
    cells = [(x, y) for x in range(SIDE) for y in range(SIDE)]
    rng.shuffle(cells)
    wanted = max(int(round(fill * SIDE * SIDE)), len(treasures) + 2)
    placed = []
    for x, y in cells:
        if len(placed) >= wanted:
            break
        grid[x][y] = True
        if full_line(grid):
            grid[x][y] = False
            continue
        placed.append((x, y))
    ext = [[{"ItemId": 0} for _ in range(SIDE)] for _ in range(SIDE)]
    for (x, y), item in zip(placed, treasures):
        ext[x][y] = {"ItemId": item}
    count = len(placed)
    return {
        "extData": ext if treasures else None,
        "Grid": grid,
        "colorMap": None,
        "TotalCount": SIDE * SIDE,
        "SetCount": count,
        "EmptyCount": SIDE * SIDE - count,
        "Empty": count == 0,
        "Width": SIDE,
        "Height": SIDE,
    }


def level(adventure, number):
    rng = random.Random(adventure * 100 + number)
    fill = 0.06 + 0.03 * (number - 1) + 0.02 * (adventure - 1)
    if number % 2 == 1:
        target = 60 + 30 * (number - 1) + 20 * (adventure - 1)
        return {"Level": number, "WinCondition": 0, "TargetScore": target,
                "TargetCollections": {}, "Map": board(rng, fill, [])}
    kinds = 1 if number <= 4 else (2 if number <= 8 else 3)
    per_item = 2 + number // 4 + (adventure - 1) // 2
    items = rng.sample(range(1, 7), kinds)
    # Targets are listed in the order the goal bar shows them, not by id.
    if kinds > 1 and items == sorted(items):
        items.reverse()
    treasures = [item for item in items for _ in range(per_item)]
    rng.shuffle(treasures)
    targets = {str(item): per_item for item in items}
    return {"Level": number, "WinCondition": 1, "TargetScore": -1,
            "TargetCollections": targets, "Map": board(rng, fill, treasures)}


def main():
    for adventure in range(1, ADVENTURES + 1):
        folder = os.path.join("data", "Adventure", f"adventure_{adventure}", "config")
        os.makedirs(folder, exist_ok=True)
        for number in range(1, LEVELS + 1):
            path = os.path.join(folder, f"level_{number}.json")
            with open(path, "w", encoding="utf-8") as out:
                json.dump(level(adventure, number), out, separators=(",", ":"))
                out.write("\n")


if __name__ == "__main__":
    main()
