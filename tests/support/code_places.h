#pragma once
// The places where a calculator names its design code, held to the code its
// class declares (`kCode`, on the list of calculators as its entry's code):
// a place shows the code's number in one of its spellings, and its title
// where the place names one, and never the number of another code of the
// list. A calculator copied and given a new code in one place shows the new
// code everywhere, or every place that still shows the old one fails here,
// named with the calculator and the line.
//
//   const vk::test::CodePlaces places(entry);
//   places.expect("the table sheet", lines);                         // title and number
//   places.expect("the window caption", {caption}, CodeShown::Number);
//   places.expect("the text sheet", lines, CodeShown::NoOther);       // a sheet that names no code
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/common/window/design_code.h"
#include "calc/registry/calculators.h"

namespace vk::test {

// What a place must show of its calculator's code, besides no other code.
enum class CodeShown {
  TitleAndNumber,  // "《建筑桩基技术规范》 … (JGJ 94-2008)"
  Number,          // a caption or a file name: the number alone
  NoOther,         // a place that need not name a code, but names no other
};

// Every spelling a place may print a code's number in.
inline std::vector<std::string> NumberSpellings(const DesignCode& code) {
  return {std::string(code.number), std::string(code.shortNumber), FileTag(code)};
}

class CodePlaces {
 public:
  explicit CodePlaces(const CalculatorEntry& c) : calculator_(c.className), code_(c.code) {
    for (const CalculatorEntry& other : Calculators())
      if (other.code.number != c.code.number)
        for (const std::string& s : NumberSpellings(other.code)) others_.insert(s);
  }

  const DesignCode& code() const { return code_; }

  // Fails for every line of `place` that shows another code's number, and
  // once when the place shows less of its own code than `shown` asks.
  void expect(std::string_view place, const std::vector<std::string>& lines,
              CodeShown shown = CodeShown::TitleAndNumber) const {
    bool number = false, title = false;
    for (const std::string& line : lines) {
      std::string rest = line;
      for (const std::string& own : NumberSpellings(code_)) {
        for (auto at = rest.find(own); at != std::string::npos; at = rest.find(own)) {
          number = true;
          rest.erase(at, own.size());
        }
      }
      if (line.find(code_.title) != std::string::npos) title = true;
      for (const std::string& other : others_)
        if (rest.find(other) != std::string::npos)
          ADD_FAILURE() << calculator_ << ", " << place << ": shows " << other << ", the number of another code, not "
                        << code_.number << ": \"" << line << "\"";
    }
    if (shown == CodeShown::NoOther) return;
    if (!number)
      ADD_FAILURE() << calculator_ << ", " << place << ": shows no number of its code " << code_.number << " (nor "
                    << code_.shortNumber << ")" << codeLines(lines);
    if (shown == CodeShown::TitleAndNumber && !title)
      ADD_FAILURE() << calculator_ << ", " << place << ": shows not its code's title " << QuotedTitle(code_)
                    << codeLines(lines);
  }

 private:
  // The lines that look as if they named a code, to show where the place
  // names one; all of a short place.
  static std::string codeLines(const std::vector<std::string>& lines) {
    std::string shown;
    for (const std::string& line : lines)
      if (lines.size() <= 4 || line.find("《") != std::string::npos || line.find("采用规范") != std::string::npos)
        shown += "\n  \"" + line + "\"";
    return shown.empty() ? std::string(": it names no code") : ":" + shown;
  }

  std::string calculator_;
  DesignCode code_;
  std::set<std::string> others_;
};

}  // namespace vk::test
