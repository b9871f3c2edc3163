// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads from each window: every button has a name,
// every tool tip begins its description, and the custom-painted controls
// name what they show.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/cellbutton.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPlainTextEdit>
#include <QTest>

class TestErisilebilirlik : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        programiKur();
        cetvelf->show();
        QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
    }
    void cleanupTestCase() { programiKaldir(); }

    void pencereler_data();
    void pencereler();
    void ozelCizilenler_data();
    void ozelCizilenler();
    void durumCubuklari_data();
    void durumCubuklari();

    void hucreAciklamalari_data();
    void hucreAciklamalari();
    void basliklar_data();
    void basliklar();
    void kartOkunusu();
    void sinifPenceresiAdlari_data();
    void sinifPenceresiAdlari();
};

namespace {

QString denetle(QWidget *pencere)
{
    QStringList sorunlar;
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(pencere))
            continue;
        QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
        if (!arayuz) {
            sorunlar << w->objectName() + ": no accessible interface";
            continue;
        }
        if (arayuz->role() == QAccessible::Button && arayuz->text(QAccessible::Name).trimmed().isEmpty())
            sorunlar << w->objectName() + ": a button without a name";
        // A tool tip that repeats the caption (the period labels') is told by the name.
        auto *yazi = qobject_cast<QLabel *>(w);
        const bool yaziyiTekrarlar = yazi && yazi->text().trimmed() == w->toolTip();
        if (!w->toolTip().isEmpty() && !yaziyiTekrarlar
            && !arayuz->text(QAccessible::Description).startsWith(w->toolTip()))
            sorunlar << w->objectName() + ": tool tip not given as description";
    }
    return sorunlar.join(QLatin1String("; "));
}

// What a screen reader says for a control: the caption that labels it, then
// its own name.
QString okunan(QWidget *w)
{
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
    QStringList parcalar;
    for (const auto &iliski : arayuz->relations(QAccessible::Label))
        parcalar << iliski.first->text(QAccessible::Name);
    parcalar << arayuz->text(QAccessible::Name);
    parcalar.removeAll(QString());
    return parcalar.join(QLatin1Char(' '));
}

// The texts of a window that label nothing and are labelled by nothing: a
// screen reader reads all those of three words or more as the window opens,
// before the control with the focus.
QStringList bagimsizYazilar(QWidget *pencere)
{
    QStringList yazilar;
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
        const QString ad = arayuz->text(QAccessible::Name);
        if (arayuz->role() == QAccessible::StaticText && w->isVisibleTo(pencere) && !ad.isEmpty()
            && arayuz->relations().isEmpty())
            yazilar << ad;
    }
    return yazilar;
}

} // namespace

void TestErisilebilirlik::pencereler_data()
{
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QString>("ad"); // empty: its title
    QTest::newRow("main") << "cetvelf" << int(QAccessible::Window) << "";
    QTest::newRow("card") << "sabitf" << int(QAccessible::Dialog) << "Demir kartı";
    QTest::newRow("class") << "grupf" << int(QAccessible::Dialog) << "Alkali Metaller sınıfı";
    QTest::newRow("about") << "AboutF" << int(QAccessible::Dialog) << "Program hakkında";
}

// Every window is a window or a dialog to assistive technology, named by its
// title or by what it shows, and every control in it is named as it is seen.
// A dialog's title stays the main window's.
void TestErisilebilirlik::pencereler()
{
    QFETCH(QString, pencere);
    QFETCH(int, rol);
    QFETCH(QString, ad);
    const auto pencereSorunlari = [rol, ad](QWidget *p) {
        QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(p);
        QString sorunlar = denetle(p);
        if (arayuz->role() != QAccessible::Role(rol))
            sorunlar += QStringLiteral("; role %1").arg(int(arayuz->role()));
        if (arayuz->text(QAccessible::Name) != (ad.isEmpty() ? p->windowTitle() : ad))
            sorunlar += "; named " + arayuz->text(QAccessible::Name);
        if (p->windowTitle() != cetvelf->windowTitle())
            sorunlar += "; titled " + p->windowTitle();
        return sorunlar;
    };
    if (pencere == "cetvelf") {
        QCOMPARE(pencereSorunlari(cetvelf), QString());
        return;
    }
    ModalGozcu gozcu;
    QString sorunlar = "not shown";
    gozcu.acikken = [&](QDialog *p) { sorunlar = pencereSorunlari(p); };
    if (pencere == "sabitf")
        sabitf->elementGoster(26);
    else if (pencere == "grupf")
        grupf->sinifGoster("Alkali Metaller");
    else
        AboutF->ShowModal();
    QCOMPARE(sorunlar, QString());
}

