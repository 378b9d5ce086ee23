/*
 * Runs the dialog in which each load case and combination gets a type and four factors. Rows
 * travel from model.LoadCases into the working copy LoadCasesEdit, then into grid cells as text,
 * and come back by the same stages on OK. The grid text is what the defaults, the notes and the
 * printout work from, so they see edits that the model does not hold yet. Model rows count from 1
 * and grid rows from 0, which is why both i and i - 1 appear throughout. The constructor must size
 * LoadCasesEdit before Capnhatds fills the grid, and connects the change signals only after that.
 */
#include "project/ui/load_case_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/load_case_types.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/print_texts.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "import/case_extremes.h"
#include "project/project_file.h"

namespace zeb {

namespace {

// The four factors take columns 3 to 6, reached as kFactor1 + k with k from 0 to 3. A new column
// also needs an entry in kHeaders and kWidths and a change of the literal 7 used for the column
// count.
enum Column { kNumber = 0, kName = 1, kType = 2, kFactor1 = 3 };

const char* const kHeaders[] = {"Thứ tự", "Tên T.H.T", "Kiểu tải", "T.H.C.B n1",
                                "T.H.C.B n2", "T.H.C.B n3", "T.H.C.B n4"};
constexpr int kWidths[] = {40, 71, 164, 60, 60, 60, 60};

QString TypeText(int code) { return QString::fromUtf8(LoadCaseTypeName(code)); }

// Finds the code by comparing the text with each type text in turn, because the grid holds the
// text alone. Text that matches none also gives 0, so a caller who must tell type 0 from unknown
// text has to compare with TypeText(0) afterwards, as DefaultFactorTexts does.
int TypeCodeOf(const QString& text) {
  for (int code = 0; code < kLoadCaseTypeCount; ++code) {
    if (text == TypeText(code)) return code;
  }
  return 0;
}

// The "Kiểu tải" column is edited through a list of the 30 type texts.
class TypeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* list = new QComboBox(parent);
    // Items are added in code order, so an item's index in the list equals its type code.
    for (int code = 0; code < kLoadCaseTypeCount; ++code) list->addItem(TypeText(code));
    return list;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* list = static_cast<QComboBox*>(editor);
    // findText gives -1 for a text outside the list; the max turns that into item 0, so the editor
    // opens with a type selected.
    list->setCurrentIndex(std::max(0, list->findText(index.data().toString())));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    // Stores the text and not the code. The change also raises itemChanged on the type column,
    // which is how the notes under the grid follow a new type.
    model->setData(index, static_cast<QComboBox*>(editor)->currentText());
  }
};

// Said after "Mặc định" where it filled factors of 1.0 on the loads of the
// analysis: a user who gave characteristic loads must type their factors.
constexpr const char* kUnitFactorsText =
    "Hệ số 1.0 lấy tải trọng của chương trình phân tích làm tải trọng tính toán. Nếu các trường hợp tải là "
    "tải trọng tiêu chuẩn, hãy nhập hệ số vượt tải của chúng (ví dụ 1.1 cho tĩnh tải, 1.2 cho hoạt tải).";

// Enter in the grid opens the current cell as F2 does, and never reaches
// the dialog's default button: a user who has just picked a type and
// presses Enter to type its factors would otherwise close the dialog with
// every factor still 0. An open cell takes Enter as its own (its text is
// taken in).
class EnterEditsTheCell : public QObject {
 public:
  explicit EnterEditsTheCell(QTableWidget* grid) : QObject(grid), grid_(grid) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false lets the event go on to the grid as usual; every key other than the two
    // Enter keys takes this way too.
    if (watched != grid_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const QModelIndex current = grid_->currentIndex();
    // A key press that an open cell editor leaves unhandled can climb to the grid, and then the
    // focus is still on the editor. The focus test keeps such an Enter from opening the cell
    // again.
    if (QApplication::focusWidget() == grid_ && current.isValid() && (current.flags() & Qt::ItemIsEditable))
      grid_->edit(current);
    // Enter is consumed even when the current cell cannot be edited, such as the number or name;
    // otherwise it would go on to the dialog and press its default button.
    return true;
  }

