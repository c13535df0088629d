<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Charts</name>
    <message>
        <source>Уровень %1</source>
        <comment>a level, as its button says it</comment>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Ребёнок</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>За неделю</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>In all</translation>
    </message>
    <message>
        <source>С первой попытки</source>
        <translation>Right at the first try</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Последний день</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Щелчок по имени или двойной щелчок по строке открывает успехи ребёнка</source>
        <translation>A click on the name or a double click on the row opens the child&apos;s progress</translation>
    </message>
    <message>
        <source>примеров пока нет</source>
        <translation>no tasks yet</translation>
    </message>
    <message>
        <source>В папке «%1» нет папок детей с журналом.</source>
        <translation>The folder &quot;%1&quot; holds no child&apos;s folder with a journal.</translation>
    </message>
    <message>
        <source>Папка класса: %1. Детей: %2, занимались на этой неделе: %3, ещё не решали примеров: %4. Неделя — семь дней по %5.</source>
        <translation>Class folder: %1. Children: %2, practised this week: %3, no task solved yet: %4. The week is the seven days up to %5.</translation>
    </message>
    <message>
        <source>Папку «%1» не удаётся прочитать: %2</source>
        <translation>The folder &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать файл:
%1</source>
        <translation>The file could not be written:
%1</translation>
    </message>
</context>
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
    <message>
        <source>Использование: stolbik-progress --report ПАПКА...</source>
        <translation>Usage: stolbik-progress --report FOLDER...</translation>
    </message>
    <message>
        <source>Использование: stolbik-progress --class ПАПКА</source>
        <translation>Usage: stolbik-progress --class FOLDER</translation>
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
    <name>Journal</name>
    <message>
        <source>это ссылка, через неё журнал не пишется</source>
        <translation>a link, not written through</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>ничего не записалось</source>
        <translation>nothing written</translation>
    </message>
    <message>
        <source>%1: пример не записан (%2)</source>
        <translation>%1: task not recorded (%2)</translation>
    </message>
    <message>
        <source>журнал полон, и переименовать его в %1 не удаётся: %2</source>
        <translation>full, and it cannot be renamed to %1: %2</translation>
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
    <name>Mistakes</name>
    <message>
        <source>В каждом разряде вычитает из большей цифры меньшую, какая бы ни стояла сверху, и не занимает десяток.</source>
        <translation>In each column takes the smaller digit from the larger, whichever is on top, and does not borrow a ten.</translation>
    </message>
    <message>
        <source>Занимает десяток, но не уменьшает на один цифру соседнего разряда, у которого занял.</source>
        <translation>Borrows a ten but does not take one off the digit of the next column it borrowed from.</translation>
    </message>
    <message>
        <source>Занимая у нуля, пишет на его месте 9, но не уменьшает цифру левее нуля.</source>
        <translation>Borrowing from a zero, writes 9 in its place but does not take one off the digit left of the zero.</translation>
    </message>
    <message>
        <source>Когда сверху ноль, пишет в ответ нижнюю цифру (0 − 1 = 1), не занимая десяток.</source>
        <translation>When the upper digit is zero, writes the lower digit in the answer (0 − 1 = 1) without borrowing a ten.</translation>
    </message>
    <message>
        <source>Забывает перенести десяток в следующий разряд, когда сумма разряда больше 9.</source>
        <translation>Forgets to carry the ten into the next column when the column&apos;s sum is over 9.</translation>
    </message>
    <message>
        <source>Записывает всю сумму разряда (например, 15) в ответ, не перенося десяток в следующий разряд.</source>
        <translation>Writes the column&apos;s whole sum (15, say) in the answer without carrying the ten into the next column.</translation>
    </message>
    <message>
        <source>Второе неполное произведение записывает под первым, не сдвигая его на разряд влево.</source>
        <translation>Writes the second partial product right under the first, without shifting it one column to the left.</translation>
    </message>
    <message>
        <source>Не прибавляет запомненное число к следующему произведению.</source>
        <translation>Does not add the number carried to the next product.</translation>
    </message>
    <message>
        <source>Прибавляет запомненное число к цифре до умножения, а не к произведению.</source>
        <translation>Adds the number carried to the digit before multiplying instead of to the product.</translation>
    </message>
    <message>
        <source>Пропускает ноль в частном, когда очередная цифра делимого меньше делителя.</source>
        <translation>Leaves out the zero in the quotient when the next digit of the dividend is less than the divisor.</translation>
    </message>
    <message>
        <source>Останавливается, когда остаток ещё не меньше делителя: в частном на один меньше, чем нужно.</source>
        <translation>Stops while the remainder is still not less than the divisor: the quotient is one too small.</translation>
    </message>
