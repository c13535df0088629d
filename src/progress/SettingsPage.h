#pragma once

#include "settings/Settings.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace stolbik {

// "Настройки": what the game reads from "settings.ini" when it starts. The page shows the settings
// it was given (and why they are the defaults, when the file could not be read) and writes them to
// the file at path when "Сохранить" is pressed.
class SettingsPage final : public QWidget {
  public:
    SettingsPage(Settings settings, std::string path, const QString& readError = {},
                 QWidget* parent = nullptr);

    // Told after each successful save, with what was saved.
    void setSavedListener(std::function<void(const Settings&)> listener) { saved_ = std::move(listener); }

    Settings shown() const; // the settings as the page's controls now have them
    bool unsaved() const;   // the page shows something other than what was last read or saved
    bool save();            // false when the file could not be written (the page says why)

    static constexpr int nameMaxLength = 30;

  private:
    void changed();

    Settings settings_; // as last read or saved
    std::string path_;
    std::function<void(const Settings&)> saved_;
    QCheckBox* multiplication_ = nullptr;
    QCheckBox* division_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* volumeText_ = nullptr;
    QLineEdit* nameA_ = nullptr;
    QLineEdit* nameE_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace stolbik
