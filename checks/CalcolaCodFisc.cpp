/*
 * A dialog that recomputes a codice fiscale each time an input changes. The constructor builds the
 * fields, layout, tab order and Enter-to-next navigation, then connects every text change and sex
 * toggle to aggiorna. aggiorna checks each input, lists whatever is missing, and otherwise
 * computes the code with CalcoloCodFisc::calcola; a code must be shown before btnUsa is enabled.
 * Typing in the birthplace field refills the completer's model from the birthplace table.
 * precompila may seed the fields from a card, and btnUsaClick copies the code into the field given
 * to impostaDestinazione before accepting.
 */
#include "checks/CalcolaCodFisc.h"

#include "checks/CalcoloCodFisc.h"
#include "checks/ConfrontoCodFisc.h"
#include "checks/Identificativi.h"
#include "checks/LuoghiNascita.h"
#include "shell/Finestre.h"
#include "storage/Orologio.h"
#include "storage/Testo.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCompleter>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

using LuoghiNascita::Tabella;

namespace {
// Builds a line edit with an object name, a length cap and a 300-pixel minimum width.
QLineEdit *campo(QWidget *padre, const QString &nome, int limite)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(nome);
    e->setMaxLength(limite);
    e->setMinimumWidth(300);
    return e;
}
} // namespace

