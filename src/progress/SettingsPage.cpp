/*
 * Builds a page of controls for the settings kept in files, fills it, and writes the parent's
 * edits back to the child's own file. Settings, controls and masks share one index, the row's
 * place in settingRows, so a bit in a mask, a control and a setting can be matched by it. base_
 * holds the values last read, shown() lays the controls over a copy of it, and an edit is a
 * difference between the two. A change in a control runs changed(), which refreshes marks, buttons
 * and dependent rows from that difference. save() reads the files again first, and on a conflict
 * stops and waits for a second press or for takeFileValues().
 */
#include "progress/SettingsPage.h"

#include "progress/Players.h"

#include "base/Language.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace stolbik {

namespace {

// The page's words for each group of the file, in the order the page shows them.
struct GroupText {
    // Compared with the group of a settings row. Every group used in settingRows needs an entry
    // here: build() makes controls for the listed groups, and changed() uses a row's fromSchool
    // label without testing it for null.
    std::string_view group;
    // Title and note are marked for translation here and translated by tr() in build(), when the
    // page is made.
    const char* title;
    const char* note;
};
constexpr GroupText groupTexts[] = {
    {"Operations", QT_TRANSLATE_NOOP("SettingsPage", "Действия в столбик"),
     QT_TRANSLATE_NOOP("SettingsPage",
                       "Сложение и вычитание есть всегда. Включённое действие можно выбрать в меню игры.")},
    {"Practice", QT_TRANSLATE_NOOP("SettingsPage", "Упражнения"),
     QT_TRANSLATE_NOOP("SettingsPage",
                       "Каждый второй новый пример — на ту ошибку, которую ребёнок делает чаще всего.")},
    {"Sound", QT_TRANSLATE_NOOP("SettingsPage", "Звук"),
     QT_TRANSLATE_NOOP("SettingsPage",
                       "Без звука игра молчит, а неверный ответ и лишнее нажатие видны на экране.")},
    {"Players", QT_TRANSLATE_NOOP("SettingsPage", "Имена игроков"),
     QT_TRANSLATE_NOOP("SettingsPage",
                       "Имена видны здесь, в «Успехах»; в игре ребёнок по-прежнему выбирает свою картинку.")},
};

// The mark beside a control and the note in load() that explains it both take their words from
// here, so the note quotes exactly what the page shows.
QString schoolMark() {
    return SettingsPage::tr("общая для всех детей", "a value");
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The label is made without a parent; the layout it is added to gives it one, which then owns it.
QLabel* plainLabel(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText); // names and lines of files are shown as they are, never as markup
    label->setWordWrap(true);
    return label;
}

QLabel* note(const QString& text) {
    QLabel* label = plainLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    label->setPalette(palette);
    return label;
}

// The non-breaking space keeps a number and its unit on one line: 5 with the unit "s" gives "5 s",
// without a unit just "5".
QString numberText(int value, const SettingRow& row) {
    return row.unit.empty() ? QString::number(value) : QString::number(value) + "\u00a0" + utf8(row.unit);
}

bool isBool(const SettingRow& row) {
    return std::holds_alternative<bool Settings::*>(row.field);
}

bool isNumber(const SettingRow& row) {
    return std::holds_alternative<int Settings::*>(row.field);
}

// T must be the type the row's field really has: std::get throws std::bad_variant_access for
// another. Callers therefore test isBool() or isNumber(), or the control that build() made by
// those tests.
template <typename T> const T& valueOf(const Settings& s, const SettingRow& row) {
    return s.*std::get<T Settings::*>(row.field);
}

// The visitor gets the member pointer held by the row, so one body compares flags, numbers and
// names alike.
bool sameValue(const Settings& a, const Settings& b, const SettingRow& row) {
    return std::visit([&](auto field) { return a.*field == b.*field; }, row.field);
}

void copyValue(const Settings& from, Settings& to, const SettingRow& row) {
    std::visit([&](auto field) { to.*field = from.*field; }, row.field);
}

// A value as a parent reads it.
QString shownValue(const Settings& s, const SettingRow& row) {
    if (isBool(row))
        return valueOf<bool>(s, row) ? SettingsPage::tr("включено") : SettingsPage::tr("выключено");
    if (isNumber(row)) return numberText(valueOf<int>(s, row), row);
    // What is neither a flag nor a number is a name, as in build(); an empty one is put in words,
    // so that a conflict message has no gap where the value should stand.
    const std::string& text = valueOf<std::string>(s, row);
    return text.empty() ? SettingsPage::tr("пусто") : SettingsPage::tr("«%1»", "a name").arg(utf8(text));
}

QString reason(const SettingsFileProblem& problem) {
    return QString::fromStdString(fileReason(problem, translatedText));
}

QString label(const SettingRow& row) {
    // translate() reads a C string, so the text of a row's label must be followed by a terminating
    // zero. The context is "Settings", not this page's own.
    return QCoreApplication::translate("Settings", row.label.data());
}

} // namespace

