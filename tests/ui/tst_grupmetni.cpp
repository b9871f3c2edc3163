// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's text area: Qt's own texts on it are Turkish whatever the
// system's language (ctest runs this under LANG=C and LANG=en_US.UTF-8),
// every display starts at the first line, and the caret goes by paragraphs
// with a screen reader reading each.

#include "fixture.h"

#include "data/siniflar.h"
#include "ui/controls/paragraphkeys.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

namespace {

// The texts of a menu's actions as the user reads them: no separators, no
// "&" mnemonic marks, no shortcut after the tab.
QStringList eylemMetinleri(const QMenu *menu)
{
    QStringList liste;
    for (const QAction *eylem : menu->actions())
        if (!eylem->isSeparator() && eylem->isVisible())
            liste << eylem->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    return liste;
}

// Opens the text area's context menu as a right click does, returns its
// action texts and closes it again.
QStringList baglamMenusunuAc()
{
    QWidget *alan = grupf->metinAlani()->viewport();
    const QPoint yer(20, 10);
    QContextMenuEvent olay(QContextMenuEvent::Mouse, yer, alan->mapToGlobal(yer));
    QApplication::sendEvent(alan, &olay);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {QStringLiteral("<no menu>")};
    const QStringList metinler = eylemMetinleri(menu);
    menu->close();
    return metinler;
}

// What the user sees of the text area: caret position, scroll bar value and
// range, and the paragraph at the top of the view.
struct Gorunum {
    int imlec = -1;
    int kaydirma = -1;
    int enFazla = -1;
    int enAz = -1;
    int ustParagraf = -1;
};

Gorunum gorunum()
{
    const QScrollBar *cubuk = grupf->metinAlani()->verticalScrollBar();
    return {grupf->metinAlani()->textCursor().position(), cubuk->value(), cubuk->maximum(), cubuk->minimum(),
            grupf->metinAlani()->cursorForPosition(QPoint(4, 2)).blockNumber()};
}

// What assistive technology finds of the paragraph the caret is on: the
// name and role of the one stand-in shown; none shown, nothing.
std::pair<QString, QAccessible::Role> okunanParagraf()
{
    QList<ParagraphStandIn *> gorunenler;
    for (ParagraphStandIn *vekil : grupf->findChildren<ParagraphStandIn *>())
        if (vekil->isVisibleTo(grupf))
            gorunenler << vekil;
    if (gorunenler.size() != 1)
        return {QStringLiteral("%1 shown").arg(gorunenler.size()), QAccessible::NoRole};
    QAccessibleInterface *arayuz = QAccessible::queryAccessibleInterface(gorunenler.constFirst());
    return {arayuz->text(QAccessible::Name), arayuz->role()};
}

} // namespace

class TestGrupMetni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void baglamMenusuTurkce();
    void bastanBaslar_data();
    void bastanBaslar();
    void paragraflar_data();
    void paragraflar();
    void paragrafOkunur();
    void acilistaIlkParagraf_data();
    void acilistaIlkParagraf();
    void tekParagraf();
};

