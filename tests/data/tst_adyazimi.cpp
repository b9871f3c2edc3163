// SPDX-License-Identifier: GPL-3.0-or-later
// The element names against a Turkish spelling dictionary: the word list of
// Debian's hunspell-tr package (/usr/share/hunspell/tr_TR.dic). A name the
// list does not hold passes when the list has no word one letter away from
// it either (most lanthanides and the heavy elements are not in it); a name
// one letter away from a word of the list is a misspelling ("Gadalinyum",
// "Civa", "Palladyum") unless it is listed below with the reason the card's
// form stands. A listed name that the list holds again fails, so that the
// list stays true.

#include "data/adlar.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QTest>

namespace {

const QString sozlukDosyasi = QStringLiteral("/usr/share/hunspell/tr_TR.dic");

struct Ayrik {
    const char *ad;
    const char *neden;
};

// clang-format off
const Ayrik ayriklar[] = {
    {"Teknesyum", "the list writes teknetyum; the card keeps the program's form, which Turkish chemistry texts use"},
    {"Tulyum", "one letter from tulum, another word; the list has no thulium"},
};
// clang-format on

const Ayrik *ayrik(const QString &ad)
{
    for (const Ayrik &a : ayriklar)
        if (ad == QString::fromUtf8(a.ad))
            return &a;
    return nullptr;
}

QString kucukHarfle(QStringView ad)
{
    return QLocale(QLocale::Turkish).toLower(ad.toString());
}

// True when b is a with one letter changed, added or left out.
bool birHarfFarkli(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    qsizetype bas = 0;
    while (bas < a.size() && a[bas] == b[bas])
        ++bas;
    if (a.size() == b.size())
        return a.mid(bas + 1) == b.mid(bas + 1);
    return a.mid(bas) == b.mid(bas + 1);
}

QSet<QString> sozcukler;
QSet<QString> elementAdlariKucuk;

} // namespace

class TestAdYazimi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void yazim_data();
    void yazim();
};

void TestAdYazimi::initTestCase()
{
    QFile dosya(sozlukDosyasi);
    QVERIFY2(dosya.open(QIODevice::ReadOnly | QIODevice::Text),
             "install the Debian package hunspell-tr (scripts/deps.sh lists it)");
    dosya.readLine(); // the number of entries
    while (!dosya.atEnd()) {
        const QString satir = QString::fromUtf8(dosya.readLine()).trimmed();
        sozcukler.insert(satir.section(QLatin1Char('/'), 0, 0));
    }
    QVERIFY(sozcukler.size() > 100000);
    for (const ElementAdi &e : elementAdlari)
        elementAdlariKucuk.insert(kucukHarfle(QString::fromUtf8(e.Ad.data(), qsizetype(e.Ad.size()))));
}

void TestAdYazimi::yazim_data()
{
    QTest::addColumn<QString>("ad");
    for (const ElementAdi &e : elementAdlari)
        QTest::newRow(e.Sembol.data()) << QString::fromUtf8(e.Ad.data(), qsizetype(e.Ad.size()));
}

void TestAdYazimi::yazim()
{
    QFETCH(QString, ad);
    const QString kucuk = kucukHarfle(ad);
    const Ayrik *a = ayrik(ad);
    if (sozcukler.contains(kucuk)) {
        QVERIFY2(!a, qPrintable(QStringLiteral("listed, but the dictionary holds it now: %1").arg(a ? a->neden : "")));
        return;
    }
    QStringList yakinlar;
    for (const QString &s : std::as_const(sozcukler))
        if (birHarfFarkli(kucuk, s) && !elementAdlariKucuk.contains(s))
            yakinlar << s;
    yakinlar.sort();
    if (a)
        QVERIFY2(!yakinlar.isEmpty(),
                 qPrintable(QStringLiteral("listed, but no longer near a word: %1").arg(a->neden)));
    else
        QVERIFY2(yakinlar.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1 is one letter from %2").arg(kucuk, yakinlar.join(QStringLiteral(", ")))));
}

QTEST_APPLESS_MAIN(TestAdYazimi)
#include "tst_adyazimi.moc"
