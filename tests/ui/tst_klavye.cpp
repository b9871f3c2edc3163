// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard: the cursor's moves, Tab, typing to find
// an element, Return and Space, the cursor's mark, and what assistive
// technology is told as the cursor moves, as a search ends and as a key
// reads out a period or a group.

#include "fixture.h"

#include "data/hucreler.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/cellbutton.h"
#include "ui/controls/choicebutton.h"
#include "ui/controls/gifanimator.h"
#include "ui/controls/klavyeimleci.h"
#include "ui/controls/okuyucutuslari.h"
#include "ui/controls/roundbutton.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/hucreler.h"
#include "ui/sabitu.h"

#include <QAccessible>
#include <QTest>

#include <cmath>

class TestKlavye : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void baslangic();
    void oklar_data();
    void oklar();
    void yazarakBulma_data();
    void yazarakBulma();
    void duraklamaYeniArama();
    void zatenSozleri_data();
    void zatenSozleri();
    void aramaSozleri_data();
    void aramaSozleri();
    void sekme_data();
    void sekme();
    void tiklama_data();
    void tiklama();
    void odakHucrelereGecmez();

    void isaretKarsitligi_data();
    void isaretKarsitligi();
    void fareIsaretiGizler();

    void odakBildirimi_data();
    void odakBildirimi();
    void gecisSozleri_data();
    void gecisSozleri();
    void yerindeSozleri_data();
    void yerindeSozleri();
    void odakDurumlari();
    void okuyucuKomutlari_data();
    void okuyucuKomutlari();
    void okumaTuslari_data();
    void okumaTuslari();
    void neredeyim_data();
    void neredeyim();

private:
    QImage ilkGorunum; // before any key
};

