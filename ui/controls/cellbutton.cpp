#include "ui/controls/cellbutton.h"

#include "ui/controls/kabartma.h"
#include "ui/gorunum.h"

#include <QPainter>

CellButton::CellButton(const QString &ustSatir, const QString &altSatir, QColor yaziRengi, QWidget *parent)
    : QAbstractButton(parent)
    , ust(ustSatir)
    , alt(altSatir)
    , renk(yaziRengi)
{
    setText(ust + QStringLiteral("\r\n") + alt);
    setFont(yaziTipi(msSansSerif, 11, true));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(ust + QLatin1Char(' ') + alt);
}

void CellButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool basili = isDown();
    kabartmaCiz(painter, rect(), palette(), basili);

    QRect yaziAlani = rect();
    if (basili)
        yaziAlani.translate(1, 1);
    painter.setPen(renk);
    painter.drawText(yaziAlani, Qt::AlignCenter, ust + QLatin1Char('\n') + alt);
}
