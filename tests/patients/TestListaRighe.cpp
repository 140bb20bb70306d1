// List rules shared by the list screens: sort order, find in list with the
// remembered key, and the chosen line mapped back to its record.
#include "storage/ListaRighe.h"
#include "storage/Cp1252.h"
#include "storage/Testo.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <iterator>

using ListaRighe::TrovaInLista;
using Esito = TrovaInLista::Esito;

class TestListaRighe : public QObject
{
    Q_OBJECT
private slots:
    void ordina();
    void ordinaComeIlConfrontoRigaPerRiga_data();
    void ordinaComeIlConfrontoRigaPerRiga();
    void altriCaratteriPerByteWindows1252_data();
    void altriCaratteriPerByteWindows1252();
    void unPostoPerOgniCarattere();
    void trova_data();
    void trova();
    void trovaCicloConLaStessaChiave();
    void trovaChiaveNuovaRipartedallInizio();
    void trovaListaVuota();
    void rigaScelta();
};

void TestListaRighe::ordina()
{
    // A-Z ignore case; other characters by code ('_' 0x5F sits between
    // upper- and lower-case letters by code, but letters compare lowered);
    // equal lines keep their order.
    QStringList r{"bianchi", "Zeta", "Bianchi", "_x", "abc", "\u00C0ndrea", "1 uno", "ABC"};
    ListaRighe::ordina(r);
    const QStringList atteso{"1 uno", "_x", "abc", "ABC", "bianchi", "Bianchi", "Zeta", "\u00C0ndrea"};
    QCOMPARE(r, atteso);
}

// The sort works on keys taken after the beginning every line shares (as
// far as the lines gathered so far show it); its result must be exactly a
// stable sort by the plain line comparison, with equal lines in their first
// order (told apart by their shared text data). The lines are gathered one
// at a time across many batches, as a list read from an archive is.
void TestListaRighe::ordinaComeIlConfrontoRigaPerRiga_data()
{
    QTest::addColumn<QString>("comune");
    QTest::addColumn<int>("lunghezza");  // of the random part, at most
    QTest::addColumn<bool>("tardi");     // lines sharing less come only at the end
    QTest::newRow("short lines") << QString() << 14 << false;
    QTest::newRow("after Cod. ") << QStringLiteral("Cod. ") << 14 << false;
    QTest::newRow("after Cod. 2014") << QStringLiteral("Cod. 2014") << 14 << false;
    QTest::newRow("lines longer than a key") << QStringLiteral("Rossi Mario") << 70 << false;
    QTest::newRow("shared beginning shortened late") << QStringLiteral("Cod. 2014") << 60 << true;
}

void TestListaRighe::ordinaComeIlConfrontoRigaPerRiga()
{
    QFETCH(QString, comune);
    QFETCH(int, lunghezza);
    QFETCH(bool, tardi);
    // Few letters, so that long lines share long beginnings and keys tie.
    const char16_t lettere[] = u"aAbBzZ_1 \u00E0\u20AC\u0152R\u0150P\u00FF\u2014\uFF21\uFFFD\u0000";
    QRandomGenerator g(7);
    QStringList righe;
    for (int i = 0; i < 3000; ++i) {
        const bool corta = tardi ? i >= 2990 : g.bounded(10) == 0;
        QString r = corta ? comune.left(g.bounded(int(comune.size()) + 1)) : comune;
        const int n = g.bounded(lunghezza);
        const int alfabeto = g.bounded(3) == 0 ? 3 : int(std::size(lettere)) - 1;
        for (int k = 0; k < n; ++k)
            r += QChar(lettere[g.bounded(alfabeto)]);
        righe << r;
    }
    QStringList atteso = righe;
    std::stable_sort(atteso.begin(), atteso.end(),
                     [](const QString &a, const QString &b) { return Testo::confrontaLista(a, b) < 0; });
    ListaRighe::Raccolta raccolta;
    for (int giro = 0; giro < 2; ++giro) { // a gathering taken starts over empty
        for (const QString &r : std::as_const(righe))
            raccolta.aggiungi(r);
        QCOMPARE(raccolta.conta(), righe.size());
        const QStringList ordinate = raccolta.prendi();
        QCOMPARE(ordinate, atteso);
        for (qsizetype i = 0; i < ordinate.size(); ++i)
            QVERIFY2(ordinate[i].constData() == atteso[i].constData(), "equal lines out of their first order");
        QCOMPARE(raccolta.conta(), 0);
    }
    QStringList tutte = righe;
    ListaRighe::ordina(tutte);
    QCOMPARE(tutte, atteso);
}

