// The birthplace table and the comparison of a code with a patient card.
#include "checks/ConfrontoCodFisc.h"
#include "checks/LuoghiNascita.h"

#include <QTest>

using LuoghiNascita::Luogo;
using LuoghiNascita::Tabella;
using ConfrontoCodFisc::Stato;
// Registers Stato so it can be a data column read back by QFETCH.
Q_DECLARE_METATYPE(ConfrontoCodFisc::Stato)

namespace {
// A fixed today is passed to descrizioneCodice and confronta, so the way two-digit years are read
// gives the same results on any run.
const QDate oggi(2026, 12, 1);

// The labels are kept in the order the table returned them, so each comparison checks content and
// order at once.
QStringList etichette(const QList<const Luogo *> &l)
{
    QStringList r;
    for (const Luogo *x : l)
        r << LuoghiNascita::etichetta(*x);
    return r;
}
} // namespace

class TestLuoghiNascita : public QObject
{
    Q_OBJECT
private slots:
    void lettaSoloAllaPrimaRichiesta();
    void perCodice_data();
    void perCodice();
    void perNome();
    void cerca();
    void scegli_data();
    void scegli();
    void righeMalformate();
    void descrizioneCodice_data();
    void descrizioneCodice();
    void confronta_data();
    void confronta();
};

void TestLuoghiNascita::lettaSoloAllaPrimaRichiesta()
{
    // QtTest runs slots in declaration order, so this must stay first. After any lookup the table
    // stays read and letta() would already be true.
    QVERIFY(!Tabella::letta());
    const Tabella &t = Tabella::programma();
    QVERIFY(Tabella::letta());
    // Later calls return the same object, not a new table.
    QCOMPARE(&Tabella::programma(), &t);
    QVERIFY(t.luoghi().size() > 13000);
}

void TestLuoghiNascita::perCodice_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("etichetta");
    QTest::newRow("comune con accento") << "D704" << "Forlì (FC)";
    QTest::newRow("stato estero") << "Z110" << "Francia (stato estero)";
    QTest::newRow("codice minuscolo") << "z110" << "Francia (stato estero)";
    // D703 also belongs to the suppressed Forlì (CB). perCodice returns the existing place for it.
    QTest::newRow("codice passato a un altro comune: vale quello esistente") << "D703" << "Forlì del Sannio (IS)";
    QTest::newRow("comune soppresso") << "B320" << "Ca' d'Andrea (CR, soppresso)";
    QTest::newRow("apostrofo interno") << "A029" << "Aci Sant'Antonio (CT)";
    // An unknown code gives a null pointer, which perCodice maps to an empty string.
    QTest::newRow("sconosciuto") << "Z999" << "";
}

void TestLuoghiNascita::perCodice()
{
    QFETCH(QString, codice);
    QFETCH(QString, etichetta);
    const Luogo *l = Tabella::programma().perCodice(codice);
    QCOMPARE(l ? LuoghiNascita::etichetta(*l) : QString(), etichetta);
}

void TestLuoghiNascita::perNome()
{
    const Tabella &t = Tabella::programma();
    // Accents, apostrophes, case and blanks aside; existing places first.
    for (const QString &n : {QStringLiteral("Forlì"), QStringLiteral("FORLI'"), QStringLiteral(" forli ")})
        QCOMPARE(etichette(t.perNome(n)), (QStringList{QStringLiteral("Forlì (FC)"),
                                                       QStringLiteral("Forlì (CB, soppresso)")}));
    // The second argument narrows the result by province, and the case does not matter.
    QCOMPARE(etichette(t.perNome(QStringLiteral("Forlì"), QStringLiteral("cb"))),
             QStringList{QStringLiteral("Forlì (CB, soppresso)")});
    // Blanks in the query match the hyphens of the name.
    QCOMPARE(etichette(t.perNome(QStringLiteral("Rhemes Notre Dame"))),
             QStringList{QStringLiteral("Rhemes-Notre-Dame (AO)")});
    // A name not in the table gives an empty list.
    QVERIFY(t.perNome(QStringLiteral("Parigi")).isEmpty());
}

void TestLuoghiNascita::cerca()
{
    const Tabella &t = Tabella::programma();
    const QStringList r = etichette(t.cerca(QStringLiteral("forl"), 50));
    QCOMPARE(r.first(), QStringLiteral("Forlì (FC)"));
    QVERIFY(r.contains(QStringLiteral("Forlimpopoli (FC)")));
    QCOMPARE(r.last(), QStringLiteral("Forlì (CB, soppresso)")); // no longer existing last
    // The second argument caps the number of results: a one-letter query matches many places but
    // returns exactly 7.
    QCOMPARE(t.cerca(QStringLiteral("a"), 7).size(), 7);
    // A query made only of ignored characters matches nothing.
    QVERIFY(t.cerca(QStringLiteral("'- "), 7).isEmpty());
    QCOMPARE(etichette(t.cerca(QStringLiteral("stati un"), 5)).first(), QStringLiteral("Stati Uniti d'America (stato estero)"));
}

