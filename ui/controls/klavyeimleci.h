// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <vector>

class ImlecIsareti;
class QKeyEvent;
class QWidget;

// A keyboard cursor over the clickable controls of a window that keeps the
// keyboard focus itself, for those who cannot use a mouse:
// - the arrow keys move it to the nearest control in their direction among
//   those in line with it, across any empty space;
// - Return, Enter and Space click the control under it;
// - typing finds a control by one of its names: characters typed within a
//   second of each other add up, a longer pause starts a new search, and no
//   match leaves the cursor where it was.
// Each move reports the control to assistive technology as focused, although
// the keyboard focus stays with the window. The cursor's mark shows only once
// a key has been used, and a mouse press hides it until the next key; a press
// on a control also brings the cursor there and ends a search.
class KlavyeImleci : public QObject {
    Q_OBJECT

public:
    struct Hedef {
        QWidget *kontrol;
        QStringList adlar; // what typing finds it by, without regard to case
    };

    // The controls are children of `sahibi`; a search that matches several
    // prefers the first. The cursor starts on the first control.
    KlavyeImleci(QWidget *sahibi, std::vector<Hedef> hedefListesi);

    QWidget *hedef() const { return hedefler[gecerli].kontrol; }
    bool isaretGorunuyor() const;

    // How long a pause in typing starts a new search, in ms.
    static constexpr int aramaAraligi = 1000;

signals:
    // Assistive technology has just been told that `hedef` has the focus.
    void odakBildirildi(QWidget *hedef);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    bool tusaBasildi(const QKeyEvent *olay);
    void git(int i);
    int yondaki(int tus) const;
    void ara(const QString &yazilan);
    int bul(const QString &yazilan) const;
    void tikla() const;
    void odagiBildir();
    void odagiBildirSonra();

    QWidget *pencere;
    std::vector<Hedef> hedefler;
    size_t gecerli = 0;
    ImlecIsareti *isaret;
    QString aranan;
    QElapsedTimer sonYazi;
};
