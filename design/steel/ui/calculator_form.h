#pragma once

// The pieces the steel calculator windows are built of, so that each window
// lists only its own fields: right-aligned number fields, the member's name
// and standard, the design-or-check choice, the length rows and the button row.

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace zeb::steelform {

inline QLineEdit* Edit(QWidget* parent, const char* name, const QString& text = {}) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight);
  return e;
}

inline std::string Text(const QLineEdit* e) { return e->text().toStdString(); }

// "Tên cấu kiện" (left-aligned, with the first member's name) and
// "Tiêu chuẩn" (the one standard), as the form's first rows.
struct NameRows {
  QLineEdit* name;
  QComboBox* standard;
};
inline NameRows AddNameRows(QWidget* box, QFormLayout* form, const QString& memberName) {
  NameRows r{Edit(box, "edTCK", memberName), new QComboBox(box)};
  r.name->setAlignment(Qt::AlignLeft);
  r.standard->setObjectName("cbTieuchuan");
  r.standard->addItem(QStringLiteral("TCVN 5575-91"));
  form->addRow(QStringLiteral("Tên cấu kiện"), r.name);
  form->addRow(QStringLiteral("Tiêu chuẩn"), r.standard);
  return r;
}

// The design and check problems side by side in one row, design chosen.
struct ProblemRow {
  QRadioButton* design;
  QRadioButton* check;
};
inline ProblemRow AddProblemRow(QWidget* box, QFormLayout* form, const QString& design, const QString& check) {
  ProblemRow r{new QRadioButton(design, box), new QRadioButton(check, box)};
  r.design->setObjectName("rdbtTk");
  r.check->setObjectName("rdBtKt");
  r.design->setChecked(true);
  auto* row = new QHBoxLayout;
  row->addWidget(r.design);
  row->addWidget(r.check);
  form->addRow(row);
  return r;
}

// The member's length (m), its length factors in and out of the plane and
// the working-condition factor.
struct LengthRows {
  QLineEdit *length, *factorX, *factorY, *gamma;
};
inline LengthRows AddLengthRows(QWidget* box, QFormLayout* form, const char* length, const char* gammaName,
                                const char* gamma) {
  LengthRows r{Edit(box, "edl", length), Edit(box, "edMuyX", "1.0"), Edit(box, "edmuyY", "1.0"),
               Edit(box, gammaName, gamma)};
  form->addRow(QStringLiteral("Chiều dài cấu kiện (m)"), r.length);
  form->addRow(QStringLiteral("HS chiều dài trong MP"), r.factorX);
  form->addRow(QStringLiteral("HS chiều dài ngoài MP"), r.factorY);
  form->addRow(QStringLiteral("HS điều kiện làm việc"), r.gamma);
  return r;
}

// "Tính toán" and "&Kết thúc" at the right of their row; closing rejects.
struct CalculatorButtons {
  QPushButton* compute;
  QPushButton* close;
  QHBoxLayout* row;
};
inline CalculatorButtons MakeCalculatorButtons(QDialog* owner) {
  CalculatorButtons b{new QPushButton(QStringLiteral("Tính toán"), owner),
                      new QPushButton(QStringLiteral("&Kết thúc"), owner), new QHBoxLayout};
  b.compute->setObjectName("btTinh");
  b.close->setObjectName("btKetthuc");
  b.row->addStretch();
  b.row->addWidget(b.compute);
  b.row->addWidget(b.close);
  QObject::connect(b.close, &QPushButton::clicked, owner, &QDialog::reject);
  return b;
}

}  // namespace zeb::steelform
