#include "progress/SettingsPage.h"

#include "progress/Players.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace stolbik {

namespace {

QLabel* note(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    label->setPalette(palette);
    return label;
}

QString volumeText(int value) {
    return QString::number(value) + "\u00a0%";
}

} // namespace

SettingsPage::SettingsPage(Settings settings, std::string path, const QString& readError, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)), path_(std::move(path)) {
    auto* layout = new QVBoxLayout(this);

    auto* operations = new QGroupBox("Действия в столбик");
    auto* operationsLayout = new QVBoxLayout(operations);
    multiplication_ = new QCheckBox("Умножение");
    division_ = new QCheckBox("Деление");
    operationsLayout->addWidget(multiplication_);
    operationsLayout->addWidget(division_);
    operationsLayout->addWidget(note("Сложение и вычитание есть всегда. Включённое действие можно выбрать "
                                     "в меню игры."));
    layout->addWidget(operations);

    auto* soundBox = new QGroupBox("Звук");
    auto* soundLayout = new QVBoxLayout(soundBox);
    sound_ = new QCheckBox("Звук включён");
    soundLayout->addWidget(sound_);
    auto* volumeRow = new QHBoxLayout;
    auto* volumeLabel = new QLabel("Громкость:");
    volume_ = new QSlider(Qt::Horizontal);
    volume_->setRange(0, 100);
    volume_->setSingleStep(5);
    volume_->setPageStep(10);
    volume_->setAccessibleName("Громкость");
    volumeLabel->setBuddy(volume_);
    volumeText_ = new QLabel(volumeText(100));
    volumeText_->setMinimumWidth(volumeText_->fontMetrics().horizontalAdvance(volumeText(100)) + 4);
    volumeRow->addWidget(volumeLabel);
    volumeRow->addWidget(volume_, 1);
    volumeRow->addWidget(volumeText_);
    soundLayout->addLayout(volumeRow);
    soundLayout->addWidget(note("Без звука игра молчит, а неверный ответ и лишнее нажатие видны на экране."));
    layout->addWidget(soundBox);

    auto* names = new QGroupBox("Имена игроков");
    auto* namesLayout = new QVBoxLayout(names);
    const int pictureHeight = fontMetrics().height() * 3;
    for (const char player : {'A', 'E'}) {
        auto* row = new QHBoxLayout;
        auto* picture = new QLabel;
        picture->setPixmap(playerPicture(player, pictureHeight, devicePixelRatioF()));
        auto* name = new QLineEdit;
        name->setMaxLength(nameMaxLength);
        name->setPlaceholderText(playerTitle(player, {}));
        name->setAccessibleName(player == 'A' ? "Имя игрока А" : "Имя игрока Е");
        row->addWidget(picture, 0, Qt::AlignVCenter);
        row->addWidget(name, 1, Qt::AlignVCenter);
        namesLayout->addLayout(row);
        (player == 'A' ? nameA_ : nameE_) = name;
    }
    namesLayout->addWidget(
        note("Имена видны здесь, в «Успехах»; в игре ребёнок по-прежнему выбирает свою картинку."));
    layout->addWidget(names);

    auto* bottom = new QHBoxLayout;
    status_ = new QLabel;
    status_->setWordWrap(true);
    saveButton_ = new QPushButton("Сохранить");
    saveButton_->setDefault(true);
    bottom->addWidget(status_, 1);
    bottom->addWidget(saveButton_);
    layout->addLayout(bottom);
    layout->addStretch(1);
    // Lines of a readable length on a wide display.
    setMaximumWidth(fontMetrics().averageCharWidth() * 130);

    multiplication_->setChecked(settings_.multiplication);
    division_->setChecked(settings_.division);
    sound_->setChecked(settings_.soundEnabled);
    volume_->setValue(std::clamp(settings_.volume, 0, 100));
    volumeText_->setText(volumeText(volume_->value()));
    volume_->setEnabled(settings_.soundEnabled);
    nameA_->setText(QString::fromStdString(settings_.playerA));
    nameE_->setText(QString::fromStdString(settings_.playerE));
    saveButton_->setEnabled(false);
    if (!readError.isEmpty())
        status_->setText(
            QString("Файл настроек не прочитан (%1), показаны настройки по умолчанию.").arg(readError));

    for (QCheckBox* box : {multiplication_, division_, sound_})
        connect(box, &QCheckBox::toggled, this, &SettingsPage::changed);
    connect(volume_, &QSlider::valueChanged, this, &SettingsPage::changed);
    for (QLineEdit* name : {nameA_, nameE_})
        connect(name, &QLineEdit::textChanged, this, &SettingsPage::changed);
    connect(saveButton_, &QPushButton::clicked, this, &SettingsPage::save);
}

Settings SettingsPage::shown() const {
    Settings s = settings_;
    s.multiplication = multiplication_->isChecked();
    s.division = division_->isChecked();
    s.soundEnabled = sound_->isChecked();
    s.volume = volume_->value();
    s.playerA = nameA_->text().simplified().toStdString();
    s.playerE = nameE_->text().simplified().toStdString();
    return s;
}

bool SettingsPage::unsaved() const {
    return shown() != settings_;
}

void SettingsPage::changed() {
    volume_->setEnabled(sound_->isChecked());
    volumeText_->setText(volumeText(volume_->value()));
    const bool differs = unsaved();
    saveButton_->setEnabled(differs);
    if (differs) status_->clear();
}

bool SettingsPage::save() {
    const Settings now = shown();
    std::string error;
    if (!writeSettings(path_, now, error)) {
        status_->setText(QString("Не сохранено: %1").arg(QString::fromStdString(error)));
        return false;
    }
    settings_ = now;
    saveButton_->setEnabled(false);
    status_->setText("Сохранено. Игра возьмёт эти настройки при следующем запуске.");
    if (saved_) saved_(settings_);
    return true;
}

} // namespace stolbik
