#pragma once

#include "settings/Settings.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace stolbik {

// "Настройки": what the game reads from "settings.ini" when it starts, one control per row of
// settingRows. The page reads the child's own file and the school's files for every child, shows
// which values come from the school, and says which lines of the files it could not read. A save
// writes only what the parent changed, on top of the child's own file as it is on disk then; where
// the same setting was changed in the file meanwhile, it shows both and writes nothing until asked again.
class SettingsPage final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(SettingsPage)

  public:
    explicit SettingsPage(std::string ownPath, std::vector<std::string> schoolPaths = {},
                          QWidget* parent = nullptr);

    // Told after each successful save, with the settings as they now are.
    void setSavedListener(std::function<void(const Settings&)> listener) { saved_ = std::move(listener); }

    Settings shown() const; // the settings as the page's controls now have them
    bool unsaved() const;   // the page shows something other than what was last read or saved
    bool save();            // false when nothing was written (the page says why)

    // What a parent may type into a name; a longer name from the file is shown and kept whole.
    static constexpr int nameMaxLength = 30;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct RowControls {
        QCheckBox* box = nullptr;
        QSlider* slider = nullptr;
        QLabel* number = nullptr;
        QLineEdit* text = nullptr;
        QLabel* fromSchool = nullptr;
        QWidget* label = nullptr;
    };

    void build();
    void load(const LoadedSettings& loaded); // the controls from the files, and the problems found in them
    void showRow(std::size_t row, const Settings& values);
    void changed();
    SettingMask changedRows() const;
    void takeFileValues();

    std::string ownPath_;
    std::vector<std::string> schoolPaths_;
    Settings base_; // as last read or saved: what "changed" is measured against
    SettingMask fromSchool_;
    Settings fileValues_;   // the file's values of the settings in conflict
    SettingMask conflicts_; // changed here and in the file since the page read it
    std::function<void(const Settings&)> saved_;
    std::array<RowControls, settingCount> rows_;
    QLabel* problems_ = nullptr;
    QLabel* schoolNote_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* takeFile_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<std::pair<QLabel*, char>> pictures_; // the players' pictures not yet drawn
    int pictureHeight_ = 0;
};

} // namespace stolbik
