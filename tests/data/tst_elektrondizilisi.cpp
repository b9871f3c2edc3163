// SPDX-License-Identifier: GPL-3.0-or-later
// The electron configurations of the 118 elements. The expected values come
// from the rules a chemistry student learns, not from the table: the counts
// add up to the atomic number, no subshell holds more than it can, the
// subshells stand in filling order after the noble gas of the period before,
// and each configuration is the plain filling of its electrons or one of the
// measured exceptions listed here with their source.

#include "data/elektrondizilisi.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

QString q(std::string_view metin)
{
    return QString::fromUtf8(metin.data(), static_cast<qsizetype>(metin.size()));
}

const QString ustRakamlar = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");

// The order in which the subshells fill (Madelung's rule: lower n + l first,
// then lower n).
const QStringList dolmaSirasi{"1s", "2s", "2p", "3s", "3p", "4s", "3d", "4p", "5s", "4d",
                              "5p", "6s", "4f", "5d", "6p", "7s", "5f", "6d", "7p"};

// The electrons an s, p, d or f subshell holds at most.
int kapasite(QChar tur)
{
    switch (tur.toLatin1()) {
    case 's': return 2;
    case 'p': return 6;
    case 'd': return 10;
    case 'f': return 14;
    }
    return 0;
}

// The noble gases that close the periods, by atomic number; the core of
// every element of the next period.
struct SoyGaz {
    const char *sembol;
    int atomNo;
};
const SoyGaz soyGazlar[] = {{"He", 2}, {"Ne", 10}, {"Ar", 18}, {"Kr", 36}, {"Xe", 54}, {"Rn", 86}, {"Og", 118}};

// The core the configuration of z begins with: none up to calcium (a student
// writes those in full), then the noble gas that closes the period before z's.
QString beklenenCekirdek(int z)
{
    QString cekirdek;
    for (const SoyGaz &gaz : soyGazlar)
        if (gaz.atomNo < z && z > 20)
            cekirdek = QLatin1String(gaz.sembol);
    return cekirdek;
}

std::optional<int> cekirdekElektronu(const QString &sembol)
{
    for (const SoyGaz &gaz : soyGazlar)
        if (sembol == QLatin1String(gaz.sembol))
            return gaz.atomNo;
    return std::nullopt;
}

struct AltKabuk {
    QString ad; // "3d"
    int sayi;
};

// The subshells of n electrons filled in plain filling order.
QList<AltKabuk> dolum(int n)
{
    QList<AltKabuk> kabuklar;
    for (const QString &ad : dolmaSirasi) {
        if (n == 0)
            break;
        const int sayi = std::min(n, kapasite(ad.at(1)));
        kabuklar.append({ad, sayi});
        n -= sayi;
    }
    return kabuklar;
}

QString ustYazi(int sayi)
{
    QString yazi;
    for (const QChar rakam : QString::number(sayi))
        yazi += ustRakamlar.at(rakam.digitValue());
    return yazi;
}

// The configuration of z if it followed the filling order, written as the
// table writes it.
QString dolmaSirasiylaDizilis(int z)
{
    const QString cekirdek = beklenenCekirdek(z);
    const int icerde = cekirdek.isEmpty() ? 0 : *cekirdekElektronu(cekirdek);
    QStringList parcalar;
    if (!cekirdek.isEmpty())
        parcalar << QLatin1Char('[') + cekirdek + QLatin1Char(']');
    const QList<AltKabuk> kabuklar = dolum(z);
    for (qsizetype i = dolum(icerde).size(); i < kabuklar.size(); ++i)
        parcalar << kabuklar[i].ad + ustYazi(kabuklar[i].sayi);
    return parcalar.join(QLatin1Char(' '));
}

