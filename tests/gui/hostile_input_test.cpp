// Hostile numbers typed into every input of every registered calculator
// window: sizes, strengths, depths and factors so large or so small that a
// result would overflow, underflow to nonsense or become NaN. Whatever the
// window does with them, no field, label, grid cell or sheet ever shows
// "INF" or "NAN"; a refused value is refused by its own input (the status
// message shows and that input turns red). A window registered later is
// covered without a line here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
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
#include <cmath>
#include <iostream>
#include <functional>
#include <utility>

#include "calc/common/controls/controls.h"
#include "calc/common/numbers/text.h"
#include "calc/common/window/calculator_form.h"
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
      if (refused) {
        EXPECT_FALSE(why.isEmpty()) << opener << " " << where << " refused without a message";
      }
      QTest::mouseClick(back, Qt::LeftButton);
      QSet<QString> seenLines;
      for (auto* m : window->findChildren<QPlainTextEdit*>())
        for (const QString& line : m->toPlainText().split(QLatin1Char('\n'))) seenLines.insert(line);
      if (compute->isVisible() && compute->isEnabled()) QTest::mouseClick(compute, Qt::LeftButton);
      if (refused) {
        EXPECT_EQ(message->text().toStdString(), why.toStdString()) << opener << " " << where;
      }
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

VK_FOR_EVERY_REGISTERED_WINDOW(HostileInputTest);

// ---- texts that are no number, pasted or typed into every input ----
//
// A line break, a NUL, a tab, CR LF or a right-to-left override pasted after
// an input's own text; "nan", "inf", "-inf", "Infinity", "1e99999" and a
// comma as the decimal separator typed over it. Each is entered as a user
// does into every field, editable combo box, layer and soil grid cell and
// range cell of every window; then the window calculates, saves both sheets,
// runs its optimisation and saves the run. Whatever the window makes of the
// text, every saved file holds one row per line and no control character,
// mark or non-finite number, no file or result row shows a text that is no
// number, and every refusal says why in red. Run alone with
// `ctest -R HostileTextSweep`; with VENDRIK_SWEEP_LIST set, each window's
// test lists the inputs it found on the standard error.

// Characters an input never keeps: control characters, line and paragraph
// separators, bidirectional marks (the program's one list).
bool isDroppedCharacter(char32_t c) { return vk::IsForbiddenCharacter(c); }

// What an input keeps of a text: those characters dropped, a tab or a line
// end between two others one space.
QString withoutDroppedCharacters(const QString& text) {
  const std::u16string kept = vk::InputText(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                                           static_cast<std::size_t>(text.size())));
  return QString::fromUtf16(kept.data(), static_cast<qsizetype>(kept.size()));
}

// A whole finite number, blanks around it allowed; with `letter`, also a
// multiple written with it ("1.5d").
bool isWholeNumber(const QString& text, QChar letter = {}) {
  static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)");
  QString t = text.trimmed();
  if (!letter.isNull() && t.endsWith(letter)) t.chop(1);
  if (!number.match(t).hasMatch()) return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok && std::isfinite(v);
}

