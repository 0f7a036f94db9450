// The research calculator's real window: its warning panel, a layered
// calculation through the widgets, and pictures of both for a look.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "calc/jgj94/gbzj3.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// What the tests over every window need to know of this one.
const vk::test::Registered<vk::test::WindowFacts> kFacts{"TZKW_FRM_GBZJ3",
                                                         {.form = {370, 920},
                                                          .warningPanel = true,
                                                          .popupClosedByRefusal = true,
                                                          .stop = vk::test::RunStop{"岩石强度", "0"},
    .grids = {{"StringGrid_GBZJ3", {}, {}, "cbt_kuozhanbiaoge", "edt_ddeq"}, vk::test::kRanges}}};

class Gbzj3WindowTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ3> {};

TEST_F(Gbzj3WindowTest, OpensOnTheWarningPanel) {
  EXPECT_EQ(window->windowTitle(), "嵌岩桩承载力计算 (JGJ94-2008)");
  EXPECT_EQ(window->size(), QSize(370, 920));
  EXPECT_FALSE(w<QWidget>("AlertLayer")->isHidden());
  EXPECT_TRUE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_EQ(w<QLabel>("Label3")->text(), "1、非圆形截面桩（椭圆桩、矩形桩）");
  shoot("gbzj3_warning_panel.png");

  click("cbt_tongyi");
  EXPECT_TRUE(w<QWidget>("AlertLayer")->isHidden());
  EXPECT_FALSE(w<QWidget>("MainFormLayer")->isHidden());
  EXPECT_FALSE(w<QPushButton>("cbt_compute")->isHidden());
}

TEST_F(Gbzj3WindowTest, WarningPanelAndOutputLayout) {
  for (const char* item : {"Label3", "Label4", "Label13", "Label14", "Label5", "Label6", "Label7", "Label15", "Label16",
                           "Label17", "Label8", "Label9"})
    EXPECT_EQ(w<QLabel>(item)->width(), 310) << item;
  for (const char* button : {"cbt_tongyi", "cbt_butongyi"}) EXPECT_TRUE(w<QPushButton>(button)->font().bold()) << button;
  EXPECT_EQ(w<QLabel>("lb_guifan1")->geometry(), QRect(8, 180, 360, 31));
}

TEST_F(Gbzj3WindowTest, DisagreeingClosesTheWindow) {
  QPointer<QWidget> guard(window);
  click("cbt_butongyi");
  QTest::qWait(10);
  EXPECT_TRUE(guard.isNull());
  window = nullptr;
}

TEST_F(Gbzj3WindowTest, LayeredRectangleThroughTheWidgets) {
  click("cbt_tongyi");
  choose("cbb_jmlx", 2);
  EXPECT_EQ(w<QLabel>("lb_dd")->text(), "矩形长边尺寸    a (mm)");
  typeInto(w<QComboBox>("cbe_dd"), "800");
  typeInto(w<QComboBox>("cbe_tyzd"), "1200");
  choose("cbb_yanchengshu", 1);
  EXPECT_EQ(w<QTableView>("StringGrid_GBZJ3")->model()->rowCount(), 2);
  // Length and strength of each layer, one Tab apart: from a layer's strength
  // Tab skips the hidden coefficients and the next layer's number.
  auto* layers = w<QTableView>("StringGrid_GBZJ3");
  vk::test::typeIntoCells(layers, 0, 1, {"1.00", "25.00", "2.00", "40"});
  EXPECT_EQ(cellText(layers, 0, 1), "1.00");
  EXPECT_EQ(cellText(layers, 0, 2), "25.00");
  EXPECT_EQ(cellText(layers, 1, 0), "2");
  EXPECT_EQ(cellText(layers, 1, 1), "2.00");
  EXPECT_EQ(cellText(layers, 1, 2), "40");
  click("cbt_kuozhanbiaoge");
  EXPECT_EQ(w<QPushButton>("cbt_kuozhanbiaoge")->text(), "折叠");
  click("cbt_compute");

  EXPECT_EQ(w<QComboBox>("cbe_dd")->currentText(), "1200");
  EXPECT_EQ(w<QComboBox>("cbe_tyzd")->currentText(), "800");
  EXPECT_EQ(w<QLineEdit>("edt_ddeq")->text(), "1106");
  EXPECT_FALSE(w<QLineEdit>("edt_ra")->text().isEmpty());
  EXPECT_EQ(w<QLineEdit>("edt_ra")->palette().color(QPalette::Text), QColor(255, 0, 0));
  auto* grid = w<QTableView>("StringGrid_GBZJ3");
  EXPECT_FALSE(grid->isColumnHidden(17));
  EXPECT_EQ(grid->model()->index(1, 20).data().toString(), "较硬岩");
  EXPECT_FALSE(w<QPushButton>("cbt_View")->isHidden());
  EXPECT_TRUE(dialogs.errors.empty());
  shoot("gbzj3_input_page.png");
}

