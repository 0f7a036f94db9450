/*
 * Splits a page's reply about which columns sort into the column names it lists, and checks those
 * names against the columns that really sort. SortReplyNames drops the lead and tail words when
 * present, then cuts the rest at whichever of the two separators comes first. CheckSortReply
 * checks both ways, so a reply that leaves out a sortable column and one that names a column that
 * does not sort are both refused. The shares word counts for every percent column.
 */
#include "calc/common/page/sort_reply.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "calc/common/page/optimisation.h"

namespace vk {

namespace {

constexpr std::string_view kLead = "仅支持";
constexpr std::string_view kTail = "排序";
constexpr std::string_view kShares = "比率";  // every column sorted by its share

}  // namespace

std::vector<std::string> SortReplyNames(const std::string& reply) {
  std::string_view rest = reply;
  // Without the lead word the whole text is split as it stands.
  if (rest.substr(0, kLead.size()) == kLead) rest.remove_prefix(kLead.size());
  if (rest.size() >= kTail.size() && rest.substr(rest.size() - kTail.size()) == kTail)
    rest.remove_suffix(kTail.size());
  std::vector<std::string> names;
  while (!rest.empty()) {
    std::size_t cut = std::string_view::npos, skip = 0;
    for (const std::string_view separator : {std::string_view("、"), std::string_view("及")}) {
      const std::size_t at = rest.find(separator);
      // The earlier separator wins. In "d、Ra及比率" the first cut is after d, so the names come out
      // in the order they were typed.
      if (at < cut) cut = at, skip = separator.size();
    }
    // When no separator is left, cut is npos and substr takes the rest as the last name. Two
    // separators side by side give an empty name, which no column matches.
    names.emplace_back(rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + skip);
  }
  return names;
}

void CheckSortReply(const std::string& reply, const std::vector<SortColumn>& sortable) {
  const std::vector<std::string> names = SortReplyNames(reply);
  const auto named = [&](std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); };
  // A percent column also counts as listed when the reply names the shares word, even without its
  // own stem.
  for (const SortColumn& column : sortable)
    if (!named(column.stem) && !(column.percent && named(kShares)))
      throw std::logic_error("the sort reply \"" + reply + "\" leaves out the sortable column \"" + column.stem + "\"");
  for (const std::string& name : names) {
    const bool sorts = std::any_of(sortable.begin(), sortable.end(), [&](const SortColumn& column) {
      return column.stem == name || (name == kShares && column.percent);
    });
    if (!sorts) throw std::logic_error("the sort reply \"" + reply + "\" names \"" + name + "\", which no column sorts by");
  }
}

}  // namespace vk