// The text as an error box quotes it: a character no input keeps by its
// code, "\xNN" up to U+00FF, "\uNNNN" beyond.
QString quotedAsShown(const QString& text) {
  QString out;
  for (const QChar ch : text) {
    if (isDroppedCharacter(ch.unicode()))
      out += (ch.unicode() <= 0xFF ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
             QString::number(ch.unicode(), 16).rightJustified(ch.unicode() <= 0xFF ? 2 : 4, QLatin1Char('0')).toUpper();
    else
      out += ch;
  }
  return out;
}

struct HostileText {
  QString text;
  bool pasted;  // a character no key types: the user pastes it
  const char* what;
};

// The texts made from an input's own text (a number, a multiple or a word).
std::vector<HostileText> hostileTexts(const QString& own) {
  const QString o = own.trimmed().isEmpty() ? QStringLiteral("1") : own.trimmed();
  QString comma = o;
  if (comma.contains('.'))
    comma.replace(comma.indexOf('.'), 1, ',');
  else
    comma += QStringLiteral(",5");
  return {
      {o + "\n" + o, true, "a line break"},
      {o + QChar(0), true, "a NUL"},
      {o + QChar(0x202E), true, "a right-to-left override"},
      {o + "\t" + o, true, "a tab"},
      {o + "\r\n" + o, true, "CR LF"},
      {QStringLiteral("nan"), false, "nan"},
      {QStringLiteral("inf"), false, "inf"},
      {QStringLiteral("-inf"), false, "-inf"},
      {QStringLiteral("Infinity"), false, "Infinity"},
      {QStringLiteral("1e99999"), false, "1e99999"},
      {comma, false, "a decimal comma"},
  };
}

// Which of the texts a run is tried with, for the input numbered `n`: the
// line break, the tab and "nan" that reached every result row, and one more
// in turn.
std::vector<int> runSample(int n) {
  const int others[] = {1, 2, 4, 6, 7, 8, 9, 10};
  return {0, 3, 5, others[n % 8]};
}

// Enters `h` into the focused line edit `le` as a user does: pasted over
// what it held, or typed over it; Enter commits.
void enterInto(QLineEdit* le, const HostileText& h) {
  le->setFocus();
  QTest::keyClick(le, Qt::Key_A, Qt::ControlModifier);
  if (h.pasted) {
    QApplication::clipboard()->setText(h.text);
    QTest::keyClick(le, Qt::Key_V, Qt::ControlModifier);
  } else {
    vk::test::detail::keysInto(le, h.text);
  }
  QTest::keyClick(le, Qt::Key_Return);
  QCoreApplication::processEvents();
}

class HostileTextSweep : public vk::test::RegisteredWindowTest {
 protected:
  // One input of the window and how to reach it.
  struct Input {
    std::string name;
    QString own;                                  // its text when the sweep came to it
    QChar letter;                                 // a socket depth's multiple letter, if any
    QStringList items;                            // an editable combo box's own items
    QWidget* coloured = nullptr;                  // the widget whose text turns red when refused
    std::function<bool()> reachable;              // whether it can be typed into now
    std::function<QString()> shown;               // what it shows
    std::function<void(const HostileText&)> enter;
    std::function<void(const QString&)> restore;
    std::function<void()> open, close;            // its page, when it has one of its own
  };

  template <class T>
  T* find(const char* name) const {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  void click(const char* name) {
    auto* b = find<QAbstractButton>(name);
    if (b && b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
  }
  bool clickable(const char* name) const {
    auto* b = find<QAbstractButton>(name);
    return b && b->isVisible() && b->isEnabled();
  }
  QString documents() const { return store->folder(); }

  // Every file saved so far: no line holds a character a line may not hold,
  // a non-finite number or `notANumber`; a table file holds `rows` lines of
  // pile numbers, each with one.
  void checkFiles(const std::string& where, const QString& notANumber, int rows, const char* tableKind) {
    static const QRegularExpression nonFinite("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])",
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pile("ZH-?[0-9]+");
    const QDir dir(documents());
    for (const QString& name : dir.entryList(QDir::Files)) {
      QFile f(dir.filePath(name));
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
      int piles = 0;
      for (const QString& line : lines) {
        for (const char32_t c : line.toUcs4())
          if (isDroppedCharacter(c)) {
            ADD_FAILURE() << where << ": " << name.toStdString() << " holds U+" << std::hex << unsigned(c)
                          << std::dec << " in \"" << quotedAsShown(line).toStdString() << '"';
            break;
          }
        if (nonFinite.match(line).hasMatch())
          ADD_FAILURE() << where << ": " << name.toStdString() << " holds \"" << line.simplified().toStdString()
                        << '"';
        if (!notANumber.isEmpty() && line.contains(notANumber))
          ADD_FAILURE() << where << ": " << name.toStdString() << " prints the text \""
                        << notANumber.toStdString() << "\": \"" << line.simplified().toStdString() << '"';
        const auto numbers = pile.globalMatch(line);
        int n = 0;
        for (auto it = numbers; it.hasNext(); it.next()) ++n;
        if (n > 1) ADD_FAILURE() << where << ": " << name.toStdString() << " holds two rows in one line";
        piles += n;
      }
      if (name.contains(QString::fromUtf8(tableKind)) && name.contains(QStringLiteral("_表格")) && rows >= 0) {
        EXPECT_EQ(piles, rows) << where << ": " << name.toStdString();
      }
    }
  }

  // No new error box but those that quote `h`'s text: an entry refused
  // as a whole. Returns whether there was one.
  bool quotedErrorsOnly(const std::string& where, std::size_t before, const HostileText& h) {
    bool quoted = false;
    for (std::size_t i = before; i < dialogs.errors.size(); ++i) {
      const QString e = QString::fromStdString(dialogs.errors[i]);
      if (e.contains('"' + quotedAsShown(h.text) + '"') ||
          e.contains('"' + quotedAsShown(withoutDroppedCharacters(h.text)) + '"')) {
        quoted = true;
        continue;
      }
      ADD_FAILURE() << where << ": error box \"" << dialogs.errors[i] << '"';
    }
    return quoted;
  }

  // Saves both sheets of the one pile calculated, deletes it and goes back.
  void saveSheets(const std::string& where, const QString& notANumber) {
    click("cbt_View");
    const std::size_t before = dialogs.errors.size();
    click("cbt_Save");
    click("cbt_PageBook");
    click("cbt_Save");
    click("cbt_PageBook");
    for (std::size_t i = before; i < dialogs.errors.size(); ++i)
      ADD_FAILURE() << where << ": saving a sheet ended in the error box \"" << dialogs.errors[i] << '"';
    dialogs.errors.resize(before);
    click("cbt_sanchu");
    click("cbt_Exit");
    checkFiles(where, notANumber, 1, "计算书");
  }

  // A run of the optimisation page, and the saved run: every result row and
  // the file are sound, or the run stopped and says so in red.
  void runAndSave(const std::string& where, const QString& notANumber, const HostileText& h) {
    auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
    auto* raw = find<QTableView>("Grid2_Youhuajieguo");
    auto* status = find<QLabel>("lb_YHxingxi");
    click("cbt_YouHua");
    if (!clickable("cbt_YHcompute")) {
      // A finished run offers the next once an option cell is edited.
      vk::test::typeIntoCells(ranges, firstOption_.first, firstOption_.second,
                              {ranges->model()->index(firstOption_.first, firstOption_.second).data().toString()});
    }
    const std::size_t before = dialogs.errors.size();
    click("cbt_YHcompute");
    const bool quoted = quotedErrorsOnly(where + " (run)", before, h);
    dialogs.errors.resize(before);
    const int rows = raw->model()->rowCount();
    if (quoted) {
      // The text could not be read, as on the input page.
    } else if (status->text() == QString::fromUtf8(vk::kRunAborted)) {
      EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::red)) << where;
    } else if (rows > 0) {
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < raw->model()->columnCount(); ++c) {
          const QString cell = raw->model()->index(r, c).data().toString();
          if ((!notANumber.isEmpty() && cell.contains(notANumber)) ||
              withoutDroppedCharacters(cell) != cell)
            ADD_FAILURE() << where << ": result row " << r << " column " << c << " shows \""
                          << quotedAsShown(cell).toStdString() << '"';
        }
      click("cbt_YHsave");
      for (std::size_t i = before; i < dialogs.errors.size(); ++i)
        ADD_FAILURE() << where << ": saving the run ended in the error box \"" << dialogs.errors[i] << '"';
      dialogs.errors.resize(before);
      checkFiles(where, notANumber, rows, "原始结果");
    } else {
      ADD_FAILURE() << where << ": the run made no row and says \"" << status->text().toStdString() << '"';
    }
    click("cbt_YHfanhui");
  }

  // The optimisation page's option rows each take one value (the maximum
  // typed as the minimum), so that a run is one combination or a few.
  void narrowTheRanges() {
    auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
    if (!ranges || !find<QPushButton>("cbt_YouHua")->isVisible()) return;
    click("cbt_YouHua");
    QAbstractItemModel* m = ranges->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      const QModelIndex low = m->index(r, 1), high = m->index(r, 2), step = m->index(r, 3);
      if (!(step.flags() & Qt::ItemIsEditable) || step.data().toString().isEmpty()) continue;
      if (firstOption_.first < 0) firstOption_ = {r, 1};
      if (low.data().toString() != high.data().toString())
        vk::test::typeIntoCells(ranges, r, 2, {low.data().toString()});
    }
    click("cbt_YHfanhui");
  }

  // The inputs of the input page as it shows now, and of the soil pages,
  // that `seen` does not hold yet; each found is added to `seen`.
  std::vector<Input> inputsShown(QSet<QString>& seen, const std::function<void()>& mode) {
    std::vector<Input> found;
    for (auto* le : window->findChildren<QLineEdit*>()) {
      if (!le->isVisible() || le->isReadOnly() || !le->isEnabled()) continue;
      if (le->parentWidget() && le->parentWidget()->parentWidget() &&
          qobject_cast<QAbstractItemView*>(le->parentWidget()->parentWidget()))
        continue;  // a cell editor
      auto* cb = qobject_cast<QComboBox*>(le->parentWidget());
      QWidget* widget = cb ? static_cast<QWidget*>(cb) : le;
      if (widget->objectName().isEmpty() || seen.contains(widget->objectName())) continue;
      seen.insert(widget->objectName());
      Input in;
      in.name = widget->objectName().toStdString();
      in.own = le->text();
      in.letter = depthLetter(cb);
      if (cb)
        for (int i = 0; i < cb->count(); ++i) in.items << cb->itemText(i);
      in.coloured = widget;
      in.reachable = [le, mode] {
        mode();
        return le->isVisible() && le->isEnabled() && !le->isReadOnly();
      };
      in.shown = [le] { return le->text(); };
      in.enter = [le](const HostileText& h) { enterInto(le, h); };
      in.restore = [widget](const QString& own) { vk::test::typeText(widget, own); };
      found.push_back(std::move(in));
    }
    for (auto* view : window->findChildren<QTableView*>()) {
      if (!view->isVisible() || view->objectName().startsWith("Grid")) continue;
      addCells(view, found, seen, mode, {}, {});
    }
    return found;
  }

  // The editable cells of the first row of `view` that has any.
  void addCells(QTableView* view, std::vector<Input>& found, QSet<QString>& seen, const std::function<void()>& mode,
                const std::function<void()>& open, const std::function<void()>& close) {
    QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      bool any = false;
      for (int c = 0; c < m->columnCount(); ++c) {
        const QModelIndex at = m->index(r, c);
        if (view->isColumnHidden(c) || !(at.flags() & Qt::ItemIsEditable)) continue;
        const QString key = view->objectName() + QStringLiteral(" column %1").arg(c);
        if (seen.contains(key)) continue;
        // A pick list takes no typing.
        QWidget* editor = vk::test::openCell(view, r, c);
        auto* list = qobject_cast<QComboBox*>(editor);
        const bool pick = list && !list->isEditable();
        if (editor) QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (pick) continue;
        any = true;
        seen.insert(key);
        Input in;
        in.name = key.toStdString() + " row " + std::to_string(r);
        in.own = at.data().toString();
        in.reachable = [view, r, c, mode, open] {
          mode();
          if (open) open();
          const bool ok = view->isVisible() && !view->isColumnHidden(c) && r < view->model()->rowCount() &&
                          (view->model()->index(r, c).flags() & Qt::ItemIsEditable);
          return ok;
        };
        in.shown = [view, r, c] { return view->model()->index(r, c).data().toString(); };
        in.enter = [view, r, c, name = in.name](const HostileText& h) {
          QWidget* cellEditor = vk::test::openCell(view, r, c);
          auto* le = qobject_cast<QLineEdit*>(cellEditor);
          if (!le && cellEditor) le = cellEditor->findChild<QLineEdit*>();
          ASSERT_NE(le, nullptr) << "no cell editor for " << name << ": "
                                 << (cellEditor ? cellEditor->metaObject()->className() : "none");
          enterInto(le, h);
        };
        in.restore = [view, r, c, open, close](const QString& own) {
          if (open) open();
          vk::test::typeIntoCells(view, r, c, {own});
          if (close) close();
        };
        in.open = open;
        in.close = close;
        found.push_back(std::move(in));
      }
      if (any) break;
    }
  }

  // The fields and first-layer cells of the soil side and downdrag pages.
  std::vector<Input> soilInputs(QSet<QString>& seen) {
    std::vector<Input> found;
    for (const char* opener : {"cbt_zhengmozhuli", "cbt_fumozhuli"}) {
      if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(opener).replace("cbt_", "ckb_"));
          box && box->isVisible() && !box->isChecked())
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 12));
      auto* open = find<QPushButton>(opener);
      if (!open || !open->isVisible() || !open->isEnabled()) continue;
      const bool side = QByteArray(opener) == "cbt_zhengmozhuli";
      const char* pageCompute = side ? "cbt_ZmzlComputer" : "cbt_FmzlComputer";
      const char* back = side ? "cbt_Zmzlfanhui" : "cbt_Fmzlfanhui";
      auto* backButton = find<QPushButton>(back);
      auto openPage = [this, opener, backButton] {
        if (!backButton->isVisible()) click(opener);
      };
      auto closePage = [this, pageCompute, back] {
        click(pageCompute);
        click(back);
      };
      QTest::mouseClick(open, Qt::LeftButton);
      const auto none = [] {};
      for (auto* le : window->findChildren<QLineEdit*>()) {
        if (!le->isVisible() || le->isReadOnly() || !le->isEnabled() || le->objectName().isEmpty()) continue;
        if (qobject_cast<QComboBox*>(le->parentWidget()) || seen.contains(le->objectName())) continue;
        if (le->parentWidget() && le->parentWidget()->parentWidget() &&
            qobject_cast<QAbstractItemView*>(le->parentWidget()->parentWidget()))
          continue;
        seen.insert(le->objectName());
        Input in;
        in.name = le->objectName().toStdString();
        in.own = le->text();
        in.coloured = le;
        in.reachable = [le, openPage] {
          openPage();
          return le->isVisible() && le->isEnabled();
        };
        in.shown = [le] { return le->text(); };
        in.enter = [le](const HostileText& h) { enterInto(le, h); };
        in.restore = [le, openPage, closePage](const QString& own) {
          openPage();
          vk::test::typeText(le, own);
          closePage();
        };
        in.open = openPage;
        in.close = closePage;
        found.push_back(std::move(in));
      }
      for (auto* view : window->findChildren<QTableView*>())
        if (view->isVisible()) addCells(view, found, seen, none, openPage, closePage);
      click(back);
    }
    return found;
  }

  // The modes the input page has: as opened, every other item of each of its
  // lists (a section type, a method, a coefficient source), every other
  // radio button and each tick box the other way; each chooses the page as opened first, as the user would
  // come back to it, and then its own item.
  std::vector<std::pair<std::string, std::function<void()>>> modes() {
    std::vector<std::pair<QComboBox*, int>> lists;
    for (auto* list : window->findChildren<QComboBox*>())
      if (list->isVisible() && list->isEnabled() && !list->isEditable() && list->count() > 1 &&
          !qobject_cast<QAbstractItemView*>(list->parentWidget() ? list->parentWidget()->parentWidget() : nullptr))
        lists.emplace_back(list, list->currentIndex());
    std::vector<QRadioButton*> checked, others;
    for (auto* radio : window->findChildren<QRadioButton*>())
      if (radio->isVisible() && radio->isEnabled()) (radio->isChecked() ? checked : others).push_back(radio);
    std::vector<std::pair<QCheckBox*, bool>> boxes;
    for (auto* box : window->findChildren<QCheckBox*>())
      if (box->isVisible()) boxes.emplace_back(box, box->isChecked());
    auto check = [](QAbstractButton* button) {
      if (!button->isChecked() && button->isVisible() && button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    };
    auto tick = [](QCheckBox* box, bool on) {
      if (box->isChecked() != on && box->isVisible() && box->isEnabled())
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    };
    auto select = [](QComboBox* list, int item) {
      if (list->currentIndex() == item || !list->isVisible() || !list->isEnabled()) return;
      list->setFocus();
      vk::test::detail::stepTo(list, item);
      QCoreApplication::processEvents();
    };
    const std::function<void()> asOpened = [lists, checked, boxes, check, select, tick] {
      for (QRadioButton* radio : checked) check(radio);
      for (const auto& [box, on] : boxes) tick(box, on);
      for (const auto& [list, item] : lists) select(list, item);
    };
    std::vector<std::pair<std::string, std::function<void()>>> all{{"as opened", asOpened}};
    for (const auto& [list, opened] : lists)
      for (int i = 0; i < list->count(); ++i)
        if (i != opened)
          all.emplace_back(list->objectName().toStdString() + " " + list->itemText(i).toStdString(),
                           [asOpened, select, list = list, i] {
                             asOpened();
                             select(list, i);
                           });
    for (QRadioButton* radio : others)
      all.emplace_back(radio->objectName().toStdString(), [asOpened, radio, check] {
        asOpened();
        check(radio);
      });
    for (const auto& [box, on] : boxes)
      all.emplace_back(box->objectName().toStdString(), [asOpened, box = box, on = on, tick] {
        asOpened();
        tick(box, !on);
      });
    // A box that another box enables (a factor offered once its option is on).
    all.emplace_back("every box ticked", [asOpened, boxes, tick] {
      asOpened();
      for (int pass = 0; pass < 2; ++pass)
        for (const auto& [box, on] : boxes) tick(box, true);
    });
    return all;
  }

  // Enters `h` into `in`, calculates, and checks what came of it; a
  // calculation that went through is saved (and, with `run`, run and saved).
  void tryText(const Input& in, const HostileText& h, bool run) {
    const std::string where = in.name + " = " + h.what + " (\"" + quotedAsShown(h.text).toStdString() + "\")";
    auto* table = find<QPlainTextEdit>("meo_jisuanjieguo_Xls");
    auto* message = find<QLabel>("lb_shuoming");
    const std::size_t errorsBefore = dialogs.errors.size();
    in.enter(h);
    const QString kept = in.shown();
    // What the input holds is sound, or is no number and so must be refused.
    if (withoutDroppedCharacters(kept) != kept)
      ADD_FAILURE() << where << ": the input keeps \"" << quotedAsShown(kept).toStdString() << '"';
    const QString clean = withoutDroppedCharacters(kept);
    const bool sound = isWholeNumber(clean, in.letter) || in.items.contains(clean) || clean == in.own;
    const QString notANumber = sound ? QString() : clean;
    if (in.close) in.close();
    const int linesBefore = table->blockCount();
    const bool offered = clickable("cbt_compute");
    click("cbt_compute");
    const bool computed = offered && table->blockCount() != linesBefore && !table->toPlainText().isEmpty();
    const bool quoted = quotedErrorsOnly(where, errorsBefore, h);
    if (computed && !notANumber.isEmpty() && isWholeNumber(in.own, in.letter))
      ADD_FAILURE() << where << ": calculated with the text \"" << notANumber.toStdString()
                    << "\", which is no number";
    if (computed) {
      ++computed_;
      saveSheets(where, notANumber);
    } else if (offered && !quoted) {
      ++refused_;
      EXPECT_TRUE(message->isVisible() && !message->text().isEmpty()) << where << ": refused without a message";
      EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(Qt::red))
          << where << ": refused with \"" << message->text().toStdString() << "\" not in red";
      if (in.coloured) {
        EXPECT_EQ(in.coloured->palette().color(QPalette::Text), QColor(Qt::red))
            << where << ": refused with \"" << message->text().toStdString() << "\" but the input is not red";
      }
    } else if (!offered && !quoted && clean != in.own) {
      // Refused as soon as it was committed, before any calculation.
      EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(Qt::red))
          << where << ": no calculation offered and no message in red";
    }
    if (run) runAndSave(where, notANumber, h);
    if (in.reachable()) in.restore(in.own);
    dialogs.errors.resize(std::min(dialogs.errors.size(), errorsBefore));
  }

  // Every input of the input page in every mode, and of the soil pages; the
  // page is left as opened.
  std::vector<Input> everyInput() {
    QSet<QString> seen;
    std::vector<Input> inputs;
    const auto all = modes();
    for (const auto& [mode, choose] : all) {
      choose();
      std::vector<Input> shown = inputsShown(seen, choose);
      inputs.insert(inputs.end(), std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()));
    }
    all.front().second();
    std::vector<Input> soil = soilInputs(seen);
    inputs.insert(inputs.end(), std::make_move_iterator(soil.begin()), std::make_move_iterator(soil.end()));
    return inputs;
  }

  // Whether the window has an optimisation page to open.
  bool hasOptimisationPage() const {
    auto* open = find<QPushButton>("cbt_YouHua");
    return find<QTableView>("Grid1_Youhuaxuanxiang") && open && open->isVisible();
  }
  // What a sweep went through, in the test's report.
  void recordSweep(std::size_t inputs) {
    RecordProperty("inputs", static_cast<int>(inputs));
    RecordProperty("computed", computed_);
    RecordProperty("refused", refused_);
  }

  std::pair<int, int> firstOption_{-1, -1};
  int computed_ = 0, refused_ = 0;
};

