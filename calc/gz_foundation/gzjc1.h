#pragma once
// Calculator of the Guizhou building foundation code DBJ 52/T045-2018: a
// circular pile in one rock layer, Ra = ζr·frk·Ap/2 with the JGJ 94 socket
// coefficient and the code's own four piling processes, and the shaft
// strength Rc = ψc·fc·Ap. No optimisation page.
#include <array>

#include "calc/common/bases/circular_socket_form.h"

namespace vk::gz_foundation {

// The code's piling processes: the JGJ 94 factors, ψc 0.7, and 0.6 under water.
extern const std::array<PilingProcess, 4> kProcessesGZJC;

class TZKW_FRM_GZJC1 : public CircularSocketForm {
 public:
  static constexpr DesignCode kCode{"贵州建筑地基基础设计规范", "DBJ 52/T045-2018", "DBJ52/45-2018"};

  TZKW_FRM_GZJC1();

  Label lb_kesair{this, "lb_kesair", "侧阻和端阻综合系数 ζr"};
  Edit edt_kesair{this, "edt_kesair"};
  Label lb_ra{this, "lb_ra", "单桩竖向承载力 Ra(kN)"};
  Edit edt_ra{this, "edt_ra"};
  Label lb_rc{this, "lb_rc", "桩  身  承  载  力 Rc(kN)"};
  Edit edt_rc{this, "edt_rc"};

  void cbt_computeClick() override;
  void cbe_ddChange() override;
  void cbe_hrChange() override;
  void edt_frkChange() override;
  void cbe_hntChange() override;
  void cbb_czgyChange() override;

  // The working values of the last calculation, which the sheets print.
  const SocketPile& values() const { return last_->values; }
  // The two sheets of pile `pileNumber` from a finished calculation's values.
  PileLines sheetLines(const SocketPile& v, int pileNumber) const;

 private:
  // Reads the inputs and computes; writes nothing.
  Calculated<SocketPile> calculate() const;
  void show(const Calculated<SocketPile>& r);
  LastCalculation<SocketPile> last_;
};

}  // namespace vk::gz_foundation

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using gz_foundation::TZKW_FRM_GZJC1;
}  // namespace vk
