#pragma once
// What a window shows, read through its controls' names only, and the means
// to put one window's inputs into another: for tests that compare a run's
// rows and input page with fresh windows computing the same combinations.
//
//   Source d = Text("cbe_dd");                      // the text a field shows
//   Source p = Word("cbb_czgy", {"干 作 业", ...});   // the word of a list's item
//   CopyInputs(runWindow, fresh);                   // as a user would type them
//   EXPECT_EQ(Snapshot(runWindow), Snapshot(fresh));
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/common/controls/form.h"
#include "calc/common/numbers/number.h"

namespace vk::test {

// Where a result cell's text shows in a window that computed the row's
// combination by itself.
using Source = std::function<std::string(const Form&)>;

template <class T>
const T& Named(const Form& f, std::string_view name) {
  const T* c = f.findAs<T>(name);
  if (c == nullptr) throw std::runtime_error("no control " + std::string(name));
  return *c;
}

// The text a field, list or label shows.
inline Source Text(std::string name) {
  return [name](const Form& f) -> std::string {
    const Control* c = f.find(name);
    if (auto e = dynamic_cast<const Edit*>(c)) return e->text();
    if (auto b = dynamic_cast<const ComboBox*>(c)) return b->text();
    if (auto l = dynamic_cast<const Label*>(c)) return l->text();
    ADD_FAILURE() << "no text control " << name;
    return {};
  };
}

// A cell of a grid the window shows (a layer grid's derived cells).
inline Source Cell(std::string grid, int column, int row = 0) {
  return [=](const Form& f) { return Named<Grid>(f, grid).cell(column, row); };
}

inline Source Const(std::string text) {
  return [text](const Form&) { return text; };
}

// The number `s` shows written again with `decimals` decimals.
inline Source Fixed(Source s, int decimals, int precision = 10) {
  return [=](const Form& f) { return FormatFixed(StrToFloat(s(f)), precision, decimals); };
}

// Word k for item k of a list (an item beyond them reads as "?").
inline Source Word(std::string list, std::vector<std::string> words) {
  return [=](const Form& f) {
    const int i = Named<ComboBox>(f, list).itemIndex();
    return i >= 0 && i < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(i)] : std::string("?");
  };
}

// Word 0 or 1 for a tick box or radio button unticked or ticked.
inline Source Ticked(std::string box, std::string off, std::string on) {
  return [=](const Form& f) {
    const Control* c = f.find(box);
    bool checked = false;
    if (auto b = dynamic_cast<const CheckBox*>(c)) checked = b->checked();
    else if (auto r = dynamic_cast<const RadioButton*>(c)) checked = r->checked();
    else ADD_FAILURE() << "no box " << box;
    return checked ? on : off;
  };
}

// `whenTicked` while the box or radio button is ticked, `otherwise` else.
inline Source IfTicked(std::string box, Source whenTicked, Source otherwise) {
  return [=](const Form& f) {
    return Ticked(box, "0", "1")(f) == "1" ? whenTicked(f) : otherwise(f);
  };
}

// `a` while the list shows item `item`, `b` else.
inline Source IfItem(std::string list, int item, Source a, Source b) {
  return [=](const Form& f) { return Named<ComboBox>(f, list).itemIndex() == item ? a(f) : b(f); };
}

// part / whole as a whole percentage with "%", "-" when it has no value.
inline Source Share(Source part, Source whole, int precision = 10) {
  return [=](const Form& f) {
    const double share = 100 * StrToFloat(part(f)) / StrToFloat(whole(f));
    return std::isfinite(share) ? FormatFixed(share, precision, 0) + "%" : std::string("-");
  };
}

// The section word of the result grids for a section list (circle,
// ellipse, rectangle) and its two size fields: equal sides make a square.
inline Source SectionWordOf(std::string list, std::string first, std::string second) {
  return [=](const Form& f) -> std::string {
    switch (Named<ComboBox>(f, list).itemIndex()) {
      case 0: return "圆  桩";
      case 1: return "椭圆桩";
      case 2:
        return Named<Edit>(f, first).text() == Named<Edit>(f, second).text() ? "方  桩" : "矩形桩";
      default: return "?";
    }
  };
}

// The second size cell: "-" for a circle, the second field's text otherwise.
inline Source SecondSizeOf(std::string list, std::string second) {
  return IfItem(list, 0, Const("-"), Text(second));
}

// The depth ratio of a socket depth field over the diameter field: the
// multiple itself ("2.0d") or millimetres over d, two decimals.
inline Source DepthRatio(std::string depth, std::string diameter) {
  return [=](const Form& f) {
    const std::string hr = Named<Edit>(f, depth).text();
    if (!hr.empty() && (hr.back() == 'd' || hr.back() == 'b'))
      return FormatFixed(StrToFloat(hr.substr(0, hr.size() - 1)), 10, 2);
    return FormatFixed(StrToFloat(hr) / StrToFloat(Named<Edit>(f, diameter).text()), 10, 2);
  };
}

inline std::string ColorName(Color c) {
  char s[16];
  std::snprintf(s, sizeof s, "%08X", static_cast<unsigned>(c));
  return s;
}