TEST_P(HostileTextSweep, InputPagesSheetsAndRuns) {
  ASSERT_TRUE(find<QPushButton>("cbt_compute") && find<QLabel>("lb_shuoming"));
  narrowTheRanges();
  const bool runs = firstOption_.first >= 0;

  // The soil pages count once their boxes are ticked; so they stay.
  for (const char* name : {"ckb_zhengmozhuli", "ckb_fumozhuli"})
    if (auto* box = find<QCheckBox>(name); box && box->isVisible() && !box->isChecked())
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));

  const std::vector<Input> inputs = everyInput();
  ASSERT_FALSE(inputs.empty());
  if (qEnvironmentVariableIsSet("VENDRIK_SWEEP_LIST"))
    for (const Input& in : inputs) std::cerr << "INPUT " << in.name << " = " << in.own.toStdString() << "\n";

  // Every text into every input, calculated and saved.
  for (const Input& in : inputs) {
    if (!in.reachable()) {
      ADD_FAILURE() << in.name << " is out of reach";
      continue;
    }
    for (const HostileText& h : hostileTexts(in.own)) {
      if (!in.reachable()) break;
      tryText(in, h, false);
    }
  }
  // Then a few of them in each input through a run and its saved file.
  if (runs) {
    int n = 0;
    for (const Input& in : inputs) {
      const std::vector<HostileText> texts = hostileTexts(in.own);
      for (int i : runSample(n++)) {
        if (!in.reachable()) break;
        tryText(in, texts[static_cast<std::size_t>(i)], true);
      }
    }
  }
  recordSweep(inputs.size());
}

