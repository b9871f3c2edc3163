// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/egilimler.h"

#include "data/adlar.h"
#include "data/egilimtablolari.h"
#include "data/elementler.h"
#include "data/hucreler.h"
#include "data/okunus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Ozellik {
    std::string_view ad;
    std::string_view birim;
    std::string_view birimSozu;
    std::string_view egilim;
    std::string_view kaynak;
    Yonler yonler;
};

// The texts of each view, in the order of Renklendirme.
constexpr Ozellik ozellikler[] = {
    {"Hal", "", "", "", "", {}},
    {"Atom yarıçapı",
     "pm",
     "pikometre",
     "Periyotta soldan sağa azalır →; grupta yukarıdan aşağı artar ↓",
     "Kovalent yarıçaplar: Cordero ve arkadaşları, Dalton Transactions, 2008",
     {-1, +1}},
    {"İyonlaşma enerjisi",
     "kJ/mol",
     "kilojul bölü mol",
     "Periyotta soldan sağa artar →; grupta yukarıdan aşağı azalır ↓",
     "Birinci iyonlaşma enerjisi: NIST Atom Spektrumları Veri Tabanı, sürüm 5.11",
     {+1, -1}},
    {"Elektronegatiflik",
     "",
     "",
     "Periyotta soldan sağa artar →; grupta yukarıdan aşağı azalır ↓",
     "Pauling ölçeği: CRC Handbook of Chemistry and Physics, 97. baskı, 2016",
     {+1, -1}},
    {"Elektron ilgisi",
     "kJ/mol",
     "kilojul bölü mol",
     "Periyotta soldan sağa artar →; grupta yukarıdan aşağı azalır ↓",
     "CRC Handbook of Chemistry and Physics, 97. baskı, 2016",
     {+1, -1}},
    {"Erime noktası",
     "°C",
     "derece Celsius",
     "Periyotta ve grupta tek bir yönde değişmez",
     "Elementlerin kartlarındaki değerler",
     {}},
    {"Kaynama noktası",
     "°C",
     "derece Celsius",
     "Periyotta ve grupta tek bir yönde değişmez",
     "Elementlerin kartlarındaki değerler",
     {}},
    {"Yoğunluk",
     "g/cm³",
     "gram bölü santimetreküp",
     "Periyotta ve grupta tek bir yönde değişmez",
     "Elementlerin kartlarındaki değerler",
     {}},
    {"Atom kütlesi",
     "akb",
     "atomik kütle birimi",
     "Periyotta soldan sağa artar →; grupta yukarıdan aşağı artar ↓",
     "Elementlerin kartlarındaki değerler",
     {+1, +1}},
    {"Bulunuş yılı", "", "", "", "Elementlerin kartlarındaki bulunuş yılları", {}},
};
static_assert(std::size(ozellikler) == std::size(renklendirmeler));

const Ozellik &ozellik(Renklendirme r)
{
    return ozellikler[static_cast<std::size_t>(r)];
}

EgilimDegeri kartDegeri(const Sayisal &s)
{
    switch (s.tur) {
    case OlcuTuru::Olculmus: return {DegerDurumu::Olculmus, s.deger};
    case OlcuTuru::Tahmini: return {DegerDurumu::Tahmini, s.deger};
    case OlcuTuru::Bilinmiyor: break;
    }
    return {};
}

// The steps against the trend that each view's explanation names.
using Adimlar = std::vector<std::pair<int, int>>;
const Adimlar yaricapIstisnalari = {{9, 10}, {17, 18}};
const Adimlar iyonlasmaIstisnalari = {{4, 5},   {7, 8},   {12, 13}, {15, 16}, {55, 87},
                                      {56, 88}, {13, 31}, {49, 81}, {50, 82}};
const Adimlar elektronegatiflikIstisnalari = {{56, 88}, {13, 31}, {14, 32}, {50, 82}};
const Adimlar ilgiIstisnalari = {{3, 5},  {11, 13}, {14, 15}, {20, 38}, {38, 56}, {5, 13},
                                 {6, 14}, {15, 33}, {33, 51}, {8, 16},  {9, 17}};
const Adimlar istisnaYok;

// "Çinko" → "çinko", "İyot" → "iyot": an element's name inside a sentence.
std::string kucukHarfle(std::string_view ad)
{
    static constexpr std::pair<std::string_view, std::string_view> harfler[] = {{"İ", "i"}, {"Ç", "ç"}, {"Ö", "ö"},
                                                                                {"Ş", "ş"}, {"Ü", "ü"}, {"I", "ı"}};
    for (const auto &[buyuk, kucuk] : harfler)
        if (ad.starts_with(buyuk))
            return std::string(kucuk).append(ad.substr(buyuk.size()));
    std::string s(ad);
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
        s[0] = char(s[0] - 'A' + 'a');
    return s;
}