// The optimisation page's own controls: a run's window and a window that
// computed one combination differ there by nature.
inline bool OnOptimisationPage(const std::string& name) {
  for (const char* prefix : {"Grid1_Youhua", "Grid2_Youhua", "Grid3_Youhua", "cbt_YH", "lb_youhua", "lb_huzhu",
                             "cbt_zhangkai", "pb_YH", "lb_YHxingxi"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

// Everything a user sees of a window outside its optimisation page, a line
// a control: texts, items, ticks, colours, visibility, grid cells and row
// colours, sheets. With `withPageStatus` the optimisation status label too.
inline std::vector<std::string> Snapshot(const Form& f, bool withPageStatus = false) {
  std::vector<std::string> out;
  for (const Control* c : f.controls()) {
    const std::string& name = c->name();
    if (OnOptimisationPage(name) && !(withPageStatus && name == "lb_YHxingxi")) continue;
    std::string s = name + (c->visible() ? " shown" : " hidden") + (c->enabled() ? "" : " disabled") + " colour " +
                    ColorName(c->fontColor());
    if (auto combo = dynamic_cast<const ComboEdit*>(c)) {
      s += " text [" + combo->text() + "] items";
      for (const auto& i : combo->items()) s += " [" + i + "]";
    } else if (auto edit = dynamic_cast<const Edit*>(c)) {
      s += " text [" + edit->text() + "]" + (edit->readOnly() ? " read-only" : "");
    } else if (auto list = dynamic_cast<const ComboBox*>(c)) {
      s += " item " + std::to_string(list->itemIndex()) + " items";
      for (const auto& i : list->items()) s += " [" + i + "]";
    } else if (auto box = dynamic_cast<const CheckBox*>(c)) {
      s += box->checked() ? " ticked" : " unticked";
    } else if (auto radio = dynamic_cast<const RadioButton*>(c)) {
      s += radio->checked() ? " ticked" : " unticked";
    } else if (auto l = dynamic_cast<const Label*>(c)) {
      s += " text [" + l->text() + "]";
    } else if (auto button = dynamic_cast<const Button*>(c)) {
      s += " text [" + button->text() + "]";
    } else if (auto m = dynamic_cast<const Memo*>(c)) {
      s += " lines " + std::to_string(m->count());
      for (const auto& line : m->lines()) s += " [" + line + "]";
    } else if (auto t = dynamic_cast<const TrackBar*>(c)) {
      s += " value " + std::to_string(t->value());
    } else if (auto g = dynamic_cast<const Table*>(c)) {
      for (int col = 0; col < g->columnCount(); ++col)
        s += " header [" + g->column(col).header + (g->column(col).visible ? "]" : "] hidden");
      out.push_back(s);
      for (int r = 0; r < g->rowCount(); ++r) {
        std::string row = name + " row " + std::to_string(r) + " colour " + ColorName(g->rowColor(r));
        for (int col = 0; col < g->columnCount(); ++col) row += " [" + g->cell(col, r) + "]";
        out.push_back(row);
      }
      continue;
    }
    out.push_back(s);
  }
  return out;
}

// Puts `from`'s inputs into `to` through the controls' setters, as a user
// would type and choose them (their change handlers fire): every editable
// field, every list's item, every tick, every editable grid cell. A change
// handler may reset what an earlier input set (a section type resets its
// sizes), so the copy goes round until nothing differs.
inline void CopyInputs(const Form& from, Form& to) {
  for (int pass = 0; pass < 6; ++pass) {
    bool changed = false;
    to.dispatch([&] {
      for (const Control* c : from.controls()) {
        if (OnOptimisationPage(c->name())) continue;
        Control* target = to.find(c->name());
        if (target == nullptr) continue;
        if (auto edit = dynamic_cast<const Edit*>(c)) {
          auto t = dynamic_cast<Edit*>(target);
          if (!edit->readOnly() && t->text() != edit->text()) {
            t->setText(edit->text());
            changed = true;
          }
        } else if (auto list = dynamic_cast<const ComboBox*>(c)) {
          auto t = dynamic_cast<ComboBox*>(target);
          if (t->itemIndex() != list->itemIndex()) {
            t->setItemIndex(list->itemIndex());
            changed = true;
          }
        } else if (auto box = dynamic_cast<const CheckBox*>(c)) {
          auto t = dynamic_cast<CheckBox*>(target);
          if (t->checked() != box->checked()) {
            t->setChecked(box->checked());
            changed = true;
          }
        } else if (auto radio = dynamic_cast<const RadioButton*>(c)) {
          auto t = dynamic_cast<RadioButton*>(target);
          if (radio->checked() && !t->checked()) {
            t->setChecked(true);
            changed = true;
          }
        } else if (auto g = dynamic_cast<const Grid*>(c)) {
          auto t = dynamic_cast<Grid*>(target);
          for (int r = 0; r < std::min(g->rowCount(), t->rowCount()); ++r)
            for (int col = 0; col < g->columnCount(); ++col)
              if (g->cellEditable(col, r) && t->cell(col, r) != g->cell(col, r)) {
                t->setCell(col, r, g->cell(col, r));
                changed = true;
              }
        }
      }
    });
    if (!changed) return;
  }
  ADD_FAILURE() << "the inputs of " << from.className() << " did not settle in the fresh window";
}

}  // namespace vk::test
