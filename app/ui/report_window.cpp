// The report window itself: the editor, its menus and toolbars, the
// character and paragraph formats they set, and find and replace.
#include "app/ui/report_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QUrl>

#include "app/ui/report_window_detail.h"
#include "core/notice.h"

namespace zeb {

using namespace report_window_detail;

// The editor is created before buildMenusAndToolbars runs, because the actions capture its pointer
// and connect to its signals. The font boxes are made in that call too, so the connection to
// updateFontBoxes comes after it.
TForm3::TForm3(QWidget* parent) : QMainWindow(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName("TForm3");
  setWindowTitle(QStringLiteral("Soạn thảo."));
  resize(900, 700);

  RichViewEdit1_ = new QTextEdit(this);
  RichViewEdit1_->setObjectName("RichViewEdit1");
  RichViewEdit1_->setAcceptRichText(true);
  // Fixed-width reports keep their columns.
  QFont normal("DejaVu Sans Mono", 9);
  // If the named family is not installed, the hint steers Qt's font matching towards a fixed-pitch
  // face, which the column layout of the reports depends on.
  normal.setStyleHint(QFont::TypeWriter);
  RichViewEdit1_->document()->setDefaultFont(normal);
  // Long lines scroll sideways instead of breaking. This matches the word-wrap action, which
  // starts unchecked.
  RichViewEdit1_->setLineWrapMode(QTextEdit::NoWrap);
  setCentralWidget(RichViewEdit1_);

  printer_->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  // With full page off, the painter's origin lies at the corner inside the margins, not at the
  // corner of the paper.
  printer_->setFullPage(false);

  buildMenusAndToolbars();
  statusBar()->showMessage(QString());
  connect(RichViewEdit1_, &QTextEdit::currentCharFormatChanged, this, [this] { updateFontBoxes(); });
  // QTextEdit is a scroll area whose mouse events go to its viewport, so a filter on the editor
  // itself would not see the clicks.
  RichViewEdit1_->viewport()->installEventFilter(this);
}

// Watches the viewport for the release of the left button with Ctrl held. When there is a link
// under the pointer it is opened and the event is consumed; every other event goes on to
// QMainWindow, so normal clicks still place the caret and select text.
bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+click follows a hyperlink.
  if (watched == RichViewEdit1_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
      // anchorAt expects viewport coordinates. The event was sent to the viewport, so its position
      // can be used without conversion; the result is empty where there is no link.
      const QString href = RichViewEdit1_->anchorAt(mouse->position().toPoint());
      if (!href.isEmpty()) {
        QDesktopServices::openUrl(QUrl(href));
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs in order to delete it.
TForm3::~TForm3() = default;

// Creates an action owned by the window and files it in actions_ under its name, which is also its
// object name. The toolbars later fetch actions from there. With a null menu the action is only
// filed, for use on a toolbar. run takes no argument, so the checked state that triggered carries
// is dropped; the checkable actions make their own connection for that reason.
QAction* TForm3::addAction(QMenu* menu, const QString& name, const QString& text, std::function<void()> run,
                           const QKeySequence& key) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  if (!key.isEmpty()) action->setShortcut(key);
  connect(action, &QAction::triggered, this, [run] { run(); });
  if (menu) menu->addAction(action);
  actions_.insert(name, action);
  return action;
}

// Builds the menus first and the toolbars last, because the toolbars pick their actions out of
// actions_ by name. Lambdas that act only on the editor capture the local pointer edit by value;
// those that need the window's helpers capture this. Changes of character format go through
// mergeFormat and most changes of paragraph format through mergeBlock.
void TForm3::buildMenusAndToolbars() {
  QTextEdit* edit = RichViewEdit1_;

  QMenu* file = menuBar()->addMenu(QStringLiteral("&Tệp"));
  file->setObjectName("mitFile");
  addAction(file, "rvActionNew1", QStringLiteral("Tạo &mới"), [this] { fileNew(); }, QKeySequence::New);
  addAction(file, "rvActionOpen1", QStringLiteral("&Mở..."), [this] { fileOpen(); }, QKeySequence::Open);
  addAction(file, "rvActionSave1", QStringLiteral("&Ghi"), [this] { fileSave(); }, QKeySequence::Save);
  addAction(file, "rvActionSaveAs1", QStringLiteral("Ghi &thành..."), [this] { fileSaveAs(); });
  addAction(file, "rvActionExport1", QStringLiteral("&Xuất..."), [this] { fileExport(); });
  file->addSeparator();
  addAction(file, "rvActionPageSetup1", QStringLiteral("Định dạng tr&ang..."), [this] { filePageSetup(); });
  addAction(file, "rvActionPrintPreview1", QStringLiteral("&Xem trước khi in"), [this] { filePrintPreview(); });
  addAction(file, "rvActionPrint1", QStringLiteral("&In..."), [this] { filePrint(); }, QKeySequence::Print);
  // Has no menu entry; the main toolbar shows it.
  addAction(nullptr, "rvActionQuickPrint1", QStringLiteral("In nhanh"), [this] { fileQuickPrint(); });
  file->addSeparator();
  addAction(file, "mitExit", QStringLiteral("&Kết thúc"), [this] { mitExitClick(); });

  QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Sửa"));
  editMenu->setObjectName("mitEdit");
  addAction(editMenu, "rvActionUndo1", QStringLiteral("&Huỷ thao tác"), [edit] { edit->undo(); }, QKeySequence::Undo);
  addAction(editMenu, "rvActionRedo1", QStringLiteral("&Làm lại"), [edit] { edit->redo(); }, QKeySequence::Redo);
  editMenu->addSeparator();
  addAction(editMenu, "rvActionCut1", QStringLiteral("&Cắt"), [edit] { edit->cut(); }, QKeySequence::Cut);
  addAction(editMenu, "rvActionCopy1", QStringLiteral("&Sao chép"), [edit] { edit->copy(); }, QKeySequence::Copy);
  addAction(editMenu, "rvActionPaste1", QStringLiteral("&Dán"), [edit] { edit->paste(); }, QKeySequence::Paste);
  // Takes only the text of the clipboard, so fonts, colours and tables of the source are left
  // behind. A selection is replaced, as in an ordinary paste.
  addAction(editMenu, "rvActionPasteSpecial1", QStringLiteral("Dán đặc &biệt (văn bản thuần)"), [edit] {
    edit->textCursor().insertText(QGuiApplication::clipboard()->text());
  });
  editMenu->addSeparator();
  addAction(editMenu, "rvActionFind1", QStringLiteral("&Tìm..."), [this] { find(false, false); }, QKeySequence::Find);
  addAction(editMenu, "rvActionFindNext1", QStringLiteral("Tìm &tiếp"), [this] { find(true, false); },
            QKeySequence::FindNext);
  addAction(editMenu, "rvActionReplace1", QStringLiteral("Th&ay thế..."), [this] { find(false, true); },
            QKeySequence::Replace);
  editMenu->addSeparator();
  // Text that is already all upper case goes to lower case, and anything else goes to upper case:
  // "Abc" becomes "ABC", and a further use on it gives "abc". Without a selection the word under
  // the caret is changed.
  addAction(editMenu, "rvActionCharCase1", QStringLiteral("Chữ &hoa, chữ thường"), [edit] {
    QTextCursor cursor = edit->textCursor();
    if (!cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
    const QString text = cursor.selectedText();
    cursor.insertText(text == text.toUpper() ? text.toLower() : text.toUpper());
  });
  // The break is a property of the paragraph, so it falls before the paragraph that holds the
  // caret, not at the caret itself. The next action sets the same property back to automatic.
  addAction(editMenu, "rvActionInsertPageBreak1", QStringLiteral("Chèn &ngắt trang"), [this] {
    mergeBlock([](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); });
  });
  addAction(editMenu, "rvActionRemovePageBreak1", QStringLiteral("&Bỏ ngắt trang"), [this] {
    mergeBlock([](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_Auto); });
  });
  editMenu->addSeparator();
  addAction(editMenu, "rvActionSelectAll1", QStringLiteral("Chọn tất &cả"), [edit] { edit->selectAll(); },
            QKeySequence::SelectAll);

  QMenu* font = menuBar()->addMenu(QStringLiteral("&Phông chữ"));
  font->setObjectName("mitFont");
  // Shared by the two font entries of the menu. The dialog starts from the font at the caret, and
  // cancelling it changes nothing.
  auto chooseFont = [this] {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, RichViewEdit1_->currentFont(), this);
    if (!ok) return;
    QTextCharFormat format;
    format.setFont(chosen);
    mergeFormat(format);
  };
  addAction(font, "rvActionFonts1", QStringLiteral("&Phông chữ... (Chuẩn)"), chooseFont);
  addAction(font, "rvActionFontEx1", QStringLiteral("Phông chữ... (&Nâng cao)"), chooseFont);
  QMenu* style = font->addMenu(QStringLiteral("&Kiểu chữ"));
  // Makes a checkable format action. get reads the property from a format to set the check mark;
  // set writes the property into an empty format, so the merge touches that property alone and
  // leaves size, colour and the rest of the text's format as they are.
  auto toggle = [this](const char* name, const QString& text, std::function<bool(const QTextCharFormat&)> get,
                       std::function<void(QTextCharFormat&, bool)> set, QMenu* menu, const QKeySequence& key) {
    QAction* a = addAction(menu, name, text, [] {}, key);
    a->setCheckable(true);
    // addAction connected an empty handler that cannot see the checked state. It is dropped here
    // and replaced by one that receives it.
    disconnect(a, &QAction::triggered, nullptr, nullptr);
    // triggered comes from the user, not from setChecked. Listening to toggled instead would write
    // the format back into the text whenever the caret moves and the check mark follows it.
    connect(a, &QAction::triggered, this, [this, set](bool on) {
      QTextCharFormat format;
      set(format, on);
      mergeFormat(format);
    });
    // Keeps the check mark in step with the text: moving the caret from bold to normal text
    // unchecks the bold action.
    connect(RichViewEdit1_, &QTextEdit::currentCharFormatChanged, a,
            [a, get](const QTextCharFormat& f) { a->setChecked(get(f)); });
    return a;
  };
  // Weights above Bold count as bold too, so the action is checked on such text and the first use
  // sets it to Normal.
  toggle("rvActionBold1", QStringLiteral("&Đậm"),
         [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; },
         [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); }, style,
         QKeySequence::Bold);
  toggle("rvActionItalic1", QStringLiteral("&Nghiêng"), [](const QTextCharFormat& f) { return f.fontItalic(); },
         [](QTextCharFormat& f, bool on) { f.setFontItalic(on); }, style, QKeySequence::Italic);
  toggle("rvActionUnderline1", QStringLiteral("&Gạch dưới"),
         [](const QTextCharFormat& f) { return f.fontUnderline(); },
         [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); }, style, QKeySequence::Underline);
  toggle("rvActionStrikeout1", QStringLiteral("Gạch &ngang"),
         [](const QTextCharFormat& f) { return f.fontStrikeOut(); },
         [](QTextCharFormat& f, bool on) { f.setFontStrikeOut(on); }, style, QKeySequence());
  // Changes only how the letters are drawn; the stored text keeps its case. The upper and lower
  // case action of the edit menu rewrites the letters themselves.
  toggle("rvActionAllCaps1", QStringLiteral("&Toàn chữ hoa"),
         [](const QTextCharFormat& f) { return f.fontCapitalization() == QFont::AllUppercase; },
         [](QTextCharFormat& f, bool on) { f.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase); },
         style, QKeySequence());
  toggle("rvActionOverline1", QStringLiteral("Gạch t&rên"), [](const QTextCharFormat& f) { return f.fontOverline(); },
         [](QTextCharFormat& f, bool on) { f.setFontOverline(on); }, style, QKeySequence());
  QMenu* size = font->addMenu(QStringLiteral("&Cỡ chữ"));
  // The two factors undo each other: 10 points shrink to 8, and 8 * 1.25 is 10 again.
  addAction(size, "rvActionShrinkFont1", QStringLiteral("&Nhỏ đi"), [this] { changeSize(0.8, true); });
  addAction(size, "rvActionGrowFont1", QStringLiteral("&Lớn lên"), [this] { changeSize(1.25, true); });
  addAction(size, "rvActionShrinkFontByOnePoint1", QStringLiteral("Nhỏ đi một &điểm"),
            [this] { changeSize(-1, false); });
  addAction(size, "rvActionGrowFontByOnePoint1", QStringLiteral("Lớn lên &một điểm"), [this] { changeSize(1, false); });
  addAction(font, "rvActionColor1", QStringLiteral("&Màu chữ..."), [this] {
    const QColor c = QColorDialog::getColor(RichViewEdit1_->textColor(), this);
    // The colour dialog returns an invalid colour when it is cancelled. The other colour actions
    // rely on the same test.
    if (!c.isValid()) return;
    QTextCharFormat f;
    f.setForeground(c);
    mergeFormat(f);
  });
  addAction(font, "rvActionFontBackColor1", QStringLiteral("Màu &nền chữ..."), [this] {
    const QColor c = QColorDialog::getColor(Qt::yellow, this);
    if (!c.isValid()) return;
    QTextCharFormat f;
    f.setBackground(c);
    mergeFormat(f);
  });

  QMenu* para = menuBar()->addMenu(QStringLiteral("Đ&oạn văn"));
  para->setObjectName("mitPara");
  addAction(para, "rvActionParagraph1", QStringLiteral("Đ&oạn văn..."), [this] {
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Đoạn văn"));
    const QTextBlockFormat current = RichViewEdit1_->textCursor().blockFormat();
    auto* left = new QSpinBox(&dialog);
    auto* before = new QSpinBox(&dialog);
    auto* after = new QSpinBox(&dialog);
    // The range has to come before the values, because a spin box starts with a maximum of 99 and
    // would cut a larger margin down to that.
    for (QSpinBox* box : {left, before, after}) box->setRange(0, 500);
    left->setValue(static_cast<int>(current.leftMargin()));
    before->setValue(static_cast<int>(current.topMargin()));
    after->setValue(static_cast<int>(current.bottomMargin()));
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Lề trái (px)"), left);
    form->addRow(QStringLiteral("Cách trên (px)"), before);
    form->addRow(QStringLiteral("Cách dưới (px)"), after);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog lives on the stack and owns the spin boxes, so they can still be read here after
    // exec has returned. The callback runs inside mergeBlock, which makes capturing by reference
    // valid.
    mergeBlock([&](QTextBlockFormat& f) {
      f.setLeftMargin(left->value());
      f.setTopMargin(before->value());
      f.setBottomMargin(after->value());
    });
  });
  para->addSeparator();
  // The left and right entries add AlignAbsolute, which keeps them at the physical side. Without
  // it Qt swaps left and right for right-to-left text.
  auto align = [this](const char* name, const QString& text, Qt::Alignment a, QMenu* menu) {
    return addAction(menu, name, text, [this, a] { RichViewEdit1_->setAlignment(a); });
  };
  align("rvActionAlignLeft1", QStringLiteral("Căn &trái"), Qt::AlignLeft | Qt::AlignAbsolute, para);
  align("rvActionAlignCenter1", QStringLiteral("Căn &giữa"), Qt::AlignHCenter, para);
  align("rvActionAlignRight1", QStringLiteral("Căn &phải"), Qt::AlignRight | Qt::AlignAbsolute, para);
  align("rvActionAlignJustify1", QStringLiteral("Căn &đều hai bên"), Qt::AlignJustify, para);
  para->addSeparator();
  auto makeList = [this](QTextListFormat::Style s) {
    QTextCursor cursor = RichViewEdit1_->textCursor();
    // currentList is null when the caret is outside a list. A list of another style does not match
    // and goes on to createList below.
    if (QTextList* list = cursor.currentList(); list && list->format().style() == s) {
      // The same list style again ends the list.
      QTextBlockFormat block = cursor.blockFormat();
      list->remove(cursor.block());
      block.setIndent(0);
      cursor.setBlockFormat(block);
      return;
    }
    QTextListFormat format;
    format.setStyle(s);
    // The caret's paragraph, or each selected one, joins a new list with this style.
    cursor.createList(format);
  };
  addAction(para, "rvActionParaList1", QStringLiteral("Ký hiệu và đánh &số..."), [this, makeList] {
    const QStringList styles = {QStringLiteral("• Bullet"), QStringLiteral("○ Circle"), QStringLiteral("■ Square"),
                                QStringLiteral("1. Số"), QStringLiteral("a. Chữ thường"),
                                QStringLiteral("A. Chữ hoa"), QStringLiteral("i. Số La Mã thường"),
                                QStringLiteral("I. Số La Mã hoa")};
    // Parallel to styles: the position of the chosen text picks the value. "1. Số" is at index 3
    // in both, which gives ListDecimal. A new entry has to go to the same place in each array.
    const QTextListFormat::Style values[] = {QTextListFormat::ListDisc,       QTextListFormat::ListCircle,
                                             QTextListFormat::ListSquare,     QTextListFormat::ListDecimal,
                                             QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
                                             QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(this, QStringLiteral("Ký hiệu và đánh số"), QString(), styles, 0, false, &ok);
    // The item list is not editable, so an accepted text is one of styles and indexOf finds it.
    if (ok) makeList(values[styles.indexOf(chosen)]);
  });
  addAction(para, "rvActionParaBullets1", QStringLiteral("&Ký hiệu đầu dòng"), [makeList] { makeList(QTextListFormat::ListDisc); });
  addAction(para, "rvActionParaNumbering1", QStringLiteral("Đánh &số"),
            [makeList] { makeList(QTextListFormat::ListDecimal); });
  QAction* wrap = addAction(para, "rvActionWordWrap1", QStringLiteral("&Xuống dòng tự động"), [] {});
  wrap->setCheckable(true);
  disconnect(wrap, &QAction::triggered, nullptr, nullptr);
  // toggled is used here, not triggered, so checking the action from code switches the wrapping as
  // well. Nothing in the editor changes this state by itself, so there is no loop to avoid as with
  // the format actions.
  connect(wrap, &QAction::toggled, this, [this](bool on) {
    RichViewEdit1_->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  });
  para->addSeparator();
  // Indent counts whole steps and is separate from the left margin in pixels that the paragraph
  // dialog sets. It stops at 0, so using the action on a paragraph without indent leaves it there.
  addAction(para, "rvActionIndentDec1", QStringLiteral("&Giảm lề"),
            [this] { mergeBlock([](QTextBlockFormat& f) { f.setIndent(std::max(0, f.indent() - 1)); }); });
  addAction(para, "rvActionIndentInc1", QStringLiteral("&Tăng lề"),
            [this] { mergeBlock([](QTextBlockFormat& f) { f.setIndent(f.indent() + 1); }); });
  para->addSeparator();
  // percent is relative to the natural height of the line: 150 makes a line one and a half times
  // as high, whatever its font size.
  auto spacing = [this](const char* name, const QString& text, int percent, QMenu* menu) {
    addAction(menu, name, text, [this, percent] {
      mergeBlock([percent](QTextBlockFormat& f) { f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight); });
    });
  };
  spacing("rvActionLineSpacing100", QStringLiteral("Dòng cách &1"), 100, para);
  spacing("rvActionLineSpacing150", QStringLiteral("Dòng cách 1.&5"), 150, para);
  spacing("rvActionLineSpacing200", QStringLiteral("Dòng cách &2"), 200, para);
  para->addSeparator();
  addAction(para, "rvActionParaColor1", QStringLiteral("Màu n&ền đoạn văn..."), [this] {
    const QColor c = QColorDialog::getColor(Qt::white, this);
    if (c.isValid()) mergeBlock([c](QTextBlockFormat& f) { f.setBackground(c); });
  });

  QMenu* format = menuBar()->addMenu(QStringLiteral("Định &dạng"));
  format->setObjectName("mitFormat");
  // Starts from a copy of the root frame's format, because setFrameFormat replaces the whole
  // format. An empty one would lose the frame's other properties, such as its margin. Two menu
  // entries share this lambda.
  auto pageBackground = [this] {
    QTextFrameFormat root = RichViewEdit1_->document()->rootFrame()->frameFormat();
    const QColor c = QColorDialog::getColor(root.background().color(), this);
    if (!c.isValid()) return;
    root.setBackground(c);
    RichViewEdit1_->document()->rootFrame()->setFrameFormat(root);
  };
  addAction(format, "rvActionBackground1", QStringLiteral("&Nền trang..."), pageBackground);
  addAction(format, "rvActionBackColor1", QStringLiteral("&Màu nền trang..."), pageBackground);
  addAction(format, "rvActionFillColor1", QStringLiteral("Màu &tô..."), [this] {
    // Fills the table cell under the cursor, or else the paragraph.
    const QColor c = QColorDialog::getColor(Qt::white, this);
    if (!c.isValid()) return;
    QTextCursor cursor = RichViewEdit1_->textCursor();
    // currentTable is null outside a table. Inside one, only the cell with the caret is filled;
    // its background is kept in the cell's character format, so that format is read, changed and
    // written back whole.
    if (QTextTable* table = cursor.currentTable()) {
      QTextTableCell cell = table->cellAt(cursor);
      QTextCharFormat f = cell.format();
      f.setBackground(c);
      cell.setFormat(f);
    } else {
      mergeBlock([c](QTextBlockFormat& f) { f.setBackground(c); });
    }
  });
  addAction(format, "rvActionItemProperties1", QStringLiteral("Thuộc tính đối &tượng..."), [this] {
    QTextCursor cursor = RichViewEdit1_->textCursor();
    const QTextCharFormat f = cursor.charFormat();
    // Without a selection, charFormat describes the character before the caret, so the caret has
    // to stand just after the picture. An image inside a table cell is treated as an image; the
    // table properties open only when the format is not an image.
    if (f.isImageFormat()) {
      QTextImageFormat image = f.toImageFormat();
      bool ok = false;
      // An image without a stored width is offered as 200 pixels. The input accepts 1 to 10000.
      const int width = QInputDialog::getInt(this, QStringLiteral("Hình ảnh"), QStringLiteral("Chiều rộng (px)"),
                                             static_cast<int>(image.width() > 0 ? image.width() : 200), 1, 10000, 1,
                                             &ok);
      if (!ok) return;
      image.setWidth(width);
      image.setHeight(0);
      // An image takes up one character. Selecting that character to the left makes setCharFormat
      // act on the picture instead of on an empty selection.
      if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
      cursor.setCharFormat(image);
    } else if (cursor.currentTable()) {
      tableOperation(kTableProperties);
    }
  });

  QMenu* insert = menuBar()->addMenu(QStringLiteral("&Chèn"));
  insert->setObjectName("mitInsert");
  // Inserts the file's content as text at the caret, replacing a selection. A file that cannot be
  // read gives a notice and leaves the document unchanged.
  addAction(insert, "rvActionInsertFile1", QStringLiteral("&Tệp..."), [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Chèn tệp"));
    if (path.isEmpty()) return;
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) {
      ShowNotice("Không mở được tệp tin " + path.toStdString());
      return;
    }
    RichViewEdit1_->textCursor().insertText(DecodeText(bytes));
  });
  addAction(insert, "rvActionInsertPicture1", QStringLiteral("&Hình ảnh..."), [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Chèn hình ảnh"), QString(),
                                                      QStringLiteral("Hình ảnh (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (path.isEmpty()) return;
    const QImage image(path);
    // Loading the picture first catches a file that is unreadable or in a format Qt does not know,
    // before anything is added to the document.
    if (image.isNull()) {
      ShowNotice("Không mở được tệp tin " + path.toStdString());
      return;
    }
    const QUrl name = QUrl::fromLocalFile(path);
    // The document finds a picture by name. The resource is registered under the same URL that the
    // image format carries, and before the insertion, so the layout gets the loaded image straight
    // away.
    RichViewEdit1_->document()->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat f;
    f.setName(name.toString());
    RichViewEdit1_->textCursor().insertImage(f);
  });
  addAction(insert, "rvActionInsertHLine1", QStringLiteral("Đường &kẻ ngang"),
            [this] { RichViewEdit1_->textCursor().insertHtml("<hr/>"); });
  addAction(insert, "rvActionInsertHyperlink1", QStringLiteral("&Liên kết..."), [this] {
    QTextCursor cursor = RichViewEdit1_->textCursor();
    bool ok = false;
    const QString target = QInputDialog::getText(this, QStringLiteral("Liên kết"), QStringLiteral("Địa chỉ liên kết"),
                                                  QLineEdit::Normal, QStringLiteral("https://"), &ok);
    if (!ok || target.isEmpty()) return;
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(target);
    f.setFontUnderline(true);
    f.setForeground(Qt::blue);
    // Selected text becomes the link and keeps its font and size, because the format is merged.
    // Without a selection the address itself is inserted as the visible text. Ctrl+click on either
    // one opens it through eventFilter.
    if (cursor.hasSelection())
      cursor.mergeCharFormat(f);
    else
      cursor.insertText(target, f);
  });
  addAction(insert, "rvActionInsertSymbol1", QStringLiteral("&Ký hiệu..."), [this] {
    const QStringList symbols = {"Ø", "°", "±", "×", "÷", "²", "³", "≤", "≥", "≠", "≈", "∞", "Σ", "√",
                                 "α", "β", "γ", "δ", "ε", "λ", "μ", "π", "σ", "τ", "φ", "ω", "Δ", "Ω"};
    bool ok = false;
    const QString s =
        QInputDialog::getItem(this, QStringLiteral("Ký hiệu"), QStringLiteral("Ký hiệu"), symbols, 0, false, &ok);
    if (ok) RichViewEdit1_->textCursor().insertText(s);
  });

  QMenu* table = menuBar()->addMenu(QStringLiteral("&Bảng"));
  table->setObjectName("mitTable");
  // The commands of this menu hold no table logic: each one hands a constant to tableOperation or
  // cellBorders, or calls insertTable. A toolbar button for one of them runs the same call.
  addAction(table, "rvActionInsertTable1", QStringLiteral("&Chèn bảng..."), [this] { insertTable(); });
  QMenu* insertPart = table->addMenu(QStringLiteral("&Chèn"));
  addAction(insertPart, "rvActionTableInsertColLeft1", QStringLiteral("Cột bên &trái"), [this] { tableOperation(kColumnLeft); });
  addAction(insertPart, "rvActionTableInsertColRight1", QStringLiteral("Cột bên &phải"),
            [this] { tableOperation(kColumnRight); });
  addAction(insertPart, "rvActionTableInsertRowsAbove1", QStringLiteral("Hàng bên t&rên"), [this] { tableOperation(kRowAbove); });
  addAction(insertPart, "rvActionTableInsertRowsBelow1", QStringLiteral("Hàng bên &dưới"), [this] { tableOperation(kRowBelow); });
  QMenu* remove = table->addMenu(QStringLiteral("&Xoá"));
  addAction(remove, "rvActionTableDeleteRows1", QStringLiteral("&Hàng"), [this] { tableOperation(kDeleteRows); });
  addAction(remove, "rvActionTableDeleteCols1", QStringLiteral("&Cột"), [this] { tableOperation(kDeleteColumns); });
  addAction(remove, "rvActionTableDeleteTable1", QStringLiteral("&Bảng"), [this] { tableOperation(kDeleteTable); });
  QMenu* select = table->addMenu(QStringLiteral("C&họn"));
  addAction(select, "rvActionTableSelectTable1", QStringLiteral("&Bảng"), [this] { tableOperation(kSelectTable); });
  addAction(select, "rvActionTableSelectCols1", QStringLiteral("&Cột"), [this] { tableOperation(kSelectColumns); });
  addAction(select, "rvActionTableSelectRows1", QStringLiteral("&Hàng"), [this] { tableOperation(kSelectRows); });
  addAction(select, "rvActionTableSelectCell1", QStringLiteral("&Ô"), [this] { tableOperation(kSelectCell); });
  QMenu* valign = table->addMenu(QStringLiteral("Căn &dọc trong ô"));
  addAction(valign, "rvActionTableCellVAlignTop1", QStringLiteral("&Trên"), [this] { tableOperation(kAlignTop); });
  addAction(valign, "rvActionTableCellVAlignMiddle1", QStringLiteral("&Giữa"), [this] { tableOperation(kAlignMiddle); });
  addAction(valign, "rvActionTableCellVAlignBottom1", QStringLiteral("&Dưới"), [this] { tableOperation(kAlignBottom); });
  addAction(valign, "rvActionTableCellVAlignDefault1", QStringLiteral("&Mặc định"),
            [this] { tableOperation(kAlignDefault); });
  QMenu* borders = table->addMenu(QStringLiteral("&Viền ô"));
  addAction(borders, "rvActionTableCellLeftBorder1", QStringLiteral("&Trái"), [this] { cellBorders(kBorderLeft); });
  addAction(borders, "rvActionTableCellTopBorder1", QStringLiteral("&Trên"), [this] { cellBorders(kBorderTop); });
  addAction(borders, "rvActionTableCellRightBorder1", QStringLiteral("&Phải"), [this] { cellBorders(kBorderRight); });
  addAction(borders, "rvActionTableCellBottomBorder1", QStringLiteral("&Dưới"), [this] { cellBorders(kBorderBottom); });
  addAction(borders, "rvActionTableCellAllBorders1", QStringLiteral("&Tất cả"), [this] { cellBorders(kBorderAll); });
  addAction(borders, "rvActionTableCellNoBorders1", QStringLiteral("&Không"), [this] { cellBorders(kBorderNone); });
  table->addSeparator();
  addAction(table, "rvActionTableSplitCells1", QStringLiteral("&Tách ô..."), [this] { tableOperation(kSplitCell); });
  addAction(table, "rvActionTableMergeCells1", QStringLiteral("&Gộp ô"), [this] { tableOperation(kMergeCells); });
  table->addSeparator();
  addAction(table, "rvActionTableGrid1", QStringLiteral("Hiện đường &lưới"), [this] { tableOperation(kToggleGrid); });
  addAction(table, "rvActionTableProperties1", QStringLiteral("Thuộc tính &bảng..."),
            [this] { tableOperation(kTableProperties); });

  // Toolbars.
  QToolBar* main = addToolBar(QStringLiteral("Chính"));
  main->setObjectName("MainToolbar");
  // The toolbars share the QAction objects with the menus, so check marks and enabled state agree
  // in both places. The names must match those given to addAction exactly, since value returns
  // null for an unknown name.
  for (const char* name : {"rvActionNew1", "rvActionOpen1", "rvActionSave1", "rvActionPrintPreview1",
                           "rvActionQuickPrint1", "rvActionFind1", "rvActionReplace1", "rvActionCut1",
                           "rvActionCopy1", "rvActionPaste1", "rvActionUndo1", "rvActionRedo1",
                           "rvActionInsertPicture1", "rvActionInsertTable1", "rvActionInsertHyperlink1"})
    main->addAction(actions_.value(name));
  QToolBar* formatting = addToolBar(QStringLiteral("Định dạng"));
  formatting->setObjectName("FormatToolbar");
  for (const char* name :
       {"rvActionBold1", "rvActionItalic1", "rvActionUnderline1", "rvActionStrikeout1", "rvActionOverline1",
        "rvActionGrowFontByOnePoint1", "rvActionShrinkFontByOnePoint1", "rvActionColor1", "rvActionFontBackColor1",
        "rvActionAlignLeft1", "rvActionAlignCenter1", "rvActionAlignRight1", "rvActionAlignJustify1",
        "rvActionParaBullets1", "rvActionParaNumbering1", "rvActionIndentDec1", "rvActionIndentInc1",
        "rvActionParaColor1"})
    formatting->addAction(actions_.value(name));
  // Starts a second row, which takes the table, border and font toolbars.
  addToolBarBreak();
  QToolBar* tableBar = addToolBar(QStringLiteral("Bảng"));
  tableBar->setObjectName("TableToolbar");
  for (const char* name : {"rvActionInsertTable1", "rvActionTableInsertRowsBelow1", "rvActionTableInsertColRight1",
                           "rvActionTableDeleteRows1", "rvActionTableDeleteCols1", "rvActionTableMergeCells1",
                           "rvActionTableSplitCells1"})
    tableBar->addAction(actions_.value(name));
  QToolBar* borderBar = addToolBar(QStringLiteral("Viền ô"));
  borderBar->setObjectName("BorderToolbar");
  for (const char* name : {"rvActionTableCellLeftBorder1", "rvActionTableCellTopBorder1",
                           "rvActionTableCellRightBorder1", "rvActionTableCellBottomBorder1",
                           "rvActionTableCellAllBorders1", "rvActionTableCellNoBorders1"})
    borderBar->addAction(actions_.value(name));
  QToolBar* fontBar = addToolBar(QStringLiteral("Phông chữ"));
  fontBar->setObjectName("FontToolbar");
  cmbFont_ = new QFontComboBox(fontBar);
  cmbFont_->setObjectName("cmbFont");
  cmbFontSize_ = new QComboBox(fontBar);
  cmbFontSize_->setObjectName("cmbFontSize");
  // Editable, so that a size missing from the standard list can be typed; the handler below checks
  // what was entered.
  cmbFontSize_->setEditable(true);
  for (int s : QFontDatabase::standardSizes()) cmbFontSize_->addItem(QString::number(s));
  fontBar->addWidget(cmbFont_);
  fontBar->addWidget(cmbFontSize_);
  // textActivated fires on a choice by the user, not when updateFontBoxes sets the box. Only the
  // family is put into the format, so size and weight of the text stay. The focus returns to the
  // editor so that typing can go on.
  connect(cmbFont_, &QFontComboBox::textActivated, this, [this](const QString& family) {
    QTextCharFormat f;
    f.setFontFamilies({family});
    mergeFormat(f);
    RichViewEdit1_->setFocus();
  });
  connect(cmbFontSize_, &QComboBox::textActivated, this, [this](const QString& text) {
    bool ok = false;
    // Only whole numbers above zero are taken: "12" is applied, while "12.5", "abc" and "0" beep,
    // leave the text as it is and keep the focus in the box.
    const int size = text.toInt(&ok);
    if (!ok || size <= 0) {
      QApplication::beep();
      return;
    }
    QTextCharFormat f;
    f.setFontPointSize(size);
    mergeFormat(f);
    RichViewEdit1_->setFocus();
  });
}

