#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Frame rules shared by the four windows: a single fixed border, a title bar
// with the window menu, a close box, an optional minimise box and never a
// working maximise box; the application icon comes from the application.
enum class KucultmeKutusu { Var, Yok };
void sabitCerceveUygula(QWidget *pencere, QSize istemciBoyu, KucultmeKutusu kucultme);

// Centres a window on the whole desktop (all screens together, by its outer
// frame) the first time it is shown; afterwards it stays where the user put it.
// Call gosterilirken() from the window's showEvent, after its FormShow.
class IlkYerlesim : public QObject {
public:
    explicit IlkYerlesim(QWidget *pencere);
    void gosterilirken();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ortala();

    QWidget *pencere;
    bool yerlesti = false;
    bool cerceveBekleniyor = false;
};
