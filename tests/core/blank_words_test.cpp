/*
 * Takes texts apart with TrimBlanks, NextWord and LastWord and compares the words and what is
 * left. NextWord and LastWord shorten the view passed to them and give an empty word once none is
 * left, which ends the loops here.
 */
#include "core/text/blank_words.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace velkor {
namespace {

struct WordsCase {
    const char* name;
    std::string_view text;
    std::string_view trimmed;
    // In the order of the text; the pass from the back is held to the same list.
    std::vector<std::string_view> words;
};

const WordsCase kWordsCases[] = {
    {.name = "one word", .text = "QRA", .trimmed = "QRA", .words = {"QRA"}},
    {.name = "spaces and tabs between the words and at both ends",
     .text = "  \t/SET  QRA\tJO60 \t",
     .trimmed = "/SET  QRA\tJO60",
     .words = {"/SET", "QRA", "JO60"}},
    {.name = "empty", .text = "", .trimmed = "", .words = {}},
    {.name = "blanks only", .text = " \t ", .trimmed = "", .words = {}},
    {.name = "CR, LF, no-break space and letters are no blanks",
     .text = "\ra\r\nb c\xA0\n",
     .trimmed = "\ra\r\nb c\xA0\n",
     .words = {"\ra\r\nb", "c\xA0\n"}},
};

TEST(BlankWords, TrimmedTextAndItsWordsFromTheFrontAndFromTheBack) {
    for (const WordsCase& c : kWordsCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed);

        std::vector<std::string_view> words;
        std::string_view rest = c.text;
        for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
            words.push_back(word);
        }
        EXPECT_EQ(words, c.words);
        // The take that finds no word must also use up leftover blanks, as with " \t ", where the
        // first take already finds none.
        EXPECT_EQ(rest, "");

        std::vector<std::string_view> fromTheBack;
        rest = c.text;
        for (std::string_view word = LastWord(rest); !word.empty(); word = LastWord(rest)) {
            // Words arrive last first, so each goes in at the front: JO60, QRA, /SET becomes /SET,
            // QRA, JO60.
            fromTheBack.insert(fromTheBack.begin(), word);
        }
        EXPECT_EQ(fromTheBack, c.words);
        EXPECT_EQ(rest, "");
    }
}

TEST(BlankWords, WhatEachTakeLeavesOfTheText) {
    std::string_view text = " DX de\t Q0ABC: ";
    EXPECT_EQ(NextWord(text), "DX");
    EXPECT_EQ(text, " de\t Q0ABC:"); // from the blank after the word, its end trimmed
    EXPECT_EQ(LastWord(text), "Q0ABC:");
    EXPECT_EQ(text, "de"); // trimmed
    EXPECT_EQ(NextWord(text), "de");
    EXPECT_EQ(text, "");
    // Taking from an empty text is allowed from either end.
    EXPECT_EQ(NextWord(text), "");
    EXPECT_EQ(LastWord(text), "");
}

} // namespace
} // namespace velkor
