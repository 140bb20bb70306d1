// The floor of the start-up benchmark: the smallest Qt program with a
// dialog like the login, a label and an edit, and nothing else.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog d;
    auto *v = new QVBoxLayout(&d);
    v->addWidget(new QLabel(QStringLiteral("Password"), &d));
    auto *e = new QLineEdit(&d);
    e->setEchoMode(QLineEdit::Password);
    v->addWidget(e);
    d.show();
    return app.exec();
}
