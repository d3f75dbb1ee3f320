// The smallest Qt 6 Widgets program that maps a window: the floor that
// bench/startup.sh compares the calculators' start-up against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(240, 320);
    window.show();
    return app.exec();
}
