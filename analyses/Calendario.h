#pragma once
// The date picker: a date entry above a month calendar. It opens on the
// date of the field it was called from (today when the field holds none)
// and Import hands the date of the entry as "dd/mm/yyyy" to the field its
// caller tag names. The entry reads what the user types by the one rule of
// DataDigitata; choosing a day in the calendar writes that day into it.
#include "shell/DialogoBase.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCalendario : public DialogoBase
{
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *parent = nullptr);

    QLabel *lblCampo001;
    QLineEdit *txtDataDigitata;
    QLabel *lblAvviso; // why the date typed cannot be imported, in one line
    QCalendarWidget *calAppuntamenti;
    QPushButton *btnImportaData;
    QPushButton *btnAnnulla;

    // Before showing: the text of the calling field and the text of the key
    // that opened the picker. A typed character starts the entry (the user
    // goes on typing); any other key leaves the opening date in it, selected.
    void prepara(const QString &testoCampo, const QString &testoTasto);

    void btnImportaDataClick();
    void setVisible(bool visibile) override;

    // The two tags the picker knows, compared as written (blanks count).
    static bool tagNoto(const QString &tag);

signals:
    // Emitted on Import with a known tag, just before the picker closes.
    void dataImportata(const QString &tag, const QString &data);

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraData(const QDate &d); // the entry and the calendar on d
    void voceModificata(const QString &testo);
    void calendarioCambiato();
    bool sfoglia(int tasto, Qt::KeyboardModifiers modificatori); // Page Up/Down

    bool m_conTasto = false;  // opened by a typed character
    bool m_daVoce = false;    // the calendar follows the entry: leave the entry alone
};
