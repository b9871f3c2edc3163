// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/captionbox.h"
#include "ui/controls/erisim.h"
#include "ui/controls/etiketyazisi.h"

#include <QAccessibleWidget>
#include <QMetaMethod>
#include <QMouseEvent>

void yaziKutusuBiciminiVer(QLabel *etiket, QColor zemin, const QFont &yazi, QColor yaziRengi)
{
    QPalette renkler = etiket->palette();
    renkler.setColor(QPalette::Window, zemin);
    renkler.setColor(QPalette::WindowText, yaziRengi);
    etiket->setPalette(renkler);
    etiket->setAutoFillBackground(true);
    etiket->setFont(yazi);
    etiket->setMargin(0);
    etiket->setIndent(0);
    etiket->setTextFormat(Qt::PlainText);
}

namespace {

// A caption box as assistive technology sees it: a label (or the role it was
// given) named by its text, or, while something listens to its clicks, a button whose "Press" action
// clicks it. Where its name is a spoken form of its own ("Dördüncü periyot"
// for "4.Periyot", "Proton ve elektron sayısı"), the text it shows stays
// readable as its text (for braille).
class CaptionBoxErisimi : public QAccessibleWidget, public EtiketYazisiErisimi {
public:
    CaptionBoxErisimi(CaptionBox *yazi, QAccessible::Role rol)
        : QAccessibleWidget(yazi, rol)
        , EtiketYazisiErisimi(yazi)
    {
    }

    void *interface_cast(QAccessible::InterfaceType tur) override
    {
        if (tur == QAccessible::TextInterface && !widget()->accessibleName().isEmpty())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(tur);
    }

    QAccessible::Role role() const override
    {
        return yazi()->tiklanir() ? QAccessible::Button : yazi()->tiklanmazkenRolu();
    }

    using EtiketYazisiErisimi::text;
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return yazi()->text().trimmed(); // captions end in a space
        if (t == QAccessible::Description)
            return imlecSozuyle(widget(), QAccessibleWidget::text(t));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State durum = QAccessibleWidget::state();
        imlecDurumunuEkle(durum, widget());
        return durum;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation tur) const override
    {
        auto iliskiler = QAccessibleWidget::relations(tur);
        if ((tur & QAccessible::Labelled) && yazi()->buddy())
            iliskiler.append({QAccessible::queryAccessibleInterface(yazi()->buddy()), QAccessible::Labelled});
        return iliskiler;
    }

    QStringList actionNames() const override
    {
        QStringList eylemler = QAccessibleWidget::actionNames();
        if (yazi()->tiklanir())
            eylemler.prepend(pressAction());
        return eylemler;
    }

    void doAction(const QString &eylem) override
    {
        if (eylem == pressAction() && yazi()->tiklanir())
            sonraTikla(yazi());
        else
            QAccessibleWidget::doAction(eylem);
    }

private:
    CaptionBox *yazi() const { return static_cast<CaptionBox *>(widget()); }
};

} // namespace

CaptionBox::CaptionBox(const QString &metin, QColor zemin, const QFont &yazi, QColor yaziRengi, Qt::Alignment hizalama,
                       QWidget *parent)
    : FittingLabel(QString(), parent)
{
    erisimTanit<CaptionBox, CaptionBoxErisimi, QAccessible::StaticText>();
    yaziKutusuBiciminiVer(this, zemin, yazi, yaziRengi);
    kenarVer(KenarTuru::Cukur);
    setAlignment(hizalama);
    // Given only now: setting a text makes Qt build the accessible interface,
    // which must be ours, not a plain label's.
    setText(metin);
}

void CaptionBox::click()
{
    emit clicked();
}

bool CaptionBox::tiklanir() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&CaptionBox::clicked));
}

void CaptionBox::mouseReleaseEvent(QMouseEvent *event)
{
    FittingLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
