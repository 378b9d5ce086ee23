/*
 * Drives the main window's view, region, selection and distance commands on a small frame and
 * reads the outcome from the global model, the window title and the drawing. The fixture fills the
 * model first and then draws it, since the figures checked later come from that drawing. Commands
 * that open a dialog or wait for clicks hold the test until they finish, so the code that answers
 * them is queued before the command is triggered. The model is shared by the whole process, which
 * is why it is replaced before and after each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "app/model_selection.h"
#include "app/ui/main_window.h"
#include "app/ui/model_view_dialogs.h"
#include "app_environment.h"
#include "app/version_text.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"
#include "core/notice.h"

namespace zeb {
namespace {

using testing_support::WhenModalShown;

// A two-storey frame in metres: columns 1, 2 (0..3) and 3 (3..6), beams 4
// (at 3) and 5 (at 6), a slab 10 at 3; grid lines of the levels and axes.
class ModelViewWindow : public ::testing::Test {
 protected:
  // main_ is built before SetUp runs, so the window exists before the model has content and has to
  // be drawn here. The grid lists keep an empty entry at index 0 and count real lines from 1: Z
  // has levels 0, 3 and 6, X has axes at 0 and 6, Y at 0 and 5.
  void SetUp() override {
    Model& m = GlobalModel();
    m = Model{};
    m.LengthUnit = kLengthM;
    testing_support::AppendSmallFrameWithSlab(m);
    m.GridLinesZ = {Kluoi{}, Kluoi{"", 0}, Kluoi{"", 3}, Kluoi{"", 6}};
    m.GridLinesX = {Kluoi{}, Kluoi{"1", 0}, Kluoi{"2", 6}};
    m.GridLinesY = {Kluoi{}, Kluoi{"A", 0}, Kluoi{"B", 5}};
    main_.resize(900, 600);
    main_.Ve();
    main_.MnXem_3DClick();
  }
  void TearDown() override { GlobalModel() = Model{}; }

  // Six values on this frame: the region flags of bars 1 to 5, then that of the slab, which is
  // Shells[1]. Bars too are counted from 1.
  static std::vector<int> Hidden() {
    std::vector<int> out;
    for (std::size_t i = 1; i <= GlobalModel().ElementCount(); ++i)
      out.push_back(GlobalModel().Elements[i].HiddenByRegion);
    out.push_back(GlobalModel().Shells[1].HiddenByRegion);
    return out;
  }
  static std::vector<int> Selected() {
    std::vector<int> out;
    for (std::size_t i = 1; i <= GlobalModel().ElementCount(); ++i)
      if (GlobalModel().Elements[i].Selected) out.push_back(static_cast<int>(i));
    return out;
  }

  TfrmMain main_;
};

TEST_F(ModelViewWindow, RedrawAndViewsOnTheMainWindow) {
  DrawingView* view = main_.modelView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->objectName(), "VDRAW41");
  EXPECT_EQ(main_.centralWidget(), view);
  EXPECT_EQ(view->document(), &main_.modelDocument());
  EXPECT_EQ(GlobalModel().ElementEntityCount, 6);
  EXPECT_EQ(view->scene().size(), 6u);
  const QString head = QString::fromStdString(MainWindowCaption());
  EXPECT_EQ(main_.windowTitle(), head + "- 3D");
  EXPECT_EQ(main_.hintText(), "Sẵn sàng");  // the wait text goes when the view is shown
  EXPECT_EQ(main_.viewProgress()->value(), 0);
  GlobalModel().ViewRangeFrom = GlobalModel().ViewRangeTo = 0;
  main_.action("BtZoomXZ")->trigger();
  EXPECT_EQ(main_.windowTitle(), head + "- Xem XZ  0.00 trục A");
  EXPECT_EQ(GlobalModel().ViewPlane, kViewXZ);
  // The level steps walk the Y lines of the XZ view.
  main_.action("btUp")->trigger();
  EXPECT_EQ(main_.windowTitle(), head + "- Xem XZ  5.00 trục B");
  main_.action("btUp")->trigger();  // at the last line: nothing
  EXPECT_EQ(main_.windowTitle(), head + "- Xem XZ  5.00 trục B");
  // Display parameters: names on, a text height that is no number.
  WhenModalShown<TfrmThamSo>([](TfrmThamSo* d) {
    // The names box is usable while bars are displayed: the first click turns the bars off and
    // disables it, the second brings it back before it is checked.
    auto* bars = d->findChild<QCheckBox*>("chHThiThanh");
    auto* names = d->findChild<QCheckBox*>("chTenthanh");
    EXPECT_TRUE(names->isEnabled());
    bars->click();
    EXPECT_FALSE(names->isEnabled());
    bars->click();
    names->setChecked(true);
    d->findChild<QLineEdit*>("edFontHeight")->setText("abc");
    d->findChild<QPushButton*>("SpeedButton1")->click();
  });
  // Starts at 400 so that the 250 expected below shows that the entry abc was replaced by 250, not
  // ignored in favour of the old height.
  GlobalModel().ViewFontHeight = 400;
  main_.action("MnXem_Doituong")->trigger();
  EXPECT_EQ(GlobalModel().ViewFontHeight, 250);
  EXPECT_EQ(GlobalModel().BarDisplay[0], 1);
  EXPECT_EQ(main_.modelDocument().Count(), 6 + 5);  // the bar names came
  EXPECT_EQ(main_.windowTitle(), head + "- 3D");
}

TEST_F(ModelViewWindow, RegionCommandHidesAndWholeModelShowsAgain) {
  WhenModalShown<TfrmView>([](TfrmView* d) {
    EXPECT_TRUE(d->findChild<QRadioButton*>("chXY")->isChecked());
    auto* from = d->findChild<QComboBox*>("cbvt1");
    auto* to = d->findChild<QComboBox*>("cbvt2");
    ASSERT_EQ(from->count(), 3);
    EXPECT_EQ(from->itemText(1), "3");
    EXPECT_EQ(from->currentText(), "0");
    from->setEditText("3");
    EXPECT_EQ(to->currentText(), "0");  // the to box keeps its value
    to->setEditText("3");
    d->accept();
  });
  main_.action("btVung")->trigger();
  // A range from 3 to 3 keeps what lies entirely at that level, beam 4 and the slab. Columns 1 to
  // 3 touch level 3 with one end, so they are hidden along with beam 5 at 6.
  EXPECT_EQ(Hidden(), (std::vector<int>{1, 1, 1, 0, 1, 0}));
  EXPECT_EQ(GlobalModel().ElementEntityCount, 2);
  EXPECT_TRUE(main_.windowTitle().endsWith("- Xem XY  3.00 -> 3.00"));
  // Picking every figure of the region selects only the beam that is shown.
  main_.action("MnChon_Chon_TC")->trigger();
  EXPECT_EQ(Selected(), (std::vector<int>{4}));
  main_.action("MnXem_TC")->trigger();
  EXPECT_EQ(Hidden(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GlobalModel().ElementEntityCount, 6);
  EXPECT_TRUE(main_.windowTitle().endsWith("- 3D"));
  EXPECT_EQ(Selected(), (std::vector<int>{4}));  // the flags outlive the redraw
}

TEST_F(ModelViewWindow, RegionDialogRefusesAPositionThatIsNoNumber) {
  ScopedNoticeRecorder notices;
  bool stayedOpen = false;
  WhenModalShown<TfrmView>([&stayedOpen, &notices](TfrmView* d) {
    auto* from = d->findChild<QComboBox*>("cbvt1");
    from->setEditText("ba");
    d->findChild<QPushButton*>("SpeedButton1")->click();
    stayedOpen = d->isVisible();
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Sai kiểu dữ liệu vị trí từ."});
    // The whole model needs no range.
    d->findChild<QCheckBox*>("chViewAll")->setChecked(true);
    d->findChild<QPushButton*>("SpeedButton1")->click();
  });
  // Both values are preset to tell two effects apart: showing the whole model clears the flag of
  // bar 1, while the stored range keeps its 7.
  GlobalModel().Elements[1].HiddenByRegion = 1;
  GlobalModel().ViewRangeFrom = 7;
  main_.MnXem_VungClick();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(GlobalModel().ViewRangeFrom, 7);
  EXPECT_EQ(Hidden(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(ModelViewWindow, RegionDialogChoosesByAxisLabelAndByClick) {
  TfrmView d(GlobalModel());
  auto* from = d.findChild<QComboBox*>("cbvt1");
  auto* to = d.findChild<QComboBox*>("cbvt2");
  auto* axes = d.findChild<QComboBox*>("cbTruc");
  // Two X lines and two Y lines; the empty entries at index 0 are not offered, so index 1 is axis
  // 2 at x = 6.
  ASSERT_EQ(axes->count(), 4);
  d.findChild<QCheckBox*>("chViewAll")->setChecked(true);
  // An X line's label switches to YZ and takes its coordinate.
  axes->setCurrentIndex(1);
  // setCurrentIndex does not emit textActivated, which Qt keeps for a choice by the user, so the
  // signal is sent by hand.
  emit axes->textActivated(axes->currentText());
  EXPECT_EQ(d.plane(), kViewYZ);
  EXPECT_FALSE(d.viewAll());
  EXPECT_EQ(from->currentText(), "6");
  EXPECT_EQ(to->currentText(), "6");
  // A click on the dot of the joint at level 3 in the XY preview.
  d.findChild<QRadioButton*>("chXY")->click();
  EXPECT_EQ(from->currentText(), "0");
  // Preview coordinates are in millimetres. The click lands 30 and 10 beside the joint at (6000,
  // 3000), so the nearby dot is taken and the range becomes 3 to 3.
  d.clickPreview(6030, 2990);
  EXPECT_EQ(from->currentText(), "3");
  EXPECT_EQ(to->currentText(), "3");
  int chosen = 0;
  for (const CadEntity& e : d.previewDocument().Entities())
    if (e.kind == CadKind::Line && e.lineProperty2 == 0) {
      ++chosen;
      EXPECT_EQ(e.p1.y, 3000);
    }
  EXPECT_EQ(chosen, 1);
  // A click between the dots changes nothing.
  d.clickPreview(3000, 3000);
  EXPECT_EQ(from->currentText(), "3");
}

TEST_F(ModelViewWindow, SelectByNameRefusesAStepOfZero) {
  ScopedNoticeRecorder notices;
  bool stayedOpen = false;
  WhenModalShown<TfrmChonTen>([&stayedOpen](TfrmChonTen* d) {
    auto* first = d->findChild<QLineEdit*>("edTenbd");
    auto* last = d->findChild<QLineEdit*>("edTenkt");
    auto* step = d->findChild<QLineEdit*>("edTenbn");
    EXPECT_EQ(step->text(), "1");
    first->setText("2");
    EXPECT_EQ(last->text(), "2");  // follows the first number
    // Has to come after the first number is entered, as that entry overwrites this box.
    last->setText("5");
    step->setText("0");
    d->findChild<QPushButton*>("SpeedButton1")->click();
    stayedOpen = d->isVisible();
    step->setText("3");
    d->findChild<QPushButton*>("SpeedButton1")->click();
  });
  main_.action("MnChon_Chon_Ten")->trigger();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Sai kiểu dữ liệu bước nhảy."});
  EXPECT_EQ(Selected(), (std::vector<int>{2, 5}));
  // Cancel changes nothing.
  WhenModalShown<TfrmChonTen>([](TfrmChonTen* d) {
    d->findChild<QLineEdit*>("edTenbd")->setText("1");
    d->reject();
  });
  main_.action("MnChon_HuyChon_Ten")->trigger();
  EXPECT_EQ(Selected(), (std::vector<int>{2, 5}));
}

TEST_F(ModelViewWindow, PickingByWindowSelectsTheBarsInside) {
  DrawingView* view = main_.modelView();
  // The slab starts out selected so that the 0 checked after the pick shows that its flag was
  // cleared on the way.
  GlobalModel().Shells[1].Selected = 1;
  main_.MnChon_Chon_TCTamClick();
  // The command waits for picks in the view, so the window over the whole view and the Return that
  // ends the picking are delivered from its event loop.
  QTimer::singleShot(0, [view] {
    view->selectWindow(view->rect(), false);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
  });
  main_.action("btChonThanh")->trigger();
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(GlobalModel().Shells[1].Selected, 0);
  EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);
  // Drawing positions count from 0, so 0 to 4 are bars 1 to 5, drawn in colour 3 while selected,
  // and 5 is the slab, in colour 1.
  for (int p = 0; p < 5; ++p) EXPECT_EQ(main_.modelDocument().At(p).color, 3);
  EXPECT_EQ(main_.modelDocument().At(5).color, 1);
  // Invert, then the vertical bars only.
  main_.action("MnChon_Chon_Dao")->trigger();
  EXPECT_TRUE(Selected().empty());
  main_.action("btChonZ")->trigger();
  EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
  main_.action("btHuychonThanh")->trigger();
  EXPECT_TRUE(Selected().empty());
}

// The distance command measures in the plane of the view it runs in. The
// frame is drawn in millimetres; the dimension reads in the model's metres.
TEST_F(ModelViewWindow, DistanceIsMeasuredInThePlaneOfTheView) {
  DrawingView* view = main_.modelView();
  struct Case {
    const char* view;
    CadPoint from, to;  // joints, in drawing millimetres
    const char* reads;
  } cases[] = {
      {"BtZoomXZ", {0, 0, 0}, {0, 0, 3000}, "3"},        // a column 3 m high
      {"BtZoomXZ", {0, 0, 0}, {6000, 5000, 3000}, "6.71"},  // hypot(6, 3): y is not seen
      {"BtZoomXY", {6000, 0, 3000}, {6000, 5000, 3000}, "5"},
      {"BtZoomYZ", {6000, 0, 0}, {6000, 5000, 3000}, "5.83"},  // hypot(5, 3)
      {"BtZoom3D", {0, 0, 0}, {6000, 5000, 3000}, "8.37"},     // sqrt(36 + 25 + 9) in space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.reads);
    // Redrawing gives each case a drawing without the dimension of the case before, which the
    // count of exactly one below relies on.
    main_.Ve();
    main_.action(c.view)->trigger();
    view->resize(800, 500);
    view->zoomExtents();
    QTimer::singleShot(0, [view, &c] {
      // The third click places the dimension line. It is moved 700 in both x and y from the
      // midpoint, for instance to (700, 700, 1500) for the first column, so that the shift can be
      // seen whether the view shows x, y or both.
      const CadPoint beside{(c.from.x + c.to.x) / 2 + 700, (c.from.y + c.to.y) / 2 + 700, (c.from.z + c.to.z) / 2};
      for (const CadPoint& p : {c.from, c.to, beside}) {
        const CadScreenPoint at = view->camera().ToScreen(p);
        const QPointF local(at.x, at.y);
        QMouseEvent press(QEvent::MouseButtonPress, local, view->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
      }
    });
    main_.action("btDoKCC")->trigger();
    const CadDocument& doc = main_.modelDocument();
    std::vector<const CadEntity*> dimensions;
    for (const CadEntity& e : doc.Entities())
      if (e.kind == CadKind::Dimension) dimensions.push_back(&e);
    ASSERT_EQ(dimensions.size(), 1u);
    // The text is in metres, with at most two decimals here: 3000 mm reads 3, and sqrt(45) = 6.708
    // reads 6.71.
    EXPECT_EQ(DimensionText(*dimensions[0], &doc), c.reads);
    EXPECT_EQ(dimensions[0]->layer, "VnArialH");
    EXPECT_EQ(dimensions[0]->dimStyle, "DIM11");
  }
}

}  // namespace
}  // namespace zeb
