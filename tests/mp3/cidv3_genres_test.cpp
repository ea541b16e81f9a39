// The ID3v1 genre names.
#include "cIDV3.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(cIDV3Genres, NamesByNumber) {
    struct Case {
        int16_t number;
        const char* name;
    };
    // Covers both ends of the table (0 and 147) and spellings as the table holds them. It also
    // covers numbers outside 0..147 in both directions, out to the int16_t limits, all of which
    // must give "Unknown".
    const Case cases[] = {
        {-1, "Unknown"}, {0, "Blues"}, {12, "Other"}, {14, "R&B"}, {40, "Alt. Rock"}, {67, "Psychadelic"},
        {79, "Hard Rock"}, {80, "Folk"}, {81, "Folk/Rock"}, {84, "Fast-Fusion"}, {85, "Bebob"},
        {100, "Humour"}, {123, "A Cappella"}, {125, "Dance Hall"}, {127, "Drum & Bass"},
        {128, "Club-House"}, {129, "Hardcore"}, {132, "BritPop"}, {133, "Negerpunk"}, {146, "JPop"},
        {147, "Synthpop"}, {148, "Unknown"}, {255, "Unknown"}, {-32768, "Unknown"}, {32767, "Unknown"},
    };
    const cIDV3 tag;
    for (const auto& c : cases) EXPECT_EQ(tag.GenreText(c.number), QString::fromLatin1(c.name)) << c.number;
}

// Since the set drops duplicates, reaching 148 names proves that no two numbers in 0..147 share a
// name and that none of them falls back to "Unknown".
TEST(cIDV3Genres, EveryNumberUpTo147HasItsOwnName) {
    const cIDV3 tag;
    std::set<QString> names;
    for (int16_t i = 0; i <= 147; ++i) {
        const QString name = tag.GenreText(i);
        EXPECT_FALSE(name.isEmpty()) << i;
        EXPECT_NE(name, QStringLiteral("Unknown")) << i;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 148u);
}

}  // namespace
