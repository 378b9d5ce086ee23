#include "calculators/slab/slab_design.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/files.h"
#include "core/numbers.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"

namespace zeb {

namespace {

namespace fs = std::filesystem;

// One kilogram-force in newtons: the frame's forces (T, kG) meet the
// tendons' (MPa times mm², N) only through it.
const double kKgN = ForceUnitFactor(2, 5);

std::string G(double x) { return GeneralNumberText(x); }
std::string F(int decimals, double x) { return FloatToField(decimals, x); }
std::string I(int n) { return std::to_string(n); }
std::string W(int decimals, double x) { return PadLeft(FloatToField(decimals, x), 10); }

// The report as it is written, line by line.
class Report {
 public:
  void Line(const std::string& text) { text_ += text + "\r\n"; }
  void Loads(double qEnd, double qInt, const char* unit) {
    Line("    q1=" + F(2, qEnd) + unit + "    q2=" + F(2, qInt) + unit);
  }
  // M in kG·cm, P in N, written in kg.
  void Force(double M, double P) { Line("    M=" + F(0, M) + " kG.cm    F=" + F(0, P / kKgN) + " kg"); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The slab section of width L2 (m) and depth hs (mm) under a force P (N) and
// a moment M (kG·cm): stresses in MPa, compression positive.
struct SlabSection {
  double A;  // mm²
  double W;  // mm³
  SlabSection(double L2, double hs) : A(L2 * 1000 * hs), W(L2 * 1000 * hs * hs / 6) {}
  double Plus(double P, double M) const { return P / A + M * 10 * kKgN / W; }
  double Minus(double P, double M) const { return P / A - M * 10 * kKgN / W; }
};

// A fibre stress (MPa, compression positive) against the limit of its sign:
// tension against the tension limit, compression against the compression
// limit, equality passing.
enum class Fibre { kWithin, kTensionOver, kCompressionOver };
struct StressLimit {
  const char* name;  // as the report writes it, "0.6*fci"
  double value;      // MPa
};
Fibre CheckFibre(double xm, const StressLimit& tension, const StressLimit& compression) {
  if (xm >= 0) return xm <= compression.value ? Fibre::kWithin : Fibre::kCompressionOver;
  return -xm <= tension.value ? Fibre::kWithin : Fibre::kTensionOver;
}
// "    xm1=2.50 MPa < 0.6*fci=10.92 MPa" for a compression,
// "    |xm1|=2.60 MPa (kéo) > 0.25*sqrt(fci)=1.07 MPa" for a tension.
std::string FibreText(const std::string& name, double xm, Fibre f, const StressLimit& tension,
                      const StressLimit& compression) {
  const StressLimit& limit = xm >= 0 ? compression : tension;
  const std::string value = xm >= 0 ? name + "=" + F(2, xm) + " MPa" : "|" + name + "|=" + F(2, -xm) + " MPa (kéo)";
  return "    " + value + (f == Fibre::kWithin ? " < " : " > ") + limit.name + "=" + F(2, limit.value) + " MPa";
}

constexpr double kProfileTolerance = 0.0005;  // m

// The most precompression (MPa) the punching strength counts.
constexpr double kMaxPunchingPrecompression = 3.5;
// The prestressed punching formula holds from this precompression (MPa) and
// counts √fc (MPa) up to the root below.
constexpr double kMinPunchingPrecompression = 0.9;
constexpr double kMaxPunchingRootFc = 5.8;

// The computation's state between the runs.
class SlabDesign {
 public:
  SlabDesign(const SlabInputs& in, const fs::path& folder, const SlabEngine& engine)
      : in_(in), q_(ComputeSlabQuantities(in)), section_(in.L2, in.hs),
        runner_(folder, SlabFrameData{in.n, in.L1, in.L2, in.hs, in.Hcd, in.Hct, in.Eb, q_.ceq}, engine) {}

  bool Compute();
  const std::string& text() const { return report_.text(); }

 private:
  // Runs 1 to 5 load the frame in T/m, runs 6 and 7 in kG/m.
  bool Run(int number, double qEnd, double qInt, bool reported = true);
  void Header();
  void Quantities();
  bool Transfer();
  bool Service();
  bool Strength();
  bool Shear();
  bool Deflection();
  void Profile();
  void Flexure(const std::string& title, double As, double Mu, const char* fail);
  double Mcol() const { return (runner_.V(2, 2) * in_.c1 / 1000 / 3 + runner_.M(2, 2)) * 100000; }
  // The panel deflection of the end span from the latest run under qEnd.
  double Panel(double q);

  const SlabInputs& in_;
  SlabQuantities q_;
  SlabSection section_;
  SlabFrameRunner runner_;
  Report report_;
  double fc_ = in_.fc10 / 10;
  double Asc_ = 0, Asm_ = 0;
  double M1s_ = 0, M2s_ = 0;
};

bool SlabDesign::Run(int number, double qEnd, double qInt, bool reported) {
  Progress().Begin("Thiết kế sàn ứng lực.");
  Progress().SetLine(1, "Phân tích khung tương đương lần " + std::to_string(number) + "/7");
  Progress().SetPosition(number * 100 / 8);
  const bool ok = runner_.Run(qEnd, qInt);
  Progress().Finish();
  if (ok && reported) report_.Loads(qEnd, qInt, number <= 5 ? " T/m" : " kG/m");
  return ok;
}

void SlabDesign::Header() {
  Report& r = report_;
  r.Line("Kết quả thiết kế sàn bê tông cốt thép dự ứng lực");
  r.Line(std::string(48, '-'));
  r.Line("1.Số liệu đầu vào ");
  r.Line("1.1 Nhịp");
  r.Line("    Số nhịp:" + I(in_.n) + "   L1=" + G(in_.L1) + "   L2=" + G(in_.L2) + " m");
  r.Line("1.2 Sàn");
  // The strengths as typed: the formulas hold them ten times larger.
  r.Line("    Chiều dày:" + G(in_.hs) + " mm   a=" + G(in_.a1) + " mm   fc=" + G(in_.fc10 / 10) +
         " MPa   Eb=" + G(in_.Eb) + " MPa");
  r.Line("1.3 Tải trọng");
  r.Line("    Tĩnh tải phụ thêm:" + G(in_.qpt) + " kG/m2   Hoạt tải:" + G(in_.qht) + " kG/m2");
  r.Line("1.4 Cột");
  r.Line("    C1=" + G(in_.c1) + " mm   C2=" + G(in_.c2) + " mm   Hct=" + G(in_.Hct) + " m   Hcd=" + G(in_.Hcd) +
         " m   Ec=" + G(in_.Ec) + " MPa");
  r.Line("1.5 Thép");
  r.Line("    d=" + G(in_.d) + " mm   As=" + G(in_.Ap) + " mm2   fpu=" + G(in_.fpu) + " MPa   Es=" + G(in_.Es) +
         " MPa   fy=" + G(in_.fy10 / 10) + " MPa");
  r.Line("1.6 Thông số tính toán");
  r.Line("    hswb=" + G(in_.hswb) + "   TL hao ưs=" + G(in_.tlhus) + " /10 m   Tl hao ưs khác=" + G(in_.tlhus_khac) +
         "   Muy=" + G(in_.Muy) + " %");
  r.Line("");
}

void SlabDesign::Quantities() {
  Report& r = report_;
  r.Line("2.Kết quả thiết kế");
  r.Line("   -Tĩnh tải: " + F(2, q_.DL) + " kG/m2   Tải toàn phần: " + F(2, q_.TL) + " kG/m2");
  r.Line("   -Tải cân bằng nhịp giữa: " + F(2, q_.wb) + " kG/m2   Tải cân bằng nhịp đầu: " + F(2, q_.wbE) + " kG/m2");
  r.Line("   -Độ lệch tâm e1: " + F(0, q_.e1) + " mm   Độ lệch tâm e2: " + F(0, q_.e2) + " mm");
  r.Line("   -ứng suất hiệu quả: " + F(2, q_.fe) + " MPa");
  r.Line("   -Số lượng cáp: " + I(q_.N));
  r.Line("   -Thông số khung tương đương");
  r.Line("    Kc=" + F(0, q_.Kc) + " N.mm   Kt=" + F(0, q_.Kt) + " N.mm");
  r.Line("    Kích thước cột tương đương:" + F(0, q_.ceq) + " mm");
}

bool SlabDesign::Transfer() {
  Report& r = report_;
  r.Line("2.1 Lúc buông cốt thép");
  if (!Run(1, -(q_.g - q_.wbE) * in_.L2 / 1000, -(q_.g - q_.wb) * in_.L2 / 1000)) return false;
  const double fci = 0.8 * in_.fc10 / 10;
  const double P = q_.N * q_.fa * in_.Ap;
  const StressLimit tension{"0.25*sqrt(fci)", 0.25 * std::sqrt(fci)}, compression{"0.6*fci", 0.6 * fci};
  const auto check = [&](double M) {
    r.Force(M, P);
    const double xm[2] = {section_.Plus(P, M), section_.Minus(P, M)};
    for (int k = 0; k < 2; ++k) {
      const Fibre f = CheckFibre(xm[k], tension, compression);
      r.Line(FibreText("xm" + I(k + 1), xm[k], f, tension, compression) +
             (f == Fibre::kWithin ? " => Thoả mãn" : " => Không thoả mãn"));
    }
  };
  r.Line("   -Kiểm tra ứng suất tại mặt cắt cột");
  check(Mcol());
  r.Line("   -Kiểm tra ứng suất tại giữa nhịp");
  check(runner_.M(2, 1) * 100000);
  return true;
}

bool SlabDesign::Service() {
  Report& r = report_;
  r.Line("2.2 Giai đoạn sử dụng");
  if (!Run(2, -(q_.TL - q_.wbE) * in_.L2 / 1000, -(q_.TL - q_.wb) * in_.L2 / 1000)) return false;
  const double root = std::sqrt(fc_);
  // In service the stressed fibre's compression is held to 0.45·fc; its
  // tension to 0.5·√fc at the column and 0.17·√fc at mid-span.
  const StressLimit compression{"0.45*fc", 0.45 * fc_};
  const StressLimit columnTension{"0.5*sqrt(fc)", 0.5 * root}, midTension{"0.17*sqrt(fc)", 0.17 * root};
  r.Line("   -Kiểm tra ứng suất kéo tại mặt cắt cột");
  const double M = Mcol();
  const double Pa = q_.N * q_.fa * in_.Ap;
  double xm = section_.Plus(Pa, M);
  r.Force(M, Pa);
  Fibre f = CheckFibre(xm, columnTension, compression);
  r.Line(FibreText("xm", xm, f, columnTension, compression) + (f == Fibre::kWithin ? " =>Thoả mãn" : " =>Không thoả mãn"));
  const double Pe = q_.N * q_.fe * in_.Ap;
  xm = section_.Plus(Pe, M);
  r.Force(M, Pe);
  f = CheckFibre(xm, columnTension, compression);
  const std::string column = FibreText("xm", xm, f, columnTension, compression);
  if (f == Fibre::kWithin) {
    r.Line(column + " =>Thoả mãn,không cần bổ sung thép thường đầu cột");
  } else if (f == Fibre::kCompressionOver) {
    r.Line(column + " =>Không thoả mãn");
  } else {
    r.Line(column + " => Không thoả mãn-Bổ sung thép thường đầu cột");
    Asc_ = (in_.Muy / 100) * in_.hs * (in_.L2 * 1000);
    r.Line("    Diện tích thép thường: " + F(0, Asc_) + " mm2");
  }
  r.Line("   -Kiểm tra ứng suất tại giữa nhịp");
  const double Mm = -runner_.M(2, 1) * 100000;
  const double S1 = section_.Plus(Pe, Mm);
  const double S2 = section_.Minus(Pe, Mm);
  xm = S1;
  r.Force(Mm, Pe);
  f = CheckFibre(xm, midTension, compression);
  const std::string mid = FibreText("xm", xm, f, midTension, compression);
  if (f == Fibre::kWithin) {
    r.Line(mid + " =>Thoả mãn,không cần bổ sung thép thường giữa nhịp");
  } else if (f == Fibre::kCompressionOver) {
    r.Line(mid + " =>Không thoả mãn");
  } else {
    r.Line(mid + " =>Không thoả mãn-Bổ sung thép thường giữa nhịp");
    if (std::fabs(S2) <= compression.value) {
      // The triangle of tension y deep (mm) over the width, carried by
      // ordinary steel at half its strength.
      const double y = std::fabs(S1) * in_.hs / (std::fabs(S1) + std::fabs(S2));
      const double Nt = std::fabs(S1) * (y / 2) * (in_.L2 * 1000);
      Asm_ = Nt / (0.5 * in_.fy10 / 10);
      r.Line("    Diện tích thép tối thiểu:" + F(2, Asm_) + " mm2");
    } else {
      // The other fibre is over its own limit too: no steel is sized.
      const Fibre other = CheckFibre(S2, midTension, compression);
      r.Line(FibreText("xm2", S2, other, midTension, compression) + " =>Không thoả mãn");
    }
  }
  return true;
}

void SlabDesign::Flexure(const std::string& title, double As, double Mu, const char* fail) {
  Report& r = report_;
  r.Line(title);
  const double d = in_.hs - 40;
  const double rho = q_.N * in_.Ap / ((in_.L2 * 1000) * d);
  const double fps = q_.fe + 70 + fc_ / (300 * rho);
  const double fy = in_.fy10 / 10;
  const double Tp = q_.N * in_.Ap * fps;  // N
  // φMn (kG·m) of the tension T (N): the stress block a = T/(0.85·fc·b) deep.
  const double b = in_.L2 * 1000, k = 1 / (2 * 0.85 * fc_ * b);
  const auto phiMn = [&](double T) { return 0.9 * T * (d - k * T) / 1000 / kKgN; };
  r.Line("    Diện tích thép thường đặt thực tế F=n*Fmin:" + F(2, As) + " mm2");
  const double M = std::fabs(Mu);
  if (M <= phiMn(Tp + As * fy)) {
    r.Line("    M=" + F(2, Mu) + " kG.m < Mu=" + F(2, phiMn(Tp + As * fy)) + " kG.m => Đủ khả năng chịu lực tại B");
    return;
  }
  r.Line("    M=" + F(2, Mu) + " kG.m > Mu=" + F(2, phiMn(Tp + As * fy)) + " kG.m" + fail);
  // The ordinary steel that makes up the strength: T·d − k·T² = M/0.9 (N·mm),
  // the smaller root, while the section can reach it at all (T = d/(2k)).
  const double need = M * 1000 * kKgN / 0.9, root = d * d - 4 * k * need;
  if (root < 0) {
    r.Line("    Tiết diện không đủ khả năng chịu lực khi bổ sung thép thường: hãy tăng chiều dày sàn");
    return;
  }
  const double T = (d - std::sqrt(root)) / (2 * k);
  const double added = std::max(0.0, (T - Tp) / fy - As);
  r.Line("    Diện tích thép thường cần bổ sung để đủ khả năng chịu lực:" + F(2, added) + " mm2");
  const double total = As + added;
  r.Line("    M=" + F(2, Mu) + " kG.m < Mu=" + F(2, phiMn(Tp + total * fy)) +
         " kG.m => Đủ khả năng chịu lực tại B với F=" + F(2, total) + " mm2");
}

bool SlabDesign::Strength() {
  report_.Line("2.3 Khả năng chịu lực");
  if (!Run(3, -q_.wbE * in_.L2 / 1000, -q_.wb * in_.L2 / 1000)) return false;
  const double Pf = q_.N * q_.fe * in_.Ap / kKgN / 1000;  // T
  // The tendon lies at the centroid over the exterior support: nothing of
  // the prestress moment comes off there.
  M1s_ = runner_.M(1, 1) * 1000;
  M2s_ = std::fabs(runner_.M(2, 2) * 1000) - Pf * q_.e1;
  const double wu = (1.4 * q_.DL + 1.7 * in_.qht) * in_.L2 / 1000;
  if (!Run(4, wu, wu, false)) return false;
  const double MuB = -((runner_.M(2, 2) * 1000 - M2s_) + runner_.V(2, 2) * 1000 * in_.c1 / 1000 / 3);
  const double MuMid = -(M1s_ - M2s_) / 2 - runner_.M(1, 2) * 1000;
  Flexure("   -Kiểm tra cường độ chịu uốn tại tiết diện cột", in_.hsthep * Asc_, MuB,
          " => không đủ khả năng chịu lực tại B");
  Flexure("   -Kiểm tra cường độ chịu uốn tại tiết diện giữa nhịp", in_.hsthep * Asm_, MuMid,
          " => Không đủ khả năng chịu lực tại B");
  return true;
}

// The share of an unbalanced moment a punching section takes by eccentric
// shear, from its sides along (b1) and across (b2) the frame.
double MomentShare(double b1, double b2) { return 1 - 1 / (1 + (2.0 / 3.0) * std::sqrt(b1 / b2)); }

bool SlabDesign::Shear() {
  Report& r = report_;
  r.Line("2.4 Khả năng chịu cắt");
  const double wu = -(1.4 * q_.DL + 1.7 * in_.qht) * in_.L2 / 1000;
  if (!Run(5, wu, wu)) return false;
  const double hs = in_.hs, c1 = in_.c1, root = std::sqrt(fc_);
  const double dv = 0.8 * hs;
  // Forces in kg and kG·m over lengths in mm: kg/mm² times kKgN is MPa.
  // The strength of the concrete at the critical section. The precompression
  // fpc (MPa) over the strip's section counts only at a column four slab
  // thicknesses or more from an edge, up to 3.5 MPa however many tendons a
  // thin slab carries, and its 0.29·√fc falls around a large column: βp =
  // min(0.29, 0.083·(40·d/bo + 1.5)). An edge column takes the plain
  // concrete's limit: the least of 0.17·(1 + 2/β)·√fc, 0.083·(30·d/bo + 2)·√fc
  // and 0.33·√fc, never above what the prestressed formula gives a slab of
  // little precompression. bo is the critical section's perimeter; of the
  // column's two readings the longer governs.
  const double fpc = std::min(q_.fe * in_.Ap * q_.N / ((in_.L2 * 1000) * hs), kMaxPunchingPrecompression);
  const double longer = std::max(c1, in_.c2), shorter = std::min(c1, in_.c2);
  const double edgePerimeter = std::max(2 * (c1 + dv / 2) + in_.c2 + dv, 2 * (in_.c2 + dv / 2) + c1 + dv);
  // The prestressed formula counts √fc up to 5.8 MPa, and a slab of less
  // than 0.9 MPa precompression is held to the plain concrete's limits too.
  const double prestressedRoot = std::min(root, kMaxPunchingRootFc);
  const double edgeStrength =
      std::min({0.17 * (1 + 2 / (longer / shorter)) * root, 0.083 * (30 * dv / edgePerimeter + 2) * root,
                0.33 * root, 0.29 * prestressedRoot + 0.3 * fpc});
  const double interiorPerimeter = 2 * (c1 + dv) + 2 * (longer + dv);
  const double betaP = std::min(0.29, 0.083 * (40 * dv / interiorPerimeter + 1.5));
  double interiorStrength = betaP * prestressedRoot + 0.3 * fpc;
  if (fpc < kMinPunchingPrecompression)
    interiorStrength =
        std::min({interiorStrength, 0.17 * (1 + 2 / (longer / shorter)) * root,
                  0.083 * (40 * dv / interiorPerimeter + 2) * root, 0.33 * root});
  const auto verdict = [&](double Vc, double Vcw, const char* arrow) {
    if (Vc <= Vcw)
      r.Line("    Vc=" + F(2, Vc) + " MPa < Vcw=" + F(2, Vcw) + " MPa" + arrow + "Đảm bảo khả năng chịu cắt");
    else
      r.Line("    Vc=" + F(2, Vc) + " MPa > Vcw=" + F(2, Vcw) + " MPa" + arrow + "Không đủ khả năng chịu cắt");
  };
  {
    // Exterior column: the critical section has three sides, dv/2 beyond the
    // column's faces inside the slab. Its two legs run along the frame away
    // from the slab's edge (b1 = along + dv/2), its side lies across the
    // frame at the inner face AB (b2 = across + dv). The centroid lies cAB
    // from AB, cCD from the edge, where the legs end.
    r.Line("   -Kiểm tra cường độ chịu cắt tại tiết diện cột đầu");
    const double Vu = runner_.V(1, 1) * 1000;
    const double Mu = runner_.M(1, 1) * 1000 - M1s_;
    const auto stress = [&](double along, double across) {
      const PunchingSection s = EdgePunchingSection(along, across, dv);
      // The shear acts at the column's centre, along/2 from the edge.
      const double Mv = Vu * (s.cCD - along / 2) / 1000;
      // The moment about the critical section's centroid: the slab's less
      // the shear's own eccentric one. Where the shear's is the larger the
      // net moment turns the other way and its stress adds at the far face
      // CD, so the stress never falls below the shear's own.
      const double net = std::fabs(Mu * 1000) - std::fabs(Mv * 1000);
      const double face = net >= 0 ? s.cAB : s.cCD;
      return (std::fabs(net) * s.gammaV * face / s.Jc + std::fabs(Vu / s.Ac)) * kKgN;
    };
    // The section as this check used to read it, its sides mixed (area and
    // moment share with legs of c2 + dv/2, inertia with legs of c1 + dv),
    // stays a floor: for a column much wider across the frame than along it
    // that reading asks more, and the check never passes what it failed.
    const auto mixedSides = [&] {
      const double bA = dv / 2 + in_.c2, bB = c1 + dv;
      const double Ac = (2 * bA + bB) * dv, cAB = bA * bA / (2 * bB + bA);
      const double Jc = 2 * dv * bB * bB * bB / 12 + 2 * dv * dv * dv * bB / 12 +
                        2 * bB * dv * (bB / 2 - cAB) * (bB / 2 - cAB) + bA * dv * cAB * cAB;
      const double net = std::fabs(Mu * 1000) - std::fabs(Vu * ((bB - cAB) - c1 / 2));
      return (std::fabs(net) * MomentShare(bA, bB) * (net >= 0 ? cAB : bB - cAB) / Jc + std::fabs(Vu / Ac)) * kKgN;
    };
    // An oblong column is checked as it stands and turned a quarter (c1 and
    // c2 exchanged), the larger stress governing: an edge column's section
    // is never passed on the more favourable reading of its two sizes.
    const double vu = std::max({stress(c1, in_.c2), stress(in_.c2, c1), mixedSides()});
    r.Line("    xm=" + F(2, vu) + " MPa");
    verdict(vu / 0.85, edgeStrength, " =>");
  }
  {
    // First interior column: four sides dv/2 beyond the column's faces, the
    // shears of both spans.
    r.Line("   -Kiểm tra cường độ chịu cắt tại tiết diện cột giữa");
    const double Vu = std::fabs(runner_.V(3, 1) * 1000) + std::fabs(runner_.V(2, 2) * 1000);
    // The column takes the difference of the slab moments on its two sides
    // (kG·m); the part carried across it by the slab does not punch.
    const double Mu = (runner_.M(2, 2) - runner_.M(3, 1)) * 1000;
    const auto stress = [&](const PunchingSection& s) {
      return (std::fabs(Mu * 1000) * s.gammaV * s.cAB / s.Jc + std::fabs(Vu / s.Ac)) * kKgN;
    };
    // The rectangle of the column's own sides, but never less than the
    // square of its size along the frame (γv 0.40): a column wider across
    // the frame than along it is not credited with the shear its far-off
    // corners would spread along its wide faces.
    const double vu =
        std::max(stress(InteriorPunchingSection(c1, in_.c2, dv)), stress(InteriorPunchingSection(c1, c1, dv)));
    r.Line("    xm=" + F(2, vu) + " MPa");
    verdict(vu / 0.85, interiorStrength, " => ");
  }
  return true;
}

double SlabDesign::Panel(double q) {
  const double L = in_.L1 * 1000;
  const double d0 = (q * kKgN / 1000) * L * L * L * L / (384 * in_.Eb * (in_.L2 * 1000) * in_.hs * in_.hs * in_.hs / 12);
  const double cx1 = 0.65 * d0 * 2, mx1 = 0.35 * d0 * 2, cy1 = 0.65 * d0 * 2, my1 = 0.35 * d0 * 2;
  // The end moments (kG·m of runs 6 and 7, in N·mm) turn the equivalent
  // column (Kec in N·mm per radian); the span's deflection is L/8 of each turn.
  const double M21 = runner_.M(2, 1) * 1000 * kKgN, M22 = runner_.M(2, 2) * 1000 * kKgN;
  const double cx2 = (std::fabs(M21 / (q_.Kec / 2)) + std::fabs(M22 / (q_.Kec / 2))) * 0.125 * L;
  // The y direction divides by 2·Kec where x divides by Kec/2.
  const double cy2 = (std::fabs(M21 / q_.Kec / 2) + std::fabs(M22 / q_.Kec / 2)) * 0.125 * L;
  report_.Line("    dltcx1=" + F(2, cx1) + " mm    dltcx2=" + F(4, cx2) + " mm    dltmx1=" + F(2, mx1) +
               " mm    dltmx2=" + F(2, cx2) + " mm");
  report_.Line("    dltcy1=" + F(2, cy1) + " mm    dltcy2=" + F(4, cy2) + " mm    dltmy1=" + F(2, my1) +
               " mm    dltmy2=" + F(2, cy2) + " mm");
  return (cx1 + cx2) + (mx1 + cy2);
}

bool SlabDesign::Deflection() {
  Report& r = report_;
  r.Line("2.5 Kiểm tra võng");
  double qEnd = (q_.TL - q_.wbE) * in_.L2;
  if (!Run(6, qEnd, (q_.TL - q_.wb) * in_.L2)) return false;
  const double shortTerm = Panel(qEnd);
  r.Line("    dlt_tt=" + F(2, shortTerm) + " mm");
  qEnd = (0.3 * in_.qht + q_.DL - q_.wbE) * in_.L2;
  if (!Run(7, qEnd, (0.3 * in_.qht + q_.DL - q_.wb) * in_.L2)) return false;
  const double longTerm = 2 * Panel(qEnd);
  r.Line("    dlt_dh=" + F(2, longTerm) + " mm");
  const double dlt = shortTerm + longTerm;
  const std::string limit = F(0, in_.L1 * 1000 / 250) + " mm";
  if (DeflectionPasses(dlt, in_.L1))
    r.Line("   - dlt=" + F(2, dlt) + " mm < l/250 = " + limit + " => Thoả mãn");
  else
    r.Line("    dlt=" + F(2, dlt) + " mm > l/250 = " + limit + " => Không thoả mãn");
  return true;
}

void SlabDesign::Profile() {
  Report& r = report_;
  // y = 0 is the lowest level the cover allows the tendon's axis (a2 + 1.5d
  // above the bottom), e1 + e2 the highest (a1 + 1.5d below the top).
  r.Line("2.6 Toạ độ cáp trong thực tế (x, y: m; y tính từ mức thấp nhất của tim cáp, cách đáy sàn a2+1.5d = " +
         F(0, in_.a2 + 1.5 * in_.d) + " mm)");
  const auto show = [&](const std::string& title, const Parabola& p) {
    r.Line(title + F(3, p.a) + "*x*x+" + F(3, p.b) + "*x+" + F(3, p.c));
    for (int i = 1; i <= 10; ++i) {
      const double x = (i - 1) * in_.L1 / 9;
      r.Line("     " + W(2, x) + W(4, p.At(x)));
    }
  };
  const Parabola end = EndSpanProfile(in_.L1, q_.e1, q_.e2);
  const Parabola interior = InteriorSpanProfile(in_.L1, q_.e1, q_.e2);
  show("    -Phương trình toạ độ cáp tại nhịp đầu ", end);
  show("    -Phương trình toạ độ cáp tại nhịp giữa ", interior);
  const double top = (q_.e1 + q_.e2) / 1000;
  // Each parabola holds between its outer points; over the supports beyond
  // them the tendon turns in a reverse curve up to the top level. A tendon is
  // placed to the millimetre, so the fit may pass half of one off its points.
  const auto check = [&](const std::string& span, const Parabola& p, double from) {
    const ProfileRange y = p.RangeOver(from * in_.L1, 0.9 * in_.L1);
    const bool ok = y.low >= -kProfileTolerance && y.high <= top + kProfileTolerance;
    r.Line("    -" + span + ": y từ " + F(4, y.low) + " đến " + F(4, y.high) + " m, lớp bảo vệ cho phép 0.0000.." +
           F(4, top) + " m => " + (ok ? "Thoả mãn" : "Không thoả mãn"));
  };
  check("Nhịp đầu", end, 0);
  check("Nhịp giữa", interior, 0.1);
}

bool SlabDesign::Compute() {
  Header();
  Quantities();
  return Transfer() && Service() && Strength() && Shear() && Deflection() && (Profile(), true);
}

}  // namespace

PunchingSection EdgePunchingSection(double c1, double c2, double dv) {
  PunchingSection s;
  s.b1 = c1 + dv / 2;
  s.b2 = c2 + dv;
  s.Ac = (2 * s.b1 + s.b2) * dv;
  s.cAB = s.b1 * s.b1 / (2 * s.b1 + s.b2);
  s.cCD = s.b1 - s.cAB;
  const double arm = s.b1 / 2 - s.cAB;
  s.Jc = 2 * (dv * s.b1 * s.b1 * s.b1 / 12 + s.b1 * dv * dv * dv / 12 + s.b1 * dv * arm * arm) +
         s.b2 * dv * s.cAB * s.cAB;
  s.gammaV = MomentShare(s.b1, s.b2);
  return s;
}

PunchingSection InteriorPunchingSection(double c1, double c2, double dv) {
  PunchingSection s;
  s.b1 = c1 + dv;
  s.b2 = c2 + dv;
  s.Ac = 2 * (s.b1 + s.b2) * dv;
  s.cAB = s.cCD = s.b1 / 2;
  s.Jc = 2 * (dv * s.b1 * s.b1 * s.b1 / 12 + s.b1 * dv * dv * dv / 12) + 2 * s.b2 * dv * s.cAB * s.cAB;
  s.gammaV = MomentShare(s.b1, s.b2);
  return s;
}


SlabQuantities ComputeSlabQuantities(const SlabInputs& in) {
  SlabQuantities q;
  q.g = in.hs / 1000 * 2500;
  q.DL = q.g + in.qpt + in.qtuong;
  q.TL = q.DL + in.qht;
  q.wb = in.hswb * q.g;
  // The top cover governs over the supports, the bottom cover at mid-span.
  q.e1 = in.hs / 2 - in.a1 - in.d - in.d / 2;
  q.e2 = in.hs / 2 - in.a2 - in.d - in.d / 2;
  q.sE = q.e2 / 2 + q.e1;
  q.sI = 2 * q.e2;
  q.F = (q.wb * in.L1 * in.L1 / 8) / (q.sI / 1000);
  q.wbE = 8 * q.F * q.sE / in.L1 / in.L1 / 1000;
  q.fpi = 0.75 * in.fpu;
  q.Lt = 3 * in.L1;  // the friction loss is taken over three spans
  q.df = (in.tlhus / 10) * q.Lt * q.fpi;
  q.fa0 = (q.fpi + q.fpi - q.df) / 2;
  q.da = in.dlta * in.Es / (q.Lt * 1000);
  q.fa = q.fa0 - q.da;
  q.fe = q.fa - q.fa * in.tlhus_khac;
  q.Pe = q.fe * in.Ap / kKgN;  // N to kg
  q.N = TendonCount(q.F, in.L2, q.Pe);
  q.Ic = in.c2 * in.c1 * in.c1 * in.c1 / 12;
  q.Kc = 4 * in.Eb * q.Ic / (in.Hcd * 1000 - 2 * in.hs);
  q.C = (1 - 0.63 * in.hs / in.c1) * in.hs * in.hs * in.hs * in.c1 / 3;
  const double l2 = in.L2 * 1000;
  q.Kt = 18 * q.C * in.Eb / (l2 * std::pow(1 - in.c2 / l2, 3));
  q.Kec = 2 * q.Kc * q.Kt / (2 * q.Kc + q.Kt);
  q.Kc2 = 4 * in.Ec * q.Ic / (in.Hcd * 1000);
  q.ceq = in.c1 * std::pow((q.Kec / 2) / q.Kc2, 0.25);
  return q;
}

int TendonCount(double F, double width, double Pe) {
  // Held as a double until it is known to fit: a quotient past the limit, or
  // no number at all, is told as one more than the limit.
  const double whole = std::trunc(F * width / Pe);
  if (!(whole < kMaxTendonCount)) return kMaxTendonCount + 1;
  return static_cast<int>(std::max(whole, 0.0)) + 1;
}

bool SolveLinear3(Linear3& s) {
  for (int k = 1; k <= 3; ++k) {
    if (s.A[k][k] == 0) {
      int j = k + 1;
      while (j <= 3 && s.A[j][k] == 0) ++j;
      if (j > 3) return false;
      std::swap(s.b[k], s.b[j]);
      for (int c = 1; c <= 3; ++c) std::swap(s.A[k][c], s.A[j][c]);
    }
    const double p = s.A[k][k];
    for (int c = 1; c <= 3; ++c) s.A[k][c] /= p;
    s.b[k] /= p;
    for (int i = k + 1; i <= 3; ++i) {
      const double f = s.A[i][k];
      for (int c = 1; c <= 3; ++c) s.A[i][c] = s.A[k][c] * f - s.A[i][c];
      s.b[i] = s.b[k] * f - s.b[i];
    }
  }
  s.x[3] = s.b[3];
  for (int i = 2; i >= 1; --i) {
    double sum = 0;
    for (int j = 3; j > i; --j) sum += s.A[i][j] * s.x[j];
    s.x[i] = s.b[i] - sum;
  }
  return true;
}

Parabola FitParabola(double x1, double y1, double x2, double y2, double x3, double y3) {
  Linear3 s;
  const double xs[4] = {0, x1, x2, x3};
  const double ys[4] = {0, y1, y2, y3};
  for (int i = 1; i <= 3; ++i) {
    s.A[i][1] = xs[i] * xs[i];
    s.A[i][2] = xs[i];
    s.A[i][3] = 1;
    s.b[i] = ys[i];
  }
  SolveLinear3(s);
  return Parabola{s.x[1], s.x[2], s.x[3]};
}

ProfileRange Parabola::RangeOver(double from, double to) const {
  ProfileRange r{std::min(At(from), At(to)), std::max(At(from), At(to))};
  if (a != 0) {
    const double vertex = -b / (2 * a);
    if (vertex > from && vertex < to) {
      r.low = std::min(r.low, At(vertex));
      r.high = std::max(r.high, At(vertex));
    }
  }
  return r;
}

Parabola EndSpanProfile(double L1, double e1, double e2) {
  return FitParabola(0, e1 / 1000, 0.414 * L1, 0, 0.9 * L1, 0.66 * e2 / 1000 + e1 / 1000);
}

Parabola InteriorSpanProfile(double L1, double e1, double e2) {
  const double high = 0.6 * e2 / 1000 + e1 / 1000;
  return FitParabola(0.1 * L1, high, 0.5 * L1, 0, 0.9 * L1, high);
}

bool DeflectionPasses(double dlt, double L1) { return dlt < L1 * 1000 / 250; }

bool TinhSanDUL(const SlabInputs& in, const fs::path& folder, const SlabEngine& engine) {
  const fs::path reportPath = folder / kSlabReportName;
  std::error_code error;
  fs::remove(reportPath, error);
  SlabDesign design(in, folder, engine);
  const bool ok = design.Compute();
  Progress().Finish();
  if (!ok) return false;
  if (!WriteFileReplacing(reportPath, design.text())) {
    ShowNotice("Không ghi được tệp tin " + reportPath.string());
    return false;
  }
  return true;
}

}  // namespace zeb
