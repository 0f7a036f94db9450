// The colour a result, a status text or an input is drawn in is what the
// user reads the verdict from: a result resting on typed coefficients or
// soft rock must not look like a code-conforming one, and a field the user
// cannot edit must not look editable. The colours are read from what the
// widgets draw, after every restyle (a long text shrinks its font).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "calc/gb50007/gbjc1.h"
#include "calc/gd_foundation/gdjc1.h"
#include "calc/jgj94/gbzj1.h"
#include "tests/support/window_fixture.h"

namespace {

const QColor kMagenta(255, 0, 255), kRed(255, 0, 0);

// The colour a widget's text is drawn in, in the state the widget is in
// (a name such as "#ff00ff", which a failure shows).
QString drawnTextColour(QWidget* w) {
  const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
  const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
  return w->palette().color(group, field ? QPalette::Text : QPalette::WindowText).name();
}

// The hue (0 … 359) of the most saturated pixel a field draws: its text's
// colour, whatever the antialiasing blends it with on a white ground.
int inkHue(QWidget* w) {
  const QImage image = w->grab().toImage();
  QColor best;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (!best.isValid() || c.hsvSaturation() > best.hsvSaturation()) best = c;
    }
  return best.hsvSaturation() > 128 ? best.hsvHue() : -1;
}

class Gbjc1ColourTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBJC1> {};

// An elliptical pile on soft rock under "两位小数": Ra is 8 characters wide
// and shrinks its font to fit; it stays magenta like ψr and qpa.
TEST_F(Gbjc1ColourTest, ALongMagentaResultKeepsItsColour) {
  choose("cbe_jmlx", 1);
  typeInto(w<QComboBox>("cbe_dd"), "1800");
  typeInto(w<QComboBox>("cbe_tyzd"), "600");
  typeInto(w<QLineEdit>("edt_frk"), "12");
  typeInto(w<QComboBox>("cbe_zhishu"), "0.80");
  click("cbt_JingDu");
  choose("popbox_jingdu", "两位小数");
  ASSERT_EQ(text("lb_shuoming"), "提示 ： 不适用于软质岩");
  ASSERT_EQ(text("edt_ra"), "21748.14");
  auto* ra = w<QLineEdit>("edt_ra");
  ASSERT_TRUE(vk::test::showsWholeText(ra));
  for (const char* name : {"edt_Psair", "edt_qpaSC", "edt_ra"}) {
    EXPECT_EQ(drawnTextColour(w<QWidget>(name)), kMagenta.name()) << name;
    EXPECT_EQ(inkHue(w<QWidget>(name)), kMagenta.hsvHue()) << name;
  }
  shoot("gbjc1_long_magenta_result.png");
}

// A disabled input keeps the disabled look after a calculation has set its
// font colour: the straight length of a circular pile is no input.
TEST_F(Gbjc1ColourTest, ADisabledFieldKeepsTheDisabledLookAfterACalculation) {
  auto* straight = w<QComboBox>("cbe_tyzd");
  ASSERT_FALSE(straight->isEnabled());
  const QString greyed = drawnTextColour(straight);
  const QString enabledText = straight->palette().color(QPalette::Active, QPalette::Text).name();
  ASSERT_NE(greyed, enabledText);
  click("cbt_compute");
  ASSERT_FALSE(text("edt_ra").isEmpty());
  EXPECT_FALSE(straight->isEnabled());
  EXPECT_EQ(drawnTextColour(straight), greyed);
  EXPECT_EQ(drawnTextColour(straight->lineEdit()), greyed);
  shoot("gbjc1_disabled_after_compute.png");
  // Enabled again, it shows its font colour.
  choose("cbe_jmlx", 1);
  EXPECT_EQ(drawnTextColour(straight->lineEdit()), "#000000");
}

class Gdjc1ColourTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GDJC1> {};

// Typed coefficients: Quk, the share and Ra are red, also the long ones.
TEST_F(Gdjc1ColourTest, ALongRedResultKeepsItsColour) {
  choose("cbb_chezhuxishu", "人工指定系数");
  click("cbt_JingDu");
  choose("popbox_jingdu", "两位小数");
  ASSERT_FALSE(text("edt_ra").isEmpty());
  ASSERT_GE(text("edt_ra").size(), 8);
  for (const char* name : {"edt_Quk", "edt_percent", "edt_ra"}) {
    EXPECT_EQ(drawnTextColour(w<QWidget>(name)), kRed.name()) << name << " " << text(name).toStdString();
    EXPECT_EQ(inkHue(w<QWidget>(name)), kRed.hsvHue()) << name;
  }
  shoot("gdjc1_long_red_result.png");
}

class Gbzj1ColourTest : public vk::test::CalculatorWindowTest<vk::TZKW_FRM_GBZJ1> {};

// The optimisation status label keeps its red after the long message of a
// run too large to start has shrunk its font, and for every message after.
TEST_F(Gbzj1ColourTest, TheOptimisationStatusStaysRedAfterALongMessage) {
  click("cbt_YouHua");
  auto* ranges = w<QTableView>("Grid1_Youhuaxuanxiang");
  auto* status = w<QLabel>("lb_YHxingxi");
  vk::test::typeIntoCells(ranges, 0, 1, {"1", "100000", "1e-12"});
  click("cbt_YHcompute");
  ASSERT_TRUE(text("lb_YHxingxi").startsWith("组合数过多(")) << text("lb_YHxingxi").toStdString();
  EXPECT_EQ(drawnTextColour(status), kRed.name());
  vk::test::typeIntoCells(ranges, 0, 1, {"1000", "-1", "100"});
  click("cbt_YHcompute");
  ASSERT_EQ(text("lb_YHxingxi"), "桩径不能为负值");
  EXPECT_EQ(drawnTextColour(status), kRed.name());
  shoot("gbzj1_optimisation_status_red.png");
}

}  // namespace
