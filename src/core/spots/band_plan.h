// The amateur bands of the IARU region 1 band plan, by frequency: which band a spot's frequency
// lies in, for the spots table's band column and its band filter.
#pragma once

#include <span>
#include <string_view>

namespace velkor {

struct Band {
    std::string_view name; // "160m" ... "10m", "6m", "2m", "70cm", "1.2cm", "6mm" ...
    double lowestKilohertz;
    double highestKilohertz;
};

// The bands from the lowest to the highest.
std::span<const Band> BandPlan();

// The name of the band that holds the frequency (edges included), or an empty name outside
// every band. The index in BandPlan() orders bands; -1 outside every band.
std::string_view BandOfKilohertz(double kilohertz);
int BandIndexOfKilohertz(double kilohertz);

} // namespace velkor