// "Other characters by their code" is the Windows-1252 byte the files hold:
// the 0x80-0x9F characters come before à-ÿ, and a character outside the
// code page comes after every one of them. Each row is sorted as lines
// with no common beginning and again after a beginning they all share, and
// the plain comparison agrees pair by pair.
void TestListaRighe::altriCaratteriPerByteWindows1252_data()
{
    QTest::addColumn<QStringList>("atteso");
    QTest::newRow("0x80-0x9F before a-grave to y-diaeresis")
        << QStringList{QStringLiteral("z"),      QStringLiteral("\u20AC"), QStringLiteral("\u0160"),
                       QStringLiteral("\u0152"), QStringLiteral("\u2019"), QStringLiteral("\u201C"),
                       QStringLiteral("\u201D"), QStringLiteral("\u2013"), QStringLiteral("\u2014"),
                       QStringLiteral("\u00E0"), QStringLiteral("\u00FF")};
    // U+0152 and U+0052, U+0150 and U+0050 differ only in the high byte.
    QTest::newRow("first characters differing in the high byte only")
        << QStringList{QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("\u0152"), QStringLiteral("\u0150")};
    QTest::newRow("outside the code page: after every byte, by code")
        << QStringList{QStringLiteral("\u00FFx"), QStringLiteral("\u0150"), QStringLiteral("\uFF21"),
                       QStringLiteral("\uFFFD")};
    QTest::newRow("A-Z still folded") << QStringList{QStringLiteral("Euro"), QStringLiteral("euro "),
                                                     QStringLiteral("\u20ACuro"), QStringLiteral("\u00C9uro")};
}

void TestListaRighe::altriCaratteriPerByteWindows1252()
{
    QFETCH(QStringList, atteso);
    for (const QString &inizio : {QString(), QStringLiteral("Cod. 20140312 ")}) {
        QStringList righe;
        for (const QString &r : atteso)
            righe << inizio + r;
        const QStringList ordinate = righe;
        std::reverse(righe.begin(), righe.end());
        ListaRighe::ordina(righe);
        QCOMPARE(righe, ordinate);
        for (qsizetype i = 0; i + 1 < ordinate.size(); ++i) {
            QVERIFY(Testo::confrontaLista(ordinate[i], ordinate[i + 1]) < 0);
            QVERIFY(Testo::confrontaLista(ordinate[i + 1], ordinate[i]) > 0);
        }
    }
}

// Every UTF-16 code has a place of its own within 16 bits, A-Z sharing
// theirs with a-z.
void TestListaRighe::unPostoPerOgniCarattere()
{
    std::vector<bool> preso(0x10000, false);
    int precedente = -1;
    for (int c = 0; c <= 0xFFFF; ++c) {
        const int p = Testo::pesoLista(char16_t(c));
        QVERIFY(p >= 0 && p <= 0xFFFF);
        if (c >= 'A' && c <= 'Z') {
            QCOMPARE(p, c + 32);
            continue;
        }
        QVERIFY2(!preso[size_t(p)], qPrintable(QString::number(c, 16)));
        preso[size_t(p)] = true;
        // Outside the code page, the places follow the codes.
        if (!Cp1252::rappresentabile(QChar(c))) {
            QVERIFY(p > precedente && p >= 0x100);
            precedente = p;
        }
    }
    QCOMPARE(Testo::pesoLista(0xFFFF), 0xFFFF);
}

