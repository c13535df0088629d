#pragma once

#include "progress/MistakeNotes.h"
#include "progress/ProgressModel.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A journal's figures and named mistakes as the parents' window worked them out for each of its tabs,
// kept on disk between runs, so that a window opened again on the same day, the journal unchanged, does
// not go through the journal's entries again. Plain C++.
namespace stolbik {

class KeptFigures {
  public:
    KeptFigures() = default; // keeps nothing
    // What `path` holds for the same key; the key says what the figures were made from: the journal
    // files' texts (TabbedReading::textsKey), the day, and the program that worked them out. An empty
    // path or texts key keeps nothing.
    KeptFigures(std::string path, std::string_view textsKey, std::chrono::local_days today,
                std::string_view program);

    // A tab's (progressIndex) figures or named mistakes as kept; nullopt where none are.
    std::optional<Progress> progress(int tab);
    std::optional<std::vector<MistakeNote>> notes(int tab, bool practising);
    // Keeps them for the tab, beside what is kept of the others: the file is written again.
    void keep(int tab, const Progress& progress);
    void keep(int tab, bool practising, const std::vector<MistakeNote>& notes);

    struct Tab {
        std::optional<Progress> progress;
        std::array<std::optional<std::vector<MistakeNote>>, 2> notes; // not practising, practising
    };

  private:
    void read();
    void write() const;

    std::string path_, key_;
    bool read_ = false;
    std::vector<Tab> tabs_;
};

// The file kept for a folder's journal in keptFolder (journalCacheFolder), and the checksum a kept file
// ends with, of all its bytes before it (for the tests).
std::string keptFiguresPath(const std::string& keptFolder, const std::string& folder);
std::uint64_t keptFiguresChecksum(std::string_view bytes);

} // namespace stolbik
