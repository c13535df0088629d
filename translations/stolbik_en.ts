<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: stolbik [--dir ПАПКА] [--progress]
«Столбик» — тренажёр сложения и вычитания в столбик для младших школьников; умножение и деление
в столбик включают родители. Очки, журнал примеров и настройки хранятся в папке
$XDG_DATA_HOME/stolbik (обычно ~/.local/share/stolbik), она создаётся при первом запуске.

  --dir ПАПКА   хранить очки в ПАПКЕ (создаётся, если её нет), например своя папка
                для каждого ребёнка на общем компьютере
  --progress    открыть окно для родителей «Успехи и настройки» вместо игры
  --progress --report ПАПКА...
                напечатать успехи и ошибки каждого ребёнка таблицей CSV (ПАПКА
                с папками детей — все они); дисплей не нужен
  --progress --class ПАПКА
                открыть таблицу успехов всех детей, чьи папки лежат в ПАПКЕ
  -h, --help    показать эту справку и выйти
  --version     показать версию и выйти

Файлы в папке: AS.txt, ES.txt — очки за сложение (игроки А и Е), AV.txt, EV.txt — за
вычитание, AU.txt, EU.txt — за умножение, AD.txt, ED.txt — за деление; journal.csv — журнал
решённых примеров; settings.ini — настройки. Копия: скопировать всю папку.

Клавиши: цифры — цифра в выбранный столбик; ← и → — соседний столбик; ↑ и ↓ — строки
в умножении и делении; Backspace или Delete — стереть; Enter — «ВВОД» (без задания —
новое «ЗАДАНИЕ»); F1 — «ПОМОЩЬ»; Tab и пробел — кнопка «ВЫХОД» и уровни.

Подробнее: man stolbik.
</source>
        <translation>Usage: stolbik [--dir FOLDER] [--progress]
Stolbik (&quot;Столбик&quot;) is a trainer of column addition and subtraction for young children, in
Russian; column multiplication and long division are switched on by a parent. The points, the
journal of solved tasks and the settings are kept in $XDG_DATA_HOME/stolbik (usually
~/.local/share/stolbik), made on the first start.

  --dir FOLDER  keep the points in FOLDER (made if missing), such as a folder of its own
                for each child of a shared computer
  --progress    open the parents&apos; window &quot;Успехи и настройки&quot; (progress and settings)
                instead of the game
  --progress --report FOLDER...
                print each child&apos;s figures and mistakes as CSV (a FOLDER of
                children&apos;s folders stands for all of them); needs no display
  --progress --class FOLDER
                open the table of the progress of every child whose folder is in FOLDER
  -h, --help    print this text and exit
  --version     print the version and exit

Files in the folder: AS.txt, ES.txt the points for addition (players A and E), AV.txt,
EV.txt for subtraction, AU.txt, EU.txt for multiplication, AD.txt, ED.txt for division;
journal.csv the journal of solved tasks; settings.ini the settings. To back them up, copy the
whole folder.

Keys: the digits type into the picked column; Left and Right pick the next column; Up and Down
move between the rows in multiplication and division; Backspace or Delete erase; Enter is &quot;ВВОД&quot;
(with no task, a new &quot;ЗАДАНИЕ&quot;); F1 is &quot;ПОМОЩЬ&quot;; Tab and Space work &quot;ВЫХОД&quot; and the levels.

More: man stolbik.
</translation>
    </message>
    <message>
        <source>Использование: stolbik --progress
(или stolbik-progress, запущенный в папке с очками)
Окно для родителей «Успехи и настройки»: успехи каждого игрока по журналу journal.csv
текущей папки и настройки игры в settings.ini. Ребёнок из игры сюда не попадёт.

  -h, --help    показать эту справку и выйти
  --version     показать версию и выйти

Подробнее: man stolbik.
</source>
        <translation>Usage: stolbik --progress
(or stolbik-progress, started in the folder of the points)
The parents&apos; window &quot;Успехи и настройки&quot;: how each player is doing, from the journal
journal.csv of the current folder, and the game&apos;s settings in settings.ini. A child cannot
reach it from the game.

  -h, --help    print this text and exit
  --version     print the version and exit

