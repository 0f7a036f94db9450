// The widget binding: a user's committed edit and click reach the controls
// through the form's dispatch, and the widgets show what the controls hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "calc/common/controls/form.h"
#include "calc/common/numbers/number.h"
#include "calc/common/ui/binding.h"
#include "calc/common/ui/grid_model.h"
#include "tests/support/form_driver.h"
#include "tests/support/window_fixture.h"

namespace {

class Doubler : public vk::Form {
 public:
  vk::Edit edt_in{this, "edt_in", "1"};
  vk::Edit edt_out{this, "edt_out"};
  vk::ComboEdit cbe_d{this, "cbe_d", "1000", {"1000", "1100"}};
  vk::CheckBox ckb_x{this, "ckb_x", "x"};
  vk::Button cbt_go{this, "cbt_go", "计算"};
  vk::Label lb_msg{this, "lb_msg"};
  vk::Memo meo_doc{this, "meo_doc"};
  vk::Grid grid{this, "grid", {{"A", 50, true, false}, {"B", 50, true, true}}};
  int inChanges = 0;

  Doubler() : Form("Doubler") {
    edt_in.onChange = [this] {
      ++inChanges;
      edt_out.clear();
      cbt_go.show();
    };
    cbt_go.onClick = [this] {
      double v = vk::InputToFloat(edt_in.text());
      if (!(v > 0)) {  // NaN, a text that is no number, fails too
        lb_msg.setText("数据有错");
        lb_msg.setFontColor(vk::colors::Red);
        vk::Abort();
      }
      edt_out.setText(vk::FormatFixed(2 * v, 7, 2));
      edt_out.setFontColor(vk::colors::Green);
      meo_doc.add("结果 " + edt_out.text());
      grid.addRow({edt_in.text(), edt_out.text()});
      cbt_go.hide();
    };
  }
};

struct Window {
  QWidget root;
  QLineEdit* in = new QLineEdit(&root);
  QLineEdit* out = new QLineEdit(&root);
  QComboBox* d = new QComboBox(&root);
  QCheckBox* x = new QCheckBox(&root);
  QPushButton* go = new QPushButton(&root);
  QLabel* msg = new QLabel(&root);
  QPlainTextEdit* doc = new QPlainTextEdit(&root);
  QTableView* table = new QTableView(&root);
  Window() {
    in->setObjectName("edt_in");
    out->setObjectName("edt_out");
    d->setObjectName("cbe_d");
    x->setObjectName("ckb_x");
    go->setObjectName("cbt_go");
    msg->setObjectName("lb_msg");
    doc->setObjectName("meo_doc");
    table->setObjectName("grid");
    new QLineEdit(&root);  // unnamed widgets are left alone
  }
};

TEST(FormBindingTest, TypeCommitClickAndSeeTheRefreshedWidgets) {
  Doubler form;
  Window w;
  vk::ui::FormBinding binding(form, &w.root);
  EXPECT_EQ(binding.boundCount(), 8);
  w.root.show();

  // Initial state comes from the controls.
  EXPECT_EQ(w.in->text(), "1");
  EXPECT_EQ(w.go->text(), "计算");
  EXPECT_EQ(w.d->count(), 2);
  EXPECT_EQ(w.d->currentText(), "1000");

  // Typing is not a change until it is committed.
  w.in->setFocus();
  w.in->selectAll();
  QTest::keyClicks(w.in, "21.5");
  EXPECT_EQ(form.edt_in.text(), "1");
  QTest::keyClick(w.in, Qt::Key_Return);
  EXPECT_EQ(form.edt_in.text(), "21.5");
  EXPECT_EQ(form.inChanges, 1);

  QTest::mouseClick(w.go, Qt::LeftButton);
  EXPECT_EQ(w.out->text(), "43.00");
  EXPECT_EQ(w.out->palette().color(QPalette::Text), QColor(0, 0x80, 0));
  EXPECT_TRUE(w.go->isHidden());
  EXPECT_EQ(w.doc->toPlainText(), "结果 43.00");
  ASSERT_EQ(w.table->model()->rowCount(), 1);
  EXPECT_EQ(w.table->model()->index(0, 1).data().toString(), "43.00");
  EXPECT_EQ(w.table->model()->headerData(0, Qt::Horizontal).toString(), "A");

  // A committed edit of the same text fires nothing.
  QTest::keyClick(w.in, Qt::Key_Return);
  EXPECT_EQ(form.inChanges, 1);

  // Choosing an item of a combo edit sets its text.
  vk::test::FormDriver(&w.root).choose("cbe_d", 1);
  EXPECT_EQ(form.cbe_d.text(), "1100");

  // A check box click goes in; a silent abort shows its message.
  QTest::mouseClick(w.x, Qt::LeftButton);
  EXPECT_TRUE(form.ckb_x.checked());
  // A check box draws its caption like a label: the colour must reach that role.
  form.dispatch([&] { form.ckb_x.setFontColor(vk::colors::Red); });
  EXPECT_EQ(w.x->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  w.in->selectAll();
  QTest::keyClicks(w.in, "abc");
  QTest::keyClick(w.in, Qt::Key_Return);
  EXPECT_FALSE(w.go->isHidden());
  QTest::mouseClick(w.go, Qt::LeftButton);
  EXPECT_EQ(w.msg->text(), "数据有错");
  EXPECT_EQ(w.msg->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(w.out->text(), "");
}

TEST(FormBindingTest, ControlMovedByTheProgramMovesItsWidget) {
  Doubler form;
  Window w;
  w.d->setGeometry(272, 68, 88, 32);
  vk::ui::FormBinding binding(form, &w.root);
  // Until the program moves it, the widget stays where the form file put it.
  EXPECT_EQ(w.d->geometry(), QRect(272, 68, 88, 32));
  form.dispatch([&] { form.cbe_d.setBounds({130, 68, 230, 32}); });
  EXPECT_EQ(w.d->geometry(), QRect(130, 68, 230, 32));
  form.dispatch([&] { form.cbe_d.setBounds({272, 68, 88, 32}); });
  EXPECT_EQ(w.d->geometry(), QRect(272, 68, 88, 32));
}

TEST(FormBindingTest, EditableGridCellGoesThroughTheForm) {
  Doubler form;
  Window w;
  vk::ui::FormBinding binding(form, &w.root);
  int edits = 0;
  form.grid.onCellEdited = [&](int c, int r) { edits += (c == 0 && r == 0); };
  form.dispatch([&] { form.grid.addRow({"a", "b"}); });
  auto* model = w.table->model();
  EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
  w.root.show();
  w.root.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.root));
  vk::test::typeIntoCells(w.table, 0, 0, {"z"});
  EXPECT_EQ(form.grid.cell(0, 0), "z");
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(model->index(0, 0).data().toString(), "z");
}

}  // namespace
