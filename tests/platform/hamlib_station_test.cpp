// The hamlib radio and rotator adapters against hamlib's dummy devices in the process (model 1)
// and against real rigctld / rotctld on 127.0.0.1 through hamlib's network models (model 2):
// set and read back, a daemon that goes away mid-session, one that comes back.
#include "platform/station/hamlib_library.h"
#include "platform/station/hamlib_radio.h"
#include "platform/station/hamlib_rotator.h"
#include "support/stand_ins/hamlib_daemons.h"
#include "support/station_event_logs.h"
#include "support/test_time.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

using stand_ins::HamlibDaemon;
using test::RadioLog;
using test::RotatorLog;

constexpr int kNetworkModel = 2;
constexpr int kPollMs = 200;

template <typename Predicate> bool WaitForDevice(Predicate predicate) {
    return QTest::qWaitFor(predicate, test::kWaitMs);
}

// The longest gap between the ticks of a 10 ms timer while waiting for predicate: how long the
// test's (the window's) thread was held.
template <typename Predicate> qint64 LongestStallWhile(Predicate predicate, bool& happened) {
    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longest = std::max(longest, sinceTick.restart()); });
    sinceTick.start();
    ticks.start(10);
    happened = WaitForDevice(predicate);
    return longest;
}

TEST(HamlibLibrary, ListsTheDummiesAndTheNetworkModels) {
    const std::vector<DeviceModel> radios = RadioModels();
    const std::vector<DeviceModel> rotators = RotatorModels();
    EXPECT_GT(radios.size(), 100U);
    for (const auto* models : {&radios, &rotators}) {
        auto network = std::find_if(models->begin(), models->end(),
                                    [](const DeviceModel& model) { return model.model == 2; });
        ASSERT_NE(network, models->end());
        EXPECT_TRUE(network->network);
        auto dummy = std::find_if(models->begin(), models->end(),
                                  [](const DeviceModel& model) { return model.model == 1; });
        ASSERT_NE(dummy, models->end());
        EXPECT_FALSE(dummy->network);
    }
}

TEST(HamlibRadio, TheDummyRadioInTheProcessIsTunedAndReadBack) {
    RadioLog log;
    HamlibRadio radio(log, kPollMs);
    radio.Use({1, "", 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.answers.empty(); }));
    radio.Tune(144310000, "CW");
    ASSERT_TRUE(WaitForDevice([&] { return !log.tuned.empty(); }))
        << testing::PrintToString(log.failures);
    EXPECT_DOUBLE_EQ(log.tuned[0].hertz, 144310000);
    EXPECT_EQ(log.tuned[0].mode, "CW");
    // An empty mode leaves the mode as it was.
    radio.Tune(432200000, "");
    ASSERT_TRUE(WaitForDevice([&] { return log.tuned.size() == 2; }));
    EXPECT_DOUBLE_EQ(log.tuned[1].hertz, 432200000);
    EXPECT_EQ(log.tuned[1].mode, "CW");
    EXPECT_TRUE(log.failures.empty());
}

TEST(HamlibRadio, AnUnknownModelAndAMissingSerialPortFailInWords) {
    RadioLog log;
    HamlibRadio radio(log, kPollMs);
    radio.Use({999999, "", 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.failures.empty(); }));
    EXPECT_EQ(log.failures[0], "hamlib has no radio model 999999");
    log.failures.clear();
    radio.Use({1035, "/dev/ttyNoSuchPort", 19200}); // an FT-857 on a port that is not there
    ASSERT_TRUE(WaitForDevice([&] { return !log.failures.empty(); }));
    EXPECT_EQ(log.failures[0].rfind("no answer on /dev/ttyNoSuchPort (", 0), 0U) << log.failures[0];
    EXPECT_TRUE(log.answers.empty());
}