// What is wrong with `dizilis` as the configuration of element z, or an
// empty text if nothing is.
QString dizilisHatasi(int z, const QString &dizilis)
{
    static const QRegularExpression bicim(
        QStringLiteral("^(?:\\[([A-Z][a-z])\\] )?([1-7][spdf][%1]+(?: [1-7][spdf][%1]+)*)$").arg(ustRakamlar));
    const QRegularExpressionMatch m = bicim.match(dizilis);
    if (!m.hasMatch())
        return QStringLiteral("form: \"%1\"").arg(dizilis);
    const QString cekirdek = m.captured(1);
    if (cekirdek != beklenenCekirdek(z))
        return QStringLiteral("core [%1], should be [%2]").arg(cekirdek, beklenenCekirdek(z));
    const int icerde = cekirdek.isEmpty() ? 0 : cekirdekElektronu(cekirdek).value_or(0);
    int toplam = icerde;
    // No subshell stands before the last one of the core, or before one already written.
    qsizetype oncekiSira = dolum(icerde).size() - 1;
    for (const QString &parca : m.captured(2).split(QLatin1Char(' '))) {
        const QString ad = parca.left(2);
        const QString sayiYazisi = parca.mid(2);
        if (sayiYazisi.startsWith(ustRakamlar.at(0)))
            return QStringLiteral("form: count %1 of %2").arg(sayiYazisi, ad);
        int sayi = 0;
        for (const QChar rakam : sayiYazisi)
            sayi = sayi * 10 + static_cast<int>(ustRakamlar.indexOf(rakam));
        if (sayi > kapasite(ad.at(1)))
            return QStringLiteral("%1 holds %2 electrons, at most %3").arg(ad).arg(sayi).arg(kapasite(ad.at(1)));
        const qsizetype sira = dolmaSirasi.indexOf(ad);
        if (sira <= oncekiSira)
            return QStringLiteral("order: %1 out of the filling order").arg(ad);
        oncekiSira = sira;
        toplam += sayi;
    }
    if (toplam != z)
        return QStringLiteral("%1 electrons, should be %2").arg(toplam).arg(z);
    return QString();
}

// The measured ground states that leave the filling order, as NIST's "Ground
// Levels and Ionization Energies for the Neutral Atoms" (Martin, Musgrove,
// Kotochigova, Sansonetti, 2004) gives them, the same as the CRC Handbook of
// Chemistry and Physics, 97th ed., section 1; written in filling order.
struct Istisna {
    int z;
    const char *dizilis;
    const char *kaynak;
};
constexpr const char *NIST = "NIST, ground levels of the neutral atoms";
const Istisna istisnalar[] = {
    {24, "[Ar] 4s¹ 3d⁵", NIST},
    {29, "[Ar] 4s¹ 3d¹⁰", NIST},
    {41, "[Kr] 5s¹ 4d⁴", NIST},
    {42, "[Kr] 5s¹ 4d⁵", NIST},
    {44, "[Kr] 5s¹ 4d⁷", NIST},
    {45, "[Kr] 5s¹ 4d⁸", NIST},
    {46, "[Kr] 4d¹⁰", NIST},
    {47, "[Kr] 5s¹ 4d¹⁰", NIST},
    {57, "[Xe] 6s² 5d¹", NIST},
    {58, "[Xe] 6s² 4f¹ 5d¹", NIST},
    {64, "[Xe] 6s² 4f⁷ 5d¹", NIST},
    {78, "[Xe] 6s¹ 4f¹⁴ 5d⁹", NIST},
    {79, "[Xe] 6s¹ 4f¹⁴ 5d¹⁰", NIST},
    {89, "[Rn] 7s² 6d¹", NIST},
    {90, "[Rn] 7s² 6d²", NIST},
    {91, "[Rn] 7s² 5f² 6d¹", NIST},
    {92, "[Rn] 7s² 5f³ 6d¹", NIST},
    {93, "[Rn] 7s² 5f⁴ 6d¹", NIST},
    {96, "[Rn] 7s² 5f⁷ 6d¹", NIST},
    {103, "[Rn] 7s² 5f¹⁴ 7p¹", "NIST, ground levels of the neutral atoms; T. K. Sato et al., Nature 520, 209 (2015)"},
};

const Istisna *istisnaBul(int z)
{
    for (const Istisna &istisna : istisnalar)
        if (istisna.z == z)
            return &istisna;
    return nullptr;
}

} // namespace

class TestElektronDizilisi : public QObject {
    Q_OBJECT

private slots:
    void hatalarYakalanir_data();
    void hatalarYakalanir();
    void kurallaraUyar_data() { herElement(); }
    void kurallaraUyar();
    void ornekler_data();
    void ornekler();
    void tabloDisindaBos();
    void okunus_data();
    void okunus();
    void herDizilisOkunur_data() { herElement(); }
    void herDizilisOkunur();
    void katmanKurallari_data() { herElement(); }
    void katmanKurallari();
    void katmanOrnekleri_data();
    void katmanOrnekleri();
    void kutularHundVePauli_data() { herElement(); }
    void kutularHundVePauli();
    void kutuOrnekleri_data();
    void kutuOrnekleri();
    void tahminiDizilisler();

private:
    static void herElement();
};

