// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/autosizelabel.h"

#include "ui/controls/erisim.h"
#include "ui/gorunum.h"

namespace {

// The label as assistive technology sees it: named by its text alone, even
// while that is empty, so that a caption box that labels it is read beside
// it and never in its place. A spoken form given as its accessible name is
// what a screen reader says; the text it shows stays readable through the
// text interface, for a braille display and for tools that read the screen.
class AutoSizeLabelErisimi : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AutoSizeLabelErisimi(AutoSizeLabel *etiket, QAccessible::Role rol)
        : QAccessibleWidget(etiket, rol)
    {
    }

    void *interface_cast(QAccessible::InterfaceType tur) override
    {
        if (tur == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(tur);
    }

    QString text(QAccessible::Text tur) const override
    {
        if (tur == QAccessible::Name && widget()->accessibleName().isEmpty())
            return yazi();
        return QAccessibleWidget::text(tur);
    }

    QString text(int bas, int son) const override { return yazi().mid(bas, son - bas); }
    int characterCount() const override { return int(yazi().size()); }

    // Where a character stands on the screen, as the label lays out its one line.
    QRect characterRect(int konum) const override
    {
        if (konum < 0 || konum >= characterCount())
            return QRect();
        const QFontMetrics olcu = widget()->fontMetrics();
        const int sol = olcu.horizontalAdvance(yazi().left(konum));
        const QRect yer(sol, 0, olcu.horizontalAdvance(yazi().mid(konum, 1)), olcu.height());
        return yer.translated(widget()->mapToGlobal(widget()->contentsRect().topLeft()));
    }

    int offsetAtPoint(const QPoint &nokta) const override
    {
        const QFontMetrics olcu = widget()->fontMetrics();
        const int x = widget()->mapFromGlobal(nokta).x() - widget()->contentsRect().left();
        for (int konum = 0; konum < characterCount(); ++konum) {
            if (x < olcu.horizontalAdvance(yazi().left(konum + 1)))
                return x < 0 ? -1 : konum;
        }
        return -1;
    }

    // A label has no caret and no selection.
    void selection(int, int *bas, int *son) const override { *bas = *son = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *bas, int *son) const override
    {
        *bas = 0;
        *son = characterCount();
        return QString();
    }

private:
    QString yazi() const { return static_cast<const QLabel *>(widget())->text(); }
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