namespace {

// The last control that assistive technology was told has the focus. (Under
// the offscreen platform Qt hands accessibility events to no one, so the
// cursor's own signal for each such event is followed.)
QObject *sonOdak = nullptr;

// A target by what it shows: an element symbol, a header caption (the three
// 8B headers as "8B/8", "8B/9" and "8B/10", by column), a period label
// ("4.Periyot"), "Kapat" or "Logo".
QWidget *hedef(const QString &ad)
{
    if (ad == "Kapat")
        return cetvelf->RoundButton1;
    if (ad == "Logo")
        return cetvelf->RxGIFAnimator1;
    for (int sutun = 1; sutun <= 18; ++sutun) {
        const QString yazi = cetvelf->grupBasligi(sutun)->text();
        if (ad == yazi || ad == yazi + "/" + QString::number(sutun))
            return cetvelf->grupBasligi(sutun);
    }
    for (int periyot = 1; periyot <= 7; ++periyot)
        if (cetvelf->periyotEtiketi(periyot)->text().trimmed() == ad)
            return cetvelf->periyotEtiketi(periyot);
    for (CellButton *hucre : cetvelf->findChildren<CellButton *>())
        if (hucre->altSatir() == ad)
            return hucre;
    return nullptr;
}

QString adi(QWidget *w)
{
    if (auto *hucre = qobject_cast<CellButton *>(w))
        return hucre->altSatir();
    for (int sutun = 8; sutun <= 10; ++sutun)
        if (w == cetvelf->grupBasligi(sutun))
            return "8B/" + QString::number(sutun);
    if (auto *baslik = qobject_cast<CaptionBox *>(w))
        return baslik->text().trimmed();
    if (w == static_cast<QWidget *>(cetvelf->ComboBox1))
        return "Renkler";
    return w == cetvelf->RoundButton1 ? "Kapat" : w == cetvelf->RxGIFAnimator1 ? "Logo" : "?";
}

QString aciklamasi(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

const QMap<QChar, Qt::Key> oklar{{'<', Qt::Key_Left}, {'>', Qt::Key_Right}, {'^', Qt::Key_Up},
                                 {'v', Qt::Key_Down}, {'\t', Qt::Key_Tab},  {'~', Qt::Key_Backtab}};

// Brings the cursor to a target as a mouse press does, without a click:
// the button is released away from it.
void imleciGetir(const QString &ad)
{
    QWidget *w = hedef(ad);
    QVERIFY2(w, qPrintable(ad));
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(adi(cetvelf->imlec->hedef()), ad);
}

// Types text as the keyboard does, one character at a time (also letters
// that no Qt::Key names, such as the dotless i).
void yaz(const QString &yazi)
{
    for (const QChar c : yazi)
        QTest::sendKeyEvent(QTest::Click, cetvelf, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Presses keys written as arrows (<>^v), Tab (\t) and Shift+Tab (~), and
// types any other character.
void tusla(const QString &tuslar)
{
    for (const QChar c : tuslar) {
        if (oklar.contains(c))
            QTest::keyClick(cetvelf, oklar[c], c == u'~' ? Qt::ShiftModifier : Qt::NoModifier);
        else
            yaz(QString(c));
    }
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double parlaklik(QColor renk)
{
    auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(renk.redF()) + 0.7152 * kanal(renk.greenF()) + 0.0722 * kanal(renk.blueF());
}

double karsitlik(QColor a, QColor b)
{
    const double la = parlaklik(a), lb = parlaklik(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TestKlavye::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowActive(cetvelf));
    ilkGorunum = cetvelf->grab().toImage();
    connect(cetvelf->imlec, &KlavyeImleci::odakBildirildi, this, [](QWidget *w) { sonOdak = w; });
}

void TestKlavye::cleanupTestCase()
{
    programiKaldir();
}

void TestKlavye::init()
{
    if (!cetvelf->isVisible()) {
        cetvelf->show();
        QVERIFY(QTest::qWaitForWindowActive(cetvelf));
    }
}

// The cursor starts on hydrogen, unmarked, and hydrogen's description ends
// with a word on the keys until the first key.
void TestKlavye::baslangic()
{
    QCOMPARE(adi(cetvelf->imlec->hedef()), QString("H"));
    QVERIFY(!cetvelf->imlec->isaretGorunuyor());
    const QString yalin = "Hidrojen, Ametal, Gaz, birinci periyot, 1A grubu";
    QCOMPARE(aciklamasi(hedef("H")), yalin + ". " + Tcetvelf::ipucu);
    QTest::keyClick(cetvelf, Qt::Key_Left);
    QCOMPARE(aciklamasi(hedef("H")), yalin);
}

void TestKlavye::oklar_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<int>("tus");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("Li right") << "Li" << int(Qt::Key_Right) << "Be";
    QTest::newRow("Be right, over the gap") << "Be" << int(Qt::Key_Right) << "B";
    QTest::newRow("B left, over the gap") << "B" << int(Qt::Key_Left) << "Be";
    QTest::newRow("H right, over the gap") << "H" << int(Qt::Key_Right) << "He";
    QTest::newRow("H up") << "H" << int(Qt::Key_Up) << "1A";
    QTest::newRow("Be up, to its header") << "Be" << int(Qt::Key_Up) << "2A";
    QTest::newRow("Sc up, over the empty column") << "Sc" << int(Qt::Key_Up) << "3B";
    QTest::newRow("Fe up") << "Fe" << int(Qt::Key_Up) << "8B/8";
    QTest::newRow("Ni up") << "Ni" << int(Qt::Key_Up) << "8B/10";
    QTest::newRow("B up") << "B" << int(Qt::Key_Up) << "3A";
    QTest::newRow("F up") << "F" << int(Qt::Key_Up) << "7A";
    QTest::newRow("3B down") << "3B" << int(Qt::Key_Down) << "Sc";
    QTest::newRow("1A left") << "1A" << int(Qt::Key_Left) << "Kapat";
    QTest::newRow("Kapat right") << "Kapat" << int(Qt::Key_Right) << "1A";
    QTest::newRow("1A right") << "1A" << int(Qt::Key_Right) << "2A";
    QTest::newRow("2B right") << "2B" << int(Qt::Key_Right) << "3A";
    QTest::newRow("7A right") << "7A" << int(Qt::Key_Right) << "8A";
    QTest::newRow("H left, to its period") << "H" << int(Qt::Key_Left) << "1.Periyot";
    QTest::newRow("Li left") << "Li" << int(Qt::Key_Left) << "2.Periyot";
    QTest::newRow("Cs left") << "Cs" << int(Qt::Key_Left) << "6.Periyot";
    QTest::newRow("Fr left") << "Fr" << int(Qt::Key_Left) << "7.Periyot";
    QTest::newRow("4.Periyot right") << "4.Periyot" << int(Qt::Key_Right) << "K";
    QTest::newRow("Kapat down") << "Kapat" << int(Qt::Key_Down) << "1.Periyot";
    QTest::newRow("3.Periyot down") << "3.Periyot" << int(Qt::Key_Down) << "4.Periyot";
    QTest::newRow("1A down") << "1A" << int(Qt::Key_Down) << "H";
    QTest::newRow("7A down") << "7A" << int(Qt::Key_Down) << "F";
    QTest::newRow("8A down") << "8A" << int(Qt::Key_Down) << "He";
    QTest::newRow("He up") << "He" << int(Qt::Key_Up) << "8A";
    QTest::newRow("Fe down") << "Fe" << int(Qt::Key_Down) << "Ru";
    QTest::newRow("Ru up") << "Ru" << int(Qt::Key_Up) << "Fe";
    QTest::newRow("Cs down") << "Cs" << int(Qt::Key_Down) << "Fr";
    QTest::newRow("Fr down") << "Fr" << int(Qt::Key_Down) << "Logo";
    QTest::newRow("logo up") << "Logo" << int(Qt::Key_Up) << "Fr";
    QTest::newRow("logo right") << "Logo" << int(Qt::Key_Right) << "Ce";
    QTest::newRow("Ce left") << "Ce" << int(Qt::Key_Left) << "Logo";
    QTest::newRow("Th left") << "Th" << int(Qt::Key_Left) << "Logo";
    QTest::newRow("Db down") << "Db" << int(Qt::Key_Down) << "Ce";
    QTest::newRow("Ce down") << "Ce" << int(Qt::Key_Down) << "Th";
    QTest::newRow("Ce up") << "Ce" << int(Qt::Key_Up) << "Db";
    QTest::newRow("Fl down") << "Fl" << int(Qt::Key_Down) << "Ho";
    QTest::newRow("Rn down") << "Rn" << int(Qt::Key_Down) << "Og";
    QTest::newRow("Og down, into the lanthanides") << "Og" << int(Qt::Key_Down) << "Lu";
    QTest::newRow("Lu up") << "Lu" << int(Qt::Key_Up) << "Og";
    QTest::newRow("Bi down") << "Bi" << int(Qt::Key_Down) << "Mc";
    QTest::newRow("Og up") << "Og" << int(Qt::Key_Up) << "Rn";
    QTest::newRow("La down") << "La" << int(Qt::Key_Down) << "Ac";
    QTest::newRow("nothing right of He") << "He" << int(Qt::Key_Right) << "He";
    QTest::newRow("nothing left of 1.Periyot") << "1.Periyot" << int(Qt::Key_Left) << "1.Periyot";
    QTest::newRow("nothing above 3B") << "3B" << int(Qt::Key_Up) << "3B";
    QTest::newRow("nothing right of 8A") << "8A" << int(Qt::Key_Right) << "8A";
    QTest::newRow("nothing right of Og") << "Og" << int(Qt::Key_Right) << "Og";
    QTest::newRow("nothing below Th") << "Th" << int(Qt::Key_Down) << "Th";
    QTest::newRow("nothing left of Kapat") << "Kapat" << int(Qt::Key_Left) << "Kapat";
}

void TestKlavye::oklar()
{
    QFETCH(QString, baslangic);
    QFETCH(int, tus);
    QFETCH(QString, beklenen);
    imleciGetir(baslangic);
    QTest::keyClick(cetvelf, Qt::Key(tus));
    QCOMPARE(adi(cetvelf->imlec->hedef()), beklenen);
    QVERIFY(cetvelf->imlec->isaretGorunuyor());
}

void TestKlavye::yazarakBulma_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("26") << "H"
                        << "26"
                        << "Fe";
    QTest::newRow("1") << "Fe"
                       << "1"
                       << "H";
    QTest::newRow("114") << "H"
                         << "114"
                         << "Fl";
    QTest::newRow("118, the last") << "H"
                                   << "118"
                                   << "Og";
    QTest::newRow("fe") << "H"
                        << "fe"
                        << "Fe";
    QTest::newRow("FE") << "H"
                        << "FE"
                        << "Fe";
    QTest::newRow("tl, thallium") << "H"
                                  << "tl"
                                  << "Tl";
    QTest::newRow("TL, thallium") << "H"
                                  << "TL"
                                  << "Tl";
    QTest::newRow("ti, titanium") << "H"
                                  << "ti"
                                  << "Ti";
    QTest::newRow("dotless ı in tı") << "H"
                                     << "tı"
                                     << "Ti";
    QTest::newRow("dotted İ in Tİ") << "H"
                                    << "Tİ"
                                    << "Ti";
    QTest::newRow("ı, iodine") << "H"
                               << "ı"
                               << "I";
    QTest::newRow("İn") << "H"
                        << "İn"
                        << "In";
    QTest::newRow("x, the one symbol it begins") << "H"
                                                 << "x"
                                                 << "Xe";
    QTest::newRow("og, oganesson, not oxygen") << "H"
                                               << "og"
                                               << "Og";
    QTest::newRow("mc") << "H"
                        << "mc"
                        << "Mc";
    QTest::newRow("no match: q") << "Fe"
                                 << "q"
                                 << "Fe";
    QTest::newRow("no match: 0") << "Fe"
                                 << "0"
                                 << "Fe";
    QTest::newRow("no match after a match: 119, back where it began") << "Fe"
                                                                      << "119"
                                                                      << "Fe";
    QTest::newRow("a name: klor") << "H"
                                  << "klor"
                                  << "Cl";
    QTest::newRow("a name's start once unique: kl") << "H"
                                                    << "kl"
                                                    << "Cl";
    QTest::newRow("sod, sodium") << "H"
                                 << "sod"
                                 << "Na";
    QTest::newRow("demir, not dysprosium") << "H"
                                           << "demir"
                                           << "Fe";
    QTest::newRow("DEMİR") << "H"
                           << "DEMİR"
                           << "Fe";
    QTest::newRow("çinko") << "H"
                           << "çinko"
                           << "Zn";
    QTest::newRow("iyot, a name with a dotted capital") << "H"
                                                        << "iyot"
                                                        << "I";
    QTest::newRow("k, a symbol before the names it begins") << "H"
                                                            << "k"
                                                            << "K";
    QTest::newRow("a name gone wrong: demirx") << "H"
                                               << "demirx"
                                               << "H";
}

void TestKlavye::yazarakBulma()
{
    QFETCH(QString, baslangic);
    QFETCH(QString, yazilan);
    QFETCH(QString, beklenen);
    imleciGetir(baslangic);
    yaz(yazilan);
    QCOMPARE(adi(cetvelf->imlec->hedef()), beklenen);
    QVERIFY(cetvelf->imlec->isaretGorunuyor());
}

void TestKlavye::duraklamaYeniArama()
{
    imleciGetir("H");
    yaz("2");
    QTest::qWait(KlavyeImleci::aramaAraligi + 200);
    yaz("6");
    QCOMPARE(adi(cetvelf->imlec->hedef()), QString("C"));
}

void TestKlavye::aramaSozleri_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("odaklar"); // the targets told as focused, in turn
    QTest::addColumn<QStringList>("sozler");  // the words told where nothing moved
    QTest::addColumn<QString>("beklenen");    // where the cursor ends
    QTest::newRow("found") << "H"
                           << "26" << QStringList{"He", "Fe"} << QStringList() << "Fe";
    QTest::newRow("a name, one move") << "H"
                                      << "demir" << QStringList{"Fe"} << QStringList() << "Fe";
    QTest::newRow("1 on hydrogen") << "H"
                                   << "1" << QStringList() << QStringList{"Zaten hidrojendesiniz"} << "H";
    QTest::newRow("h on hydrogen") << "H"
                                   << "h" << QStringList() << QStringList{"Zaten hidrojendesiniz"} << "H";
    QTest::newRow("demir on iron, said once") << "Fe"
                                              << "demir" << QStringList() << QStringList{"Zaten demirdesiniz"} << "Fe";
    QTest::newRow("2 on helium") << "He"
                                 << "2" << QStringList() << QStringList{"Zaten helyumdasınız"} << "He";
    QTest::newRow("not found, back where it began")
        << "H"
        << "fex" << QStringList{"F", "Fe"} << QStringList{"Bulunamadı"} << "H";
    QTest::newRow("not found, said once") << "Fe"
                                          << "qq" << QStringList() << QStringList{"Bulunamadı"} << "Fe";
    QTest::newRow("kükürt") << "S"
                            << "s" << QStringList() << QStringList{"Zaten kükürttesiniz"} << "S";
}

void TestKlavye::zatenSozleri_data()
{
    QTest::addColumn<int>("atomNo");
    QTest::addColumn<QString>("soz");
    QTest::newRow("hidrojen") << 1 << "Zaten hidrojendesiniz";
    QTest::newRow("helyum") << 2 << "Zaten helyumdasınız";
    QTest::newRow("kükürt, a hard ending") << 16 << "Zaten kükürttesiniz";
    QTest::newRow("bakır, dotless ı") << 29 << "Zaten bakırdasınız";
    QTest::newRow("çinko, a vowel ending") << 30 << "Zaten çinkodasınız";
    QTest::newRow("arsenik") << 33 << "Zaten arseniktesiniz";
    QTest::newRow("gümüş, ü and ş") << 47 << "Zaten gümüştesiniz";
    QTest::newRow("iyot, from İ") << 53 << "Zaten iyottasınız";
    QTest::newRow("platin") << 78 << "Zaten platindesiniz";
    QTest::newRow("altın") << 79 << "Zaten altındasınız";
    QTest::newRow("cıva") << 80 << "Zaten cıvadasınız";
    QTest::newRow("bizmut") << 83 << "Zaten bizmuttasınız";
    QTest::newRow("nobelyum") << 102 << "Zaten nobelyumdasınız";
}

// The locative and person endings of "already here" follow the name's last
// vowel and last sound, as Turkish writes them.
void TestKlavye::zatenSozleri()
{
    QFETCH(int, atomNo);
    QFETCH(QString, soz);
    QCOMPARE(metin(zatenElementteSozu(hucreler[size_t(atomNo - 1)])), soz);
}

// Every typed search ends with something heard: the element found, the
// element already under the cursor, or "Bulunamadı" with the cursor back
// where the search began; a key that finds what the key before found says
// nothing more.
void TestKlavye::aramaSozleri()
{
    QFETCH(QString, baslangic);
    QFETCH(QString, yazilan);
    QFETCH(QStringList, odaklar);
    QFETCH(QStringList, sozler);
    QFETCH(QString, beklenen);
    imleciGetir(baslangic);
    QTest::qWait(KlavyeImleci::aramaAraligi + 50); // a new search
    QStringList duyulanlar, odakAdlari;
    const auto baglanti = connect(cetvelf->imlec, &KlavyeImleci::yerindeBildirildi, this,
                                  [&](const QString &soz) { duyulanlar << soz; });
    const auto baglanti2 = connect(cetvelf->imlec, &KlavyeImleci::odakBildirildi, this,
                                   [&](QWidget *w) { odakAdlari << adi(w); });
    for (const QChar c : yazilan) {
        yaz(c);
        QCoreApplication::processEvents(); // each key heard before the next
    }
    QTest::qWait(50);
    disconnect(baglanti);
    disconnect(baglanti2);
    QCOMPARE(odakAdlari, odaklar);
    QCOMPARE(duyulanlar, sozler);
    QCOMPARE(adi(cetvelf->imlec->hedef()), beklenen);
}

void TestKlavye::sekme_data()
{
    QTest::addColumn<QStringList>("ugrananlar"); // where the cursor was before, in turn
    QTest::addColumn<QString>("tuslar");         // Tab as \t, Shift+Tab as ~
    QTest::addColumn<QString>("beklenen");
    const QStringList once{"7A", "3.Periyot", "Fe"};
    QTest::newRow("cells to the view choice") << once << "\t"
                                              << "Renkler";
    QTest::newRow("then the header last visited") << once << "\t\t"
                                                  << "7A";
    QTest::newRow("then the period label") << once << "\t\t\t"
                                           << "3.Periyot";
    QTest::newRow("then the logo") << once << "\t\t\t\t"
                                   << "Logo";
    QTest::newRow("then the close button") << once << "\t\t\t\t\t"
                                           << "Kapat";
    QTest::newRow("and back to the cell") << once << "\t\t\t\t\t\t"
                                          << "Fe";
    QTest::newRow("Shift+Tab from the cells") << once << "~"
                                              << "Kapat";
    QTest::newRow("Shift+Tab back to the cell") << once << "\t~"
                                                << "Fe";
    QTest::newRow("a lanthanide remembered") << QStringList{"Ce", "1A"} << "~~"
                                             << "Ce";
}

// Tab and Shift+Tab go from part to part of the window: the cells, the view
// choice, the group headers, the period labels, the logo and the close button, each time to
// where the cursor was last in that part.
void TestKlavye::sekme()
{
    QFETCH(QStringList, ugrananlar);
    QFETCH(QString, tuslar);
    QFETCH(QString, beklenen);
    for (const QString &ad : ugrananlar)
        imleciGetir(ad);
    QCoreApplication::processEvents();
    sonOdak = nullptr;
    tusla(tuslar);
    QCOMPARE(adi(cetvelf->imlec->hedef()), beklenen);
    QTRY_COMPARE(sonOdak, hedef(beklenen)); // heard
    QCOMPARE(cetvelf->focusWidget(), cetvelf);
}

void TestKlavye::tiklama_data()
{
    QTest::addColumn<QString>("hedefAdi");
    QTest::addColumn<int>("tus");
    QTest::addColumn<QString>("pencere"); // "-": none opens; empty: the program ends
    QTest::addColumn<QString>("gosterdigi");
    QTest::newRow("Fe, Return") << "Fe" << int(Qt::Key_Return) << "sabitf"
                                << "Demir";
    QTest::newRow("He, Space") << "He" << int(Qt::Key_Space) << "sabitf"
                               << "Helyum";
    QTest::newRow("Og, keypad Enter") << "Og" << int(Qt::Key_Enter) << "sabitf"
                                      << "Oganesson";
    QTest::newRow("1A, Return") << "1A" << int(Qt::Key_Return) << "grupf"
                                << "Alkali Metaller";
    QTest::newRow("2A, Return") << "2A" << int(Qt::Key_Return) << "grupf"
                                << "Toprak Alkali Metaller";
    QTest::newRow("3B, Return: opens nothing") << "3B" << int(Qt::Key_Return) << "-"
                                               << "";
    QTest::newRow("period label, Space: opens nothing") << "5.Periyot" << int(Qt::Key_Space) << "-"
                                                        << "";
    QTest::newRow("7A, Space") << "7A" << int(Qt::Key_Space) << "grupf"
                               << "Halojenler";
    QTest::newRow("8A, Return") << "8A" << int(Qt::Key_Return) << "grupf"
                                << "Soygazlar";
    QTest::newRow("logo, Return") << "Logo" << int(Qt::Key_Return) << "AboutF"
                                  << "";
    QTest::newRow("Kapat, Space") << "Kapat" << int(Qt::Key_Space) << ""
                                  << "";
}

void TestKlavye::tiklama()
{
    QFETCH(QString, hedefAdi);
    QFETCH(int, tus);
    QFETCH(QString, pencere);
    QFETCH(QString, gosterdigi);
    imleciGetir(hedefAdi);
    ModalGozcu gozcu;
    QString okunan;
    gozcu.acikken = [&](QDialog *p) {
        okunan = p == sabitf ? sabitf->Label2->text() : p == grupf ? grupf->Label1->text() : QString();
    };
    QTest::keyClick(cetvelf, Qt::Key(tus));
    const bool acilan = !pencere.isEmpty() && pencere != "-";
    QCOMPARE(gozcu.gosterilenler, acilan ? QStringList{pencere} : QStringList());
    QCOMPARE(okunan, gosterdigi);
    QCOMPARE(cetvelf->isVisible(), !pencere.isEmpty()); // "Kapat" ends the program
}

void TestKlavye::odakHucrelereGecmez()
{
    imleciGetir("H");
    for (const int tus : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(cetvelf, Qt::Key(tus));
    yaz("fe");
    tusla("\t~");
    QCOMPARE(cetvelf->focusWidget(), cetvelf);
    for (CellButton *hucre : cetvelf->findChildren<CellButton *>())
        QVERIFY(!hucre->hasFocus());
}

void TestKlavye::isaretKarsitligi_data()
{
    QTest::addColumn<QString>("hedefAdi");
    QTest::addColumn<QColor>("zemin");
    QTest::newRow("gas tile") << "H" << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("solid tile") << "Fe" << QColor(0x00, 0x00, 0xA0);
    QTest::newRow("liquid tile") << "Br" << QColor(0x00, 0xBF, 0x00);
    QTest::newRow("synthetic tile") << "Tc" << QColor(0xFF, 0x6A, 0xFF);
    QTest::newRow("header on white") << "1A" << QColor(Qt::white);
    QTest::newRow("close button on white") << "Kapat" << QColor(Qt::white);
    QTest::newRow("logo on white") << "Logo" << QColor(Qt::white);
}

// The mark stands out against the tile and against the white window: some
// colour of it reaches 3:1 against each. Its pixels are read left of the
// target's middle, where it lies on what was there before (the tile or white).
void TestKlavye::isaretKarsitligi()
{
    QFETCH(QString, hedefAdi);
    QFETCH(QColor, zemin);
    imleciGetir(hedefAdi);
    const QRect alan = hedef(hedefAdi)->geometry();
    const int y = alan.center().y();
    QCOMPARE(ilkGorunum.pixelColor(alan.left() - 1, y), zemin);

    yaz("q"); // finds nothing: the cursor stays, and its mark shows
    QCOMPARE(adi(cetvelf->imlec->hedef()), hedefAdi);
    QVERIFY(cetvelf->imlec->isaretGorunuyor());
    const QImage resim = cetvelf->grab().toImage();
    double enIyiZemin = 0, enIyiBeyaz = 0;
    QStringList renkler;
    for (int x = alan.left() - 2; x <= alan.left() - 1; ++x) {
        const QColor renk = resim.pixelColor(x, y);
        renkler << renk.name();
        enIyiZemin = std::max(enIyiZemin, karsitlik(renk, zemin));
        enIyiBeyaz = std::max(enIyiBeyaz, karsitlik(renk, Qt::white));
    }
    QVERIFY2(enIyiZemin >= 3.0, qPrintable(renkler.join(' ')));
    QVERIFY2(enIyiBeyaz >= 3.0, qPrintable(renkler.join(' ')));
}

void TestKlavye::fareIsaretiGizler()
{
    imleciGetir("Fe");
    QTest::keyClick(cetvelf, Qt::Key_Right);
    QVERIFY(cetvelf->imlec->isaretGorunuyor());
    const QRect isaretAlani = hedef("Co")->geometry().adjusted(-3, -3, 3, 3);
    QVERIFY(cetvelf->grab().toImage().copy(isaretAlani) != ilkGorunum.copy(isaretAlani));

    // A press on the window itself, away from every control.
    QTest::mouseClick(cetvelf, Qt::LeftButton, {}, QPoint(500, 20));
    QVERIFY(!cetvelf->imlec->isaretGorunuyor());
    QCOMPARE(cetvelf->grab().toImage().copy(isaretAlani), ilkGorunum.copy(isaretAlani));

    QTest::keyClick(cetvelf, Qt::Key_Left);
    QVERIFY(cetvelf->imlec->isaretGorunuyor());
    QCOMPARE(adi(cetvelf->imlec->hedef()), QString("Fe"));
}

void TestKlavye::odakBildirimi_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("tuslar"); // arrows as <>^v, other characters typed
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("right to a cell") << "Li"
                                     << ">"
                                     << "Be";
    QTest::newRow("typed number") << "H"
                                  << "26"
                                  << "Fe";
    QTest::newRow("typed symbol") << "H"
                                  << "fe"
                                  << "Fe";
    QTest::newRow("up to a header") << "H"
                                    << "^"
                                    << "1A";
    QTest::newRow("left to the close button") << "1A"
                                              << "<"
                                              << "Kapat";
    QTest::newRow("down to the logo") << "Fr"
                                      << "v"
                                      << "Logo";
    QTest::newRow("no move, no report") << "Kapat"
                                        << "<"
                                        << "";
    QTest::newRow("no match, no report") << "Fe"
                                         << "q"
                                         << "";
}

void TestKlavye::odakBildirimi()
{
    QFETCH(QString, baslangic);
    QFETCH(QString, tuslar);
    QFETCH(QString, beklenen);
    imleciGetir(baslangic);
    QCoreApplication::processEvents();
    sonOdak = nullptr;
    tusla(tuslar);
    if (beklenen.isEmpty()) {
        QTest::qWait(50);
        QCOMPARE(sonOdak, nullptr);
        return;
    }
    // Sent one turn of the event loop later, so that a window's activation
    // cannot override it.
    QCOMPARE(sonOdak, nullptr);
    QTRY_COMPARE(sonOdak, hedef(beklenen));
}

void TestKlavye::gecisSozleri_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("beklenen");
    QTest::addColumn<QString>("soz"); // said before the cell's description; empty: nothing
    QTest::newRow("Be to B, over the gap") << "Be"
                                           << ">"
                                           << "B"
                                           << "10 boş yer atlandı";
    QTest::newRow("B to Be") << "B"
                             << "<"
                             << "Be"
                             << "10 boş yer atlandı";
    QTest::newRow("H to He") << "H"
                             << ">"
                             << "He"
                             << "16 boş yer atlandı";
    QTest::newRow("Li to Be, side by side") << "Li"
                                            << ">"
                                            << "Be"
                                            << "";
    QTest::newRow("Fe down to Ru") << "Fe"
                                   << "v"
                                   << "Ru"
                                   << "";
    QTest::newRow("La to Hf, over the lanthanides") << "La"
                                                    << ">"
                                                    << "Hf"
                                                    << "Lantanitler aşağıda";
    QTest::newRow("Hf to La") << "Hf"
                              << "<"
                              << "La"
                              << "Lantanitler aşağıda";
    QTest::newRow("Ac to Rf, over the actinides") << "Ac"
                                                  << ">"
                                                  << "Rf"
                                                  << "Aktinitler aşağıda";
    QTest::newRow("Db down into the lanthanides") << "Db"
                                                  << "v"
                                                  << "Ce"
                                                  << "Lantanitler satırı";
    QTest::newRow("Ce right, along the row") << "Ce"
                                             << ">"
                                             << "Pr"
                                             << "";
    QTest::newRow("Ce down into the actinides") << "Ce"
                                                << "v"
                                                << "Th"
                                                << "Aktinitler satırı";
    QTest::newRow("Th up into the lanthanides") << "Th"
                                                << "^"
                                                << "Ce"
                                                << "Lantanitler satırı";
    QTest::newRow("logo right into the lanthanides") << "Logo"
                                                     << ">"
                                                     << "Ce"
                                                     << "Lantanitler satırı";
    QTest::newRow("typed 92, into the actinides") << "H"
                                                  << "92"
                                                  << "U"
                                                  << "Aktinitler satırı";
    QTest::newRow("Ce up, out of the lanthanides") << "Ce"
                                                   << "^"
                                                   << "Db"
                                                   << "Lantanitler satırından çıkıldı";
    QTest::newRow("Lu up, out of the lanthanides") << "Lu"
                                                   << "^"
                                                   << "Og"
                                                   << "Lantanitler satırından çıkıldı";
    QTest::newRow("Th up, out of the actinides") << "Th"
                                                 << "^"
                                                 << "Ce"
                                                 << "Lantanitler satırı";
    QTest::newRow("typed 1 from thorium, out of the actinides") << "Th"
                                                                << "1"
                                                                << "H"
                                                                << "Aktinitler satırından çıkıldı";
    QTest::newRow("typed b from Be: no gap word") << "Be"
                                                  << "b"
                                                  << "B"
                                                  << "";
    QTest::newRow("typed 14 from S: no gap word") << "P"
                                                  << "14"
                                                  << "Si"
                                                  << "";
    QTest::newRow("3B down to Sc, a vertical gap") << "3B"
                                                   << "v"
                                                   << "Sc"
                                                   << "3 boş yer atlandı";
    QTest::newRow("2A down to Be") << "2A"
                                   << "v"
                                   << "Be"
                                   << "1 boş yer atlandı";
    QTest::newRow("Sc up to 3B") << "Sc"
                                 << "^"
                                 << "3B"
                                 << "3 boş yer atlandı";
    QTest::newRow("1A down to H: none") << "1A"
                                        << "v"
                                        << "H"
                                        << "";
}

// A move says once that it crossed the table's shape: the word comes before
// the description of the cell it reached, and goes when the cursor leaves.
void TestKlavye::gecisSozleri()
{
    QFETCH(QString, baslangic);
    QFETCH(QString, tuslar);
    QFETCH(QString, beklenen);
    QFETCH(QString, soz);
    imleciGetir(baslangic);
    QWidget *hucre = hedef(beklenen);
    const QString yalin = aciklamasi(hucre);
    QVERIFY(!yalin.contains("atlandı") && !yalin.contains("satırı"));
    QTest::qWait(KlavyeImleci::aramaAraligi * int(tuslar.front().isLetterOrNumber()) + 10);
    tusla(tuslar);
    QCOMPARE(adi(cetvelf->imlec->hedef()), beklenen);
    QCOMPARE(aciklamasi(hucre), soz.isEmpty() ? yalin : soz + ". " + yalin);

    imleciGetir(baslangic); // away and back: said no more
    QCOMPARE(aciklamasi(hucre), yalin);
}

void TestKlavye::yerindeSozleri_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("tuslar");
    QTest::addColumn<QString>("soz");
    QTest::newRow("an edge") << "He"
                             << ">"
                             << "Bu yönde başka yer yok";
    QTest::newRow("above a header") << "3B"
                                    << "^"
                                    << "Bu yönde başka yer yok";
    QTest::newRow("typed, no match") << "Fe"
                                     << "q"
                                     << "Bulunamadı";
}

