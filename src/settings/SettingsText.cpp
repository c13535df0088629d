// The text of "settings.ini": the INI format of QSettings, read key by key and edited line by line.
#include "settings/Settings.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace stolbik {

namespace {

// Returns a view into the same text and copies nothing. Dropping '\r' lets files with Windows line
// ends read like any other.
std::string_view trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// Setting bit 0x20 turns an ASCII capital into its small letter: 'T' is 0x54 and becomes 0x74.
// Against words made of letters alone, as parseBool() uses it, only the two cases of a letter
// match. Texts of different length are never equal.
bool equalNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the number of bytes that follow: 0xD0 >> 5 is 6, so
        // one follows. A byte such as 0x80 cannot start a letter and gives -1.
        const int follow = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A letter that needs more bytes than are left fails here, which keeps s[i + k] below
        // within the text. For a single byte the bound is one higher, so the last character
        // passes.
        if (follow < 0 || i + static_cast<std::size_t>(follow) >= s.size() + (follow == 0 ? 1 : 0))
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += follow + 1;
    }
    return true;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have checked the character first, since anything else gives a meaningless
// number. Octal digits go through here as well.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// A code unit of an escape as UTF-8; a lone surrogate is no text.
bool appendCodeUnit(unsigned value, std::string& out) {
    // The size of the value decides the number of bytes. 0x416 takes two: 0xC0 | 0x10 and 0x80 |
    // 0x16, that is D0 96. Values from 0xD800 to 0xDFFF fall through to the failure.
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0xD800 || (value > 0xDFFF && value <= 0xFFFF)) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        return false;
    }
    return true;
}

// The inverse of escapedSettingValue(), also for values written by hand or by QSettings: quotes,
// the escapes QSettings reads (\x with any number of hex digits, \0 with octal ones), and an
// unquoted ';' starting a comment.
bool unescaped(std::string_view raw, std::string& out) {
    out.clear();
    bool inQuotes = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char ch = raw[i];
        // A quote is dropped and only switches the state, so it may stand anywhere: a"b;c"d reads
        // as ab;cd.
        if (ch == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (ch == ';' && !inQuotes) break;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i == raw.size()) return false; // QSettings would join the next line: never written so
        const char e = raw[i];
        switch (e) {
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        case '"':
        case '\'':
        case '?':
        case '\\':
            out += e;
            break;
        case 'x':
        default:
            if (e != 'x' && (e < '0' || e > '7'))
                break; // an unknown escape stands for nothing, as in QSettings
            {
                // Both kinds of number share this loop. A hex number starts after the 'x', an
                // octal one at e itself, so \x41 and \101 both give 'A'.
                const bool hex = e == 'x';
                std::size_t j = hex ? i + 1 : i;
                unsigned value = 0;
                for (; j < raw.size() && (hex ? isHexDigit(raw[j]) : raw[j] >= '0' && raw[j] <= '7'); ++j) {
                    value = value * (hex ? 16 : 8) + static_cast<unsigned>(hexDigit(raw[j]));
                    // Checking after each digit also keeps value from overflowing, however many
                    // digits follow.
                    if (value > 0xFFFF) return false;
                }
                // An 'x' without a hex digit after it is an error, not a zero.
                if (j == i + 1 && hex) return false;
                if (!appendCodeUnit(value, out)) return false;
                // j stands on the first character after the number; the outer loop adds one, so i
                // stops just before it.
                i = j - 1;
            }
        }
    }
    return !inQuotes;
}

// QSettings' own marks for values that are not plain text: "@@" is a text starting with '@'.
void unmark(std::string& value) {
    // Takes off the '@' that escapedSettingValue() puts before a text starting with '@': "@@home"
    // gives "@home". It returns at once, so a text that itself looks like one of the marks below
    // is left whole.
    if (value.starts_with("@@")) {
        value.erase(0, 1);
        return;
    }
    for (std::string_view mark : {"@String(", "@ByteArray("})
        if (value.starts_with(mark) && value.ends_with(')')) {
            value.pop_back();
            value.erase(0, mark.size());
            return;
        }
    if (value == "@Invalid()") value.clear();
}

