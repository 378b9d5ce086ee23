#pragma once

// The fixed-width result files of the slab and wall design: <model>.tsn
// (each slab corner's steel of both faces and directions, the governing
// moments, and the bar spacing of the mean steel) and <model>.tvc (each
// wall's steel and forces at its bottom and top edges). Values print as the
// run left them: slab areas cm2 per metre, wall areas cm2, ratios in %;
// forces and moments are turned from the model's units into those of the
// headings (T, T.m, and T.m/m for a slab's moments). Text is UTF-8 with CR LF line
// ends; a value wider than its column widens it and is never cut. Tables of
// the model 1-based, entry 0 unused.

#include <filesystem>
#include <string>

#include "core/model.h"

namespace zeb {

// The bar callout of a mean area (cm2 per metre) of bars of that diameter
// (mm): "T" + the diameter ("8", "12.5") + "a" + the spacing in whole mm
// rounded down (SlabBarSpacing), at most 200; empty for a diameter of 0 (no bar chosen) and for no steel
// (no bar to place: a callout would pass for a real detail).
std::string SlabBarCallout(double areaPerMetre, double diameterMm);

// The line under a wall whose edge the design refused.
inline constexpr char kWallTooThin[] = "Vách không đủ khả năng chịu lực: hãy tăng chiều dày vách.";
// The line under a wall refused for having fewer than four corners.
inline constexpr char kWallWithoutFourCorners[] = "Vách phải có 4 nút (cạnh dưới và cạnh trên), không thiết kế được.";

// Write (or replace, never leaving half a file) the slab file with every
// shell of kind 2, and the wall file with every shell of kind 1 (a strip or
// edge the design refused: "*" before its direction, no callout of that
// direction, and under the shell "Sàn không đủ khả năng chịu lực: hãy tăng
// chiều dày sàn." or the wall's line), moving the
// progress bar from 80 to 90 and from 90 to 100. False, with a notice naming
// the path, when the file cannot be written.
bool WriteSlabDesignResults(const Model& model, const std::filesystem::path& path);
bool WriteWallDesignResults(const Model& model, const std::filesystem::path& path);

}  // namespace zeb
