// SPDX-License-Identifier: GPL-3.0-or-later
// The element card: what the element display writes, where every control
// stands and how it looks, its tool bar and its close command.

#include "fixture.h"

#include "data/elementler.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/etchedbox.h"
#include "ui/controls/statusstrip.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

class TestSabitf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void etiketler_data();
    void etiketler();
    void oncekiElementKalmaz();
    void katmanSatiri_data();
    void katmanSatiri();
    void kesfedilmemisler_data();
    void kesfedilmemisler();
    void baslik();

    void yerlesim();
    void degerSatirlari_data();
    void degerSatirlari();
    void renkler();
    void uzunDegerTekSatir();

    void aracCubugu();
    void aracCubuguKlavyeyle_data();
    void aracCubuguKlavyeyle();
    void resimListesi();
    void kapatmaDugmesi();
    void escYalnizcaKartiKapatir();

private:
    // Shows the card of atomNo and returns the 16 label texts (index 0 is
    // Label1) and a picture of the card, both taken while it was up.
    QStringList kartiAc(int atomNo, QImage *resim = nullptr);
};

namespace {

QString metin(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QLabel *etiket(int n)
{
    return sabitf->findChild<QLabel *>(QStringLiteral("Label%1").arg(n));
}

// Counts the dark pixels (letters, outlines) inside a rectangle of an image.
int koyuSayisi(const QImage &resim, const QRect &alan)
{
    int sayi = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            sayi += resim.pixelColor(x, y).lightness() < 100;
    return sayi;
}

} // namespace

void TestSabitf::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestSabitf::cleanupTestCase()
{
    programiKaldir();
}

QStringList TestSabitf::kartiAc(int atomNo, QImage *resim)
{
    ModalGozcu gozcu;
    QStringList metinler;
    gozcu.acikken = [&](QDialog *) {
        for (int n = 1; n <= 16; ++n)
            metinler << etiket(n)->text();
        if (resim)
            *resim = sabitf->grab().toImage();
    };
    sabitf->elementGoster(atomNo);
    return metinler; // empty if the card did not come up
}

void TestSabitf::etiketler_data()
{
    QTest::addColumn<int>("n");
    for (const int n : {1, 2, 3, 26, 43, 61, 80, 81, 89, 110, 111, 112, 113, 114, 115, 118})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestSabitf::etiketler()
{
    QFETCH(int, n);
    const QStringList metinler = kartiAc(n);
    QCOMPARE(metinler.size(), 16);
    QCOMPARE(metinler[0], QString::number(n));
    for (int k = 1; k <= ElementKaydi::sutunSayisi; ++k)
        QCOMPARE(metinler[k], metin(elementler[n].sutun(k)));
}

// The shells row and the configuration beside it, as a student writes them:
// in full up to calcium, after the noble-gas core from scandium on.
void TestSabitf::katmanSatiri_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("katmanlar");
    QTest::addColumn<QString>("dizilis");
    QTest::newRow("H") << 1 << "1"
                       << "1s¹";
    QTest::newRow("Na") << 11 << "2, 8, 1"
                        << "1s² 2s² 2p⁶ 3s¹";
    QTest::newRow("Ca, the last in full") << 20 << "2, 8, 8, 2"
                                          << "1s² 2s² 2p⁶ 3s² 3p⁶ 4s²";
    QTest::newRow("Sc, the first with a core") << 21 << "2, 8, 9, 2"
                                               << "[Ar] 4s² 3d¹";
    QTest::newRow("Fe") << 26 << "2, 8, 14, 2"
                        << "[Ar] 4s² 3d⁶";
    QTest::newRow("Og") << 118 << "2, 8, 18, 32, 32, 18, 8"
                        << "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p⁶";
}

void TestSabitf::katmanSatiri()
{
    QFETCH(int, n);
    QFETCH(QString, katmanlar);
    QFETCH(QString, dizilis);
    ModalGozcu gozcu;
    QString satir;
    QRect yer;
    gozcu.acikken = [&](QDialog *) {
        satir = sabitf->Label17->text();
        yer = sabitf->Label17->geometry();
    };
    const QStringList metinler = kartiAc(n);
    QCOMPARE(satir, katmanlar);
    QCOMPARE(metinler.value(11), dizilis);
    // On one line, clear of the right column.
    QVERIFY(yer.right() < 296);
    QCOMPARE(yer.height(), sabitf->Label11->height());
}

void TestSabitf::oncekiElementKalmaz()
{
    const QStringList hidrojen = kartiAc(1);
    QCOMPARE(hidrojen.size(), 16);
    QCOMPARE(hidrojen[14], QString("Amonyak yapımında ve petrol arıtımında."));
    QCOMPARE(hidrojen[15], QString("Doğal gazdan ve su elektroliz edilerek."));
    QCOMPARE(hidrojen[11], QString("1s¹"));

    const QStringList darmstadtiyum = kartiAc(110);
    QCOMPARE(darmstadtiyum.size(), 16);
    QCOMPARE(darmstadtiyum[0], QString("110"));
    QCOMPARE(darmstadtiyum[1], QString("Darmstadtiyum"));
    for (int k = 1; k <= ElementKaydi::sutunSayisi; ++k)
        QCOMPARE(darmstadtiyum[k], metin(elementler[110].sutun(k)));
    QCOMPARE(darmstadtiyum[11], QString("[Rn] 7s² 5f¹⁴ 6d⁸"));
    for (int i = 0; i < 16; ++i) {
        if (!hidrojen[i].isEmpty() && hidrojen[i] != "Bilinmiyor")
            QVERIFY2(!darmstadtiyum.contains(hidrojen[i]), qPrintable(hidrojen[i]));
    }
}

// The superheavy elements: discovered and named, with their records; what
// has not been measured reads "Bilinmiyor".
void TestSabitf::kesfedilmemisler_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("sembol");
    QTest::addColumn<QString>("yigin");
    QTest::addColumn<QString>("dizilis"); // the predicted configuration
    QTest::addColumn<QString>("elde");    // how the element is made
    QTest::newRow("113") << 113 << "Nihonyum"
                         << "Nh"
                         << "(286) akb"
                         << "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p¹"
                         << "Bizmuta çinko çarptırılarak.";
    QTest::newRow("114") << 114 << "Flerovyum"
                         << "Fl"
                         << "(289) akb"
                         << "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p²"
                         << "Plütonyuma kalsiyum çarptırılarak.";
    QTest::newRow("117") << 117 << "Tenesin"
                         << "Ts"
                         << "(294) akb"
                         << "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p⁵"
                         << "Berkelyuma kalsiyum çarptırılarak.";
    QTest::newRow("118") << 118 << "Oganesson"
                         << "Og"
                         << "(294) akb"
                         << "[Rn] 7s² 5f¹⁴ 6d¹⁰ 7p⁶"
                         << "Kaliforniyuma kalsiyum çarptırılarak.";
}