// Shows the font at the caret in the two boxes. It runs whenever the editor reports a changed
// character format, which includes changes made through the boxes themselves. Signals are blocked
// meanwhile, so that showing a font is not taken for choosing one.
void TForm3::updateFontBoxes() {
  const QFont font = RichViewEdit1_->currentFont();
  cmbFont_->blockSignals(true);
  cmbFont_->setCurrentFont(font);
  cmbFont_->blockSignals(false);
  cmbFontSize_->blockSignals(true);
  cmbFontSize_->setEditText(QString::number(font.pointSize()));
  cmbFontSize_->blockSignals(false);
}

// Applies the properties set in format and leaves the others alone. Without a selection the word
// under the caret is changed. textCursor returns a copy, so selecting the word here does not move
// the visible caret or show a selection.
void TForm3::mergeFormat(const QTextCharFormat& format) {
  QTextCursor cursor = RichViewEdit1_->textCursor();
  if (!cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
  cursor.mergeCharFormat(format);
  // Also sets the format at the visible caret, so text typed next gets it even where there is no
  // word to change, as in an empty paragraph.
  RichViewEdit1_->mergeCurrentCharFormat(format);
}

// Hands change a copy of the current paragraph's format and writes the result back. Properties
// that the callback does not touch therefore keep their values in that paragraph: adding an indent
// does not reset its line height.
void TForm3::mergeBlock(const std::function<void(QTextBlockFormat&)>& change) {
  QTextCursor cursor = RichViewEdit1_->textCursor();
  QTextBlockFormat format = cursor.blockFormat();
  change(format);
  cursor.setBlockFormat(format);
}

// With relative set, delta is a factor, otherwise a number of points: from 10 points, (1.25, true)
// gives 12.5 and (-1, false) gives 9.
void TForm3::changeSize(double delta, bool relative) {
  const double current = RichViewEdit1_->currentFont().pointSizeF();
  const double size = relative ? current * delta : current + delta;
  // Stops the shrinking: 1.2 points times 0.8 would be 0.96, so nothing happens. A font sized in
  // pixels reports -1 points, and the sizes computed from that by the menu actions end here too.
  if (size < 1) return;
  QTextCharFormat f;
  f.setFontPointSize(size);
  mergeFormat(f);
}

// One entry point for find, find next and replace. again reuses findText_ without asking, unless
// there has been no search yet; the other uses ask and offer the last text as the default.
// Cancelling or entering nothing leaves findText_ as it was. Both searches ignore case, which is
// Qt's default.
void TForm3::find(bool again, bool replace) {
  if (!again || findText_.isEmpty()) {
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Tìm"), QStringLiteral("Tìm gì"),
                                               QLineEdit::Normal, findText_, &ok);
    if (!ok || text.isEmpty()) return;
    findText_ = text;
  }
  if (replace) {
    bool ok = false;
    const QString with = QInputDialog::getText(this, QStringLiteral("Thay thế"), QStringLiteral("Thay bằng"),
                                               QLineEdit::Normal, QString(), &ok);
    // Only ok is tested, because an empty replacement is a valid answer: it deletes every match.
    if (!ok) return;
    int count = 0;
    // The replacement covers the whole document from its start, wherever the caret stands. The
    // edit block joins all the changes into one step, so a single undo takes them back.
    QTextCursor cursor(RichViewEdit1_->document());
    cursor.beginEditBlock();
    while (true) {
      QTextCursor found = RichViewEdit1_->document()->find(findText_, cursor);
      if (found.isNull()) break;
      found.insertText(with);
      // insertText replaces the match and leaves the cursor behind the new text, so the search
      // goes on from there. Replacing "a" by "aa" in "aba" gives "aabaa" with a count of 2;
      // starting again from the beginning would find the inserted letters and never end.
      cursor = found;
      ++count;
    }
    // cursor has been overwritten by found in the loop, but the edit block belongs to the
    // document, so this call still closes the one opened above. The loop has no other way out that
    // could skip it.
    cursor.endEditBlock();
    statusBar()->showMessage(QStringLiteral("Đã thay %1 chỗ").arg(count), 5000);
    return;
  }
  // Searches forward from the caret and selects the match. With the caret behind the only match,
  // this first search fails and the second one, from the start, finds it.
  if (!RichViewEdit1_->find(findText_)) {
    // From the start once more before giving up.
    RichViewEdit1_->moveCursor(QTextCursor::Start);
    if (!RichViewEdit1_->find(findText_)) statusBar()->showMessage(QStringLiteral("Không tìm thấy: ") + findText_, 5000);
  }
}

// Goes through closeEvent, so leaving by the menu asks about unsaved text just as the close box
// does.
void TForm3::mitExitClick() { close(); }

// The window closes only when maybeSave returns true; on false the event is ignored and the window
// stays open with its text.
void TForm3::closeEvent(QCloseEvent* event) {
  if (maybeSave())
    event->accept();
  else
    event->ignore();
}

}  // namespace zeb
