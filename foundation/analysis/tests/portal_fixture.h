#pragma once

// A one-bay portal frame as the program opens it: its SAP2000 7.42 text in
// any length and force unit, for the models of the frame with its
// foundations.

#include <string>

#include "core/text.h"

namespace zeb::foundationtest {

inline std::string N(double v) { return GeneralNumberText(v); }

// A one-bay portal, 4 m wide and 3 m high, columns 0.3 x 0.3, beam
// 0.25 x 0.5, concrete E 2650000 T/m2 weighing 2.5 T/m3; DEAD (with self
// weight) and LIVE on the top joints and their combination C1. lf and ff
// turn m and T into the file's units.
inline std::string PortalText(const char* length, const char* force, double lf, double ff) {
  auto L = [&](double v) { return N(v * lf); };
  auto F = [&](double v) { return N(v * ff); };
  std::string t;
  auto line = [&](const std::string& s) { t += s + "\r\n"; };
  line("; a portal frame");
  line("SYSTEM");
  line(std::string("DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=") + length + "  FORCE=" + force + "  PAGE=SECTIONS");
  line("");
  line("JOINT");
  line("1  X=0  Y=0  Z=0");
  line("2  X=0  Y=0  Z=" + L(3));
  line("3  X=" + L(4) + "  Y=0  Z=0");
  line("4  X=" + L(4) + "  Y=0  Z=" + L(3));
  line("");
  line("RESTRAINT");
  line("ADD=1  DOF=U1,U2,U3,R1,R2,R3");
  line("ADD=3  DOF=U1,U2,U3,R1,R2,R3");
  line("");
  line("PATTERN");
  line("   NAME=DEFAULT");
  line("");
  line("MATERIAL");
  line("NAME=CONC  IDES=C  M=0  W=" + N(2.5 * ff / (lf * lf * lf)));
  line("T=0  E=" + N(2650000 * ff / (lf * lf)) + "  U=0.2  A=0");
  line("");
  line("FRAME SECTION");
  line("NAME=COT  MAT=CONC  SH=R  T=" + L(0.3) + "," + L(0.3));
  line("NAME=DAM  MAT=CONC  SH=R  T=" + L(0.5) + "," + L(0.25));
  line("");
  line("FRAME");
  line("1  J=1,2  SEC=COT  NSEG=2");
  line("2  J=2,4  SEC=DAM  NSEG=2");
  line("3  J=3,4  SEC=COT  NSEG=2");
  line("");
  line("LOAD");
  line("NAME=DEAD  SW=1  CSYS=0");
  line("TYPE=FORCE");
  line("ADD=2  UX=" + F(1) + "  UZ=" + F(-10));
  line("ADD=4  UZ=" + F(-10));
  line("NAME=LIVE  SW=0  CSYS=0");
  line("TYPE=FORCE");
  line("ADD=2  UY=" + F(0.5) + "  UZ=" + F(-4));
  line("ADD=4  UZ=" + F(-6));
  line("");
  line("COMBO");
  line("NAME=C1");
  line("LOAD=DEAD  SF=1.1");
  line("LOAD=LIVE  SF=1.3");
  line("");
  line("OUTPUT");
  line("ELEM=FRAME  TYPE=FORCE  LOAD=DEAD");
  line("ELEM=FRAME  TYPE=FORCE  LOAD=LIVE");
  line("ELEM=FRAME  TYPE=FORCE  COMB=C1");
  line("ELEM=SHELL  TYPE=FORCE  LOAD=DEAD");
  line("");
  line("END");
  return t;
}

}  // namespace zeb::foundationtest