void TestErisilebilirlik::ozelCizilenler_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("beklenen");
    QTest::addColumn<int>("rol");
    QTest::newRow("iron cell") << "RxSpeedButton26"
                               << "26 Fe" << int(QAccessible::Button);
    QTest::newRow("thallium cell") << "RxSpeedButton81"
                                   << "81 Tl" << int(QAccessible::Button);
    QTest::newRow("close button") << "RoundButton1"
                                  << "Kapat" << int(QAccessible::Button);
    QTest::newRow("logo") << "RxGIFAnimator1"
                          << "Logo" << int(QAccessible::Button);
    QTest::newRow("status bar") << "StatusBar1"
                                << "ZENTORA" << int(QAccessible::StatusBar);
}

void TestErisilebilirlik::ozelCizilenler()
{
    QFETCH(QString, ad);
    QFETCH(QString, beklenen);
    QFETCH(int, rol);
    auto *w = cetvelf->findChild<QWidget *>(ad);
    QVERIFY2(w, qPrintable(ad));
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(w);
    QVERIFY(arayuz);
    QCOMPARE(arayuz->text(QAccessible::Name), beklenen);
    if (rol >= 0)
        QCOMPARE(int(arayuz->role()), rol);
}

void TestErisilebilirlik::durumCubuklari_data()
{
    QTest::addColumn<QWidget *>("pencere");
    QTest::newRow("card") << static_cast<QWidget *>(sabitf);
    QTest::newRow("class window") << static_cast<QWidget *>(grupf);
}

// A screen reader's status-bar command looks for the role: the card's and
// the class window's bars are status bars too, whatever they show.
void TestErisilebilirlik::durumCubuklari()
{
    QFETCH(QWidget *, pencere);
    auto *cubuk = pencere->findChild<QWidget *>(QStringLiteral("StatusBar1"));
    QVERIFY(cubuk);
    QCOMPARE(QAccessible::queryAccessibleInterface(cubuk)->role(), QAccessible::StatusBar);
}

void TestErisilebilirlik::hucreAciklamalari_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("aciklama");
    QTest::newRow("iron") << 26 << "26 Fe"
                          << "Demir, Metal, Katı, dördüncü periyot, 8B grubu";
    QTest::newRow("cobalt, the second 8B column") << 27 << "27 Co"
                                                  << "Kobalt, Metal, Katı, dördüncü periyot, 8B grubu";
    QTest::newRow("nickel, the third 8B column") << 28 << "28 Ni"
                                                 << "Nikel, Metal, Katı, dördüncü periyot, 8B grubu";
    QTest::newRow("bromine") << 35 << "35 Br"
                             << "Brom, Ametal, Sıvı, dördüncü periyot, 7A grubu";
    QTest::newRow("technetium") << 43 << "43 Tc"
                                << "Teknesyum, Metal, Yapay, beşinci periyot, 7B grubu";
    // The first cell heard after start, with a word on the keys until the first key.
    QTest::newRow("hydrogen, with the hint") << 1 << "1 H"
                                             << "Hidrojen, Ametal, Gaz, birinci periyot, 1A grubu. " + Tcetvelf::ipucu;
    QTest::newRow("helium") << 2 << "2 He"
                            << "Helyum, Soygaz, Gaz, birinci periyot, 8A grubu";
    QTest::newRow("copper, 1B") << 29 << "29 Cu"
                                << "Bakır, Metal, Katı, dördüncü periyot, 1B grubu";
    QTest::newRow("astatine") << 85 << "85 At"
                              << "Astatin, Yarımetal, Katı, altıncı periyot, 7A grubu";
    QTest::newRow("mercury") << 80 << "80 Hg"
                             << "Cıva, Metal, Sıvı, altıncı periyot, 2B grubu";
    QTest::newRow("xenon, as on its card") << 54 << "54 Xe"
                                           << "Ksenon, Soygaz, Gaz, beşinci periyot, 8A grubu";
    QTest::newRow("lanthanum, in the main block") << 57 << "57 La"
                                                  << "Lantan, Metal, Katı, altıncı periyot, 3B grubu";
    QTest::newRow("cerium, a lanthanide") << 58 << "58 Ce"
                                          << "Seryum, Metal, Katı, altıncı periyot, lantanitler";
    QTest::newRow("lutetium, the last lanthanide") << 71 << "71 Lu"
                                                   << "Lutesyum, Metal, Katı, altıncı periyot, lantanitler";
    QTest::newRow("thorium, an actinide") << 90 << "90 Th"
                                          << "Toryum, Metal, Katı, yedinci periyot, aktinitler";
    QTest::newRow("rutherfordium") << 104 << "104 Rf"
                                   << "Rutherfordiyum, Metal, Katı, yedinci periyot, 4B grubu";
    QTest::newRow("flerovium") << 114 << "114 Fl"
                               << "Flerovyum, Metal, Yapay, yedinci periyot, 4A grubu";
    QTest::newRow("oganesson, the last of row 7") << 118 << "118 Og"
                                                  << "Oganesson, Soygaz, Yapay, yedinci periyot, 8A grubu";
}

