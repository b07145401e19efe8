// How the process's heap gives memory back to the system.
#pragma once

namespace velkor {

// Large blocks (a read of up to a mebibyte, the layout of a long paragraph) are mapped on
// their own and unmapped when freed, and the heap's free top is trimmed early. Without this
// glibc raises its thresholds to the largest block freed so far, and one huge line from the
// server leaves tens of megabytes in the heap for the rest of the run. The price: such a block
// gets fresh pages each time, which the layout of a paragraph a mebibyte long pays at every
// frame (bench/long_line.sh shows both). Call once, at start.
void ReturnLargeBlocksToTheSystem();

} // namespace velkor