// The range and screening cells of the optimisation page: every text in
// turn, a run (or a screening) and the saved file.
TEST_P(HostileTextSweep, RangeCells) {
  if (!hasOptimisationPage()) GTEST_SKIP() << "no optimisation page";
  auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
  narrowTheRanges();
  click("cbt_YouHua");
  auto* raw = find<QTableView>("Grid2_Youhuajieguo");
  auto* screened = find<QTableView>("Grid3_Youhuasaixuan");
  auto* status = find<QLabel>("lb_YHxingxi");
  QAbstractItemModel* m = ranges->model();
  int cells = 0;
  for (int r = 0; r < m->rowCount(); ++r) {
    const bool screening = m->index(r, 3).data().toString().isEmpty() && m->index(r, 2).data().toString().size() > 0 &&
                           !(m->index(r, 3).flags() & Qt::ItemIsEditable);
    for (int c = 1; c <= 3; ++c) {
      if (!(m->index(r, c).flags() & Qt::ItemIsEditable)) continue;
      const QString own = m->index(r, c).data().toString();
      const std::vector<HostileText> texts = hostileTexts(own);
      // Each cell takes four of the texts, in turn, so that every text meets
      // every column.
      for (int k = 0; k < 4; ++k) {
        const HostileText& h = texts[static_cast<std::size_t>((cells * 4 + k) % texts.size())];
        const std::string where = "range row " + std::to_string(r) + " (" + m->index(r, 0).data().toString().toStdString() +
                                  ") column " + std::to_string(c) + " = " + h.what + " (\"" +
                                  quotedAsShown(h.text).toStdString() + "\")";
        if (screening && raw->model()->rowCount() == 0) {
          // A screening needs the rows of a run.
          vk::test::typeIntoCells(ranges, firstOption_.first, 1, {m->index(firstOption_.first, 1).data().toString()});
          click("cbt_YHcompute");
        }
        const std::size_t before = dialogs.errors.size();
        QWidget* editor = vk::test::openCell(ranges, r, c);
        auto* le = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(le, nullptr) << where;
        enterInto(le, h);
        const QString kept = m->index(r, c).data().toString();
        if (withoutDroppedCharacters(kept) != kept)
          ADD_FAILURE() << where << ": the cell keeps \"" << quotedAsShown(kept).toStdString() << '"';
        const QChar letter = !own.isEmpty() && own.back().isLetter() ? own.back() : QChar();
        const QString clean = withoutDroppedCharacters(kept);
        const bool sound = isWholeNumber(clean, letter) || clean == own;
        const QString notANumber = sound ? QString() : clean;
        click(screening ? "cbt_YHsaixuan" : "cbt_YHcompute");
        // A cell that is no number stops with the error box that quotes it, or
        // in red on the page; otherwise the rows it made are saved.
        // The range rule reads a cell's number (the part before a multiple's
        // letter, a grade's digits) and quotes what it could not read.
        bool quoted = false;
        for (std::size_t i = before; i < dialogs.errors.size(); ++i)
          if (dialogs.errors[i].find("不是有效的") != std::string::npos) {
            quoted = true;
            dialogs.errors.erase(dialogs.errors.begin() + static_cast<std::ptrdiff_t>(i--));
          }
        quoted = quotedErrorsOnly(where, before, h) || quoted;
        QTableView* grid = screening ? screened : raw;
        const bool red = status->palette().color(QPalette::WindowText) == QColor(Qt::red) && !status->text().isEmpty();
        if (!quoted && !red && !notANumber.isEmpty() && isWholeNumber(own))
          ADD_FAILURE() << where << ": read as a number (\"" << status->text().toStdString() << "\")";
        if (!quoted && !red && grid->isVisible() &&
            grid->model()->rowCount() > 0) {
          for (int row = 0; row < grid->model()->rowCount(); ++row)
            for (int col = 0; col < grid->model()->columnCount(); ++col) {
              const QString cell = grid->model()->index(row, col).data().toString();
              if (withoutDroppedCharacters(cell) != cell || (!notANumber.isEmpty() && cell.contains(notANumber)))
                ADD_FAILURE() << where << ": result row " << row << " shows \"" << quotedAsShown(cell).toStdString()
                              << '"';
            }
          const std::size_t saving = dialogs.errors.size();
          click("cbt_YHsave");
          for (std::size_t i = saving; i < dialogs.errors.size(); ++i)
            ADD_FAILURE() << where << ": saving ended in the error box \"" << dialogs.errors[i] << '"';
          checkFiles(where, notANumber, grid->model()->rowCount(), screening ? "筛选结果" : "原始结果");
        } else if (!quoted && !red && !notANumber.isEmpty()) {
          ADD_FAILURE() << where << ": no rows, no message in red (\"" << status->text().toStdString() << "\")";
        }
        dialogs.errors.resize(std::min(dialogs.errors.size(), before));
        vk::test::typeIntoCells(ranges, r, c, {own});
        dialogs.errors.resize(std::min(dialogs.errors.size(), before));
      }
      ++cells;
    }
  }
  EXPECT_GT(cells, 0);
}