// A tip reduction factor that is not a number is refused like one outside
// 0 … 1, on typing and again by "计算" (never read as 0).
TEST_F(Gbzj3WindowTest, ATipReductionFactorThatIsNoNumberIsRefused) {
  click("cbt_tongyi");
  QTest::mouseClick(w<QCheckBox>("ckb_chaoguifan"), Qt::LeftButton);
  QTest::mouseClick(w<QCheckBox>("ckb_duanzhuzhejian"), Qt::LeftButton);
  auto* factor = w<QComboBox>("cbe_duanzhuzhejian");
  ASSERT_TRUE(factor->isEnabled());
  for (const char* typed : {"abc", "0.5x", "1.5"}) {
    typeInto(factor, typed);
    EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "端阻折减系数有错") << typed;
    click("cbt_compute");
    EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), "端阻折减系数有错") << typed;
    EXPECT_EQ(w<QLineEdit>("edt_ra")->text(), "") << typed;
    EXPECT_EQ(factor->palette().color(QPalette::Text), QColor(255, 0, 0)) << typed;
  }
  EXPECT_TRUE(dialogs.errors.empty());
  typeInto(factor, "0.50");
  click("cbt_compute");
  EXPECT_FALSE(w<QLineEdit>("edt_ra")->text().isEmpty());
}

// A layer's depth ratio limit follows its strength: 8 up to 15 MPa, 4 above.
// A socket of six diameters is within the limit in soft rock and beyond it
// in harder rock: there its side length is cut to four diameters, and with
// the beyond-code box ticked the result turns from green to red.
TEST_F(Gbzj3WindowTest, TheDepthRatioLimitIsEightInSoftRockAndFourAbove) {
  constexpr int kRatio = 6, kSideLength = 12;
  struct Case {
    const char* frk;
    const char* sideLength;  // with the box not ticked
    const char* result;      // the colour of Ra with the box ticked
  };
  const char *green = "#008000", *red = "#ff0000";
  const Case cases[] = {{"10", "6.00", green}, {"15", "6.00", green}, {"15.5", "4", red}, {"40", "4", red}};
  click("cbt_tongyi");
  ASSERT_EQ(w<QComboBox>("cbe_dd")->currentText(), "1000");
  auto* layers = w<QTableView>("StringGrid_GBZJ3");
  click("cbt_kuozhanbiaoge");
  auto* beyond = w<QCheckBox>("ckb_chaoguifan");
  auto shown = [&](int column) { return cellText(layers, 0, column).toStdString(); };
  auto raColour = [&] { return w<QLineEdit>("edt_ra")->palette().color(QPalette::Text).name().toStdString(); };
  for (const Case& c : cases) {
    vk::test::typeIntoCells(layers, 0, 1, {"6.00", c.frk});
    if (beyond->isChecked()) QTest::mouseClick(beyond, Qt::LeftButton);
    click("cbt_compute");
    ASSERT_EQ(shown(kRatio), "6") << c.frk;
    EXPECT_EQ(shown(kSideLength), c.sideLength) << c.frk;
    EXPECT_EQ(raColour(), green) << c.frk;

    QTest::mouseClick(beyond, Qt::LeftButton);
    ASSERT_TRUE(beyond->isChecked());
    click("cbt_compute");
    EXPECT_EQ(shown(kSideLength), "6.00") << c.frk;
    EXPECT_EQ(raColour(), c.result) << c.frk;
    EXPECT_FALSE(w<QLineEdit>("edt_ra")->text().isEmpty()) << c.frk;
  }
  EXPECT_TRUE(dialogs.errors.empty());
}

// The longest hints take two lines of the status label; both are shown whole.
TEST_F(Gbzj3WindowTest, LongHintsShowBothLinesWhole) {
  click("cbt_tongyi");
  auto* status = w<QLabel>("lb_shuoming");
  auto* layers = w<QComboBox>("cbb_yanchengshu");
  layers->setFocus();
  QTest::keyClick(layers, Qt::Key_Down);
  EXPECT_EQ(status->text(), "提示：规范不支持多层基岩嵌岩桩计算，计算结果仅供研究");
  for (const char* strength : {"cbb_qiangduzhi", "cbb_qiangduquzhi_czljs"}) {
    auto* choice = w<QComboBox>(strength);
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_TRUE(status->text().startsWith("提示：规范未明确支持多层不同强度基岩嵌岩桩")) << strength;
    EXPECT_LE(status->heightForWidth(status->width()), status->height()) << strength;
    EXPECT_GE(QFontInfo(status->font()).pixelSize(), 9) << strength;
  }
  shoot("gbzj3_long_hint.png");
}

