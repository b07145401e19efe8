// The stations table's model and its filter, without a window.
#include "support/model_cells.h"
#include "ui/stations/station_filter_proxy.h"
#include "ui/stations/station_table_model.h"

#include <QBrush>
#include <QColor>
#include <gtest/gtest.h>
#include <string>

namespace velkor {
namespace {

// A fixed instant handed to the model, so that last-heard times and the expiry do not depend on
// when the test runs.
const StationTime kNow{std::chrono::hours(24 * 365 * 57)};

using test::Cell;

// Works on the model and on the proxy alike, but the row belongs to the one passed in: sorting and
// filtering give the proxy other row numbers. The result is -1 when the callsign is not there.
int RowOf(const QAbstractItemModel& model, const QString& call) {
    return test::RowWith(model, StationTableModel::Callsign, call);
}

// Eight lines that must give six stations: the heading and the closing count are no rows. The list
// also holds an away mark, a six-character locator and a "-" in place of a locator.
const char* const kList = "Users in the 144 chat:\r\n"
                          "  G4XQJ   Nigel  IO91\r\n"
                          "  OK1ZVW  Pavel  JN79\r\n"
                          "  YO8XQW  Dan    KN37   (away)\r\n"
                          "  DL7ZQM  Jurgen JO62\r\n"
                          "  PA3ABC  Jan    JO22AB\r\n"
                          "  HA5ZQJ  Zoli   -\r\n"
                          "6 users\r\n";

// Great-circle figures from JO22's centre (52.5 N, 5 E), worked out apart from the client's
// code (the spherical law of cosines on a sphere of 6371 km).
struct PathCase {
    const char* call;
    const char* km;
    const char* bearing;
};
// DL7ZQM in JO62 has its centre at 52.5 N, 13 E, on the same latitude as JO22's, yet the bearing
// is 87 and not 90 degrees, because a great circle leaves north of the parallel. PA3ABC lies
// inside JO22 itself; its 81 km come from the two extra letters of its locator.
const PathCase kFromJo22[] = {
    {.call = "G4XQJ", .km = "425 km", .bearing = "257\u00B0"},
    {.call = "OK1ZVW", .km = "774 km", .bearing = "112\u00B0"},
    {.call = "YO8XQW", .km = "1660 km", .bearing = "101\u00B0"},
    {.call = "DL7ZQM", .km = "541 km", .bearing = "87\u00B0"},
    {.call = "PA3ABC", .km = "81 km", .bearing = "234\u00B0"},
    {.call = "HA5ZQJ", .km = "", .bearing = ""},
};

TEST(StationTableModel, DistanceAndBearingFromTheOwnLocator) {
    StationTableModel model;
    model.AddReads(kList, kNow);
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(Cell(model, RowOf(model, "G4XQJ"), StationTableModel::Distance), "");
    // Set after the list was read and in lower case: rows already in the table must get their
    // distances too. The next test sets the locator first.
    model.SetOwnLocator("jo22");
    for (const PathCase& path : kFromJo22) {
        SCOPED_TRACE(path.call);
        const int row = RowOf(model, path.call);
        // A missing callsign gives -1, which must not be used as a row below.
        ASSERT_GE(row, 0);
        EXPECT_EQ(Cell(model, row, StationTableModel::Distance), QString::fromUtf8(path.km));
        EXPECT_EQ(Cell(model, row, StationTableModel::Bearing), QString::fromUtf8(path.bearing));
    }
    EXPECT_EQ(Cell(model, RowOf(model, "YO8XQW"), StationTableModel::State), "away");
    EXPECT_EQ(Cell(model, RowOf(model, "G4XQJ"), StationTableModel::State), "here");
    EXPECT_EQ(model.headerData(StationTableModel::LastHeard, Qt::Horizontal).toString(),
              "Last heard");
}

TEST(StationTableModel, SortsNearestFirstFiltersByTextAndDistanceAndColoursTheRows) {
    StationTableModel model;
    model.SetOwnLocator("JO22");
    model.AddReads(kList, kNow);
    StationFilterProxy shown(model);
    shown.sort(StationTableModel::Distance, Qt::AscendingOrder);
    ASSERT_EQ(shown.rowCount(), 6);
    EXPECT_EQ(Cell(shown, 0, StationTableModel::Callsign), "PA3ABC");
    EXPECT_EQ(Cell(shown, 4, StationTableModel::Callsign), "YO8XQW");
    EXPECT_EQ(Cell(shown, 5, StationTableModel::Callsign), "HA5ZQJ"); // no locator: last

    shown.SetWithinKm(600);
    EXPECT_EQ(shown.rowCount(), 3); // PA3ABC, G4XQJ, DL7ZQM; no locator is not within
    // The text is trimmed and matched in any case against the name too, and it applies together
    // with the distance limit, which is still 600 km here.
    shown.SetFilterText(" nigel ");
    ASSERT_EQ(shown.rowCount(), 1);
    EXPECT_EQ(Cell(shown, 0, StationTableModel::Callsign), "G4XQJ");
    shown.SetFilterText("");
    // Zero lifts the limit, so the station without a locator is shown again.
    shown.SetWithinKm(0);
    EXPECT_EQ(shown.rowCount(), 6);

    // Looks the row up on each call, since reads may add or move rows between the checks.
    const auto colour = [&](const char* call) {
        return model.data(model.index(RowOf(model, call), 0), Qt::ForegroundRole)
            .value<QBrush>()
            .color();
    };
    // The empty first text must match nothing, or G4XQJ would be red as well.
    model.SetWatchTexts({"", "ok1z"});
    EXPECT_EQ(colour("OK1ZVW"), QColor(0xFF, 0, 0));
    EXPECT_NE(colour("G4XQJ"), QColor(0xFF, 0, 0));

    // A log-out greys the row and keeps it; ten minutes later it is gone, also from the view.
    model.AddReads("OK1ZVW has logged out\r\n1835 G4XQJ Nigel> hi\r\n", kNow);
    // The watch text still matches this station, so grey has to win over red.
    EXPECT_EQ(colour("OK1ZVW"), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(Cell(model, RowOf(model, "OK1ZVW"), StationTableModel::State), "logged out");
    // The time heard is the one passed to AddReads, not the 1835 written in the chat line.
    EXPECT_EQ(Cell(model, RowOf(model, "G4XQJ"), StationTableModel::LastHeard),
              StationTimeText(kNow));
    // Exactly ten minutes after the log-out is already enough for the row to go.
    model.ExpireLoggedOut(kNow + std::chrono::minutes(10));
    EXPECT_EQ(RowOf(shown, "OK1ZVW"), -1);
    EXPECT_EQ(shown.rowCount(), 5);
    EXPECT_EQ(model.StationCount(), 5U);

    model.Clear();
    EXPECT_EQ(shown.rowCount(), 0);
}

} // namespace
} // namespace velkor