// out is written only on success; on failure the caller's default stays in place.
bool parseBool(std::string_view v, bool& out) {
    if (equalNoCase(v, "true") || v == "1")
        out = true;
    else if (equalNoCase(v, "false") || v == "0")
        out = false;
    else
        return false;
    return true;
}

bool parseNumber(std::string_view v, const SettingRow& row, int& out) {
    long long number = 0;
    // from_chars() stops at the first character that is no digit, so "1e99" ends at the 'e' and is
    // not whole. For a number too large for long long, end still lies after all its digits, which
    // lets the overflow be told from a wrong text.
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    const bool whole = !v.empty() && end == v.data() + v.size();
    if (!whole || (ec != std::errc{} && ec != std::errc::result_out_of_range)) return false;
    // A whole number outside the range, however large, is held at the nearest end.
    if (ec == std::errc::result_out_of_range) number = v.front() == '-' ? row.min : row.max;
    // With Volume's range of 0 to 100, "250" gives 100 and "-5" gives 0; neither is reported as a
    // problem.
    out = static_cast<int>(std::clamp<long long>(number, row.min, row.max));
    return true;
}

// Group and key must match exactly, capitals included. Rows of different groups may share a key,
// so both are compared.
std::optional<int> rowOf(std::string_view group, std::string_view key) {
    for (std::size_t r = 0; r < settingCount; ++r)
        if (settingRows[r].group == group && settingRows[r].key == key) return static_cast<int>(r);
    return std::nullopt;
}

// One line of the text, as the reader sees it.
struct Line {
    // A view into the caller's text, which must therefore outlive the lines.
    std::string_view raw; // without its '\n'
    std::string group;    // the group it is in ("" after a group without its bracket)
    bool header = false;
    bool content = false; // a header or a key line
    int row = -1;         // the row of a key line of ours
    // The position in raw, not in the trimmed line, so editSettingsText() can cut raw at it. It
    // stays npos for headers, comments, blank lines and lines without '='.
    std::size_t equals = std::string_view::npos;
};

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    // QSettings' name for the keys that stand before the first header. No row uses it, so such
    // keys are left alone.
    std::string group = "General";
    bool first = true;
    while (true) {
        // A text that ends in '\n' gives one last empty line, and an empty text gives a single
        // empty line; editSettingsText() allows for both.
        const std::size_t end = std::min(text.find('\n'), text.size());
        Line line;
        line.raw = text.substr(0, end);
        std::string_view s = trim(line.raw);
        if (first && s.starts_with("\xEF\xBB\xBF")) s = trim(s.substr(3)); // a byte-order mark
        first = false;
        if (!s.empty() && s.front() == '[') {
            line.header = line.content = true;
            // An unclosed header sets the empty group, which no row has, so rowOf() finds none of
            // the keys under it until the next header.
            group = s.back() == ']' ? std::string(trim(s.substr(1, s.size() - 2))) : std::string();
        } else if (!s.empty() && s.front() != ';' && s.front() != '#') {
            line.content = true;
            line.equals = line.raw.find('=');
            if (line.equals != std::string_view::npos) {
                std::string_view key = trim(line.raw.substr(0, line.equals));
                // The key is cut from raw, where a byte-order mark is still present even though s
                // has lost it.
                if (key.starts_with("\xEF\xBB\xBF")) key.remove_prefix(3);
                line.row = rowOf(group, key).value_or(-1);
            }
        }
        line.group = group;
        lines.push_back(line);
        if (end == text.size()) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Gives the value in the form parseSettingsText() reads back. A number is held to its row's range
// here too, so the file never gets one outside it.
std::string valueText(const Settings& settings, const SettingRow& row) {
    return std::visit(
        [&](auto field) -> std::string {
            const auto& value = settings.*field;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                return value ? "true" : "false";
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(std::clamp(value, row.min, row.max));
            else
                return escapedSettingValue(value);
        },
        row.field);
}

} // namespace

