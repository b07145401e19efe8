// The radio over hamlib's network model against a rigctld that someone else started, named by
// VELKOR_TEST_RIGCTLD ("127.0.0.1:PORT"): scripts/test-windows.sh --full starts Linux's
// rigctld -m 1 and runs this under Wine, so the Windows build of hamlib tunes a real daemon.
// Elsewhere it is skipped (hamlib_station_test.cpp starts daemons of its own).
#include "platform/station/hamlib_radio.h"
#include "support/station_event_logs.h"
#include "support/test_time.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(HamlibDaemonElsewhere, TunesTheRigctldNamedByTheEnvironment) {
    const char* address = std::getenv("VELKOR_TEST_RIGCTLD");
    if (address == nullptr || *address == '\0') {
        GTEST_SKIP() << "VELKOR_TEST_RIGCTLD names no rigctld (scripts/test-windows.sh --full "
                        "starts one)";
    }
    test::RadioLog log;
    HamlibRadio radio(log, 200);
    radio.Use({2, address, 0});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.answers.empty(); }, test::kWaitMs))
        << testing::PrintToString(log.failures);
    radio.Tune(144310000, "CW");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.tuned.empty(); }, test::kWaitMs))
        << testing::PrintToString(log.failures);
    EXPECT_DOUBLE_EQ(log.tuned[0].hertz, 144310000);
    EXPECT_EQ(log.tuned[0].mode, "CW");
}

} // namespace
} // namespace velkor