void TestGrupMetni::initTestCase()
{
    programiKur();
    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestGrupMetni::cleanupTestCase()
{
    programiKaldir();
}

void TestGrupMetni::baglamMenusuTurkce()
{
    ModalGozcu gozcu;
    QStringList metinler;
    gozcu.acikken = [&](QDialog *) { metinler = baglamMenusunuAc(); };
    grupf->sinifGoster(QStringLiteral("Alkali Metaller"));
    QCOMPARE(metinler, (QStringList{"Kopyala", "Tümünü Seç"}));
}

void TestGrupMetni::bastanBaslar_data()
{
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<bool>("uzun"); // taller than the area
    QTest::newRow("Alkali Metaller") << "Alkali Metaller" << true;
    QTest::newRow("Geçiş Elementleri") << "Geçiş Elementleri" << true;
    QTest::newRow("Halojenler") << "Halojenler" << true;
    QTest::newRow("Soygazlar") << "Soygazlar" << true;
}

// The first display and a second one after the user scrolled to the end both
// show the text from its first line, caret at the start, scroll bar at the top.
void TestGrupMetni::bastanBaslar()
{
    QFETCH(QString, sinif);
    QFETCH(bool, uzun);
    ModalGozcu gozcu;
    QList<Gorunum> gorulen;
    gozcu.acikken = [&](QDialog *) {
        gorulen << gorunum();
        // Read to the end: the caret and the view go down.
        grupf->metinAlani()->moveCursor(QTextCursor::End);
        grupf->metinAlani()->verticalScrollBar()->setValue(grupf->metinAlani()->verticalScrollBar()->maximum());
    };
    grupf->sinifGoster(sinif);
    grupf->sinifGoster(sinif);
    QCOMPARE(gorulen.size(), 2);
    for (const Gorunum &g : gorulen) {
        QCOMPARE(g.imlec, 0);
        QCOMPARE(g.kaydirma, g.enAz);
        QCOMPARE(g.ustParagraf, 0);
        QCOMPARE(g.enFazla > g.enAz, uzun);
    }
}

void TestGrupMetni::paragraflar_data()
{
    // Where the caret starts (paragraph, offset in it), the keys, where it
    // ends and what is selected then, with paragraph ends as line breaks.
    QTest::addColumn<int>("paragraf");
    QTest::addColumn<int>("konum");
    QTest::addColumn<QKeySequence>("tuslar");
    QTest::addColumn<int>("sonParagraf");
    QTest::addColumn<int>("sonKonum");
    QTest::addColumn<QString>("secili");

    // The halogens' text: several paragraphs, the last one `sonu`.
    const QStringList p = sinifSatirlari(QStringLiteral("Halojenler"));
    const int sonu = int(p.size()) - 1;
    const int son = int(p.last().size());
    const QKeySequence asagi(Qt::CTRL | Qt::Key_Down), yukari(Qt::CTRL | Qt::Key_Up);
    QTest::newRow("Ctrl+Down: the next paragraph") << 0 << 0 << asagi << 1 << 0 << QString();
    QTest::newRow("Ctrl+Down from inside one") << 0 << 7 << asagi << 1 << 0 << QString();
    QTest::newRow("Ctrl+Down twice") << 0 << 0 << QKeySequence(Qt::CTRL | Qt::Key_Down, Qt::CTRL | Qt::Key_Down) << 2
                                     << 0 << QString();
    QTest::newRow("Ctrl+Down in the last: to its end") << sonu << 0 << asagi << sonu << son << QString();
    QTest::newRow("Ctrl+Down at the end: stays") << sonu << son << asagi << sonu << son << QString();
    QTest::newRow("Ctrl+Up from inside: its start") << 1 << 10 << yukari << 1 << 0 << QString();
    QTest::newRow("Ctrl+Up from a start: the one before") << 1 << 0 << yukari << 0 << 0 << QString();
    QTest::newRow("Ctrl+Up at the start: stays") << 0 << 0 << yukari << 0 << 0 << QString();
    QTest::newRow("Ctrl+Shift+Down selects the paragraph")
        << 0 << 0 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down) << 1 << 0 << p[0] + QLatin1Char('\n');
    QTest::newRow("Ctrl+Shift+Up selects back to its start")
        << 1 << 10 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up) << 1 << 0 << p[1].left(10);
    // The text's own keys go on as in any text.
    QTest::newRow("Ctrl+End") << 0 << 0 << QKeySequence(Qt::CTRL | Qt::Key_End) << sonu << son << QString();
    QTest::newRow("Ctrl+Home") << sonu << 5 << QKeySequence(Qt::CTRL | Qt::Key_Home) << 0 << 0 << QString();
    QTest::newRow("End, Home") << 1 << 3 << QKeySequence(Qt::Key_End, Qt::Key_Home) << 1 << 0 << QString();
}

void TestGrupMetni::paragraflar()
{
    QFETCH(int, paragraf);
    QFETCH(int, konum);
    QFETCH(QKeySequence, tuslar);
    QFETCH(int, sonParagraf);
    QFETCH(int, sonKonum);
    QFETCH(QString, secili);
    ModalGozcu gozcu;
    QTextCursor imlec;
    gozcu.acikken = [&](QDialog *) {
        QPlainTextEdit *memo = grupf->metinAlani();
        QTextCursor baslangic(memo->document()->findBlockByNumber(paragraf));
        baslangic.setPosition(baslangic.position() + konum);
        memo->setTextCursor(baslangic);
        QTest::keySequence(memo, tuslar);
        imlec = memo->textCursor();
    };
    grupf->sinifGoster(QStringLiteral("Halojenler"));
    QCOMPARE(imlec.blockNumber(), sonParagraf);
    QCOMPARE(imlec.positionInBlock(), sonKonum);
    QCOMPARE(imlec.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), secili);
}

