#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <string_view>

namespace stolbik {

// The pictures made for a scale other than 1 (decoded from their files and resampled) kept on disk
// between runs, so that a window of the same size shows them again without decoding: one file a
// picture, "<id>.pixels", its 32-bit pixels as the window draws them behind a header that names what
// they were made from (`made`: the source files' bytes, the way of making and the Qt that made
// them, reduced to one number) and a checksum of the pixels. A file that is missing, of another
// size or another making, cut short or damaged is not read; it is replaced when the picture is made
// anew. Files are written whole or not at all (written beside and renamed), so two programs that
// start at once can only replace a good file by another good one.

// A checksum of the bytes (base/Checksum.h): the same on every machine and every run (unlike qHash,
// whose algorithm follows the processor's features), position-sensitive, a fraction of an instruction a byte.
quint64 pictureChecksum(const void* data, size_t size, quint64 seed = 0);

// The folder: "stolbik/pictures" in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache); empty
// if there is none.
QString pictureCacheFolder();

// The picture kept for that id, of that size and making; a null image if there is none or it is
// not sound.
QImage readCachedPicture(const QString& folder, std::string_view imageId, QSize size, quint64 made);

// Keeps the picture (any format; kept as 32-bit opaque pixels). False if it could not be written:
// the picture is then simply made again at the next run.
bool writeCachedPicture(const QString& folder, std::string_view imageId, quint64 made, const QImage& picture);

} // namespace stolbik
