#include "calc/jgj94/ui/gbzj3_window.h"

#include <QPalette>

#include "ui_TZKW_FRM_GBZJ3.h"

namespace vk::ui {

TZKW_FRM_GBZJ3::TZKW_FRM_GBZJ3()
    : CalculatorWindow(std::make_unique<vk::TZKW_FRM_GBZJ3>(), kNationalBlue), ui_(new Ui::TZKW_FRM_GBZJ3) {
  ui_->setupUi(this);
  // A check box draws its caption in the window-text colour, which the
  // binding's colour does not reach: the beyond-code boxes start out red.
  for (QWidget* box : {static_cast<QWidget*>(ui_->ckb_chaoguifan), static_cast<QWidget*>(ui_->ckb_duanzhuzhejian)}) {
    QPalette p = box->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    box->setPalette(p);
  }
  bindForm();
}

TZKW_FRM_GBZJ3::~TZKW_FRM_GBZJ3() = default;

}  // namespace vk::ui
