// SPDX-License-Identifier: GPL-3.0-or-later
// The block, valence electrons, period and group of an element from its
// configuration, as Turkish grade-9 chemistry teaches them: the period is the
// highest shell, an A group's number its valence electrons (the electrons of
// the last shell), a d-block element's group the electrons of its last s and
// d subshells (3 to 7: 3B to 7B, 8 to 10: 8B, 11: 1B, 12: 2B). The
// exceptions are the configurations of the table (data/elektrondizilisi.cpp)
// that differ from the plain filling order; the half-filled and filled d and
// f subshells are the textbooks' reason, and where neither applies the
// subshells' energies lie too close for the order to hold.

#include "data/elektronbilgisi.h"

#include "data/adlar.h"
#include "data/elektrondizilisi.h"
#include "data/okunus.h"

#include <algorithm>
#include <vector>

namespace {

bool fSirasinda(int atomNo)
{
    return (atomNo >= 58 && atomNo <= 71) || (atomNo >= 90 && atomNo <= 103);
}

bool soygaz(int atomNo)
{
    for (const int z : {2, 10, 18, 36, 54, 86, 118})
        if (z == atomNo)
            return true;
    return false;
}

int altKatmandakiElektron(const std::vector<AltKatman> &liste, int katman, char tur)
{
    for (const AltKatman &a : liste)
        if (a.katman == katman && a.tur == tur)
            return a.elektron;
    return 0;
}

std::string altKatmanAdi(int katman, char tur)
{
    return std::string{static_cast<char>('0' + katman), tur};
}

// "4." and "dördüncü".
Anlatim sira(int sayi)
{
    return {std::to_string(sayi) + ".", siraOkunusu(sayi)};
}

// "8B" and "sekiz B".
Anlatim grupSesi(const std::string &grup)
{
    return {grup, sayiOkunusu(grup[0] - '0') + " " + grup.substr(1)};
}

Anlatim sayiSesi(int sayi)
{
    return {std::to_string(sayi), sayiOkunusu(sayi)};
}

void ekle(Anlatim &anlatim, const Anlatim &parca)
{
    anlatim.yazi += parca.yazi;
    anlatim.okunus += parca.okunus;
}

void ekle(Anlatim &anlatim, std::string_view ikisi)
{
    anlatim.yazi += ikisi;
    anlatim.okunus += ikisi;
}

} // namespace

char blok(int atomNo)
{
    if (fSirasinda(atomNo))
        return 'f';
    const std::vector<AltKatman> liste = altKatmanlar(atomNo);
    return liste.empty() ? '\0' : liste.back().tur;
}

int periyot(int atomNo)
{
    int enYuksek = 0;
    for (const AltKatman &a : altKatmanlar(atomNo))
        enYuksek = std::max(enYuksek, a.katman);
    if (const int cekirdek = soygazCekirdegi(atomNo))
        enYuksek = std::max(enYuksek, periyot(cekirdek) + 1);
    return enYuksek;
}

bool anaGrupElementi(int atomNo)
{
    const char b = blok(atomNo);
    return b == 's' || b == 'p';
}

int degerlikElektronu(int atomNo)
{
    const std::vector<AltKatman> liste = altKatmanlar(atomNo);
    const int n = periyot(atomNo);
    switch (blok(atomNo)) {
    case 's':
    case 'p': return altKatmandakiElektron(liste, n, 's') + altKatmandakiElektron(liste, n, 'p');
    case 'd': return altKatmandakiElektron(liste, n, 's') + altKatmandakiElektron(liste, n - 1, 'd');
    default: return 0;
    }
}

std::string grupAdiBul(int atomNo)
{
    const int degerlik = degerlikElektronu(atomNo);
    switch (blok(atomNo)) {
    case 's':
    case 'p': return std::to_string(soygaz(atomNo) ? 8 : degerlik) + "A";
    case 'd': return std::to_string(degerlik <= 7 ? degerlik : degerlik <= 10 ? 8 : degerlik - 10) + "B";
    case 'f': return "3B";
    default: return {};
    }
}

