#include "progress/ParentsWindow.h"

#include "progress/ProgressWindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace stolbik {

ParentsWindow::ParentsWindow(ProgressWindow* progress, QWidget* parent)
    : QWidget(parent), progress_(progress) {
    setWindowTitle("Столбик: для родителей");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    pages_ = new QTabWidget;
    pages_->setDocumentMode(true);
    QFont bigger = pages_->tabBar()->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
    bigger.setBold(true);
    pages_->tabBar()->setFont(bigger);
    pages_->addTab(progress_, "Успехи");
    layout->addWidget(pages_);
}

} // namespace stolbik
