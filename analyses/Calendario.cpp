#include "analyses/Calendario.h"

#include "shell/Finestre.h"
#include "storage/Formati.h"
#include "storage/Orologio.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>

TfrmCalendario::TfrmCalendario(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCalendario"), QStringLiteral(" Importazione data"), true, true)
{
    lblCampo001 = new QLabel(QStringLiteral("Importare una data:"), this);
    lblCampo001->setObjectName(QStringLiteral("lblCampo001"));
    QFont f = lblCampo001->font();
    f.setBold(true);
    lblCampo001->setFont(f);

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    calAppuntamenti->setAccessibleName(QStringLiteral("Calendario"));
    // The calendar's own month arrows and day grid are named too.
    const std::pair<const char *, const char *> nomi[] = {{"qt_calendar_prevmonth", "Mese precedente"},
                                                          {"qt_calendar_nextmonth", "Mese successivo"},
                                                          {"qt_calendar_calendarview", "Giorni del mese"}};
    for (const auto &[interno, nome] : nomi)
        if (auto *w = calAppuntamenti->findChild<QWidget *>(QLatin1String(interno)))
            w->setAccessibleName(QString::fromUtf8(nome));
    lblCampo001->setBuddy(calAppuntamenti);

    btnImportaData = Finestre::pulsante(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"));
    btnAnnulla = Finestre::uscita(Finestre::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla")));

    corpo->addWidget(lblCampo001);
    corpo->addWidget(calAppuntamenti);
    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(btnImportaData);
    riga->addWidget(btnAnnulla);
    corpo->addLayout(riga);

    setTabOrder(calAppuntamenti, btnImportaData);
    setTabOrder(btnImportaData, btnAnnulla);

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // Enter (or a double click) on a day imports it.
    connect(calAppuntamenti, &QCalendarWidget::activated, this, &TfrmCalendario::btnImportaDataClick);

    calAppuntamenti->setSelectedDate(Orologio::oggi());
}

bool TfrmCalendario::tagNoto(const QString &tag)
{
    return tag == QLatin1String("analisi_dataref") || tag == QLatin1String("analisi_data");
}

void TfrmCalendario::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    if (!e->spontaneous())
        calAppuntamenti->setFocus();
}

void TfrmCalendario::btnImportaDataClick()
{
    // Unknown tag: nothing happens and the picker stays open.
    const QString tag = lblMemory->text();
    if (!tagNoto(tag))
        return;
    emit dataImportata(tag, Formati::data(calAppuntamenti->selectedDate()));
    accept();
}