void TestLuoghiNascita::scegli_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("provincia");
    QTest::addColumn<QString>("codice");
    QTest::newRow("etichetta") << "Forlì (FC)" << "" << "D704";
    QTest::newRow("etichetta di un soppresso") << "Forlì (CB, soppresso)" << "" << "D703";
    QTest::newRow("etichetta di uno stato") << "Francia (stato estero)" << "" << "Z110";
    QTest::newRow("codice") << "z110" << "" << "Z110";
    // Forlì names one existing place and one suppressed place; the single existing one is chosen.
    QTest::newRow("nome con un solo luogo esistente") << "forli'" << "" << "D704";
    QTest::newRow("nome e provincia") << "Forlì" << "CB" << "D703";
    // No Forlì is in FO, so the province is ignored and the name alone decides.
    QTest::newRow("provincia di prima del cambio: vale il nome") << "Forlì" << "FO" << "D704";
    // Several existing places, or only suppressed places when more than one matches, are
    // ambiguous, and scegli returns null.
    QTest::newRow("nome di più luoghi esistenti") << "Peglio" << "" << "";
    QTest::newRow("nome di soli luoghi soppressi, più d'uno") << "Abbadia" << "" << "";
    QTest::newRow("sconosciuto") << "Parigi" << "EE" << "";
    QTest::newRow("vuoto") << "" << "" << "";
}

void TestLuoghiNascita::scegli()
{
    QFETCH(QString, testo);
    QFETCH(QString, provincia);
    QFETCH(QString, codice);
    // A null result stands for no single choice and is compared as an empty code.
    const Luogo *l = Tabella::programma().scegli(testo, provincia);
    QCOMPARE(l ? l->codice : QString(), codice);
}

void TestLuoghiNascita::righeMalformate()
{
    // The broken line, the line with an empty name and the blank line are all skipped. Only one of
    // the two Z110 Francia lines survives, which leaves 2 places.
    const Tabella t = Tabella::daTesto(QByteArrayLiteral("D704 FC 1 Forl\xc3\xac\n"
                                                         "broken line\n"
                                                         "Z110 EE 2 Francia\n"
                                                         "Z110 EE 1 \n"
                                                         "\n"
                                                         "Z110 EE 1 Francia"));
    QCOMPARE(t.luoghi().size(), 2);
    QCOMPARE(t.luoghi()[0].nome, QStringLiteral("Forlì"));
    QVERIFY(t.luoghi()[1].estero());
}

void TestLuoghiNascita::descrizioneCodice_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("atteso");
    // Day 52 is read as 52 − 40 = 12, and sesso femminile; month letter H gives 06.
    QTest::newRow("comune") << "DNGNMR68H52D704G"
                            << "Il codice fiscale indica nascita il 12/06/1968 a Forlì (FC, D704), sesso femminile.";
    QTest::newRow("stato estero, minuscolo") << "rssmra68h12z110b"
                                             << "Il codice fiscale indica nascita il 12/06/1968 in Francia (stato "
                                                "estero, Z110), sesso maschile.";
    // The letters in digit positions are read as digits, and the message adds the code without
    // omocodia, with its last character recomputed: B instead of K.
    QTest::newRow("omocodia") << "RSSMRASUH12Z110K"
                              << "Il codice fiscale indica nascita il 12/06/1968 in Francia (stato estero, Z110), "
                                 "sesso maschile. Alcune cifre sono scritte come lettere (omocodia); senza omocodia il "
                                 "codice è RSSMRA68H12Z110B.";
    QTest::newRow("luogo sconosciuto") << "RSSMRA68H12Z999Y"
                                       << "Il codice fiscale indica nascita il 12/06/1968 nel luogo di codice Z999, "
                                          "che non è nell'elenco, sesso maschile.";
    // A wrong last character or a 15-character code gives an empty description.
    QTest::newRow("errato") << "RSSMRA68H12Z110C" << "";
    QTest::newRow("incompleto") << "RSSMRA68H12Z110" << "";
}

void TestLuoghiNascita::descrizioneCodice()
{
    QFETCH(QString, codice);
    QFETCH(QString, atteso);
    QCOMPARE(ConfrontoCodFisc::descrizioneCodice(codice, oggi), atteso);
}

