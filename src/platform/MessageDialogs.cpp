#include "platform/MessageDialogs.h"

#include "platform/ScreenMessageBox.h"

#include <QPushButton>
#include <QWidget>

namespace stolbik {

bool MessageDialogs::askExit(std::string_view text) {
    QWidget* owner = owner_ ? owner_() : nullptr;
    ScreenMessageBox box(QMessageBox::Warning, QString::fromUtf8(text.data(), qsizetype(text.size())),
                         QMessageBox::Yes | QMessageBox::No, owner);
    // Qt's own captions are English without a translation loaded; the program speaks Russian.
    box.button(QMessageBox::Yes)->setText("Да");
    box.button(QMessageBox::No)->setText("Нет");
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No); // also what closing the box counts as
    return box.exec() == QMessageBox::Yes;
}

void MessageDialogs::showError(std::string_view text) {
    QWidget* owner = owner_ ? owner_() : nullptr;
    ScreenMessageBox box(QMessageBox::Critical, QString::fromUtf8(text.data(), qsizetype(text.size())),
                         QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setText("ОК");
    box.exec();
}

} // namespace stolbik
