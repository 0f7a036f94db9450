#pragma once
// The calculators whose optimisation page the core tests check against fresh
// windows (optimisation_round_trip_test.cpp), each with its own traits there.
// The window tests check that every registered window with an optimisation
// page is named here, so a new one is not left out of the round trip.
//
// VK_ROUND_TRIP_WINDOWS(X) applies X to each calculator's class name.
#define VK_ROUND_TRIP_WINDOWS(X)                                                                            \
  X(TZKW_FRM_GBZJ1), X(TZKW_FRM_GBZJ1_1), X(TZKW_FRM_GBZJ2), X(TZKW_FRM_GBZJ3), X(TZKW_FRM_GBJC1),          \
      X(TZKW_FRM_GBKC1), X(TZKW_FRM_GQJC1), X(TZKW_FRM_TQJC1), X(TZKW_FRM_GKZJ1), X(TZKW_FRM_CQZJ1),        \
      X(TZKW_FRM_CQZJ2), X(TZKW_FRM_GZZJ1), X(TZKW_FRM_GZZJ2), X(TZKW_FRM_GZZJ3), X(TZKW_FRM_GDJC1)
