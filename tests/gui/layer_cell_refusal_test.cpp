// A cell of a rock layer grid that holds no number, or a number beyond what
// a double holds, is refused with its column's message for wrong data; only
// a number below 0 is told that it is below 0. Every numeric column of the
// five windows with such a grid, each in a mode that reads it, typed into
// (and pasted into) as a user does; the status label says why in red and no
// pile is added to the sheets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <utility>
#include <vector>

#include "tests/support/form_driver.h"
#include "tests/support/registered_window_fixture.h"

namespace {

struct LayerColumn {
  int column;
  // The lists set to an item first, so that the column shows and is read.
  std::vector<std::pair<const char*, int>> choices;
  const char* wrong;      // what a text that is no number is told
  const char* belowZero;  // what a number below 0 is told
  // A label whose double click unlocks the lists, where they are locked.
  const char* unlock = nullptr;
};

struct LayerGrid {
  const char* window;
  const char* grid;
  std::vector<LayerColumn> columns;
};

// The strength, integrity index and typed coefficient columns have one
// message for every value they refuse.
const LayerGrid kGrids[] = {
    {"TZKW_FRM_GBZJ3",
     "StringGrid_GBZJ3",
     {
         {1, {}, "第1层岩石嵌岩深度数据有错", "第1层岩石嵌岩深度<0"},
         {2, {}, "第1层岩石单轴抗压强度值错", "第1层岩石单轴抗压强度值错"},
         {3, {{"cbb_chezhuxishu", 0}}, "第1层岩石人工指定的侧阻系数数据有错", "第1层岩石人工指定的侧阻系数小于0"},
         {4, {{"cbb_chezhuxishu", 0}}, "第1层岩石人工指定的端阻系数数据有错", "第1层岩石人工指定的端阻系数小于0"},
     }},
    {"TZKW_FRM_GBKC1",
     "StringGrid_KC1",
     {
         {1, {}, "第1层岩石嵌岩深度数据有错", "第1层岩石嵌岩深度<0"},
         {4, {{"cbb_chazhiyiju", 2}}, "第1层岩体完整性指数有错", "第1层岩体完整性指数有错", "lb_chazhiyiju"},
         {5, {}, "岩石单轴抗压强度值错", "岩石单轴抗压强度值错"},
         {6, {{"cbb_chezhuduanzhuquzhi", 0}}, "第1层岩石端阻qpk数据有错", "第1层岩石端阻qpk<0"},
         {7, {{"cbb_chezhuduanzhuquzhi", 0}}, "第1层岩石侧阻qsrk数据有错", "第1层岩石侧阻qsrk<0"},
     }},
    {"TZKW_FRM_GQJC1",
     "StringGrid_YC1",
     {
         {1, {}, "第1层岩石嵌岩深度数据有错", "第1层岩石嵌岩深度<0"},
         {4, {{"cbb_chazhiyiju", 1}}, "第1层岩体完整性指数有错", "第1层岩体完整性指数有错"},
         {5, {}, "第1层岩石单轴抗压强度值错", "第1层岩石单轴抗压强度值错"},
         {6, {{"cbb_chezhuxishu", 0}}, "第1层岩石端阻系数c1有错", "第1层岩石端阻系数c1有错"},
         {7, {{"cbb_chezhuxishu", 0}}, "第1层岩石侧阻系数c2有错", "第1层岩石侧阻系数c2有错"},
     }},
    {"TZKW_FRM_GZZJ2",
     "StringGrid_QB2",
     {
         {1, {}, "第1层岩石嵌岩深度数据有错", "第1层岩石嵌岩深度<0"},
         {4, {{"cbb_wanzhengchengdu", 1}}, "第1层岩体完整性指数有错", "第1层岩体完整性指数有错"},
         {5, {}, "第1层岩石单轴抗压强度值错", "第1层岩石单轴抗压强度值错"},
         {6, {{"cbb_chezhuxishu", 0}}, "第1层岩石端阻系数C1有错", "第1层岩石端阻系数C1有错"},
         {7, {{"cbb_chezhuxishu", 0}}, "第1层岩石侧阻系数C2有错", "第1层岩石侧阻系数C2有错"},
         {10, {{"cbb_qiangduzhi", 0}}, "第1层岩石端阻qpk数据有错", "第1层岩石端阻qpk<0"},
         {11, {{"cbb_qiangduzhi", 0}}, "第1层岩石侧阻qsrk数据有错", "第1层岩石侧阻qsrk<0"},
     }},
    {"TZKW_FRM_GDJC1",
     "StringGrid_QB2",
     {
         {1, {}, "第1层岩石嵌岩深度数据有错", "第1层岩石嵌岩深度<0"},
         {4, {{"cbb_wanzhengchengdu", 1}}, "第1层岩体完整性指数有错", "第1层岩体完整性指数有错"},
         {5, {}, "岩石单轴抗压强度值错", "岩石单轴抗压强度值错"},
         {6, {{"cbb_chezhuxishu", 0}}, "第1层岩石端阻系数C1有错", "第1层岩石端阻系数C1有错"},
         {7, {{"cbb_chezhuxishu", 0}}, "第1层岩石侧阻系数C2有错", "第1层岩石侧阻系数C2有错"},
         {10, {{"cbb_qiangduzhi", 0}}, "第1层岩石端阻qpk数据有错", "第1层岩石端阻qpk<0"},
         {11, {{"cbb_qiangduzhi", 0}}, "第1层岩石侧阻qsrk数据有错", "第1层岩石侧阻qsrk<0"},
     }},
};

struct CellText {
  QString text;
  bool pasted;  // a text a user pastes rather than types
};

// Texts that are no number, and numbers beyond what a double holds or an
// input carries, above and below 0.
const std::vector<CellText>& WrongTexts() {
  static const std::vector<CellText> texts = {
      {QStringLiteral("abc"), false},
      {QStringLiteral("0.5,5"), false},
      {QString::fromUtf16(u"\uFF11.\uFF10\uFF10"), false},  // full-width digits
      {QStringLiteral("1.00 1.00"), false},
      {QStringLiteral("1e999"), false},
      {QStringLiteral("-1e999"), false},
      {QStringLiteral("1e-400"), false},
      {QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"), true},
      {QStringLiteral("1e308"), false},
  };
  return texts;
}

const std::vector<CellText>& BelowZeroTexts() {
  static const std::vector<CellText> texts = {{QStringLiteral("-1"), false}, {QStringLiteral("-1e60"), false}};
  return texts;
}

class LayerCellRefusalTest : public vk::test::RegisteredWindowTest, public vk::test::FormDriver {
 protected:
  void SetUp() override {
    RegisteredWindowTest::SetUp();
    setRoot(window);
  }

  // Opens the cell's editor with a double click, types or pastes `t` over
  // what it held and commits with Enter.
  void enterCell(QTableView* view, int column, const CellText& t) {
    QWidget* editor = vk::test::openCell(view, 0, column);
    auto* le = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(le, nullptr) << "no cell editor in column " << column;
    QTest::keyClick(le, Qt::Key_A, Qt::ControlModifier);
    if (t.pasted) {
      QApplication::clipboard()->setText(t.text);
      QTest::keyClick(le, Qt::Key_V, Qt::ControlModifier);
    } else {
      vk::test::detail::keysInto(le, t.text);
    }
    QTest::keyClick(le, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  QString sheets() const {
    return w<QPlainTextEdit>("meo_jisuanjieguo_Doc")->toPlainText() + QChar('\n') +
           w<QPlainTextEdit>("meo_jisuanjieguo_Xls")->toPlainText();
  }

  // Computes as the user does: whether a pile was added to the sheets.
  bool computed(const std::string& where) {
    auto* compute = w<QPushButton>("cbt_compute");
    EXPECT_TRUE(compute->isVisible() && compute->isEnabled()) << where << ": no calculation offered";
    const QString before = sheets();
    click("cbt_compute");
    return sheets() != before;
  }

  void doubleClick(const char* label) {
    auto* l = w<QLabel>(label);
    QTest::mouseDClick(l, Qt::LeftButton, {}, l->rect().center());
  }

  // Computes and expects the refusal `message` in red, no pile and no error box.
  void expectRefused(const std::string& where, const char* message) {
    EXPECT_FALSE(computed(where)) << where;
    EXPECT_EQ(text("lb_shuoming").toStdString(), message) << where;
    EXPECT_EQ(colour("lb_shuoming"), QColor(Qt::red)) << where;
    EXPECT_TRUE(dialogs.errors.empty()) << where << ": error box \"" << dialogs.errors.front() << '"';
    dialogs.errors.clear();
  }
};

TEST_P(LayerCellRefusalTest, EveryNumericColumnTellsWrongDataFromANumberBelowZero) {
  const LayerGrid* entry = nullptr;
  for (const LayerGrid& g : kGrids)
    if (GetParam() == QString::fromUtf8(g.window)) entry = &g;
  ASSERT_NE(entry, nullptr);
  auto* view = w<QTableView>(entry->grid);
  ASSERT_NE(view, nullptr);
  const QChar nextLine(0x0085);
  for (const LayerColumn& c : entry->columns) {
    const std::string column = std::string(entry->grid) + " column " + std::to_string(c.column);
    if (c.unlock) doubleClick(c.unlock);
    std::vector<std::pair<const char*, int>> opened;
    for (const auto& [list, item] : c.choices) {
      opened.emplace_back(list, w<QComboBox>(list)->currentIndex());
      choose(list, item);
    }
    ASSERT_FALSE(view->isColumnHidden(c.column)) << column;
    const QString own = cellText(view, 0, c.column);

    for (const CellText& t : WrongTexts()) {
      const std::string where = column + " = \"" + t.text.left(24).toStdString() + '"';
      enterCell(view, c.column, t);
      EXPECT_EQ(cellText(view, 0, c.column), t.text) << where;
      expectRefused(where, c.wrong);
    }
    for (const CellText& t : BelowZeroTexts()) {
      const std::string where = column + " = \"" + t.text.toStdString() + '"';
      enterCell(view, c.column, t);
      expectRefused(where, c.belowZero);
    }
    // A next line pasted between two numbers keeps them apart, and the two
    // are no number; pasted after one, it goes and the number is read: in
    // this mode the column's own number makes a pile.
    enterCell(view, c.column, {own + nextLine + own, true});
    EXPECT_EQ(cellText(view, 0, c.column), own + ' ' + own) << column;
    expectRefused(column + " = own, next line, own", c.wrong);
    enterCell(view, c.column, {own + nextLine, true});
    EXPECT_EQ(cellText(view, 0, c.column), own) << column;
    EXPECT_TRUE(computed(column)) << column << " = own, next line: " << text("lb_shuoming").toStdString();

    for (const auto& [list, item] : opened) choose(list, item);
    if (c.unlock) doubleClick(c.unlock);
  }
}

std::vector<QString> LayerGridWindows() {
  std::vector<QString> names;
  for (const LayerGrid& g : kGrids) names.push_back(QString::fromUtf8(g.window));
  return names;
}

INSTANTIATE_TEST_SUITE_P(LayerGrids, LayerCellRefusalTest, ::testing::ValuesIn(LayerGridWindows()),
                         vk::test::WindowParamName{});

}  // namespace
