// What is wrong with the settings files, in the words of the settings page: the page shows them, the
// game writes them on stderr. Russian, marked for the translation; the caller's Translator gives the
// user's language.
#include "settings/Settings.h"

#include "base/SystemReason.h"
#include "base/UserText.h"

namespace stolbik {

namespace {

// This must match the context given in the userText() marks below, since words() passes it to the
// Translator along with the text. Row labels are marked under "Settings" instead, and addLines()
// asks for them there.
constexpr const char* context = "SettingsProblems";

std::string words(Translator language, const char* russian) {
    return language(context, russian);
}

// Three kinds have one fixed sentence each. BadValue leaves the switch, because its sentence
// depends on the type of the row's field.
std::string lineReason(const SettingsLineProblem& problem, Translator language) {
    using Kind = SettingsLineProblem::Kind;
    switch (problem.kind) {
    case Kind::OpenGroup:
        return words(language, userText("SettingsProblems", "у названия группы нет закрывающей скобки «]», "
                                                            "строки под ним до следующей группы пропущены"));
    case Kind::NotAKeyLine:
        return words(language, userText("SettingsProblems",
                                        "это не группа в скобках и не строка вида «ключ=значение»"));
    case Kind::BadEscape:
        return words(language, userText("SettingsProblems",
                                        "не закрыты кавычки или после обратной косой черты ничего нет"));
    case Kind::BadValue:
        break;
    }
    // The index is valid because parseSettingsText() reports BadValue only for a line whose row it
    // has found; the other kinds have returned by now.
    const SettingRow& row = settingRows[static_cast<std::size_t>(problem.row)];
    if (std::holds_alternative<bool Settings::*>(row.field))
        return words(language, userText("SettingsProblems", "здесь должно быть true или false"));
    if (std::holds_alternative<int Settings::*>(row.field))
        return filledText(
            words(language, userText("SettingsProblems", "здесь должно быть целое число от %1 до %2")),
            {std::to_string(row.min), std::to_string(row.max)});
    return words(language, userText("SettingsProblems", "текст не в кодировке UTF-8"));
}

// A line of a file as the problem quotes it: at most 60 bytes, not cut inside a letter.
std::string quoted(const std::string& text) {
    if (text.size() <= 60) return text;
    std::size_t end = 60;
    // Bytes of the form 10xxxxxx continue a UTF-8 letter, so the cut moves back to the letter's
    // first byte. With a two-byte letter at 59 and 60, end drops to 59 and the whole letter is
    // left out. The ellipsis comes on top of the 60 bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "…";
}

// Adds the lines for one file. school picks the wording, and fromSchool matters only for the
// child's own file, where it tells which value took the place of a bad one.
void addLines(std::vector<std::string>& lines, const SettingsFileRead& read, bool school,
              const SettingMask& fromSchool, Translator language) {
    const std::string file =
        school
            ? filledText(words(language, userText("SettingsProblems", "Общий файл настроек %1")), {read.path})
            : words(language, userText("SettingsProblems", "Файл настроек"));
    // A file that could not be read was never parsed, so it has no line problems and this one line
    // says it all.
    if (read.file) {
        lines.push_back(filledText(
            school ? words(language, userText("SettingsProblems", "%1 не прочитан (%2)."))
                   : words(language, userText("SettingsProblems",
                                              "%1 не прочитан (%2), показаны настройки по умолчанию.")),
            {file, fileReason(read.file, language)}));
        return;
    }
    for (const SettingsLineProblem& problem : read.problems) {
        std::string line = filledText(
            words(language, userText("SettingsProblems", "%1: строка %2 («%3») не прочитана: %4.")),
            {file, std::to_string(problem.line), quoted(problem.text), lineReason(problem, language)});
        // A broken group header or a line without '=' belongs to no row and ends after its reason.
        // For a bad Volume in the child's own file, the added sentence names the school's value if
        // fromSchool has that row, else the default.
        if (problem.row >= 0) {
            const SettingRow& row = settingRows[static_cast<std::size_t>(problem.row)];
            line += " " +
                    filledText(
                        words(language, userText("SettingsProblems", "Для настройки «%1» взято %2.")),
                        {language("Settings", row.label.data()),
                         !school && fromSchool.test(static_cast<std::size_t>(problem.row))
                             ? words(language, userText("SettingsProblems", "общее значение для всех детей"))
                             : words(language, userText("SettingsProblems", "значение по умолчанию"))});
        }
        lines.push_back(line);
    }
}

} // namespace

std::string fileReason(const SettingsFileProblem& problem, Translator language) {
    // Both Unreadable and Unwritable carry an errno, so the system's reason serves for either; the
    // other kinds never use error.
    switch (problem.kind) {
    case SettingsFileProblem::Kind::None:
        return {};
    case SettingsFileProblem::Kind::NotRegular:
        return words(language, userText("SettingsProblems", "это не обычный файл"));
    case SettingsFileProblem::Kind::TooLarge:
        return words(language, userText("SettingsProblems", "файл слишком большой для файла настроек"));
    case SettingsFileProblem::Kind::Unreadable:
    case SettingsFileProblem::Kind::Unwritable:
        return systemReason(problem.error, language);
    }
    return {};
}

// The empty mask makes each replaced value read as the default, which fits readSettings(): it
// looks at a single file and knows no school values.
std::vector<std::string> problemLines(const SettingsFileRead& read, Translator language) {
    std::vector<std::string> lines;
    addLines(lines, read, false, {}, language);
    return lines;
}

std::vector<std::string> describeProblems(const LoadedSettings& loaded, Translator language) {
    std::vector<std::string> lines;
    // The school's files keep the order of loaded.school, which is their order of importance, and
    // the child's own file comes last.
    for (const SettingsFileRead& school : loaded.school)
        addLines(lines, school, true, loaded.fromSchool, language);
    addLines(lines, loaded.own, false, loaded.fromSchool, language);
    return lines;
}

} // namespace stolbik