Anlatim blokAnlatimi(int atomNo)
{
    const std::vector<AltKatman> liste = altKatmanlar(atomNo);
    if (liste.empty())
        return {};
    const char b = blok(atomNo);
    const int n = periyot(atomNo);
    const Anlatim grup = grupSesi(grupAdiBul(atomNo));
    Anlatim a;
    if (b == 'f') {
        ekle(a, atomNo < 90 ? "Lantanitler" : "Aktinitler");
        ekle(a, " sırasında: f bloğu (" + altKatmanAdi(n - 2, 'f') + " alt katmanının dolduğu sıra). ");
        ekle(a, "Son katmanı ");
        ekle(a, sira(n));
        ekle(a, " katman: ");
        ekle(a, sira(n));
        ekle(a, " periyot, ");
        ekle(a, grup);
        ekle(a, " grubu.");
        return a;
    }
    const AltKatman &son = liste.back();
    ekle(a, "Son alt katmanı " + altKatmanAdi(son.katman, son.tur) + ": " + std::string(1, b) + " bloğu. ");
    if (altKatmandakiElektron(liste, n, 's') > 0) {
        ekle(a, "Son katmanı ");
        ekle(a, sira(n));
        ekle(a, " katman: ");
    } else { // palladium: no electron in the period's s subshell
        ekle(a, altKatmanAdi(n, 's') + " boş olsa da ");
    }
    ekle(a, sira(n));
    ekle(a, " periyot; ");
    const int degerlik = degerlikElektronu(atomNo);
    if (b == 'd') {
        const int s = altKatmandakiElektron(liste, n, 's');
        ekle(a,
             "değerlik elektronları " + altKatmanAdi(n, 's') + " ve " + altKatmanAdi(n - 1, 'd')
                 + " alt katmanlarında ");
        ekle(a,
             {std::to_string(s) + " + " + std::to_string(degerlik - s) + " = " + std::to_string(degerlik),
              sayiOkunusu(s) + " artı " + sayiOkunusu(degerlik - s) + ", " + sayiOkunusu(degerlik)});
        ekle(a, ": ");
    } else if (soygaz(atomNo)) {
        ekle(a, "son katmanı dolu (");
        ekle(a, sayiSesi(degerlik));
        ekle(a, " elektron): ");
    } else {
        ekle(a, "son katmanında ");
        ekle(a, sayiSesi(degerlik));
        ekle(a, " değerlik elektronu: ");
    }
    ekle(a, grup);
    ekle(a, " grubu.");
    return a;
}

Anlatim istisnaAnlatimi(int atomNo)
{
    const std::vector<AltKatman> gercek = altKatmanlar(atomNo);
    const std::vector<AltKatman> duz = dolmaSirasiylaAltKatmanlar(atomNo);
    // The subshells whose counts differ, in filling order, each with its
    // count as it is (0 where the plain order has electrons and the atom none).
    std::vector<AltKatman> farkli;
    for (const AltKatman &d : duz)
        if (altKatmandakiElektron(gercek, d.katman, d.tur) != d.elektron)
            farkli.push_back({d.katman, d.tur, altKatmandakiElektron(gercek, d.katman, d.tur)});
    for (const AltKatman &g : gercek)
        if (altKatmandakiElektron(duz, g.katman, g.tur) == 0)
            farkli.push_back(g);
    if (farkli.empty())
        return {};

    std::string neden;
    for (const AltKatman &f : farkli)
        if (f.tur == 'd' || f.tur == 'f') {
            if (f.elektron == orbitalSayisi(f.tur))
                neden = std::string("yarı dolu ") + f.tur + " orbitali daha kararlı olduğu için";
            else if (f.elektron == 2 * orbitalSayisi(f.tur))
                neden = std::string("tam dolu ") + f.tur + " orbitali daha kararlı olduğu için";
        }
    if (neden.empty())
        neden = altKatmanAdi(farkli[0].katman, farkli[0].tur) + " ve " + altKatmanAdi(farkli[1].katman, farkli[1].tur)
            + " enerjileri çok yakın olduğu için";

    std::string altlar;
    for (const AltKatman &f : farkli)
        altlar += (altlar.empty() ? "" : " ") + altKatmanYazisi(f);
    const std::string bas = std::string(elementAdlari[static_cast<std::size_t>(atomNo - 1)].Ad) + ": " + neden + " ";
    return {bas + altlar, bas + dizilisOkunusu(altlar)};
}