void TestSabitf::kesfedilmemisler()
{
    QFETCH(int, n);
    QFETCH(QString, ad);
    QFETCH(QString, sembol);
    QFETCH(QString, yigin);
    QFETCH(QString, dizilis);
    QFETCH(QString, elde);
    kartiAc(1); // a card full of values just before
    const QStringList metinler = kartiAc(n);
    QCOMPARE(metinler.size(), 16);
    QCOMPARE(metinler.mid(0, 4), (QStringList{QString::number(n), ad, sembol, yigin}));
    QCOMPARE(metinler[4], QString("Bilinmiyor")); // melting point
    QCOMPARE(metinler[6], QString::number(n));    // protons and electrons
    // neutrons, of the isotope whose mass number the card gives
    QVERIFY2(metinler[7].startsWith(QString::number(yigin.mid(1, 3).toInt() - n) + QStringLiteral(" (")),
             qPrintable(metinler[7]));
    QVERIFY(!metinler[8].isEmpty()); // a class
    QCOMPARE(metinler[11], dizilis);
    QCOMPARE(metinler[14], QString("Yalnızca bilimsel araştırmalarda."));
    QCOMPARE(metinler[15], elde);
    QVERIFY(!metinler.contains(QStringLiteral("Henüz Keşfedilmedi")));
}

void TestSabitf::baslik()
{
    ModalGozcu gozcu;
    QString baslik;
    gozcu.acikken = [&](QDialog *p) { baslik = p->windowTitle(); };
    sabitf->elementGoster(26);
    QCOMPARE(baslik, cetvelf->windowTitle());
    QCOMPARE(baslik, QString("ZENTORA Ardelio - Periyodik Cetvel s1.01"));
}