More: man stolbik.
</translation>
    </message>
</context>
<context>
    <name>Folder</name>
    <message>
        <source>Чтобы вернуть папку и файлы ребёнку, администратор компьютера может выполнить команду:
%1</source>
        <translation>To give the folder and files back to the child, the computer&apos;s administrator can run the command:
%1</translation>
    </message>
    <message>
        <source>Такой папки нет, и создать её не удалось.
Папка: %1
Проверьте, правильно ли она названа, и есть ли право создавать папки там, где она должна быть.</source>
        <translation>There is no such folder, and it could not be made.
Folder: %1
Check that it is named right and that folders may be made where it should be.</translation>
    </message>
    <message>
        <source>Нет права открыть папку с очками и журналом (её владелец — %1).
Папка: %2
В папке ничего не изменено.
%3</source>
        <translation>No permission to open the folder of the points and the journal (its owner is %1).
Folder: %2
Nothing in the folder was changed.
%3</translation>
    </message>
    <message>
        <source>Нет права открыть папку с очками и журналом.
Папка: %1
В папке ничего не изменено.
%2</source>
        <translation>No permission to open the folder of the points and the journal.
Folder: %1
Nothing in the folder was changed.
%2</translation>
    </message>
    <message>
        <source>Под этим именем файл, а не папка.
Папка: %1
</source>
        <translation>A file has this name, not a folder.
Folder: %1
</translation>
    </message>
    <message>
        <source>Папку не удаётся открыть.
Папка: %1
</source>
        <translation>The folder cannot be opened.
Folder: %1
</translation>
    </message>
    <message>
        <source>саму папку</source>
        <translation>the folder itself</translation>
    </message>
    <message>
        <source>Нет права читать или записывать %1 (владелец — %2).
Папка: %3
В папке ничего не изменено: очки и журнал целы, игра их не трогала.
%4</source>
        <translation>No permission to read or write %1 (owner: %2).
Folder: %3
Nothing in the folder was changed: the points and the journal are whole, the game did not touch them.
%4</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Программа уже запущена в этой папке.
Папка: %1</source>
        <translation>The program is already running in this folder.
Folder: %1</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>stolbik: очки %1 не сохранены: %2</source>
        <translation>stolbik: score %1 not saved: %2</translation>
    </message>
    <message>
        <source>stolbik: не удаётся открыть окно для родителей %1 (%2)</source>
        <translation>stolbik: cannot start the progress window %1 (%2)</translation>
    </message>
    <message>
        <source>%1: нет дисплея (переменная DISPLAY не задана); программе нужен графический рабочий стол</source>
        <translation>%1: no display (DISPLAY is not set); the program needs a graphical desktop</translation>
    </message>
    <message>
        <source>%1: не удаётся открыть дисплей «%2»; программе нужен графический рабочий стол</source>
        <translation>%1: cannot open the display &quot;%2&quot;; the program needs a graphical desktop</translation>
    </message>
    <message>
        <source>звук: в %1 нет %2</source>
        <translation>sound: %1 has no %2</translation>
    </message>
    <message>
        <source>звук: без %1 звука нет</source>
        <translation>sound: no sound without %1</translation>
    </message>
    <message>
        <source>звук %1: пропущен, %2</source>
        <translation>sound %1: skipped, %2</translation>
    </message>
    <message>
        <source>Игра не запущена. %1</source>
        <translation>The game was not started. %1</translation>
    </message>
    <message>
        <source>С этой папкой уже играют на другом компьютере.
Папка: %1
Закройте игру там и запустите её здесь снова: иначе одна игра сотрёт очки другой.</source>
        <translation>This folder is already in play on another computer.
Folder: %1
Close the game there and start it here again: otherwise one game will wipe out the other&apos;s points.</translation>
    </message>
    <message>
        <source>С этой папкой уже играют на компьютере «%1».
Папка: %2
Закройте игру там и запустите её здесь снова: иначе одна игра сотрёт очки другой.</source>
        <translation>This folder is already in play on the computer &quot;%1&quot;.
