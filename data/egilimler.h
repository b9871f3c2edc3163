// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the main window's tiles can be coloured by: the state of matter (the
// table's own colours), four periodic trends from tables of their own, and
// four figures of the element card.
enum class Renklendirme {
    Hal,
    AtomYaricapi,
    IyonlasmaEnerjisi,
    Elektronegatiflik,
    ElektronIlgisi,
    ErimeNoktasi,
    KaynamaNoktasi,
    Yogunluk,
    AtomKutlesi,
    BulunusYili, // the elements known in a chosen year (data/halvezaman.h)
};

inline constexpr Renklendirme renklendirmeler[] = {
    Renklendirme::Hal,
    Renklendirme::AtomYaricapi,
    Renklendirme::IyonlasmaEnerjisi,
    Renklendirme::Elektronegatiflik,
    Renklendirme::ElektronIlgisi,
    Renklendirme::ErimeNoktasi,
    Renklendirme::KaynamaNoktasi,
    Renklendirme::Yogunluk,
    Renklendirme::AtomKutlesi,
    Renklendirme::BulunusYili,
};

// One element's figure in a view. AnyonYok: the atom binds no extra electron
// (its electron affinity is negative), which is no figure of the scale.
enum class DegerDurumu { Olculmus, Tahmini, Bilinmiyor, AnyonYok };

struct EgilimDegeri {
    DegerDurumu durum = DegerDurumu::Bilinmiyor;
    double deger = 0; // in the view's unit, where durum is Olculmus or Tahmini

    bool sayiVar() const { return durum == DegerDurumu::Olculmus || durum == DegerDurumu::Tahmini; }
};

// The figure of element n, 1 <= n <= elementSayisi, in view r (not Hal nor
// BulunusYili, which have none: all their figures are unknown). The
// tables of a view are looked at the first time one of its figures is asked for.
EgilimDegeri egilimDegeri(Renklendirme r, int atomNo);

// What a view is called, as the drop-down list and the windows show it.
std::string_view renklendirmeAdi(Renklendirme r);
// The unit as printed ("pm", "kJ/mol", "°C"; empty for electronegativity) and
// as said ("pikometre").
std::string_view birimYazisi(Renklendirme r);
std::string_view birimOkunusu(Renklendirme r);
// The trend in a textbook's words with arrows, one line; empty where the view
// follows no trend along the table (melting point, say, has none a school book names).
std::string_view egilimCumlesi(Renklendirme r);
// Where the figures come from.
std::string_view kaynakMetni(Renklendirme r);
// The explanation of the view's window, one paragraph a line.
std::string_view aciklamaMetni(Renklendirme r);

// A figure as the tile and the scale print it: decimal comma, whole numbers
// from 100 up, else three significant digits at most ("186", "0,93", "2,20").
std::string kisaDeger(Renklendirme r, const EgilimDegeri &d);
// The figure with its unit for the ear: "186 pikometre", "0,93";
// "kararlı anyon oluşturmaz", "bilinmiyor"; an estimate ends " (tahmini)".
std::string degerOkunusu(Renklendirme r, const EgilimDegeri &d);

// What a screen reader says when the view is chosen: "Atom yarıçapı: en
// küçük helyum, en büyük fransiyum".
std::string uclarSozu(Renklendirme r);

// The smallest and the largest figure of a view and their elements.
struct Uclar {
    int enKucuk = 0; // atomic numbers; 0: no figure at all
    int enBuyuk = 0;
};
Uclar uclar(Renklendirme r);

// A line of the table along which a trend is read: the atomic numbers of a
// period (2 or 3) from left to right, or of an A group from top to bottom.
std::vector<int> periyotElemanlari(int periyot);
std::vector<int> grupElemanlari(int sutun);

// Which way a view's figures go along a period (left to right) and down a
// group; 0 where the texts claim no trend.
struct Yonler {
    int periyotta = 0; // +1 grows, -1 shrinks
    int grupta = 0;
};
Yonler egilimYonu(Renklendirme r);
// The steps from one element to the next (atomic numbers, in reading order)
// that go against the trend and that the explanation names.
const std::vector<std::pair<int, int>> &istisnalar(Renklendirme r);

// Where element n stands on its period's and its group's line: "üçüncü
// periyodun en büyüğü", "1A grubunun en küçüğü"; empty where neither end.
std::string siraYeri(Renklendirme r, int atomNo);

// Where the graph of a view against the atomic number has its peaks and
// dips, for the ear: the largest and the smallest figure of each period,
// "Tepeler, her periyodun en büyüğü: helyum, neon, ...". Empty for Hal.
std::string grafikOkunusu(Renklendirme r);
