#include "app/calculator_windows.h"

#include "app/launcher.h"
#include "calc/cq_pile/ui/cqzj1_window.h"
#include "calc/jgj94/ui/gbzj1_window.h"
#include "calc/jgj94/ui/gbzj1_1_window.h"
#include "calc/jgj94/ui/gbzj2_window.h"
#include "calc/jgj94/ui/gbzj3_window.h"
#include "calc/jts167/ui/gkzj1_window.h"

namespace vk {

// Each calculator adds its line here, for example
//   launcher.registerWindow("TZKW_FRM_GBZJ1", [] { return new TZKW_FRM_GBZJ1; });
// A launch or method button whose calculator is not registered does nothing.
void registerCalculatorWindows(Launcher& launcher) {
  launcher.registerWindow("TZKW_FRM_GBZJ1", [] { return new ui::TZKW_FRM_GBZJ1; });
  launcher.registerWindow("TZKW_FRM_GBZJ1_1", [] { return new ui::TZKW_FRM_GBZJ1_1; });
  launcher.registerWindow("TZKW_FRM_GBZJ2", [] { return new ui::TZKW_FRM_GBZJ2; });
  launcher.registerWindow("TZKW_FRM_GBZJ3", [] { return new ui::TZKW_FRM_GBZJ3; });
  launcher.registerWindow("TZKW_FRM_GKZJ1", [] { return new ui::TZKW_FRM_GKZJ1; });
  launcher.registerWindow("TZKW_FRM_CQZJ1", [] { return new ui::TZKW_FRM_CQZJ1; });
}

}  // namespace vk
