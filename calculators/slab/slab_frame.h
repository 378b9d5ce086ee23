#pragma once

// The equivalent plane frame of a post-tensioned flat slab of n equal spans
// and the two files the engine run reads: the SAP2000 text model "1.S2K" and
// the project file "1.THS".
//
// The frame lies in the X-Z plane, lengths in m and forces in tonne-force.
// Joints 1..2n+1 are the slab joints at Z = Hcd (supports at odd numbers,
// mid-spans at even ones); then, column line after column line, the foot of
// the lower column (Z = 0) and the top of the upper column (Z = Hcd + Hct).
// Elements 1..2n are the slab halves (section DAM), then per column line the
// lower and the upper column piece (section COT).

#include <string>

#include "core/model.h"

namespace zeb {

inline constexpr const char* kSlabModelName = "1.S2K";
inline constexpr const char* kSlabProjectName = "1.THS";

// What the frame and its model file are made of.
struct SlabFrameData {
  int n = 0;         // spans, at least 2
  double L1 = 0;     // span along the frame, m
  double L2 = 0;     // width of the slab strip across the frame, m
  double hs = 0;     // slab thickness, mm
  double Hcd = 0;    // lower column height, m
  double Hct = 0;    // upper column height, m
  double Eb = 0;     // slab concrete modulus, MPa
  double ceq = 0;    // side of the equivalent square column, mm
};

// Replaces model.Nodes and model.Elements by the frame: 4n + 3 joints and
// 4n + 2 elements, each numbered by its position.
void BuildSlabFrame(Model& model, const SlabFrameData& frame);

// The text of "1.S2K" for the frame held in model, with the span load qEnd
// on the four halves of the two end spans and qInt on the others (a negative
// value acts downward). Lines end with CR LF.
std::string SlabModelText(const Model& model, const SlabFrameData& frame, double qEnd, double qInt);

// The text of "1.THS": plane problem in T and m, one dead-load case TINHTAI
// combined with the factors 1.00, 1.00, 1.00, 0.95. Lines end with CR LF.
std::string SlabProjectText();

// x in the 23-character scientific form of the model files: a blank or "-",
// one digit, ".", 14 digits, "E", the exponent's sign and four digits
// (0.2 gives " 2.00000000000000E-0001").
std::string ScientificField23(double x);

}  // namespace zeb
