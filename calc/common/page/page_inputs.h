#pragma once
// The "★" inputs of an optimisation page, each declared once, as a result
// column is: its range row (caption, defaults, note, kind and check, and how
// its values are written), how a combination puts its value into the
// window, and how a taken-back cell puts it back. The page's range rows, the
// assignment of each combination and the take-back of the columns that
// show an input are all made from that one declaration:
//
//   static const PageInputs<Form> inputs(std::tuple{
//       PageInput{.row = {"桩身直径 d(mm)", "1000", "2000", "500", "桩径取值范围", RangeKind::Real, ...},
//                 .assign = [](Form& f, const OptimisationCombination& c, int row) { f.cbe_dd.setText(c.text(row)); },
//                 .takeBack = [](Form& f, const std::string& cell) { f.cbe_dd.setText(cell); }},
//       ...});
//
// An input stands at its row: the row it is given when the combination is
// assigned is its place in the list.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/common/page/optimisation.h"

namespace vk {

// One input's declaration. `assign` is a capture-less lambda from the form,
// the combination and the input's row to the setter calls that put the
// row's value (its text, made once per run, or its number) into the window;
// `takeBack` a lambda or function from the form and a result cell that puts
// the cell back, or nullptr (no column takes the input back).
template <class Assign, class TakeBack = std::nullptr_t>
struct PageInput {
  OptionRow row;
  Assign assign;
  TakeBack takeBack = nullptr;
};

template <class T>
inline constexpr bool kIsPageInput = false;
template <class A, class T>
inline constexpr bool kIsPageInput<PageInput<A, T>> = true;

template <class Form>
class PageInputs {
 public:
  using TakeBackStep = void (*)(Form&, const std::string&);

  // The inputs in the order of their range rows.
  template <class... Inputs>
  explicit PageInputs(std::tuple<Inputs...> list)
      : assign_(&Assigner<std::index_sequence_for<Inputs...>, decltype(Inputs::assign)...>::Run) {
    static_assert((kIsPageInput<Inputs> && ...), "a page input is a PageInput");
    std::apply([this](Inputs&... input) { (keep(input), ...); }, list);
  }

  // The range grid's option rows, one per input.
  const std::vector<OptionRow>& rows() const { return rows_; }

  // Puts a combination into the window, input by input in row order.
  void assign(Form& form, const OptimisationCombination& c) const { assign_(form, c); }

  // Puts a result cell back into the input of range row `row`.
  void takeBack(Form& form, int row, const std::string& cell) const {
    const TakeBackStep step = takeBacks_.at(static_cast<std::size_t>(row));
    if (step == nullptr) throw std::logic_error("the input \"" + rows_[static_cast<std::size_t>(row)].item + "\" is not taken back");
    step(form, cell);
  }

 private:
  template <class A, class T>
  void keep(PageInput<A, T>& input) {
    static_assert(std::is_empty_v<A>, "an input's assignment is a capture-less lambda");
    TakeBackStep step = nullptr;
    if constexpr (!std::is_same_v<T, std::nullptr_t>) step = input.takeBack;
    rows_.push_back(std::move(input.row));
    takeBacks_.push_back(step);
  }

  // Every input's assignment in row order, in one function, as an assign
  // written by hand: a combination costs the page one call.
  template <class Rows, class... Assigns>
  struct Assigner;
  template <std::size_t... Row, class... Assigns>
  struct Assigner<std::index_sequence<Row...>, Assigns...> {
    [[gnu::flatten]] static void Run(Form& form, const OptimisationCombination& c) {
      (Assigns{}(form, c, static_cast<int>(Row)), ...);
    }
  };

  std::vector<OptionRow> rows_;
  std::vector<TakeBackStep> takeBacks_;
  void (*assign_)(Form&, const OptimisationCombination&);
};

}  // namespace vk
