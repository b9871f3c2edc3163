// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of a fixed box fits it, whatever faces are installed. ctest runs
// this program once with the system's fonts and once more with each font set
// a school computer may have in place of the Liberation fonts (only DejaVu,
// only croscore, only URW, only Liberation), named by CETVEL_YAZI_SETI, and
// once with no font at all ("yok"), where the program only says so on
// standard error.

#include "fixture.h"

#include "ui/about.h"
#include "ui/controls/autosizelabel.h"
#include "ui/controls/buttonbar.h"
#include "ui/controls/captionbox.h"
#include "ui/controls/cellbutton.h"
#include "ui/controls/fittinglabel.h"
#include "ui/controls/flatbutton.h"
#include "ui/controls/linklabel.h"
#include "ui/controls/roundbutton.h"
#include "ui/controls/statusstrip.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

bool yaziTipiYok()
{
    return qgetenv("CETVEL_YAZI_SETI") == "yok";
}

// One text and the box it must fit, as the user sees them.
struct Yazi {
    QString ad;
    QFont yazi;
    QStringList satirlar;
    QSize kutu;
};

QString pencereAdi(const QWidget *w)
{
    return w->window()->objectName();
}

// The texts of one shown window: labels and caption boxes in their contents,
// a label that grows with its text up to its container's right edge, the
// caption of a button in the area it is drawn in (a cell's is the whole
// cell) and each status bar panel's text inside its sunken edge.
QList<Yazi> yazilar(QWidget *pencere)
{
    QList<Yazi> liste;
    const auto ekle = [&](const QWidget *w, const QString &metin, QSize kutu) {
        if (!metin.trimmed().isEmpty() && w->window() == pencere)
            liste.append(
                {pencereAdi(w) + QLatin1Char('/') + w->objectName() + QStringLiteral(" \"") + metin + QLatin1Char('"'),
                 w->font(), metin.split(QLatin1Char('\n')), kutu});
    };
    for (const FittingLabel *l : pencere->findChildren<FittingLabel *>()) {
        if (qobject_cast<const AutoSizeLabel *>(l))
            ekle(l, l->text(), QSize(l->parentWidget()->width() - l->x(), l->height()));
        else
            ekle(l, l->text(), l->contentsRect().size());
    }
    for (const RoundButton *b : pencere->findChildren<RoundButton *>())
        ekle(b, b->text(), b->size() - QSize(2, 2));
    for (const BarButton *b : pencere->findChildren<BarButton *>())
        ekle(b, b->text(), b->size() - QSize(0, b->iconSize().height()));
    for (const FlatButton *b : pencere->findChildren<FlatButton *>())
        ekle(b, b->text(), b->size() - QSize(FlatButton::resimBoyu.width() + FlatButton::aralik, 0));
    for (const CellButton *h : pencere->findChildren<CellButton *>())
        ekle(h, h->ustSatir() + QLatin1Char('\n') + h->altSatir(), h->size());
    for (const StatusStrip *s : pencere->findChildren<StatusStrip *>())
        for (int i = 0; i < s->bolmeler().size(); ++i)
            ekle(s, s->bolmeler()[i].metin, s->bolmeAlani(i).size() - QSize(4, 2));
    return liste;
}

// Each of the windows as it is shown, the card and the electrons window with
// iron and the class window with the transition elements.
QList<Yazi> tumYazilar()
{
    QList<Yazi> liste = yazilar(cetvelf);
    ModalGozcu gozcu;
    gozcu.acikken = [&](QDialog *pencere) {
        liste += yazilar(pencere);
        if (pencere == sabitf)
            sabitf->ToolButton3->click(); // the electrons window, over the card
    };
    sabitf->elementGoster(26);
    grupf->sinifGoster(QStringLiteral("Geçiş Elementleri"));
    AboutF->ShowModal();
    return liste;
}

// A widget's rectangle in its window.
QRect penceredeki(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class TestYaziSigmasi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void hataSatiri();
    void tasarimYuzununEsi_data();
    void tasarimYuzununEsi();
    void kutularaSigar_data();
    void kutularaSigar();
    void komsularAyrik();
    void sigmayanKucukYazilir();

private:
    QString hataCiktisi;
};

// What the program writes on standard error while it sets itself up.
void TestYaziSigmasi::initTestCase()
{
    QTemporaryFile cikti;
    QVERIFY(cikti.open());
    std::fflush(stderr);
    const int eski = dup(STDERR_FILENO);
    dup2(cikti.handle(), STDERR_FILENO);
    programiKur();
    std::fflush(stderr);
    dup2(eski, STDERR_FILENO);
    close(eski);
    cikti.seek(0);
    hataCiktisi = QString::fromUtf8(cikti.readAll());

    cetvelf->show();
    QVERIFY(QTest::qWaitForWindowExposed(cetvelf));
}

void TestYaziSigmasi::cleanupTestCase()
{
    programiKaldir();
}

// With no font at all one line names the package to install; with fonts,
// nothing is said.
void TestYaziSigmasi::hataSatiri()
{
    const QStringList satirlar =
        hataCiktisi.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("fonts-liberation2"));
    QCOMPARE(satirlar.size(), yaziTipiYok() ? 1 : 0);
    if (yaziTipiYok())
        QVERIFY2(satirlar.first().contains(QStringLiteral("yazı tipi")), qPrintable(satirlar.first()));
}