void TestSabitf::yerlesim()
{
    QCOMPARE(sabitf->size(), QSize(641, 329));
    QCOMPARE(sabitf->ToolBar1->geometry(), QRect(0, 0, 641, 40));
    QCOMPARE(sabitf->ToolButton1->geometry(), QRect(8, 2, 35, 36));
    QCOMPARE(sabitf->ToolButton2->geometry(), QRect(51, 2, 35, 36));
    QCOMPARE(sabitf->ToolButton1->parentWidget(), sabitf->ToolBar1);
    QCOMPARE(sabitf->Panel1->geometry(), QRect(0, 40, 641, 30));
    QVERIFY(sabitf->Panel1->text().isEmpty());
    QCOMPARE(sabitf->Label2->parentWidget(), sabitf->Panel1);
    QCOMPARE(sabitf->Label2->geometry(), QRect(1, 1, 639, 28));
    QCOMPARE(sabitf->Label2->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(sabitf->Label2->font().pixelSize(), 24);
    QVERIFY(sabitf->Label2->font().bold());
    QVERIFY(!sabitf->Label2->autoFillBackground());
    QCOMPARE(sabitf->GroupBox1->geometry(), QRect(0, 70, 641, 240));
    QCOMPARE(sabitf->StatusBar1->geometry(), QRect(0, 310, 641, 19));
    QVERIFY(sabitf->StatusBar1->bolmeler().isEmpty());
    QCOMPARE(sabitf->findChildren<CaptionBox *>().size(), 16);
    QCOMPARE(sabitf->findChildren<AutoSizeLabel *>().size(), 16);
}

void TestSabitf::degerSatirlari_data()
{
    QTest::addColumn<QString>("altBaslik");
    QTest::addColumn<QPoint>("yer");
    QTest::addColumn<int>("etiketNo");
    QTest::newRow("number") << "Atom Numarası " << QPoint(8, 16) << 1;
    QTest::newRow("symbol") << "Sembol " << QPoint(8, 41) << 3;
    QTest::newRow("mass") << "Atomik Yığın " << QPoint(8, 67) << 4;
    QTest::newRow("class") << "Sınıfı " << QPoint(8, 92) << 9;
    QTest::newRow("protons") << "Prt.ve Elek.Sayısı " << QPoint(8, 117) << 7;
    QTest::newRow("neutrons") << "Nötron Sayısı " << QPoint(8, 142) << 8;
    QTest::newRow("density") << "Yoğunluk " << QPoint(8, 167) << 11;
    QTest::newRow("shells, under the density") << "Katman Dizilimi " << QPoint(8, 192) << 17;
    QTest::newRow("configuration") << "Elektron Dizilişi " << QPoint(296, 16) << 12;
    QTest::newRow("melting") << "Erime Noktası " << QPoint(296, 41) << 5;
    QTest::newRow("boiling") << "Kaynama Noktası " << QPoint(296, 66) << 6;
    QTest::newRow("crystal") << "Kristal Yapısı " << QPoint(296, 91) << 10;
    QTest::newRow("discovered") << "Bulunuş Tarihi " << QPoint(296, 116) << 13;
    QTest::newRow("discoverer") << "Buluşu Yapan " << QPoint(296, 141) << 14;
    QTest::newRow("obtained") << "Elde Ediliş Şekli " << QPoint(296, 166) << 16;
    QTest::newRow("usage") << "Kullanım Alanı " << QPoint(296, 191) << 15;
}

void TestSabitf::degerSatirlari()
{
    QFETCH(QString, altBaslik);
    QFETCH(QPoint, yer);
    QFETCH(int, etiketNo);
    CaptionBox *kutu = nullptr;
    for (CaptionBox *s : sabitf->GroupBox1->findChildren<CaptionBox *>()) {
        if (s->text() == altBaslik)
            kutu = s;
    }
    QVERIFY2(kutu, "no caption box with this text");
    QCOMPARE(kutu->geometry(), QRect(yer, QSize(110, 17)));
    QCOMPARE(kutu->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));
    QCOMPARE(kutu->kenarTuru(), KenarTuru::Cukur);
    QCOMPARE(kutu->font().pixelSize(), 11);
    QVERIFY(kutu->font().bold());
    QCOMPARE(kutu->palette().color(QPalette::Window), QColor(0xB7, 0xB7, 0xDB));
    QCOMPARE(kutu->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));

    QLabel *deger = etiket(etiketNo);
    QVERIFY(deger);
    QCOMPARE(deger->parentWidget(), sabitf->GroupBox1);
    QCOMPARE(deger->pos(), yer + QPoint(114, 1));
    QCOMPARE(deger->font().pixelSize(), 11);
    QVERIFY(deger->font().bold());
    QCOMPARE(deger->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QVERIFY(!deger->wordWrap());
}

