#include "progress/ParentsWindow.h"

#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace stolbik {

ParentsWindow::ParentsWindow(ProgressWindow* progress, SettingsPage* settings, const QString& folder,
                             QWidget* parent)
    : QWidget(parent), progress_(progress), settings_(settings) {
    setWindowTitle("Успехи и настройки");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    pages_ = new QTabWidget;
    pages_->setDocumentMode(true);
    QFont bigger = pages_->tabBar()->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
    bigger.setBold(true);
    pages_->tabBar()->setFont(bigger);
    pages_->addTab(progress_, "Успехи");
    // The settings scroll too where the display is small.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(settings_);
    pages_->addTab(scroll, "Настройки");

    const auto showNames = [this](const Settings& s) {
        progress_->setPlayerNames(QString::fromStdString(s.playerA), QString::fromStdString(s.playerE));
    };
    showNames(settings_->shown());
    settings_->setSavedListener(showNames);
    // The folder is opened on request, not spelled out: a parent wants the file, not its path.
    auto* openFolder = new QPushButton("Открыть папку с журналом");
    openFolder->setToolTip("Журнал «journal.csv» открывается в Excel или LibreOffice Calc");
    connect(openFolder, &QPushButton::clicked, this,
            [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    pages_->setCornerWidget(openFolder, Qt::TopRightCorner);
    layout->addWidget(pages_);
}

void ParentsWindow::nameFolder(const QString& name) {
    setWindowTitle("Успехи и настройки — " + name);
}

void ParentsWindow::closeEvent(QCloseEvent* event) {
    if (!settings_->unsaved()) return event->accept();
    pages_->setCurrentIndex(1);
    QMessageBox box(QMessageBox::Question, windowTitle(), "Сохранить изменения настроек?",
                    QMessageBox::NoButton, this);
    QPushButton* save = box.addButton("Сохранить", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("Не сохранять", QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton("Отмена", QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(stay);
    box.exec();
    // A save that fails keeps the window open, with the reason on the page.
    if (box.clickedButton() == discard || (box.clickedButton() == save && settings_->save()))
        event->accept();
    else
        event->ignore();
}

} // namespace stolbik
