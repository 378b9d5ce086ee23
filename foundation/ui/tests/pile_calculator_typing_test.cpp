// The pile and footing calculator reads every field as an engineer types it
// ("18,5" is 18.5) or refuses it naming the field, and then shows no result:
// a result on screen is always the one of the data in the fields.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>
#include <numbers>

#include "core/materials.h"
#include "core/notice.h"
#include "core/text.h"
#include "foundation/ui/pile_calculator_window.h"

namespace zeb {
namespace {

EngineeringTables Tables() {
  EngineeringTables t;
  HandleConcrete5574Table(t, kTableDefaults);
  HandleConcrete356Table(t, kTableDefaults);
  HandleRebarTable(t, kTableDefaults);
  return t;
}

// A 30 m layer of medium dense medium sand with CPT and SPT values, as a
// site investigation gives it.
PileCalculatorState SandSite() {
  PileCalculatorState state;
  state.PileCalc.Layers.push_back({kGranular, kMediumSand, 30, 1.8f, 0, 30, 2, 500, kMediumDense, 0, 0});
  state.PileCalc.Layers[1].Qc = 80;
  state.PileCalc.Layers[1].N30 = 20;
  return state;
}

void Compute(TfrmTinhcoc& w) {
  w.PageControl->setCurrentWidget(w.tsTinh);
  w.rbSCTCoc->setChecked(true);
  w.btTinh->click();
}

std::vector<QString> Shown(const TfrmTinhcoc& w) {
  std::vector<QString> shown;
  for (const QLabel* l : w.lbKQ) shown.push_back(l->text());
  for (int i = 0; i < w.lbKetqua->count(); ++i) shown.push_back(w.lbKetqua->item(i)->text());
  return shown;
}

// Nothing computed is on screen: the labels are the bare captions, the list is
// empty and the report cannot be written.
void ExpectNoResult(const TfrmTinhcoc& w, int problem) {
  const ResultCaptions captions = ProblemCaptions(problem);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.lbKQ[i]->text().toStdString(), captions.Labels[i]);
  EXPECT_EQ(w.lbKetqua->count(), 0);
  EXPECT_FALSE(w.btIn->isEnabled());
}

// Material capacity of a reinforced rectangular pile by hand: phi Rn A +
// Rsc As, phi 0.85 for a side up to 0.3 m; tension Rs As.
struct Material {
  double Compression, Tension;
};
Material HandMaterial(double rn, double rsc, double rs, double x, double y, int bars, double dMm) {
  const double as = bars * std::numbers::pi * (dMm / 1000) * (dMm / 1000) / 4;
  const double phi = x <= 0.3 ? 0.85 : 1.0;
  return {phi * rn * x * y + rsc * as, rs * as};
}

TEST(PileCalculatorTyping, ALengthTypedWithACommaIsComputedAndARefusalLeavesNoResult) {
  const EngineeringTables t = Tables();
  PileCalculatorState state = SandSite();
  TfrmTinhcoc w(state, 1, t, ".");
  Compute(w);  // 26 m as the form opens
  w.PageControl->setCurrentWidget(w.tsCoc);
  w.edDaiCoc->setText("18,5");
  Compute(w);
  EXPECT_FLOAT_EQ(state.PileCalc.Pile.L, 18.5f);
  // The same pile typed with a point in a fresh form shows the same results.
  PileCalculatorState pointState = SandSite();
  TfrmTinhcoc point(pointState, 1, t, ".");
  point.PageControl->setCurrentWidget(point.tsCoc);
  point.edDaiCoc->setText("18.5");
  Compute(point);
  EXPECT_EQ(Shown(w), Shown(point));

  // X "0,25": 0.85 · 900 · 0.25 · 0.3 + 23000 · 4 · π · 0.012² / 4 = 57.375 + 10.405 = 67.78 T.
  w.PageControl->setCurrentWidget(w.tsCoc);
  w.edKtX->setText("0,25");
  Compute(w);
  const Material hand = HandMaterial(900, 23000, 23000, 0.25, 0.3, 4, 12);
  EXPECT_NEAR(hand.Compression, 67.78, 0.005);
  EXPECT_EQ(w.lbKQ[0]->text().toStdString(), "1.Sức chịu tải theo Vật liệu: Nén " + FloatToFieldSingle(2, hand.Compression) +
                                                 " - Kéo " + FloatToFieldSingle(2, hand.Tension) + " Tấn");

  // A length of -5, X = 0 and -4 bars: told, and nothing left on screen.
  struct Refused {
    QLineEdit* edit;
    const char* typed;
    std::string message;
  } refused[] = {
      {w.edDaiCoc, "-5", "Chiều dài cọc không thể nhỏ hơn 0"},
      {w.edKtX, "0", "Không tính được: Kích thước phương X phải lớn hơn 0. Hãy sửa số liệu rồi tính lại."},
      {w.edKtY, "0", "Không tính được: Kích thước phương Y phải lớn hơn 0. Hãy sửa số liệu rồi tính lại."},
      {w.edSoThanh, "-4", "Không tính được: Số thanh thép không thể nhỏ hơn 0. Hãy sửa số liệu rồi tính lại."},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.typed);
    Compute(w);
    ASSERT_TRUE(w.btIn->isEnabled());
    w.PageControl->setCurrentWidget(w.tsCoc);
    const QString before = r.edit->text();
    r.edit->setText(r.typed);
    ScopedNoticeRecorder notices;
    Compute(w);
    EXPECT_EQ(notices.notices, std::vector<std::string>{r.message});
    ExpectNoResult(w, kPileProblem);
    EXPECT_FLOAT_EQ(state.PileCalc.Pile.L, 18.5f);
    r.edit->setText(before);
  }
}

