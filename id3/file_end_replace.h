#pragma once
// Changing the end of a file (its ID3v1 tag) so that a crash at any moment leaves the old file
// or the new one, never a mix of the two, and never touches the bytes before the end.
//
// The new file is written beside the old one in the same folder (an unnamed file where the file
// system offers one, so that a crash leaves nothing behind), flushed to the disk, given the old
// file's mode, owner and group, and renamed over the old name in one step. A link is followed:
// the file it points at changes and the link stays a link.
//
// Where a replacement would change what the file is, the change is written in place as one
// write instead: a file with several hard links (a user expects every name to show the new tag,
// and a new file would leave the other names with the old one), a file owned by someone else
// whose owner could not be kept, and a folder in which no file can be made (read-only).
#include <QByteArray>
#include <QString>

namespace id3 {

// Keeps the first `keep` bytes of the file `name` and puts `end` after them (the file's length
// becomes keep + end.size()). False, with the file as it was, when it cannot be done.
bool replaceFileEnd(const QString& name, qint64 keep, const QByteArray& end);

}  // namespace id3