TfrmCalcolaCodFisc::TfrmCalcolaCodFisc(QWidget *parent)
    : DialogoBase(parent, QStringLiteral("TfrmCalcolaCodFisc"), QStringLiteral(" Calcolo del codice fiscale"), false,
                  false)
{
    QLabel *imgLogo = Identificativi::banner(this, QStringLiteral("Codice fiscale"),
                                             QStringLiteral("Calcolo dai dati anagrafici"));
    txtCognome = campo(this, QStringLiteral("txtCognome"), 50);
    txtNome = campo(this, QStringLiteral("txtNome"), 50);
    // The date field drops the 300-pixel minimum that campo set and is fixed at 120 pixels.
    txtDataNascita = campo(this, QStringLiteral("txtDataNascita"), 10);
    txtDataNascita->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    txtDataNascita->setMinimumWidth(0);
    txtDataNascita->setFixedWidth(120);
    optMaschio = new QRadioButton(QStringLiteral("Maschio"), this);
    optMaschio->setObjectName(QStringLiteral("optMaschio"));
    optFemmina = new QRadioButton(QStringLiteral("Femmina"), this);
    optFemmina->setObjectName(QStringLiteral("optFemmina"));
    // The exclusive button group lets at most one sex be checked; neither is checked at first,
    // which aggiorna reports as missing.
    auto *gruppo = new QButtonGroup(this);
    gruppo->addButton(optMaschio);
    gruppo->addButton(optFemmina);
    txtLuogoNascita = campo(this, QStringLiteral("txtLuogoNascita"), 80);
    txtLuogoNascita->setPlaceholderText(QStringLiteral("comune o stato estero"));

    lblCodice = new QLabel(this);
    lblCodice->setObjectName(QStringLiteral("lblCodice"));
    QFont f(QStringLiteral("Courier New"), 20, QFont::Bold);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    lblCodice->setFont(f);
    lblCodice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // One text line plus 6 pixels, so the row keeps its height while the label is empty.
    lblCodice->setMinimumHeight(QFontMetrics(f).height() + 6);
    lblEsito = new QLabel(this);
    lblEsito->setObjectName(QStringLiteral("lblEsito"));
    lblEsito->setWordWrap(true);
    // Room for two lines of the outcome text, so the dialog does not grow when a longer message
    // wraps.
    lblEsito->setMinimumHeight(2 * fontMetrics().height() + 4);

    btnUsa = Finestre::pulsante(this, QStringLiteral("btnUsa"), QStringLiteral("Usa questo codice"));
    btnAnnulla = Finestre::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));

    // Completion from the birthplace table, filled as the user types.
    m_proposte = new QStringListModel(this);
    // Unfiltered mode shows the model exactly as given, since txtLuogoNascitaEdited already fills
    // it with only the matches for the typed text.
    m_completamento = new QCompleter(m_proposte, this);
    m_completamento->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completamento->setMaxVisibleItems(12);
    m_completamento->popup()->setAccessibleName(QStringLiteral("Luoghi di nascita proposti"));
    txtLuogoNascita->setCompleter(m_completamento);

    // Layout: banner, the form, the code, the buttons.
    auto *modulo = new QFormLayout;
    modulo->setLabelAlignment(Qt::AlignRight);
    // Adds a caption whose mnemonic moves focus to w; when a layout l is passed the row holds l
    // but focus still goes to w, as in the sex row, where the caption targets optMaschio.
    auto riga = [&](const QString &didascalia, QWidget *w, QLayout *l = nullptr) {
        auto *t = new QLabel(didascalia, this);
        t->setBuddy(w);
        if (l)
            modulo->addRow(t, l);
        else
            modulo->addRow(t, w);
    };
    riga(QStringLiteral("&Cognome:"), txtCognome);
    riga(QStringLiteral("&Nome:"), txtNome);
    riga(QStringLiteral("&Data di nascita:"), txtDataNascita);
    auto *sesso = new QHBoxLayout;
    sesso->addWidget(optMaschio);
    sesso->addWidget(optFemmina);
    sesso->addStretch();
    riga(QStringLiteral("&Sesso:"), optMaschio, sesso);
    riga(QStringLiteral("&Luogo di nascita:"), txtLuogoNascita);
    auto *titCodice = new QLabel(QStringLiteral("Codice fiscale calcolato:"), this);
    modulo->addRow(titCodice, lblCodice);

    // The banner sits flush with the edges; the inner layout brings its own margins of 18 and 14
    // pixels.
    corpo->setContentsMargins(0, 0, 0, 14);
    corpo->setSpacing(0);
    corpo->addWidget(imgLogo);
    auto *interno = new QVBoxLayout;
    interno->setContentsMargins(18, 14, 18, 0);
    interno->setSpacing(10);
    interno->addLayout(modulo);
    interno->addWidget(lblEsito);
    auto *tasti = new QHBoxLayout;
    tasti->addStretch();
    for (QPushButton *b : {btnUsa, btnAnnulla}) {
        b->setMinimumWidth(130);
        tasti->addWidget(b);
    }
    interno->addLayout(tasti);
    corpo->addLayout(interno);

    // Accessible names: the caption of each field; the code and the
    // outcome are read as their text.
    txtCognome->setAccessibleName(QStringLiteral("Cognome"));
    txtNome->setAccessibleName(QStringLiteral("Nome"));
    txtDataNascita->setAccessibleName(QStringLiteral("Data di nascita"));
    txtDataNascita->setAccessibleDescription(QStringLiteral("Giorno, mese e anno: gg/mm/aaaa."));
    txtLuogoNascita->setAccessibleName(QStringLiteral("Luogo di nascita"));
    txtLuogoNascita->setAccessibleDescription(
        QStringLiteral("Comune italiano o stato estero; le prime lettere propongono un elenco da cui scegliere."));
    btnUsa->setAccessibleDescription(QStringLiteral("Scrive il codice calcolato nella scheda del paziente."));

    // Tab walks the fields in reading order, then to the two buttons.
    QWidget::setTabOrder(txtCognome, txtNome);
    QWidget::setTabOrder(txtNome, txtDataNascita);
    QWidget::setTabOrder(txtDataNascita, optMaschio);
    QWidget::setTabOrder(optMaschio, optFemmina);
    QWidget::setTabOrder(optFemmina, txtLuogoNascita);
    QWidget::setTabOrder(txtLuogoNascita, btnUsa);
    QWidget::setTabOrder(btnUsa, btnAnnulla);

    // Enter in a field moves on to the next one.
    const QList<QWidget *> avanti = {txtCognome, txtNome, txtDataNascita, optMaschio, txtLuogoNascita, btnUsa};
    for (int i = 0; i + 1 < avanti.size(); ++i) {
        if (auto *e = qobject_cast<QLineEdit *>(avanti[i])) {
            QWidget *dopo = avanti[i + 1];
            connect(e, &QLineEdit::returnPressed, dopo, [this, e, dopo] {
                // Enter that picks an entry from the open list stays here.
                if (e == txtLuogoNascita && m_completamento->popup()->isVisible())
                    return;
                // From the date field, Enter goes to Femmina when that option is checked, so focus
                // lands on the selected radio button as Tab would.
                if (dopo == optMaschio && optFemmina->isChecked())
                    optFemmina->setFocus(Qt::TabFocusReason);
                else
                    dopo->setFocus(Qt::TabFocusReason);
            });
        }
    }

    // Every text change recomputes the code and the outcome line.
    for (QLineEdit *e : {txtCognome, txtNome, txtDataNascita, txtLuogoNascita})
        connect(e, &QLineEdit::textChanged, this, &TfrmCalcolaCodFisc::aggiorna);
    // buttonToggled fires for the button turned off as well as the one turned on, so each fires
    // aggiorna.
    connect(gruppo, &QButtonGroup::buttonToggled, this, &TfrmCalcolaCodFisc::aggiorna);
    // textEdited comes only from typing, not from setText, so precompila fills the birthplace
    // without opening the list.
    connect(txtLuogoNascita, &QLineEdit::textEdited, this, &TfrmCalcolaCodFisc::txtLuogoNascitaEdited);
    connect(btnUsa, &QPushButton::clicked, this, &TfrmCalcolaCodFisc::btnUsaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // With empty fields no code is computed, btnUsa starts disabled and the outcome lists all five
    // missing items.
    aggiorna();
}

void TfrmCalcolaCodFisc::showEvent(QShowEvent *e)
{
    DialogoBase::showEvent(e);
    // Focus goes to the surname each time the dialog is shown.
    txtCognome->setFocus();
}

