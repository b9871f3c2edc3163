// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/choicebutton.h"

#include "ui/controls/erisim.h"
#include "ui/controls/modalengeli.h"

#include <QAccessibleWidget>
#include <QActionGroup>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// The current choice is also the combo box's text, which a screen reader
// reads as its value.
class SecimErisimi : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    SecimErisimi(QWidget *w, QAccessible::Role rol)
        : QAccessibleWidget(w, rol)
    {
    }

    QString metni() const { return static_cast<ChoiceButton *>(widget())->seciliMetin(); }

    QString text(QAccessible::Text t) const override
    {
        auto *secim = static_cast<ChoiceButton *>(widget());
        if (t == QAccessible::Value)
            return secim->seciliMetin();
        if (t == QAccessible::Description)
            return imlecSozuyle(secim, secim->accessibleDescription());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State durum = QAccessibleWidget::state();
        durum.expandable = true;
        imlecDurumunuEkle(durum, widget());
        return durum;
    }

    void *interface_cast(QAccessible::InterfaceType tur) override
    {
        if (tur == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(tur);
    }

    // QAccessibleTextInterface: the current choice, read-only, nothing selected.
    QString text(int bas, int son) const override { return metni().mid(bas, son - bas); }
    int characterCount() const override { return int(metni().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void selection(int, int *bas, int *son) const override { *bas = *son = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *bas, int *son) const override
    {
        *bas = 0;
        *son = characterCount();
        return {};
    }

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }

    void doAction(const QString &ad) override
    {
        if (ad != pressAction() && ad != showMenuAction())
            return;
        // Answers at once; the list opens afterwards.
        QMetaObject::invokeMethod(
            widget(), [w = widget()] { static_cast<ChoiceButton *>(w)->click(); }, Qt::QueuedConnection);
    }
};

} // namespace

ChoiceButton::ChoiceButton(const QStringList &secenekler, QWidget *parent)
    : QAbstractButton(parent)
    , liste(secenekler)
{
    erisimTanit<ChoiceButton, SecimErisimi, QAccessible::ComboBox>();
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    tiklaninca(this, &QAbstractButton::clicked, this, [this] { listeyiAc(); });
}

void ChoiceButton::metinGoster(const QString &metin)
{
    if (metin == seciliMetin())
        return;
    kendiMetni = metin;
    update();
    QAccessibleValueChangeEvent olay(this, seciliMetin());
    QAccessible::updateAccessibility(&olay);
}

void ChoiceButton::sec(int i)
{
    if (i < 0 || i >= liste.size() || (i == gecerli && kendiMetni.isEmpty()))
        return;
    gecerli = i;
    kendiMetni.clear();
    update();
    QAccessibleValueChangeEvent olay(this, seciliMetin());
    QAccessible::updateAccessibility(&olay);
    emit secimDegisti(i);
}

void ChoiceButton::listeyiAc()
{
    QMenu menu(this);
    menu.setFont(font());
    auto *grup = new QActionGroup(&menu);
    for (int i = 0; i < liste.size(); ++i) {
        QAction *eylem = menu.addAction(liste[i]);
        eylem->setCheckable(true);
        eylem->setChecked(i == gecerli);
        eylem->setData(i);
        grup->addAction(eylem);
    }
    menu.setActiveAction(menu.actions().value(gecerli));
    menu.setMinimumWidth(width());
    QAction *secilen = menu.exec(mapToGlobal(QPoint(0, height())));
    if (!secilen)
        return;
    // Chosen from the list, even the current item counts: it may stand for an
    // action, such as asking for a value of one's own.
    const int i = secilen->data().toInt();
    if (i == gecerli)
        emit secimDegisti(i);
    else
        sec(i);
}

QSize ChoiceButton::sizeHint() const
{
    return {160, 22};
}

void ChoiceButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox secenek;
    secenek.initFrom(this);
    secenek.currentText = seciliMetin();
    secenek.editable = false;
    if (isDown())
        secenek.state |= QStyle::State_Sunken;
    painter.drawComplexControl(QStyle::CC_ComboBox, secenek);
    painter.drawControl(QStyle::CE_ComboBoxLabel, secenek);
}
