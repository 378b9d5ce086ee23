#pragma once

// Small foundations for the tests: a model in metres and tonnes with one
// borehole, one pile type and joints, and the built-in material tables.

#include <string>
#include <utility>

#include "cad/draw.h"
#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/model.h"

namespace zeb::test {

inline EngineeringTables BuiltInTables() {
  EngineeringTables t;
  HandleConcrete5574Table(t, kTableDefaults);
  HandleRebarTable(t, kTableDefaults);
  return t;
}

inline KSoilLayer Layer(float thickness, float unit_weight, float phi, float cohesion, float modulus) {
  KSoilLayer l;
  l.Thickness = thickness;
  l.UnitWeight = unit_weight;
  l.FrictionAngle = phi;
  l.Cohesion = cohesion;
  l.Modulus = modulus;
  return l;
}

inline Kmkcl Profile(std::initializer_list<KSoilLayer> layers) {
  Kmkcl soil;
  soil.Layers.resize(1);
  soil.Layers.insert(soil.Layers.end(), layers);
  return soil;
}

// Every reaction row the same: FX, FY, FZ, MX, MY.
inline void SetAllRows(KMong& f, float fx, float fy, float fz, float mx, float my) {
  for (int k = 1; k <= kFoundationSlots; ++k) f.ReactionRows[k] = {fx, fy, fz, mx, my, 0};
}

// Piles at the given positions, reactions all zero.
inline void SetPiles(KMong& f, std::initializer_list<std::pair<float, float>> xy) {
  f.Piles.assign(1, PileRow{});
  for (auto [x, y] : xy) {
    PileRow p;
    p.X = x;
    p.Y = y;
    f.Piles.push_back(p);
  }
}

// A model in m and T with joints 1 at (0, 0) and 2 at (10, 5), a borehole of
// two layers and a driven 0.3 m pile of 12 m.
inline Model SmallModel() {
  Model m;
  m.LengthUnit = kLengthM;
  m.ForceUnit = kForceT;
  m.Nodes.resize(1);
  for (auto [number, x, y] : {std::tuple{1u, 0.0f, 0.0f}, std::tuple{2u, 10.0f, 5.0f}}) {
    KNode n;
    n.Number = number;
    n.X = x;
    n.Y = y;
    m.Nodes.push_back(n);
  }
  m.Boreholes.resize(1);
  m.Boreholes.push_back(Profile({Layer(3, 1.8f, 12, 1.5f, 800), Layer(30, 1.95f, 28, 0.2f, 2500)}));
  m.PileTypes.resize(1);
  Kcoc pile;
  pile.Size = 0.3f;
  pile.Length = 12;
  pile.CompressionCapacity = 60;
  pile.UpliftCapacity = 20;
  m.PileTypes.push_back(pile);
  return m;
}

// A pile cap in design on borehole 1, pile type 1, at joint 1.
inline KMong PileCapData() {
  KMong f;
  f.Joint = 1;
  f.FoundationKind = kFoundationPileCap;
  f.DesignMode = 1;
  f.BoreholeIndex = 1;
  f.PileTypeIndex = 1;
  f.MinPileCount = 1;
  f.PileSpacing = 3;
  f.EdgeDistance = 1;
  f.Depth = 1.5f;
  f.InitialHeight = 0;
  f.ColumnSizeX = 0.4f;
  f.ColumnSizeY = 0.4f;
  f.EccentricityKindX = 1;
  f.EccentricityKindY = 1;
  f.ConcreteGrade = 3;
  f.MainSteelGroup = 2;
  f.MinSteelRatio = 0.01f;
  f.MinBarDiameter = 12;
  f.MaxBarDiameter = 25;
  return f;
}

// A pad footing in design on borehole 1 at joint 1.
inline KMong PadFootingData() {
  KMong f = PileCapData();
  f.FoundationKind = kFoundationPad;
  f.PileTypeIndex = 0;
  f.SizeRatio = 1.2f;
  f.InitialWidth = 1.0f;
  f.InitialHeight = 0.3f;
  return f;
}

// The model's joints, soil layers and first pile type, given in m and T,
// turned into the units l and f of a metre and a tonne, and the model set to
// those units.
inline void ScaleIntoUnits(Model& m, int lengthUnit, int forceUnit, double l, double f) {
  auto scale = [](float& v, double by) { v = static_cast<float>(v * by); };
  m.LengthUnit = static_cast<std::uint8_t>(lengthUnit);
  m.ForceUnit = static_cast<std::uint8_t>(forceUnit);
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) scale(m.Nodes[i].X, l), scale(m.Nodes[i].Y, l);
  for (KSoilLayer& layer : m.Boreholes[1].Layers) {
    scale(layer.Thickness, l);
    scale(layer.UnitWeight, f / (l * l * l));
    scale(layer.Cohesion, f / (l * l));
    scale(layer.Modulus, f / (l * l));
  }
  Kcoc& pile = m.PileTypes[1];
  scale(pile.Size, l), scale(pile.Length, l);
  scale(pile.CompressionCapacity, f), scale(pile.UpliftCapacity, f);
}

// A closed outline w by h from (x, y) on `layer`, as a drawing of a pile
// layout holds the cap (DAI), its piles (COC) and columns (COT), in mm.
inline CadEntity DrawnOutline(const std::string& layer, double x, double y, double w, double h, int color = 7) {
  CadEntity e;
  e.kind = CadKind::Polyline;
  for (auto [px, py] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}) {
    CadVertex v;
    v.p = {px, py, 0};
    e.vertices.push_back(v);
  }
  e.layer = layer;
  e.color = color;
  return e;
}

}  // namespace zeb::test
