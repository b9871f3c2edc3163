// SPDX-License-Identifier: GPL-3.0-or-later
// The class window: its controls, the class display (also from the element
// card's details command) and the stack of modal windows card + class window.

#include "fixture.h"

#include "data/siniflar.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/captionpanel.h"
#include "ui/controls/statusstrip.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <functional>

class TestGrupf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aracResmiKartAcilmadan();
    void yerlesimVeRenkler();
    void metinAlani();

    void ayniSinifIkiKez();
    void karttan_data();
    void karttan();
    void ayrintiDugmesi();
    void kapatKlavyeyle_data();
    void kapatKlavyeyle();
    void okumaSirasi();

    void pencereYigini();
};

namespace {

// The paragraphs of the text area; none when it is empty.
QStringList paragraflar()
{
    QStringList liste;
    if (grupf->metinAlani()->document()->isEmpty())
        return liste;
    for (QTextBlock b = grupf->metinAlani()->document()->begin(); b.isValid(); b = b.next())
        liste << b.text();
    return liste;
}

struct Gorulen {
    QString baslik;
    QStringList paragraflar;
};

// Opens the card of atomNo, presses F5 on it and records what the class
// window shows; then Esc twice.
Gorulen karttanAc(int atomNo)
{
    Gorulen gorulen{QStringLiteral("<not shown>"), {}};
    olunca([] { return ustte(sabitf); }, [] { tus(Qt::Key_F5); });
    olunca([] { return ustte(grupf); },
           [&] {
        gorulen = {grupf->Label1->text(), paragraflar()};
        tus(Qt::Key_Escape);
        olunca([] { return ustte(sabitf); }, [] { tus(Qt::Key_Escape); });
    });
    sabitf->elementGoster(atomNo);
    return gorulen;
}

} // namespace

void TestGrupf::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestGrupf::cleanupTestCase()
{
    programiKaldir();
}

void TestGrupf::aracResmiKartAcilmadan()
{
    QVERIFY(!sabitf->isVisible());
    BarButton *dugme = grupf->ToolButton1;
    QCOMPARE(dugme->icon().pixmap(16).toImage(), sabitf->ImageList1.simge(1).pixmap(16).toImage());

    const QImage resim = dugme->grab().toImage();
    const QRect resimAlani(3, 3, 29, 16);
    const int zemin = renkSayisi(resim, resimAlani, dugme->palette().color(QPalette::Button));
    QVERIFY2(resimAlani.width() * resimAlani.height() - zemin > 40, "no picture on the Kapat button");
    QCOMPARE(dugme->text(), QString("Kapat"));
    QCOMPARE(dugme->toolTip(), QString("Kapat"));
    QCOMPARE(dugme->cursor().shape(), Qt::PointingHandCursor);
}

void TestGrupf::yerlesimVeRenkler()
{
    QCOMPARE(grupf->size(), QSize(471, 368));
    QCOMPARE(grupf->Panel1->geometry(), QRect(0, 0, 471, 30));
    QCOMPARE(grupf->Panel1->text(), QString("Sınıflar"));
    QCOMPARE(grupf->Panel1->font().pixelSize(), 13);
    QCOMPARE(grupf->ToolBar1->geometry(), QRect(0, 30, 471, 41));
    QCOMPARE(grupf->ToolButton1->geometry(), QRect(8, 2, 35, 36));
    QCOMPARE(grupf->StaticText1->geometry(), QRect(5, 73, 80, 17));
    QCOMPARE(grupf->StaticText1->text(), QString("Adı "));
    QCOMPARE(grupf->StaticText2->geometry(), QRect(5, 97, 80, 17));
    QCOMPARE(grupf->StaticText2->text(), QString("Özellikleri "));
    for (CaptionBox *kutu : {grupf->StaticText1, grupf->StaticText2}) {
        QCOMPARE(kutu->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignRight));
        QCOMPARE(kutu->kenarTuru(), KenarTuru::Cukur);
        QVERIFY(kutu->font().bold());
        QCOMPARE(kutu->font().pixelSize(), 11);
    }
    QCOMPARE(grupf->Label1->pos(), QPoint(89, 75));
    QVERIFY(grupf->Label1->font().bold());
    QCOMPARE(grupf->metinAlani()->geometry(), QRect(88, 97, 377, 241));
    QCOMPARE(grupf->metinAlani()->frameShape(), QFrame::NoFrame);
    QCOMPARE(grupf->StatusBar1->geometry(), QRect(0, 349, 471, 19));
    QVERIFY(grupf->StatusBar1->bolmeler().isEmpty());
    QCOMPARE(grupf->kapat->shortcut(), QKeySequence(Qt::Key_Escape));

    ModalGozcu gozcu;
    QImage pencere;
    bool kaydirmaCubugu = false;
    gozcu.acikken = [&](QDialog *) {
        pencere = grupf->grab().toImage();
        kaydirmaCubugu = grupf->metinAlani()->verticalScrollBar()->isVisible();
    };
    grupf->sinifGoster(QStringLiteral("Hidrojen"));
    QVERIFY2(kaydirmaCubugu, "no vertical scroll bar over a short text");
    QCOMPARE(pencere.pixelColor(300, 50), QColor(0xB8, 0xDC, 0xDC)); // tool bar
    QCOMPARE(pencere.pixelColor(40, 200), QColor(0xB8, 0xDC, 0xDC)); // window
    QCOMPARE(pencere.pixelColor(10, 15), QColor(0x85, 0xC2, 0xC2));
    QVERIFY2(renkSayisi(pencere, QRect(150, 5, 170, 20), Qt::black) > 20, "no black header caption");
    QCOMPARE(pencere.pixelColor(8, 81), QColor(0x4E, 0x9C, 0x9C));
    // The text area's background, between and around the letters of its text.
    const QRect alan(88, 97, 360, 241);
    QVERIFY2(renkSayisi(pencere, alan, QColor(0x65, 0xB1, 0xB1)) > alan.width() * alan.height() / 2,
             "the text area is not #65B1B1");
    QVERIFY2(renkSayisi(pencere, QRect(89, 75, 60, 13), Qt::black) > 10, "no black title");
}