void TestElektronDizilisi::herElement()
{
    QTest::addColumn<int>("z");
    for (int z = 1; z <= 118; ++z)
        QTest::addRow("%d", z) << z;
}

// The checks below catch each kind of slip: a wrong form, core, count,
// capacity or order.
void TestElektronDizilisi::hatalarYakalanir_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("dizilis");
    QTest::addColumn<QString>("hata"); // how the error report begins

    QTest::newRow("capital S, a term symbol") << 1 << "1S¹"
                                              << "form";
    QTest::newRow("counts on the line") << 3 << "1s22s1"
                                        << "form";
    QTest::newRow("no blank") << 3 << "1s²2s¹"
                              << "form";
    QTest::newRow("two blanks") << 26 << "[Ar]  4s² 3d⁶"
                                << "form";
    QTest::newRow("trailing blank") << 26 << "[Ar] 4s² 3d⁶ "
                                    << "form";
    QTest::newRow("empty") << 26 << ""
                           << "form";
    QTest::newRow("count of zero") << 46 << "[Kr] 5s⁰ 4d¹⁰"
                                   << "form";
    QTest::newRow("core before argon") << 11 << "[Ne] 3s¹"
                                       << "core";
    QTest::newRow("core for calcium") << 20 << "[Ar] 4s²"
                                      << "core";
    QTest::newRow("no core after calcium") << 21 << "1s² 2s² 2p⁶ 3s² 3p⁶ 4s² 3d¹"
                                           << "core";
    QTest::newRow("core of another period") << 37 << "[Ar] 4s² 3d¹⁰ 4p⁶ 5s¹"
                                            << "core";
    QTest::newRow("s over capacity") << 26 << "[Ar] 4s³ 3d⁵"
                                     << "4s holds";
    QTest::newRow("f over capacity") << 71 << "[Xe] 6s¹ 4f¹⁵ 5d¹"
                                     << "4f holds";
    QTest::newRow("occupancy order") << 26 << "[Ar] 3d⁶ 4s²"
                                     << "order";
    QTest::newRow("inside the core") << 26 << "[Ar] 3p¹ 4s² 3d⁵"
                                     << "order";
    QTest::newRow("one electron short") << 26 << "[Ar] 4s² 3d⁵"
                                        << "25 electrons";
    QTest::newRow("one electron over") << 8 << "1s² 2s² 2p⁵"
                                       << "9 electrons";
    QTest::newRow("right") << 26 << "[Ar] 4s² 3d⁶"
                           << "";
}

void TestElektronDizilisi::hatalarYakalanir()
{
    QFETCH(int, z);
    QFETCH(QString, dizilis);
    QFETCH(QString, hata);
    const QString bulunan = dizilisHatasi(z, dizilis);
    QVERIFY2(hata.isEmpty() ? bulunan.isEmpty() : bulunan.startsWith(hata), qPrintable(bulunan));
}

// Every configuration has the form, core, counts and order above, and is
// either the plain filling of its electrons or a listed exception.
void TestElektronDizilisi::kurallaraUyar()
{
    QFETCH(int, z);
    const QString dizilis = q(elektronDizilisi(z));
    const QString hata = dizilisHatasi(z, dizilis);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));

    const QString dolmaSirasiyla = dolmaSirasiylaDizilis(z);
    if (const Istisna *istisna = istisnaBul(z)) {
        QVERIFY2(q(istisna->dizilis) != dolmaSirasiyla, "the exception list holds a plain filling");
        QVERIFY2(dizilis == q(istisna->dizilis),
                 qPrintable(QStringLiteral("\"%1\", %2 gives \"%3\"").arg(dizilis, istisna->kaynak, istisna->dizilis)));
    } else {
        QCOMPARE(dizilis, dolmaSirasiyla);
    }
}

// The forms the textbooks print, for some elements written out whole.
void TestElektronDizilisi::ornekler_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("dizilis");
    QTest::newRow("H") << 1 << "1s¹";
    QTest::newRow("Na") << 11 << "1s² 2s² 2p⁶ 3s¹";
    QTest::newRow("Ar") << 18 << "1s² 2s² 2p⁶ 3s² 3p⁶";
    QTest::newRow("K") << 19 << "1s² 2s² 2p⁶ 3s² 3p⁶ 4s¹";
    QTest::newRow("Ca") << 20 << "1s² 2s² 2p⁶ 3s² 3p⁶ 4s²";
    QTest::newRow("Sc") << 21 << "[Ar] 4s² 3d¹";
    QTest::newRow("Fe") << 26 << "[Ar] 4s² 3d⁶";
    QTest::newRow("Kr") << 36 << "[Ar] 4s² 3d¹⁰ 4p⁶";
    QTest::newRow("Pb") << 82 << "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p²";
    QTest::newRow("Ds, 6d8 7s2 predicted") << 110 << "[Rn] 7s² 5f¹⁴ 6d⁸";
    QTest::newRow("Rg, 6d9 7s2 predicted") << 111 << "[Rn] 7s² 5f¹⁴ 6d⁹";
    QTest::newRow("Og") << 118 << "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p⁶";
}