// A key that moves nothing is heard each time: a word is told to assistive
// technology as focused, while the cursor stays where it was.
void TestKlavye::yerindeSozleri()
{
    QFETCH(QString, baslangic);
    QFETCH(QString, tuslar);
    QFETCH(QString, soz);
    imleciGetir(baslangic);
    QCoreApplication::processEvents(); // the press's own report
    QStringList duyulanlar;
    QList<QWidget *> odaklar;
    const auto baglanti = connect(cetvelf->imlec, &KlavyeImleci::yerindeBildirildi, this,
                                  [&](const QString &s) { duyulanlar << s; });
    const auto baglanti2 = connect(cetvelf->imlec, &KlavyeImleci::odakBildirildi, this,
                                   [&](QWidget *w) { odaklar << w; });
    for (int kez = 0; kez < 2; ++kez) {
        QTest::qWait(KlavyeImleci::aramaAraligi * int(tuslar == "q") + 10);
        tusla(tuslar);
        QTRY_COMPARE(duyulanlar.size(), kez + 1);
    }
    disconnect(baglanti);
    disconnect(baglanti2);
    QCOMPARE(duyulanlar, QStringList(2, soz));
    QCOMPARE(odaklar, QList<QWidget *>());
    QCOMPARE(adi(cetvelf->imlec->hedef()), baslangic);
}