</context>
<context>
    <name>Operations</name>
    <message>
        <source>вычитание</source>
        <translation>subtraction</translation>
    </message>
    <message>
        <source>сложение</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>умножение</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>деление</source>
        <translation>division</translation>
    </message>
</context>
<context>
    <name>ParentsWindow</name>
    <message>
        <source>Успехи</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Открыть папку с журналом</source>
        <translation>Open the journal&apos;s folder</translation>
    </message>
    <message>
        <source>Журнал «journal.csv» открывается в Excel или LibreOffice Calc</source>
        <translation>The journal &quot;journal.csv&quot; opens in Excel or LibreOffice Calc</translation>
    </message>
    <message>
        <source>На этом компьютере нет программы, которая открывает папки.

Журнал «journal.csv» и настройки «settings.ini» лежат в папке:
%1</source>
        <translation>This computer has no program that opens folders.

The journal &quot;journal.csv&quot; and the settings &quot;settings.ini&quot; are in the folder:
%1</translation>
    </message>
    <message>
        <source>Сохранить изменения настроек?</source>
        <translation>Save the changes to the settings?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Успехи и настройки</source>
        <translation>Progress and settings</translation>
    </message>
    <message>
        <source>Класс…</source>
        <translation>Class…</translation>
    </message>
    <message>
        <source>Успехи всех детей класса: выберите папку, в которой лежат папки детей</source>
        <translation>The progress of every child of a class: choose the folder that holds the children&apos;s folders</translation>
    </message>
    <message>
        <source>Папка класса: в ней папки детей</source>
        <translation>The class folder: the children&apos;s folders are in it</translation>
    </message>
    <message>
        <source> и </source>
        <comment>between two names</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>Успехи и настройки — %1</source>
        <translation>Progress and settings — %1</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Игрок А</source>
        <translation>Player A</translation>
    </message>
    <message>
        <source>Игрок Е</source>
        <translation>Player E</translation>
    </message>
    <message>
        <source>А</source>
        <comment>the player&apos;s letter</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Е</source>
        <comment>the player&apos;s letter</comment>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Procedures</name>
    <message>
        <source>в каждом разряде вычитает из большей цифры меньшую, какая бы ни стояла сверху</source>
        <translation>in each column takes the smaller digit from the larger, whichever is on top</translation>
    </message>
    <message>
        <source>занимает десяток, но не уменьшает соседний разряд</source>
        <translation>borrows a ten but does not reduce the next column</translation>
    </message>
    <message>
        <source>занимая у нуля, пишет там 9, но не уменьшает цифру левее</source>
        <translation>borrowing from a zero, writes 9 there but does not reduce the digit to its left</translation>
    </message>
    <message>
        <source>ноль сверху: пишет нижнюю цифру (0 − 1 = 1)</source>
        <translation>zero on top: writes the lower digit (0 − 1 = 1)</translation>
    </message>
    <message>
        <source>теряет перенос в следующий разряд</source>
        <translation>loses the carry into the next column</translation>
    </message>
    <message>
        <source>записывает всю сумму разряда, не перенося десяток</source>
        <translation>writes the column&apos;s whole sum without carrying the ten</translation>
    </message>
    <message>
        <source>второе неполное произведение не сдвигает влево</source>
        <translation>does not shift the second partial product to the left</translation>
    </message>
    <message>
        <source>не прибавляет перенос к следующему произведению</source>
        <translation>does not add the carry to the next product</translation>
    </message>
    <message>
        <source>прибавляет перенос к цифре до умножения</source>
        <translation>adds the carry to the digit before multiplying</translation>
    </message>
    <message>
        <source>пропускает ноль в частном</source>
        <translation>leaves out a zero in the quotient</translation>
    </message>
    <message>
        <source>останавливается раньше: остаток не меньше делителя</source>
        <translation>stops too early: the remainder is not less than the divisor</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 ост. %2</source>
        <comment>a quotient and its remainder</comment>
        <translation>%1 R %2</translation>
    </message>
    <message>
        <source>В последнюю неделю занятий — обычно %1 на пример, в предыдущую — %2: быстрее.</source>
        <translation>In the latest week of practice, usually %1 a task; in the week before, %2: faster.</translation>
    </message>
    <message>
        <source>В последнюю неделю занятий — обычно %1 на пример, в предыдущую — %2: медленнее.</source>
        <translation>In the latest week of practice, usually %1 a task; in the week before, %2: slower.</translation>
    </message>
    <message>
        <source>В последнюю неделю занятий — обычно %1 на пример, в предыдущую — %2: примерно так же.</source>
        <translation>In the latest week of practice, usually %1 a task; in the week before, %2: about the same.</translation>
    </message>
    <message>
        <source>Чтобы сравнить, нужны две недели занятий из последних восьми.</source>
        <translation>To compare, two weeks of practice out of the last eight are needed.</translation>
    </message>
    <message>
        <source>Успехи</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Журнал очень большой: показаны только последние записи.</source>
        <translation>The journal is very large: only its latest lines are shown.</translation>
    </message>
    <message>
        <source>Пропущено повреждённых строк журнала: %1.</source>
        <translation>Damaged journal lines skipped: %1.</translation>
    </message>
    <message>
        <source>Журнал пока пуст. Здесь появятся успехи, как только ребёнок решит первый пример.</source>
        <translation>The journal is empty so far. The progress shows here as soon as the child solves the first task.</translation>
    </message>
    <message>
        <source>Журнал «%1» не удаётся прочитать: нет права читать этот файл (его владелец — %2). Чтобы вернуть файлы ребёнку, администратор компьютера может выполнить команду:
%3</source>
        <translation>The journal &quot;%1&quot; cannot be read: no permission to read this file (its owner is %2). To give the files back to the child, the computer&apos;s administrator can run the command:
%3</translation>
    </message>
    <message>
        <source>%1: примеров на %2 пока нет.</source>
        <comment>a player, an operation</comment>
        <translation>%1: no %2 tasks yet.</translation>
    </message>
    <message>
        <source>Очки по дням за последние четыре недели</source>
        <translation>Points per day over the last four weeks</translation>
    </message>
    <message>
        <source>с первой попытки</source>
        <translation>right at the first try</translation>
    </message>
    <message>
        <source>без подсказки</source>
        <translation>without help</translation>
    </message>
    <message>
        <source>Примеры по уровням (за всё время)</source>
        <translation>Tasks per level (all time)</translation>
    </message>
    <message>
        <source>Сколько секунд обычно уходит на пример, по неделям</source>
        <translation>How many seconds a task usually takes, week by week</translation>
    </message>
    <message>
        <source>«Обычно» — середина: половина примеров недели решена быстрее, половина — дольше.</source>
        <translation>&quot;Usually&quot; is the middle: half the week&apos;s tasks were solved faster, half took longer.</translation>
    </message>
    <message>
        <source>Что даётся труднее: доля примеров, решённых с первой попытки</source>
        <translation>What is harder: the share of tasks right at the first try</translation>
    </message>
    <message>
        <source>Где доля меньше, там стоит позаниматься вместе.</source>
        <translation>Where the share is smaller, it is worth practising together.</translation>
    </message>
    <message>
        <source>Какие ошибки повторяются: что ребёнок делает не так</source>
        <translation>Mistakes that repeat: what the child does wrong</translation>
    </message>
    <message>
        <source>Такую ошибку ребёнок делает не случайно, а по своему правилу. Разберите с ним его пример: как он считал и как нужно.</source>
        <translation>The child makes such a mistake not by chance but by a rule of the child&apos;s own. Go through the child&apos;s task together: how the child worked it out, and how it is done.</translation>
    </message>
    <message>
        <source>Когда</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Пример</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Ошибок</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Неверные ответы</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <source>Ошибок не было: каждый пример решён с первой попытки.</source>
        <translation>No mistakes: every task was right at the first try.</translation>
    </message>
    <message>
        <source>Последние примеры</source>
        <translation>Latest tasks</translation>
    </message>
    <message>
        <source>Где были ошибки: пример и неверные ответы ребёнка</source>
        <translation>Where there were mistakes: the task and the child&apos;s wrong answers</translation>
    </message>
    <message>
        <source>Всего: %1, %2, %3. Последнее занятие — %4. Обычно %5 на пример.</source>
        <translation>In all: %1, %2, %3. Last practice: %4. Usually %5 a task.</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>не записан</source>
        <comment>a wrong answer</comment>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>не записаны (%1)</source>
        <comment>wrong answers</comment>
        <translation>not recorded (%1)</translation>
    </message>
    <message>
        <source>Преодолено. %1</source>
        <translation>Overcome. %1</translation>
    </message>
    <message>
        <source>Пример ребёнка: %1 = %2, а верно %1 = %3.</source>
        <translation>The child&apos;s task: %1 = %2, where %1 = %3 is right.</translation>
    </message>
    <message>
        <source>(ребёнок складывает %1, а нужно %2)</source>
        <translation>(the child adds %1, where it is %2)</translation>
    </message>
    <message>
        <source>в последних %1 примерах, где она могла бы проявиться, её не было</source>
        <translation>it did not show in the last %1 tasks where it could have</translation>
    </message>
    <message>
        <source>%1 таких примеров подряд решены с первой попытки</source>
        <translation>%1 such tasks in a row were right at the first try</translation>
    </message>
    <message>
        <source>Была с %1 по %2; %3.</source>
        <comment>a mistake</comment>
        <translation>Seen from %1 to %2; %3.</translation>
    </message>
    <message>
        <source>Так с %1.</source>
        <comment>a mistake seen</comment>
        <translation>Since %1.</translation>
    </message>
    <message>
        <source>Так с %1, последний раз — %2.</source>
        <comment>a mistake seen</comment>
        <translation>Since %1, last on %2.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>это не папка</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: журнала нет</source>
        <translation>%1: no journal</translation>
    </message>
    <message>
        <source>%1: пропущено повреждённых строк журнала: %2</source>
        <translation>%1: %2 damaged journal lines skipped</translation>
    </message>
    <message>
        <source>таблицу не удалось записать</source>
        <translation>the report could not be written</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Умножение</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Деление</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Чаще давать примеры на ошибки ребёнка</source>
        <translation>Give more tasks on the child&apos;s mistakes</translation>
    </message>
    <message>
        <source>Звук включён</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Громкость</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Имя игрока А</source>
        <translation>Name of player A</translation>
    </message>
    <message>
        <source>Имя игрока Е</source>
        <translation>Name of player E</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Действия в столбик</source>
        <translation>Column operations</translation>
    </message>
    <message>
        <source>Сложение и вычитание есть всегда. Включённое действие можно выбрать в меню игры.</source>
        <translation>Addition and subtraction are always there. An operation switched on can be chosen in the game&apos;s menu.</translation>
    </message>
    <message>
        <source>Упражнения</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Каждый второй новый пример — на ту ошибку, которую ребёнок делает чаще всего.</source>
        <translation>Every other new task is on the mistake the child makes most often.</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Без звука игра молчит, а неверный ответ и лишнее нажатие видны на экране.</source>
        <translation>Without sound the game is silent; a wrong answer and a needless press show on the screen.</translation>
    </message>
    <message>
        <source>Имена игроков</source>
        <translation>Players&apos; names</translation>
    </message>
    <message>
        <source>Имена видны здесь, в «Успехах»; в игре ребёнок по-прежнему выбирает свою картинку.</source>
        <translation>The names show here, in &quot;Progress&quot;; in the game the child still picks their own picture.</translation>
    </message>
    <message>
        <source>общая для всех детей</source>
        <comment>a value</comment>
        <translation>the same for every child</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>off</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a name</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a setting&apos;s label</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Взять из файла</source>
        <translation>Take from the file</translation>
    </message>
    <message>
        <source>Показать на странице значения, которые сейчас записаны в файле</source>
        <translation>Show on the page the values the file holds now</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Пометка «%1» — значение из общих настроек компьютера (%2). Изменённое здесь касается только этого ребёнка.</source>
        <translation>The mark &quot;%1&quot; is a value from the computer&apos;s common settings (%2). What is changed here is for this child alone.</translation>
    </message>
    <message>
        <source>На странице теперь значения из файла.</source>
        <translation>The page now shows the values from the file.</translation>
    </message>
    <message>
        <source>«%1»: в файле теперь %2, на этой странице %3.</source>
        <translation>&quot;%1&quot;: the file now has %2, this page %3.</translation>
    </message>
    <message>
        <source>Не сохранено: пока страница была открыта, эти настройки изменили в файле.</source>
        <translation>Not saved: while the page was open, these settings were changed in the file.</translation>
    </message>
    <message>
        <source>Нажмите «Сохранить» ещё раз, чтобы записать значения с этой страницы, или «Взять из файла».</source>
        <translation>Press &quot;Save&quot; again to write the values of this page, or &quot;Take from the file&quot;.</translation>
    </message>
    <message>
        <source>Не сохранено: %1.</source>
        <translation>Not saved: %1.</translation>
    </message>
    <message>
        <source>Сохранено. Игра возьмёт эти настройки при следующем запуске.</source>
        <translation>Saved. The game takes these settings the next time it starts.</translation>
    </message>
