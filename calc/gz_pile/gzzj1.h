#pragma once
// Socket resistance calculator of the Guizhou pile code DBJ 52/T088-2018 for
// a pile in one rock layer: circular, elliptical, rectangular and square
// sections through the equal-area diameter, with its optimisation page.
#include "calc/gz_pile/gz_socket_form.h"

namespace vk::gz_pile {

class TZKW_FRM_GZZJ1 : public GzSocketForm {
 public:
  TZKW_FRM_GZZJ1();

  OptimisationPage youHua{*this, SocketOptimisation(*this)};
};

}  // namespace vk::gz_pile

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using gz_pile::TZKW_FRM_GZZJ1;
}  // namespace vk
