#pragma once
// What the shell offers the calculator windows: the one calculator about box
// that their "©" buttons show. Install it with
// vk::installPlatform({.shell = &service}).
#include <memory>

#include "calc/common/controls/services.h"

namespace vk {

class TZKW_CZL_FRM_CopyRight;
class UrlOpener;

class CalculatorAboutService final : public ShellService {
 public:
  explicit CalculatorAboutService(UrlOpener& links);
  ~CalculatorAboutService() override;

  // Creates the box on first use (without parent) and shows it; a box that
  // is already visible is shown again as it is.
  void showCalculatorAbout() override;

  // The box, once created.
  TZKW_CZL_FRM_CopyRight* box() const { return box_.get(); }

 private:
  UrlOpener& links_;
  std::unique_ptr<TZKW_CZL_FRM_CopyRight> box_;
};

}  // namespace vk