VK_FOR_EVERY_REGISTERED_WINDOW(HostileTextSweep);

// ---- grade words, integrity words, depths and values beyond the limits ----
//
// Texts a user types that look almost right: a concrete grade without its
// "C" or with another first character, an integrity word with a blank around
// it, a socket depth multiple that is no number, and numbers beyond what an
// input takes, alone and in every input at once. Each is read whole or
// refused by its input with a message that says what is wrong.

class HostileValueSweep : public HostileTextSweep {
 protected:
  QLabel* status() const { return find<QLabel>("lb_shuoming"); }
  bool statusInRed() const {
    return status()->isVisible() && status()->palette().color(QPalette::WindowText) == QColor(Qt::red);
  }
  // Both sheets as the user would read them.
  QString sheets() const {
    return find<QPlainTextEdit>("meo_jisuanjieguo_Doc")->toPlainText() + QChar('\n') +
           find<QPlainTextEdit>("meo_jisuanjieguo_Xls")->toPlainText();
  }
  // The pile last calculated taken off the sheets again.
  void deleteLastPile() {
    click("cbt_View");
    click("cbt_sanchu");
    click("cbt_Exit");
  }
  // Types `typed` into `field` and computes: refused with `message` in red,
  // the field red, no error box and the sheets as they were.
  void expectRefusedInRed(QComboBox* field, const QString& typed, const char* message) {
    const std::string where = '"' + typed.toStdString() + '"';
    vk::test::typeText(field, typed);
    const QString before = sheets();
    click("cbt_compute");
    EXPECT_TRUE(dialogs.errors.empty()) << where << ": error box \"" << (dialogs.errors.empty() ? "" : dialogs.errors[0]) << '"';
    dialogs.errors.clear();
    EXPECT_EQ(status()->text().toStdString(), message) << where;
    EXPECT_TRUE(statusInRed()) << where;
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::red)) << where;
    EXPECT_EQ(sheets(), before) << where;
  }
  // The range row of the concrete grade, or -1.
  int gradeRow(QTableView* ranges) const {
    for (int r = 0; r < ranges->model()->rowCount(); ++r)
      if (ranges->model()->index(r, 0).data().toString().startsWith(QStringLiteral("混凝土强度等级"))) return r;
    return -1;
  }
};