// The bool and int fields have no initial value of their own and get one only through their rows.
// A new field of these types needs a row in settingRows, or reading it is undefined.
Settings::Settings() {
    for (const SettingRow& row : settingRows)
        std::visit(
            [&](auto field) {
                auto& value = this->*field;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool>)
                    value = row.byDefault != 0;
                else if constexpr (std::is_same_v<T, int>)
                    value = row.byDefault;
                else
                    value.clear();
            },
            row.field);
}

std::string escapedSettingValue(std::string_view value) {
    static constexpr char hex[] = "0123456789abcdef";
    const auto hexEscape = [](std::string& out, unsigned char c) {
        out += "\\x";
        // A byte below 0x10 takes a single digit: 1 is written as \x1.
        if (c >= 0x10) out += hex[c >> 4];
        out += hex[c & 15];
    };
    std::string out;
    if (value.starts_with('@')) out += '@'; // QSettings' mark of a text that starts with '@'
    // parseSettingsText() trims the raw value before it takes the quotes off, so a space at either
    // end survives only inside quotes. An unquoted ';' would start a comment, and ',' separates
    // the items of a list in QSettings.
    bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    // After a numeric escape a hex digit would be read as part of it: it is escaped too.
    bool escapeHexDigit = false;
    for (char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == ';' || ch == ',' || ch == '=') quote = true;
        // The flag stays set through a run of hex digits, because each is now a numeric escape
        // itself: byte 1 followed by "ab" becomes \x1\x61\x62. The first other character clears
        // it.
        if (escapeHexDigit && isHexDigit(ch)) {
            hexEscape(out, c);
            continue;
        }
        escapeHexDigit = false;
        switch (ch) {
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        default:
            // Bytes from 0x80 up are not escaped, so UTF-8 letters stay readable in the file.
            if (c < 0x20 || c == 0x7f) {
                hexEscape(out, c);
                escapeHexDigit = true;
            } else {
                out += ch;
            }
        }
    }
    return quote ? '"' + out + '"' : out;
}

std::string formatSettings(const Settings& settings) {
    // With no text to keep, every row lands in a new group, so the file follows the order of
    // settingRows.
    return editSettingsText("", settings, SettingMask().set());
}

SettingsFileRead parseSettingsText(std::string_view text) {
    SettingsFileRead read;
    const std::vector<Line> lines = linesOf(text);
    // Kept apart from read.values so that a repeated key can be put back to its default before its
    // later line is tried.
    const Settings defaults;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const auto problem = [&](SettingsLineProblem::Kind kind) {
            read.problems.push_back({.line = static_cast<int>(n + 1),
                                     .kind = kind,
                                     .text = std::string(trim(line.raw)),
                                     .row = line.row});
        };
        // The empty group name on a header is how linesOf() marks a missing bracket. It is
        // reported once here, and the keys below it are passed over without a problem of their
        // own.
        if (line.header && line.group.empty()) problem(SettingsLineProblem::Kind::OpenGroup);
        if (!line.content || line.header) continue;
        if (line.equals == std::string_view::npos) {
            problem(SettingsLineProblem::Kind::NotAKeyLine);
            continue;
        }
        if (line.row < 0) continue; // another program's key, or a newer version's: left alone
        const SettingRow& row = settingRows[static_cast<std::size_t>(line.row)];
        // The last line of a key is the one that counts, as in QSettings; a bad one spoils the key.
        read.set.reset(static_cast<std::size_t>(line.row));
        // Volume=50 followed by Volume=x ends at 100 with the bit clear, not at 50.
        std::visit([&](auto field) { read.values.*field = defaults.*field; }, row.field);
        std::string value;
        // Trimming comes before unescaping, so spaces inside quotes are kept. Switches and numbers
        // are trimmed again below, which also drops a space left before a ';' comment.
        if (!unescaped(trim(line.raw.substr(line.equals + 1)), value)) {
            problem(SettingsLineProblem::Kind::BadEscape);
            continue;
        }
        const bool ok = std::visit(
            [&](auto field) {
                auto& target = read.values.*field;
                using T = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<T, bool>) {
                    return parseBool(trim(value), target);
                } else if constexpr (std::is_same_v<T, int>) {
                    return parseNumber(trim(value), row, target);
                } else {
                    // The mark comes off first, so the UTF-8 check covers the very text that is
                    // stored.
                    unmark(value);
                    if (!validUtf8(value)) return false;
                    target = value;
                    return true;
                }
            },
            row.field);
        if (ok)
            read.set.set(static_cast<std::size_t>(line.row));
        else
            problem(SettingsLineProblem::Kind::BadValue);
    }
    return read;
}

