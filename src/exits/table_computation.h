#pragma once

#include "protocol/exit_table.h"

namespace vek {

struct ComputedTable {
    ExitTable table;
    int lastTaughtSlot;
    int tailStep; // between the placeholders after that slot
};

// Gives each taught exit a slot, and spreads the free slots evenly between them.
// Users' exit numbers depend on this arithmetic to the digit.
ComputedTable computeExitTable(const TaughtExits& taught);

} // namespace vek
