#pragma once
// Why the system refused a file, in a parent's words (Russian, marked for the translation) rather
// than the C library's. Plain C++.

#include "base/UserText.h"

#include <cerrno>
#include <string>

namespace stolbik {

inline std::string systemReason(int error, Translator language = keepRussian) {
    switch (error) {
    case EACCES:
    case EPERM:
        return language("SystemReason", userText("SystemReason", "нет прав на этот файл или папку"));
    case ENOSPC:
    case EDQUOT:
        return language("SystemReason", userText("SystemReason", "на диске нет места"));
    case EROFS:
        return language("SystemReason", userText("SystemReason", "диск только для чтения"));
    case ENOENT:
    case ENOTDIR:
        return language("SystemReason", userText("SystemReason", "папки нет"));
    case EISDIR:
        return language("SystemReason", userText("SystemReason", "под этим именем папка, а не файл"));
    case EIO:
        return language("SystemReason", userText("SystemReason", "ошибка чтения или записи диска"));
    default:
        return filledText(language("SystemReason", userText("SystemReason", "ошибка системы номер %1")),
                          {std::to_string(error)});
    }
}

} // namespace stolbik