</context>
<context>
    <name>SettingsProblems</name>
    <message>
        <source>у названия группы нет закрывающей скобки «]», строки под ним до следующей группы пропущены</source>
        <translation>the group&apos;s name has no closing bracket &quot;]&quot;; the lines under it up to the next group are skipped</translation>
    </message>
    <message>
        <source>это не группа в скобках и не строка вида «ключ=значение»</source>
        <translation>this is neither a group in brackets nor a line &quot;key=value&quot;</translation>
    </message>
    <message>
        <source>не закрыты кавычки или после обратной косой черты ничего нет</source>
        <translation>a quote is not closed, or nothing follows a backslash</translation>
    </message>
    <message>
        <source>здесь должно быть true или false</source>
        <translation>this must be true or false</translation>
    </message>
    <message>
        <source>здесь должно быть целое число от %1 до %2</source>
        <translation>this must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>Общий файл настроек %1</source>
        <translation>The common settings file %1</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>The settings file</translation>
    </message>
    <message>
        <source>%1 не прочитан (%2).</source>
        <translation>%1 was not read (%2).</translation>
    </message>
    <message>
        <source>%1 не прочитан (%2), показаны настройки по умолчанию.</source>
        <translation>%1 was not read (%2); the default settings are shown.</translation>
    </message>
    <message>
        <source>%1: строка %2 («%3») не прочитана: %4.</source>
        <translation>%1: line %2 (&quot;%3&quot;) was not read: %4.</translation>
    </message>
    <message>
        <source>Для настройки «%1» взято %2.</source>
        <translation>The setting &quot;%1&quot; takes %2.</translation>
    </message>
    <message>
        <source>общее значение для всех детей</source>
        <translation>the common value for every child</translation>
    </message>
    <message>
        <source>значение по умолчанию</source>
        <translation>its default</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>файл слишком большой для файла настроек</source>
        <translation>the file is too large for a settings file</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>нет прав на этот файл или папку</source>
        <translation>no permission for this file or folder</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>диск только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>папки нет</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ошибка чтения или записи диска</source>
        <translation>a disk read or write error</translation>
    </message>
    <message>
        <source>ошибка системы номер %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>под этим именем папка, а не файл</source>
        <translation>a folder has this name, not a file</translation>
    </message>