// The order matters: build() makes the controls that load() fills, and the signals are connected
// after that, so the first filling does not run changed() for every control. load() calls it once
// itself at the end.
SettingsPage::SettingsPage(std::string ownPath, std::vector<std::string> schoolPaths, QWidget* parent)
    : QWidget(parent), ownPath_(std::move(ownPath)), schoolPaths_(std::move(schoolPaths)) {
    build();
    load(loadSettings(ownPath_, schoolPaths_));
    for (const RowControls& c : rows_) {
        if (c.box != nullptr) connect(c.box, &QCheckBox::toggled, this, &SettingsPage::changed);
        if (c.slider != nullptr) connect(c.slider, &QSlider::valueChanged, this, &SettingsPage::changed);
        if (c.text != nullptr) connect(c.text, &QLineEdit::textChanged, this, &SettingsPage::changed);
    }
    connect(saveButton_, &QPushButton::clicked, this, &SettingsPage::save);
    connect(takeFile_, &QPushButton::clicked, this, &SettingsPage::takeFileValues);
}

void SettingsPage::showEvent(QShowEvent* event) {
    // The pictures are decoded and scaled only for a page that is seen.
    for (const auto& [label, player] : pictures_)
        label->setPixmap(playerPicture(player, pictureHeight_, devicePixelRatioF()));
    // Once drawn, the labels keep their pictures; with the list empty, a later showing has nothing
    // to draw.
    pictures_.clear();
    QWidget::showEvent(event);
}

