// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/klavyeimleci.h"

#include "ui/controls/captionbox.h"
#include "ui/controls/erisim.h"
#include "ui/controls/modalengeli.h"
#include "ui/controls/okuyucutuslari.h"

#include <QAbstractButton>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <climits>
#include <cstdlib>

// The cursor's mark: three 1 px rings, black, white and black, from 2 px
// outside the control to its own outer edge, so that one of them stands out
// on every tile colour and on the white window. A focus frame, because
// assistive technology leaves those out of the window's contents and the
// mouse passes through them.
class ImlecIsareti : public QFocusFrame {
public:
    explicit ImlecIsareti(QWidget *pencere)
        : QFocusFrame(pencere)
    {
        hide();
    }

    void isaretle(const QWidget *kontrol)
    {
        setGeometry(kontrol->geometry().adjusted(-disPay, -disPay, disPay, disPay));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QRect halka = rect();
        for (const QColor renk : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::black)}) {
            cerceve(painter, halka, renk);
            halka.adjust(1, 1, -1, -1);
        }
    }

private:
    static constexpr int disPay = 2; // the tile margin around a cell

    // A 1 px outline just inside `alan`, in whole pixels at any scale.
    static void cerceve(QPainter &painter, const QRect &alan, QColor renk)
    {
        painter.fillRect(QRect(alan.left(), alan.top(), alan.width(), 1), renk);
        painter.fillRect(QRect(alan.left(), alan.bottom(), alan.width(), 1), renk);
        painter.fillRect(QRect(alan.left(), alan.top(), 1, alan.height()), renk);
        painter.fillRect(QRect(alan.right(), alan.top(), 1, alan.height()), renk);
    }
};