// Assistive technology reads the target under the cursor as focused while
// the window is active, and every target as focusable. (The events that tell
// of each change are heard over AT-SPI: tests/e2e/test_ekranokuyucu.py.)
void TestKlavye::odakDurumlari()
{
    auto durum = [](const QString &ad) { return QAccessible::queryAccessibleInterface(hedef(ad))->state(); };
    imleciGetir("Li");
    QVERIFY(etkinlestir(cetvelf));
    QTest::keyClick(cetvelf, Qt::Key_Right);
    QVERIFY(durum("Be").focused);
    QVERIFY(durum("Be").focusable);
    QVERIFY(!durum("Li").focused);
    for (const QString ad : {"Li", "1A", "3B", "3.Periyot", "Kapat", "Logo"})
        QVERIFY2(durum(ad).focusable, qPrintable(ad));
    QVERIFY(!QAccessible::queryAccessibleInterface(cetvelf->findChild<QWidget *>("StaticText9"))->state().focusable);

    ModalGozcu gozcu;
    bool kartAcikkenOdakta = true;
    gozcu.acikken = [&](QDialog *p) {
        if (etkinlestir(p))
            kartAcikkenOdakta = durum("Be").focused;
    };
    QTest::keyClick(cetvelf, Qt::Key_Return);
    QCOMPARE(gozcu.gosterilenler, QStringList{"sabitf"});
    QVERIFY(!kartAcikkenOdakta);
    QVERIFY(etkinlestir(cetvelf));
    QVERIFY(durum("Be").focused);
}

