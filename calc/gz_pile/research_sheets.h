#pragma once
// The two calculation sheets of the Guizhou research calculator: those of the
// single-layer socket calculator with the equivalent diameter method and the
// compliance verdict added (a 200-column table; four summary tables).
#include <string>
#include <vector>

#include "calc/common/window/verdict.h"
#include "calc/gz_pile/socket_sheets.h"

namespace vk::gz_pile {

struct GzResearchPile {
  GzSocketPile pile;
  int method = 0;  // the equivalent diameter method of a non-circular section
  Verdict verdict = Verdict::Compliant;
};

class GzResearchSheet {
 public:
  explicit GzResearchSheet(const GzResearchPile& p) : p_(p), socket_(p.pile) {}

  static const std::vector<std::string>& TableHeader();  // five lines
  static const std::vector<std::string>& TableFooter();  // the three lines before the time line

  // The method's word in the tables ("-" for a circle) and its name in the block.
  std::string methodWord() const;
  std::string methodName() const;

  std::string tableRow() const;
  std::vector<std::string> block() const;
  PileLines lines() const { return {tableRow(), block()}; }

 private:
  bool circular() const { return p_.pile.section.type == SectionType::Circular; }
  GzResearchPile p_;
  GzSocketSheet socket_;
};

}  // namespace vk::gz_pile
