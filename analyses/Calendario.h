#pragma once
// The date picker: a month calendar opening on today; Import hands the
// chosen date as "dd/mm/yyyy" to the field its caller tag names.
#include "shell/DialogoBase.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

class TfrmCalendario : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *parent = nullptr);

    QLabel *lblCampo001;
    QCalendarWidget *calAppuntamenti;
    QPushButton *btnImportaData;
    QPushButton *btnAnnulla;

    void btnImportaDataClick();

    // The two tags the picker knows, compared as written (blanks count).
    static bool tagNoto(const QString &tag);

signals:
    // Emitted on Import with a known tag, just before the picker closes.
    void dataImportata(const QString &tag, const QString &data);

protected:
    void showEvent(QShowEvent *e) override;
};