void TestListaRighe::trova_data()
{
    QTest::addColumn<QStringList>("righe");
    QTest::addColumn<int>("selezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<int>("esito");
    QTest::addColumn<int>("attesa");

    const QStringList r{"Rossi Mario", "Bianchi Anna", "ROSSI Luca", "Verdi"};
    QTest::newRow("first match from the top") << r << 3 << "rossi" << int(Esito::Trovata) << 0;
    QTest::newRow("no selection, first line tested first") << r << -1 << "ROSSI" << int(Esito::Trovata) << 0;
    QTest::newRow("key kept with its blanks") << r << 0 << "i a" << int(Esito::Trovata) << 1;
    QTest::newRow("no match keeps the selection") << r << 2 << "neri" << int(Esito::NessunaRiga) << 2;
    QTest::newRow("no match and no selection selects the first") << r << -1 << "neri" << int(Esito::NessunaRiga) << 0;
    QTest::newRow("empty key matches nothing") << r << 1 << "" << int(Esito::NessunaRiga) << 1;
    QTest::newRow("accented capital is not lowered") << QStringList{"\u00C8 qui", "\u00E8 qui"} << 0 << "\u00E8"
                                                     << int(Esito::Trovata) << 1;
}

void TestListaRighe::trova()
{
    QFETCH(QStringList, righe);
    QFETCH(int, selezione);
    QFETCH(QString, chiave);
    TrovaInLista t;
    QFETCH(int, esito);
    QFETCH(int, attesa);
    const auto r = t.trova(righe, selezione, chiave);
    QCOMPARE(int(r.esito), esito);
    QCOMPARE(r.selezione, attesa);
    QCOMPARE(t.chiave(), Testo::minuscoloAZ(chiave));
}

void TestListaRighe::trovaCicloConLaStessaChiave()
{
    // Pressing again with the same key steps through the matches in a
    // circle; with one matching line the selection stays on it.
    const QStringList r{"Rossi Mario", "Bianchi", "Rossetti", "Verdi", "rossini"};
    TrovaInLista t;
    int sel = -1;
    QList<int> visti;
    for (int i = 0; i < 5; ++i) {
        const auto x = t.trova(r, sel, QStringLiteral("Ross"));
        QCOMPARE(x.esito, Esito::Trovata);
        sel = x.selezione;
        visti << sel;
    }
    QCOMPARE(visti, (QList<int>{0, 2, 4, 0, 2}));

    TrovaInLista u;
    sel = 3;
    for (int i = 0; i < 3; ++i) {
        const auto x = u.trova(r, sel, QStringLiteral("verdi"));
        QCOMPARE(x.esito, Esito::Trovata);
        sel = x.selezione;
        QCOMPARE(sel, 3);
    }
}

void TestListaRighe::trovaChiaveNuovaRipartedallInizio()
{
    const QStringList r{"Anna Rossi", "Bruno", "Carla Rossi", "Dario"};
    TrovaInLista t;
    QCOMPARE(t.trova(r, -1, QStringLiteral("rossi")).selezione, 0);
    QCOMPARE(t.trova(r, 0, QStringLiteral("rossi")).selezione, 2);
    // A different key starts again at the first line, tested first.
    QCOMPARE(t.trova(r, 2, QStringLiteral("a")).selezione, 0);
    // The remembered key is compared after lowering: "A" is the same key.
    QCOMPARE(t.trova(r, 0, QStringLiteral("A")).selezione, 2);
    t.dimentica();
    QCOMPARE(t.trova(r, 2, QStringLiteral("a")).selezione, 0);
}

void TestListaRighe::trovaListaVuota()
{
    TrovaInLista t;
    const auto r = t.trova({}, -1, QStringLiteral("x"));
    QCOMPARE(r.esito, Esito::ListaVuota);
    QCOMPARE(r.selezione, -1);
    QCOMPARE(ListaRighe::testoListaVuota,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestListaRighe::rigaScelta()
{
    ListaRighe::RigaScelta s(QStringLiteral("Rossi   Tel. 1   "));
    QVERIFY(s.corrisponde(QStringLiteral("Rossi   Tel. 1")));
    QVERIFY(s.corrisponde(QStringLiteral("\tRossi   Tel. 1 ")));
    QVERIFY(!s.corrisponde(QStringLiteral("rossi   Tel. 1")));
    QVERIFY(!s.corrisponde(QStringLiteral("Rossi  Tel. 1")));
}

QTEST_MAIN(TestListaRighe)
#include "TestListaRighe.moc"