TEST(HamlibRadio, TunesRigctldThroughTheNetworkModel) {
    HamlibDaemon daemon("rigctld");
    RadioLog log;
    HamlibRadio radio(log, kPollMs);
    radio.Use({kNetworkModel, daemon.Address(), 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.answers.empty(); }))
        << testing::PrintToString(log.failures);
    radio.Tune(10368100000.0, "USB");
    ASSERT_TRUE(WaitForDevice([&] { return !log.tuned.empty(); }))
        << testing::PrintToString(log.failures);
    EXPECT_EQ(daemon.Ask("rigctl", {"f"}), "10368100000");
    EXPECT_EQ(daemon.Ask("rigctl", {"m"}).substr(0, 3), "USB");
    // What another program sets is read back by the poll.
    daemon.Ask("rigctl", {"F", "50313000"});
    EXPECT_TRUE(WaitForDevice([&] { return log.answers.back().hertz == 50313000; }));
}

TEST(HamlibRadio, ADaemonThatStopsFailsWithoutHoldingTheThreadAndIsFoundAgain) {
    HamlibDaemon daemon("rigctld");
    RadioLog log;
    HamlibRadio radio(log, kPollMs);
    radio.Use({kNetworkModel, daemon.Address(), 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.answers.empty(); }));

    daemon.Stop();
    bool failed = false;
    const qint64 stall = LongestStallWhile([&] { return !log.failures.empty(); }, failed);
    ASSERT_TRUE(failed) << "no failure after the daemon stopped";
    // hamlib's own words for the code, once, and no more than them.
    EXPECT_EQ(log.failures[0].rfind("no answer on " + daemon.Address() + " (", 0), 0U)
        << log.failures[0];
    EXPECT_EQ(log.failures[0].find('\n'), std::string::npos) << log.failures[0];
    EXPECT_EQ(log.failures[0].back(), ')') << log.failures[0];
    // The thread that made the radio went on: hamlib's timeout is a second.
    EXPECT_LT(stall, test::ScaledMs(500));

    // A tune while the daemon is away is refused, not kept.
    radio.Tune(144300000, "CW");
    const std::size_t answersBefore = log.answers.size();
    daemon.Start();
    ASSERT_TRUE(WaitForDevice([&] { return log.answers.size() > answersBefore; }))
        << "the daemon that came back was not found again";
    EXPECT_TRUE(log.tuned.empty());
    radio.Tune(144300000, "CW");
    ASSERT_TRUE(WaitForDevice([&] { return !log.tuned.empty(); }));
    EXPECT_EQ(daemon.Ask("rigctl", {"f"}), "144300000");
}

TEST(HamlibRotator, TheDummyRotatorTurnsAndStops) {
    RotatorLog log;
    HamlibRotator rotator(log, kPollMs);
    rotator.Use({1, "", 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.headings.empty(); }));
    rotator.TurnTo({8, 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.targets.empty(); }));
    EXPECT_DOUBLE_EQ(log.targets[0].azimuth, 8);
    EXPECT_TRUE(WaitForDevice([&] { return std::abs(log.headings.back().azimuth - 8) < 0.5; }));
    rotator.TurnTo({200, 0});
    ASSERT_TRUE(WaitForDevice([&] { return log.targets.size() == 2; }));
    rotator.Stop();
    ASSERT_TRUE(WaitForDevice([&] { return log.stops == 1; }));
    EXPECT_TRUE(log.failures.empty());
}

TEST(HamlibRotator, TurnsRotctldAndFindsItAgainAfterARestart) {
    HamlibDaemon daemon("rotctld");
    RotatorLog log;
    HamlibRotator rotator(log, kPollMs);
    rotator.Use({kNetworkModel, daemon.Address(), 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.headings.empty(); }))
        << testing::PrintToString(log.failures);
    rotator.TurnTo({6, 0});
    ASSERT_TRUE(WaitForDevice([&] { return !log.targets.empty(); }));
    // The dummy turns a few degrees a second.
    EXPECT_TRUE(WaitForDevice([&] { return daemon.Ask("rotctl", {"p"}).rfind("6.00", 0) == 0; }))
        << daemon.Ask("rotctl", {"p"});

    daemon.Stop();
    ASSERT_TRUE(WaitForDevice([&] { return !log.failures.empty(); }));
    const std::size_t before = log.headings.size();
    daemon.Start();
    EXPECT_TRUE(WaitForDevice([&] { return log.headings.size() > before; }));
}

} // namespace
} // namespace velkor