// Where a design face is missing, its texts are drawn in the first of its
// metric matches that is installed, bold or not.
void TestYaziSigmasi::tasarimYuzununEsi_data()
{
    QTest::addColumn<QString>("tasarim");
    QTest::addColumn<QStringList>("esler");
    QTest::newRow("MS Sans Serif") << msSansSerif
                                   << QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                                  QStringLiteral("Nimbus Sans")};
    QTest::newRow("Times New Roman") << timesNewRoman
                                     << QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                                    QStringLiteral("Nimbus Roman")};
}

void TestYaziSigmasi::tasarimYuzununEsi()
{
    QFETCH(QString, tasarim);
    QFETCH(QStringList, esler);
    if (QFontDatabase::hasFamily(tasarim))
        QSKIP("the design face itself is installed");
    const auto kurulu = std::find_if(esler.cbegin(), esler.cend(), &QFontDatabase::hasFamily);
    if (kurulu == esler.cend())
        QSKIP("no metric match installed");
    for (const bool kalin : {false, true})
        QCOMPARE(QFontInfo(yaziTipi(tasarim, 11, kalin)).family().section(QStringLiteral(" ["), 0, 0), *kurulu);
}

void TestYaziSigmasi::kutularaSigar_data()
{
    QTest::addColumn<QFont>("yazi");
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<QSize>("kutu");
    if (yaziTipiYok())
        return;
    for (const Yazi &y : tumYazilar())
        QTest::newRow(qPrintable(y.ad)) << y.yazi << y.satirlar << y.kutu;
}

// Each line no wider than its box, all lines no taller.
void TestYaziSigmasi::kutularaSigar()
{
    if (yaziTipiYok())
        QSKIP("no font to measure");
    QFETCH(QFont, yazi);
    QFETCH(QStringList, satirlar);
    QFETCH(QSize, kutu);
    const QFontMetrics olcu(yazi);
    for (const QString &satir : satirlar)
        QVERIFY2(olcu.horizontalAdvance(satir) <= kutu.width(),
                 qPrintable(QStringLiteral("%1 px wide in %2").arg(olcu.horizontalAdvance(satir)).arg(kutu.width())));
    const int yukseklik = olcu.height() + (satirlar.size() - 1) * olcu.lineSpacing();
    QVERIFY2(yukseklik <= kutu.height(),
             qPrintable(QStringLiteral("%1 px high in %2").arg(yukseklik).arg(kutu.height())));
}

// Texts that stand side by side never run into each other: the brand and
// company names and the links of the about window, the category legend's words.
void TestYaziSigmasi::komsularAyrik()
{
    if (yaziTipiYok())
        QSKIP("no font to measure");
    QList<QRect> marka, baglantilar;
    ModalGozcu gozcu;
    gozcu.acikken = [&](QDialog *) {
        marka << penceredeki(AboutF->Label4) << penceredeki(AboutF->Label5);
        baglantilar << penceredeki(AboutF->RxLabel1) << penceredeki(AboutF->RxLabel2);
        for (const LinkLabel *b : {AboutF->RxLabel1, AboutF->RxLabel2})
            QVERIFY2(b->geometry().right() < b->parentWidget()->width(), "a link runs past the window");
    };
    AboutF->ShowModal();
    QCOMPARE(marka.size(), 2);
    for (const QRect &m : marka)
        for (const QRect &b : baglantilar)
            QVERIFY2(!m.intersects(b), "the brand or company name runs into a link");

    QList<QRect> sozcukler;
    for (const char *ad : {"StaticText23", "StaticText24", "StaticText25", "StaticText26"})
        sozcukler << penceredeki(cetvelf->findChild<CaptionBox *>(QLatin1String(ad)));
    for (int i = 1; i < sozcukler.size(); ++i)
        QVERIFY2(!sozcukler[i - 1].intersects(sozcukler[i]), "two legend words run into each other");
}

// A caption too wide for its box in the face given takes a smaller size of
// that face and fits; one that fits keeps the face as given.
void TestYaziSigmasi::sigmayanKucukYazilir()
{
    if (yaziTipiYok())
        QSKIP("no font to measure");
    const QFont yazi = yaziTipi(msSansSerif, 11, true); // a period label's
    const QString metin = QStringLiteral("1.Periyot ");
    const int genislik = QFontMetrics(yazi).horizontalAdvance(metin);

    QWidget zemin;
    auto *dar = new CaptionBox(metin, Qt::white, yazi, Qt::black, Qt::AlignHCenter | Qt::AlignTop, &zemin);
    dar->setGeometry(0, 0, genislik - 4, 20);
    auto *genis = new CaptionBox(metin, Qt::white, yazi, Qt::black, Qt::AlignHCenter | Qt::AlignTop, &zemin);
    genis->setGeometry(0, 30, genislik + 10, 20);
    zemin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zemin));

    QCOMPARE(genis->font(), yazi);
    QCOMPARE(dar->font().family(), yazi.family());
    QVERIFY(dar->font().pixelSize() < yazi.pixelSize());
    QVERIFY(QFontMetrics(dar->font()).horizontalAdvance(metin) <= dar->contentsRect().width());

    // Made wide enough again, it takes its own size back.
    dar->resize(genis->size());
    QCOMPARE(dar->font(), yazi);
}

QTEST_MAIN(TestYaziSigmasi)
#include "tst_yazisigmasi.moc"