void TestElektronDizilisi::ornekler()
{
    QFETCH(int, z);
    QFETCH(QString, dizilis);
    QCOMPARE(q(elektronDizilisi(z)), dizilis);
}

void TestElektronDizilisi::tabloDisindaBos()
{
    for (const int z : {-1, 0, 119, 1000})
        QVERIFY2(elektronDizilisi(z).empty(), qPrintable(QString::number(z)));
}

// A speech synthesiser reads each subshell with its count in plain digits,
// and the core as the element it stands for.
void TestElektronDizilisi::okunus_data()
{
    QTest::addColumn<QString>("dizilis");
    QTest::addColumn<QString>("okunus");
    QTest::newRow("no core") << "1s² 2s¹"
                             << "1s 2, 2s 1";
    QTest::newRow("argon core") << "[Ar] 4s² 3d⁶"
                                << "Argon dizilişi, 4s 2, 3d 6";
    QTest::newRow("two-digit counts") << "[Xe] 6s² 4f¹⁴ 5d¹⁰ 6p²"
                                      << "Ksenon dizilişi, 6s 2, 4f 14, 5d 10, 6p 2";
    QTest::newRow("core and one subshell") << "[Kr] 4d¹⁰"
                                           << "Kripton dizilişi, 4d 10";
    QTest::newRow("radon core") << "[Rn] 7s² 5f¹⁴ 7p¹"
                                << "Radon dizilişi, 7s 2, 5f 14, 7p 1";
    QTest::newRow("empty") << ""
                           << "";
}

void TestElektronDizilisi::okunus()
{
    QFETCH(QString, dizilis);
    QFETCH(QString, okunus);
    QCOMPARE(q(dizilisOkunusu(dizilis.toStdString())), okunus);
}

// Every configuration's spoken form has no raised digit and no bracket left,
// and as many electrons as the atom.
void TestElektronDizilisi::herDizilisOkunur()
{
    QFETCH(int, z);
    const QString okunus = q(dizilisOkunusu(elektronDizilisi(z)));
    static const QRegularExpression ogeler(QStringLiteral("^(?:(Argon|Kripton|Ksenon|Radon) dizilişi, )?"
                                                          "([1-7][spdf] \\d+(?:, [1-7][spdf] \\d+)*)$"));
    const QRegularExpressionMatch m = ogeler.match(okunus);
    QVERIFY2(m.hasMatch(), qPrintable(okunus));
    static const QList<std::pair<QString, int>> cekirdekAdlari{
        {"Argon", 18}, {"Kripton", 36}, {"Ksenon", 54}, {"Radon", 86}};
    int toplam = 0;
    for (const auto &[ad, elektron] : cekirdekAdlari)
        if (m.captured(1) == ad)
            toplam = elektron;
    for (const QString &parca : m.captured(2).split(QStringLiteral(", ")))
        toplam += parca.mid(3).toInt();
    QCOMPARE(toplam, z);
}

// The shells hold all the atom's electrons, shell n at most 2n², and no shell
// inside the outermost is empty.
void TestElektronDizilisi::katmanKurallari()
{
    QFETCH(int, z);
    const std::vector<int> katmanlar = katmanDizilimi(z);
    QVERIFY(!katmanlar.empty());
    int toplam = 0;
    for (std::size_t i = 0; i < katmanlar.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        QVERIFY2(katmanlar[i] > 0, qPrintable(QStringLiteral("shell %1 empty").arg(n)));
        QVERIFY2(katmanlar[i] <= 2 * n * n, qPrintable(QStringLiteral("shell %1 holds %2").arg(n).arg(katmanlar[i])));
        toplam += katmanlar[i];
    }
    QCOMPARE(toplam, z);
}

