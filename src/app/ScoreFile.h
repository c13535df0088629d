#pragma once

#include "screens/Services.h"

#include <QString>

#include <cstdint>
#include <string>

class QIODevice;

namespace stolbik {

// The first token of a score file as the format accepts it: blanks and control characters skipped,
// at most 32 characters, an optional sign, decimal digits, within the signed 32-bit range.
// An empty or blank file reads as a valid 0; any other token that is not such a number is invalid.
struct ScoreToken {
    std::int32_t value = 0;
    bool valid = true;
};
ScoreToken readScoreToken(QIODevice& in);

// Score files by bare name in the working directory.
// Reading: a missing or unopenable file gives 0 and is not touched; an unreadable number gives 0 too.
// Writing: the new content goes into a new file beside the old one that then replaces it, so a failed
// save leaves the old file as it was. A file whose number could not be read is first kept beside it
// as NAME.bad, so nothing typed into it is lost by the save.
class FileScores final : public ScoreFiles {
  public:
    std::int32_t load(const std::string& fileName) override;
    bool save(const std::string& fileName, std::int32_t score, std::string& error) override;
};

// The name an unreadable score file is kept under: NAME.bad, or NAME.2.bad and so on if taken.
QString backupName(const QString& fileName);

} // namespace stolbik