</context>
<context>
    <name>TaskKinds</name>
    <message>
        <source>без переноса</source>
        <translation>no carry</translation>
    </message>
    <message>
        <source>с переносом</source>
        <translation>with a carry</translation>
    </message>
    <message>
        <source>с переносом в новый разряд</source>
        <translation>with a carry into a new column</translation>
    </message>
    <message>
        <source>без заёма</source>
        <translation>no borrowing</translation>
    </message>
    <message>
        <source>с одним заёмом</source>
        <translation>one borrow</translation>
    </message>
    <message>
        <source>с заёмом через ноль</source>
        <translation>borrowing across a zero</translation>
    </message>
    <message>
        <source>с несколькими заёмами</source>
        <translation>several borrows</translation>
    </message>
</context>
<context>
    <name>WavReader</name>
    <message>
        <source>это не файл WAV</source>
        <translation>not a WAV file</translation>
    </message>
    <message>
        <source>это не PCM (формат %1)</source>
        <translation>not PCM (format %1)</translation>
    </message>
    <message>
        <source>отсчёты по %1 бит, а не 8 или 16</source>
        <translation>%1-bit samples, not 8 or 16</translation>
    </message>
    <message>
        <source>каналов %1, а не от 1 до %2</source>
        <translation>%1 channels, not 1 to %2</translation>
    </message>
    <message>
        <source>частота %1 Гц, а не от 8 до 96 кГц</source>
        <translation>rate %1 Hz, not 8 to 96 kHz</translation>
    </message>
    <message>
        <source>размер кадра %1 не подходит к формату</source>
        <translation>frame size %1 does not match the format</translation>
    </message>
    <message>
        <source>перед звуком нет описания формата</source>
        <translation>no format chunk before the sound</translation>
    </message>
    <message>
        <source>звука в нём нет</source>
        <translation>no sound in it</translation>
    </message>
    <message>
        <source>длится %1 с, больше %2 с</source>
        <translation>%1 s long, more than %2 s</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>%1 байт, больше, чем может занять звук длиной %2 с</source>
        <translation>%1 bytes, more than a sound of %2 s can take</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message numerus="yes">
        <source>%n очко|%n очка|%n очков</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n день занятий|%n дня занятий|%n дней занятий</source>
        <translation>
            <numerusform>%n day of practice</numerusform>
            <numerusform>%n days of practice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n пример|%n примера|%n примеров</source>
        <translation>
            <numerusform>%n task</numerusform>
            <numerusform>%n tasks</numerusform>
        </translation>
    </message>
    <message>
        <source>ост.</source>
        <comment>the remainder&apos;s mark, as in 23 ост. 5 (23 remainder 5)</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>с</source>
        <comment>seconds, after a number</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>,</source>
        <comment>the decimal mark</comment>
        <translation>.</translation>
    </message>
    <message numerus="yes">
        <source>%n секунда|%n секунды|%n секунд</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>янв</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>фев</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>мар</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>апр</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июн</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>июл</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>авг</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>сен</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>окт</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>ноя</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>дек</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>января</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраля</source>
        <translation>February</translation>
    </message>
    <message>
        <source>марта</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апреля</source>
        <translation>April</translation>
    </message>
    <message>
        <source>мая</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июня</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июля</source>
        <translation>July</translation>
    </message>
    <message>
        <source>августа</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентября</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октября</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноября</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабря</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a date: the day, the month&apos;s name, the year</comment>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <comment>a day: the day, the month&apos;s number, its short name</comment>
        <translation>%3 %1</translation>
    </message>
    <message>
        <source>%1.%2 %5:%6</source>
        <comment>a day and time this year: %1 the day (two digits), %2 the month&apos;s number, %3 its short name, %5 the hour, %6 the minute, %7 the day</comment>
        <translation>%3 %7 %5:%6</translation>
    </message>
    <message>
        <source>%1.%2.%4 %5:%6</source>
        <comment>a day and time: %1 the day (two digits), %2 the month&apos;s number, %3 its short name, %4 the year, %5 the hour, %6 the minute, %7 the day</comment>
        <translation>%3 %7, %4 %5:%6</translation>
    </message>
</context>
</TS>