// A grade cell is "C" and digits; anything else stops the run with the error
// box that names the whole cell, and a grade between blanks runs as typed.
TEST_P(HostileValueSweep, MalformedGradeWordsAreNamedWhole) {
  if (!hasOptimisationPage()) GTEST_SKIP() << "no optimisation page";
  auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
  narrowTheRanges();
  click("cbt_YouHua");
  const int row = gradeRow(ranges);
  if (row < 0) GTEST_SKIP() << "no concrete grade row";
  auto* raw = find<QTableView>("Grid2_Youhuajieguo");
  const QString own = ranges->model()->index(row, 1).data().toString();
  for (const QString& typed : {QStringLiteral("X35"), QStringLiteral("c35"), QStringLiteral("强35"),
                               QStringLiteral("😀35"), QStringLiteral("35"), QStringLiteral("C-35"),
                               QStringLiteral("C 35"), QStringLiteral("C35C")}) {
    dialogs.errors.clear();
    vk::test::typeIntoCells(ranges, row, 1, {typed, QStringLiteral("C35")});
    click("cbt_YHcompute");
    EXPECT_EQ(raw->model()->rowCount(), 0) << typed.toStdString();
    ASSERT_EQ(dialogs.errors.size(), 1u) << typed.toStdString() << " ran as a grade";
    EXPECT_EQ(dialogs.errors[0], '"' + typed.toStdString() + "\" 不是有效的整数");
  }
  // Blanks around it are allowed: every row of the run is of grade C35.
  dialogs.errors.clear();
  vk::test::typeIntoCells(ranges, row, 1, {QStringLiteral(" C35 "), QStringLiteral("C35")});
  click("cbt_YHcompute");
  EXPECT_TRUE(dialogs.errors.empty()) << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
  ASSERT_GT(raw->model()->rowCount(), 0);
  for (int r = 0; r < raw->model()->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < raw->model()->columnCount(); ++c) cells << raw->model()->index(r, c).data().toString();
    EXPECT_TRUE(cells.contains(QStringLiteral("C35"))) << "row " << r << ": " << cells.join('|').toStdString();
  }
  vk::test::typeIntoCells(ranges, row, 1, {own});
}

