#pragma once
// The words a page answers a click on a column that does not sort with
// ("仅支持d、Ra、Rc排序") list, by hand, the columns that do. A page that gains
// or loses a sortable column would keep a reply that no longer tells the
// truth; the page refuses such a reply when it is made.
#include <string>
#include <vector>

namespace vk {

struct SortColumn;

// The names a reply lists: "仅支持d、Ra、Rc、[Nk]、[N]及比率排序" gives d, Ra, Rc,
// [Nk], [N] and 比率 (which stands for every share column).
std::vector<std::string> SortReplyNames(const std::string& reply);

// Throws std::logic_error naming the first sortable column the reply leaves
// out, or the first name of the reply that no column sorts by.
void CheckSortReply(const std::string& reply, const std::vector<SortColumn>& sortable);

}  // namespace vk
