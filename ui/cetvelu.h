// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/adlar.h"
#include "data/egilimler.h"
#include "data/gruplar.h"
#include "ui/controls/klavyeimleci.h"

#include <QColor>
#include <QWidget>

#include <array>

class Bevel;
class CellButton;
class ChoiceButton;
class ColourScale;
class GifAnimator;
class IlkYerlesim;
class CaptionPanel;
class QAction;
class RoundButton;
class CaptionBox;
class StatusStrip;
struct HucreKaydi;

// The main window: the periodic table. Closing it ends the program.
class Tcetvelf : public QWidget {
    Q_OBJECT

public:
    explicit Tcetvelf(QWidget *parent = nullptr);

    static inline const QString tasarimBasligi = QStringLiteral("ZENTORA Ardelio - Periyodik Cetvel ");
    static constexpr QSize istemciBoyu{769, 479};

    // The cell of atomic number n, 1 <= n <= elementSayisi.
    CellButton *hucre(int atomNo) const { return hucreDugmeleri[atomNo - 1]; }

    QAction *kapat;

    // The frame around the cells.
    CaptionPanel *Panel1;
    RoundButton *RoundButton1;
    CaptionBox *StaticText3;  // header 1A
    CaptionBox *StaticText4;  // header 2A
    CaptionBox *StaticText11; // header 7A
    CaptionBox *StaticText12; // header 8A
    Bevel *Bevel1;
    GifAnimator *RxGIFAnimator1;
    StatusStrip *StatusBar1;

    // The choice of what the tiles show, in the empty part of row 3, and the
    // legend of a view other than the states, in the state legend's place.
    CaptionBox *StaticText34; // "Renkler:"
    ChoiceButton *ComboBox1;
    QAction *renklerAc; // opens ComboBox1's list
    QAction *nedenAc;   // opens the explanation of the view, as a click on the legend does
    ColourScale *ColourScale1;
    // The temperature of the states' view, at 1 atm: at 25 °C the table's own
    // states, at any other the states of the cards' melting and boiling points.
    CaptionBox *StaticText35; // "Sıcaklık:"
    ChoiceButton *ComboBox2;
    int sicaklik() const { return gecerliSicaklik; }
    void sicaklikSec(int celsius);
    static constexpr int odaSicakligi = 25;
    // The year of the view "Bulunuş yılı", in the temperature's place.
    CaptionBox *StaticText36; // "Yıl:"
    ChoiceButton *ComboBox3;
    CaptionBox *StaticText37; // how many elements were known, in the state legend's place
    int yil() const { return gecerliYil; }
    void yilSec(int yeniYil);
    Renklendirme renklendirme() const { return gecerliRenklendirme; }
    // Colours the tiles by r; the keyboard cursor stays where it is.
    void renklendirmeSec(Renklendirme r);
    // What assistive technology says of a cell in the current view.
    QString hucreninAciklamasi(const HucreKaydi &kayit) const;

    // The group header over column `sutun`, 1 to 18, and the label of period 1 to 7.
    CaptionBox *grupBasligi(int sutun) const { return grupBasliklariDizisi[size_t(sutun - 1)]; }
    CaptionBox *periyotEtiketi(int periyot) const { return periyotEtiketleri[size_t(periyot - 1)]; }

    // The words a move of the keyboard cursor says of the table's shape.
    static inline const QString lantanitSatiriSozu = QStringLiteral("Lantanitler satırı");
    static inline const QString aktinitSatiriSozu = QStringLiteral("Aktinitler satırı");
    static inline const QString lantanitlerdenCikisSozu = QStringLiteral("Lantanitler satırından çıkıldı");
    static inline const QString aktinitlerdenCikisSozu = QStringLiteral("Aktinitler satırından çıkıldı");
    static inline const QString bosYerSozu = QStringLiteral("%1 boş yer atlandı");
    static inline const QString lantanitlerAtlandiSozu = QStringLiteral("Lantanitler aşağıda");
    static inline const QString aktinitlerAtlandiSozu = QStringLiteral("Aktinitler aşağıda");

    // The keys that read out the period and the group of what is under the
    // cursor, and what they say where it has none.
    static constexpr QKeyCombination periyotTusu{Qt::AltModifier, Qt::Key_P};
    static constexpr QKeyCombination grupTusu{Qt::AltModifier, Qt::Key_G};
    static inline const QString periyotsuzSozu = QStringLiteral("Burada periyot yok");
    static inline const QString grupsuzSozu = QStringLiteral("Burada grup yok");

    // Said once, with the first element heard after start.
    static inline const QString ipucu = QStringLiteral(
        "Oklarla gezinin, Enter ile açın, bir elementi adını yazarak bulun. Tüm tuşlar için F1");

    // The keyboard's way to the cells, the group headers, the period labels,
    // the close button and the logo.
    KlavyeImleci *imlec;

    void RxSpeedButton1Click(const HucreKaydi &hucre);
    void StaticText3Click();
    void StaticText4Click();
    void StaticText11Click();
    void StaticText12Click();
    void RxGIFAnimator1Click();
    void ComboBox1Change(int secilen);
    void ComboBox2Change(int secilen);
    void ComboBox3Change(int secilen);
    void ColourScale1Click();
    // Run by the close button and by kapat: closes the window, ending the program.
    void kapatExecute();

protected:
    void FormShow();
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void hucreleriKur();
    void cerceveyiKur();
    void grupBasliklariniKur();
    void periyotlariKur();
    void lejantlariKur();
    void cizgileriKur();
    void renklendirmeyiKur();
    void olcegiGoster();
    void sicaklikKur();
    QString halDegisimiSozu(int onceki) const;
    QColor halKaroRengi(const HucreKaydi &kayit) const;
    void halLejantiniYaz();
    void yilKur();
    void yilKarolariniKur();
    QString yilSozu() const;
    void imlecteSoyle(const QString &soz);
    void imleciKur();
    const HucreKaydi *hucreninKaydi(const QWidget *kontrol) const;
    int basliginSutunu(const QWidget *kontrol) const;
    int periyodu(const QWidget *kontrol) const;
    QString gecisiAnlat(const QWidget *nereden, const QWidget *nereye, KlavyeImleci::GecisTuru tur) const;
    int bosYerSayisi(const QWidget *nereden, const QWidget *nereye) const;
    QString periyodunuOku(const QWidget *kontrol) const;
    QString grubunuOku(const QWidget *kontrol) const;

    std::array<CellButton *, elementSayisi> hucreDugmeleri{};
    std::array<CaptionBox *, grupAdlari.size()> grupBasliklariDizisi{};
    std::array<CaptionBox *, 7> periyotEtiketleri{};
    std::array<CaptionPanel *, 4> halPanelleriDizisi{};
    IlkYerlesim *yerlesim;
    Renklendirme gecerliRenklendirme = Renklendirme::Hal;
    int gecerliSicaklik = odaSicakligi;
    int gecerliYil = 1869;
    // Each tile's fill in a view other than the states; invalid: no figure.
    std::array<QColor, elementSayisi> karoRenkleri{};
};

extern Tcetvelf *cetvelf;
