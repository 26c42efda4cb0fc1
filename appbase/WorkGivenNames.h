// Which parameters of a work's action hold names given outside the works.
#pragma once

#include <cstddef>

// A DB action's head and columns (the service's table and column names), a
// DB read's table and column, and the variable a set-variable action sets
// (named by the service or by the screen's HEAD). Such a name may hold any
// character: the works section writes these values with XML references and
// reads them back through them, and no editor refuses them.
bool HoldsGivenNames(int actionType, size_t param);
