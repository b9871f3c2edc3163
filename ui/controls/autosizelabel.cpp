// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/autosizelabel.h"

#include "ui/controls/erisim.h"
#include "ui/controls/etiketyazisi.h"
#include "ui/gorunum.h"

namespace {

// The label as assistive technology sees it: named by its text alone, even
// while that is empty, so that a caption box that labels it is read beside
// it and never in its place. A spoken form given as its accessible name is
// what a screen reader says; the text it shows stays readable through the
// text interface.
class AutoSizeLabelErisimi : public QAccessibleWidget, public EtiketYazisiErisimi {
public:
    AutoSizeLabelErisimi(AutoSizeLabel *etiket, QAccessible::Role rol)
        : QAccessibleWidget(etiket, rol)
        , EtiketYazisiErisimi(etiket)
    {
    }

    void *interface_cast(QAccessible::InterfaceType tur) override
    {
        if (tur == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(tur);
    }

    using EtiketYazisiErisimi::text;
    QString text(QAccessible::Text tur) const override
    {
        if (tur == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(tur);
    }
};

} // namespace

AutoSizeLabel::AutoSizeLabel(const QFont &yazi, QColor yaziRengi, QWidget *parent)
    : FittingLabel(QString(), parent)
{
    erisimTanit<AutoSizeLabel, AutoSizeLabelErisimi, QAccessible::StaticText>();
    renkVer(this, QPalette::WindowText, yaziRengi);
    setFont(yazi);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AutoSizeLabel::enGenisligiVer(int genislik)
{
    enGenis = genislik;
    yenidenSigdir();
}

QSize AutoSizeLabel::yaziKutusu() const
{
    return QSize(enGenis, QWIDGETSIZE_MAX);
}

void AutoSizeLabel::sigdir()
{
    FittingLabel::sigdir();
    adjustSize();
}
