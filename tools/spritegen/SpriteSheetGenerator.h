#pragma once

#include "SheetDescription.h"
#include "SheetLayout.h"

#include <cairo.h>

#include <filesystem>
#include <cstdint>
#include <memory>
#include <string_view>

// spritegen draws the creature sprite sheets at build time: for each description it writes a PNG
// of frames packed in a grid and the JSON frame list the app's sprite-sheet clip reads.
//
// A description is assets/spritesheets/<base>.sheet.json; <base> names the outputs <base>.png and
// <base>.json. For example:
//
//   {
//     "creature": "chicken",
//     "frameWidth": 160, "frameHeight": 160,
//     "columns": 8,
//     "labels": [
//       {"name": "idle", "motion": "bob", "drawings": 8, "hold": 4},
//       {"name": "givenItem", "motion": "hop", "drawings": 8, "hold": 2, "item": true},
//       {"name": "highlightIdle", "motion": "still", "highlight": true},
//       {"name": "draggable", "motion": "item"}
//     ]
//   }
//
// creature    chicken, ladybird, penguin1, penguin2, monster1, monster2, glimmet1 or glimmet2.
// frameWidth, frameHeight
//             pixels; every frame has this size, the drawing is scaled to fit and centred, feet
//             on a common ground line, so frames line up when the clip centres them.
// columns     optional; cells per row, a near-square grid by default.
// spacing     optional, default 2; transparent pixels between cells and round the edge.
// labels      in frame-list order. name: the label the games play (no "_" in it). motion:
//             bob (resting loop with a blink), excited (an item comes near), hop (given the
//             item), cheer (taken away), shake (pressed by mistake), carried (held by a finger),
//             still (one rest pose), item (the creature's item alone). drawings: distinct pictures,
//             default 1 (still and item take exactly 1). hold: frame updates each drawing is
//             shown for, default 1. item: the creature holds its item. highlight: glow and
//             sparkles.
//
// Each drawing is one grid cell; the frame list names entry k of a label "<label>_<k>" and lists
// a drawing `hold` times (entries of one drawing share its rectangle). Labels longer than one
// entry end with a closing entry showing drawing 0 again; see labelDrawingSequence.

namespace spritegen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Draws every cell of the layout; throws when the creature is unknown or cairo fails.
SurfacePtr renderSheet(const SheetDescription& sheet, const SheetLayout& layout);

struct GeneratedSheet {
    std::filesystem::path image;
    std::filesystem::path frameList;
};

// Lays out, draws and writes <baseName>.png and <baseName>.json into outDir (created if
// missing). Each file is written beside its target and renamed into place.
GeneratedSheet generateSpriteSheet(const SheetDescription& sheet, const std::filesystem::path& outDir);

// The creature's resting outline as a help silhouette, size by size pixels on the same scale and
// centre as its sheet's frames: a flat fill of the colour at fillAlpha inside a light rim. Throws
// when the creature is unknown or cairo fails.
SurfacePtr renderSilhouette(std::string_view creature, int size, std::uint32_t rgb, double fillAlpha);
// Draws it and writes it as a PNG (beside its target, then renamed into place).
void writeSilhouette(std::string_view creature, int size, std::uint32_t rgb, const std::filesystem::path& out);

} // namespace spritegen