void TestSabitf::renkler()
{
    QImage kart;
    kartiAc(1, &kart);
    const QColor mavi(0x00, 0x70, 0xDF);
    // The tool bar right of its buttons, the header panel, the value area, the status bar.
    QCOMPARE(kart.pixelColor(300, 20), mavi);
    QCOMPARE(kart.pixelColor(620, 2), mavi);
    QCOMPARE(kart.pixelColor(5, 45), QColor(0xC5, 0xFF, 0x8A));
    QCOMPARE(kart.pixelColor(630, 65), QColor(0xC5, 0xFF, 0x8A));
    QCOMPARE(kart.pixelColor(280, 70 + 210), mavi);
    QCOMPARE(kart.pixelColor(5, 70 + 120), mavi);
    QCOMPARE(kart.pixelColor(320, 320), QColor(0xBC, 0xBC, 0xDE));

    // The red name, centred at the top of the panel.
    const QRect adAlani(1, 41, 639, 28);
    QVERIFY2(renkSayisi(kart, adAlani, Qt::red) > 50, "no red name");
    int sol = adAlani.right(), sag = adAlani.left();
    for (int y = adAlani.top(); y <= adAlani.bottom(); ++y)
        for (int x = adAlani.left(); x <= adAlani.right(); ++x)
            if (kart.pixelColor(x, y) == QColor(Qt::red)) {
                sol = qMin(sol, x);
                sag = qMax(sag, x);
            }
    QVERIFY2(qAbs((sol + sag) / 2 - 320) <= 3, "the name is not centred");

    // A caption box: its fill left of the right-aligned caption, navy letters.
    const QRect kutu(8, 70 + 16, 110, 17);
    QCOMPARE(kart.pixelColor(kutu.left() + 4, kutu.center().y()), QColor(0xB7, 0xB7, 0xDB));
    QVERIFY2(renkSayisi(kart, kutu.adjusted(60, 1, -1, -1), Qt::darkBlue) > 10, "no navy caption");
    // The yellow atomic number beside it.
    QVERIFY2(renkSayisi(kart, QRect(122, 70 + 17, 20, 14), Qt::yellow) > 5, "no yellow value");
    // The buttons are raised: light top-left edge, dark bottom-right edge.
    const QRect dugme(8, 2, 35, 36);
    QVERIFY(kart.pixelColor(dugme.topLeft() + QPoint(1, 1)).lightness()
            > kart.pixelColor(dugme.bottomRight() - QPoint(1, 1)).lightness());
}

void TestSabitf::uzunDegerTekSatir()
{
    kartiAc(1);
    // Hydrogen's way of obtaining at its natural width.
    QLabel *elde = sabitf->Label16;
    const QFontMetrics olcu(elde->font());
    QCOMPARE(elde->size(), elde->sizeHint());
    QVERIFY(elde->width() >= olcu.horizontalAdvance(elde->text()));
    QVERIFY(elde->height() < 2 * olcu.lineSpacing());

    // A value longer than the room to the window's edge even at the smallest
    // size stays one line and is cut there.
    ModalGozcu gozcu;
    QImage kart;
    const QString uzun = QString("Çok uzun bir değer ").repeated(8);
    gozcu.acikken = [&](QDialog *) {
        sabitf->Label15->setText(uzun);
        kart = sabitf->grab().toImage();
    };
    sabitf->ShowModal();
    QCOMPARE(sabitf->Label15->size(), sabitf->Label15->sizeHint());
    QVERIFY(sabitf->Label15->font().pixelSize() < olcu.height());
    QVERIFY(sabitf->Label15->width() >= QFontMetrics(sabitf->Label15->font()).horizontalAdvance(uzun));
    QVERIFY(sabitf->Label15->height() < 2 * olcu.lineSpacing());
    QVERIFY(sabitf->Label15->geometry().right() > sabitf->width());
    const QRect satir(410, 70 + 192, 231, olcu.height());
    const QRect sonu(600, satir.top(), 41, satir.height());
    const auto sari = [](const QColor &c) { return c.red() >= 128 && c.green() >= 128 && c.blue() < 128; };
    QVERIFY2(!kosulluMurekkep(kart, sonu, sari).bos(), "the long value does not reach the window's edge");
    QCOMPARE(renkSayisi(kart, QRect(410, satir.bottom() + 2, 231, 20), Qt::yellow), 0);
}

