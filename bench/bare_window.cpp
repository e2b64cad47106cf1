// What Qt costs by itself: a window as large as the program's, which shows its argument if it has one.
// The first word of text is dear: it loads the machine's fonts and the libraries that shape them.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1024, 720);
    if (argc > 1) {
        new QLabel(argv[1], &window);
    }
    window.show();
    return QApplication::exec();
}