std::array<int, 4> lewisNoktalari(int atomNo)
{
    std::array<int, 4> kenarlar{};
    if (!anaGrupElementi(atomNo))
        return kenarlar;
    const int degerlik = degerlikElektronu(atomNo);
    if (atomNo == 2) {
        kenarlar[0] = 2;
        return kenarlar;
    }
    for (int i = 0; i < 4; ++i)
        kenarlar[static_cast<std::size_t>(i)] = (degerlik > i) + (degerlik > 4 + i);
    return kenarlar;
}

std::string katmanAnlatimi(int atomNo, int notron)
{
    const std::vector<int> katmanlar = katmanDizilimi(atomNo);
    if (katmanlar.empty())
        return {};
    std::string yazi = "Çekirdekte " + std::to_string(atomNo) + " proton";
    if (notron >= 0)
        yazi += " ve " + std::to_string(notron) + " nötron";
    yazi += ". ";
    for (std::size_t i = 0; i < katmanlar.size(); ++i) {
        std::string sira = siraOkunusu(static_cast<int>(i) + 1);
        if (i == 0)
            sira[0] = static_cast<char>(sira[0] - 'a' + 'A'); // "birinci": an ASCII first letter
        else
            yazi += ", ";
        yazi += sira + " katmanda " + std::to_string(katmanlar[i]);
    }
    return yazi + " elektron.";
}

int kutuCekirdegi(int atomNo)
{
    return atomNo > 36 ? soygazCekirdegi(atomNo) : 0;
}

std::vector<AltKatman> kutuSatirlari(int atomNo)
{
    std::vector<AltKatman> satirlar = altKatmanlar(atomNo);
    const std::size_t cekirdekte = altKatmanlar(kutuCekirdegi(atomNo)).size();
    satirlar.erase(satirlar.begin(), satirlar.begin() + static_cast<std::ptrdiff_t>(cekirdekte));
    return satirlar;
}

std::string altKatmanAnlatimi(const AltKatman &altKatman)
{
    const std::vector<int> kutular = orbitalKutulari(altKatman);
    const auto tek = std::count(kutular.begin(), kutular.end(), 1);
    const auto cift = std::count(kutular.begin(), kutular.end(), 2);
    std::string yazi = altKatmanAdi(altKatman.katman, altKatman.tur) + " alt katmanında "
        + std::to_string(altKatman.elektron) + " elektron: ";
    if (tek)
        yazi += std::to_string(tek) + " orbitalde tek";
    if (tek && cift)
        yazi += ", ";
    if (cift)
        yazi += std::to_string(cift) + " orbitalde çift";
    return yazi;
}

std::string kutuAnlatimi(int atomNo)
{
    std::string yazi;
    if (const int cekirdek = kutuCekirdegi(atomNo))
        yazi = std::string(elementAdlari[static_cast<std::size_t>(cekirdek - 1)].Ad) + " dizilişinden sonra: ";
    bool ilk = true;
    for (const AltKatman &satir : kutuSatirlari(atomNo)) {
        if (!ilk)
            yazi += "; ";
        ilk = false;
        yazi += altKatmanAnlatimi(satir);
    }
    return yazi.empty() ? yazi : yazi + ".";
}

std::string lewisAnlatimi(int atomNo)
{
    if (!anaGrupElementi(atomNo))
        return {};
    const int degerlik = degerlikElektronu(atomNo);
    return std::string(elementAdlari[static_cast<std::size_t>(atomNo - 1)].Sembol) + " simgesinin çevresinde "
        + std::to_string(degerlik) + " nokta: " + std::to_string(degerlik) + " değerlik elektronu.";
}
