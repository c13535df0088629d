// The floor the program's start-up is measured against: a Qt Widgets window that fills the display
// with the screens' green and carries one push button, as the start screen does, and nothing else.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(green);
    window.setAutoFillBackground(true);
    auto* button = new QPushButton(QStringLiteral("ВЫХОД"), &window);
    button->setGeometry(16, 16, 57, 17);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}