// A socket depth whose multiple is no number is refused as the same text
// without the letter is: the red message of the depth, the field red, no
// error box and no pile.
TEST_P(HostileValueSweep, ASocketDepthThatIsNoNumberIsRefusedInRed) {
  auto* depth = find<QComboBox>("cbe_hr");
  if (!depth || !depth->isVisible() || !depth->isEnabled()) GTEST_SKIP() << "no socket depth field";
  const QString own = depth->currentText();
  for (const QString& typed : {QStringLiteral("1,5d"), QStringLiteral("0x1d"), QStringLiteral("∞d"),
                               QStringLiteral("1e-400d"), QStringLiteral("d"), QStringLiteral(" d "),
                               QStringLiteral("1,5"), QStringLiteral("0x1"), QStringLiteral("∞")})
    expectRefusedInRed(depth, typed, "嵌岩深度数据有错");
  vk::test::typeText(depth, own);
}

// An integrity word between blanks is the word: the same results and the
// same sheets as the word alone; "破碎" between blanks is broken rock.
TEST_P(HostileValueSweep, IntegrityWordsBetweenBlanksAreTheWords) {
  QComboBox* field = nullptr;
  for (const char* name : {"cbe_zhishu", "cbe_yswzcd"})
    if (auto* f = find<QComboBox>(name); f && f->isVisible() && f->isEnabled()) field = f;
  if (!field) GTEST_SKIP() << "no integrity field";
  const QString own = field->currentText();
  auto* result = find<QLineEdit>("edt_ra");
  ASSERT_TRUE(result);
  for (const QString& word : {QStringLiteral("较完整"), QStringLiteral("完整")}) {
    vk::test::typeText(field, word);
    click("cbt_compute");
    ASSERT_TRUE(dialogs.errors.empty()) << word.toStdString() << ": " << dialogs.errors[0];
    const QString ra = result->text(), sheetsOfTheWord = sheets();
    ASSERT_FALSE(ra.isEmpty()) << word.toStdString();
    deleteLastPile();
    for (const QString& typed : {word + ' ', ' ' + word, "  " + word + "  "}) {
      const std::string where = '"' + typed.toStdString() + '"';
      vk::test::typeText(field, typed);
      click("cbt_compute");
      EXPECT_TRUE(dialogs.errors.empty()) << where << ": error box \"" << (dialogs.errors.empty() ? "" : dialogs.errors[0]) << '"';
      dialogs.errors.clear();
      EXPECT_EQ(result->text(), ra) << where;
      EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black)) << where;
      EXPECT_EQ(sheets().toStdString(), sheetsOfTheWord.toStdString()) << where;
      deleteLastPile();
    }
  }
  for (const QString& typed : {QStringLiteral("破碎 "), QStringLiteral(" 极破碎")})
    expectRefusedInRed(field, typed, "破碎、极破碎岩体不适用嵌岩桩");
  vk::test::typeText(field, own);
}

// Numbers beyond what an input takes, above and below 0, in every input of
// every mode: computed and saved, or refused by the input in red with a
// message that, for a positive number, does not say it is negative.
TEST_P(HostileValueSweep, ValuesBeyondTheLimitsAreRefusedForWhatTheyAre) {
  static const QRegularExpression saysNegative(QStringLiteral("<0|小于0|负"));
  QSet<QString> seen;
  std::vector<Input> inputs;
  const auto all = modes();
  for (const auto& [mode, choose] : all) {
    choose();
    std::vector<Input> shown = inputsShown(seen, choose);
    for (Input& in : shown)
      if (isWholeNumber(in.own, in.letter)) inputs.push_back(std::move(in));
  }
  all.front().second();
  ASSERT_FALSE(inputs.empty());
  int refused = 0;
  for (const Input& in : inputs) {
    for (const char* value : {"1e60", "1e-60", "-1e60", "-1e-60"}) {
      if (!in.reachable()) break;
      const std::string where = in.name + " = " + value;
      const QString typed = !in.letter.isNull() && in.own.trimmed().endsWith(in.letter)
                                ? QString::fromLatin1(value) + in.letter
                                : QString::fromLatin1(value);
      in.enter(HostileText{typed, false, value});
      const QString before = sheets();
      const bool offered = clickable("cbt_compute");
      click("cbt_compute");
      for (const std::string& error : dialogs.errors) ADD_FAILURE() << where << ": error box \"" << error << '"';
      dialogs.errors.clear();
      if (offered && sheets() == before) {
        ++refused;
        const QString message = status()->text();
        EXPECT_TRUE(statusInRed() && !message.isEmpty()) << where << ": refused without a message in red";
        if (value[0] != '-') {
          EXPECT_FALSE(saysNegative.match(message).hasMatch()) << where << ": refused with \"" << message.toStdString() << '"';
        }
        if (in.coloured) {
          EXPECT_EQ(in.coloured->palette().color(QPalette::Text), QColor(Qt::red)) << where << ": \"" << message.toStdString() << '"';
        }
      } else if (offered) {
        saveSheets(where, {});
      }
      if (in.reachable()) in.restore(in.own);
    }
  }
  RecordProperty("refused", refused);
}

// Every number of the input page at its largest, or at its smallest, at
// once: the pile is computed and its sheets hold finite numbers, or it is
// refused in red by one of the inputs; never an error box.
TEST_P(HostileValueSweep, EveryInputAtItsExtremeAtOnce) {
  QSet<QString> seen;
  const auto all = modes();
  all.front().second();
  std::vector<Input> inputs;
  for (Input& in : inputsShown(seen, all.front().second))
    if (isWholeNumber(in.own, in.letter)) inputs.push_back(std::move(in));
  ASSERT_FALSE(inputs.empty());
  for (const char* value : {"1e50", "1e-50", "0"}) {
    const std::string where = std::string("every input = ") + value;
    for (const Input& in : inputs) {
      const QString typed = !in.letter.isNull() && in.own.trimmed().endsWith(in.letter)
                                ? QString::fromLatin1(value) + in.letter
                                : QString::fromLatin1(value);
      if (in.reachable()) in.enter(HostileText{typed, false, value});
    }
    const QString before = sheets();
    click("cbt_compute");
    for (const std::string& error : dialogs.errors) ADD_FAILURE() << where << ": error box \"" << error << '"';
    dialogs.errors.clear();
    if (sheets() == before) {
      EXPECT_TRUE(statusInRed() && !status()->text().isEmpty()) << where << ": refused without a message in red";
    } else {
      saveSheets(where, {});
    }
    for (const Input& in : inputs)
      if (in.reachable()) in.restore(in.own);
  }
}

