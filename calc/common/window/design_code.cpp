/*
 * Builds every printed form of a design code from its three strings by plain concatenation: the
 * title set in 《》, a number set in ASCII parentheses, the window caption, the file tag and the
 * table note.
 */
#include "calc/common/window/design_code.h"

namespace vk {

std::string QuotedTitle(const DesignCode& code) {
  std::string s = "《";
  s.append(code.title);
  s += "》";
  return s;
}

std::string Bracketed(std::string_view number) {
  std::string s = "(";
  s.append(number);
  s += ')';
  return s;
}

std::string CodeLabel(const DesignCode& code) { return QuotedTitle(code) + Bracketed(code.shortNumber); }

std::string WindowCaption(const DesignCode& code, CaptionForm form) {
  std::string caption = form.spaced ? "嵌岩桩承载力计算 " : "嵌岩桩承载力计算";
  caption += Bracketed(code.shortNumber);
  return caption;
}

// Drops each blank and slash byte and keeps the rest in order, so "JGJ 94-2008" gives
// "JGJ94-2008".
std::string FileTag(const DesignCode& code) {
  std::string tag;
  for (const char c : code.number)
    if (c != ' ' && c != '/') tag += c;
  return tag;
}

std::string CodeNote(const DesignCode& code, NoteForm form) {
  std::string note = form.indented ? " 注: 采用" : "注: 采用";
  note += QuotedTitle(code);
  note += Bracketed(code.number);
  note += form.commentary ? "条文说明公式计算" : "公式计算";
  return note;
}

}  // namespace vk