void TestKlavye::okuyucuKomutlari_data()
{
    QTest::addColumn<int>("tus");
    QTest::addColumn<QString>("tutulan"); // the screen reader's modifier held, if any
    QTest::addColumn<int>("bekleme");     // ms between the key reaching the program and its delivery
    QTest::addColumn<bool>("acar");
    const int kpEnter = Qt::Key_Enter, enter = Qt::Key_Return, bosluk = Qt::Key_Space;
    const int gec = okuyucuTuslari::okuyucuBeklemesi + 50;
    QTest::newRow("keypad Enter with Insert") << kpEnter << "Insert" << 0 << false;
    QTest::newRow("keypad Enter with keypad Insert") << kpEnter << "KP_Insert" << 0 << false;
    QTest::newRow("keypad Enter with Caps Lock") << kpEnter << "Caps_Lock" << 0 << false;
    QTest::newRow("Return with Caps Lock") << enter << "Caps_Lock" << 0 << false;
    QTest::newRow("Space with Insert") << bosluk << "Insert" << 0 << false;
    QTest::newRow("keypad Enter handed on late") << kpEnter << "" << gec << false;
    QTest::newRow("keypad Enter handed on at once") << kpEnter << "" << 0 << true;
    QTest::newRow("Return handed on late") << enter << "" << gec << true;
    QTest::newRow("Space") << bosluk << "" << 0 << true;
}

