// A text pasted into a grid cell with control characters or bidirectional
// marks in it (a unit separator, a tab, a line end, a right-to-left
// override) loses them in the cell editor: the cell takes the rest of the
// text, without an error box, the rest of its row stays as it was, and a run
// afterwards reads the cell as it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/window_fixture.h"

namespace {

class PastedCellTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {};

TEST_F(PastedCellTest, ControlCharactersAreDroppedInTheCellEditor) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  ASSERT_TRUE(ranges && raw);
  click("cbt_YHcompute");
  const int rowsBefore = raw->model()->rowCount();  // d 1000, 1500, 2000
  QStringList row;
  for (int c = 0; c < ranges->model()->columnCount(); ++c) row << cellText(ranges, 0, c);

  const struct {
    QString pasted;
    const char* kept;
  } cases[] = {
      {QStringLiteral("10\x1f"
                      "20"),
       "1020"},
      {QStringLiteral("1000\t2000"), "10002000"},
      {QString::fromUtf16(u"8\u202E00\n"), "800"},
  };
  for (const auto& c : cases) {
    QApplication::clipboard()->setText(c.pasted);
    const QModelIndex at = ranges->model()->index(0, 1);
    const QPoint centre = ranges->visualRect(at).center();
    QTest::mouseClick(ranges->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(ranges->viewport(), Qt::LeftButton, {}, centre);
    QWidget* editor = window->focusWidget();
    ASSERT_TRUE(editor && ranges->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), c.kept);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_TRUE(dialogs.errors.empty()) << c.kept;
    EXPECT_EQ(cellText(ranges, 0, 1), c.kept);
    for (int col = 0; col < row.size(); ++col)
      if (col != 1) {
        EXPECT_EQ(cellText(ranges, 0, col), row[col]) << c.kept << " column " << col;
      }
  }
  // d 800, 1300, 1800.
  click("cbt_YHcompute");
  EXPECT_EQ(raw->model()->rowCount(), rowsBefore);
  EXPECT_EQ(cellText(raw, 0, 1), "800");
}

}  // namespace