void TestErisilebilirlik::hucreAciklamalari()
{
    QFETCH(int, n);
    QFETCH(QString, ad);
    QFETCH(QString, aciklama);
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(cetvelf->hucre(n));
    QCOMPARE(arayuz->text(QAccessible::Name), ad);
    QCOMPARE(arayuz->text(QAccessible::Description), aciklama);
}

void TestErisilebilirlik::basliklar_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<QString>("aciklama");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QString>("sinif"); // the class window's title after Press; none: no action
    const int dugme = QAccessible::Button, sutunBasligi = QAccessible::ColumnHeader;
    QTest::newRow("1A") << "StaticText3"
                        << "1A"
                        << "Alkali metaller. IUPAC numarasıyla birinci grup" << dugme << "Alkali Metaller";
    QTest::newRow("2A") << "StaticText4"
                        << "2A"
                        << "Toprak alkali metaller. IUPAC numarasıyla ikinci grup" << dugme << "Toprak Alkali Metaller";
    QTest::newRow("7A") << "StaticText11"
                        << "7A"
                        << "Halojenler. IUPAC numarasıyla on yedinci grup" << dugme << "Halojenler";
    QTest::newRow("8A") << "StaticText12"
                        << "8A"
                        << "Soygazlar(Asal gazlar). IUPAC numarasıyla on sekizinci grup" << dugme << "Soygazlar";
    QTest::newRow("3A, with a tool tip")
        << "StaticText5"
        << "3A"
        << "Toprak metalleri. IUPAC numarasıyla on üçüncü grup. Bu başlık bir pencere açmaz" << sutunBasligi << "";
    QTest::newRow("3B, without one") << "StaticText13"
                                     << "3B"
                                     << "IUPAC numarasıyla üçüncü grup. Bu başlık bir pencere açmaz" << sutunBasligi
                                     << "";
    // The three 8B headers told apart.
    QTest::newRow("8B of column 8") << "StaticText18"
                                    << "8B"
                                    << "IUPAC numarasıyla sekizinci grup. Bu başlık bir pencere açmaz" << sutunBasligi
                                    << "";
    QTest::newRow("8B of column 9") << "StaticText19"
                                    << "8B"
                                    << "IUPAC numarasıyla dokuzuncu grup. Bu başlık bir pencere açmaz" << sutunBasligi
                                    << "";
    QTest::newRow("8B of column 10") << "StaticText20"
                                     << "8B"
                                     << "IUPAC numarasıyla onuncu grup. Bu başlık bir pencere açmaz" << sutunBasligi
                                     << "";
    // The ordinal in words: a voice reads "4." as "dört".
    QTest::newRow("period 4") << "StaticText30"
                              << "Dördüncü periyot"
                              << "Tümünü okumak için Alt+P" << int(QAccessible::RowHeader) << "";
    QTest::newRow("period 1") << "StaticText27"
                              << "Birinci periyot"
                              << "Tümünü okumak için Alt+P" << int(QAccessible::RowHeader) << "";
}

void TestErisilebilirlik::basliklar()
{
    QFETCH(QString, ad);
    QFETCH(QString, yazi);
    QFETCH(QString, aciklama);
    QFETCH(int, rol);
    QFETCH(QString, sinif);
    auto *baslik = cetvelf->findChild<CaptionBox *>(ad);
    QVERIFY(baslik);
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(baslik);
    QCOMPARE(arayuz->text(QAccessible::Name), yazi);
    QCOMPARE(arayuz->text(QAccessible::Description), aciklama);
    if (yazi != baslik->text().trimmed()) { // a spoken form: the caption stays readable as its text
        QVERIFY(arayuz->textInterface());
        QCOMPARE(arayuz->textInterface()->text(0, arayuz->textInterface()->characterCount()), baslik->text());
    }
    const QStringList eylemler = arayuz->actionInterface()->actionNames();
    const QString bas = QAccessibleActionInterface::pressAction();
    QCOMPARE(eylemler.contains(bas), !sinif.isEmpty());
    QCOMPARE(int(arayuz->role()), rol);
    if (sinif.isEmpty())
        return;

    ModalGozcu gozcu;
    QString baslikYazisi;
    gozcu.acikken = [&](QDialog *) { baslikYazisi = grupf->Label1->text(); };
    arayuz->actionInterface()->doAction(bas);
    QTRY_COMPARE(gozcu.gosterilenler, QStringList{"grupf"});
    QCOMPARE(baslikYazisi, sinif);
}

