#pragma once
#include "shell/DialogoBase.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAllegaCartella : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);
    QLineEdit *txtFile01;
    QLineEdit *txtFile02;
    QLineEdit *txtFile03;
    QLineEdit *txtDesc01;
    QLineEdit *txtDesc02;
    QLineEdit *txtDesc03;
    QPushButton *btnChiudi;

    // Opens a fresh instance for a card: the caller tag, and the card's six
    // attachment labels (trimmed) in txtFile01..txtDesc03.
    static void apri(QWidget *chiamante, const QString &tag, const std::array<QLabel *, 6> &allegati);
};
