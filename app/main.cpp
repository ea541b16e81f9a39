// Tunewell has no start-up procedure of its own: the run time shows the start-up window.
#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");   // libmpv refuses to start under a decimal-comma locale
    return app.exec();
}
