#pragma once
// The design code a calculator calculates by, declared once with its class
// (`static constexpr DesignCode kCode`): its title and its number in each
// spelling its places print. The window's caption (and that of the method
// chooser that opens it, where one does), its code label, the names
// of its files, the code lines of its text sheet and the notes of its table
// sheet and "★" file are made from it, so that a calculator given another
// code shows that code everywhere.
#include <string>
#include <string_view>

namespace vk {

struct DesignCode {
  std::string_view title;        // "建筑桩基技术规范": printed between 《 and 》
  std::string_view number;       // "JGJ 94-2008": the sheets, their notes and the launcher
  std::string_view shortNumber;  // "JGJ94-2008": the windows' captions and the code label

  friend bool operator==(const DesignCode&, const DesignCode&) = default;
};

// "《建筑桩基技术规范》"
std::string QuotedTitle(const DesignCode& code);
// "(JGJ 94-2008)": a number as the code lines and labels bracket it.
std::string Bracketed(std::string_view number);
// "《建筑桩基技术规范》(JGJ94-2008)": the window's code label.
std::string CodeLabel(const DesignCode& code);
// How a window's caption sets the code's number on: the calculators and one
// method chooser after a blank, the other choosers straight after the words.
struct CaptionForm {
  bool spaced = true;  // "嵌岩桩承载力计算 (JGJ94-2008)", else "嵌岩桩承载力计算(JGJ94-2008)"
};
// The caption of a window that calculates by the code (a calculator) or
// opens those that do (a method chooser).
std::string WindowCaption(const DesignCode& code, CaptionForm form = {});
// "JGJ94-2008": the tag the result files are named by, the number without
// its blanks and slashes, which no file name may hold ("DBJ52T088-2018").
std::string FileTag(const DesignCode& code);

// How a note names the code's formulas: some sheets set the note off by a
// blank, and the research calculations take the commentary's formulas.
struct NoteForm {
  bool indented = false;    // " 注: …"
  bool commentary = false;  // "…条文说明公式计算"
};
// The note under a table sheet or a result file:
// "注: 采用《建筑桩基技术规范》(JGJ 94-2008)公式计算".
std::string CodeNote(const DesignCode& code, NoteForm form = {});

}  // namespace vk