// Return, Enter and Space that belong to the screen reader's own commands
// open nothing: with its modifier held, or a keypad Enter (its "where am I")
// handed on only after the toolkit gave up waiting for its answer. The keys
// arrive as the toolkit's screen-reader bridge hands them on: not from the
// window system directly, with the key code the X server gave.
void TestKlavye::okuyucuKomutlari()
{
    QFETCH(int, tus);
    QFETCH(QString, tutulan);
    QFETCH(int, bekleme);
    QFETCH(bool, acar);
    const QMap<QString, quint32> degistiriciler{{"Insert", 118}, {"KP_Insert", 90}, {"Caps_Lock", 66}};
    const quint32 kod = tus == Qt::Key_Enter ? 104 : tus == Qt::Key_Return ? 36 : 65;
    imleciGetir("Fe");
    ModalGozcu gozcu;
    if (!tutulan.isEmpty())
        okuyucuTuslari::tusGeldi(degistiriciler[tutulan], true, true);
    okuyucuTuslari::tusGeldi(kod, true, false);
    if (bekleme)
        QTest::qWait(bekleme);
    const Qt::KeyboardModifiers tuslar = tus == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent olay(QEvent::KeyPress, tus, tuslar, kod, 0, 0, tus == Qt::Key_Space ? " " : "\r");
    QCoreApplication::sendEvent(cetvelf, &olay);
    okuyucuTuslari::tusGeldi(kod, false, false);
    if (!tutulan.isEmpty())
        okuyucuTuslari::tusGeldi(degistiriciler[tutulan], false, true);
    QCOMPARE(gozcu.gosterilenler, acar ? QStringList{"sabitf"} : QStringList());
}

