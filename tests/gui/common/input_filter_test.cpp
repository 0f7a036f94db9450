// No control character, line or paragraph separator or bidirectional mark
// ever becomes part of an input: typed or pasted into a field, an editable
// combo box or a grid cell editor (tests/gui/pasted_cell_test.cpp), they
// are dropped and the rest of the text stays; a tab or a line end between
// other characters stays a separation, one space. A text longer than an
// input takes is not taken at all, and the error box says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "calc/jgj94/gbzj1.h"
#include "tests/support/window_fixture.h"

namespace {

class InputFilterTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {
 protected:
  // Pastes `text` over what `editor` holds, as Ctrl+A, Ctrl+V.
  static void paste(QWidget* editor, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  }
  // The length of `text` once its tabs are spaces (none of the texts here
  // holds any other character an input drops).
  static QString AsKept(QString text) { return text.replace(QLatin1Char('\t'), QLatin1Char(' ')); }
};

const struct {
  QString pasted;
  QString kept;
} kPasted[] = {
    // A line end or a tab between two numbers keeps them apart: one space.
    {QStringLiteral("1000\n1000"), QStringLiteral("1000 1000")},
    {QStringLiteral("1200\t1800\t100"), QStringLiteral("1200 1800 100")},
    {QStringLiteral("10\r\n\r\n00"), QStringLiteral("10 00")},
    {QStringLiteral("1000\r\n"), QStringLiteral("1000")},
    {QStringLiteral("\t\v\f1000"), QStringLiteral("1000")},
    {QString::fromUtf16(u"1000\u0000"), QStringLiteral("1000")},
    {QString::fromUtf16(u"12\u001f00\u007f"), QStringLiteral("1200")},
    {QString::fromUtf16(u"1000\u202E0"), QStringLiteral("10000")},
    {QString::fromUtf16(u"\u200E\u200F1\u2028\u20292\u202A\u202B\u202C\u202D3\u2066\u2067\u2068\u20694"),
     QStringLiteral("1 234")},
    // The second set of control characters and the Arabic letter mark; of
    // them the next line is a line end.
    {QString::fromUtf16(u"1200\u0085"), QStringLiteral("1200")},
    {QString::fromUtf16(u"1000\u00851000"), QStringLiteral("1000 1000")},
    {QString::fromUtf16(u"\u00801\u009F2\u061C00"), QStringLiteral("1200")},
    {QString::fromUtf16(u"1.5d\u00A0"), QString::fromUtf16(u"1.5d\u00A0")},  // a no-break space is a text
    // Characters that show nothing, as text copied from a web page carries them.
    {QString::fromUtf16(u"2\u200B5"), QStringLiteral("25")},
    {QString::fromUtf16(u"\uFEFF1\u200C2\u200D00\u2060"), QStringLiteral("1200")},
};

TEST_F(InputFilterTest, PastedIntoAFieldAndAComboBox) {
  for (const char* name : {"edt_frk", "cbe_dd", "cbe_hr"}) {
    QWidget* input = w<QWidget>(name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(input);
    if (!edit) edit = qobject_cast<QComboBox*>(input)->lineEdit();
    edit->setFocus();
    for (const auto& c : kPasted) {
      paste(edit, c.pasted);
      EXPECT_EQ(edit->text(), c.kept) << name << " " << c.pasted.toStdString();
    }
  }
  // Committed, the control reads what the field shows.
  auto* d = w<QComboBox>("cbe_dd");
  d->lineEdit()->setFocus();
  paste(d->lineEdit(), QStringLiteral("1200\n"));
  QTest::keyClick(d->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(window->calculator().cbe_dd.text(), "1200");
}

// A text of more characters than an input takes (a socket depth of
// 100,000 characters, "000…0001.0d") leaves the input as it was, and the
// error box says why; the calculation then reads what the input shows. At the
// limit a text is taken whole and read as typed.
TEST_F(InputFilterTest, ATextLongerThanAnInputTakesIsNotTakenAtAll) {
  const QString tooLong = QString::fromUtf8("文本过长（%1 个字符），输入框最多可容纳 32767 个字符，未被接受；输入框保留原来的内容");
  click("cbt_compute");
  const QString ra = w<QLineEdit>("edt_ra")->text();
  ASSERT_EQ(ra, "8410");
  const struct {
    const char* name;
    QString pasted;
  } cases[] = {
      {"cbe_hr", QString(99996, QLatin1Char('0')) + QStringLiteral("1.0d")},
      {"cbe_dd", QString(100000, QLatin1Char(' ')) + QStringLiteral("25")},
      {"edt_frk", QString(32768, QLatin1Char('0'))},
      // Cleaned first: over the limit once its tabs are spaces.
      {"edt_frk", QString(16384, QLatin1Char('1')) + QStringLiteral("\t") + QString(16384, QLatin1Char('1'))},
  };
  for (const auto& c : cases) {
    const QString status = w<QLabel>("lb_shuoming")->text();
    QWidget* input = w<QWidget>(c.name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(input);
    if (!edit) edit = qobject_cast<QComboBox*>(input)->lineEdit();
    const QString before = edit->text();
    dialogs.errors.clear();
    edit->setFocus();
    paste(edit, c.pasted);
    EXPECT_EQ(edit->text(), before) << c.name;
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    const qsizetype length = AsKept(c.pasted).size();
    ASSERT_EQ(dialogs.errors.size(), 1u) << c.name;
    EXPECT_EQ(QString::fromStdString(dialogs.errors[0]), tooLong.arg(length)) << c.name;
    click("cbt_compute");
    EXPECT_EQ(w<QLineEdit>("edt_ra")->text(), ra) << c.name;
    EXPECT_EQ(w<QLabel>("lb_shuoming")->text(), status) << c.name;
  }
  // 32767 characters are taken: blanks around a number are read as ever.
  auto* d = w<QComboBox>("cbe_dd");
  typeInto(d, "1200");
  click("cbt_compute");
  const QString ra1200 = w<QLineEdit>("edt_ra")->text();
  ASSERT_NE(ra1200, ra);
  d->lineEdit()->setFocus();
  dialogs.errors.clear();
  paste(d->lineEdit(), QString(32763, QLatin1Char(' ')) + QStringLiteral("1200"));
  EXPECT_EQ(d->currentText().size(), 32767);
  QTest::keyClick(d->lineEdit(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs.errors.empty());
  click("cbt_compute");
  EXPECT_EQ(w<QLineEdit>("edt_ra")->text(), ra1200);
  // One more key is one character too many.
  d->lineEdit()->setFocus();
  d->lineEdit()->end(false);
  QTest::keyClicks(d->lineEdit(), "0");
  QCoreApplication::processEvents();
  EXPECT_EQ(d->currentText().size(), 32767);
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(QString::fromStdString(dialogs.errors[0]), tooLong.arg(32768));
}

// A next line (U+0085) pasted between two numbers keeps them apart as a line
// end does, so the input refuses them with its own message instead of
// reading 25 and 25 as 2525; at either end of a number it goes, and the
// number is read. Every other control character of its set is dropped.
TEST_F(InputFilterTest, ANextLineBetweenTwoNumbersIsRefusedByTheInput) {
  const QChar nel(0x0085);
  auto* sheet = w<QPlainTextEdit>("meo_jisuanjieguo_Doc");
  click("cbt_compute");
  const QString ra = text("edt_ra");
  ASSERT_EQ(ra, "8410");
  const struct {
    const char* name;
    const char* message;
  } inputs[] = {
      {"edt_frk", "岩石单轴抗压强度值有错"},
      {"cbe_dd", "桩身直径数据有错"},
      {"cbe_hr", "嵌岩深度数据有错"},
  };
  for (const auto& in : inputs) {
    QWidget* input = w<QWidget>(in.name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(input);
    if (!edit) edit = qobject_cast<QComboBox*>(input)->lineEdit();
    const QString own = edit->text();
    edit->setFocus();
    paste(edit, own + nel + own);
    EXPECT_EQ(edit->text(), own + ' ' + own) << in.name;
    QTest::keyClick(edit, Qt::Key_Return);
    const QString before = sheet->toPlainText();
    click("cbt_compute");
    EXPECT_EQ(text("lb_shuoming"), QString::fromUtf8(in.message)) << in.name;
    EXPECT_EQ(colour("lb_shuoming"), QColor(Qt::red)) << in.name;
    EXPECT_EQ(colour(in.name), QColor(Qt::red)) << in.name;
    EXPECT_EQ(sheet->toPlainText(), before) << in.name;
    for (const QString& pasted : {own + nel, nel + own, nel + own + nel + nel}) {
      edit->setFocus();
      paste(edit, pasted);
      EXPECT_EQ(edit->text(), own) << in.name;
      QTest::keyClick(edit, Qt::Key_Return);
      click("cbt_compute");
      EXPECT_EQ(text("edt_ra"), ra) << in.name;
      EXPECT_EQ(colour(in.name), QColor(Qt::black)) << in.name;
    }
  }
  EXPECT_TRUE(dialogs.errors.empty());
  auto* frk = w<QLineEdit>("edt_frk");
  frk->setFocus();
  for (char16_t c = 0x80; c <= 0x9F; ++c) {
    if (c == 0x85) continue;
    paste(frk, QStringLiteral("2") + QChar(c) + QStringLiteral("5"));
    EXPECT_EQ(frk->text(), "25") << "U+" << std::hex << unsigned(c);
  }
}

TEST_F(InputFilterTest, TypedKeysAndInputMethodCommits) {
  auto* frk = w<QLineEdit>("edt_frk");
  frk->setFocus();
  frk->selectAll();
  // A key whose text is a line separator, between two digits.
  QTest::keyClicks(frk, "3");
  QKeyEvent separator(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x2028)));
  QCoreApplication::sendEvent(frk, &separator);
  QTest::keyClicks(frk, "5");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf16(u"\u202E0\u0007"));
  QCoreApplication::sendEvent(frk, &commit);
  EXPECT_EQ(frk->text(), "350");
  // The cursor stays after what was typed.
  QTest::keyClicks(frk, "1");
  EXPECT_EQ(frk->text(), "3501");
}

}  // namespace
