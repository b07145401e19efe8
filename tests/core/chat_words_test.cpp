/*
 * Pins down which words of the chat count as callsigns and which lines typed as a /SET QRA command
 * yield a locator.
 */
#include "core/chat/chat_words.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(ChatWords, TellsCallsignsFromOtherWordsOfTheChat) {
    // Case does not matter, and a part before or after a slash may join the call, as in F/G4XQJ
    // and OK1ZVW/MM.
    for (const char* call : {"OK1ZVW", "ok1zvw", "G4XQJ", "2E0ABC", "S50A", "4U1ITU", "Q0ABC",
                             "DL7ZQM/P", "F/G4XQJ", "OK1ZVW/MM"}) {
        EXPECT_TRUE(IsChatCallsign(call)) << call;
    }
    for (const char* word : {"", "JO22", "JN79ab", "144", "2200z", "10GHz", "1st", "tnx", "EME",
                             "R2D2", "S5", "OK1ZVW/", "/", "OK1ZVW/TOOLONG", "DL7ZQM/G4XQJ/P1"}) {
        EXPECT_FALSE(IsChatCallsign(word)) << word;
    }
}

TEST(ChatWords, TheLocatorOfASetQraLine) {
    // The locator comes back in capitals, and doubled spaces are accepted.
    EXPECT_EQ(LocatorOfSetQra("/SET QRA JO22ab"), "JO22AB");
    EXPECT_EQ(LocatorOfSetQra("/set  qra  jn79"), "JN79");
    EXPECT_EQ(LocatorOfSetQra("/SET QRA YourLocator"), std::nullopt); // the picker's template
    EXPECT_EQ(LocatorOfSetQra("/SET QRA JO22 JN79"), std::nullopt);
    EXPECT_EQ(LocatorOfSetQra("/SET QRG 144"), std::nullopt);
    EXPECT_EQ(LocatorOfSetQra("SET QRA JO22"), std::nullopt);
}

} // namespace
} // namespace velkor
