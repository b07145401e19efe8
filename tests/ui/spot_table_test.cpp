// The spots table's model and its filter, without a window.
#include "core/spots/dx_spot.h"
#include "support/model_cells.h"
#include "ui/spots/spot_filter_proxy.h"
#include "ui/spots/spot_table_model.h"

#include <QBrush>
#include <QColor>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

// A line that does not parse is recorded as a failure with the line itself, and an empty DxSpot is
// returned, so the test runs on to its other checks instead of reading an empty optional.
DxSpot Spot(const std::string& line) {
    auto spot = ParseDxSpot(line);
    EXPECT_TRUE(spot.has_value()) << line;
    return spot.value_or(DxSpot{});
}

using test::Cell;

TEST(SpotTable, KeepsTheNewestThousandWithTheNewestOnTop) {
    SpotTableModel model;
    std::vector<DxSpot> batch;
    for (int n = 0; n < 1005; ++n) {
        // Each spot another station: spots of one station would share a row.
        batch.push_back(Spot("1453Z DX de SP9XQZ: 144300.0 Q" + std::to_string(n % 10) + "N" +
                             std::string(1, static_cast<char>('A' + n / 10 % 26)) +
                             std::string(1, static_cast<char>('A' + n / 260 % 26)) + " number " +
                             std::to_string(n)));
        if (batch.size() == 300) { // batches as the frames bring them
            model.AddNewest(std::move(batch));
            batch.clear();
        }
    }
    model.AddNewest(std::move(batch));
    ASSERT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Comment), "number 1004");
    EXPECT_EQ(Cell(model, 999, SpotTableModel::Comment), "number 5");
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Time), "1453Z");
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(model.headerData(SpotTableModel::DxCall, Qt::Horizontal).toString(), "DX call");

    // One batch larger than the table keeps its own last thousand.
    std::vector<DxSpot> flood;
    for (int n = 0; n < 1200; ++n) {
        flood.push_back(Spot("1500Z DX de G4XQJ: 432100.0 Q" + std::to_string(n % 10) + "F" +
                             std::string(1, static_cast<char>('A' + n / 10 % 26)) +
                             std::string(1, static_cast<char>('A' + n / 260 % 26)) + " flood"));
    }
    flood.back().comment = "last";
    model.AddNewest(std::move(flood));
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Comment), "last");
}

TEST(SpotTable, DistanceBearingAndRedRowsFollowTheOwnLocatorAndTheWatch) {
    SpotTableModel model;
    model.AddNewest({Spot("1453Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both"),
                     Spot("1454Z DX de F6ZKX: 432042.0 G4XQJ eme")});
    // Row 0 is G4XQJ (no locator), row 1 OK1ZVW.
    EXPECT_EQ(Cell(model, 1, SpotTableModel::Distance), "");
    // Set after the spots were added: the distance has to appear in rows that are already in the
    // table.
    model.SetOwnLocator("JO22");
    EXPECT_EQ(Cell(model, 1, SpotTableModel::Distance), "774 km");
    EXPECT_EQ(Cell(model, 1, SpotTableModel::Bearing), QString::fromUtf8("112\u00B0"));
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Distance), "");

    // A cell without a foreground gives a default QBrush, which is black, so it counts as not red.
    const auto red = [&model](int row) {
        return model.data(model.index(row, SpotTableModel::Comment), Qt::ForegroundRole)
                   .value<QBrush>()
                   .color() == QColor(0xFF, 0, 0);
    };
    // The empty texts must match nothing: an empty text is contained in every call and would turn
    // row 0 red as well.
    model.SetWatchTexts({"", "sp9x", "", "", "", "", "", "", ""}); // the spotter, any case
    EXPECT_TRUE(red(1));
    EXPECT_FALSE(red(0));
    // The new list replaces the old one, so row 1 loses its red.
    model.SetWatchTexts({"G4X"}); // the DX call
    EXPECT_TRUE(red(0));
    EXPECT_FALSE(red(1));
    model.SetWatchTexts({"eme"}); // the comment is not watched here
    EXPECT_FALSE(red(0));
}

TEST(SpotTable, FiltersByBandAndTextAndSortsByNumbers) {
    SpotTableModel model;
    model.AddNewest({Spot("1450Z DX de OK1ZVW: 144300.0 SM5QXT JO89 tnx qso 559"),
                     Spot("1451Z DX de I5QXW: 50110.0 EA3ZQK JN11 es opening"),
                     Spot("1452Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559 both"),
                     Spot("1453Z DX de ON4ZQX: 144205.0 G4XQJ IO91 tropo 57")});
    SpotFilterProxy shown(model);
    EXPECT_EQ(shown.rowCount(), 4);

    // Takes out 144300.0 and 144205.0; 50110.0 and 1296150.0 stay.
    shown.SetBandShown("2m", false);
    EXPECT_EQ(shown.rowCount(), 2);
    // Blanks around the text and its case do not count, so this finds "es opening".
    shown.SetFilterText("  OPENING ");
    ASSERT_EQ(shown.rowCount(), 1);
    EXPECT_EQ(Cell(shown, 0, SpotTableModel::DxCall), "EA3ZQK");
    shown.SetFilterText("");
    shown.SetBandShown("2m", true);
    EXPECT_EQ(shown.rowCount(), 4);

    // 50110 < 144205 < 144300 < 1296150: numbers, not texts.
    shown.sort(SpotTableModel::Frequency, Qt::AscendingOrder);
    // Compared as texts, "1296150.0" would come before "50110.0".
    EXPECT_EQ(Cell(shown, 0, SpotTableModel::Frequency), "50110.0");
    EXPECT_EQ(Cell(shown, 3, SpotTableModel::Frequency), "1296150.0");
    // Unsorted again: the newest on top.
    shown.sort(-1);
    EXPECT_EQ(Cell(shown, 0, SpotTableModel::DxCall), "G4XQJ");
}

// The chat spots a station again and again: one row per DX call and frequency (within 1 kHz)
// while the spots keep coming within 10 minutes of each other.
TEST(SpotTable, ASpotOfTheSameStationGoesIntoItsRowWithItsSpottersCounted) {
    SpotTableModel model;
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    model.SetClock([&now] { return now; });
    model.AddNewest({Spot("1450Z DX de OK1ZVW: 144300.0 SM5QXT JO89 tnx"),
                     Spot("1451Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559")});
    now += std::chrono::minutes(9);
    model.AddNewest({Spot("1459Z DX de DL7ZQM: 144300.9 sm5qxt 599"), // within 1 kHz, any case
                     Spot("1459Z DX de G4XQJ: 144300.0 SM5QXT again")});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Comment), "again"); // moved to the top, newest
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Time), "1459Z");
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Locator), "JO89"); // kept from the first spot
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Spotter), QString::fromUtf8("G4XQJ \u00D73"));
    EXPECT_EQ(model.data(model.index(0, SpotTableModel::Spotter), Qt::ToolTipRole).toString(),
              "Spotted 3 times, by G4XQJ, DL7ZQM, OK1ZVW");
    EXPECT_EQ(Cell(model, 1, SpotTableModel::Spotter), "SP9XQZ");

    // 2 kHz away is another row; so is the same spot more than 10 minutes after the last.
    model.AddNewest({Spot("1500Z DX de G4XQJ: 144302.0 SM5QXT qsy")});
    EXPECT_EQ(model.rowCount(), 3);
    now += std::chrono::minutes(11);
    model.AddNewest({Spot("1511Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 still")});
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(Cell(model, 0, SpotTableModel::Spotter), "SP9XQZ");
}

} // namespace
} // namespace velkor
