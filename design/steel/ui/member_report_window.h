#pragma once

// The member report windows: a row of column labels over a list of
// fixed-width lines, with "&In" (print preview of the framed list),
// "&Thoát" and "&Trợ giúp". The lines come from the Qt-free builders
// (member_report_lines.h, rc_member_report.h); the windows only show and
// print them. TfrmQueryThanh_TKT is the steel member window; the concrete
// and element data windows derive from the same base in design/rc/ui.

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "core/ui/plain_text_print.h"

class QHBoxLayout;
class QListWidget;

namespace zeb {

class TfrmQueryThanh : public QDialog {
 public:
  TfrmQueryThanh(const QString& caption, QWidget* parent = nullptr);

  // ListBox1: the report lines.
  QListWidget* ListBox1() const { return list_; }
  std::vector<std::string> lines() const;
  void clearList();
  void addLines(const std::vector<std::string>& lines);
  // Labels over the list's columns: each as wide as `widths` characters of
  // the list's font.
  void setLabels(const std::vector<std::string>& labels, const std::vector<int>& widths);
  std::vector<std::string> labels() const;

  // What "&In" shows: the framed title, the headings and the list, on
  // pages with margins of 1.5 (left, top) and 1.0 (right, bottom) inches and
  // the footer "Trang %d".
  QString printText() const;
  static PlainTextPage printPage() { return PlainTextPage{}; }
  void btInClick();

 protected:
  void setPrintTitle(std::string title, std::vector<std::string> headings) {
    printTitle_ = std::move(title);
    printHeadings_ = std::move(headings);
  }

 private:
  QHBoxLayout* labelRow_ = nullptr;
  QListWidget* list_ = nullptr;
  std::string printTitle_;
  std::vector<std::string> printHeadings_;
};

// "Báo cáo thiết kế kiểm tra thanh.": the steel check of the picked columns,
// beams or truss members, station by station.
class TfrmQueryThanh_TKT : public TfrmQueryThanh {
 public:
  TfrmQueryThanh_TKT(const Model& model, const EngineeringTables& tables, QWidget* parent = nullptr);
  // Kind 1 column, 2 beam, 3 truss member; the element's position.
  void InTKThanhThep(int kind, std::size_t index);

 private:
  const Model& model_;
  const EngineeringTables& tables_;
};

}  // namespace zeb
