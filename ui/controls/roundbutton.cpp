#include "ui/controls/roundbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor isikliKenar(Qt::white);
const QColor golgeKenar(Qt::black);
} // namespace

RoundButton::RoundButton(const QString &metin, QColor zemin, QColor yaziRengi, QColor vurguRengi, QWidget *parent)
    : QAbstractButton(parent)
    , zemin(zemin)
    , yaziRengi(yaziRengi)
    , vurguRengi(vurguRengi)
{
    setText(metin);
    setFocusPolicy(Qt::NoFocus);
}

RoundButton::Kenar RoundButton::kenar() const
{
    if (tusBasili)
        return Kenar::Gomuk;
    return imlecUzerinde ? Kenar::Kabarik : Kenar::Yok;
}

void RoundButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal koseYaricapi = (width() / 4) / 2.0; // the corner ellipse is a quarter of the width across
    QPainterPath sekil;
    sekil.addRoundedRect(QRectF(rect()), koseYaricapi, koseYaricapi);
    painter.fillPath(sekil, zemin);

    switch (kenar()) {
    case Kenar::Yok: break;
    case Kenar::Kabarik: kenarCiz(painter, sekil, isikliKenar, golgeKenar); break;
    case Kenar::Gomuk: kenarCiz(painter, sekil, golgeKenar, isikliKenar); break;
    }

    QRect yaziAlani = rect().adjusted(1, 1, -1, -1);
    if (tusBasili)
        yaziAlani.translate(1, 1);
    const bool vurgulu = kenar() == Kenar::Kabarik;
    painter.setPen(vurgulu ? vurguRengi : yaziRengi);
    painter.setFont(font());
    painter.drawText(yaziAlani, Qt::AlignCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, yaziAlani.width()));
}

// A 1 px outline along the shape: `ust` on the part above the diagonal from
// the lower-left to the upper-right corner, `alt` below it.
void RoundButton::kenarCiz(QPainter &painter, const QPainterPath &sekil, QColor ust, QColor alt) const
{
    const qreal koseYaricapi = (width() / 4) / 2.0 - 1;
    QPainterPath ic;
    ic.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), koseYaricapi, koseYaricapi);
    const QPainterPath halka = sekil.subtracted(ic);

    QPainterPath ustUcgen;
    ustUcgen.addPolygon(QPolygonF{QPointF(0, 0), QPointF(width(), 0), QPointF(0, height())});
    ustUcgen.closeSubpath();
    QPainterPath altUcgen;
    altUcgen.addPolygon(QPolygonF{QPointF(width(), 0), QPointF(width(), height()), QPointF(0, height())});
    altUcgen.closeSubpath();

    painter.fillPath(halka.intersected(ustUcgen), ust);
    painter.fillPath(halka.intersected(altUcgen), alt);
}

void RoundButton::mousePressEvent(QMouseEvent *event)
{
    tusBasili = true;
    update();
    event->accept();
}

void RoundButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    imlecUzerinde = rect().contains(event->position().toPoint());
}

void RoundButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool icinde = rect().contains(event->position().toPoint());
    imlecUzerinde = icinde;
    if (event->buttons() == Qt::NoButton)
        tusBasili = false;
    update();
    if (event->button() == Qt::LeftButton && icinde)
        click();
}

void RoundButton::enterEvent(QEnterEvent *event)
{
    imlecUzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void RoundButton::leaveEvent(QEvent *event)
{
    imlecUzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}
