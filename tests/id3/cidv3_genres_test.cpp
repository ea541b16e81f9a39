// The ID3v1 genre names and the genre list they fill.
#include "cIDV3.h"
#include "runtime/errors.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// A list with the combo box's members that can be told to fail one step.
struct StandInList {
    // Starts with one stale entry, so a fill whose Clear fails leaves that entry in front of the
    // names.
    std::vector<QString> items{QStringLiteral("left from before")};
    int index = -1;
    bool clearFails = false;
    int failingItem = -1;  // the AddItem call, counted from 0, that raises an error
    int addCalls = 0;

    // Like a real list, clearing also drops the selection back to -1.
    void Clear() {
        if (clearFails) rt::raise(rt::ErrInvalidCall);
        items.clear();
        index = -1;
    }
    void AddItem(const QString& item) {
        // The count is compared before it is incremented, so failingItem = 3 fails the fourth
        // call, which carries genre 3's name, and that name is left out.
        if (addCalls++ == failingItem) rt::raise(rt::ErrInvalidCall);
        items.push_back(item);
    }
    void setListIndex(int i) {
        // Indexes below -1 or past the last item raise an error, as a combo box does; -1 means
        // nothing is selected.
        if (i < -1 || i >= static_cast<int>(items.size())) rt::raise(rt::ErrInvalidPropertyValue);
        index = i;
    }
    QString selected() const { return index < 0 ? QString() : items[static_cast<size_t>(index)]; }
};

TEST(cIDV3Genres, NamesByNumber) {
    struct Case {
        int16_t number;
        const char* name;
    };
    // Spellings are checked exactly as the code returns them. Any number outside 0 to 147 gives
    // "Unknown", including negative numbers and 255.
    const Case cases[] = {
        {-1, "Unknown"},     {0, "Blues"},      {12, "Other"},       {14, "R&B"},         {40, "Alt. Rock"},
        {67, "Psychadelic"}, {79, "Hard Rock"}, {80, "Folk"},        {81, "Folk/Rock"},   {84, "Fast-Fusion"},
        {85, "Bebob"},       {100, "Humour"},   {123, "A Cappella"}, {125, "Dance Hall"}, {127, "Drum & Bass"},
        {128, "Club-House"}, {129, "Hardcore"}, {132, "BritPop"},    {133, "Negerpunk"},  {146, "JPop"},
        {147, "Synthpop"},   {148, "Unknown"},  {255, "Unknown"},    {-32768, "Unknown"}, {32767, "Unknown"},
    };
    const cIDV3 tag;
    for (const auto& c : cases) EXPECT_EQ(tag.GenreText(c.number), QString::fromLatin1(c.name)) << c.number;
}

TEST(cIDV3Genres, EveryNumberUpTo147HasItsOwnName) {
    const cIDV3 tag;
    std::set<QString> names;
    // 0 to 147 is exactly 148 numbers; the set below catches any two numbers that share a name.
    for (int16_t i = 0; i <= 147; ++i) {
        const QString name = tag.GenreText(i);
        EXPECT_FALSE(name.isEmpty()) << i;
        EXPECT_NE(name, QStringLiteral("Unknown")) << i;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 148u);
}

}  // namespace

namespace {

TEST(cIDV3Genres, FillComboGenreListsEveryNameAndSelectsOne) {
    struct Case {
        int16_t which;
        int16_t selectedAfter;
        const char* selectedName;
    };
    // 148, 200 and -1 are out of range: each falls back to entry 0, and the caller's variable is
    // set to 0 as well.
    const Case cases[] = {{0, 0, "Blues"},   {12, 12, "Other"}, {147, 147, "Synthpop"},
                          {148, 0, "Blues"}, {200, 0, "Blues"}, {-1, 0, "Blues"}};
    const cIDV3 tag;
    for (const auto& c : cases) {
        StandInList list;
        int16_t which = c.which;
        tag.FillComboGenre(list, which);
        EXPECT_EQ(which, c.selectedAfter) << c.which;  // the caller's variable is corrected
        ASSERT_EQ(list.items.size(), 148u) << c.which;
        EXPECT_EQ(list.items.front(), QStringLiteral("Blues"));
        EXPECT_EQ(list.items[133], QStringLiteral("Negerpunk"));
        EXPECT_EQ(list.items.back(), QStringLiteral("Synthpop"));
        EXPECT_EQ(list.index, c.selectedAfter) << c.which;
        EXPECT_EQ(list.selected(), QString::fromLatin1(c.selectedName)) << c.which;
    }
}

// An error raised by Clear or by one AddItem is swallowed, and the rest of the fill still runs.
TEST(cIDV3Genres, FillComboGenreSkipsAFailingStep) {
    const cIDV3 tag;
    StandInList clearFails;
    clearFails.clearFails = true;
    int16_t which = 5;
    tag.FillComboGenre(clearFails, which);
    // 1 stale entry + 148 names = 149. Index 5 is then genre 4's name, because the selection goes
    // by position and not by name.
    ASSERT_EQ(clearFails.items.size(), 149u);  // the old entry stays in front
    EXPECT_EQ(clearFails.items[1], QStringLiteral("Blues"));
    EXPECT_EQ(clearFails.index, 5);

    StandInList addFails;
    addFails.failingItem = 3;
    // `which` is still 5. Genre 3 is missing, so items[3] holds genre 4, and index 5 holds genre
    // 6.
    tag.FillComboGenre(addFails, which);
    ASSERT_EQ(addFails.items.size(), 147u);
    EXPECT_EQ(addFails.items[3], tag.GenreText(4));
    EXPECT_EQ(addFails.index, 5);

    StandInList empty;
    empty.failingItem = 0;
    which = 147;
    // The first AddItem fails, so only 147 names are added. setListIndex(147) then raises, that
    // error is swallowed too, and the index stays at the -1 left by Clear.
    tag.FillComboGenre(empty, which);  // entry 147 no longer exists: nothing selected
    EXPECT_EQ(empty.items.size(), 147u);
    EXPECT_EQ(empty.index, -1);
}

}  // namespace
