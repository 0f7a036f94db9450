// Hostile numbers typed into every input of every registered calculator
// window: sizes, strengths, depths and factors so large or so small that a
// result would overflow, underflow to nonsense or become NaN. Whatever the
// window does with them, no field, label, grid cell or sheet ever shows
// "INF" or "NAN"; a refused value is refused by its own input (the status
// message shows and that input turns red). A window registered later is
// covered without a line here.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <functional>
#include <utility>

#include "calc/common/controls.h"
#include "tests/support/registered_window_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

class HostileInputTest : public vk::test::RegisteredWindowTest {
 protected:
  // Every text the user can see anywhere in the window, hidden pages included,
  // that reads as infinity or not-a-number; of the sheets only the lines that
  // are not in `seenLines` (what they held before).
  std::vector<std::string> nonFiniteTexts(const QSet<QString>& seenLines = {}) const {
    static const QRegularExpression bad("(?<![A-Za-z])(inf|nan)", QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> found;
    auto look = [&](const QObject* w, const QString& text) {
      if (bad.match(text).hasMatch())
        found.push_back(w->objectName().toStdString() + ": " + text.simplified().left(100).toStdString());
    };
    for (auto* e : window->findChildren<QLineEdit*>()) look(e, e->text());
    for (auto* l : window->findChildren<QLabel*>()) look(l, l->text());
    for (auto* c : window->findChildren<QComboBox*>()) look(c, c->currentText());
    for (auto* m : window->findChildren<QPlainTextEdit*>())
      for (const QString& line : m->toPlainText().split(QLatin1Char('\n')))
        if (!seenLines.contains(line)) look(m, line);
    for (auto* v : window->findChildren<QTableView*>()) {
      const QAbstractItemModel* model = v->model();
      if (!model) continue;
      for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
          if (const QString text = model->index(r, c).data().toString(); bad.match(text).hasMatch())
            look(v, QStringLiteral("row %1 column %2: %3").arg(r).arg(c).arg(text));
    }
    return found;
  }
};

bool isNumber(const QString& text) {
  bool ok = false;
  text.trimmed().toDouble(&ok);
  return ok;
}

// The letter of a socket depth typed as a multiple ("1.5d"), when the input
// offers such items; 0 otherwise.
QChar depthLetter(QComboBox* cb) {
  static const QRegularExpression multiple("^[0-9.]+([a-z])$");
  for (int i = 0; cb && i < cb->count(); ++i)
    if (auto m = multiple.match(cb->itemText(i)); m.hasMatch()) return m.captured(1)[0];
  return {};
}

const QStringList kHostile = {"1e308", "1e200", "1e154", "1e-300", "4.9e-324"};

TEST_P(HostileInputTest, NoInputMakesAResultInfiniteOrNotANumber) {
  auto* compute = window->findChild<QPushButton*>("cbt_compute");
  auto* message = window->findChild<QLabel*>("lb_shuoming");
  ASSERT_TRUE(compute && message);
  auto* sheet = window->findChild<QPlainTextEdit*>("meo_jisuanjieguo_Doc");
  ASSERT_TRUE(sheet);

  // Every section type and every radio button choice shows its own inputs.
  std::vector<std::pair<std::string, std::function<void()>>> modes = {{"as opened", [] {}}};
  if (auto* type = window->findChild<QComboBox*>("cbb_jmlx"); type && type->isVisible())
    for (int i = 1; i < type->count(); ++i)
      modes.emplace_back(type->itemText(i).toStdString(), [type, i] {
        type->setCurrentIndex(i);
        emit type->activated(i);
      });
  for (auto* radio : window->findChildren<QRadioButton*>())
    if (radio->isVisible() && radio->isEnabled())
      modes.emplace_back(radio->objectName().toStdString(),
                         [radio] { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2)); });

  int refused = 0, computed = 0;
  for (const auto& [mode, choose] : modes) {
    choose();
    // The numeric inputs the input page shows now.
    struct Input {
      QWidget* widget;
      QString original;
      QChar letter;
    };
    std::vector<Input> inputs;
    for (auto* le : window->findChildren<QLineEdit*>()) {
      if (!le->isVisible() || le->isReadOnly() || !le->isEnabled()) continue;
      if (qobject_cast<QTableView*>(le->parentWidget()) || le->parentWidget()->inherits("QTableView")) continue;
      auto* cb = qobject_cast<QComboBox*>(le->parentWidget());
      const QString text = le->text();
      const QChar letter = depthLetter(cb);
      if (!isNumber(text) && letter.isNull() && !text.isEmpty()) continue;
      inputs.push_back({cb ? static_cast<QWidget*>(cb) : le, text, letter});
    }
    ASSERT_FALSE(inputs.empty()) << mode;

    for (const Input& in : inputs) {
      QStringList values = kHostile;
      if (!in.letter.isNull()) values << "1e308" + QString(in.letter) << "4.9e-324" + QString(in.letter);
      for (const QString& value : values) {
        const std::string where = mode + ": " + in.widget->objectName().toStdString() + " = " + value.toStdString();
        vk::test::typeText(in.widget, value);
        const int linesBefore = sheet->blockCount();
        QSet<QString> seenLines;
        for (auto* m : window->findChildren<QPlainTextEdit*>())
          for (const QString& line : m->toPlainText().split(QLatin1Char('\n'))) seenLines.insert(line);
        const size_t errorsBefore = dialogs.errors.size() + dialogs.messages.size();
        if (compute->isVisible() && compute->isEnabled()) QTest::mouseClick(compute, Qt::LeftButton);
        const std::vector<std::string> shown = nonFiniteTexts(seenLines);
        if (!shown.empty()) {
          std::string all;
          for (const std::string& text : shown) all += "\n    " + text;
          ADD_FAILURE() << where << " shows" << all;
        }
        if (sheet->blockCount() == linesBefore && dialogs.errors.size() + dialogs.messages.size() == errorsBefore) {
          // Refused: by the input's own check, with its message.
          ++refused;
          EXPECT_TRUE(message->isVisible() && !message->text().isEmpty()) << where;
          EXPECT_EQ(in.widget->palette().color(QPalette::Text), QColor(Qt::red))
              << where << " refused with \"" << message->text().toStdString() << "\"";
        } else {
          ++computed;
        }
        vk::test::typeText(in.widget, in.original);
      }
    }
  }
  RecordProperty("refused", refused);
  RecordProperty("computed", computed);

  // The typed cells of the input page's grids (rock layers): each refused by
  // its layer's message or computed, never shown as infinite.
  for (auto* view : window->findChildren<QTableView*>()) {
    if (!view->isVisible() || view->objectName().startsWith("Grid")) continue;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
      const QModelIndex at = view->model()->index(0, c);
      const QString original = at.data().toString();
      if (view->isColumnHidden(c) || !(at.flags() & Qt::ItemIsEditable) || !isNumber(original)) continue;
      for (const QString& value : kHostile) {
        const std::string where =
            view->objectName().toStdString() + " column " + std::to_string(c) + " = " + value.toStdString();
        vk::test::typeIntoCells(view, 0, c, {value});
        QSet<QString> seenLines;
        for (auto* m : window->findChildren<QPlainTextEdit*>())
          for (const QString& line : m->toPlainText().split(QLatin1Char('\n'))) seenLines.insert(line);
        if (compute->isVisible() && compute->isEnabled()) QTest::mouseClick(compute, Qt::LeftButton);
        const std::vector<std::string> shown = nonFiniteTexts(seenLines);
        if (!shown.empty()) ADD_FAILURE() << where << " shows " << shown.front();
        vk::test::typeIntoCells(view, 0, c, {original});
        ++computed;
      }
    }
  }
}