void TestKlavye::okumaTuslari_data()
{
    QTest::addColumn<QString>("hedefAdi");
    QTest::addColumn<QKeyCombination>("tus");
    QTest::addColumn<QString>("soz");
    const QKeyCombination periyot = Tcetvelf::periyotTusu, grup = Tcetvelf::grupTusu;
    QTest::newRow("8A group from helium")
        << "He" << grup << "8A grubu. Helyum, neon, argon, kripton, ksenon, radon, oganesson";
    QTest::newRow("1A group from its header")
        << "1A" << grup << "1A grubu. Hidrojen, lityum, sodyum, potasyum, rubidyum, sezyum, fransiyum";
    QTest::newRow("3B group: no lanthanides") << "3B" << grup << "3B grubu. Skandiyum, itriyum, lantan, aktinyum";
    QTest::newRow("the second 8B column") << "Co" << grup
                                          << "8B grubu, IUPAC numarasıyla dokuzuncu grup. Kobalt, rodyum, iridyum, "
                                             "meitneriyum";
    QTest::newRow("the lanthanides' row") << "Ce" << grup
                                          << "Lantanitler. Seryum, praseodim, neodim, prometyum, samaryum, evropiyum, "
                                             "gadolinyum, terbiyum, disprozyum, holmiyum, erbiyum, tulyum, iterbiyum, "
                                             "lutesyum";
    QTest::newRow("first period from hydrogen") << "H" << periyot << "Birinci periyot. Hidrojen, helyum";
    QTest::newRow("fourth period from its label")
        << "4.Periyot" << periyot
        << "Dördüncü periyot. Potasyum, kalsiyum, skandiyum, titanyum, vanadyum, krom, mangan, demir, kobalt, nikel, "
           "bakır, çinko, galyum, germanyum, arsenik, selenyum, brom, kripton";
    QTest::newRow("seventh period from an actinide, with its row")
        << "U" << periyot
        << "Yedinci periyot. Fransiyum, radyum, aktinyum, toryum, protaktinyum, uranyum, neptünyum, plütonyum, "
           "amerikyum, küriyum, berkelyum, kaliforniyum, aynştaynyum, fermiyum, mendelevyum, nobelyum, lavrensiyum, "
           "rutherfordiyum, dubniyum, seaborgiyum, bohriyum, hassiyum, meitneriyum, darmstadtiyum, röntgenyum, "
           "kopernikyum, nihonyum, flerovyum, moskovyum, livermoryum, tenesin, oganesson";
    QTest::newRow("no group: the logo") << "Logo" << grup << "Burada grup yok";
    QTest::newRow("no period: a header") << "1A" << periyot << "Burada periyot yok";
}

