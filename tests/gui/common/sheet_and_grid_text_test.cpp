// Texts the user must read whole: the lines of the text sheet at its
// default font size, and the pile numbers of a large run in the result grid.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTableView>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_facts.h"
#include "tests/support/window_fixture.h"

namespace {

// Whether a cell of `view` shows `text` whole, not cut short with "…".
bool cellShowsWhole(const QTableView* view, int column, const QString& text) {
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const int room = view->columnWidth(column) - 2 * margin - 1;
  return QFontMetrics(view->font()).elidedText(text, Qt::ElideRight, room) == text;
}

class Gbzj1PileNumberTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {};

// A run of more than 100 000 combinations numbers its piles with six
// digits: the number column is wide enough to show them whole, and never
// narrower than the form's width.
TEST_F(Gbzj1PileNumberTest, PileNumbersOfALargeRunShowWhole) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* raw = w<QTableView>("Grid2_Youhuajieguo");
  const int formWidth = raw->columnWidth(0);
  // d 1000 … 2000 by 1, frk 30 … 50 by 4: 1001 · 3 · 6 · 2 · 3 piles.
  vk::test::typeIntoCells(ranges, 0, 3, {"1"});
  vk::test::typeIntoCells(ranges, 2, 3, {"4"});
  click("cbt_YHcompute");
  const int rows = raw->model()->rowCount();
  ASSERT_EQ(rows, 108108);
  for (int row : {0, rows / 2, rows - 1}) {
    const QString number = cellText(raw, row, 0);
    ASSERT_EQ(number.size(), 9) << number.toStdString();
    EXPECT_TRUE(cellShowsWhole(raw, 0, number)) << number.toStdString() << " in " << raw->columnWidth(0);
  }
  raw->scrollToBottom();
  shoot("gbzj1_large_run_numbers.png");

  // A small run again: back to the form's width.
  vk::test::typeIntoCells(ranges, 0, 3, {"500"});
  vk::test::typeIntoCells(ranges, 2, 3, {"10"});
  click("cbt_YHcompute");
  ASSERT_EQ(raw->model()->rowCount(), 162);
  EXPECT_EQ(raw->columnWidth(0), formWidth);
}

// Every window's text sheet of its default pile at the default size shows
// each line whole up to its closing rule of "=" (the rule lines are 50
// columns, as wide as the widest value lines).
using TextSheetTest = vk::test::RegisteredWindowTest;

TEST_P(TextSheetTest, TheDefaultTextSheetShowsItsLinesWhole) {
  auto* compute = window->findChild<QPushButton*>("cbt_compute");
  auto* view = window->findChild<QPushButton*>("cbt_View");
  auto* slider = window->findChild<QSlider*>("tcb_meoFontSize");
  ASSERT_TRUE(compute && view && slider);
  QTest::mouseClick(compute, Qt::LeftButton);
  ASSERT_FALSE(view->isHidden()) << "no pile with the default inputs";
  QTest::mouseClick(view, Qt::LeftButton);
  auto* memo = window->findChild<QPlainTextEdit*>("meo_jisuanjieguo_Doc");
  ASSERT_TRUE(memo && memo->isVisible());
  ASSERT_EQ(memo->font().pixelSize(), slider->value());
  // A memo narrower than its widest line, by the window's own layout, as its facts say.
  const vk::test::WindowFacts* facts = vk::test::DataOf<vk::test::WindowFacts>(GetParam().toStdString());
  ASSERT_NE(facts, nullptr);
  const bool narrow = facts->memoNarrowerThanItsLines;
  const int room = narrow ? memo->width() - 2 * memo->frameWidth() : memo->viewport()->width();
  const QFontMetrics fm(memo->font());
  int lines = 0;
  for (QString line : memo->toPlainText().split(QLatin1Char('\n'))) {
    while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('='))) line.chop(1);
    EXPECT_LE(fm.horizontalAdvance(line), room) << line.toStdString();
    ++lines;
  }
  EXPECT_GT(lines, 10);
}

VK_FOR_EVERY_REGISTERED_WINDOW(TextSheetTest);

// Columns a line takes in a saved table sheet read in the fixed-width
// Chinese fonts it is written for: one for an ASCII character, two for any
// other (Greek letters among them).
int SheetColumns(const QString& line) {
  int columns = 0;
  for (const uint c : line.toUcs4()) columns += c < 0x80 ? 1 : 2;
  return columns;
}

// Every window's table sheet of its default pile: its title, headers, rules
// and rows are all as wide as its first line, so that each heading stands
// over its column; only the note and the time below the table are shorter.
using TableSheetTest = vk::test::RegisteredWindowTest;

TEST_P(TableSheetTest, EveryLineOfTheDefaultTableIsAsWideAsItsTitle) {
  auto* compute = window->findChild<QPushButton*>("cbt_compute");
  ASSERT_TRUE(compute);
  QTest::mouseClick(compute, Qt::LeftButton);
  auto* table = window->findChild<QPlainTextEdit*>("meo_jisuanjieguo_Xls");
  ASSERT_TRUE(table);
  const QStringList lines = table->toPlainText().split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 6);
  const int width = SheetColumns(lines.front());
  int rows = 0;
  for (const QString& line : lines) {
    if (line.isEmpty() || line.trimmed().startsWith(QStringLiteral("注")) ||
        line.startsWith(QStringLiteral("计算时间")))
      continue;
    EXPECT_EQ(SheetColumns(line), width) << line.toStdString();
    ++rows;
  }
  EXPECT_GE(rows, 6);
}

VK_FOR_EVERY_REGISTERED_WINDOW(TableSheetTest);

}  // namespace
