/*
 * Builds the single-layer socket calculator from its class name and the socket sheet's table
 * header and footer.
 */
#include "calc/gz_pile/gzzj1.h"

namespace vk::gz_pile {

TZKW_FRM_GZZJ1::TZKW_FRM_GZZJ1()
    : GzSocketForm(Config("TZKW_FRM_GZZJ1", GzSocketSheet::TableHeader(), GzSocketSheet::TableFooter())) {}

}  // namespace vk::gz_pile
