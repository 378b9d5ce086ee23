#pragma once

// The dialogs of the model view: the display parameters, the select-by-name
// dialog and the region dialog with its preview.

#include <QDialog>

#include "app/model_selection.h"
#include "cad/document.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace zeb {

class DrawingView;
struct Model;

// "Tham số hiển thị.": what the redraw draws and the text height of labels.
// Loaded from the model on show; OK stores the boxes into it.
class TfrmThamSo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThamSo(Model& model, QWidget* parent = nullptr);

 public slots:
  void accept() override;

 private:
  void barBoxesFollow();
  void plateBoxesFollow();

  Model& model_;
  QCheckBox *chHThiThanh_, *chTenthanh_, *chTDienThanh_, *chThkethanh_, *chTaiTrongThanh_, *chThepmax_;
  QCheckBox *chHThiTam_, *chtentam_, *chtdienTam_, *chTkeTam_, *chTaiTam_, *chTodacTam_;
  QLineEdit* edFontHeight_;
  QFontComboBox* cbFontList_;
};

// "Chọn đối tượng theo tên.": the first and last numbers and the step. OK
// refuses a text that is not a whole number and a step of 0 or less; the
// field in question takes the focus and the dialog stays open.
class TfrmChonTen : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmChonTen(QWidget* parent = nullptr);
  NameRange range() const { return range_; }

 public slots:
  void accept() override;

 private:
  QLineEdit *edTenbd_, *edTenkt_, *edTenbn_;
  NameRange range_;
};

// "Chọn vùng cần xem.": the plane, the slice on its normal axis (from a
// preview of the joints, the grid-line positions or an axis label) or the
// whole model. OK stores the range into ViewRangeFrom and ViewRangeTo;
// a position that is not a number is refused unless the whole model is
// asked for.
class TfrmView : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmView(Model& model, QWidget* parent = nullptr);

  // The checked plane (2 XY, 3 XZ, 4 YZ) and the "Xem toàn bộ" box.
  int plane() const;
  bool viewAll() const;
  DrawingView* preview() const { return preview_; }
  const CadDocument& previewDocument() const { return doc_; }

  // A left click in the preview at a drawing point.
  void clickPreview(double x, double y);

 public slots:
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void planeChanged();
  void fromEdited();
  void axisChosen(const QString& label);
  void setBothPositions(double value);

  Model& model_;
  double factor_ = 1;
  CadDocument doc_;
  QRadioButton *chXY_, *chXZ_, *chYZ_;
  QComboBox *cbvt1_, *cbvt2_, *cbTruc_;
  QCheckBox* chViewAll_;
  DrawingView* preview_;
};

}  // namespace zeb