// The name is split by cognomeENome; a readable date is rewritten as dd/MM/yyyy (1-6-1975 becomes
// 01/06/1975), anything else stays as trimmed text; only M or F, after uppercasing, checks a sex
// button.
void TfrmCalcolaCodFisc::precompila(const DatiScheda &d)
{
    const auto [cognome, nome] = CalcoloCodFisc::cognomeENome(d.paziente);
    txtCognome->setText(cognome);
    txtNome->setText(nome);
    const QDate data = CalcoloCodFisc::leggiData(d.dataNasc);
    txtDataNascita->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : Testo::trim(d.dataNasc));
    const QString sesso = Testo::maiuscoloAZ(Testo::trim(d.sesso));
    optMaschio->setChecked(sesso == QLatin1String("M"));
    optFemmina->setChecked(sesso == QLatin1String("F"));
    // The card's town (and province) names one place: show it as the list
    // would; otherwise leave the text for the user to complete.
    if (!Testo::vuotoTrim(d.comuneNasc)) {
        // Uses the town together with the province; when the table returns no place, the trimmed
        // town is left for the user to complete.
        const LuoghiNascita::Luogo *l = Tabella::programma().scegli(d.comuneNasc, d.provNasc);
        txtLuogoNascita->setText(l ? LuoghiNascita::etichetta(*l) : Testo::trim(d.comuneNasc));
    }
    // Runs once more after all fields are set, since setText emits textChanged only for text that
    // actually changed.
    aggiorna();
}

// Blank text means no place; otherwise the table's scegli resolves the text alone, which is the
// label form that precompila and the list write.
const LuoghiNascita::Luogo *TfrmCalcolaCodFisc::luogoScelto() const
{
    if (Testo::vuotoTrim(txtLuogoNascita->text()))
        return nullptr;
    return Tabella::programma().scegli(txtLuogoNascita->text());
}

// Refills the completion model with labels of the places cerca finds for the typed text; an empty
// result hides the popup, otherwise complete() shows it over the new list.
void TfrmCalcolaCodFisc::txtLuogoNascitaEdited(const QString &testo)
{
    QStringList etichette;
    for (const LuoghiNascita::Luogo *l : Tabella::programma().cerca(testo, 60))
        etichette << LuoghiNascita::etichetta(*l);
    m_proposte->setStringList(etichette);
    if (etichette.isEmpty())
        m_completamento->popup()->hide();
    else
        m_completamento->complete();
}

void TfrmCalcolaCodFisc::aggiorna()
{
    // Missing items are collected in form order, so the message names them as the user meets them.
    QStringList mancano;
    if (CalcoloCodFisc::parteCognome(txtCognome->text()).isEmpty())
        mancano << QStringLiteral("il cognome");
    if (CalcoloCodFisc::parteNome(txtNome->text()).isEmpty())
        mancano << QStringLiteral("il nome");
    const QDate data = CalcoloCodFisc::leggiData(txtDataNascita->text());
    // A date is accepted only if leggiData reads it and it does not come after Orologio::oggi().
    if (!data.isValid() || data > Orologio::oggi())
        mancano << QStringLiteral("la data di nascita (gg/mm/aaaa, non futura)");
    const QChar sesso = optMaschio->isChecked() ? u'M' : optFemmina->isChecked() ? u'F' : QChar();
    if (sesso.isNull())
        mancano << QStringLiteral("il sesso");
    const LuoghiNascita::Luogo *luogo = Testo::vuotoTrim(txtLuogoNascita->text()) ? nullptr : luogoScelto();
    if (!luogo)
        mancano << QStringLiteral("il luogo di nascita (un comune o uno stato estero dell'elenco)");

    QString codice;
    if (mancano.isEmpty())
        codice = CalcoloCodFisc::calcola(txtCognome->text(), txtNome->text(), data, sesso, luogo->codice);
    lblCodice->setText(codice);
    // The accessible name says "nessuno" when there is no code, so a screen reader never reads an
    // empty label.
    lblCodice->setAccessibleName(codice.isEmpty() ? QStringLiteral("Codice fiscale calcolato: nessuno")
                                                  : QStringLiteral("Codice fiscale calcolato: ") + codice);
    btnUsa->setEnabled(!codice.isEmpty());
    if (codice.isEmpty()) {
        // ConfrontoCodFisc::elenco joins the missing items; with only the surname missing the line
        // reads "Per calcolare il codice indicare il cognome."
        lblEsito->setText(QStringLiteral("Per calcolare il codice indicare ") + ConfrontoCodFisc::elenco(mancano) + QLatin1Char('.'));
    } else {
        // The same date, sex and place code that went into the code, for
        // ConfrontoCodFisc::contenuto to describe.
        CalcoloCodFisc::Dati d;
        d.data = data;
        d.sesso = sesso;
        d.codiceLuogo = luogo->codice;
        lblEsito->setText(QStringLiteral("Codice per ") + ConfrontoCodFisc::contenuto(d) + QLatin1Char('.'));
    }
}

void TfrmCalcolaCodFisc::btnUsaClick()
{
    // Does nothing when no code is shown; the disabled button normally prevents that click.
    if (lblCodice->text().isEmpty())
        return;
    // Without a destination field the code is written nowhere, but the dialog is still accepted.
    if (m_destinazione)
        m_destinazione->setText(lblCodice->text());
    accept();
}
