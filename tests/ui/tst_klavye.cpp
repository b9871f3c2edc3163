// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard: the cursor's moves, typing to find an
// element, Return and Space, the cursor's mark, and what assistive technology
// is told as the cursor moves.

#include "fixture.h"

#include "ui/controls/captionbox.h"
#include "ui/controls/cellbutton.h"
#include "ui/controls/gifanimator.h"
#include "ui/controls/klavyeimleci.h"
#include "ui/controls/roundbutton.h"
#include "ui/grupu.h"
#include "ui/hucreler.h"
#include "ui/sabitu.h"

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
    void tiklama_data();
    void tiklama();
    void odakHucrelereGecmez();

    void isaretKarsitligi_data();
    void isaretKarsitligi();
    void fareIsaretiGizler();

    void odakBildirimi_data();
    void odakBildirimi();

private:
    QImage ilkGorunum; // before any key
};

namespace {

// The last control that assistive technology was told has the focus. (Under
// the offscreen platform Qt hands accessibility events to no one, so the
// cursor's own signal for each such event is followed.)
QObject *sonOdak = nullptr;

// A target by what it shows: an element symbol, a header caption, "Kapat" or "Logo".
QWidget *hedef(const QString &ad)
{
    if (ad == "Kapat")
        return cetvelf->RoundButton1;
    if (ad == "Logo")
        return cetvelf->RxGIFAnimator1;
    for (CaptionBox *baslik : {cetvelf->StaticText3, cetvelf->StaticText11, cetvelf->StaticText12})
        if (baslik->text() == ad)
            return baslik;
    for (CellButton *hucre : cetvelf->findChildren<CellButton *>())
        if (hucre->altSatir() == ad)
            return hucre;
    return nullptr;
}

QString adi(QWidget *w)
{
    if (auto *hucre = qobject_cast<CellButton *>(w))
        return hucre->altSatir();
    if (auto *baslik = qobject_cast<CaptionBox *>(w))
        return baslik->text();
    return w == cetvelf->RoundButton1 ? "Kapat" : w == cetvelf->RxGIFAnimator1 ? "Logo" : "?";
}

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

void TestKlavye::baslangic()
{
    QCOMPARE(adi(cetvelf->imlec->hedef()), QString("H"));
    QVERIFY(!cetvelf->imlec->isaretGorunuyor());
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
    QTest::newRow("1A left") << "1A" << int(Qt::Key_Left) << "Kapat";
    QTest::newRow("Kapat right") << "Kapat" << int(Qt::Key_Right) << "1A";
    QTest::newRow("1A right") << "1A" << int(Qt::Key_Right) << "7A";
    QTest::newRow("7A right") << "7A" << int(Qt::Key_Right) << "8A";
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
    QTest::newRow("Uuq down") << "Uuq" << int(Qt::Key_Down) << "Ho";
    QTest::newRow("Rn down, over row 7") << "Rn" << int(Qt::Key_Down) << "Lu";
    QTest::newRow("Lu up, over row 7") << "Lu" << int(Qt::Key_Up) << "Rn";
    QTest::newRow("Bi down, over row 7") << "Bi" << int(Qt::Key_Down) << "Er";
    QTest::newRow("La down") << "La" << int(Qt::Key_Down) << "Ac";
    QTest::newRow("nothing right of He") << "He" << int(Qt::Key_Right) << "He";
    QTest::newRow("nothing left of H") << "H" << int(Qt::Key_Left) << "H";
    QTest::newRow("nothing right of Uuq") << "Uuq" << int(Qt::Key_Right) << "Uuq";
    QTest::newRow("nothing below Th") << "Th" << int(Qt::Key_Down) << "Th";
    QTest::newRow("nothing above B") << "B" << int(Qt::Key_Up) << "B";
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
                         << "Uuq";
    QTest::newRow("fe") << "H"
                        << "fe"
                        << "Fe";
    QTest::newRow("FE") << "H"
                        << "FE"
                        << "Fe";
    QTest::newRow("tl, thallium") << "H"
                                  << "tl"
                                  << "TI";
    QTest::newRow("TL, thallium") << "H"
                                  << "TL"
                                  << "TI";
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
    QTest::newRow("uuq") << "H"
                         << "uuq"
                         << "Uuq";
    QTest::newRow("no match: q") << "Fe"
                                 << "q"
                                 << "Fe";
    QTest::newRow("no match: 0") << "Fe"
                                 << "0"
                                 << "Fe";
    QTest::newRow("no match after a match: 115") << "Fe"
                                                 << "115"
                                                 << "Na";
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

void TestKlavye::tiklama_data()
{
    QTest::addColumn<QString>("hedefAdi");
    QTest::addColumn<int>("tus");
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QString>("gosterdigi");
    QTest::newRow("Fe, Return") << "Fe" << int(Qt::Key_Return) << "sabitf"
                                << "Demir";
    QTest::newRow("He, Space") << "He" << int(Qt::Key_Space) << "sabitf"
                               << "Helyum";
    QTest::newRow("Uuq, keypad Enter") << "Uuq" << int(Qt::Key_Enter) << "sabitf"
                                       << "Ununquadiyum";
    QTest::newRow("1A, Return") << "1A" << int(Qt::Key_Return) << "grupf"
                                << "Alkali Metaller";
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
    QCOMPARE(gozcu.gosterilenler, pencere.isEmpty() ? QStringList() : QStringList{pencere});
    QCOMPARE(okunan, gosterdigi);
    QCOMPARE(cetvelf->isVisible(), !pencere.isEmpty()); // "Kapat" ends the program
}

void TestKlavye::odakHucrelereGecmez()
{
    imleciGetir("H");
    for (const int tus : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(cetvelf, Qt::Key(tus));
    yaz("fe");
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
    const QMap<QChar, Qt::Key> oklar{{'<', Qt::Key_Left}, {'>', Qt::Key_Right}, {'^', Qt::Key_Up}, {'v', Qt::Key_Down}};
    for (const QChar c : tuslar) {
        if (oklar.contains(c))
            QTest::keyClick(cetvelf, oklar[c]);
        else
            yaz(QString(c));
    }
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

QTEST_MAIN(TestKlavye)
#include "tst_klavye.moc"
