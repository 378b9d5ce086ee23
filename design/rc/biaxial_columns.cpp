#include "design/rc/biaxial_columns.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "design/rc/bar_selection.h"
#include "design/rc/column_arrangement.h"
#include "design/rc/tension_members.h"

namespace zeb {

namespace {

constexpr double kRatioStep = 0.001;


// Whether Mb bends the section harder than Mh. Equal stresses count as Mb,
// and so do stresses within a part in a million, the rounding of forces
// and sizes held as singles in another unit system: a tie takes the same
// direction whatever the units.
bool MbIsMain(double b, double h, double Mb, double Mh) {
  constexpr double kTie = 1e-6;
  return std::fabs(Mh) / (b * h * h / 6) <= std::fabs(Mb) / (h * b * b / 6) * (1 + kTie);
}

// One biaxial computation in cm and kG, forces by magnitude, with the
// direction of the larger bending stress as the main one.
struct Biaxial {
  double b = 0, h = 0, le = 0;
  double N = 0, main = 0, other = 0;
  double D = 0, B = 0, d = 0, d2 = 0;
  double cover = 0, cover2 = 0;  // to the bars' centres, of the main and the other direction
  double fcu = 0, fy = 0;
  bool otherDirectionSlender = true;
  // Taken by the strain analysis alone (ColumnBarFaces kMhFaces, kMbFaces).
  bool strainAlone = false;
  // The placements the section's bars may have (ColumnBarFaces), each as
  // the share of the bars at the two faces the main and the other
  // direction bend (half at each), the rest spread evenly along that
  // direction's sides; a wall edge's bars lie half on each face, spread
  // evenly along its length h.
  struct Placement {
    double main = 1, other = 1;
    // The face bars all on the faces the main (cornersOther) or the other
    // direction (cornersMain) bends, those faces `faceWidth` long and
    // `faceDepth` apart (caller's units): the direction whose faces hold
    // their corners only takes, where that carries more than its share
    // spread, the corner bars DepthFaceCornersCarry counts, where they are
    // drawn, and the rest at its middle.
    bool cornersMain = false, cornersOther = false;
    double faceWidth = 0, faceDepth = 0;
  };
  std::vector<Placement> placements;
  // The bars' diameters and the nearest cover (caller's units) the face
  // bars are chosen with; lowestBar 0 when not known.
  int lengthUnit = 0, lowestBar = 0, highestBar = 0;
  double barCover = 0;
  double laidArea = 0;  // cm2, BiaxialSection's
};

// The share of a column's bars on the two faces a direction of depth D
// bends, its bars spread evenly round the perimeter of the bars' centres
// (B' + D' half round, B' of it on those faces).
double PerimeterShare(double D, double B, double cover, double cover2) {
  const double across = B - 2 * cover2, along = D - 2 * cover;
  return across > 0 && along > 0 ? across / (across + along) : 1;
}

bool SetUp(ConcreteStandard standard, const RcMaterialsChoice& choice, const BiaxialSection& s,
           const BiaxialForces& f, Biaxial& x) {
  if (choice.mainGroup < 1 || choice.mainGroup > kRebarGroupCount) return false;
  x.fcu = ConcreteFcu(standard, choice);
  x.fy = BsYieldStrength(choice.Tables(), choice.mainGroup);
  if (x.fcu <= 0 || x.fy <= 0) return false;
  const RcUnits u = RcUnitsOf(choice);
  x.b = s.b * u.length;
  x.h = s.h * u.length;
  x.le = s.le * u.length;
  const double cb = s.cb * u.length, ch = s.ch * u.length;
  x.N = std::fabs(f.N) * u.force;
  x.otherDirectionSlender = s.otherDirectionSlender;
  const double Mb = std::fabs(f.Mb) * u.Moment(), Mh = std::fabs(f.Mh) * u.Moment();
  const bool wallEdge = !s.otherDirectionSlender;
  // Each placement's shares of the plane bent by Mb (depth b) and of that
  // bent by Mh: round the perimeter; the face bars on the pair Mh bends;
  // on the pair Mb bends.
  std::vector<std::pair<double, double>> byPlane;
  if (wallEdge) {
    byPlane = {{1, 0}};
  } else if (s.faces == ColumnBarFaces::kMhFaces || s.faces == ColumnBarFaces::kMbFaces) {
    byPlane = {s.faces == ColumnBarFaces::kMhFaces ? std::pair{0.0, 1.0} : std::pair{1.0, 0.0}};
    x.strainAlone = true;
  } else {
    byPlane = {{PerimeterShare(x.b, x.h, cb, ch), PerimeterShare(x.h, x.b, ch, cb)}};
    if (s.faces != ColumnBarFaces::kPerimeter) byPlane.push_back({0, 1});
    if (s.faces == ColumnBarFaces::kEitherPair) byPlane.push_back({1, 0});
  }
  const bool mbMain = MbIsMain(x.b, x.h, Mb, Mh);
  if (mbMain) {
    x.main = Mb, x.other = Mh, x.D = x.b, x.B = x.h, x.d = x.b - 2 * cb, x.d2 = x.h - 2 * ch, x.cover = cb, x.cover2 = ch;
  } else {
    x.main = Mh, x.other = Mb, x.D = x.h, x.B = x.b, x.d = x.h - 2 * ch, x.d2 = x.b - 2 * cb, x.cover = ch, x.cover2 = cb;
  }
  for (const auto& [shareB, shareH] : byPlane)
    x.placements.push_back(mbMain ? Biaxial::Placement{shareB, shareH} : Biaxial::Placement{shareH, shareB});
  x.lengthUnit = choice.lengthUnit;
  x.barCover = std::min(s.cb, s.ch);
  x.laidArea = s.laidArea;
  if (s.faces == ColumnBarFaces::kEitherPair && s.lowestBar > 0 && s.highestBar >= s.lowestBar) {
    x.lowestBar = s.lowestBar, x.highestBar = s.highestBar;
    // The second placement has the face bars on the faces Mh bends (as
    // long as b, h apart), the third on those Mb bends.
    for (std::size_t i = 1; i < x.placements.size(); ++i) {
      Biaxial::Placement& p = x.placements[i];
      const bool onMhFaces = i == 1;
      // The plane of b holds corners only when the bars are on Mh's faces.
      (onMhFaces == mbMain ? p.cornersMain : p.cornersOther) = true;
      p.faceWidth = onMhFaces ? s.b : s.h;
      p.faceDepth = onMhFaces ? s.h : s.b;
    }
  }
  return true;
}

// The squash load 0.45 fcu b h + 0.87 fy As.
double SquashLoad(const Biaxial& x, double As) { return 0.45 * x.fcu * x.b * x.h + 0.87 * x.fy * As; }

// The dimension b' whose slenderness le/b' sets the deflection of a
// direction of depth D and width B. Bent about its minor axis a column
// deflects over its own depth. Bent about its major axis it may take that
// depth only while it is less than three times the width and le/D is at
// most 20; past either, the column deflects as slender about its minor
// axis, and b' is the width. A wall edge is held across its length by the
// wall itself: its depth is always its own.
double DeflectingDimension(const Biaxial& x, double D, double B) {
  if (!x.otherDirectionSlender || D <= B) return D;
  return D < 3 * B && x.le <= 20 * D ? D : B;
}

// The additional moment for slenderness of a direction of depth D, width B
// and bars at `cover` from the face (to their centres): N au, au =
// (le/b')^2/2000 K D, with the effective length the engineer's factor times
// the member's length, K = |(Nuz - N)/(Nuz - Nbal)| at most 1 and Nbal =
// 0.25 fcu B d, d the effective depth D - cover (not the section formulas'
// d, which stands a cover further in and would make K too small). With
// ownDepth, b' is the direction's own depth D whatever its shape.
double AdditionalMoment(const Biaxial& x, double As, double D, double B, double cover, bool ownDepth = false) {
  const double Nuz = SquashLoad(x, std::max(As, x.laidArea)), Nbal = 0.25 * x.fcu * B * (D - cover);
  const double K = std::min(std::fabs((Nuz - x.N) / (Nuz - Nbal)), 1.0);
  const double slenderness = x.le / (ownDepth ? D : DeflectingDimension(x, D, B));
  return x.N * slenderness * slenderness / 2000 * K * D;
}

// The area that carries N at eccentricity e in a direction of depth D,
// width B and effective depth d; infinite where the formula needs the
// lever 2 d - D and there is none.
double RequiredArea(const Biaxial& x, double e, double D, double B, double d) {
  const double fcu = x.fcu, fy = x.fy, N = x.N;
  const double t = e / D;
  const double y = N / (0.9 * B * fcu);
  if (t <= 0.3) return (N / ((0.5 - t) * (2 + t)) - 0.4 * fcu * x.b * x.h) / (0.75 * fy);
  if (2 * d - D <= 0) return HUGE_VAL;
  if (y <= 0.3 * d) return 3 * N * (e + y - D / 2) / (fy * (2 * d - D));
  return ((e + d - D / 2) * N - 0.19 * fcu * B * d * d) / (0.4 * fy * (2 * d - D));
}

// The moment a direction of depth D and width B carries with N, the share
// `atFaces` of As half on each of its two faces at `cover` (to the bars'
// centres) and the rest spread evenly from `cover` to D - cover (as a
// wall's bars lie along its length, or a column's along the faces this
// direction does not bend: each of many equal slices of that length holds
// its share at its middle, a shade nearer the middle than an even spread
// and so on the safe side), by strain
// compatibility: the concrete's block 0.45 fcu over 0.9 x (never past the
// section), the bars elastic up to 0.87 fy at a strain of 0.0035 at the
// compressed face, Es 2.0e6 kG/cm2 (the standard's 200 kN/mm2 rounded
// down). A bar inside the block stands where its concrete would be, so
// the block's stress is not counted twice there. Negative where no neutral
// axis carries N (N above the squash load).
// With restAtMiddle the rest lies at the middle, D/2.
double StrainCapacity(const Biaxial& x, double As, double D, double B, double cover, double atFaces,
                      bool restAtMiddle = false) {
  constexpr double kStrain = 0.0035, kEs = 2.0e6;
  const int kSlices = restAtMiddle ? 1 : 100;
  const double yield = 0.87 * x.fy;
  const bool spread = atFaces < 1;
  const int layers = (atFaces > 0 ? 2 : 0) + (spread ? kSlices : 0);
  const auto layerAt = [&](int i) {
    if (atFaces > 0 && i < 2) return i == 0 ? cover : D - cover;
    if (atFaces > 0) i -= 2;
    return restAtMiddle ? D / 2 : cover + (D - 2 * cover) * (i + 0.5) / kSlices;
  };
  const auto areaAt = [&](int i) {
    return atFaces > 0 && i < 2 ? As * atFaces / 2 : As * (1 - atFaces) / kSlices;
  };
  // The axial force and the moment about the middle with the neutral axis x from the compressed face.
  const auto resisted = [&](double depthOfAxis, double& moment) {
    const double block = std::min(0.9 * depthOfAxis, D);
    const double concrete = 0.45 * x.fcu * B * block;
    double axial = concrete;
    moment = concrete * (D - block) / 2;
    for (int i = 0; i < layers; ++i) {
      const double at = layerAt(i);
      double stress = std::clamp(kStrain * (depthOfAxis - at) / depthOfAxis * kEs, -yield, yield);
      if (at < block) stress -= 0.45 * x.fcu;
      axial += stress * areaAt(i);
      moment += stress * areaAt(i) * (D / 2 - at);
    }
    return axial;
  };
  double moment = 0;
  // Far beyond the section the whole of it is at its squash load.
  const double far = 1e4 * D;
  if (resisted(far, moment) < x.N) return -1;
  double low = 0, high = far;
  for (int i = 0; i < 200 && high - low > 1e-9 * D; ++i) {
    const double mid = (low + high) / 2;
    (resisted(mid, moment) < x.N ? low : high) = mid;
  }
  resisted(high, moment);
  return moment;
}

// How a direction's section is held to its moment. The section formulas
// take the effective depth d = D - 2 cover, and with it a lever 2 d - D two
// covers shorter than the distance between the bars' layers; the
// standard's own test is a strain analysis of the section, with the true
// effective depths D - cover in its enhancement of the other moment.
struct SectionTest {
  bool strain = false;
  double capacityMain = 0, capacityOther = 0;  // strain analysis: the moments the two directions carry
  double As = 0;
};

double EffectiveDepth(const SectionTest& test, double D, double cover) {
  return test.strain ? D - cover : D - 2 * cover;
}

// Whether the section carries N with the moment M in the main direction
// (`main`) or the other one. The strain analysis takes no moment below N
// at the least eccentricity, a twentieth of the direction's depth up to
// 2 cm, one direction at a time: the section formulas hold that much
// already (at no eccentricity they give 0.4 fcu Ac + 0.75 fy As), the
// analysis alone would let N reach the squash load.
bool DirectionCarries(const Biaxial& x, const SectionTest& test, double M, bool main) {
  const double D = main ? x.D : x.B, B = main ? x.B : x.D, cover = main ? x.cover : x.cover2;
  if (test.strain)
    return (main ? test.capacityMain : test.capacityOther) >= std::max(M, x.N * std::min(0.05 * D, 2.0));
  return RequiredArea(x, M / x.N, D, B, EffectiveDepth(test, D, cover)) <= test.As;
}

// Whether the section carries the main direction's whole moment mainTotal
// and the other's otherTotal (each with the additional moment it takes),
// enhanced in the direction the larger bends harder over its effective
// depth, the other direction carrying otherAlone by itself. e: the
// eccentricity of the main direction's enhanced moment.
bool CombinedCarries(const Biaxial& x, const SectionTest& test, double beta, double mainTotal, double otherTotal,
                     double otherAlone, double& e) {
  const double d = EffectiveDepth(test, x.D, x.cover), d2 = EffectiveDepth(test, x.B, x.cover2);
  const double enhanced = mainTotal + beta * (d / d2) * otherTotal;
  e = enhanced / x.N;
  if (!x.otherDirectionSlender) return DirectionCarries(x, test, enhanced, true);
  // Within a part in a million the main direction stays main, so that a
  // tie takes the same direction whatever the units.
  const bool otherGoverns = otherTotal / d2 > mainTotal / d * (1 + 1e-6);
  // The direction not enhanced carries its own whole moment alone.
  if (otherGoverns)
    return DirectionCarries(x, test, mainTotal, true) &&
           DirectionCarries(x, test, otherTotal + beta * (d2 / d) * mainTotal, false);
  return DirectionCarries(x, test, enhanced, true) && DirectionCarries(x, test, otherAlone, false);
}

// Whether As carries the forces by the test, the main direction's enhanced
// eccentricity into e. Bent about both axes, each direction carries its own
// moment with its own additional moment, and the direction the larger of
// them bends harder takes the enhanced share of the other whole. Bent about
// one axis the column deflects in that plane only (the other direction is
// still checked alone). A wall edge has no additional moment across the
// wall.
bool Carries(const Biaxial& x, const SectionTest& test, double beta, double& e) {
  const double As = test.As, D = x.D, B = x.B;
  const double otherAdditional = AdditionalMoment(x, As, B, D, x.cover2);
  const double otherAlone = x.other + otherAdditional;
  const bool slenderAcross = x.otherDirectionSlender;
  const double otherTotal = x.other + (slenderAcross && x.other != 0 ? otherAdditional : 0);
  if (!CombinedCarries(x, test, beta, x.main + AdditionalMoment(x, As, D, B, x.cover), otherTotal, otherAlone, e))
    return false;
  if (!slenderAcross || DeflectingDimension(x, D, B) == D) return true;
  // Too deep or too slender about its major axis to deflect in that plane
  // alone: the column is also held to bending about both axes, the major
  // with its own depth's additional moment, the minor with its own even
  // without a moment of its own.
  double ignored = 0;
  return CombinedCarries(x, test, beta, x.main + AdditionalMoment(x, As, D, B, x.cover, true), otherAlone,
                         otherAlone, ignored);
}

struct Evaluation {
  bool formulas = false;  // the section formulas' area is no more than As
  bool standard = false;  // the strain analysis carries the standard's moments with As
  double n = 0, e = 0;
};

// As by both tests: the section formulas and the standard's strain
// analysis (the latter only when asked or when the former holds: it is the
// dearer of the two).
Evaluation Evaluate(const Biaxial& x, double As, bool strainAlways = false) {
  Evaluation r;
  r.n = x.N / (x.D * x.B * x.fcu);
  const double beta = BiaxialBeta(r.n);
  r.formulas = Carries(x, SectionTest{false, 0, 0, As}, beta, r.e) && x.N <= SquashLoad(x, As);
  if (!r.formulas && !strainAlways) return r;
  // Every placement the bars may have carries the forces.
  r.standard = true;
  for (const Biaxial::Placement& p : x.placements) {
    SectionTest strain{true, StrainCapacity(x, As, x.D, x.B, x.cover, p.main),
                       StrainCapacity(x, As, x.B, x.D, x.cover2, p.other), As};
    // The faces holding their corners only: what those carry there, half
    // at each, of As, and the rest at the middle, where that carries more
    // than the bars spread (no face bars of the diameters fit: the bars
    // stay spread, and the drawing refuses the column).
    const double corners = p.cornersMain || p.cornersOther
                               ? DepthFaceCornersCarry(x.lengthUnit, x.lowestBar, x.highestBar, As / 2,
                                                       p.faceWidth, p.faceDepth, x.barCover)
                               : 0;
    if (corners > 0) {
      // The corner bars themselves, where the drawings lay them: the rule
      // they are held to counts them short of their area when the drawing
      // lays them further in than the design's cover.
      const double f = LengthToCmFactor(x.lengthUnit);
      const double bars = corners / ColumnRowShare(p.faceWidth * f, x.barCover * f, kColumnFirstRowCm);
      const double share = std::min(1.0, 2 * bars / As);
      double& capacity = p.cornersMain ? strain.capacityMain : strain.capacityOther;
      capacity = std::max(capacity, p.cornersMain
                                        ? StrainCapacity(x, As, x.D, x.B, kColumnFirstRowCm, share, true)
                                        : StrainCapacity(x, As, x.B, x.D, kColumnFirstRowCm, share, true));
    }
    double ignored = 0;
    if (strain.capacityMain < 0 || strain.capacityOther < 0 || !Carries(x, strain, beta, ignored)) {
      r.standard = false;
      break;
    }
  }
  return r;
}

// Whether the evaluated area is taken: by the section formulas and the
// strain analysis both; at the largest area a column by the strain analysis
// alone. A wall edge's bars are spread along its length, not in the two
// layers at its ends that the analysis has, and carry less of its in-plane
// moment than that: there the formulas keep the last word.
bool Taken(const Biaxial& x, const Evaluation& e, bool atLargest) {
  return e.standard && (e.formulas || x.strainAlone || (atLargest && x.otherDirectionSlender));
}

// The first part of the design of a member in tension N (positive) under
// Mb and Mh: each plane's tension design, both its faces; under two moments
// each plane takes half of N and the two sets of bars add up. The member's
// analysis (its pull negative, as the strain analysis takes an axial force)
// into x. kDone, or why the member has no design.
RcStatus TensionFacesTotal(ConcreteStandard standard, const RcMaterialsChoice& choice, const BiaxialSection& s,
                           const BiaxialForces& f, Biaxial& x, double& total) {
  total = 0;
  if (s.b - 2 * s.cb <= 0 || s.h - 2 * s.ch <= 0) return RcStatus::kNoEffectiveDepth;
  if (f.N < 0) return RcStatus::kAxialOutOfScope;
  const ColumnSection planeH{s.b, s.h, s.ch, s.ch, 1, 0}, planeB{s.h, s.b, s.cb, s.cb, 1, 0};
  const bool both = f.Mb != 0 && f.Mh != 0;
  const double share = both ? f.N / 2 : f.N;
  for (const auto& [section, M, used] : {std::tuple{planeH, f.Mh, f.Mh != 0 || f.Mb == 0},
                                         std::tuple{planeB, f.Mb, f.Mb != 0}}) {
    if (!used) continue;
    const ColumnSteel plane = DesignTensionRectMember(standard, choice, section, 0, share, M);
    if (plane.status != RcStatus::kDone) return plane.status;
    total += plane.face1 + plane.face2;
  }
  if (!SetUp(standard, choice, s, f, x)) return RcStatus::kUnknownMaterials;
  x.N = -x.N;
  return RcStatus::kDone;
}

// Whether a member in tension with the total As carries its pull (x.N,
// negative) and both moments: the faces' designs keep one face's tension
// bars apart from the other's, but the total is built as it is placed, half
// on each face of a pair or round the perimeter. Every placement the member
// may be built with carries the whole pull and both moments by the strain
// analysis, the two moments held by the straight line between each one's
// capacity alone under the pull (inside the section's convex interaction at
// that pull).
bool TensionPlacementsCarry(const Biaxial& x, double As) {
  if (0.87 * x.fy * As < -x.N) return false;
  for (const Biaxial::Placement& p : x.placements) {
    const double capMain = x.main != 0 ? StrainCapacity(x, As, x.D, x.B, x.cover, p.main) : 1;
    const double capOther = x.other != 0 ? StrainCapacity(x, As, x.B, x.D, x.cover2, p.other) : 1;
    if (capMain <= 0 || capOther <= 0 || x.main / capMain + x.other / capOther > 1) return false;
  }
  return true;
}

}  // namespace

// fy by main-bar group (AI, AII, AIII, AIV, CI, CII; CIII and CIV from their
// design strength), never above the group's characteristic strength: CI and
// CII would otherwise count with the strength of AII and AIII.
double BsYieldStrength(const EngineeringTables& t, int group) {
  static constexpr double kByGroup[] = {0, 2400, 3000, 4000, 2400, 3000, 4000};
  const double listed = group <= 6 ? kByGroup[group] : t.RebarTable[group].Compressive / 0.85;
  return std::min(listed, static_cast<double>(t.RebarServiceTable[group].Compressive));
}

double BiaxialRatioArea(const BiaxialSection& s) { return std::min(s.h * (s.b - s.cb), s.b * (s.h - s.ch)); }

double BiaxialBeta(double n) {
  if (n < 0.1) return 1 - 1.2 * n;
  if (n < 0.2) return 0.88 - 1.1 * (n - 0.1);
  if (n < 0.3) return 0.77 - 1.2 * (n - 0.2);
  if (n < 0.4) return 0.65 - 1.2 * (n - 0.3);
  if (n < 0.5) return 0.53 - 1.1 * (n - 0.4);
  if (n < 0.6) return 0.42 - 1.1 * (n - 0.5);
  return 0.30;
}

BiaxialSteel DesignBiaxialColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                 const BiaxialSection& s, const BiaxialForces& f, double minTotal) {
  BiaxialSteel r;
  Biaxial x;
  if (!LookUpRcMaterials(standard, choice, r.materials) || !SetUp(standard, choice, s, f, x)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  if (x.d <= 0 || x.d2 <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  if (x.N == 0) {
    r.status = RcStatus::kAxialOutOfScope;
    return r;
  }
  const RcUnits u = RcUnitsOf(choice);
  const double net = (x.b - s.cb * u.length) * (x.h - s.ch * u.length);
  const double ratioArea = BiaxialRatioArea(s) * u.length * u.length;
  if (x.N > SquashLoad(x, kColumnMaxSteelRatio * ratioArea)) {
    r.status = RcStatus::kSectionTooSmall;
    return r;
  }
  const double first = minTotal / (x.b * x.h);
  const double most = kColumnMaxSteelRatio * ratioArea;
  for (int step = 0;; ++step) {
    double mu = first + step * kRatioStep;
    double As = std::max(net * mu, minTotal);
    if (AboveLargestSteelRatio(As / ratioArea)) {
      // The step went past the largest ratio: the largest area itself is
      // the last one to try, unless the steps already reached it. Where the
      // section formulas ask for more bars than can be placed, the
      // standard's own analysis decides: the largest area, when it carries.
      const double before = std::max(net * (mu - kRatioStep), minTotal);
      if (step == 0 || before >= most || !Taken(x, Evaluate(x, most, true), true)) {
        r.status = RcStatus::kSectionTooSmall;
        return r;
      }
      As = most, mu = most / net;
    }
    // A step reaching the largest area is one the strain analysis alone
    // may take, as the largest area itself is.
    const bool largest = As >= most;
    const Evaluation e = Evaluate(x, As, largest || x.strainAlone);
    if (!Taken(x, e, largest)) continue;
    r.total = As;
    r.n = e.n;
    if (standard == ConcreteStandard::k356) {
      r.eta = e.n;
      return r;
    }
    const double M = std::hypot(x.main, x.other);
    const EtaInput in{x.B, x.D, x.le, x.cover, x.cover, mu, x.N / 1.15, M / 1.15, x.N, M, e.e, x.d};
    const ColumnEta eta = ComputeColumnEta5574(r.materials, in);
    r.eta = eta.buckles ? 0 : eta.eta;
    return r;
  }
}

BiaxialCheck CheckBiaxialColumn(ConcreteStandard standard, const RcMaterialsChoice& choice, const BiaxialSection& s,
                                const BiaxialForces& f, double total) {
  BiaxialCheck r;
  Biaxial x;
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m) || !SetUp(standard, choice, s, f, x)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  if (x.d <= 0 || x.d2 <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  if (x.N == 0) {
    r.status = RcStatus::kAxialOutOfScope;
    return r;
  }
  // As the design takes it: the section formulas' area and the standard's
  // analysis, or from the largest ratio up a column's analysis alone.
  const Evaluation e = Evaluate(x, total, true);
  const RcUnits u = RcUnitsOf(choice);
  const double most = kColumnMaxSteelRatio * BiaxialRatioArea(s) * u.length * u.length;
  r.carries = Taken(x, e, total >= most);
  r.n = e.n;
  return r;
}

BiaxialSteel DesignBiaxialTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                        const BiaxialSection& s, const BiaxialForces& f, double minTotal) {
  BiaxialSteel r;
  if (!LookUpRcMaterials(standard, choice, r.materials)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  const RcUnits u = RcUnitsOf(choice);
  double total = 0;
  Biaxial x;
  r.status = TensionFacesTotal(standard, choice, s, f, x, total);
  if (r.status != RcStatus::kDone) return r;
  total = std::max(total, minTotal);
  const double most = kColumnMaxSteelRatio * BiaxialRatioArea(s) * u.length * u.length;
  if (AboveLargestSteelRatio(total / (BiaxialRatioArea(s) * u.length * u.length))) {
    r.status = RcStatus::kSectionTooSmall;
    return r;
  }
  if (!TensionPlacementsCarry(x, total)) {
    // The least total that carries: more bars never carry less.
    if (!TensionPlacementsCarry(x, most)) {
      r.status = RcStatus::kSectionTooSmall;
      return r;
    }
    double low = total, high = most;
    for (int i = 0; i < 100 && high - low > 1e-9 * high; ++i) {
      const double mid = (low + high) / 2;
      (TensionPlacementsCarry(x, mid) ? high : low) = mid;
    }
    total = high;
  }
  r.total = total;
  return r;
}

BiaxialCheck CheckBiaxialTensionMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                       const BiaxialSection& s, const BiaxialForces& f, double total) {
  BiaxialCheck r;
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  Biaxial x;
  double faces = 0;
  r.status = TensionFacesTotal(standard, choice, s, f, x, faces);
  r.carries = r.status == RcStatus::kDone && total >= faces && TensionPlacementsCarry(x, total);
  return r;
}

}  // namespace zeb