int periyodu(const HucreKaydi &h)
{
    return h.Satir == 8 ? 6 : h.Satir == 9 ? 7 : h.Satir;
}

} // namespace

EgilimDegeri egilimDegeri(Renklendirme r, int atomNo)
{
    if (atomNo < 1 || atomNo > elementSayisi)
        return {};
    switch (r) {
    case Renklendirme::Hal: return {};
    case Renklendirme::AtomYaricapi: return atomYaricapi(atomNo);
    case Renklendirme::IyonlasmaEnerjisi: return iyonlasmaEnerjisi(atomNo);
    case Renklendirme::Elektronegatiflik: return elektronegatiflik(atomNo);
    case Renklendirme::ElektronIlgisi: return elektronIlgisi(atomNo);
    case Renklendirme::ErimeNoktasi: return kartDegeri(elementSayilari(atomNo).erime);
    case Renklendirme::KaynamaNoktasi: return kartDegeri(elementSayilari(atomNo).kaynama);
    case Renklendirme::Yogunluk: return kartDegeri(elementSayilari(atomNo).yogunluk);
    case Renklendirme::AtomKutlesi: return kartDegeri(elementSayilari(atomNo).atomKutlesi);
    case Renklendirme::BulunusYili: break;
    }
    return {};
}

std::string_view renklendirmeAdi(Renklendirme r)
{
    return ozellik(r).ad;
}

std::string_view birimYazisi(Renklendirme r)
{
    return ozellik(r).birim;
}

std::string_view birimOkunusu(Renklendirme r)
{
    return ozellik(r).birimSozu;
}

std::string_view egilimCumlesi(Renklendirme r)
{
    return ozellik(r).egilim;
}

std::string_view kaynakMetni(Renklendirme r)
{
    return ozellik(r).kaynak;
}

Yonler egilimYonu(Renklendirme r)
{
    return ozellik(r).yonler;
}

const std::vector<std::pair<int, int>> &istisnalar(Renklendirme r)
{
    switch (r) {
    case Renklendirme::AtomYaricapi: return yaricapIstisnalari;
    case Renklendirme::IyonlasmaEnerjisi: return iyonlasmaIstisnalari;
    case Renklendirme::Elektronegatiflik: return elektronegatiflikIstisnalari;
    case Renklendirme::ElektronIlgisi: return ilgiIstisnalari;
    default: break;
    }
    return istisnaYok;
}