 private:
  QTableWidget* grid_;
};

// The new item has no owner until the caller hands it to setItem, after which the table deletes
// it.
QTableWidgetItem* Cell(const QString& text, bool editable) {
  auto* item = new QTableWidgetItem(text);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

// Picks one row of four texts by type and standard, leaving the array untouched when it returns
// false. In the two-row tables the first row is for code 1 and the second for code 2: type code 2
// under combination code 2 takes kLive1[1], that is 1.6, 1.2, 1.4, 1.2.
bool DefaultFactorTexts(const QString& typeText, int combinationCode, QString factors[4]) {
  if (combinationCode != 1 && combinationCode != 2) return false;
  const bool tcvn = combinationCode == 1;
  const int code = typeText.isEmpty() ? 0 : TypeCodeOf(typeText);
  // TypeCodeOf gives 0 for unknown text, so the code is turned back into text and compared. Empty
  // text counts as known and gets the zero row, while text outside the type list gets kOther.
  const bool known = typeText.isEmpty() || typeText == TypeText(code);
  const char* const* row;
  static const char* const kZero[] = {"0.0", "0.0", "0.0", "0.0"};
  static const char* const kDead[2][4] = {{"1.0", "1.0", "0.9", "0.9"}, {"1.4", "1.2", "1.4", "1.2"}};
  static const char* const kLive1[2][4] = {{"1.0", "0.9", "0.8", "0.8"}, {"1.6", "1.2", "1.4", "1.2"}};
  static const char* const kLive2[2][4] = {{"1.0", "0.9", "0.0", "0.0"}, {"1.6", "1.2", "1.4", "1.2"}};
  static const char* const kWind[2][4] = {{"1.0", "0.9", "0.0", "0.0"}, {"1.4", "1.2", "1.4", "1.2"}};
  static const char* const kGust[2][4] = {{"1.0", "0.9", "0.0", "0.0"}, {"1.4", "1.2", "0.0", "0.0"}};
  static const char* const kQuake[2][4] = {{"0.0", "0.0", "1.0", "1.0"}, {"0.0", "0.0", "1.4", "1.2"}};
  static const char* const kCombination[] = {"1.0", "0.0", "0.0", "0.0"};
  static const char* const kOther[] = {"1.0", "0.9", "0.0", "0.0"};
  // A crane is an imposed load: under BS 8110 it takes the live load's
  // factors (1.6, 1.2 with wind).
  static const char* const kCrane[2][4] = {{"1.0", "0.9", "0.0", "0.0"}, {"1.6", "1.2", "1.4", "1.2"}};
  const int s = tcvn ? 0 : 1;
  // This test must come first, since unknown text also carries code 0 and would otherwise get
  // zeros. The later branches give only upper bounds and lean on those before them: code 9 fails
  // code <= 7 and falls in the range 8 to 13.
  if (!known) {
    row = kOther;
  } else if (code == 0) {
    row = kZero;
  } else if (code == 1) {
    row = kDead[s];
  } else if (code == 2) {
    row = kLive1[s];
  } else if (code == 3) {
    row = kLive2[s];
  } else if (code <= 7) {
    row = kWind[s];
  } else if (code <= 13) {
    row = kGust[s];
  } else if (code <= 20) {
    row = kQuake[s];
  } else if (code == 21) {
    row = kCombination;
  } else {
    row = kCrane[s];
  }
  for (int k = 0; k < 4; ++k) factors[k] = QString::fromLatin1(row[k]);
  return true;
}

// Builds the widgets, copies the model's rows into the working copy and fills the grid. The model
// is held by reference, so it must outlive the dialog.
TfrmslTentai::TfrmslTentai(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmslTentai");
  setWindowTitle(QStringLiteral("Tên trường hợp tải và hệ số."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("AdLuoiTai");
  grid_->setColumnCount(7);
  QStringList headers;
  for (const char* h : kHeaders) headers << QString::fromUtf8(h);
  grid_->setHorizontalHeaderLabels(headers);
  // The widths are those of the original grid, widened where a heading
  // needs more at the program's font.
  const QFontMetrics headingFont = grid_->horizontalHeader()->fontMetrics();
  // The 16 pixels are room around the heading text. A heading 70 pixels wide over a kWidths entry
  // of 60 makes the column 86 wide; one of 30 pixels leaves it at 60.
  for (int c = 0; c < 7; ++c)
    grid_->setColumnWidth(c, std::max(kWidths[c], headingFont.horizontalAdvance(headers[c]) + 16));
  grid_->verticalHeader()->hide();
  // The view does not take ownership of a delegate, so the grid is made its parent and deletes it.
  // The event filter below is a child of the grid for the same reason.
  grid_->setItemDelegateForColumn(kType, new TypeDelegate(grid_));
  grid_->installEventFilter(new EnterEditsTheCell(grid_));
  windReversal_ = new QCheckBox(QStringLiteral("Tạo tổ hợp gió đổi chiều."), this);
  windReversal_->setObjectName("chTaogion");

  auto* ok = new QPushButton(QStringLiteral("Đồng ý"), this);
  ok->setObjectName("btDongy");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Huỷ bỏ"), this);
  cancel->setObjectName("btHuybo");
  auto* defaults = new QPushButton(QStringLiteral("&Mặc định"), this);
  defaults->setObjectName("btMacdinh");
  auto* print = new QPushButton(QStringLiteral("&In "), this);
  print->setObjectName("BtIn");
  auto* preview = new QPushButton(QStringLiteral("&Xem trước "), this);
  preview->setObjectName("BtXTIn");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(windReversal_);
  buttons->addStretch();
  for (QPushButton* b : {ok, cancel, defaults, print, preview}) buttons->addWidget(b);
  notes_ = new QLabel(this);
  notes_->setObjectName("lbGhiChu");
  notes_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addWidget(notes_);
  layout->addLayout(buttons);
  resize(620, 420);

  connect(ok, &QPushButton::clicked, this, &TfrmslTentai::btDongyClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(defaults, &QPushButton::clicked, this, &TfrmslTentai::btMacdinhClick);
  connect(print, &QPushButton::clicked, this, &TfrmslTentai::BtInClick);
  connect(preview, &QPushButton::clicked, this, &TfrmslTentai::BtXTInClick);

  // The working copy starts as the model's rows.
  const std::size_t n = static_cast<std::size_t>(RowCount());
  // Rows run from 1 to n, so n + 1 entries are needed and entry 0 stays unused. The vector only
  // grows here; where LoadCases is shorter than the table, the remaining rows keep what
  // LoadCasesEdit held.
  if (model_.LoadCasesEdit.size() < n + 1) model_.LoadCasesEdit.resize(n + 1);
  for (std::size_t i = 1; i <= n && i < model_.LoadCases.size(); ++i) model_.LoadCasesEdit[i] = model_.LoadCases[i];
  Capnhatds();
  windReversal_->setChecked(model_.ReverseWindSwitch);
  ShowNotes();
  // Connected after Capnhatds, so that filling the grid does not rebuild the notes for every type
  // cell. Only type changes matter here, because ShowNotes reads no factor from the grid.
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == kType) ShowNotes();
  });
  connect(windReversal_, &QCheckBox::toggled, this, [this] { ShowNotes(); });
}

// Builds temporary rows that carry just the type codes now in the grid, so the notes describe the
// table as edited, without storing anything in the model.
void TfrmslTentai::ShowNotes() {
  std::vector<KLoadCase> rows(static_cast<std::size_t>(RowCount()) + 1);
  for (int i = 1; i <= RowCount(); ++i) {
    const QTableWidgetItem* type = grid_->item(i - 1, kType);
    rows[static_cast<std::size_t>(i)].TypeCode = static_cast<std::uint8_t>(type ? TypeCodeOf(type->text()) : 0);
  }
  std::string text = LoadCaseTypeNotes(model_, rows, windReversal_->isChecked(), OtherExtremes(model_));
  // The factor warning goes first, with a line break only when other notes follow. The conditional
  // yields a std::string in both cases, which is what lets the plain character constant be joined
  // with +.
  if (unitFactorsFilled_) text = kUnitFactorsText + (text.empty() ? "" : "\n" + text);
  notes_->setText(QString::fromStdString(text));
  // An empty label is hidden so that it takes no space between the grid and the buttons.
  notes_->setVisible(!text.empty());
}

// 5 load cases and 2 combinations give 7 rows. A negative sum becomes 0, since callers cast the
// count to std::size_t, where a negative number would turn into a huge size.
int TfrmslTentai::RowCount() const { return std::max(0, model_.LoadCaseCount + model_.CombinationCount); }

// Rewrites every cell from LoadCasesEdit, which must already hold RowCount() + 1 entries; the
// constructor sees to that.
void TfrmslTentai::Capnhatds() {
  const int n = RowCount();
  // With nothing to list, one row remains and is filled below with blank cells that cannot be
  // edited. Loops over RowCount() do not reach it, but PrintGrid, which goes by the grid's own row
  // count, prints it.
  grid_->setRowCount(std::max(1, n));
  for (int i = 1; i <= n; ++i) {
    const int r = i - 1;
    const KLoadCase& c = model_.LoadCasesEdit[static_cast<std::size_t>(i)];
    // The list of names may be shorter than the table; a row past its end shows a blank name.
    const std::string name = static_cast<std::size_t>(i) < model_.LoadCaseNames.size()
                                 ? model_.LoadCaseNames[static_cast<std::size_t>(i)].Name
                                 : std::string();
    grid_->setItem(r, kNumber, Cell(QString::number(i), false));
    grid_->setItem(r, kName, Cell(QString::fromStdString(name), false));
    const float factors[4] = {c.BasicMainFactor, c.BasicSecondaryFactor, c.SpecialMainFactor,
                              c.SpecialSecondaryFactor};
    // Type code 0 and codes outside the type list show the text of type 0 and factors of 0,
    // whatever factors the row holds. The grid is what NhapSLTenTai reads, so those zeros replace
    // the held factors on OK unless the user types others.
    const bool named = c.TypeCode >= 1 && c.TypeCode < kLoadCaseTypeCount;
    grid_->setItem(r, kType, Cell(TypeText(named ? c.TypeCode : 0), true));
    for (int k = 0; k < 4; ++k) {
      // Two decimals unless that would change the factor held.
      const QString text = named ? QString::fromStdString(FactorText(factors[k])) : QStringLiteral("0");
      grid_->setItem(r, kFactor1 + k, Cell(text, true));
    }
  }
  if (n == 0) {
    for (int c = 0; c < 7; ++c) grid_->setItem(0, c, Cell(QString(), false));
  }
}

bool TfrmslTentai::NhapSLTenTai() {
  const int n = RowCount();
  // Everything is read into a separate vector first and copied to LoadCasesEdit only after the
  // last row has passed. A bad factor in row 5 therefore leaves rows 1 to 4 of the working copy as
  // they were.
  std::vector<KLoadCase> rows(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const int r = i - 1;
    KLoadCase& c = rows[static_cast<std::size_t>(i)];
    const QTableWidgetItem* type = grid_->item(r, kType);
    c.TypeCode = static_cast<std::uint8_t>(type ? TypeCodeOf(type->text()) : 0);
    float* factors[4] = {&c.BasicMainFactor, &c.BasicSecondaryFactor, &c.SpecialMainFactor,
                         &c.SpecialSecondaryFactor};
    for (int k = 0; k < 4; ++k) {
      const QTableWidgetItem* item = grid_->item(r, kFactor1 + k);
      const std::string text = item ? item->text().trimmed().toStdString() : std::string();
      float value = 0;
      // A blank factor cell is accepted and counts as 0; only text that ReadTypedSingle refuses
      // stops the reading.
      if (!text.empty() && !ReadTypedSingle(text, value)) {
        const QTableWidgetItem* name = grid_->item(r, kName);
        std::string row = std::to_string(i);
        if (name && !name->text().isEmpty()) row += " (" + name->text().toStdString() + ")";
        // A bad second factor in row 3 named GX reads "Sai kiểu dữ liệu T.H.C.B n2, dòng 3 (GX)".
        ShowNotice(std::string("Sai kiểu dữ liệu ") + kHeaders[kFactor1 + k] + ", dòng " + row);
        grid_->setCurrentCell(r, kFactor1 + k);
        grid_->setFocus();
        return false;
      }
      *factors[k] = value;
    }
  }
  for (int i = 1; i <= n; ++i) model_.LoadCasesEdit[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)];
  return true;
}

