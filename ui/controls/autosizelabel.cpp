// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/autosizelabel.h"

#include "ui/controls/erisim.h"
#include "ui/gorunum.h"

#include <QEvent>

namespace {

// The label as assistive technology sees it: named by its text alone, even
// while that is empty, so that a caption box that labels it is read beside
// it and never in its place.
class AutoSizeLabelErisimi : public QAccessibleWidget {
public:
    AutoSizeLabelErisimi(AutoSizeLabel *etiket, QAccessible::Role rol)
        : QAccessibleWidget(etiket, rol)
    {
    }

    QString text(QAccessible::Text tur) const override
    {
        if (tur == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(tur);
    }
};

} // namespace

AutoSizeLabel::AutoSizeLabel(const QFont &yazi, QColor yaziRengi, QWidget *parent)
    : QLabel(parent)
{
    erisimTanit<AutoSizeLabel, AutoSizeLabelErisimi, QAccessible::StaticText>();
    renkVer(this, QPalette::WindowText, yaziRengi);
    setFont(yazi);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AutoSizeLabel::setText(const QString &metin)
{
    QLabel::setText(metin);
    boyutla();
}

void AutoSizeLabel::boyutla()
{
    olculecek = !isVisible();
    if (!olculecek)
        adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        boyutla();
}

void AutoSizeLabel::showEvent(QShowEvent *event)
{
    if (olculecek) {
        olculecek = false;
        adjustSize();
    }
    QLabel::showEvent(event);
}
