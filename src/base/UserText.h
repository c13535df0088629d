#pragma once
// A text the user reads, written in Russian, marked for the translation file
// (translations/stolbik_en.ts, gathered by lupdate, which knows userText as QT_TRANSLATE_NOOP). Here it
// is the text itself, so that the parts without Qt keep their words beside their logic; the programs'
// Qt side shows it in the user's language with QCoreApplication::translate(context, text), and hands
// such parts a Translator that does the same. Plain C++.

#include <initializer_list>
#include <string>
#include <string_view>

namespace stolbik {

constexpr const char* userText(const char* /*context*/, const char* russian) {
    return russian;
}

// A marked text in the user's language, UTF-8.
using Translator = std::string (*)(const char* context, const char* russian);
inline std::string keepRussian(const char* /*context*/, const char* russian) {
    return russian;
}

// The pattern with %1 ... %9 replaced by values in one pass: a value's own "%1" stays as it is.
inline std::string filledText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int k = i + 1 < pattern.size() ? pattern[i + 1] - '1' : -1;
        if (pattern[i] == '%' && k >= 0 && k < int(values.size())) {
            out += values.begin()[k];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace stolbik
