#include <gtest/gtest.h>

#include "calc/jgj94/gbzj3.h"
#include "tests/support/fakes.h"
