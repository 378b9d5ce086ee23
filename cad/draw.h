#pragma once

// The drawing routines through which every picture of the program adds its
// entities, the point helpers, and the two style set-ups that give a fresh
// document its layers, text styles, blocks and dimension styles.
//
// Each entity routine adds exactly one entity to the document on the current
// layer with the current pen colour, and hands it back in `ref`; where it adds
// nothing (an empty text, vertex lists of unequal length) `ref` keeps what it
// held.

#include <string>
#include <vector>

#include "cad/document.h"

namespace zeb {

// A point in the form the drawing routines pass around: x, y, z at 0, 1, 2;
// empty when there is no point.
using CadVariantPoint = std::vector<double>;

CadVariantPoint PointToVariant(double x, double y, double z);
// x, y, z receive elements 0, 1, 2 of p; an empty p assigns nothing.
void VariantToPoint(const CadVariantPoint& p, double& x, double& y, double& z);

void DrawLine(CadDocument& doc, CadRef& line, double x1, double y1, double z1, double x2,
              double y2, double z2);
void DrawCircle(CadDocument& doc, CadRef& circle, double x, double y, double radius);
// A filled three-corner figure through the three points, in that order.
void DrawTriangle(CadDocument& doc, CadRef& figure, double x1, double y1, double x2, double y2,
                  double x3, double y3);
// A linear dimension measuring (x1, y1) to (x2, y2) with its dimension line
// through (x3, y3), in the current dimension style.
void DrawDimension(CadDocument& doc, CadRef& dimension, double x1, double y1, double x2, double y2,
                   double x3, double y3);
void DrawPolyline3D(CadDocument& doc, const std::vector<double>& X, const std::vector<double>& Y,
                    const std::vector<double>& Z, CadRef& polyline);
void DrawPolyline(CadDocument& doc, const std::vector<double>& X, const std::vector<double>& Y,
                  CadRef& polyline);
void DrawRect(CadDocument& doc, CadRef& rect, double x, double y, double width, double height);
void DrawText3D(CadDocument& doc, const std::string& text, CadRef& textEntity, double x, double y,
                double z, double angle, double height);
void DrawText(CadDocument& doc, const std::string& text, CadRef& textEntity, double x, double y,
              double height);
void DrawFilledDot(CadDocument& doc, int colour, double x, double y, double diameter);

// Layers "Axis", "Dim", "Border", "Note", "Text", "Hidden"; text styles
// "Romans", "Arial", "VnArialH", "TextZEB"; blocks "GachCheo" (the dimension
// tick) and "TenTrucKT" (the bubble of an axis name); dimension styles "DIM11"
// (sized by scale) and "DIM22"; "DIM11" current, document scale 0.4 x scale.
// Leaves the current pen colour 4 and the current layer "Text".
void SetupDrawingStyles(CadDocument& doc, double scale);

// The same kind of set-up for the foundation detail drawings in millimetres:
// nine layers, four text styles, the two blocks and "DIM11" with fixed sizes;
// document scale 100. Calling it again gives the same state.
void SetupDetailDrawingStyles(CadDocument& doc);

// The reinforcement schedule's dimension style "DIMBTK": tick "GachCheo",
// text style "Arial" and sizes that do not follow the drawing's scale (tick
// 50/9, text 10, gap 100/63, extension lines 400/63); made current, with the
// document scale 4000/63. The block and text style come from the detail
// set-up.
void SetupScheduleDimStyle(CadDocument& doc);

}  // namespace zeb