// Leaves before accept() when a factor cannot be read, so the dialog stays open with nothing
// copied to LoadCases.
void TfrmslTentai::btDongyClick() {
  if (!NhapSLTenTai()) return;
  const std::size_t n = static_cast<std::size_t>(RowCount());
  if (model_.LoadCases.size() < n + 1) model_.LoadCases.resize(n + 1);
  for (std::size_t i = 1; i <= n; ++i) model_.LoadCases[i] = model_.LoadCasesEdit[i];
  model_.ReverseWindSwitch = windReversal_->isChecked();
  // Called on every OK, even when no cell was changed, and only after the rows and the wind switch
  // are in the model.
  ResultChanged(model_, KeptResult::LoadGroups);
  accept();
}

// Replaces factor cells in the grid only, so Cancel still discards the defaults. Types are left
// alone, and factors typed earlier are overwritten.
void TfrmslTentai::btMacdinhClick() {
  const int n = RowCount();
  for (int r = 0; r < n; ++r) {
    const QTableWidgetItem* type = grid_->item(r, kType);
    QString factors[4];
    // The standard is the same for all rows, so a refusal comes at the first row and the grid is
    // never left half filled.
    if (!DefaultFactorTexts(type ? type->text() : QString(), model_.CombinationCode, factors)) return;
    for (int k = 0; k < 4; ++k) grid_->setItem(r, kFactor1 + k, Cell(factors[k], true));
    const int code = type ? TypeCodeOf(type->text()) : 0;
    // For types 1 to 3 the first default is 1.0 under combination code 1, but 1.4 or 1.6 under
    // code 2, so the warning appears only with the former.
    if (code >= 1 && code <= 3 && factors[0] == QLatin1String("1.0")) unitFactorsFilled_ = true;
  }
  ShowNotes();
}