std::string kisaDeger(Renklendirme r, const EgilimDegeri &d)
{
    if (d.durum == DegerDurumu::AnyonYok)
        return "–";
    if (!d.sayiVar())
        return "?";
    char yazi[32];
    const double mutlak = std::fabs(d.deger);
    // Electronegativities keep their two decimals, as the scale prints them;
    // other figures lose the zeros a fraction does not need ("31", not "31,0").
    const int basamak = r == Renklendirme::Elektronegatiflik ? 2
        : mutlak >= 100 || mutlak == 0                       ? 0
        : mutlak >= 10                                       ? 1
        : mutlak >= 1                                        ? 2
                                                             : 1 - int(std::floor(std::log10(mutlak)));
    std::snprintf(yazi, sizeof yazi, "%.*f", basamak, d.deger);
    std::string s(yazi);
    if (r != Renklendirme::Elektronegatiflik && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string degerOkunusu(Renklendirme r, const EgilimDegeri &d)
{
    if (d.durum == DegerDurumu::AnyonYok)
        return "kararlı anyon oluşturmaz";
    if (!d.sayiVar())
        return "bilinmiyor";
    std::string s = kisaDeger(r, d);
    if (!birimOkunusu(r).empty())
        s.append(" ").append(birimOkunusu(r));
    if (d.durum == DegerDurumu::Tahmini)
        s.append(" (tahmini)");
    return s;
}

Uclar uclar(Renklendirme r)
{
    Uclar u;
    double enKucuk = 0;
    double enBuyuk = 0;
    for (int n = 1; n <= elementSayisi; ++n) {
        const EgilimDegeri d = egilimDegeri(r, n);
        if (!d.sayiVar())
            continue;
        if (!u.enKucuk || d.deger < enKucuk) {
            u.enKucuk = n;
            enKucuk = d.deger;
        }
        if (!u.enBuyuk || d.deger > enBuyuk) {
            u.enBuyuk = n;
            enBuyuk = d.deger;
        }
    }
    return u;
}

std::vector<int> periyotElemanlari(int periyot)
{
    std::vector<int> sira;
    for (const HucreKaydi &h : hucreler)
        if (h.Satir == periyot)
            sira.push_back(h.AtomNo);
    std::sort(sira.begin(), sira.end(),
              [](int a, int b) { return hucreler[std::size_t(a - 1)].Sutun < hucreler[std::size_t(b - 1)].Sutun; });
    return sira;
}

std::vector<int> grupElemanlari(int sutun)
{
    std::vector<int> sira;
    for (const HucreKaydi &h : hucreler)
        if (h.Sutun == sutun && h.Satir <= 7)
            sira.push_back(h.AtomNo);
    return sira; // hucreler runs by atomic number, so from top to bottom
}

std::string siraYeri(Renklendirme r, int atomNo)
{
    const EgilimDegeri d = egilimDegeri(r, atomNo);
    if (!d.sayiVar())
        return {};
    const int periyot = periyodu(hucreler[std::size_t(atomNo - 1)]);
    int buyukOlan = 0;
    int kucukOlan = 0;
    for (const HucreKaydi &h : hucreler) {
        if (periyodu(h) != periyot || h.AtomNo == atomNo)
            continue;
        const EgilimDegeri o = egilimDegeri(r, h.AtomNo);
        if (!o.sayiVar())
            continue;
        buyukOlan += o.deger > d.deger;
        kucukOlan += o.deger < d.deger;
    }
    const std::string sira = siraOkunusu(periyot);
    if (buyukOlan + kucukOlan == 0)
        return {}; // alone in its period, or all alike
    if (buyukOlan == 0 && kucukOlan > 0)
        return sira + " periyodun en büyüğü";
    if (kucukOlan == 0 && buyukOlan > 0)
        return sira + " periyodun en küçüğü";
    return sira + " periyotta büyüklükte " + siraOkunusu(buyukOlan + 1);
}

std::string uclarSozu(Renklendirme r)
{
    const Uclar u = uclar(r);
    std::string s(renklendirmeAdi(r));
    if (!u.enKucuk)
        return s;
    return s.append(": en küçük ")
        .append(kucukHarfle(elementAdlari[std::size_t(u.enKucuk - 1)].Ad))
        .append(", en büyük ")
        .append(kucukHarfle(elementAdlari[std::size_t(u.enBuyuk - 1)].Ad));
}

// The explanation of each trend, in a ninth-grader's words: what it is, how
// and why it changes along a period and down a group, what goes against it.
std::string_view aciklamaMetni(Renklendirme r)
{
    switch (r) {
    case Renklendirme::AtomYaricapi:
        return "Atom yarıçapı, atomun büyüklüğünü gösterir. Burada iki aynı atomun arasındaki kovalent bağ "
               "uzunluğunun yarısıdır; birimi pikometredir (1 pm = 10⁻¹² m).\n"
               "Periyotta soldan sağa katman sayısı aynı kalır, çekirdeğin yükü artar. Çekirdek elektronları daha "
               "güçlü çeker, atom küçülür.\n"
               "Grupta yukarıdan aşağı her periyotta bir katman eklenir. Dış elektronlar çekirdekten uzaklaşır ve iç "
               "katmanlar çekirdeğin çekimini perdeler, atom büyür.\n"
               "İstisna: soygazların yarıçapı bileşiklerinden ya da hesapla bulunur; neon ve argon, yanlarındaki "
               "halojenden biraz büyük çıkar.";
    case Renklendirme::IyonlasmaEnerjisi:
        return "Birinci iyonlaşma enerjisi, gaz hâlindeki bir atomdan bir elektron koparmak için gereken "
               "enerjidir; birimi kJ/mol'dür.\n"
               "Periyotta soldan sağa çekirdeğin yükü artar, atom küçülür; elektronu koparmak zorlaşır, enerji "
               "artar. En büyük değerler soygazlarındır.\n"
               "Grupta yukarıdan aşağı dış elektron çekirdekten uzaklaşır ve iç katmanlarca perdelenir; koparmak "
               "kolaylaşır, enerji azalır. En küçük değerler alkali metallerindir.\n"
               "İstisnalar: 2A'dan 3A'ya (berilyumdan bora, magnezyumdan alüminyuma) enerji düşer, çünkü yeni "
               "elektron p orbitaline girer. 5A'dan 6A'ya (azottan oksijene, fosfordan kükürde) de düşer, çünkü "
               "yarı dolu p orbitali kararlıdır. Altıncı ve yedinci periyotta galyum, talyum, kurşun, radyum ve "
               "fransiyum üstlerindeki elementten biraz büyüktür: iç katmanlardaki d ve f elektronları çekirdeği "
               "iyi perdeleyemez.";
    case Renklendirme::Elektronegatiflik:
        return "Elektronegatiflik, bir atomun bağdaki ortak elektronları kendine çekme gücüdür. Birimi yoktur; "
               "Pauling ölçeğinde en büyük değer florundur (3,98).\n"
               "Periyotta soldan sağa çekirdeğin yükü artar, atom küçülür; bağ elektronlarını daha güçlü çeker.\n"
               "Grupta yukarıdan aşağı katman sayısı artar, bağ elektronları çekirdekten uzaklaşır ve perdelenir; "
               "çekim azalır.\n"
               "İstisnalar: galyum alüminyumdan, germanyum silisyumdan, kurşun kalaydan büyüktür; radyum da "
               "baryumdan biraz büyük verilir. Helyum, neon ve argon bileşik oluşturmadığı için değerleri yoktur.";
    case Renklendirme::ElektronIlgisi:
        return "Elektron ilgisi, gaz hâlindeki bir atom bir elektron aldığında açığa çıkan enerjidir; birimi "
               "kJ/mol'dür. Büyük değer, atomun elektronu sıkı tuttuğunu gösterir.\n"
               "Periyotta soldan sağa çekirdeğin yükü arttığı için genelde artar; en büyük değerler halojenlerindir.\n"
               "Grupta yukarıdan aşağı eklenen elektron çekirdekten uzak kalır; ilgi genelde azalır.\n"
               "İstisnalar: soygazlar, 2A grubunun ilk üyeleri (berilyum, magnezyum) ve azot kararlı anyon "
               "oluşturmaz; bu yüzden periyotta 1A'dan 3A'ya ve 4A'dan 5A'ya düşüş olur. Bor, karbon, oksijen ve "
               "flor küçük atomlardır; eklenen elektron öteki elektronlarca itilir, bu yüzden ilgileri altlarındaki "
               "elementten küçüktür. 5A grubunda arsenik ve antimon, 2A grubunda stronsiyum ve baryum üstlerindeki "
               "elementten büyüktür.";
    case Renklendirme::AtomKutlesi:
        return "Atom kütlesi, bir atomun kütlesinin atomik kütle birimi (akb) cinsinden değeridir.\n"
               "Atom numarası arttıkça çekirdekte proton ve nötron sayısı artar; bu yüzden periyotta soldan sağa "
               "ve grupta yukarıdan aşağı artar.";
    case Renklendirme::ErimeNoktasi:
    case Renklendirme::KaynamaNoktasi:
    case Renklendirme::Yogunluk:
        return "Bu özellik atomların katı ya da sıvıda birbirine nasıl bağlandığına bağlıdır; periyotta ve grupta "
               "tek bir yönde değişmez.";
    case Renklendirme::BulunusYili:
    case Renklendirme::Hal: break;
    }
    return {};
}

std::string grafikOkunusu(Renklendirme r)
{
    if (r == Renklendirme::Hal || r == Renklendirme::BulunusYili)
        return {};
    std::string tepeler;
    std::string cukurlar;
    for (int periyot = 1; periyot <= 7; ++periyot) {
        int enBuyuk = 0;
        int enKucuk = 0;
        for (const HucreKaydi &h : hucreler) {
            const EgilimDegeri d = egilimDegeri(r, h.AtomNo);
            if (periyodu(h) != periyot || !d.sayiVar())
                continue;
            if (!enBuyuk || d.deger > egilimDegeri(r, enBuyuk).deger)
                enBuyuk = h.AtomNo;
            if (!enKucuk || d.deger < egilimDegeri(r, enKucuk).deger)
                enKucuk = h.AtomNo;
        }
        if (!enBuyuk || enBuyuk == enKucuk)
            continue;
        for (auto [liste, n] : {std::pair{&tepeler, enBuyuk}, std::pair{&cukurlar, enKucuk}})
            liste->append(liste->empty() ? "" : ", ").append(kucukHarfle(elementAdlari[std::size_t(n - 1)].Ad));
    }
    return std::string(renklendirmeAdi(r))
        .append(" grafiği, atom numarasına göre. Tepeler, her periyodun en büyüğü: ")
        .append(tepeler)
        .append(". Çukurlar, her periyodun en küçüğü: ")
        .append(cukurlar)
        .append(".");
}
