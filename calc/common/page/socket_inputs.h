#pragma once
// The three inputs a page over circular piles in one rock layer opens with,
// as page inputs: the diameter d, the socket depth (a multiple of d or
// millimetres, written as the row's texts) and the rock strength frk, into
// the form's cbe_dd, cbe_hr and edt_frk, taken back from the page's d, hr
// and frk columns. The rows stand at kRowD and the two after it.
//
//   PageInputs<F> inputs(std::tuple_cat(CircularSocketInputs<kRowD, kD, kHr, kFrk>(), std::tuple{…}));
#include <tuple>

#include "calc/common/page/page_inputs.h"

namespace vk {

template <int kRowD, int kDColumn, int kHrColumn, int kFrkColumn>
auto CircularSocketInputs() {
  using C = OptimisationCombination;
  constexpr int kRowDepth = kRowD + 1, kRowFrk = kRowD + 2;
  return std::tuple{
      PageInput{.id = kRowD,
                .row = {.item = "桩身直径 d(mm)", .minimum = "1000", .maximum = "2000", .step = "500",
                        .note = "桩径取值范围", .kind = RangeKind::Real, .negativeMessage = "桩径不能为负值",
                        .text = OptionText::General()}}
          .assigns([](auto& f, const C& c) { f.cbe_dd.setText(c.text(kRowD)); })
          .takesBack([](auto& f, const TakenRow& row) { f.cbe_dd.setText(row[kDColumn]); }),
      PageInput{.id = kRowDepth,
                .row = {.item = "嵌岩深度 hr(mm)", .minimum = "1.0d", .maximum = "3.0d", .step = "1.0d",
                        .note = "也可直接输入数值(不可混用)", .kind = RangeKind::SocketDepth,
                        .negativeMessage = "嵌岩深度不能为负值", .text = OptionText::SocketDepth()}}
          .assigns([](auto& f, const C& c) { f.cbe_hr.setText(c.text(kRowDepth)); })
          .takesBack([](auto& f, const TakenRow& row) { f.cbe_hr.setText(row[kHrColumn]); }),
      PageInput{.id = kRowFrk,
                .row = {.item = "岩石强度 frk(MPa)", .minimum = "30.00", .maximum = "50.00", .step = "10.00",
                        .note = "岩石单轴抗压强度标准值应大于0", .kind = RangeKind::Real,
                        .negativeMessage = "岩石单轴抗压强度不能为负值", .text = OptionText::Fixed(2)}}
          .assigns([](auto& f, const C& c) { f.edt_frk.setText(c.text(kRowFrk)); })
          .takesBack([](auto& f, const TakenRow& row) { f.edt_frk.setText(row[kFrkColumn]); })};
}

}  // namespace vk
