#include "core/stations/station_table.h"
#include "session/session.h"
#include "stand_ins/session_stand_ins.h"
#include "support/case_names.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace velkor {
namespace {

using namespace std::chrono_literals;

// A fixed time in place of the clock, so that expiry can be tested to the minute by adding to it.
const StationTime kStart{std::chrono::hours(24 * 365 * 57)};

// "CALL|name|LOCATOR|here or away|on or out", one per station, by callsign.
std::vector<std::string> Rows(const StationTable& table) {
    std::vector<std::string> rows;
    for (std::size_t slot = 0; slot < table.SlotCount(); ++slot) {
        // A slot may hold no station, so SlotCount is the range to walk and not the number of
        // stations.
        if (const Station* station = table.At(slot)) {
            rows.push_back(station->callsign + '|' + station->name + '|' + station->locator + '|' +
                           (station->here ? "here" : "away") + '|' +
                           (station->loggedOutAt ? "out" : "on"));
        }
    }
    // Slots are not in callsign order. Expected rows have to be written in this sorted order,
    // because the comparison is element by element.
    std::sort(rows.begin(), rows.end());
    return rows;
}

struct StationCase {
    const char* name;
    std::vector<std::string> reads;
    std::vector<std::string> rows;
};

// A list ends with its "N users" line, and only then are stations absent from it marked as out; a
// list broken off by another line leaves them on. A notice or a chat line can add a station, but a
// locator answer or the DX call of a spot only updates one already known. An away notice does not
// supply the name: "OZ1XQV (Bent) is away" leaves it empty. The cut name keeps its first 40
// characters and loses "xyz".
const StationCase kReadsTheStationsFromTheLines[] = {
    {.name = "a whole user list",
     .reads = {"Users in the 144 chat:\r\n  G4XQJ  Nigel  IO91\r\n  OZ1XQV  Bent  jo55  (away)\r\n"
               "  HA5ZQJ  Zoli  -\r\n  F6ZKX\r\n4 users\r\n"},
     .rows = {"F6ZKX|||here|on", "G4XQJ|Nigel|IO91|here|on", "HA5ZQJ|Zoli||here|on",
              "OZ1XQV|Bent|JO55|away|on"}},
    {.name = "a name of two words; the old one-line form of the list",
     .reads = {"Users in the 144 MHz chat: PA3XKV DL7ZQM\r\n  PA3XKV  Henk van Dijk  JO22\r\n2 "
               "users\r\n"},
     .rows = {"DL7ZQM|||here|on", "PA3XKV|Henk van Dijk|JO22|here|on"}},
    {.name = "entry-like lines outside a list are nothing",
     .reads = {"  G4XQJ  Nigel  IO91\r\n", "PA3XKV Henk JO22\r\n"},
     .rows = {}},
    {.name = "log-in and log-out notices, with and without name and locator",
     .reads = {"G4XQJ (Nigel, IO91) has logged in\r\nLZ1QXK has logged in\r\n"
               "SM5QXT (Lars) has logged out\r\n"},
     .rows = {"G4XQJ|Nigel|IO91|here|on", "LZ1QXK|||here|on", "SM5QXT|Lars||here|out"}},
    {.name = "away and back",
     .reads = {"OZ1XQV (Bent) is away\r\nHA5ZQJ is away\r\nHA5ZQJ is back\r\n"},
     .rows = {"HA5ZQJ|||here|on", "OZ1XQV|||away|on"}},
    {.name = "chat lines: the sender is heard; a log-out before it is undone",
     .reads =
         {"SM5QXT has logged out\r\n1835 SM5QXT Lars> still here\r\n1836 dl7zqm> (PA0ABC) hi\r\n"},
     .rows = {"DL7ZQM|||here|on", "SM5QXT|Lars||here|on"}},
    {.name = "a locator answer about a known station, and one about an unknown one",
     .reads = {"1835 G4XQJ Nigel> hi\r\nG4XQJ: io91wm\r\nOK1ZVW: JN79\r\n"},
     .rows = {"G4XQJ|Nigel|IO91WM|here|on"}},
    {.name = "a spot path gives the spotter's locator first; the DX call is not added",
     .reads = {"1837Z DX de SP9XQZ: 1296150.0 OK1ZVW JO90>JN79 559 both\r\n"},
     .rows = {"SP9XQZ||JO90|here|on"}},
    {.name = "a spot with one locator gives the DX station's, to a known DX station",
     .reads = {"1835 OK1ZVW Pavel> qrv\r\n1837Z DX de SP9XQZ: 1296150.0 OK1ZVW JN79 559\r\n"},
     .rows = {"OK1ZVW|Pavel|JN79|here|on", "SP9XQZ|||here|on"}},
    {.name = "a list broken off by another line tells nobody who has left, and ends",
     .reads = {"1835 PA3XKV Henk> cq\r\nUsers in the 144 chat:\r\n  G4XQJ Nigel IO91\r\n\r\n"
               "The chat will restart at 0300z\r\n  F6ZKX Rene JN18\r\n1 user\r\n"},
     .rows = {"G4XQJ|Nigel|IO91|here|on", "PA3XKV|Henk||here|on"}},
    {.name = "a complete list is who is on: the others shown are logged out",
     .reads = {"1835 PA3XKV Henk> cq\r\n",
               "Users in the 144 chat:\r\n  G4XQJ Nigel IO91\r\n1 user\r\n"},
     .rows = {"G4XQJ|Nigel|IO91|here|on", "PA3XKV|Henk||here|out"}},
    {.name = "a line of 1 MB is none of the forms (and breaks the list off); the next line counts",
     .reads = {"Users in the 144 chat:\r\n  G4XQJ " + std::string(1 << 20, 'x') +
               "\r\nF6ZKX (Ren\xE9, JN18) has logged in\r\n"},
     .rows = {"F6ZKX|Ren\xE9|JN18|here|on"}},
    {.name = "markup in a name stays text; a long name is cut",
     .reads = {"Users in the 144 chat:\r\n  G4XQJ <b>Nigel</b> IO91\r\n"
               "  F6ZKX 0123456789012345678901234567890123456789xyz\r\n2 users\r\n"},
     .rows = {"F6ZKX|0123456789012345678901234567890123456789||here|on",
              "G4XQJ|<b>Nigel</b>|IO91|here|on"}},
};

class ReadsTheStationsFromTheLines : public ::testing::TestWithParam<StationCase> {};

TEST_P(ReadsTheStationsFromTheLines, Case) {
    // One table serves all reads of a row, so a later read meets what the earlier ones left; the
    // complete-list case depends on this to find PA3XKV and log it out.
    StationTable table;
    for (const std::string& read : GetParam().reads) {
        table.ReadShown(read, kStart);
    }
    EXPECT_EQ(Rows(table), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(StationTable, ReadsTheStationsFromTheLines,
                         ::testing::ValuesIn(kReadsTheStationsFromTheLines),
                         test::CaseNames([](const StationCase& c) { return c.name; }));

// The lines as the session shows them: a list that the network cut anywhere, in a callsign
// and between CR and LF, reaches the table line by line, put together across the reads.
TEST(StationTable, ReadsTheLinesOfCutReadsAsTheSessionPutsThemTogether) {
    // Declared ahead of the session, so it outlives the session that holds a pointer to it.
    struct TableListener final : ReadListener {
        void ReadShown(const std::string& lines) override { table.ReadShown(lines, kStart); }
        StationTable table;
    } listener;
    stand_ins::SessionStandIns standIns;
    SessionWindow window = standIns.Window();
    // Has to be set before the Session is built, as the window is handed over in its constructor.
    window.reads = &listener;
    Session session(standIns.Ports(), window);
    standIns.socket.events()->OnConnect();
    for (const char* read : {"Users in the 1", "44 chat:\r\n  G4X", "QJ  Nigel  IO91\r",
                             "\n  OZ1XQV Bent JO55 (aw", "ay)\r\n2 users\r\n"}) {
        // The data must be in place before the event, which is what makes the session read it. The
        // second and third reads, for example, together yield the entry for G4XQJ.
        standIns.socket.pendingData = read;
        standIns.socket.events()->OnDataArrival();
    }
    EXPECT_EQ(Rows(listener.table),
              (std::vector<std::string>{"G4XQJ|Nigel|IO91|here|on", "OZ1XQV|Bent|JO55|away|on"}));
}

TEST(StationTable, ReadsTheSampleTranscript) {
    // Binary mode keeps CR LF and the single-byte letters, such as 0xFC in the first expected
    // name, as they are in the file. If the file cannot be opened the text stays empty and the row
    // comparison fails.
    std::ifstream file(VELKOR_SOURCE_DIR "/tests/data/stations/show_user_and_notices.txt",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    StationTable table;
    table.ReadShown(text.str(), kStart);
    EXPECT_EQ(Rows(table), (std::vector<std::string>{
                               "DL7ZQM|J\xFCrgen|JO62|here|on",
                               "G4XQJ|Nigel|IO91|here|on",
                               "HA5ZQJ|Zoli|JN97|here|on",
                               "LZ1QXK|||here|on",
                               "OZ1XQV|Bent|JO55|here|on",
                               "PA3XKV|Henk|JO22|here|on",
                               "Q1TST|Op|JO22AB|here|on",
                               "SM5QXT|Lars|JO89|here|out",
                               "SP9XQZ||JO90|here|on",
                           }));
    // Nine stations are in the table, but just the two that logged in are reported here; being
    // listed or heard does not count as a log-in.
    EXPECT_EQ(table.TakeLoggedIn(), (std::vector<std::string>{"G4XQJ", "LZ1QXK"}));
}

TEST(StationTable, ALoggedOutStationStaysTenMinutesAndTheLastHeardIsKept) {
    StationTable table;
    table.ReadShown("1835 G4XQJ Nigel> hi\r\n", kStart);
    table.ReadShown("1840 G4XQJ Nigel> again\r\n", kStart + 5min);
    EXPECT_EQ(table.Find("G4XQJ")->lastHeard, kStart + 5min);
    table.ReadShown("G4XQJ has logged out\r\n", kStart + 6min);
    // Nine minutes after the log-out at +6 the station is still there. At +16 exactly ten minutes
    // have passed and it goes, so the limit itself already counts as expired.
    table.ExpireLoggedOut(kStart + 15min);
    ASSERT_NE(table.Find("G4XQJ"), nullptr);
    EXPECT_EQ(table.Find("G4XQJ")->loggedOutAt, kStart + 6min);
    table.ExpireLoggedOut(kStart + 16min);
    EXPECT_EQ(table.Find("G4XQJ"), nullptr);
    EXPECT_EQ(table.Count(), 0U);
}

TEST(StationTable, TenThousandNamesKeepTheBoundAndTheSlotsAreReused) {
    // Spreads n over one digit and three letters, so the callsigns stay distinct up to 10 * 26 *
    // 26 * 26 = 175760. Call 0 is Q0AAAA and call 9999 is Q9ALMB.
    const auto call = [](int n) {
        return "Q" + std::to_string(n % 10) + 'A' + static_cast<char>('A' + n / 10 % 26) +
               static_cast<char>('A' + n / 260 % 26) + static_cast<char>('A' + n / 6760 % 26);
    };
    StationTable table;
    std::string list = "Users in the 144 chat:\r\n";
    for (int n = 0; n < 10000; ++n) {
        list += "  " + call(n) + " Name" + std::to_string(n) + " JO22\r\n";
    }
    table.ReadShown(list + "10000 users\r\n", kStart);
    EXPECT_EQ(table.Count(), StationTable::kMaxStations);
    // Had the displaced stations kept their slots, this would grow with the length of the list.
    EXPECT_LE(table.SlotCount(), StationTable::kMaxStations);
    // The newest news stays: the last of the list is there, the first is gone.
    EXPECT_NE(table.Find(call(9999)), nullptr);
    EXPECT_EQ(table.Find(call(0)), nullptr);
    // The table is full at this point, so a newcomer has to push another station out: the count
    // stays the same and the new one is found.
    table.ReadShown("1835 G4XQJ Nigel> hi\r\n", kStart);
    EXPECT_EQ(table.Count(), StationTable::kMaxStations);
    EXPECT_NE(table.Find("G4XQJ"), nullptr);
}

TEST(StationTable, ChangesAreReportedBySlotAndAClearEmptiesEverything) {
    StationTable table;
    table.ReadShown("1835 G4XQJ Nigel> hi\r\n1835 F6ZKX> hi\r\n", kStart);
    StationTable::Changes changes = table.TakeChanges();
    EXPECT_EQ(changes.slotsBefore, 0U);
    EXPECT_EQ(table.SlotCount(), 2U);
    // The two stations took slots 0 and 1 in the order they were heard, so a change to F6ZKX alone
    // is reported as the range 1 to 1. Taking the changes starts a new report, hence slotsBefore
    // is now 2.
    table.ReadShown("F6ZKX is away\r\n", kStart);
    changes = table.TakeChanges();
    EXPECT_EQ(changes.slotsBefore, 2U);
    EXPECT_EQ(changes.firstChanged, 1U);
    EXPECT_EQ(changes.lastChanged, 1U);
    // Stops inside an entry with a list open, so that Clear has both to forget. If they survived,
    // the next read would complete the entry to "G4XQJ Nigel IO91" and add a station.
    table.ReadShown("Users in the 144 chat:\r\n  G4X", kStart);
    table.Clear();
    EXPECT_TRUE(table.TakeChanges().cleared);
    EXPECT_EQ(table.SlotCount(), 0U);
    // What was cut before the clear is not joined to what comes after it.
    table.ReadShown("QJ Nigel IO91\r\n1 user\r\n", kStart);
    EXPECT_EQ(table.Count(), 0U);
}

} // namespace
} // namespace velkor