Folder: %2
Close the game there and start it here again: otherwise one game will wipe out the other&apos;s points.</translation>
    </message>
    <message>
        <source>Такой папки нет: %1
Успехов пока нет. Папка появится, когда ребёнок в первый раз запустит игру с ней. Если она уже должна быть, проверьте, правильно ли она названа.</source>
        <translation>There is no such folder: %1
No progress yet. The folder appears when the child first starts the game with it. If it should already be there, check that it is named right.</translation>
    </message>
</context>
<context>
    <name>ParentsWindow</name>
    <message>
        <source>Успехи</source>
        <translation type="unfinished">Progress</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>Открыть папку с журналом</source>
        <translation type="unfinished">Open the journal&apos;s folder</translation>
    </message>
    <message>
        <source>Журнал «journal.csv» открывается в Excel или LibreOffice Calc</source>
        <translation type="unfinished">The journal &quot;journal.csv&quot; opens in Excel or LibreOffice Calc</translation>
    </message>
    <message>
        <source>На этом компьютере нет программы, которая открывает папки.

Журнал «journal.csv» и настройки «settings.ini» лежат в папке:
%1</source>
        <translation type="unfinished">This computer has no program that opens folders.

The journal &quot;journal.csv&quot; and the settings &quot;settings.ini&quot; are in the folder:
%1</translation>
    </message>
    <message>
        <source>Сохранить изменения настроек?</source>
        <translation type="unfinished">Save the changes to the settings?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation type="unfinished">Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Успехи и настройки</source>
        <translation type="unfinished">Progress and settings</translation>
    </message>
    <message>
        <source>Класс…</source>
        <translation type="unfinished">Class…</translation>
    </message>
    <message>
        <source>Успехи всех детей класса: выберите папку, в которой лежат папки детей</source>
        <translation type="unfinished">The progress of every child of a class: choose the folder that holds the children&apos;s folders</translation>
    </message>
    <message>
        <source>Папка класса: в ней папки детей</source>
        <translation type="unfinished">The class folder: the children&apos;s folders are in it</translation>
    </message>
</context>
<context>
    <name>stolbik::ClassView</name>
    <message>
        <source>Класс</source>
        <translation type="unfinished">Class</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation type="unfinished">Print…</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation type="unfinished">Save as PDF…</translation>
    </message>
    <message>
        <source>Ребёнок</source>
        <translation type="unfinished">Child</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation type="unfinished">Player</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation type="unfinished">Operation</translation>
    </message>
    <message>
        <source>За неделю</source>
        <translation type="unfinished">This week</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation type="unfinished">In all</translation>
    </message>
    <message>
        <source>С первой попытки</source>
        <translation type="unfinished">Right at the first try</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation type="unfinished">Level</translation>
    </message>
    <message>
        <source>Последний день</source>
        <translation type="unfinished">Last day</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation type="unfinished">Mistakes</translation>
    </message>
    <message>
        <source>Щелчок по имени или двойной щелчок по строке открывает успехи ребёнка</source>
        <translation type="unfinished">A click on the name or a double click on the row opens the child&apos;s progress</translation>
    </message>
    <message>
        <source>примеров пока нет</source>
        <translation type="unfinished">no tasks yet</translation>
    </message>
    <message>
        <source>В папке «%1» нет папок детей с журналом.</source>
        <translation type="unfinished">The folder &quot;%1&quot; holds no child&apos;s folder with a journal.</translation>
    </message>
    <message>
        <source>Папка класса: %1. Детей: %2, занимались на этой неделе: %3, ещё не решали примеров: %4. Неделя — семь дней по %5.</source>
        <translation type="unfinished">Class folder: %1. Children: %2, practised this week: %3, no task solved yet: %4. The week is the seven days up to %5.</translation>
    </message>
    <message>
        <source>Папку «%1» не удаётся прочитать: %2</source>
        <translation type="unfinished">The folder &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation type="unfinished">Save as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished">PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать файл:
%1</source>
        <translation type="unfinished">The file could not be written:
%1</translation>
    </message>
</context>
</TS>
