// A text pasted into a grid cell with control characters or bidirectional
// marks in it (a unit separator, a right-to-left override, a line end at its
// end) loses them in the cell editor: the cell takes the rest of the text,
// without an error box, the rest of its row stays as it was, and a run
// afterwards reads the cell as it shows. A tab between two numbers (a row
// pasted from a spreadsheet) keeps them apart, and the run refuses the cell;
// a text longer than a cell takes leaves the cell as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/window_fixture.h"

namespace {

class PastedCellTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {
 protected:
  // Opens the editor of the range cell (row, column) with a double click and
  // pastes `text` over what it holds; returns the editor, still open.
  QLineEdit* pasteIntoCell(QTableView* ranges, int row, int column, const QString& text) {
    QApplication::clipboard()->setText(text);
    const QPoint centre = ranges->visualRect(ranges->model()->index(row, column)).center();
    QTest::mouseClick(ranges->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(ranges->viewport(), Qt::LeftButton, {}, centre);
    auto* editor = qobject_cast<QLineEdit*>(window->focusWidget());
    if (!editor || !ranges->viewport()->isAncestorOf(editor)) return nullptr;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    return editor;
  }
};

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
      {QStringLiteral("1000\t2000"), "1000 2000"},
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

// A row of a spreadsheet pasted into the pile diameter's minimum: the run
// names the cell's text in the error box and makes no row, instead of
// reading 1200, 1800 and 100 as one number of 12001800100.
TEST_F(PastedCellTest, ARowFromASpreadsheetIsRefusedByTheRun) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  QLineEdit* editor = pasteIntoCell(ranges, 0, 1, QStringLiteral("1200\t1800\t100\r\n"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "1200 1800 100");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(cellText(ranges, 0, 1), "1200 1800 100");
  click("cbt_YHcompute");
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0], "\"1200 1800 100\" 不是有效的数字");
  EXPECT_EQ(raw->model()->rowCount(), 0);
}

// A blank that is no space pasted after a number: the error box names it by
// its code, so that "1200" followed by a no-break space does not look like
// "1200 " that should have been read. The zero-width space after it is
// dropped as it is pasted, as it shows nothing.
TEST_F(PastedCellTest, TheErrorBoxNamesABlankThatIsNoSpace) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  QLineEdit* editor = pasteIntoCell(ranges, 0, 1, QString::fromUtf16(u"1200\u00A0\u200B"));
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  click("cbt_YHcompute");
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0], "\"1200\\xA0\" 不是有效的数字");
}

// A minimum of more characters than a cell takes ("000…0001000") leaves the
// cell as it was, says why, and the run goes from the minimum the cell shows;
// cut short, the text read as 0 and stopped the run at d = 0.
TEST_F(PastedCellTest, ATextLongerThanACellTakesLeavesTheCellAsItWas) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  const QString minimum = cellText(ranges, 0, 1);
  ASSERT_EQ(minimum, "1000");
  QLineEdit* editor = pasteIntoCell(ranges, 0, 1, QString(40000, QLatin1Char('0')) + QStringLiteral("1000"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), minimum);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(cellText(ranges, 0, 1), minimum);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(QString::fromStdString(dialogs.errors[0]),
            QString::fromUtf8("文本过长（40004 个字符），输入框最多可容纳 32767 个字符，未被接受；输入框保留原来的内容"));
  dialogs.errors.clear();
  click("cbt_YHcompute");
  EXPECT_TRUE(dialogs.errors.empty());
  ASSERT_GT(raw->model()->rowCount(), 0);
  EXPECT_EQ(cellText(raw, 0, 1), "1000");
  EXPECT_EQ(w<QLabel>("lb_YHxingxi")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// A text that reaches a cell without its editor (another editor's commit)
// is taken as the editor would take it: separated at a tab, the C1 control
// dropped, or not at all when too long.
TEST_F(PastedCellTest, ATextCommittedWithoutTheCellEditorIsFilteredTheSame) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  QAbstractItemModel* m = ranges->model();
  const QModelIndex at = m->index(0, 1);
  m->setData(at, QString::fromUtf16(u"1200\u0085\t1800\n"), Qt::EditRole);
  EXPECT_EQ(cellText(ranges, 0, 1), "1200 1800");
  m->setData(at, QString(32768, QLatin1Char('7')), Qt::EditRole);
  QCoreApplication::processEvents();
  EXPECT_EQ(cellText(ranges, 0, 1), "1200 1800");
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_NE(dialogs.errors[0].find("32768 个字符"), std::string::npos) << dialogs.errors[0];
}

}  // namespace
