// The ID3v1 genre names: the original list (0 to 79) followed by its common extensions
// (80 to 147), in the spellings this program has always shown.
#include "cIDV3.h"

#include <array>

namespace {

// Each row is marked with the number of its first genre.
// clang-format off
constexpr std::array<const char*, cIDV3::GenreCount> GenreNames = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop",   // 0
    "Jazz", "Metal", "New Age", "Oldies", "Other", "Pop", "R&B", "Rap",                 // 8
    "Reggae", "Rock", "Techno", "Industrial", "Alternative", "Ska", "Death Metal",      // 16
    "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", // 23
    "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game",           // 30
    "Sound Clip", "Gospel", "Noise", "Alt. Rock", "Bass", "Soul", "Punk", "Space",      // 37
    "Meditative", "Instrumental Pop", "Instrumental Rock", "Ethnic", "Gothic",          // 45
    "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream",    // 50
    "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap",            // 56
    "Pop/Funk", "Jungle", "Native American", "Cabaret", "New Wave", "Psychadelic",      // 62
    "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz",        // 68
    "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock",                            // 75
    "Folk", "Folk/Rock", "National Folk", "Swing", "Fast-Fusion", "Bebob", "Latin",     // 80
    "Revival", "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock",  // 87
    "Psychedelic Rock", "Symphonic Rock", "Slow Rock", "Big Band", "Chorus",            // 93
    "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera",               // 98
    "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove",       // 104
    "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad",               // 110
    "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo",     // 117
    "A Cappella", "Euro-House", "Dance Hall", "Goa", "Drum & Bass", "Club-House",       // 123
    "Hardcore", "Terror", "Indie", "BritPop", "Negerpunk", "Polsk Punk", "Beat",        // 129
    "Christian Gangsta Rap", "Heavy Metal", "Black Metal", "Crossover",                 // 136
    "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Thrash Metal",    // 140
    "Anime", "JPop", "Synthpop",                                                        // 145
};
// clang-format on

static_assert(GenreNames.back() != nullptr, "every genre number from 0 to 147 has a name");

}  // namespace

// The name is read from the table, with no check on the object's own genre.
QString cIDV3::GenreText(int16_t iGenreID) const {
    // Numbers past the table, such as a stored genre byte of 148 to 255, and negative numbers give
    // "Unknown" instead of indexing out of range.
    if (iGenreID < 0 || iGenreID >= GenreCount) return QStringLiteral("Unknown");
    // Every name in the table is plain ASCII, so reading it as Latin-1 gives the same text.
    return QString::fromLatin1(GenreNames[static_cast<size_t>(iGenreID)]);
}