// One key reads out the whole period of what is under the cursor, another its
// whole group; the cursor stays.
void TestKlavye::okumaTuslari()
{
    QFETCH(QString, hedefAdi);
    QFETCH(QKeyCombination, tus);
    QFETCH(QString, soz);
    imleciGetir(hedefAdi);
    QCoreApplication::processEvents();
    QStringList duyulanlar;
    const auto baglanti = connect(cetvelf->imlec, &KlavyeImleci::yerindeBildirildi, this,
                                  [&](const QString &s) { duyulanlar << s; });
    sonOdak = nullptr;
    QTest::keyClick(cetvelf, tus.key(), tus.keyboardModifiers());
    QTRY_COMPARE(duyulanlar, QStringList{soz});
    disconnect(baglanti);
    QCOMPARE(sonOdak, nullptr);
    QCOMPARE(adi(cetvelf->imlec->hedef()), hedefAdi);
}

void TestKlavye::neredeyim_data()
{
    QTest::addColumn<QString>("baslangic");
    QTest::addColumn<QString>("tuslar");
    QTest::newRow("not found") << "Fe"
                               << "q";
    QTest::newRow("found where it is") << "Fe"
                                       << "d";
    QTest::newRow("an edge") << "He"
                             << ">";
}

// Once a word told where nothing moved has been heard, its place reads as the
// target under the cursor, for a screen reader asked where the focus is.
void TestKlavye::neredeyim()
{
    QFETCH(QString, baslangic);
    QFETCH(QString, tuslar);
    imleciGetir(baslangic);
    QTest::qWait(KlavyeImleci::aramaAraligi + 50);
    QWidget *yer = nullptr;
    QString soz;
    const auto baglanti = connect(cetvelf->imlec, &KlavyeImleci::yerindeBildirildi, this,
                                  [&](const QString &s, QWidget *w) { soz = s, yer = w; });
    tusla(tuslar);
    QTRY_VERIFY(yer);
    disconnect(baglanti);
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(yer);
    QCOMPARE(arayuz->text(QAccessible::Name), soz);
    QWidget *hucre = hedef(baslangic);
    QTRY_COMPARE_WITH_TIMEOUT(arayuz->text(QAccessible::Name), hucre->accessibleName(), KlavyeImleci::sozSuresi + 1000);
    QCOMPARE(arayuz->text(QAccessible::Description), aciklamasi(hucre));
}

QTEST_MAIN(TestKlavye)
#include "tst_klavye.moc"
