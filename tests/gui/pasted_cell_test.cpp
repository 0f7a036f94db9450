// A text pasted into a grid cell with a control character in it (a unit
// separator, a tab, a line end) is refused whole with an error box that
// shows the character; the cell and the rest of its row stay as they were,
// and a run afterwards enumerates the ranges it did before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTableView>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/window_fixture.h"

namespace {

class PastedCellTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {};

TEST_F(PastedCellTest, AControlCharacterIsRefusedWithAnErrorBox) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_TRUE(ranges && raw);
  click("cbt_YHcompute");
  const int rowsBefore = raw->model()->rowCount();
  QStringList row;
  for (int c = 0; c < ranges->model()->columnCount(); ++c) row << cellText(ranges, 0, c);

  const struct {
    QString pasted;
    const char* shown;
  } cases[] = {
      {QStringLiteral("10\x1f"
                      "20"),
       "10\\x1F20"},
      {QStringLiteral("1000\t2000"), "1000\\x092000"},
      {QStringLiteral("800\n"), "800\\x0A"},
  };
  for (const auto& c : cases) {
    dialogs.errors.clear();
    QApplication::clipboard()->setText(c.pasted);
    const QModelIndex at = ranges->model()->index(0, 1);
    const QPoint centre = ranges->visualRect(at).center();
    QTest::mouseClick(ranges->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(ranges->viewport(), Qt::LeftButton, {}, centre);
    QWidget* editor = window->focusWidget();
    ASSERT_TRUE(editor && ranges->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    ASSERT_EQ(dialogs.errors.size(), 1u) << c.shown;
    EXPECT_EQ(dialogs.errors[0], std::string("单元格中不能输入控制字符：\"") + c.shown + "\"");
    for (int col = 0; col < row.size(); ++col)
      EXPECT_EQ(cellText(ranges, 0, col), row[col]) << c.shown << " column " << col;
  }
  click("cbt_YHcompute");
  EXPECT_EQ(raw->model()->rowCount(), rowsBefore);
}

}  // namespace