// The soil side and downdrag pages: their fields and the typed cells of
// their first layer, each with the hostile numbers, then the page's own
// "计算" and the window's.
TEST_P(HostileInputTest, SoilPagesStayFinite) {
  int pages = 0;
  for (const char* opener : {"cbt_zhengmozhuli", "cbt_fumozhuli"}) {
    // The page counts once its box is ticked.
    if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(opener).replace("cbt_", "ckb_"));
        box && box->isVisible() && !box->isChecked())
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 12));
    auto* open = window->findChild<QPushButton*>(opener);
    if (!open || !open->isVisible() || !open->isEnabled()) continue;
    ++pages;
    QTest::mouseClick(open, Qt::LeftButton);
    const bool side = QByteArray(opener) == "cbt_zhengmozhuli";
    auto* pageCompute = window->findChild<QPushButton*>(side ? "cbt_ZmzlComputer" : "cbt_FmzlComputer");
    auto* back = window->findChild<QPushButton*>(side ? "cbt_Zmzlfanhui" : "cbt_Fmzlfanhui");
    auto* compute = window->findChild<QPushButton*>("cbt_compute");
    auto* result = window->findChild<QLabel*>(side ? "lb_Qsk" : "lb_FQgn");
    auto* note = window->findChild<QLabel*>(side ? "lb_ZMZxinxi" : "lb_FMZxinxi");
    auto* message = window->findChild<QLabel*>("lb_shuoming");
    ASSERT_TRUE(pageCompute && back && compute && result && note && message);

    auto tryValue = [&](const std::string& where, const std::function<void()>& type,
                        const std::function<void()>& undo) {
      type();
      QTest::mouseClick(pageCompute, Qt::LeftButton);
      // No result: then the page says why, and so does the window's own
      // calculation, which stops with the same message.
      const bool refused = result->text().isEmpty();
      const QString why = note->text();
      if (refused) EXPECT_FALSE(why.isEmpty()) << opener << " " << where << " refused without a message";
      QTest::mouseClick(back, Qt::LeftButton);
      QSet<QString> seenLines;
      for (auto* m : window->findChildren<QPlainTextEdit*>())
        for (const QString& line : m->toPlainText().split(QLatin1Char('\n'))) seenLines.insert(line);
      if (compute->isVisible() && compute->isEnabled()) QTest::mouseClick(compute, Qt::LeftButton);
      if (refused)
        EXPECT_EQ(message->text().toStdString(), why.toStdString()) << opener << " " << where;
      const std::vector<std::string> shown = nonFiniteTexts(seenLines);
      if (!shown.empty()) ADD_FAILURE() << opener << " " << where << " shows " << shown.front();
      QTest::mouseClick(open, Qt::LeftButton);
      undo();
    };
    std::vector<QLineEdit*> fields;
    for (auto* le : window->findChildren<QLineEdit*>())
      if (le->isVisible() && !le->isReadOnly() && le->isEnabled() && isNumber(le->text()) &&
          !qobject_cast<QTableView*>(le->parentWidget()))
        fields.push_back(le);
    for (QLineEdit* le : fields) {
      auto* widget = qobject_cast<QComboBox*>(le->parentWidget()) ? le->parentWidget() : static_cast<QWidget*>(le);
      const QString original = le->text();
      for (const QString& value : kHostile)
        tryValue(
            widget->objectName().toStdString() + " = " + value.toStdString(),
            [&] { vk::test::typeText(widget, value); }, [&] { vk::test::typeText(widget, original); });
    }
    for (auto* view : window->findChildren<QTableView*>()) {
      if (!view->isVisible()) continue;
      for (int c = 0; c < view->model()->columnCount(); ++c) {
        const QModelIndex at = view->model()->index(0, c);
        const QString original = at.data().toString();
        if (view->isColumnHidden(c) || !(at.flags() & Qt::ItemIsEditable) || !isNumber(original)) continue;
        for (const QString& value : kHostile)
          tryValue(
              view->objectName().toStdString() + " column " + std::to_string(c) + " = " + value.toStdString(),
              [&] { vk::test::typeIntoCells(view, 0, c, {value}); },
              [&] { vk::test::typeIntoCells(view, 0, c, {original}); });
      }
    }
    QTest::mouseClick(back, Qt::LeftButton);
  }
  if (pages == 0) GTEST_SKIP() << "no soil pages";
}

