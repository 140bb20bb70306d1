#pragma once
// Link texts: underlined Tahoma 14 in dark blue, orange only while the mouse
// button is held down on the link or on its icon.
#include <QLabel>

class QAbstractButton;

class Collegamento : public QLabel
{
    Q_OBJECT
public:
    Collegamento(const QString &nome, const QString &testo, QWidget *padre);
    // The icon beside the link colours the link in the same way.
    void abbinaIcona(QAbstractButton *icona);
    static const QColor bluScuro;
    static const QColor arancio;
    QColor colore() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void colora(const QColor &c);
};
