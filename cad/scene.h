#pragma once

// What an entity looks like: the strokes, filled areas and texts in world
// coordinates that the view draws, picks and fits, and that the DXF writer
// puts into the anonymous blocks of dimensions. Colours are resolved to palette
// indices (layer and block colours applied).

#include <array>
#include <string>
#include <vector>

#include "cad/document.h"

namespace zeb {

struct CadStroke {
  std::vector<CadPoint> pts;
  int color = 7;
  int lineSetting = 0;  // 0 continuous, 100 dash-dot, 120 dashed
  double width = 0;     // world width, 0 for a hair line
  bool filled = false;  // a closed area
  bool hatched = false; // the area is hatched rather than solid
};

struct CadLabel {
  std::string text;
  CadPoint origin;  // left end of the base line
  CadPoint xdir;    // unit vector along the base line
  CadPoint ydir;    // unit vector up the letters
  double height = 0;
  double width = 0;  // estimated length along the base line
  double widthFactor = 1;
  int color = 7;
  std::string font;
};

struct CadShape {
  int entity = -1;  // position in the document's entity list
  std::vector<CadStroke> strokes;
  std::vector<CadLabel> labels;
};

// Resolves colour 256 (by layer) and 0 (by block) to a palette index.
int CadResolveColor(const CadDocument& doc, const CadEntity& e, int blockColor = 7);

// Appends the look of one entity to `out` (inserts are expanded, texts in
// blocks follow the insert's scale and rotation).
void ExplodeEntity(const CadDocument& doc, const CadEntity& e, CadShape& out, int blockColor = 7);

// The look of every entity of the document, in document order.
std::vector<CadShape> BuildScene(const CadDocument& doc);

// The box that holds what the scene draws: every stroke point and the four
// corners of every label (its estimated width by its height). False, with
// the box untouched, when nothing is drawn.
bool SceneExtents(const std::vector<CadShape>& scene, CadPoint& min, CadPoint& max);

// Plane axes of an entity with the given normal (the arbitrary-axis rule of
// DXF): x and y unit vectors of the plane.
void PlaneAxes(const CadPoint& normal, CadPoint& ax, CadPoint& ay);

// Red, green, blue of a palette index (7 is drawn white on dark, black on light
// backgrounds; callers decide).
std::array<unsigned char, 3> AciRgb(int index);

}  // namespace zeb