// What a field takes: any number, one not below 0, one above 0, or a count
// not below 0.
enum class Takes { Any, NotNegative, Positive, CountNotNegative };

struct Typed {
  const char* text;
  bool number;  // read as a number at all
  double value;
};
constexpr Typed kTyped[] = {{"3,3", true, 3.3},  {" 3.3 ", true, 3.3}, {"", false, 0},   {"abc", false, 0},
                            {"1,000", false, 0}, {"0", true, 0},       {"-1", true, -1}};

bool Accepted(Takes takes, const Typed& t) {
  if (!t.number) return false;
  switch (takes) {
    case Takes::Any: return true;
    case Takes::NotNegative: return t.value >= 0;
    case Takes::Positive: return t.value > 0;
    case Takes::CountNotNegative: return t.value >= 0 && t.value == std::floor(t.value) && std::string(t.text) != "3,3";
  }
  return false;
}

// One refusal, and it names the field (or says what the field is).
void ExpectToldOnce(const std::vector<std::string>& notices, const std::string& said) {
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(said), std::string::npos) << notices[0];
}

TEST(PileCalculatorTyping, EveryPileFieldIsReadAsTypedOrRefusedAndThenShowsNoResult) {
  const EngineeringTables t = Tables();
  struct Field {
    QLineEdit* TfrmTinhcoc::*edit;
    Takes takes;
    std::string said;  // in the refusal
  };
  const Field fields[] = {
      {&TfrmTinhcoc::edDauCoc, Takes::NotNegative, "KC đầu cọc"},
      {&TfrmTinhcoc::edRn, Takes::Positive, "Cường độ nén của bê tông"},
      {&TfrmTinhcoc::edRk, Takes::Positive, "Cường độ kéo của bê tông"},
      {&TfrmTinhcoc::edRs, Takes::Positive, "của cốt thép"},
      {&TfrmTinhcoc::edRsc, Takes::Positive, "Cường độ nén của cốt thép"},
      {&TfrmTinhcoc::edKtX, Takes::Positive, "Kích thước phương X"},
      {&TfrmTinhcoc::edKtY, Takes::Positive, "Kích thước phương Y"},
      {&TfrmTinhcoc::edDaiCoc, Takes::Positive, "Chiều dài cọc"},
      {&TfrmTinhcoc::edSoThanh, Takes::CountNotNegative, "Số thanh thép"},
  };
  for (const Field& f : fields) {
    for (const Typed& typed : kTyped) {
      SCOPED_TRACE(f.said + " \"" + typed.text + "\"");
      PileCalculatorState state = SandSite();
      TfrmTinhcoc w(state, 1, t, ".");
      Compute(w);  // a result of the form's own data is on screen
      w.PageControl->setCurrentWidget(w.tsCoc);
      (w.*f.edit)->setText(typed.text);
      // The form's values, with the typed one in its place.
      double rn = 900, rs = 23000, rsc = 23000, x = 0.3, y = 0.3, l = 26, head = 1;
      int bars = 4;
      double* typedInto[] = {&head, nullptr, nullptr, &rs, &rsc, &x, &y, &l, nullptr};
      const std::size_t at = &f - fields;
      ScopedNoticeRecorder notices;
      Compute(w);
      if (!Accepted(f.takes, typed)) {
        ExpectToldOnce(notices.notices, f.said);
        ExpectNoResult(w, kPileProblem);
        continue;
      }
      EXPECT_TRUE(notices.notices.empty());
      if (at == 1) rn = typed.value;
      if (typedInto[at]) *typedInto[at] = typed.value;
      if (at == 8) bars = static_cast<int>(typed.value);
      const Kieu_coc& p = state.PileCalc.Pile;
      EXPECT_FLOAT_EQ(p.L, static_cast<float>(l));
      EXPECT_FLOAT_EQ(p.HeadDepth, static_cast<float>(head));
      const Material hand = HandMaterial(rn, rsc, rs, x, y, bars, 12);
      EXPECT_EQ(w.lbKQ[0]->text().toStdString(), "1.Sức chịu tải theo Vật liệu: Nén " +
                                                     FloatToFieldSingle(2, hand.Compression) + " - Kéo " +
                                                     FloatToFieldSingle(2, hand.Tension) + " Tấn");
      EXPECT_TRUE(w.btIn->isEnabled());
    }
  }
}

