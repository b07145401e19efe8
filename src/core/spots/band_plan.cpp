/*
 * Looks frequencies up in one fixed table, ordered from the lowest band to the highest.
 * BandIndexOfKilohertz does the search and BandOfKilohertz turns its index into a name, so the two
 * agree on where a band begins and ends.
 */
#include "core/spots/band_plan.h"

#include <array>

namespace velkor {
namespace {

// The region 1 allocations; where the region's countries differ (6 m), the widest.
constexpr std::array<Band, 25> kBands{{
    {"160m", 1810, 2000},
    {"80m", 3500, 3800},
    {"60m", 5351.5, 5366.5},
    {"40m", 7000, 7200},
    {"30m", 10100, 10150},
    {"20m", 14000, 14350},
    {"17m", 18068, 18168},
    {"15m", 21000, 21450},
    {"12m", 24890, 24990},
    {"10m", 28000, 29700},
    {"6m", 50000, 54000},
    {"4m", 70000, 70500},
    {"2m", 144000, 146000},
    {"70cm", 430000, 440000},
    {"23cm", 1240000, 1300000},
    {"13cm", 2300000, 2450000},
    {"9cm", 3400000, 3475000},
    {"6cm", 5650000, 5850000},
    {"3cm", 10000000, 10500000},
    {"1.2cm", 24000000, 24250000},
    {"6mm", 47000000, 47200000},
    {"4mm", 75500000, 81500000},
    {"2.5mm", 122250000, 123000000},
    {"2mm", 134000000, 149000000},
    {"1mm", 241000000, 250000000},
}};

} // namespace

std::span<const Band> BandPlan() {
    return kBands;
}

// Both edges belong to the band: 7200 gives index 3 ("40m"), while 7200.1 lies in a gap and gives
// -1. The bands do not overlap, so the first match is the only one.
int BandIndexOfKilohertz(double kilohertz) {
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        if (kilohertz >= kBands[i].lowestKilohertz && kilohertz <= kBands[i].highestKilohertz) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string_view BandOfKilohertz(double kilohertz) {
    const int index = BandIndexOfKilohertz(kilohertz);
    return index < 0 ? std::string_view() : kBands[static_cast<std::size_t>(index)].name;
}

} // namespace velkor
