// A control character pasted into a grid cell stays in that cell: the range
// row keeps its other cells, and the run refuses the text in the error box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/window_fixture.h"

namespace {

class GridCellPasteTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {
 protected:
  // Opens the cell's editor with a double click, pastes over its text with
  // Ctrl+A, Ctrl+V and commits with Enter.
  void pasteInto(QTableView* view, int row, int column, const QString& text) {
    QApplication::clipboard()->setText(text);
    const QPoint centre = view->visualRect(view->model()->index(row, column)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    QWidget* editor = window->focusWidget();
    ASSERT_TRUE(editor && view->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(qobject_cast<QLineEdit*>(editor)->text(), text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
};

TEST_F(GridCellPasteTest, AUnitSeparatorInTheDiameterMinimumIsRefusedByTheRun) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  const QString pasted = QStringLiteral("10\x1f" "20");
  pasteInto(ranges, 0, 1, pasted);
  EXPECT_EQ(cellText(ranges, 0, 1), pasted);
  EXPECT_EQ(cellText(ranges, 0, 2), "2000");
  EXPECT_EQ(cellText(ranges, 0, 3), "500");
  EXPECT_EQ(cellText(ranges, 1, 1), "1.0d");

  click("cbt_YHcompute");
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0], "\"10\\x1F20\" 不是有效的数字");
  EXPECT_EQ(raw->model()->rowCount(), 0);
}

}  // namespace