TEST(PileCalculatorTyping, EverySoilLoadAndFootingFieldIsReadAsTypedOrRefused) {
  const EngineeringTables t = Tables();
  // Soil: a layer is added with the typed value, or refused and not added.
  struct SoilField {
    QLineEdit* TfrmTinhcoc::*edit;
    float CalcSoilLayer::*value;
    Takes takes;
    std::string said;
  };
  const SoilField soil[] = {
      {&TfrmTinhcoc::edDay, &CalcSoilLayer::Thickness, Takes::Positive, "Chiều dày"},
      {&TfrmTinhcoc::edDungtrong, &CalcSoilLayer::UnitWeight, Takes::Positive, "Dung trọng"},
      {&TfrmTinhcoc::edGocMs, &CalcSoilLayer::FrictionAngle, Takes::Positive, "Góc ma sát"},
      {&TfrmTinhcoc::edLucDinh, &CalcSoilLayer::Cohesion, Takes::NotNegative, "Lực dính"},
      {&TfrmTinhcoc::edModul, &CalcSoilLayer::Modulus, Takes::Positive, "Modul biến dạng"},
      {&TfrmTinhcoc::edQc, &CalcSoilLayer::Qc, Takes::NotNegative, "qc"},
      {&TfrmTinhcoc::edN30, &CalcSoilLayer::N30, Takes::NotNegative, "Số nhát búa"},
      {&TfrmTinhcoc::edIL, &CalcSoilLayer::IL, Takes::Any, "Độ sệt"},
  };
  for (const SoilField& f : soil) {
    for (const Typed& typed : kTyped) {
      SCOPED_TRACE(f.said + " \"" + typed.text + "\"");
      PileCalculatorState state;
      TfrmTinhcoc w(state, 1, t, ".");
      w.PageControl->setCurrentWidget(w.tsDat);
      w.rbDinh->click();  // a clay, so that its consistency is read
      for (QLineEdit* e : {w.edDay, w.edDungtrong, w.edGocMs, w.edLucDinh, w.edModul, w.edQc, w.edN30, w.edIL})
        e->setText("2");
      (w.*f.edit)->setText(typed.text);
      ScopedNoticeRecorder notices;
      w.btThem->click();
      if (!Accepted(f.takes, typed)) {
        ExpectToldOnce(notices.notices, f.said);
        EXPECT_EQ(state.PileCalc.LayerCount(), 0);
        continue;
      }
      EXPECT_TRUE(notices.notices.empty());
      ASSERT_EQ(state.PileCalc.LayerCount(), 1);
      EXPECT_FLOAT_EQ(state.PileCalc.Layers[1].*f.value, static_cast<float>(typed.value));
    }
  }

  // Loads: a row is added with the typed value, or refused and not added.
  struct LoadField {
    QLineEdit* TfrmTinhcoc::*edit;
    float FootingLoad::*value;
    Takes takes;
    std::string said;
  };
  const LoadField loads[] = {
      {&TfrmTinhcoc::edNz, &FootingLoad::Nz, Takes::Any, "Nz"}, {&TfrmTinhcoc::edMx, &FootingLoad::Mx, Takes::Any, "Mx"},
      {&TfrmTinhcoc::edMy, &FootingLoad::My, Takes::Any, "My"}, {&TfrmTinhcoc::edQx, &FootingLoad::Qx, Takes::Any, "Qx"},
      {&TfrmTinhcoc::edQy, &FootingLoad::Qy, Takes::Any, "Qy"}, {&TfrmTinhcoc::edNc, &FootingLoad::nc, Takes::Positive, "nc"},
  };
  for (const LoadField& f : loads) {
    for (const Typed& typed : kTyped) {
      SCOPED_TRACE(f.said + " \"" + typed.text + "\"");
      PileCalculatorState state;
      TfrmTinhcoc w(state, 1, t, ".");
      w.PageControl->setCurrentWidget(w.tsMong);
      (w.*f.edit)->setText(typed.text);
      ScopedNoticeRecorder notices;
      w.btThemTai->click();
      if (!Accepted(f.takes, typed)) {
        ExpectToldOnce(notices.notices, f.said);
        EXPECT_EQ(state.PileCalc.LoadCount(), 0);
        continue;
      }
      EXPECT_TRUE(notices.notices.empty());
      ASSERT_EQ(state.PileCalc.LoadCount(), 1);
      EXPECT_FLOAT_EQ(state.PileCalc.DesignLoads[1].*f.value, static_cast<float>(typed.value));
    }
  }

  // Footing: computed with the typed value, or refused with no result shown.
  struct FootingField {
    QLineEdit* TfrmTinhcoc::*edit;
    float KMongCoc::*value;
    Takes takes;
    std::string said;
    bool check;  // "Bài toán kiểm tra"
  };
  const FootingField footing[] = {
      {&TfrmTinhcoc::edDf, &KMongCoc::Df, Takes::NotNegative, "Độ sâu đặt móng", true},
      {&TfrmTinhcoc::edBc, &KMongCoc::bc, Takes::Positive, "Kích thước cột phương X", true},
      {&TfrmTinhcoc::edHc, &KMongCoc::hc, Takes::Positive, "Kích thước cột phương Y", true},
      {&TfrmTinhcoc::edBx, &KMongCoc::Bx, Takes::Positive, "Kích thước móng phương X", true},
      {&TfrmTinhcoc::edBy, &KMongCoc::By, Takes::Positive, "Kích thước móng phương Y", true},
      {&TfrmTinhcoc::edTile, &KMongCoc::Ratio, Takes::Positive, "Tỉ lệ B/L", false},
  };
  for (const FootingField& f : footing) {
    for (const Typed& typed : kTyped) {
      SCOPED_TRACE(f.said + " \"" + typed.text + "\"");
      PileCalculatorState state = SandSite();
      TfrmTinhcoc w(state, 1, t, ".");
      w.PageControl->setCurrentWidget(w.tsMong);
      w.edNz->setText("60");
      w.btThemTai->click();
      w.chkKiemtra->setChecked(f.check);
      w.KiemtraClick();
      for (QLineEdit* e : {w.edDf, w.edBc, w.edHc}) e->setText("1");
      w.edBx->setText("2");
      w.edBy->setText("2");
      w.edH->setText("0.6");
      w.PageControl->setCurrentWidget(w.tsTinh);
      w.rbMongDon->setChecked(true);
      w.btTinh->click();
      ASSERT_TRUE(w.btIn->isEnabled());
      w.PageControl->setCurrentWidget(w.tsMong);
      (w.*f.edit)->setText(typed.text);
      ScopedNoticeRecorder notices;
      w.PageControl->setCurrentWidget(w.tsTinh);
      w.btTinh->click();
      if (!Accepted(f.takes, typed)) {
        ExpectToldOnce(notices.notices, f.said);
        ExpectNoResult(w, kFootingProblem);
        continue;
      }
      EXPECT_FLOAT_EQ(state.PileCalc.*f.value, static_cast<float>(typed.value));
      EXPECT_TRUE(w.btIn->isEnabled());
    }
  }
}

}  // namespace
}  // namespace zeb