// The shell distributions a textbook prints, as the card shows them.
void TestElektronDizilisi::katmanOrnekleri_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("metin");
    QTest::newRow("H") << 1 << "1";
    QTest::newRow("Na") << 11 << "2, 8, 1";
    QTest::newRow("Ca, 4s before 3d") << 20 << "2, 8, 8, 2";
    QTest::newRow("Fe") << 26 << "2, 8, 14, 2";
    QTest::newRow("Cr, 4s¹ 3d⁵") << 24 << "2, 8, 13, 1";
    QTest::newRow("Cu, 4s¹ 3d¹⁰") << 29 << "2, 8, 18, 1";
    QTest::newRow("Pd, no fifth shell") << 46 << "2, 8, 18, 18";
    QTest::newRow("Og") << 118 << "2, 8, 18, 32, 32, 18, 8";
    QTest::newRow("outside the table") << 119 << "";
}

void TestElektronDizilisi::katmanOrnekleri()
{
    QFETCH(int, z);
    QFETCH(QString, metin);
    QCOMPARE(q(katmanDizilimiMetni(z)), metin);
}

// Every subshell of every element: its boxes hold its electrons, at most two
// a box (Pauli), and no box has a pair while another of them is empty (Hund).
void TestElektronDizilisi::kutularHundVePauli()
{
    QFETCH(int, z);
    int toplam = 0;
    for (const AltKatman &altKatman : altKatmanlar(z)) {
        const std::vector<int> kutular = orbitalKutulari(altKatman);
        const QByteArray ad = QByteArray::number(altKatman.katman) + altKatman.tur;
        QCOMPARE(int(kutular.size()), QString("spdf").indexOf(QLatin1Char(altKatman.tur)) * 2 + 1);
        int elektron = 0;
        for (const int kutu : kutular) {
            QVERIFY2(kutu >= 0 && kutu <= 2, ad.constData());
            elektron += kutu;
        }
        QVERIFY2(elektron == altKatman.elektron, ad.constData());
        const bool ciftVar = std::count(kutular.begin(), kutular.end(), 2) > 0;
        const bool bosVar = std::count(kutular.begin(), kutular.end(), 0) > 0;
        QVERIFY2(!(ciftVar && bosVar), ad.constData());
        toplam += elektron;
    }
    QCOMPARE(toplam, z);
}

// How many boxes hold one arrow and how many a pair, as a student draws them.
void TestElektronDizilisi::kutuOrnekleri_data()
{
    QTest::addColumn<QChar>("tur");
    QTest::addColumn<int>("elektron");
    QTest::addColumn<int>("tek");
    QTest::addColumn<int>("cift");
    QTest::newRow("1s¹") << QChar('s') << 1 << 1 << 0;
    QTest::newRow("1s²") << QChar('s') << 2 << 0 << 1;
    QTest::newRow("2p³, three alone") << QChar('p') << 3 << 3 << 0;
    QTest::newRow("2p⁴") << QChar('p') << 4 << 2 << 1;
    QTest::newRow("3d⁵, half filled") << QChar('d') << 5 << 5 << 0;
    QTest::newRow("3d⁶") << QChar('d') << 6 << 4 << 1;
    QTest::newRow("3d¹⁰") << QChar('d') << 10 << 0 << 5;
    QTest::newRow("4f⁷") << QChar('f') << 7 << 7 << 0;
    QTest::newRow("4f¹⁴") << QChar('f') << 14 << 0 << 7;
    QTest::newRow("5s⁰, empty") << QChar('s') << 0 << 0 << 0;
}

void TestElektronDizilisi::kutuOrnekleri()
{
    QFETCH(QChar, tur);
    QFETCH(int, elektron);
    QFETCH(int, tek);
    QFETCH(int, cift);
    const std::vector<int> kutular = orbitalKutulari({3, tur.toLatin1(), elektron});
    QCOMPARE(int(std::count(kutular.begin(), kutular.end(), 1)), tek);
    QCOMPARE(int(std::count(kutular.begin(), kutular.end(), 2)), cift);
    // Hund: the single arrows fill the boxes from the left.
    QVERIFY(std::is_sorted(kutular.begin(), kutular.end(), std::greater<int>()));
}

// Only the configurations of 104 to 118 were never measured.
void TestElektronDizilisi::tahminiDizilisler()
{
    QVERIFY(!dizilisTahmini(1));
    QVERIFY(!dizilisTahmini(103));
    QVERIFY(dizilisTahmini(104));
    QVERIFY(dizilisTahmini(118));
    QVERIFY(!dizilisTahmini(119));
}

QTEST_APPLESS_MAIN(TestElektronDizilisi)
#include "tst_elektrondizilisi.moc"
