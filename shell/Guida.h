#pragma once
// The help screen: callers set the subject and the text and show it modally.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *parent = nullptr);

    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    QToolButton *imgPDF;
    QLabel *lnkWeb;
    QPushButton *btnChiudi;

    void imposta(const QString &titolo, const QString &testo);
    void lnkWebClick();

    // Opens a fresh help screen owned by the caller.
    static void mostra(QWidget *chiamante, const QString &titolo, const QString &testo);
    // The overview help of the main menu.
    static QString testoPanoramica();
};