// The rock layer grid centres its cells but the remark, keeps the layer
// number in front however the user moves the columns, and the two long lists
// drop down with five and six rows.
TEST_F(Gbzj3WindowTest, RockLayerGridAndListsAsTheUserMeetsThem) {
  click("cbt_tongyi");
  auto* grid = w<QTableView>("StringGrid_GBZJ3");
  EXPECT_EQ(grid->geometry().topLeft(), QPoint(8, 260));
  click("cbt_kuozhanbiaoge");
  for (int c = 0; c < grid->model()->columnCount(); ++c) {
    const int align = grid->model()->index(0, c).data(Qt::TextAlignmentRole).toInt();
    EXPECT_EQ(align == Qt::AlignCenter, c <= 18) << c;
  }

  // Column 1 dragged in front of the layer number: the number stays first.
  dragColumn(grid, 1, -grid->columnWidth(0) - grid->columnWidth(1) / 2);
  EXPECT_EQ(grid->horizontalHeader()->logicalIndex(0), 0);
  EXPECT_EQ(grid->horizontalHeader()->visualIndex(0), 0);
  // Column 0 dragged to the right goes back; other columns may move.
  dragColumn(grid, 0, grid->columnWidth(1) + grid->columnWidth(2));
  EXPECT_EQ(grid->horizontalHeader()->visualIndex(0), 0);
  dragColumn(grid, 2, -grid->columnWidth(1) - grid->columnWidth(2) / 2);
  EXPECT_EQ(grid->horizontalHeader()->visualIndex(2), 1);
  EXPECT_EQ(grid->horizontalHeader()->visualIndex(0), 0);

  struct List {
    const char* name;
    int rows;
  };
  auto* section = w<QComboBox>("cbb_jmlx");  // the method list waits for a non-circular section
  section->setFocus();
  QTest::keyClick(section, Qt::Key_Down);
  for (const List& l : {List{"cbb_yanchengshu", 5}, List{"cbb_deqcheck", 6}}) {
    auto* list = w<QComboBox>(l.name);
    ASSERT_TRUE(list->isEnabled()) << l.name;
    QTest::mouseClick(list, Qt::LeftButton);
    QTest::qWait(10);
    ASSERT_TRUE(list->view()->isVisible()) << l.name;
    QAbstractItemView* view = list->view();
    EXPECT_EQ(view->viewport()->height() / view->sizeHintForRow(0), l.rows) << l.name;
    list->hidePopup();
  }
}

// After "计算" the share column of the rock grid draws each layer's share as a
// bar as long as its share of the cell, not the bare number.
TEST_F(Gbzj3WindowTest, TheShareColumnDrawsABarPerLayer) {
  click("cbt_tongyi");
  choose("cbb_yanchengshu", 2);
  auto* layers = w<QTableView>("StringGrid_GBZJ3");
  vk::test::typeIntoCells(layers, 0, 1, {"1.00", "25", "1.50", "40", "2.00", "60"});
  click("cbt_kuozhanbiaoge");
  click("cbt_compute");
  constexpr int kShare = 19;
  ASSERT_FALSE(layers->isColumnHidden(kShare));
  // The user goes to the last column of the first layer and one back, then
  // down the layers; the view scrolls each cell into sight.
  QTest::qWait(10);
  QTest::mouseClick(layers->viewport(), Qt::LeftButton, {}, layers->visualRect(layers->model()->index(0, 0)).center());
  QTest::keyClick(layers->viewport(), Qt::Key_End);
  QTest::keyClick(layers->viewport(), Qt::Key_Left);
  const QColor bar(0x1E, 0x90, 0xFF);
  for (int r = 0; r < 3; ++r) {
    if (r > 0) QTest::keyClick(layers->viewport(), Qt::Key_Down);
    QTest::qWait(10);
    ASSERT_EQ(layers->currentIndex(), layers->model()->index(r, kShare));
    const double share = cellText(layers, r, kShare).toDouble();
    ASSERT_GT(share, 0) << r;
    const QRect cell = layers->visualRect(layers->model()->index(r, kShare));
    ASSERT_TRUE(layers->viewport()->rect().contains(cell)) << r;
    // The filled part runs along the middle line of the cell from its left.
    const QImage seen = layers->viewport()->grab().toImage();
    int filled = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (seen.pixelColor(x, cell.center().y()) == bar) ++filled;
    EXPECT_NEAR(filled, share / 100 * (cell.width() - 7), 2) << r;
  }
  shoot("gbzj3_share_bars.png");
}

}  // namespace