// Each paragraph reached stands for itself to assistive technology (a
// screen reader is told it has the focus and reads it) while the keyboard
// stays in the text; the caret and the view follow; the mouse still reaches
// the text there. Other keys go on by lines and leave no paragraph behind.
void TestGrupMetni::paragrafOkunur()
{
    const QStringList p = sinifSatirlari(QStringLiteral("Alkali Metaller"));
    ModalGozcu gozcu;
    QList<std::pair<QString, QAccessible::Role>> okunanlar;
    std::pair<QString, QAccessible::Role> satirdan;
    bool gorunuyor = false, odakMetinde = false, fareUlasir = false;
    gozcu.acikken = [&](QDialog *) {
        QPlainTextEdit *memo = grupf->metinAlani();
        memo->setFocus();
        for (int i = 0; i < 11; ++i) { // to the last paragraph's end, and once more
            QTest::keyClick(memo, Qt::Key_Down, Qt::ControlModifier);
            okunanlar << okunanParagraf();
        }
        QTest::keyClick(memo, Qt::Key_Up, Qt::ControlModifier);
        okunanlar << okunanParagraf();
        gorunuyor = memo->viewport()->rect().contains(memo->cursorRect());
        odakMetinde = QApplication::focusWidget() == memo;
        // A click on the paragraph's place puts the caret there.
        const QPoint yer = memo->cursorRect().center() + QPoint(40, 0);
        QTest::mouseClick(grupf->windowHandle(), Qt::LeftButton, {}, memo->viewport()->mapTo(grupf, yer));
        fareUlasir = memo->textCursor().position() == memo->cursorForPosition(yer).position();
        QTest::keyClick(memo, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Down);
        satirdan = okunanParagraf();
    };
    grupf->sinifGoster(QStringLiteral("Alkali Metaller"));

    QList<std::pair<QString, QAccessible::Role>> beklenen;
    for (int i = 1; i < p.size(); ++i)
        beklenen << std::pair(p[i], QAccessible::Paragraph);
    beklenen << std::pair(QString("Metnin sonu"), QAccessible::Paragraph); // to its end
    beklenen << std::pair(QString("Metnin sonu"), QAccessible::Paragraph); // said again at the end
    beklenen << std::pair(p.constLast(), QAccessible::Paragraph);          // Ctrl+Up: its start
    QCOMPARE(okunanlar, beklenen);
    QVERIFY(gorunuyor);
    QVERIFY(odakMetinde);
    QVERIFY(fareUlasir);
    QCOMPARE(satirdan.second, QAccessible::NoRole);
    // Closed, the window leaves no paragraph behind for a reader to find.
    for (const ParagraphStandIn *vekil : grupf->findChildren<ParagraphStandIn *>())
        QVERIFY(!vekil->isVisibleTo(grupf));
}

void TestGrupMetni::acilistaIlkParagraf_data()
{
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<QString>("aciklama");
    const QString devam = QStringLiteral("Devamını okumak için Kontrol ile Aşağı ok tuşlarına basın.");
    QTest::newRow("several paragraphs: how to read on") << "Halojenler" << devam;
    QTest::newRow("a second showing: again") << "Halojenler" << devam;
    QTest::newRow("another class") << "Soygazlar" << devam;
}

// As the window opens, the first paragraph stands for itself to a screen
// reader, which reads it whole, not only its first line on the screen, hearing
// how to read on where more follow; then Ctrl+Down goes on from there.
void TestGrupMetni::acilistaIlkParagraf()
{
    QFETCH(QString, sinif);
    QFETCH(QString, aciklama);
    const QStringList p = sinifSatirlari(sinif);
    ModalGozcu gozcu;
    std::pair<QString, QAccessible::Role> okunan;
    QString okunanAciklama, sonraki;
    gozcu.acikken = [&](QDialog *) {
        (void)QTest::qWaitFor([] { return okunanParagraf().second != QAccessible::NoRole; }, 2000);
        okunan = okunanParagraf();
        for (ParagraphStandIn *vekil : grupf->findChildren<ParagraphStandIn *>())
            if (vekil->isVisibleTo(grupf))
                okunanAciklama = vekil->accessibleDescription();
        QTest::keyClick(grupf->metinAlani(), Qt::Key_Down, Qt::ControlModifier);
        sonraki = okunanParagraf().first;
    };
    grupf->sinifGoster(sinif);
    QCOMPARE(okunan, std::pair(p.constFirst(), QAccessible::Paragraph));
    QCOMPARE(okunanAciklama, aciklama);
    QCOMPARE(sonraki, p.size() > 1 ? p[1] : QString("Metnin sonu"));
}

// A text of one paragraph: read whole as the area takes the focus, with no
// word on reading on; Ctrl+Down there says the text ends. A key of the
// student's own comes before the reading.
void TestGrupMetni::tekParagraf()
{
    QWidget pencere;
    pencere.resize(300, 200);
    auto *alan = new QPlainTextEdit(&pencere);
    alan->setGeometry(0, 0, 300, 200);
    alan->setReadOnly(true);
    alan->setPlainText(QStringLiteral("Tek paragraflık bir metin."));
    auto *tuslar = new ParagraphKeys(alan);
    tuslar->odaktaOkut();
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    alan->setFocus();
    const auto gorunen = [&pencere]() -> ParagraphStandIn * {
        for (ParagraphStandIn *vekil : pencere.findChildren<ParagraphStandIn *>())
            if (vekil->isVisibleTo(&pencere))
                return vekil;
        return nullptr;
    };
    QTRY_VERIFY(gorunen());
    QCOMPARE(gorunen()->accessibleName(), QString("Tek paragraflık bir metin."));
    QCOMPARE(gorunen()->accessibleDescription(), QString());
    QTest::keyClick(alan, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(gorunen()->accessibleName(), QString("Metnin sonu"));

    // A key pressed before the reading comes goes first: nothing is read over it.
    tuslar->odaktaOkut();
    alan->clearFocus();
    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_Home);
    QTest::qWait(600);
    QVERIFY(!gorunen());
}

QTEST_MAIN(TestGrupMetni)
#include "tst_grupmetni.moc"
