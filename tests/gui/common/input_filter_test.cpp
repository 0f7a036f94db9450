// No control character, line or paragraph separator or bidirectional mark
// ever becomes part of an input: typed or pasted into a field, an editable
// combo box or a grid cell editor (tests/gui/pasted_cell_test.cpp), they
// are dropped and the rest of the text stays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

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
};

const struct {
  QString pasted;
  QString kept;
} kPasted[] = {
    {QStringLiteral("1000\n1000"), QStringLiteral("10001000")},
    {QStringLiteral("1000\r\n"), QStringLiteral("1000")},
    {QStringLiteral("10\t00"), QStringLiteral("1000")},
    {QString::fromUtf16(u"1000\u0000"), QStringLiteral("1000")},
    {QString::fromUtf16(u"12\u001f00\u007f"), QStringLiteral("1200")},
    {QString::fromUtf16(u"1000\u202E0"), QStringLiteral("10000")},
    {QString::fromUtf16(u"\u200E\u200F1\u2028\u20292\u202A\u202B\u202C\u202D3\u2066\u2067\u2068\u20694"),
     QStringLiteral("1234")},
    {QString::fromUtf16(u"1.5d\u00A0"), QString::fromUtf16(u"1.5d\u00A0")},  // a no-break space is a text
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
