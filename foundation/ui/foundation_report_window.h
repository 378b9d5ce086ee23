#pragma once

// "Báo cáo chi tiết thiết kế móng.": the design of each picked foundation
// in turn, with its column-foot forces, its piles, cap sizes and bars and a
// detail drawing; the engineer may adjust a pile cap (typed or imported pile
// layout, height) and check it again, preview the force table and export
// the drawing. The window works on CurrentFoundation and copies it back
// into the shown foundation after a check. The rules live in
// foundation/foundation_report.h.
//
//   TfrmQueryMong window(model, &main);
//   window.chooseFile = ...;  window.previewGrid = ...;
//   window.exec();
//   if (window.checked()) redraw the foundations

#include <QDialog>

#include <functional>
#include <vector>

#include "cad/document.h"
#include "foundation/foundation_report.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zeb {

// What the report window says, closing, when no foundation is picked.
inline constexpr const char* kNoFoundationToReport =
    "Chưa chọn móng nào: chọn móng trên mặt bằng móng rồi nhấn Enter (hoặc phím phải chuột) để kết thúc việc chọn.";

class DrawingView;

class TfrmQueryMong : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmQueryMong(Model& model, QWidget* parent = nullptr);

  // The program's file dialog: the filter ("description|mask"), true to
  // save; the chosen path or empty when cancelled. Unset: nothing is asked.
  std::function<QString(const QString& filter, bool save)> chooseFile;
  // Shows a grid in the page preview.
  std::function<void(QTableWidget* grid)> previewGrid;
  // The pile-cap data of a check: true when the engineer accepted it into
  // CurrentFoundation. Unset: TfrmThongsoCocA shows the foundation's own.
  std::function<bool()> askPileCapData;

  // True once a check ran since the window was shown.
  bool checked() const { return checked_; }
  const CadDocument& drawing() const { return doc_; }

  QComboBox* cbTenmong() const { return foundations_; }
  QTableWidget* AdNutPL() const { return forces_; }
  QTableWidget* AdPlc() const { return piles_; }
  QLineEdit* edscoc() const { return pileCount_; }
  QLineEdit* edhdai() const { return capHeight_; }
  QLineEdit* edCotmd() const { return capTop_; }
  QLineEdit* edDaiX() const { return capX_; }
  QLineEdit* edDaiY() const { return capY_; }
  QComboBox* cbdkdx() const { return bars_[0].diameter; }
  QLineEdit* edadx() const { return bars_[0].spacing; }
  QComboBox* cbdkdy() const { return bars_[1].diameter; }
  QLineEdit* edady() const { return bars_[1].spacing; }
  QComboBox* cbdktx() const { return bars_[2].diameter; }
  QLineEdit* edatx() const { return bars_[2].spacing; }
  QComboBox* cbdkty() const { return bars_[3].diameter; }
  QLineEdit* edaty() const { return bars_[3].spacing; }
  QCheckBox* chTheptren() const { return topBars_; }
  QCheckBox* chThietKe() const { return adjust_; }
  QCheckBox* chBotricoc() const { return userPiles_; }
  QComboBox* cbBieuDo() const { return kind_; }
  QPushButton* btThietKe() const { return check_; }
  QPushButton* btCAD() const { return cad_; }
  QPushButton* btBaocao() const { return preview_; }
  DrawingView* VDPro1() const { return view_; }

 public slots:
  void FormShow();
  void cbTenmongChange();
  void btVeLaiClick();
  void cbBieuDoChange();
  void btThietKeClick();
  void btCADClick();
  void ExportClick();
  void btBaocaoClick();
  void CapNhatDanhSach();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct BarPair {
    QComboBox* diameter;
    QLineEdit* spacing;
    std::vector<BarChoice> choices;
  };
  ReportForm form() const;
  QWidget* fieldWidget(ReportField field) const;
  void applyModeRules();
  void draw(int kind);
  void showViewMenu(const QPoint& at);

  Model& model_;
  std::vector<std::size_t> shown_;  // positions in Foundations of the list's entries
  bool checked_ = false;
  CadDocument doc_;
  QComboBox* foundations_;
  QTableWidget* forces_;
  QTableWidget* piles_;
  QLineEdit *pileCount_, *capHeight_, *capTop_, *capX_, *capY_;
  BarPair bars_[4];  // bottom X, bottom Y, top X, top Y
  QCheckBox *topBars_, *adjust_, *userPiles_;
  QComboBox* kind_;
  QPushButton *check_, *redraw_, *cad_, *preview_, *close_;
  DrawingView* view_;
};

}  // namespace zeb
