#pragma once
// The "★" inputs of an optimisation page, each declared once, as a result
// column is: its range row (caption, defaults, note, kind and check, and how
// its values are written), how a combination puts its value into the
// window, and how a taken-back row puts it back. The page's range rows, the
// assignment of each combination and the take-back of a result row are all
// made from that one declaration:
//
//   static const PageInputs<Form> inputs(std::tuple{
//       PageInput{.id = kD, .row = {.item = "桩身直径 d(mm)", .minimum = "1000", .maximum = "2000", .step = "500",
//                                   .note = "桩径取值范围", .kind = RangeKind::Real, ...}}
//           .assigns([](Form& f, const OptimisationCombination& c) { f.cbe_dd.setText(c.text(kD)); })
//           .takesBack([](Form& f, const TakenRow& row) { f.cbe_dd.setText(row[kDColumn]); }),
//       ...});
//
// An input that spans several range rows (the section type and its sizes)
// gives them as `.rows`; its `id` is the first of them. The page's
// calculator names the list as its `pageInputs()`, and its run then assigns
// and takes back through it (DeclaredColumnsRun).
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/common/page/optimisation.h"
#include "calc/common/page/result_columns.h"

namespace vk {

// One input's declaration: `id` is its range row's enumerator; `row` its
// range row, or `rows` the rows of an input that spans several. Then, each by
// a call that keeps its own type: `assigns`, a capture-less lambda from the
// form and the combination to the setter calls that put its rows' values
// (their texts, made once per run, or their numbers) into the window, read
// by the page's row enumerators, which the ids hold to their places;
// `takesBack`, a lambda or function from the form and a taken-back result
// row that puts the cells showing the input back (left out: no column shows
// the input). An input without `assigns` is refused where the list is made.
template <class Assign, class TakeBack>
struct DeclaredInput;

struct PageInput {
  int id = 0;
  OptionRow row = {};
  std::vector<OptionRow> rows = {};

  template <class A>
  DeclaredInput<A, std::nullptr_t> assigns(A assign) &&;
};

// An input with its assignment and take-back, made by the calls above.
template <class Assign, class TakeBack>
struct DeclaredInput {
  PageInput input;
  Assign assign;
  TakeBack takeBack;  // nullptr: no column shows the input

  template <class S>
  DeclaredInput<Assign, S> takesBack(S step) && {
    static_assert(std::is_same_v<TakeBack, std::nullptr_t>, "an input has one take-back");
    return {std::move(input), assign, step};
  }
};

template <class A>
DeclaredInput<A, std::nullptr_t> PageInput::assigns(A assign) && {
  return {std::move(*this), assign, nullptr};
}

template <class T>
inline constexpr bool kIsPageInput = false;
template <class A, class T>
inline constexpr bool kIsPageInput<DeclaredInput<A, T>> = true;

template <class Form>
class PageInputs {
 public:
  using TakeBackStep = void (*)(Form&, const TakenRow&);

  // The inputs in the order of their range rows. An input whose `id` is not
  // the row it stands at, or with both or neither of `row` and `rows`, is
  // refused naming it.
  template <class... Inputs>
  explicit PageInputs(std::tuple<Inputs...> list) : assign_(&Assigner<decltype(Inputs::assign)...>::Run) {
    static_assert((kIsPageInput<Inputs> && ...), "a page input is a PageInput that assigns its value");
    std::apply([this](Inputs&... input) { (keep(input), ...); }, list);
  }

  // The range grid's option rows, in the inputs' order.
  const std::vector<OptionRow>& rows() const { return rows_; }

  // Puts a combination into the window, input by input in row order.
  void assign(Form& form, const OptimisationCombination& c) const { assign_(form, c); }

  // Puts a taken-back result row into the window, input by input in row
  // order (an input whose value another decides comes after it).
  void takeBack(Form& form, const std::vector<std::string>& cells) const {
    const TakenRow row(cells);
    for (const TakeBackStep step : takeBacks_)
      if (step != nullptr) step(form, row);
  }

 private:
  template <class A, class T>
  void keep(DeclaredInput<A, T>& declared) {
    static_assert(std::is_empty_v<A>, "an input's assignment is a capture-less lambda");
    PageInput& input = declared.input;
    const bool several = !input.rows.empty();
    const std::string name = !input.row.item.empty() ? input.row.item : several ? input.rows.front().item : "";
    if (several == !input.row.item.empty())
      throw std::logic_error("the page input \"" + name + "\" gives both or neither of a row and rows");
    if (input.id != static_cast<int>(rows_.size()))
      throw std::logic_error("the page input \"" + name + "\" stands at range row " + std::to_string(rows_.size()) +
                             " but is named as row " + std::to_string(input.id));
    if (several)
      for (OptionRow& row : input.rows) rows_.push_back(std::move(row));
    else
      rows_.push_back(std::move(input.row));
    TakeBackStep step = nullptr;
    if constexpr (!std::is_same_v<T, std::nullptr_t>) step = declared.takeBack;
    takeBacks_.push_back(step);
  }

  // Every input's assignment in row order, in one function, as an assign
  // written by hand: a combination costs the page one call.
  template <class... Assigns>
  struct Assigner {
    [[gnu::flatten]] static void Run(Form& form, const OptimisationCombination& c) { (Assigns{}(form, c), ...); }
  };

  std::vector<OptionRow> rows_;
  std::vector<TakeBackStep> takeBacks_;
  void (*assign_)(Form&, const OptimisationCombination&);
};

}  // namespace vk
