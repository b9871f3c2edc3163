// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QStringList>

// A drop-down list of choices drawn as the platform draws a combo box. A
// click (mouse, keyboard cursor, assistive technology) opens the list under
// it; choosing an item makes it the current one and reports secimDegisti,
// also when it was the current one already.
// Assistive technology sees a combo box: its accessible name, the current
// choice as its value, and a Press action that opens the list.
class ChoiceButton : public QAbstractButton {
    Q_OBJECT

public:
    ChoiceButton(const QStringList &secenekler, QWidget *parent = nullptr);

    int secili() const { return gecerli; }
    // The current choice's text, or the text given by metinGoster.
    QString seciliMetin() const { return kendiMetni.isEmpty() ? liste.value(gecerli) : kendiMetni; }
    // Shows `metin` as the current value in place of the current item's text,
    // for a value the list does not hold (the next sec() replaces it); the
    // list still marks the current item.
    void metinGoster(const QString &metin);
    const QStringList &secenekler() const { return liste; }
    // Makes choice i current, as choosing it from the list does.
    void sec(int i);
    // Opens the list under the control.
    void listeyiAc();

    QSize sizeHint() const override;

signals:
    void secimDegisti(int i);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList liste;
    int gecerli = 0;
    QString kendiMetni;
};
