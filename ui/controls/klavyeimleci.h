// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class ImlecIsareti;
class QKeyEvent;

// A word told to assistive technology as focused where nothing moved: a
// control of no look of its own that the mouse passes through, named by the
// word, focused to assistive technology while it is what was told last.
class YerindeSozu : public QWidget {
    Q_OBJECT

public:
    explicit YerindeSozu(QWidget *pencere);
};

// A keyboard cursor over the clickable controls of a window that keeps the
// keyboard focus itself, for those who cannot use a mouse:
// - the arrow keys move it to the nearest control in their direction among
//   those in line with it, across any empty space;
// - Tab and Shift+Tab move it from one part of the window (Hedef::bolge) to
//   the next, to the control it was last on in that part;
// - Return, Enter and Space click the control under it;
// - typing finds a control by one of its names: characters typed within a
//   second of each other add up, a longer pause starts a new search, and a
//   search that matches nothing takes the cursor back where it began;
// - keys given with sozTusu say something of the control under the cursor.
// Each move reports the control to assistive technology as focused, although
// the keyboard focus stays with the window; a move may say something besides
// (see gecisSozu). A key that moves nothing is heard too: assistive technology
// is told of a word ("Bu yönde başka yer yok", "Bulunamadı") as focused, in
// the place of the control under the cursor, and that place takes the
// control's name and description once the word has been heard, for a screen
// reader's "where am I". Return, Enter and Space that belong to a screen
// reader's own commands click nothing (okuyucuTuslari). The cursor's mark
// shows only once a key has been used, and a mouse press hides it until the
// next key; a press on a control also brings the cursor there and ends a search.
class KlavyeImleci : public QObject {
    Q_OBJECT

public:
    struct Hedef {
        QWidget *kontrol;
        QStringList adlar; // what typing finds it by, without regard to case
        int bolge = 0;     // the part of the window Tab goes to, 0 up, in the order of Tab
    };

    // How the cursor came to a control.
    enum class GecisTuru { Ok, Arama, Sekme };

    // The controls are children of `sahibi`; a search that matches several
    // prefers an equal name, then the first. The cursor starts on the first control.
    KlavyeImleci(QWidget *sahibi, std::vector<Hedef> hedefListesi);

    QWidget *hedef() const { return hedefler[gecerli].kontrol; }
    bool isaretGorunuyor() const;

    // What a move from one control to another says before the description of
    // the second, once; empty: nothing.
    std::function<QString(const QWidget *nereden, const QWidget *nereye, GecisTuru tur)> gecisSozu;
    // What is heard when a search finds the control the cursor is already on.
    std::function<QString(const QWidget *kontrol)> zatenSozu;

    // `tus` says what `soz` gives for the control under the cursor, which stays.
    void sozTusu(QKeyCombination tus, std::function<QString(const QWidget *kontrol)> soz);

    // Said after the description of the first control until the first key.
    void ipucuVer(const QString &ipucu);

    // The words heard for a key that moves nothing.
    static inline const QString kenarSozu = QStringLiteral("Bu yönde başka yer yok");
    static inline const QString bulunamadiSozu = QStringLiteral("Bulunamadı");

    // How long a pause in typing starts a new search, in ms.
    static constexpr int aramaAraligi = 1000;
    // How long after it was told a word's place takes the name of the control
    // under the cursor, in ms: time enough for a screen reader to read the word.
    static constexpr int sozSuresi = 2000;

signals:
    // Assistive technology has just been told that `hedef` has the focus.
    void odakBildirildi(QWidget *hedef);
    // Assistive technology has just been told of `soz` as focused, in the
    // place `yer`: nothing moved.
    void yerindeBildirildi(const QString &soz, QWidget *yer);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    struct TusSozu {
        QKeyCombination tus;
        std::function<QString(const QWidget *)> soz;
    };

    bool tusaBasildi(const QKeyEvent *olay);
    bool sozTusunaBasildi(const QKeyEvent *olay);
    void git(int i, const QString &kalinca, GecisTuru tur);
    void hedefiDegistir(size_t i, const QString &soz);
    void hedefiKoy(size_t i, const QString &soz);
    void yerindeBildir(const QString &soz);
    void yeriAdlandir(QWidget *yer, int no);
    int yondaki(int tus) const;
    void sekmeyleGit(int yon);
    void ara(const QString &yazilan);
    void aramaSonucu(int bulunan);
    int bul(const QString &yazilan) const;
    void tikla() const;
    void ipucunuKaldir();
    void odagiBildir();
    void odagiBildirSonra();

    QWidget *pencere;
    std::vector<Hedef> hedefler;
    size_t gecerli = 0;
    std::vector<size_t> bolgeninSonu; // by part: where the cursor was last
    std::vector<TusSozu> sozTuslari;
    ImlecIsareti *isaret;
    // Told of as focused in turn when nothing moves, so that each such key is heard.
    YerindeSozu *yerindeSozleri[2];
    int sonSoz = 0;
    int yerindeNo = 0; // counts words and moves: a word's place is named only if nothing came after
    QString aranan;
    QElapsedTimer sonYazi;
    size_t aramaBasi = 0; // where the search began
    int sonBulunan = -1;  // what the search found at its last key
    QWidget *ipuculu = nullptr;
    QString ipucusuzAciklama;
};
