#include "progress/ParentsWindow.h"

#include "progress/ClassView.h"
#include "progress/Players.h"
#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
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
    : QWidget(parent), folder_(folder), progress_(progress), settings_(settings) {
    setWindowTitle(windowTitleFor({}, {}, folder));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    pages_ = new QTabWidget;
    pages_->setDocumentMode(true);
    QFont bigger = pages_->tabBar()->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
    bigger.setBold(true);
    pages_->tabBar()->setFont(bigger);
    pages_->addTab(progress_, QCoreApplication::translate("ParentsWindow", "Успехи"));
    // The settings scroll too where the display is small. The page goes into its scroll area when it
    // is first opened: until then it is held there hidden, and nothing of it is laid out.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    settings_->setParent(scroll);
    settings_->hide();
    pages_->addTab(scroll, QCoreApplication::translate("ParentsWindow", "Настройки"));
    connect(pages_, &QTabWidget::currentChanged, this, [scroll, this](int index) {
        if (pages_->widget(index) == scroll && scroll->widget() == nullptr) scroll->setWidget(settings_);
    });

    const auto showNames = [this](const Settings& s) {
        const QString a = QString::fromStdString(s.playerA), e = QString::fromStdString(s.playerE);
        progress_->setPlayerNames(a, e);
        progress_->setPractising(s.practiceMistakes);
        nameA_ = a;
        nameE_ = e;
        showTitle();
    };
    showNames(settings_->shown());
    settings_->setSavedListener(showNames);
    // The folder is opened on request, not spelled out: a parent wants the file, not its path. Where
    // the desktop has nothing that opens folders, the path is shown to be copied.
    openFolder_ = new QPushButton(QCoreApplication::translate("ParentsWindow", "Открыть папку с журналом"));
    openFolder_->setToolTip(QCoreApplication::translate(
        "ParentsWindow", "Журнал «journal.csv» открывается в Excel или LibreOffice Calc"));
    connect(openFolder_, &QPushButton::clicked, this, [this, folder] { openFolder(folder); });
    // A teacher's way to every child of a class at once.
    class_ = new QPushButton(QCoreApplication::translate("ParentsWindow", "Класс…"));
    class_->setToolTip(QCoreApplication::translate(
        "ParentsWindow", "Успехи всех детей класса: выберите папку, в которой лежат папки детей"));
    connect(class_, &QPushButton::clicked, this, [this] { openClass(); });
    auto* corner = new QWidget;
    auto* cornerRow = new QHBoxLayout(corner);
    cornerRow->setContentsMargins(0, 0, 0, 0);
    cornerRow->addWidget(class_);
    cornerRow->addWidget(openFolder_);
    pages_->setCornerWidget(corner, Qt::TopRightCorner);
    layout->addWidget(pages_);
    // The page follows the game: a task solved while the window is open shows at once.
    progress_->follow(folder, [] { return std::chrono::floor<std::chrono::days>(localNow()); });
}

QString ParentsWindow::windowTitleFor(const QString& nameA, const QString& nameE, const QString& folder,
                                      const QString& shownFolder) {
    QStringList names;
    for (const QString& name : {nameA, nameE})
        if (const QString isolated = isolatedName(name); !isolated.isEmpty()) names << isolated;
    QString whose = names.join(QCoreApplication::translate("ParentsWindow", " и ", "between two names"));
    const QString folderName =
        isolatedName(shownFolder.isEmpty() ? QFileInfo(folder).fileName() : shownFolder);
    if (whose.isEmpty())
        whose = folderName;
    else if (!shownFolder.isEmpty() && !folderName.isEmpty())
        whose += " (" + folderName + ")";
    // "[*]" in a title is where Qt marks unsaved changes; doubled, it is shown as typed.
    whose.replace("[*]", "[*][*]");
    return whose.isEmpty()
               ? QCoreApplication::translate("ParentsWindow", "Успехи и настройки")
               : QCoreApplication::translate("ParentsWindow", "Успехи и настройки — %1").arg(whose);
}

void ParentsWindow::openFolder(const QString& folder) {
    const QUrl url = QUrl::fromLocalFile(folder);
    if (opener_ ? opener_(url) : QDesktopServices::openUrl(url)) return;
    QMessageBox box(QMessageBox::Information, windowTitle(),
                    QCoreApplication::translate(
                        "ParentsWindow", "На этом компьютере нет программы, которая открывает папки.\n\n"
                                         "Журнал «journal.csv» и настройки «settings.ini» лежат в папке:\n%1")
                        .arg(QDir::toNativeSeparators(folder)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("folderPath"));
    box.setTextFormat(Qt::PlainText); // a folder's name is shown as it is, never as markup
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void ParentsWindow::nameFolder(const QString& name) {
    shownFolder_ = name;
    showTitle();
}

void ParentsWindow::showTitle() {
    setWindowTitle(windowTitleFor(nameA_, nameE_, folder_, shownFolder_));
}

void ParentsWindow::openClass() {
    const QString folder =
        chooseClass_
            ? chooseClass_()
            : QFileDialog::getExistingDirectory(
                  this, QCoreApplication::translate("ParentsWindow", "Папка класса: в ней папки детей"),
                  QFileInfo(folder_).absolutePath());
    if (folder.isEmpty()) return;
    auto* view = new ClassView(folder, std::chrono::floor<std::chrono::days>(localNow()));
    view->setAttribute(Qt::WA_DeleteOnClose);
    showFitted(*view, ClassView::preferredSize);
}

void ParentsWindow::closeEvent(QCloseEvent* event) {
    if (!settings_->unsaved()) return event->accept();
    pages_->setCurrentIndex(1);
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QCoreApplication::translate("ParentsWindow", "Сохранить изменения настроек?"),
                    QMessageBox::NoButton, this);
    QPushButton* save =
        box.addButton(QCoreApplication::translate("ParentsWindow", "Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("ParentsWindow", "Не сохранять"),
                                         QMessageBox::DestructiveRole);
    QPushButton* stay =
        box.addButton(QCoreApplication::translate("ParentsWindow", "Отмена"), QMessageBox::RejectRole);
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