namespace {

// Typed text and names compared alike: without case, and with the Turkish
// dotted and dotless i and their capitals taken as one letter.
QString katla(const QString &yazi)
{
    QString katli;
    katli.reserve(yazi.size());
    for (const QChar c : yazi) {
        const bool iHarfi = c == u'I' || c == u'i' || c == u'\u0130' || c == u'\u0131';
        katli += iHarfi ? QChar(u'i') : c.toLower();
    }
    return katli;
}

bool aramaHarfi(const QKeyEvent *olay)
{
    const QString yazi = olay->text();
    return yazi.size() == 1 && yazi.front().isLetterOrNumber()
        && !(olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

class YerindeSozuErisimi : public QAccessibleWidget {
public:
    YerindeSozuErisimi(QWidget *w, QAccessible::Role rol)
        : QAccessibleWidget(w, rol)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State durum = QAccessibleWidget::state();
        imlecDurumunuEkle(durum, widget());
        return durum;
    }
};

} // namespace

YerindeSozu::YerindeSozu(QWidget *pencere)
    : QWidget(pencere)
{
    erisimTanit<YerindeSozu, YerindeSozuErisimi, QAccessible::Client>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    lower();
    imlecHedefiYap(this);
}

KlavyeImleci::KlavyeImleci(QWidget *sahibi, std::vector<Hedef> hedefListesi)
    : QObject(sahibi)
    , pencere(sahibi)
    , hedefler(std::move(hedefListesi))
    , isaret(new ImlecIsareti(sahibi))
    , yerindeSozleri{new YerindeSozu(sahibi), new YerindeSozu(sahibi)}
{
    pencere->installEventFilter(this);
    for (QWidget *w : pencere->findChildren<QWidget *>())
        w->installEventFilter(this);
    for (size_t i = hedefler.size(); i-- > 0;) {
        const size_t bolge = size_t(hedefler[i].bolge);
        if (bolgeninSonu.size() <= bolge)
            bolgeninSonu.resize(bolge + 1);
        bolgeninSonu[bolge] = i;
        imlecHedefiYap(hedefler[i].kontrol);
    }
    imlecGeldi(hedef(), QString());
    okuyucuTuslari::izle();
}

bool KlavyeImleci::isaretGorunuyor() const
{
    return isaret->isVisible();
}

void KlavyeImleci::sozTusu(QKeyCombination tus, std::function<QString(const QWidget *)> soz)
{
    sozTuslari.push_back({tus, std::move(soz)});
}

void KlavyeImleci::ipucuVer(const QString &ipucu)
{
    ipucunuKaldir();
    ipuculu = hedef();
    ipucusuzAciklama = ipuculu->accessibleDescription();
    ipuculu->setAccessibleDescription(ipucusuzAciklama + QStringLiteral(". ") + ipucu);
}

void KlavyeImleci::ipucunuKaldir()
{
    if (ipuculu)
        ipuculu->setAccessibleDescription(ipucusuzAciklama);
    ipuculu = nullptr;
}

bool KlavyeImleci::eventFilter(QObject *nesne, QEvent *olay)
{
    switch (olay->type()) {
    case QEvent::KeyPress: return nesne == pencere && tusaBasildi(static_cast<QKeyEvent *>(olay));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        isaret->hide();
        sonYazi.invalidate();
        for (size_t i = 0; i < hedefler.size(); ++i)
            if (hedefler[i].kontrol == nesne && i != gecerli)
                hedefiDegistir(i, QString());
        break;
    case QEvent::WindowActivate:
        if (nesne == pencere) {
            odakDurumunuBildir(hedef());
            odagiBildirSonra();
        }
        break;
    case QEvent::WindowDeactivate:
        if (nesne == pencere)
            odakDurumunuBildir(hedef());
        break;
    default: break;
    }
    return false;
}

bool KlavyeImleci::tusaBasildi(const QKeyEvent *olay)
{
    if (modalAltinda(pencere))
        return false;
    if (aramaHarfi(olay)) {
        ipucunuKaldir();
        ara(olay->text());
        return true;
    }
    const bool tusluk = olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (olay->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: git(yondaki(olay->key()), kenarSozu, GecisTuru::Ok); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (tusluk)
            return false;
        sekmeyleGit(olay->key() == Qt::Key_Tab ? 1 : -1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (okuyucuTuslari::okuyucunun(olay))
            return true;
        isaret->isaretle(hedef());
        ipucunuKaldir();
        tikla();
        break;
    default:
        if (!sozTusunaBasildi(olay))
            return false;
        break;
    }
    ipucunuKaldir();
    sonYazi.invalidate(); // any other key ends a search
    return true;
}

bool KlavyeImleci::sozTusunaBasildi(const QKeyEvent *olay)
{
    const QKeyCombination basilan(olay->modifiers() & ~Qt::KeypadModifier, Qt::Key(olay->key()));
    for (const TusSozu &t : sozTuslari)
        if (t.tus == basilan) {
            isaret->isaretle(hedef());
            yerindeBildir(t.soz(hedef()));
            return true;
        }
    return false;
}

// Moves the cursor to control i and shows the mark there; i < 0: it stays,
// and `kalinca` is heard.
void KlavyeImleci::git(int i, const QString &kalinca, GecisTuru tur)
{
    if (i < 0)
        yerindeBildir(kalinca);
    else if (size_t(i) != gecerli)
        hedefiDegistir(size_t(i), gecisSozu ? gecisSozu(hedef(), hedefler[size_t(i)].kontrol, tur) : QString());
    isaret->isaretle(hedef());
}

void KlavyeImleci::hedefiDegistir(size_t i, const QString &soz)
{
    hedefiKoy(i, soz);
    odagiBildirSonra();
}

// Puts the cursor on control i without telling assistive technology of the focus.
void KlavyeImleci::hedefiKoy(size_t i, const QString &soz)
{
    for (QWidget *w : yerindeSozleri)
        imlecGitti(w);
    imlecGitti(hedef());
    gecerli = i;
    bolgeninSonu[size_t(hedefler[i].bolge)] = i;
    ++yerindeNo;
    imlecGeldi(hedef(), soz);
}

void KlavyeImleci::yerindeBildir(const QString &soz)
{
    imlecGitti(yerindeSozleri[sonSoz]);
    sonSoz = 1 - sonSoz;
    QWidget *w = yerindeSozleri[sonSoz];
    w->setAccessibleName(soz);
    w->setAccessibleDescription(QString());
    imlecGeldi(w, QString());
    // Where a magnifier looks; one pixel narrower the second time, since a
    // screen reader takes two objects of one role, name and place for one.
    w->setGeometry(hedef()->geometry().adjusted(0, 0, -sonSoz, 0));
    const int no = ++yerindeNo;
    QMetaObject::invokeMethod(
        this,
        [this, w, soz, no] {
        if (modalAltinda(pencere) || !pencere->isVisible())
            return;
        odakBildir(w);
        emit yerindeBildirildi(soz, w);
        QTimer::singleShot(sozSuresi, w, [this, w, no] { yeriAdlandir(w, no); });
        },
        Qt::QueuedConnection);
}

// The word's place takes the name and description of the control under the
// cursor, unless another word or a move came since. Assistive technology is
// not told again: it reads them when asked where the focus is.
void KlavyeImleci::yeriAdlandir(QWidget *yer, int no)
{
    if (no != yerindeNo)
        return;
    yer->setAccessibleName(QAccessible::queryAccessibleInterface(hedef())->text(QAccessible::Name));
    yer->setAccessibleDescription(hedef()->accessibleDescription());
}

// The nearest control beyond the current one in the direction of an arrow
// key, among those that overlap it across that direction; -1 if none.
int KlavyeImleci::yondaki(int tus) const
{
    const QRect su = hedef()->geometry();
    const bool yatay = tus == Qt::Key_Left || tus == Qt::Key_Right;
    int enIyi = -1;
    int enKisaAra = INT_MAX;
    int enAzKayma = INT_MAX;
    for (size_t i = 0; i < hedefler.size(); ++i) {
        const QRect r = hedefler[i].kontrol->geometry();
        const bool hizada = yatay ? r.top() <= su.bottom() && su.top() <= r.bottom()
                                  : r.left() <= su.right() && su.left() <= r.right();
        int ara = -1;
        switch (tus) {
        case Qt::Key_Left: ara = su.left() - r.right() - 1; break;
        case Qt::Key_Right: ara = r.left() - su.right() - 1; break;
        case Qt::Key_Up: ara = su.top() - r.bottom() - 1; break;
        case Qt::Key_Down: ara = r.top() - su.bottom() - 1; break;
        }
        if (!hizada || ara < 0)
            continue;
        const int kayma = yatay ? std::abs(r.center().y() - su.center().y())
                                : std::abs(r.center().x() - su.center().x());
        if (ara < enKisaAra || (ara == enKisaAra && kayma < enAzKayma)) {
            enIyi = int(i);
            enKisaAra = ara;
            enAzKayma = kayma;
        }
    }
    return enIyi;
}

// To the first control of the next (yon 1) or previous (-1) part of the
// window, or the one the cursor was last on there.
void KlavyeImleci::sekmeyleGit(int yon)
{
    const int sayi = int(bolgeninSonu.size());
    const int bolge = (hedefler[gecerli].bolge + yon + sayi) % sayi;
    git(int(bolgeninSonu[size_t(bolge)]), kenarSozu, GecisTuru::Sekme);
}

// Each key of a search is heard, unless it finds what the key before found.
void KlavyeImleci::ara(const QString &yazilan)
{
    if (!sonYazi.isValid() || sonYazi.elapsed() > aramaAraligi) {
        aranan.clear();
        aramaBasi = gecerli;
        sonBulunan = -2;
    }
    sonYazi.start();
    aranan += katla(yazilan);
    const int bulunan = bul(aranan);
    if (bulunan != sonBulunan)
        aramaSonucu(bulunan);
    sonBulunan = bulunan;
    isaret->isaretle(hedef());
}

// Goes to what a search found, or back where it began if it found nothing.
void KlavyeImleci::aramaSonucu(int bulunan)
{
    if (bulunan < 0) {
        if (gecerli != aramaBasi)
            hedefiKoy(aramaBasi, QString());
        yerindeBildir(bulunamadiSozu);
    } else if (size_t(bulunan) == gecerli) {
        yerindeBildir(zatenSozu ? zatenSozu(hedef())
                                : QAccessible::queryAccessibleInterface(hedef())->text(QAccessible::Name));
    } else {
        git(bulunan, QString(), GecisTuru::Arama);
    }
}

// The first control with a name equal to `yazilan`, else the first with a
// name that begins with it; -1 if none.
int KlavyeImleci::bul(const QString &yazilan) const
{
    for (const bool tam : {true, false})
        for (size_t i = 0; i < hedefler.size(); ++i)
            for (const QString &ad : hedefler[i].adlar) {
                const QString katli = katla(ad);
                if (tam ? katli == yazilan : katli.startsWith(yazilan))
                    return int(i);
            }
    return -1;
}

void KlavyeImleci::tikla() const
{
    if (auto *dugme = qobject_cast<QAbstractButton *>(hedef()))
        dugme->click();
    else if (auto *yazi = qobject_cast<CaptionBox *>(hedef()))
        yazi->click();
}

// A focus event sent while the window is being activated is overridden by
// Qt's own for the window, so it goes out one turn of the event loop later.
void KlavyeImleci::odagiBildirSonra()
{
    QMetaObject::invokeMethod(this, &KlavyeImleci::odagiBildir, Qt::QueuedConnection);
}

void KlavyeImleci::odagiBildir()
{
    if (modalAltinda(pencere) || !pencere->isVisible())
        return;
    odakBildir(hedef());
    emit odakBildirildi(hedef());
}
