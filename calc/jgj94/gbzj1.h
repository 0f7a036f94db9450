#pragma once
// Socket resistance calculator of JGJ 94-2008: a circular bored pile in one
// rock layer, capacity from the socket resistance alone, and shaft strength.
#include <string>

#include "calc/common/page/optimisation.h"
#include "calc/common/page/result_columns.h"
#include "calc/jgj94/socket_form.h"

namespace vk::jgj94 {

class TZKW_FRM_GBZJ1 : public Jgj94SocketForm, private DeclaredColumnsRun<TZKW_FRM_GBZJ1> {
  friend LastCalculationRun<TZKW_FRM_GBZJ1>;
  friend DeclaredColumnsRun<TZKW_FRM_GBZJ1>;

 public:
  TZKW_FRM_GBZJ1();

  // Input page.
  Edit edt_kesair{this, "edt_kesair"};
  Edit edt_ra{this, "edt_ra"};
  Edit edt_rc{this, "edt_rc"};

  void cbt_computeClick() override;
  void cbe_ddChange() override;
  void cbe_hrChange() override;
  void edt_frkChange() override;
  void cbe_hntChange() override;
  void cbb_czgyChange() override;

  // The working values of the last calculation, which the sheets print.
  using Values = SocketPile;
  const Values& values() const { return last_->values; }

  // The table row and text block of pile `pileNumber` from a calculation's
  // values, the block closed by `blockRule`.
  static PileLines sheetLines(const Values& v, int pileNumber, const std::string& blockRule);

 private:
  // Reads the inputs and computes; writes nothing.
  Calculated<Values> calculate() const;
  // The findings and the result fields, as the window shows them.
  void show(const Calculated<Values>& r);
  LastCalculation<Values> last_;

  static const PageInputs<Jgj94SocketForm>& pageInputs();
  static const ResultColumns<TZKW_FRM_GBZJ1>& resultColumns();

 public:
  // The optimisation page: its rows, columns and files for this calculator.
  static OptimisationDescription optimisationDescription(TZKW_FRM_GBZJ1& f);
  OptimisationPage youHua{*this, optimisationDescription(*this)};
};

}  // namespace vk::jgj94

// Outside its family the calculator is named in vk, one name beside the others.
namespace vk {
using jgj94::TZKW_FRM_GBZJ1;
}  // namespace vk