void TestLuoghiNascita::confronta_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("comune");
    QTest::addColumn<QString>("prov");
    QTest::addColumn<QString>("sesso");
    QTest::addColumn<Stato>("stato");
    QTest::addColumn<QString>("descrizione");
    const QString francia = QStringLiteral("Il codice fiscale indica nascita il 12/06/1968 in Francia (stato estero, "
                                           "Z110), sesso maschile");
    const QString forli = QStringLiteral("Il codice fiscale indica nascita il 12/06/1968 a Forlì (FC, D704), sesso "
                                         "femminile");
    // A foreign birthplace is not compared with the card's town, so only the year differs and is
    // reported.
    QTest::newRow("data diversa, città estera non giudicata")
        << "RSSMRA68H12Z110B" << "12/06/1969" << "Parigi" << "EE" << "M" << Stato::Discorda
        << francia + ": la scheda indica 12/06/1969.";
    QTest::newRow("tutto concorda") << "DNGNMR68H52D704G" << "12/06/1968" << "Forlì" << "FC" << "F"
                                    << Stato::Concorda
                                    << forli + ": concorda con data di nascita, sesso e luogo di nascita della scheda.";
    // A date written with dashes and blanks, FORLI', the province FO of before the change and a
    // lower-case sex all still concord.
    QTest::newRow("scritto a mano, provincia vecchia, sesso minuscolo")
        << "dngnmr68h52d704g" << " 12-6-1968 " << "FORLI'" << "FO" << "f" << Stato::Concorda
        << forli + ": concorda con data di nascita, sesso e luogo di nascita della scheda.";
    QTest::newRow("sesso e luogo diversi") << "DNGNMR68H52D704G" << "12/06/1968" << "Roma" << "RM" << "M"
                                           << Stato::Discorda
                                           << forli + ": la scheda indica sesso maschile, luogo Roma (RM).";
    // With an empty place and sex, only the date is compared, and the message lists just that.
    QTest::newRow("omocodia") << "DNGNMRSUH52D704P" << "12/06/1968" << "" << "" << ""
                              << Stato::Concorda << forli + ": concorda con data di nascita della scheda.";
    // The two-digit year is read in the century of the card's date: 25 becomes 1925 and matches.
    QTest::newRow("anno a due cifre di un altro secolo")
        << "BNCLSU25A41H501S" << "01/01/1925" << "Roma" << "" << "F" << Stato::Concorda
        << "Il codice fiscale indica nascita il 01/01/1925 a Roma (RM, H501), sesso femminile: concorda con data di "
           "nascita, sesso e luogo di nascita della scheda.";
    // Here 26 becomes 1926 against a card showing 1925, so the result is Discorda.
    QTest::newRow("anno detto nel secolo della scheda")
        << "BNCLSU26A41H501T" << "01/01/1925" << "" << "" << "" << Stato::Discorda
        << "Il codice fiscale indica nascita il 01/01/1926 a Roma (RM, H501), sesso femminile: la scheda indica "
           "01/01/1925.";
    // An unreadable date and an unknown sex leave nothing to compare, which gives Nessuno while
    // the code is still described.
    QTest::newRow("scheda senza dati") << "RSSMRA68H12Z110B" << "giugno" << "" << "" << "X" << Stato::Nessuno
                                       << francia + ": la scheda non ha dati di nascita da confrontare.";
    QTest::newRow("nessun codice") << "  " << "12/06/1968" << "" << "" << "M" << Stato::Nessuno
                                   << "Nessun codice fiscale da confrontare con la scheda.";
    // A code that fails the check gives NonValido and no comparison.
    QTest::newRow("codice errato") << "RSSMRA68H12Z110C" << "12/06/1968" << "" << "" << "M" << Stato::NonValido
                                   << "Il codice fiscale non è completo o non è valido: nessun confronto con la "
                                      "scheda.";
}

void TestLuoghiNascita::confronta()
{
    QFETCH(QString, codice);
    QFETCH(QString, data);
    QFETCH(QString, comune);
    QFETCH(QString, prov);
    QFETCH(QString, sesso);
    QFETCH(Stato, stato);
    QFETCH(QString, descrizione);
    // The card fields are passed as a braced list in the order data, comune, prov, sesso, so this
    // order must match the one the structure expects.
    const ConfrontoCodFisc::Esito e = ConfrontoCodFisc::confronta(codice, {data, comune, prov, sesso}, oggi);
    QCOMPARE(e.descrizione, descrizione);
    QCOMPARE(e.stato, stato);
}

// No widgets are used here, so QTEST_APPLESS_MAIN runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestLuoghiNascita)
#include "TestLuoghiNascita.moc"
