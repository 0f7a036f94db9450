#pragma once
// Message and error boxes as modal Qt message boxes.
#include "calc/common/controls/services.h"

namespace vk {

class QtDialogService final : public DialogService {
 public:
  // Modal information box with OK; `onClose` runs after the user closed it.
  void showMessage(const std::string& text, std::function<void()> onClose = {}) override;
  // Modal critical box with OK.
  void showError(const std::string& text) override;
};

}  // namespace vk