void TestSabitf::aracCubugu()
{
    struct Beklenen {
        BarButton *dugme;
        QString yazi;
        QString ipucu;
        int resim;
    };
    const Beklenen dugmeler[] = {
        {sabitf->ToolButton1, "Kapat", "Kapat (Esc)", 2},
        {sabitf->ToolButton2, "Ayrıntı", "Sınıflar hakkında ayrıntılı bilgi (F5)", 0},
        {sabitf->ToolButton3, "Atom", "Elektronlar: katmanlar ve orbitaller (F6)", -1},
    };
    for (const Beklenen &b : dugmeler) {
        QCOMPARE(b.dugme->text(), b.yazi);
        QCOMPARE(b.dugme->toolTip(), b.ipucu);
        QCOMPARE(b.dugme->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(b.dugme->focusPolicy(), Qt::TabFocus); // a click gives it no focus
        const QIcon simge = b.resim >= 0 ? sabitf->ImageList1.simge(b.resim) : varlikSimgesiAl(QStringLiteral("atom"));
        QCOMPARE(b.dugme->icon().pixmap(16).toImage(), simge.pixmap(16).toImage());

        // The picture above the caption: non-face pixels in the upper and the lower part.
        const QImage resim = b.dugme->grab().toImage();
        const QColor yuz = b.dugme->palette().color(QPalette::Button);
        const QRect ust(3, 3, 29, 16), alt(3, 20, 29, 13);
        QVERIFY2(ust.width() * ust.height() - renkSayisi(resim, ust, yuz) > 20, "no picture at the top");
        QVERIFY2(koyuSayisi(resim, alt) > 10, "no caption below");

        b.dugme->setDown(true);
        QVERIFY(b.dugme->grab().toImage() != resim);
        b.dugme->setDown(false);
    }
    QCOMPARE(sabitf->kapat->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(sabitf->Ayrinti->shortcut(), QKeySequence(Qt::Key_F5));
}

void TestSabitf::aracCubuguKlavyeyle_data()
{
    QTest::addColumn<int>("geriSekme"); // Shift+Tab presses from the element's name
    QTest::addColumn<int>("tus");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QStringList>("acilanlar");
    QTest::newRow("Atom, Return") << 1 << int(Qt::Key_Return) << "Atom" << QStringList{"sabitf", "elektronf"};
    QTest::newRow("Ayrıntı, Return") << 2 << int(Qt::Key_Return) << "Ayrıntı" << QStringList{"sabitf", "grupf"};
    QTest::newRow("Ayrıntı, Space") << 2 << int(Qt::Key_Space) << "Ayrıntı" << QStringList{"sabitf", "grupf"};
    QTest::newRow("Kapat, keypad Enter") << 3 << int(Qt::Key_Enter) << "Kapat" << QStringList{"sabitf"};
    QTest::newRow("Kapat, Space") << 3 << int(Qt::Key_Space) << "Kapat" << QStringList{"sabitf"};
}

// Shift+Tab from the element's name reaches the tool bar's buttons, which
// then show the focus mark (clear of the caption), are reported focused, and
// work by key as by click.
void TestSabitf::aracCubuguKlavyeyle()
{
    QFETCH(int, geriSekme);
    QFETCH(int, tus);
    QFETCH(QString, dugme);
    QFETCH(QStringList, acilanlar);
    ModalGozcu gozcu;
    QString odaktaki, sinif;
    bool isaretli = false, yaziAyni = false, odakBildirildi = false, kartAcik = false, odakGeriDondu = false;
    gozcu.acikken = [&](QDialog *p) {
        if (p != sabitf) {
            if (p == grupf)
                sinif = grupf->Label1->text();
            return;
        }
        if (!etkinlestir(p))
            return;
        const QImage odaksiz = sabitf->ToolBar1->grab().toImage();
        for (int i = 0; i < geriSekme; ++i)
            QTest::keyClick(p->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QWidget *odak = p->focusWidget();
        auto *bas = qobject_cast<BarButton *>(odak);
        if (!bas)
            return;
        odaktaki = bas->text();
        const QImage odakli = sabitf->ToolBar1->grab().toImage();
        const QRect yazi(bas->x(), bas->y() + 20, bas->width(), bas->height() - 20);
        isaretli = odakli != odaksiz;
        yaziAyni = odakli.copy(yazi) == odaksiz.copy(yazi);
        odakBildirildi = QAccessible::queryAccessibleInterface(odak)->state().focused;
        QTest::keyClick(odak, Qt::Key(tus));
        kartAcik = p->isVisible();
        odakGeriDondu = p->focusWidget() == odak;
    };
    sabitf->elementGoster(26);
    QCOMPARE(odaktaki, dugme);
    QVERIFY2(isaretli, "no focus mark on the button");
    QVERIFY2(yaziAyni, "the focus mark covers the caption");
    QVERIFY(odakBildirildi);
    QCOMPARE(gozcu.gosterilenler, acilanlar);
    const bool ikinciPencere = acilanlar.size() > 1;
    QCOMPARE(sinif, acilanlar.contains("grupf") ? QString("Geçiş Elementleri") : QString());
    QCOMPARE(kartAcik, ikinciPencere);
    if (ikinciPencere)
        QVERIFY2(odakGeriDondu, "after the window it opened the student is not back on its button");
}

void TestSabitf::resimListesi()
{
    const ImageList &liste = sabitf->ImageList1;
    QCOMPARE(liste.count(), 3);
    for (int i = 0; i < liste.count(); ++i) {
        const QIcon simge = liste.simge(i);
        QVERIFY(!simge.isNull());
        QVERIFY(simge.availableSizes().contains(QSize(16, 16)));
        const QImage resim = simge.pixmap(QSize(16, 16), 1.0).toImage();
        QCOMPARE(resim.size(), QSize(16, 16));
        QVERIFY2(resim.hasAlphaChannel(), "a picture without a mask");
        QCOMPARE(resim.pixelColor(0, 0).alpha(), 0);
    }
    // Three different pictures; the two doors differ in colour.
    QVERIFY(liste.simge(0).pixmap(16).toImage() != liste.simge(1).pixmap(16).toImage());
    QVERIFY(liste.simge(1).pixmap(16).toImage() != liste.simge(2).pixmap(16).toImage());
}

void TestSabitf::kapatmaDugmesi()
{
    ModalGozcu gozcu;
    gozcu.kendisiKapatsin = false;
    gozcu.acikken = [](QDialog *) { QTest::mouseClick(sabitf->ToolButton1, Qt::LeftButton); };
    QTimer emniyet;
    QObject::connect(&emniyet, &QTimer::timeout, sabitf, &QDialog::close);
    emniyet.start(5000);
    sabitf->elementGoster(2);
    QVERIFY2(emniyet.remainingTime() > 0, "the Kapat button did not close the card");
    QVERIFY(!sabitf->isVisible());
    QVERIFY(cetvelf->isVisible());
}

void TestSabitf::escYalnizcaKartiKapatir()
{
    QTimer emniyet;
    QObject::connect(&emniyet, &QTimer::timeout, sabitf, &QDialog::close);
    emniyet.start(5000);
    bool etkindi = false;
    QTimer::singleShot(0, sabitf, [&] {
        etkindi = QTest::qWaitForWindowActive(sabitf);
        QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
    });
    sabitf->elementGoster(26);
    QVERIFY(etkindi);
    QVERIFY2(emniyet.remainingTime() > 0, "Esc did not close the card");
    QVERIFY(!sabitf->isVisible());
    QApplication::processEvents();
    QVERIFY(cetvelf->isVisible());
}

QTEST_MAIN(TestSabitf)
#include "tst_sabitf.moc"