std::string editSettingsText(std::string_view text, const Settings& settings, SettingMask changed) {
    // linesOf() would give one blank line for an empty text, and the new file would then start
    // with it.
    std::vector<Line> lines = text.empty() ? std::vector<Line>{} : linesOf(text);
    const bool endsWithNewline = text.empty() || text.back() == '\n';
    if (!text.empty() && endsWithNewline) lines.pop_back(); // the empty piece after the last '\n'

    std::vector<std::string> out;
    for (const Line& line : lines)
        out.emplace_back(line.raw);
    // The line of each key that counts, and the last line of each group's last section.
    std::map<int, std::size_t> keyLine;
    // Only headers and key lines count as the end of a group, so a new key goes in above the blank
    // lines and comments that trail the section. If a group appears twice, its later section wins.
    std::map<std::string, std::size_t> groupEnd;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Later lines overwrite earlier ones, so a repeated key is edited where
        // parseSettingsText() takes its value from.
        if (lines[n].row >= 0 && lines[n].equals != std::string_view::npos) keyLine[lines[n].row] = n;
        if (lines[n].content) groupEnd[lines[n].group] = n;
    }
    std::map<std::size_t, std::vector<std::string>> insertAfter;
    std::vector<std::pair<std::string, std::vector<std::string>>> newGroups;
    for (std::size_t r = 0; r < settingCount; ++r) {
        if (!changed.test(r)) continue;
        const SettingRow& row = settingRows[r];
        const std::string value = valueText(settings, row);
        if (const auto at = keyLine.find(static_cast<int>(r)); at != keyLine.end()) {
            const std::string_view raw = lines[at->second].raw;
            // Everything up to the value is kept, spaces and a final '\r' included: "Volume = 50"
            // becomes "Volume = 80".
            std::size_t start = lines[at->second].equals + 1;
            while (start < raw.size() && (raw[start] == ' ' || raw[start] == '\t'))
                ++start;
            out[at->second] = std::string(raw.substr(0, start)) + value + (raw.ends_with('\r') ? "\r" : "");
            continue;
        }
        const std::string keyLineText = std::string(row.key) + '=' + value;
        if (const auto end = groupEnd.find(std::string(row.group)); end != groupEnd.end()) {
            insertAfter[end->second].push_back(keyLineText);
            continue;
        }
        // Missing keys of the same new group are gathered under one header; the groups keep the
        // order of their first row.
        auto group = std::find_if(newGroups.begin(), newGroups.end(),
                                  [&](const auto& g) { return g.first == row.group; });
        if (group == newGroups.end()) group = newGroups.insert(newGroups.end(), {std::string(row.group), {}});
        group->second.push_back(keyLineText);
    }

    std::string result;
    for (std::size_t n = 0; n < out.size(); ++n) {
        result += out[n];
        // A last line without '\n' gets one only if something is added after it; otherwise the
        // file still ends as it did.
        if (n + 1 < out.size() || endsWithNewline)
            result += '\n';
        else if (insertAfter.contains(n) || !newGroups.empty())
            result += '\n';
        // Keys added after the same line keep the order of settingRows. The lines in out are not
        // shifted, so the positions found above stay valid.
        for (const std::string& added : insertAfter[n])
            result += added + '\n';
    }
    for (const auto& [group, keys] : newGroups) {
        // A blank line parts a new group from what stands before it; an empty result gets none, so
        // a new file starts with its header.
        if (!result.empty()) result += '\n';
        result += '[' + group + "]\n";
        for (const std::string& key : keys)
            result += key + '\n';
    }
    return result;
}

} // namespace stolbik
