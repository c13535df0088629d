/*
 * Shows the program's modal questions and errors, each in a ScreenMessageBox built for that one
 * call. The owner callback is asked anew each time, so a box belongs to the window showing at that
 * moment, or to none. exec() blocks until the box is closed, and the answer is then reduced to a
 * bool.
 */
#include "platform/MessageDialogs.h"

#include "platform/ScreenMessageBox.h"

#include <QPushButton>
#include <QWidget>

namespace stolbik {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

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

bool MessageDialogs::askRetry(std::string_view text) {
    QWidget* owner = owner_ ? owner_() : nullptr;
    ScreenMessageBox box(QMessageBox::Critical, fromUtf8(text), QMessageBox::NoButton, owner);
    // Keeps Qt from reading markup into the message, so a "<" in it is shown as it is.
    box.setTextFormat(Qt::PlainText);
    QPushButton* again = box.addButton("Попробовать ещё раз", QMessageBox::AcceptRole);
    QPushButton* leave = box.addButton("Выйти без сохранения", QMessageBox::RejectRole);
    box.setDefaultButton(again);
    box.setEscapeButton(leave); // also what closing the box counts as
    box.exec();
    // Compares the button itself, as exec() returns no standard button value for custom buttons.
    return box.clickedButton() == again;
}

void MessageDialogs::showError(std::string_view text) {
    QWidget* owner = owner_ ? owner_() : nullptr;
    // As the only button, Ok is also what Escape counts as.
    ScreenMessageBox box(QMessageBox::Critical, fromUtf8(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText("ОК");
    box.exec();
}

} // namespace stolbik
