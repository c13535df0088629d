/*
 * Answers "--help", "-h" and "--version" for both programs before any window exists.
 * answerCommandLine walks the arguments, picks the text by the CommandName it is given, sends it
 * through print and hands back status 0 for the caller to end with. Without such an argument it
 * returns nullopt and prints nothing, leaving the other options to the caller. The texts go
 * through translated, which works without an application object, so no display is needed here.
 */
#include "base/CommandLine.h"

#include "base/Language.h"

#include <QString>

#include <cstdio>
#include <string_view>

#ifndef STOLBIK_VERSION
#error "STOLBIK_VERSION names the program's version"
#endif

namespace stolbik {

namespace {

// The literals join into one string, which is both the key looked up in the translation and the
// text shown when the lookup finds nothing. After any edit here, even of a space, the English
// translation must carry the same source text, or the Russian one is printed.
QString gameHelp() {
    return translated(
        "CommandLine",
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "Использование: stolbik [--dir ПАПКА] [--progress]\n"
            "«Столбик» — тренажёр сложения и вычитания в столбик для младших школьников; умножение и "
            "деление\n"
            "в столбик включают родители. Очки, журнал примеров и настройки хранятся в папке\n"
            "$XDG_DATA_HOME/stolbik (обычно ~/.local/share/stolbik), она создаётся при первом запуске.\n"
            "\n"
            "  --dir ПАПКА   хранить очки в ПАПКЕ (создаётся, если её нет), например своя папка\n"
            "                для каждого ребёнка на общем компьютере\n"
            "  --progress    открыть окно для родителей «Успехи и настройки» вместо игры\n"
            "  --progress --report ПАПКА...\n"
            "                напечатать успехи и ошибки каждого ребёнка таблицей CSV (ПАПКА\n"
            "                с папками детей — все они); дисплей не нужен\n"
            "  --progress --class ПАПКА\n"
            "                открыть таблицу успехов всех детей, чьи папки лежат в ПАПКЕ\n"
            "  -h, --help    показать эту справку и выйти\n"
            "  --version     показать версию и выйти\n"
            "\n"
            "Файлы в папке: AS.txt, ES.txt — очки за сложение (игроки А и Е), AV.txt, EV.txt — за\n"
            "вычитание, AU.txt, EU.txt — за умножение, AD.txt, ED.txt — за деление; journal.csv — журнал\n"
            "решённых примеров; settings.ini — настройки. Копия: скопировать всю папку.\n"
            "\n"
            "Клавиши: цифры — цифра в выбранный столбик; ← и → — соседний столбик; ↑ и ↓ — строки\n"
            "в умножении и делении; Backspace или Delete — стереть; Enter — «ВВОД» (без задания —\n"
            "новое «ЗАДАНИЕ»); F1 — «ПОМОЩЬ»; Tab и пробел — кнопка «ВЫХОД» и уровни.\n"
            "\n"
            "Подробнее: man stolbik.\n"));
}

QString progressHelp() {
    return translated(
        "CommandLine",
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "Использование: stolbik --progress\n"
            "(или stolbik-progress, запущенный в папке с очками)\n"
            "Окно для родителей «Успехи и настройки»: успехи каждого игрока по журналу journal.csv\n"
            "текущей папки и настройки игры в settings.ini. Ребёнок из игры сюда не попадёт.\n"
            "\n"
            "  -h, --help    показать эту справку и выйти\n"
            "  --version     показать версию и выйти\n"
            "\n"
            "Подробнее: man stolbik.\n"));
}

// Writes UTF-8 whatever the locale, by byte count rather than through a format, so a percent sign
// in a text stays as it is. The flush puts the answer out before the caller goes on to end the
// process.
void print(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

const char* programVersion() {
    return STOLBIK_VERSION;
}

std::optional<int> answerCommandLine(int argc, char** argv, CommandName command) {
    // Starts at 1 because argv[0] is the program's own name. The first match decides: "--version
    // --help" prints only the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print(command == CommandName::Game ? gameHelp() : progressHelp());
            return 0;
        }
        if (arg == "--version") {
            print(QStringLiteral("%1 %2\n").arg(
                command == CommandName::Game ? QStringLiteral("stolbik") : QStringLiteral("stolbik-progress"),
                QString::fromUtf8(programVersion())));
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace stolbik