// The card is heard name first, with no value read before it; Tab then
// reads its value rows in reading order, left column then right, each as
// caption and value, and last the tool bar's three buttons.
void TestErisilebilirlik::kartOkunusu()
{
    const QStringList altBasliklar{"Atom Numarası",
                                   "Sembol",
                                   "Atomik Yığın",
                                   "Sınıfı",
                                   "Proton ve elektron sayısı",
                                   "Nötron Sayısı",
                                   "Yoğunluk",
                                   "Katman Dizilimi",
                                   "Elektron Dizilişi",
                                   "Erime Noktası",
                                   "Kaynama Noktası",
                                   "Kristal Yapısı",
                                   "Bulunuş Tarihi",
                                   "Buluşu Yapan",
                                   "Elde Ediliş Şekli",
                                   "Kullanım Alanı"};
    ModalGozcu gozcu;
    QStringList okunanlar, beklenenler, oncedenOkunanlar;
    gozcu.acikken = [&](QDialog *p) {
        oncedenOkunanlar = bagimsizYazilar(p);
        QWidget *odak = p->focusWidget();
        for (int i = 0; i <= altBasliklar.size() && odak; ++i) {
            okunanlar << okunan(odak);
            if (i > 0) {
                // Each value in its spoken form (tst_kartokunusu), after its caption.
                const QString deger = QAccessible::queryAccessibleInterface(odak)->text(QAccessible::Name);
                beklenenler << (deger.isEmpty() ? altBasliklar[i - 1] : altBasliklar[i - 1] + " " + deger);
            }
            QTest::keyClick(odak, Qt::Key_Tab);
            odak = p->focusWidget();
        }
        for (int i = 0; i < 3 && odak; ++i) { // then the tool bar's buttons
            okunanlar << okunan(odak);
            QTest::keyClick(odak, Qt::Key_Tab);
            odak = p->focusWidget();
        }
        okunanlar << (odak == sabitf->Label2 ? "back to the name" : "elsewhere");
    };
    sabitf->elementGoster(26);
    QCOMPARE(oncedenOkunanlar, QStringList{"Demir"});
    QCOMPARE(okunanlar.value(0), QString("Demir"));
    QCOMPARE(okunanlar.mid(1, 2), (QStringList{"Atom Numarası 26", "Sembol Fe"}));
    QCOMPARE(okunanlar.value(4), QString("Sınıfı Geçiş Elementleri"));
    QCOMPARE(okunanlar.mid(1, altBasliklar.size()), beklenenler);
    QCOMPARE(okunanlar.mid(altBasliklar.size() + 1), (QStringList{"Kapat", "Ayrıntı", "Atom", "back to the name"}));

    // Shown again for another element: the name is heard first again, with the new values.
    okunanlar.clear();
    beklenenler.clear();
    sabitf->elementGoster(113);
    QCOMPARE(okunanlar.value(0), QString("Nihonyum"));
    QCOMPARE(okunanlar.value(4), QString("Sınıfı Diğer Metaller"));
    QCOMPARE(okunanlar.value(9), QString("Elektron Dizilişi Radon dizilişi, 7s 2, 5f 14, 6d 10, 7p 1"));
}

void TestErisilebilirlik::sinifPenceresiAdlari_data()
{
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<QString>("baslik");
    QTest::newRow("one word") << "Halojenler"
                              << "Halojenler";
    QTest::newRow("two words") << "Alkali Metaller"
                               << "Alkali Metaller";
    QTest::newRow("from the card") << "Geçiş Elementleri"
                                   << "Geçiş Elementleri";
}

// The window is named by the class it explains, however short its name
// (a screen reader reads no unrelated text of fewer than three words), and
// reads nothing else before the text area.
void TestErisilebilirlik::sinifPenceresiAdlari()
{
    QFETCH(QString, sinif);
    QFETCH(QString, baslik);
    ModalGozcu gozcu;
    QString metinAlani, baslikSatiri, pencereAdi;
    QStringList oncedenOkunanlar{"not shown"};
    gozcu.acikken = [&](QDialog *p) {
        metinAlani = QAccessible::queryAccessibleInterface(grupf->metinAlani())->text(QAccessible::Name);
        baslikSatiri = okunan(grupf->Label1);
        pencereAdi = QAccessible::queryAccessibleInterface(p)->text(QAccessible::Name);
        oncedenOkunanlar = bagimsizYazilar(p);
    };
    grupf->sinifGoster(sinif);
    QCOMPARE(metinAlani, QString("Özellikleri"));
    QCOMPARE(baslikSatiri, "Adı " + baslik);
    QCOMPARE(pencereAdi, baslik + " sınıfı");
    QCOMPARE(oncedenOkunanlar, QStringList{"Sınıflar"});
}

QTEST_MAIN(TestErisilebilirlik)
#include "tst_erisilebilirlik.moc"