void TfrmslTentai::PrintGrid(QPrinter* printer) const {
  // The headings print as an ordinary first row.
  QString html = "<table border=1 cellspacing=0 cellpadding=3><tr>";
  for (const char* h : kHeaders) html += "<td>" + QString::fromUtf8(h) + "</td>";
  html += "</tr>";
  for (int r = 0; r < grid_->rowCount(); ++r) {
    html += "<tr>";
    for (int c = 0; c < grid_->columnCount(); ++c) {
      const QTableWidgetItem* item = grid_->item(r, c);
      // Load case names are free text; escaping keeps a name with < or & from being taken as
      // markup.
      html += "<td>" + (item ? item->text().toHtmlEscaped() : QString()) + "</td>";
    }
    html += "</tr>";
  }
  html += "</table>";
  QTextDocument document;
  document.setHtml(html);
  document.print(printer);
}

void TfrmslTentai::BtInClick() {
  QPrinter printer;
  // The print dialog writes the user's choices into this same printer object, which PrintGrid then
  // draws on.
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QString::fromUtf8(kPrintDialogCaption));
  if (dialog.exec() == QDialog::Accepted) PrintGrid(&printer);
}

void TfrmslTentai::BtXTInClick() {
  QPrinter printer;
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(QString::fromUtf8(kPrintPreviewCaption));
  // The preview asks for the pages again whenever its settings change, so the table is laid out
  // anew on the printer it passes in.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PrintGrid(p); });
  preview.exec();
}

}  // namespace zeb
