/*
 * Turns the slab's frame data into joints and elements, and then into the text the engine reads.
 * BuildSlabFrame must fill the model first, because SlabModelText takes joints and elements from
 * the model, but the sections, the modulus and the span count from the frame data; both must
 * describe the same n. The two agree through numbering alone: slab joints and slab halves come
 * first, column joints and pieces after them. The project text depends on neither.
 */
#include "calculators/slab/slab_frame.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/text.h"

namespace zeb {

namespace {

constexpr const char* kEol = "\r\n";

// Y keeps the node's default, as the frame lies in the X-Z plane.
KNode Joint(std::uint32_t number, double x, double z) {
  KNode node;
  node.Number = number;
  node.X = static_cast<float>(x);
  node.Z = static_cast<float>(z);
  return node;
}

Kpt Element(std::uint32_t number, std::uint32_t first, std::uint32_t second) {
  Kpt e;
  e.Number = number;
  e.JointI = first;
  e.JointJ = second;
  return e;
}

// Coordinates are held as singles; the file shows them with 5 decimals.
std::string Coordinate(float x) { return FloatToFieldSingle(5, x); }

}  // namespace

// Entry 0 of both lists is a placeholder, so that an index equals the joint or element number; the
// old contents are dropped, so a rebuild does not add to them.
void BuildSlabFrame(Model& model, const SlabFrameData& frame) {
  const int n = frame.n;
  model.Nodes.assign(1, KNode{});
  model.Elements.assign(1, Kpt{});
  std::uint32_t number = 0;
  for (int i = 1; i <= 2 * n + 1; ++i) model.Nodes.push_back(Joint(++number, (i - 1) * frame.L1 / 2, frame.Hcd));
  for (int k = 1; k <= n + 1; ++k) {
    model.Nodes.push_back(Joint(++number, (k - 1) * frame.L1, 0));
    model.Nodes.push_back(Joint(++number, (k - 1) * frame.L1, frame.Hcd + frame.Hct));
  }
  for (int i = 1; i <= 2 * n; ++i) {
    const auto u = static_cast<std::uint32_t>(i);
    model.Elements.push_back(Element(u, u, u + 1));
  }
  std::uint32_t element = static_cast<std::uint32_t>(2 * n);
  for (int k = 1; k <= n + 1; ++k) {
    // For n = 3 the slab joints are 1 to 7; column line k = 2 then has its foot at 10, its slab
    // joint at 3 and its top at 11.
    const auto foot = static_cast<std::uint32_t>(2 * n + 2 * k);
    const auto slab = static_cast<std::uint32_t>(2 * k - 1);
    model.Elements.push_back(Element(++element, foot, slab));
    model.Elements.push_back(Element(++element, slab, foot + 1));
  }
}

std::string ScientificField23(double x) {
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.14E", std::fabs(x));
  // "d.ddddddddddddddE+xx": widen the exponent to four digits.
  std::string text(digits);
  // x must be finite, since the text of an infinity or a NaN has no exponent to find. For 0.2 the
  // digits end in "E-01": the sign is '-', the number read after it is 1, and the tail becomes
  // "E-0001".
  const std::size_t e = text.find('E');
  const char sign = text[e + 1];
  const int exponent = std::atoi(text.c_str() + e + 2);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%04d", sign, exponent);
  return std::string(x < 0 ? "-" : " ") + text.substr(0, e) + tail;
}

std::string SlabModelText(const Model& model, const SlabFrameData& frame, double qEnd, double qInt) {
  const int n = frame.n;
  std::string s;
  const auto line = [&s](const std::string& text) { s += text + kEol; };
  line("SYSTEM");
  line("DOF=UX,UZ,RY  LENGTH=m  FORCE=Ton  PAGE=SECTIONS");
  line("");
  line("JOINT");
  for (std::size_t i = 1; i <= model.NodeCount(); ++i) {
    const KNode& j = model.Nodes[i];
    line(" " + std::to_string(j.Number) + " X=" + Coordinate(j.X) + " Y=" + Coordinate(j.Y) +
         " Z=" + Coordinate(j.Z));
  }
  line("");
  line("RESTRAINT");
  // Starts behind the 2n + 1 slab joints, so the feet and the tops of the columns are both fully
  // fixed: joints 8 to 15 for n = 3.
  for (std::size_t i = static_cast<std::size_t>(2 * n + 2); i <= model.NodeCount(); ++i)
    line("  ADD=" + std::to_string(model.Nodes[i].Number) + "  DOF=U1,U2,U3,R1,R2,R3");
  line("PATTERN");
  line("NAME=DEFAULT");
  line("");
  line("MATERIAL");
  line("NAME=CONC  IDES=S  M=0  W=0");
  // Taking 1 MPa as 100 T/m2, 28000 MPa becomes 2800000. With W=0 the material is weightless, so
  // SW=1 below adds no load: the slab's own weight counts only as far as qEnd and qInt contain it.
  line("T=0  E=" + ScientificField23(frame.Eb * 100) + "  U=" + ScientificField23(0.2) + "  A=0");
  line("");
  line("FRAME SECTION");
  const std::string side = GeneralNumberText(frame.ceq / 1000);
  line("NAME=COT MAT=CONC SH=R T=" + side + "," + side);
  line("NAME=DAM MAT=CONC SH=R T=" + GeneralNumberText(frame.hs / 1000) + "," + GeneralNumberText(frame.L2));
  line("");
  line("FRAME");
  for (std::size_t e = 1; e <= model.ElementCount(); ++e) {
    const Kpt& el = model.Elements[e];
    line(std::to_string(el.Number) + " J=" + std::to_string(model.Nodes[el.JointI].Number) + "," +
         std::to_string(model.Nodes[el.JointJ].Number) + (e <= static_cast<std::size_t>(2 * n) ? " SEC=DAM" : " SEC=COT") +
         " NSEG=1  ANG=0");
  }
  line("LOAD");
  line("NAME=TINHTAI  SW=1  CSYS=0");
  line("TYPE=DISTRIBUTED SPAN");
  const auto load = [&line](int element, double q) {
    const std::string v = FloatToField(3, q);
    line("ADD=" + std::to_string(element) + " RD=0,1  UZ=" + v + "," + v);
  };
  load(1, qEnd);
  load(2, qEnd);
  // With n = 3 this loads elements 3 and 4; with n = 2 it does not run and qInt is unused.
  for (int e = 3; e <= 2 * n - 2; ++e) load(e, qInt);
  load(2 * n - 1, qEnd);
  load(2 * n, qEnd);
  line("OUTPUT");
  line("ELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI");
  line("END");
  return s;
}

std::string SlabProjectText() {
  std::string s;
  for (const char* text : {"THONGTIN", "BAITOAN=PHANG DONVI=T,M", "TENCT=", "TENCQ=", "ENCQ=", "TENCB=", "TOHOP",
                           "KTH=1", "1=TT       HSTH=1.00,1.00,1.00,0.95", "KETTHUC"})
    s += std::string(text) + kEol;
  return s;
}

}  // namespace zeb