void TestGrupf::metinAlani()
{
    QPlainTextEdit *memo = grupf->metinAlani();
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->font().pixelSize(), 11);
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->palette().color(QPalette::Text), grupf->palette().color(QPalette::WindowText));

    ModalGozcu gozcu;
    QString kopya, sonra;
    QImage secili;
    gozcu.acikken = [&](QDialog *) {
        memo->setFocus();
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keySequence(memo, QKeySequence::SelectAll);
        QTest::keySequence(memo, QKeySequence::Copy);
        kopya = QGuiApplication::clipboard()->text();
        sonra = memo->toPlainText();
    };
    grupf->sinifGoster(QStringLiteral("Soygazlar"));
    const QString metin = sinifSatirlari(QStringLiteral("Soygazlar")).join(QLatin1Char('\n'));
    QCOMPARE(sonra, metin);
    QCOMPARE(kopya, metin);

    // The window is closed and so inactive now: the selection keeps its colour.
    QVERIFY(memo->textCursor().hasSelection());
    const QColor secim = memo->palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(memo->palette().color(QPalette::Inactive, QPalette::Highlight), secim);
    QCOMPARE(memo->palette().color(QPalette::Inactive, QPalette::HighlightedText),
             memo->palette().color(QPalette::Active, QPalette::HighlightedText));
    secili = memo->viewport()->grab().toImage();
    QVERIFY2(renkSayisi(secili, secili.rect(), secim) > 100, "the selection is not shown inactive");

    // The lines wrap at the area's width: the first line is taller than one row.
    const QTextBlock blok = memo->document()->begin();
    QVERIFY(blok.layout()->lineCount() > 1);
}

void TestGrupf::ayniSinifIkiKez()
{
    ModalGozcu gozcu;
    QList<QStringList> gorulen;
    gozcu.acikken = [&](QDialog *) { gorulen << paragraflar(); };
    grupf->sinifGoster(QStringLiteral("Alkali Metaller"));
    grupf->sinifGoster(QStringLiteral("Alkali Metaller"));
    QCOMPARE(gorulen.size(), 2);
    QCOMPARE(gorulen[0].size(), 10);
    QCOMPARE(gorulen[1], gorulen[0]);
    QCOMPARE(gorulen[0], sinifSatirlari(QStringLiteral("Alkali Metaller")));
    QCOMPARE(gorulen[0][1], QString("Alkali Metallerin Genel Özellikleri"));
}

void TestGrupf::karttan_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("baslik");
    QTest::newRow("iron") << 26 << "Geçiş Elementleri";
    QTest::newRow("lithium") << 3 << "Alkali Metaller";
    QTest::newRow("calcium") << 20 << "Toprak Alkali Metaller";
    QTest::newRow("hydrogen") << 1 << "Hidrojen";
    QTest::newRow("chlorine") << 17 << "Halojenler";
    QTest::newRow("cerium") << 58 << "Lantanitler";
    QTest::newRow("uranium") << 92 << "Aktinitler";
    QTest::newRow("actinium") << 89 << "Aktinitler";
    QTest::newRow("roentgenium") << 111 << "Geçiş Elementleri";
    QTest::newRow("nihonium") << 113 << "Diğer Metaller";
    QTest::newRow("flerovium") << 114 << "Diğer Metaller";
}

// F5 on a card shows the class of its element: the title and every line of
// that class, whatever class was shown before.
void TestGrupf::karttan()
{
    QFETCH(int, n);
    QFETCH(QString, baslik);
    // Another class with a title and lines just before.
    const Gorulen once = karttanAc(n == 3 ? 26 : 3);
    QVERIFY(!once.paragraflar.isEmpty());

    const Gorulen gorulen = karttanAc(n);
    QCOMPARE(gorulen.baslik, baslik);
    QVERIFY(!gorulen.paragraflar.isEmpty());
    QCOMPARE(gorulen.paragraflar, sinifSatirlari(baslik));
    QVERIFY(!sabitf->isVisible());
    QVERIFY(!grupf->isVisible());
}

