/*
 * Shows the calculators' about box, which is created on the first request and kept while the
 * service lives.
 */
#include "app/shell_service.h"

#include "app/about_box.h"

namespace vk {

CalculatorAboutService::CalculatorAboutService(UrlOpener& links) : links_(links) {}

CalculatorAboutService::~CalculatorAboutService() = default;

void CalculatorAboutService::showCalculatorAbout() {
  if (!box_) box_ = std::make_unique<TZKW_CZL_FRM_CopyRight>(links_);
  box_->show();
}

}  // namespace vk