void SettingsPage::build() {
    auto* layout = new QVBoxLayout(this);
    problems_ = plainLabel();
    problems_->setStyleSheet("color: #a33;");
    problems_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(problems_);
    schoolNote_ = note({});
    schoolNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(schoolNote_);

    // Three text lines high, so the pictures grow with the font. showEvent() uses it later.
    pictureHeight_ = fontMetrics().height() * 3;
    for (const GroupText& group : groupTexts) {
        auto* box = new QGroupBox(tr(group.title));
        auto* boxLayout = new QVBoxLayout(box);
        // Within a group the rows keep the order of settingRows. The index r is that of the whole
        // table, not of the group, as rows_ and the masks need it.
        for (std::size_t r = 0; r < settingCount; ++r) {
            const SettingRow& row = settingRows[r];
            if (row.group != group.group) continue;
            RowControls& c = rows_[r];
            auto* line = new QHBoxLayout;
            c.fromSchool = note(schoolMark());
            c.fromSchool->setWordWrap(false);
            if (isBool(row)) {
                c.box = new QCheckBox(label(row));
                c.label = c.box;
                line->addWidget(c.box);
            } else if (isNumber(row)) {
                auto* name = new QLabel(tr("%1:", "a setting's label").arg(label(row)));
                c.slider = new QSlider(Qt::Horizontal);
                c.slider->setRange(row.min, row.max);
                // Arrow keys move by a twentieth of the range and page keys by a tenth: 0 to 100
                // gives 5 and 10. For 0 to 5 both divisions give 0, which is raised to 1 so that
                // the keys still move the slider.
                c.slider->setSingleStep(std::max(1, (row.max - row.min) / 20));
                c.slider->setPageStep(std::max(1, (row.max - row.min) / 10));
                c.slider->setAccessibleName(label(row));
                name->setBuddy(c.slider);
                c.number = new QLabel(numberText(row.max, row));
                // Room for the highest value is kept from the start, so the slider beside it does
                // not change its length when the number goes from 9 to 10.
                c.number->setMinimumWidth(
                    c.number->fontMetrics().horizontalAdvance(numberText(row.max, row)) + 4);
                c.label = name;
                line->addWidget(name);
                line->addWidget(c.slider, 1);
                line->addWidget(c.number);
            } else {
                // A name: beside the picture of the player whose key it is.
                const char player = row.key.empty() ? 'A' : row.key.front();
                auto* picture = new QLabel;
                pictures_.emplace_back(picture, player); // drawn at the first showing
                c.text = new QLineEdit;
                c.text->setPlaceholderText(playerTitle(player, {}));
                c.text->setAccessibleName(label(row));
                c.label = picture;
                line->addWidget(picture, 0, Qt::AlignVCenter);
                line->addWidget(c.text, 1, Qt::AlignVCenter);
            }
            line->addWidget(c.fromSchool);
            // The free room goes to the end of the line, so the school mark stands right after the
            // check box. In the other rows the slider or the name field takes that room.
            if (isBool(row)) line->addStretch(1);
            boxLayout->addLayout(line);
        }
        boxLayout->addWidget(note(tr(group.note)));
        layout->addWidget(box);
    }

    auto* bottom = new QHBoxLayout;
    status_ = plainLabel();
    takeFile_ = new QPushButton(tr("Взять из файла"));
    takeFile_->setToolTip(tr("Показать на странице значения, которые сейчас записаны в файле"));
    // Hidden until save() finds a conflict; changed() hides it again when none is left.
    takeFile_->hide();
    saveButton_ = new QPushButton(tr("Сохранить"));
    saveButton_->setDefault(true);
    bottom->addWidget(status_, 1);
    bottom->addWidget(takeFile_, 0, Qt::AlignBottom);
    bottom->addWidget(saveButton_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    layout->addStretch(1);
    // Lines of a readable length on a wide display.
    setMaximumWidth(fontMetrics().averageCharWidth() * 130);
}

// base_ is replaced before the controls are filled, because their signals, once connected, run
// changed(), which measures the page against base_. Earlier conflicts are dropped, as the page now
// shows what was just read.
void SettingsPage::load(const LoadedSettings& loaded) {
    base_ = loaded.effective;
    fromSchool_ = loaded.fromSchool;
    conflicts_.reset();
    for (std::size_t r = 0; r < settingCount; ++r)
        showRow(r, base_);

    QStringList problems;
    for (const std::string& line : describeProblems(loaded, translatedText))
        problems << QString::fromStdString(line);
    problems_->setText(problems.join("\n"));
    problems_->setVisible(!problems.isEmpty());

    QStringList schoolFiles;
    // A school file that sets nothing is left out of the note, as no value can come from it.
    for (const SettingsFileRead& school : loaded.school)
        if (school.set.any()) schoolFiles << QString::fromStdString(school.path);
    schoolNote_->setText(
        tr("Пометка «%1» — значение из общих настроек компьютера (%2). Изменённое здесь касается "
           "только этого ребёнка.")
            .arg(schoolMark(), schoolFiles.join(", ")));
    schoolNote_->setVisible(fromSchool_.any());
    // Needed even when no control sent a signal: setters are silent when the value stays the same,
    // and during construction nothing is connected yet.
    changed();
}

// Fills whichever control the row has; the others are null. After construction a value that
// differs sends a signal, so changed() may run inside this call, and base_ must already be right
// by then.
void SettingsPage::showRow(std::size_t r, const Settings& values) {
    const SettingRow& row = settingRows[r];
    const RowControls& c = rows_[r];
    if (c.box != nullptr) c.box->setChecked(valueOf<bool>(values, row));
    if (c.slider != nullptr) c.slider->setValue(std::clamp(valueOf<int>(values, row), row.min, row.max));
    if (c.text != nullptr) {
        // The limit is set before the text, as setText() cuts to it. A name of 42 characters from
        // the file raises the limit to 42, one of 10 leaves it at 30.
        const QString text = utf8(valueOf<std::string>(values, row));
        // Typing is limited; a longer name that the file holds is shown whole.
        c.text->setMaxLength(std::max<int>(nameMaxLength, static_cast<int>(text.size())));
        c.text->setText(text);
        // Shows a long name from its beginning rather than its end.
        c.text->setCursorPosition(0);
    }
}

// Starts from base_, so whatever has no control keeps the value that was read.
Settings SettingsPage::shown() const {
    Settings s = base_;
    for (std::size_t r = 0; r < settingCount; ++r) {
        const SettingRow& row = settingRows[r];
        const RowControls& c = rows_[r];
        if (c.box != nullptr) s.*std::get<bool Settings::*>(row.field) = c.box->isChecked();
        if (c.slider != nullptr) s.*std::get<int Settings::*>(row.field) = c.slider->value();
        if (c.text != nullptr) {
            // The comparison is made on decoded text, before any tidying. An edited name loses
            // spaces at its ends and has runs of whitespace inside made into one space: "  Anna  B
            // " becomes "Anna B".
            std::string& text = s.*std::get<std::string Settings::*>(row.field);
            // A name not edited stays byte for byte what the file holds.
            if (c.text->text() != utf8(text)) text = c.text->text().simplified().toStdString();
        }
    }
    return s;
}

// Compares values instead of remembering touches: a slider moved from 5 to 8 and back to 5 is no
// edit.
SettingMask SettingsPage::changedRows() const {
    const Settings now = shown();
    SettingMask changed;
    for (std::size_t r = 0; r < settingCount; ++r)
        changed.set(r, !sameValue(now, base_, settingRows[r]));
    return changed;
}

bool SettingsPage::unsaved() const {
    return changedRows().any();
}

// Brings everything that depends on the controls into line with them. It only reads the controls'
// values, so it starts no further round of signals.
void SettingsPage::changed() {
    const Settings now = shown();
    const SettingMask edited = changedRows();
    for (std::size_t r = 0; r < settingCount; ++r) {
        const SettingRow& row = settingRows[r];
        const RowControls& c = rows_[r];
        // An edited value would be the child's own, so the school mark goes while the edit stands
        // and comes back when it is undone.
        c.fromSchool->setVisible(fromSchool_.test(r) && !edited.test(r));
        if (c.number != nullptr) c.number->setText(numberText(c.slider->value(), row));
        // onlyWith is the key of a flag in the same group. Its state is taken from the page, not
        // the file, so clearing the box greys out the dependent row at once; the disabled controls
        // keep their values, and shown() still reads them.
        if (!row.onlyWith.empty())
            for (std::size_t other = 0; other < settingCount; ++other)
                if (settingRows[other].group == row.group && settingRows[other].key == row.onlyWith &&
                    isBool(settingRows[other])) {
                    const bool on = valueOf<bool>(now, settingRows[other]);
                    for (QWidget* w :
                         {static_cast<QWidget*>(c.slider), c.label, static_cast<QWidget*>(c.number),
                          static_cast<QWidget*>(c.box), static_cast<QWidget*>(c.text)})
                        if (w != nullptr) w->setEnabled(on);
                }
    }
    saveButton_->setEnabled(edited.any());
    // A new edit removes the message of an earlier save, but the text about a conflict stays while
    // that conflict is open.
    if (edited.any() && conflicts_.none()) status_->clear();
    // A conflict ends when the row no longer differs from base_, which by then holds the file's
    // value; once no conflicting row is edited, there is nothing left to take from the file.
    if ((edited & conflicts_).none()) {
        conflicts_.reset();
        takeFile_->hide();
    }
}

// Replaces the rows in conflict and leaves other edits on the page. save() has already put the
// same values into base_, so these rows stop counting as edits.
void SettingsPage::takeFileValues() {
    for (std::size_t r = 0; r < settingCount; ++r)
        if (conflicts_.test(r)) showRow(r, fileValues_);
    conflicts_.reset();
    takeFile_->hide();
    status_->setText(tr("На странице теперь значения из файла."));
    changed();
}

// Works in three steps: read the files afresh, stop if they and the page disagree about an edited
// setting, otherwise write the edited rows and load the result.
bool SettingsPage::save() {
    const Settings page = shown();
    const SettingMask edited = changedRows();
    const LoadedSettings disk = loadSettings(ownPath_, schoolPaths_);

    // A setting changed both here and in the file since the page read it: the parent decides.
    SettingMask conflicts;
    for (std::size_t r = 0; r < settingCount; ++r) {
        const SettingRow& row = settingRows[r];
        // With 10 read at first and 20 on the page, 30 in the file now is a conflict; 10 means the
        // file did not change, and 20 that both agree. A row already in conflicts_ was reported
        // before, so the second press goes through.
        if (edited.test(r) && !sameValue(disk.effective, base_, row) &&
            !sameValue(disk.effective, page, row) && !conflicts_.test(r))
            conflicts.set(r);
    }
    if (conflicts.any()) {
        QStringList lines;
        for (std::size_t r = 0; r < settingCount; ++r) {
            const SettingRow& row = settingRows[r];
            if (!conflicts.test(r)) continue;
            lines << tr("«%1»: в файле теперь %2, на этой странице %3.")
                         .arg(label(row), shownValue(disk.effective, row), shownValue(page, row));
            // From here the row is measured against the file's new value. The page differs from
            // it, so the row remains an edit and the next save writes it.
            copyValue(disk.effective, base_, row);
            copyValue(disk.effective, fileValues_, row);
        }
        // Set before showRow() and changed() run below: with no open conflict, changed() would
        // clear the message and hide the button.
        conflicts_ = conflicts;
        // What changed in the file alone is shown as it now is.
        for (std::size_t r = 0; r < settingCount; ++r)
            if (!edited.test(r) && !sameValue(disk.effective, base_, settingRows[r])) {
                // base_ goes first, or the signal from showRow() would make the row look like the
                // parent's edit.
                copyValue(disk.effective, base_, settingRows[r]);
                showRow(r, base_);
            }
        status_->setText(tr("Не сохранено: пока страница была открыта, эти настройки изменили в файле.") +
                         "\n" + lines.join("\n") + "\n" +
                         tr("Нажмите «Сохранить» ещё раз, чтобы записать значения с этой страницы, или "
                            "«Взять из файла»."));
        takeFile_->show();
        changed();
        return false;
    }

    SettingsFileProblem problem;
    // On failure base_ and the controls stay as they were, so the edits still count as unsaved and
    // can be saved again.
    if (!saveSettings(ownPath_, page, edited, problem)) {
        status_->setText(tr("Не сохранено: %1.").arg(reason(problem)));
        return false;
    }
    // Reading back also brings in settings changed in the files meanwhile that the parent did not
    // touch.
    load(loadSettings(ownPath_, schoolPaths_));
    // Set after load(), whose signals may run changed() and clear the status.
    status_->setText(tr("Сохранено. Игра возьмёт эти настройки при следующем запуске."));
    // The listener gets the settings as read back from the files, not the page's copy.
    if (saved_) saved_(base_);
    return true;
}

} // namespace stolbik