VK_FOR_EVERY_REGISTERED_WINDOW(HostileValueSweep);

// ---- texts an input takes whole or not at all ----
//
// Into every input of every window, the range cells included, as a user
// pastes them: a text of more characters than an input takes (the input
// keeps its text, its colour stays and the error box says why); the second
// set of control characters, the Arabic letter mark and the characters that
// show nothing (zero-width space, non-joiner and joiner, word joiner, U+FEFF)
// inside and around the input's own text (dropped: the input shows its own
// text and the window reads it as before); a row of a spreadsheet, the input's text three times with tabs
// between and a line end after, and the input's text twice with a next line
// (U+0085) between (the input shows them apart, and the text is refused as
// the sweep above refuses any text that is no number).

class WholeOrNotAtAllSweep : public HostileTextSweep {
 protected:
  static HostileText tooLong(const QString& own) {
    return {QString(vk::kMaxInputLength + 1, QLatin1Char(' ')) + own, true, "a text too long"};
  }
  static std::vector<std::pair<HostileText, QString>> cleanedTexts(const QString& own) {
    const QString o = own.trimmed().isEmpty() ? QStringLiteral("1") : own.trimmed();
    const QChar nel(0x0085), c1First(0x0080), c1Last(0x009F), alm(0x061C);
    const QChar zwsp(0x200B), zwnj(0x200C), zwj(0x200D), wj(0x2060), bom(0xFEFF);
    return {
        {{o + nel, true, "a next line U+0085"}, o},
        {{o + nel + o, true, "a next line between two"}, o + " " + o},
        {{alm + o, true, "an Arabic letter mark"}, o},
        {{c1First + o + c1Last, true, "C1 controls around it"}, o},
        {{o.left(1) + zwsp + o.mid(1), true, "a zero-width space inside it"}, o},
        {{o + wj, true, "a word joiner after it"}, o},
        {{bom + o.left(1) + zwnj + o.mid(1) + zwj, true, "U+FEFF, a zero-width non-joiner and joiner"}, o},
        {{o + "\t" + o + "\t" + o + "\r\n", true, "a spreadsheet row"}, o + " " + o + " " + o},
    };
  }

  // Pastes a text too long into an input: it keeps its text and its colour,
  // and one error box says why.
  void tryTooLong(const std::string& name, QWidget* coloured, const std::function<QString()>& shown,
                  const std::function<void(const HostileText&)>& enter, const QString& own) {
    const HostileText h = tooLong(own);
    const QString before = shown();
    const QColor colour = coloured ? coloured->palette().color(QPalette::Text) : QColor();
    const std::size_t errorsBefore = dialogs.errors.size();
    enter(h);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), before) << name << ": " << h.what;
    if (coloured) {
      EXPECT_EQ(coloured->palette().color(QPalette::Text), colour) << name << ": " << h.what;
    }
    const QString told = QString::fromUtf8("文本过长（%1 个字符），输入框最多可容纳 32767 个字符，未被接受；输入框保留原来的内容")
                             .arg(h.text.size());
    if (dialogs.errors.size() != errorsBefore + 1 || QString::fromStdString(dialogs.errors.back()) != told)
      ADD_FAILURE() << name << ": " << h.what << " gave " << dialogs.errors.size() - errorsBefore
                    << " error boxes, the last \"" << (dialogs.errors.empty() ? "" : dialogs.errors.back()) << '"';
    dialogs.errors.resize(errorsBefore);
  }
};

TEST_P(WholeOrNotAtAllSweep, EveryInput) {
  ASSERT_TRUE(find<QPushButton>("cbt_compute") && find<QLabel>("lb_shuoming"));
  for (const char* name : {"ckb_zhengmozhuli", "ckb_fumozhuli"})
    if (auto* box = find<QCheckBox>(name); box && box->isVisible() && !box->isChecked())
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  const std::vector<Input> inputs = everyInput();
  ASSERT_FALSE(inputs.empty());
  for (const Input& in : inputs) {
    if (!in.reachable()) {
      ADD_FAILURE() << in.name << " is out of reach";
      continue;
    }
    tryTooLong(in.name, in.coloured, in.shown, in.enter, in.own);
    if (in.close) in.close();
    for (const auto& [h, shows] : cleanedTexts(in.own)) {
      if (!in.reachable()) break;
      in.enter(h);
      EXPECT_EQ(in.shown(), shows) << in.name << ": " << h.what;
      if (in.close) in.close();
      if (!in.reachable()) break;
      tryText(in, h, false);
    }
  }
  recordSweep(inputs.size());
}

TEST_P(WholeOrNotAtAllSweep, RangeCells) {
  if (!hasOptimisationPage()) GTEST_SKIP() << "no optimisation page";
  auto* ranges = find<QTableView>("Grid1_Youhuaxuanxiang");
  click("cbt_YouHua");
  QAbstractItemModel* m = ranges->model();
  int cells = 0;
  for (int r = 0; r < m->rowCount(); ++r)
    for (int c = 1; c <= 3; ++c) {
      if (!(m->index(r, c).flags() & Qt::ItemIsEditable)) continue;
      ++cells;
      const QString own = m->index(r, c).data().toString();
      const std::string name = "range row " + std::to_string(r) + " column " + std::to_string(c);
      const auto shown = [m, r, c] { return m->index(r, c).data().toString(); };
      const auto enter = [ranges, r, c](const HostileText& h) {
        auto* le = qobject_cast<QLineEdit*>(vk::test::openCell(ranges, r, c));
        ASSERT_NE(le, nullptr);
        enterInto(le, h);
      };
      tryTooLong(name, nullptr, shown, enter, own);
      for (const auto& [h, shows] : cleanedTexts(own)) {
        enter(h);
        EXPECT_EQ(shown(), shows) << name << ": " << h.what;
      }
      vk::test::typeIntoCells(ranges, r, c, {own});
    }
  EXPECT_GT(cells, 0);
}

VK_FOR_EVERY_REGISTERED_WINDOW(WholeOrNotAtAllSweep);

}  // namespace
