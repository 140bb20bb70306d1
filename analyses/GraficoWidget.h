#pragma once
// The trend chart on screen: drawn by the same code as the printed page;
// the pointer or the arrow keys pick a point, whose details the screen
// shows.
#include "analyses/GraficoAndamento.h"

#include <QWidget>

class GraficoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GraficoWidget(QWidget *parent = nullptr);
    void imposta(const ModelloAndamento::Andamento &andamento);
    int scelto() const { return m_scelto; }
    void scegli(int indice);
    // The layout as last drawn, for the pointer and for tests.
    const GraficoAndamento::Layout &layout() const { return m_layout; }
    static constexpr double puntiTesto = 9;

signals:
    void puntoScelto(int indice);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

private:
    void ricalcola();

    const ModelloAndamento::Andamento *m_andamento = nullptr;
    GraficoAndamento::Layout m_layout;
    int m_scelto = -1;
};
