// Hostile numbers typed into every input of every registered calculator
// window: sizes, strengths, depths and factors so large or so small that a
// result would overflow, underflow to nonsense or become NaN. Whatever the
// window does with them, no field, label, grid cell or sheet ever shows
// "INF" or "NAN"; a refused value is refused by its own input (the status
// message shows and that input turns red). A window registered later is
// covered without a line here.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>

#include "calc/common/controls.h"
#include "tests/support/window_fixture.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

class HostileInputTest : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    store = std::make_unique<vk::QtDocumentStore>();
    fakes_.emplace(vk::Platform{nullptr, &dialogs, store.get(), &clock, nullptr});
    window = vk::createCalculatorWindow(GetParam());
    ASSERT_NE(window, nullptr);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    if (auto* agree = window->findChild<QPushButton*>("cbt_tongyi")) QTest::mouseClick(agree, Qt::LeftButton);
  }
  void TearDown() override {
    delete static_cast<QWidget*>(window);
    fakes_.reset();
    qputenv("HOME", oldHome_);
  }

  // Every text the user can see anywhere in the window, hidden pages included,
  // that reads as infinity or not-a-number; of the sheets only the lines that
  // are not in `seenLines` (what they held before).
  std::vector<std::string> nonFiniteTexts(const QSet<QString>& seenLines = {}) const {
    static const QRegularExpression bad("(?<![A-Za-z])(inf|nan)", QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> found;
    auto look = [&](const QObject* w, const QString& text) {
      if (bad.match(text).hasMatch()) found.push_back(w->objectName().toStdString() + ": " + text.simplified().left(100).toStdString());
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

  QTemporaryDir home;
  vk::test::FakeDialogs dialogs;
  vk::test::FakeClock clock;
  std::unique_ptr<vk::QtDocumentStore> store;
  vk::ui::CalculatorWindow* window = nullptr;

 private:
  QByteArray oldHome_;
  std::optional<vk::test::ScopedPlatform> fakes_;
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

  // The numeric inputs of the input page as the window opens.
  struct Input {
    QWidget* widget;
    QString original;
    QChar letter;
  };
  std::vector<Input> inputs;
  for (auto* le : window->findChildren<QLineEdit*>()) {
    if (!le->isVisible() || le->isReadOnly() || !le->isEnabled()) continue;
    auto* cb = qobject_cast<QComboBox*>(le->parentWidget());
    const QString text = le->text();
    const QChar letter = depthLetter(cb);
    if (!isNumber(text) && letter.isNull() && !text.isEmpty()) continue;
    inputs.push_back({cb ? static_cast<QWidget*>(cb) : le, text, letter});
  }
  ASSERT_FALSE(inputs.empty());

  int refused = 0, computed = 0;
  for (const Input& in : inputs) {
    QStringList values = kHostile;
    if (!in.letter.isNull()) values << "1e308" + QString(in.letter) << "4.9e-324" + QString(in.letter);
    for (const QString& value : values) {
      const std::string where = in.widget->objectName().toStdString() + " = " + value.toStdString();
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
  RecordProperty("refused", refused);
  RecordProperty("computed", computed);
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
      const std::string where = "row " + std::to_string(r) + " (" + cell(r, 0).toStdString() + ") = " + value.toStdString();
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