// The same numbers in the optimisation page's range and screening rows: a
// run, a screening and a sort by every column of both result grids end
// neither in an error box nor with an infinite or not-a-number cell.
TEST_P(HostileInputTest, OptimisationRunsScreeningsAndSortsStayFinite) {
  auto* open = window->findChild<QPushButton*>("cbt_YouHua");
  if (!open || !open->isVisible()) GTEST_SKIP() << "no optimisation page";
  QTest::mouseClick(open, Qt::LeftButton);
  auto* ranges = window->findChild<QTableView*>("Grid1_Youhuaxuanxiang");
  auto* raw = window->findChild<QTableView*>("Grid2_Youhuajieguo");
  auto* screened = window->findChild<QTableView*>("Grid3_Youhuasaixuan");
  auto* run = window->findChild<QPushButton*>("cbt_YHcompute");
  auto* screen = window->findChild<QPushButton*>("cbt_YHsaixuan");
  ASSERT_TRUE(ranges && raw && screened && run && screen);

  auto cell = [&](int r, int c) { return ranges->model()->index(r, c).data().toString(); };
  auto clickHeaders = [](QTableView* view) {
    if (!view->isVisible()) return;
    QHeaderView* h = view->horizontalHeader();
    for (int c = 0; c < view->model()->columnCount(); ++c) {
      if (h->isSectionHidden(c)) continue;
      const QPoint at(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
      QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    }
  };
  int tried = 0;
  for (int r = 0; r < ranges->model()->rowCount(); ++r) {
    const QString low = cell(r, 1), high = cell(r, 2);
    if (!isNumber(low) || !isNumber(high)) continue;
    for (const QString& value : {QStringLiteral("1e308"), QStringLiteral("1e-300")}) {
      const std::string where =
          "row " + std::to_string(r) + " (" + cell(r, 0).toStdString() + ") = " + value.toStdString();
      vk::test::typeIntoCells(ranges, r, 1, {value, value});
      QTest::mouseClick(run, Qt::LeftButton);
      QTest::mouseClick(screen, Qt::LeftButton);
      clickHeaders(raw);
      clickHeaders(screened);
      // An integer row (a process, a section type) refuses a text that is no
      // whole number with the conversion's error box, as it should.
      for (const std::string& error : dialogs.errors)
        if (error.find("不是有效的整数") == std::string::npos) ADD_FAILURE() << where << ": " << error;
      dialogs.errors.clear();
      const std::vector<std::string> shown = nonFiniteTexts();
      if (!shown.empty()) ADD_FAILURE() << where << " shows " << shown.front();
      ++tried;
    }
    vk::test::typeIntoCells(ranges, r, 1, {low, high});
  }
  EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(Registered, HostileInputTest, ::testing::ValuesIn(vk::calculatorWindowNames()),
                         [](const ::testing::TestParamInfo<QString>& param) { return param.param.toStdString(); });

}  // namespace