void TestGrupf::ayrintiDugmesi()
{
    Gorulen gorulen{QStringLiteral("<not shown>"), {}};
    olunca([] { return ustte(sabitf); }, [] { QTest::mouseClick(sabitf->ToolButton2, Qt::LeftButton); });
    olunca([] { return ustte(grupf); },
           [&] {
        gorulen = {grupf->Label1->text(), paragraflar()};
        QTest::mouseClick(grupf->ToolButton1, Qt::LeftButton);
        olunca([] { return ustte(sabitf); }, [] { QTest::mouseClick(sabitf->ToolButton1, Qt::LeftButton); });
    });
    sabitf->elementGoster(35);
    QCOMPARE(gorulen.baslik, QString("Halojenler"));
    QCOMPARE(gorulen.paragraflar, sinifSatirlari(QStringLiteral("Halojenler")));
    QVERIFY(!grupf->isVisible());
    QVERIFY(!sabitf->isVisible());
}

void TestGrupf::kapatKlavyeyle_data()
{
    QTest::addColumn<int>("tus");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The window opens on its text; Tab reaches "Kapat", which then shows the
// focus mark and closes the window by key as by click.
void TestGrupf::kapatKlavyeyle()
{
    QFETCH(int, tus);
    QWidget *baslangic = nullptr, *odak = nullptr;
    bool isaretli = false, acikKaldi = true;
    olunca([] { return ustte(grupf); },
           [&] {
        if (!etkinlestir(grupf)) {
            grupf->close();
            return;
        }
        baslangic = grupf->focusWidget();
        const QImage odaksiz = grupf->ToolBar1->grab().toImage();
        QTest::keyClick(grupf->focusWidget(), Qt::Key_Tab);
        odak = grupf->focusWidget();
        isaretli = grupf->ToolBar1->grab().toImage() != odaksiz;
        QTest::keyClick(odak, Qt::Key(tus));
        acikKaldi = grupf->isVisible();
        grupf->close();
    });
    grupf->sinifGoster(QStringLiteral("Halojenler"));
    QCOMPARE(baslangic, grupf->metinAlani()); // also when the last display was closed by key
    QCOMPARE(odak, grupf->ToolButton1);
    QVERIFY2(isaretli, "no focus mark on Kapat");
    QVERIFY2(!acikKaldi, "the key did not close the class window");
}

// A screen reader meets the window's parts as they are seen, top to bottom;
// the stand-ins that read the text's paragraphs come with the text area.
void TestGrupf::okumaSirasi()
{
    QStringList sira;
    ModalGozcu gozcu;
    gozcu.acikken = [&](QDialog *p) {
        QAccessibleInterface *pencere = QAccessible::queryAccessibleInterface(p);
        for (int i = 0; i < pencere->childCount(); ++i) {
            QAccessibleInterface *parca = pencere->child(i);
            const QString ad = parca->object()->objectName();
            sira << (parca->role() == QAccessible::Paragraph ? QStringLiteral("paragraph") : ad);
        }
    };
    grupf->sinifGoster(QStringLiteral("Halojenler"));
    QCOMPARE(sira,
             QStringList({"Panel1", "ToolBar1", "StaticText1", "Label1", "StaticText2", "Memo1", "paragraph",
                          "paragraph", "paragraph", "StatusBar1"}));
}

void TestGrupf::pencereYigini()
{
    QStringList adimlar;
    int sinifGosterimi = 0;
    ModalGozcu sayac;
    sayac.kendisiKapatsin = false;
    sayac.acikken = [&](QDialog *p) { sinifGosterimi += p == grupf; };

    olunca([] { return ustte(sabitf); },
           [&] {
        adimlar << "card";
        tus(Qt::Key_F5);
    });
    olunca([] { return ustte(grupf) && QApplication::activeWindow() == grupf; },
           [&] {
        adimlar << "class window active over the card";
        if (sabitf->isVisible() && sabitf->isModal() && cetvelf->isVisible())
            adimlar << "card and main window below";
        // While the class window is up the card's shortcuts do not fire, even
        // when a key reaches the card's window.
        tus(Qt::Key_F5);
        QTest::keyClick(sabitf->windowHandle(), Qt::Key_F5);
        QApplication::processEvents();
        if (ustte(grupf) && sabitf->isVisible() && !sabitf->Ayrinti->isEnabled() && !sabitf->kapat->isEnabled())
            adimlar << "card keys ignored";
        tus(Qt::Key_Escape);
        olunca([] { return ustte(sabitf); },
               [&] {
            adimlar << "card again";
            tus(Qt::Key_Escape);
        });
    });
    sabitf->elementGoster(26);
    QApplication::processEvents();

    QCOMPARE(adimlar,
             (QStringList{"card", "class window active over the card", "card and main window below",
                          "card keys ignored", "card again"}));
    QCOMPARE(sinifGosterimi, 1);
    QVERIFY(!grupf->isVisible());
    QVERIFY(!sabitf->isVisible());
    QVERIFY(cetvelf->isVisible());
}

QTEST_MAIN(TestGrupf)
#include "tst_grupf.moc"
