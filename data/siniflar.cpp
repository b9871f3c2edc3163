// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/siniflar.h"

#include <algorithm>
#include <array>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view alkaliMetallerSatirlari[] = {
    "I A grubunda yer alan Li,Na,K,Rb,Cs ve Fr elementleri alkali metalleri "
    "oluşturur. Bunlardan doğada en çok bulunanları, bileşikleri hâlinde yer alan "
    "sodyum ve potasyumdur.",
    "Alkali Metallerin Genel Özellikleri",
    "1-Alkali metaller değerlik tabakalarında bulunan tek elektronu kolayca "
    "vererek +1 yüklü iyonlar oluştururlar; bu nedenle kuvvetli indirgendirler.",
    "2-Birkaç istisna dışında bileşikleri iyoniktir.",
    "3-Metalik özellikleri gerği parlaktırlar; ancak diğer metallerden farklı "
    "olarak bıçakla kesilebilecek kadar yumuşaktırlar.",
    "4-Aleve tutulduklarında çeşitli renkler oluştururlar; Li, Na ve K "
    "tuzlarının çözeltilerine ayrı ayrı batırılıp aleve tutulan platin tel, "
    "alevi sırasıyla kırmızı, sarı ve mor renge boyar.",
    "5-Isı ve elektriği çok iyi iletirler.",
    "6-Bulundukları periyotta iyonlaşma enerjileri en küçük, atom yarıçapları "
    "en büyük olan elementlerdir; +1 yüklü iyonları da periyotlarının en büyük "
    "katyonlarıdır.",
    "7-Diğer metallerin aksine,yoğunlukları ve erime noktaları oldukça "
    "düşüktür. Lityum, sodyum ve potasyumun yoğunluğu suyunkinden küçüktür; sezyum "
    "ise sıcak günlerde sıvı hâlde bulunabilir.",
    "Alkali metaller su ile reaksiyona girip, hidrojen gazı verirler. Grupta "
    "aşağıya doğru inildikçe bu tepkime daha şiddetli gerçekleşir.",
};

constexpr std::string_view gecisElementleriSatirlari[] = {
    "Periyodik tabloda, II A ve III A grupları arasında kalan elementler "
    "geçiş metalleri (geçiş elementleri) olarak adlandırılır.",
    "Her periyotta on tane olmak üzere 4., 5. ve 6. periyotlarda yer alan "
    "elementler asıl geçiş elementlerini oluşturur; tablonun altındaki on "
    "dörder elementlik iki sıra ise iç geçiş metalleridir (lantanitler ve "
    "aktinitler).",
    "Periyodik tablodaki B(alt)gruplarının sıralanışı incelenecek olursa, "
    "soldan sağa doğru III B, IV B, V B, VI B, VII B ve yan yana üç sütunu "
    "kaplayan VIII B gruplarından sonra sıranın I B ve II B gruplarıyla sona "
    "erdiği görülür.",
    "Grup numaraları,genellikle o gruptaki metallerin alabileceği en yüksek "
    "değerliğe eşittir.",
    "VIII B grubunda,yatay benzerlikler dikey benzerliklerden daha belirgindir; "
    "örneğin Fe, Co ve Ni arasındaki benzerlik, Ni, Pd ve Pt arasındaki "
    "benzerlikten daha fazladır.",
    "Geçiş metallerinin erime noktaları oldukça yüksektir. Birçoğu, saf ya da "
    "alaşım hâlinde yapı malzemesi olarak kullanılabilecek kadar serttir.",
};

constexpr std::string_view halojenlerSatirlari[] = {
    "Periyodik tablonun VII A grubunda yer alan flor,klor,brom,iyot ve astanin "
    "elementlerine halojenler denir.",
    "Astanin oldukça az bulunan doğal radyoaktif bir elementtir. Halojenler "
    "doğada serbest hâlde değil, halojenür ve oksihalojenür içeren "
    "minerallerin yapısında bulunur.",
    "Hepimizin çok yakından tanıdığımız NaCl (yemek tuzu) bu minerallerin en "
    "iyi bilinenidir.",
};

constexpr std::string_view soygazlarSatirlari[] = {
    "Bu gruba ait olan elementler kararlı olup kimyasal tepkimeye girmezler.",
};

constexpr std::string_view yapayElementler = "Yapay Elementler";

constexpr std::array<SinifMetni, sinifSayisi> katalog{{
    {"Alkali Metaller", "Alkali Metaller", alkaliMetallerSatirlari},
    {"Toprak Alkali Metaller", "Toprak Alkali Metaller", {}},
    {"Geçiş Elementleri", "Geçiş Elementleri", gecisElementleriSatirlari},
    {"Lantanitler (Nadir bulunuyor.)", yapayElementler, {}},
    {"Aktinitler", yapayElementler, {}},
    {"Diğer Metaller", "Diğer Metaller", {}},
    {"Ametaller", "Ametaller", {}},
    {"Halojenler", "Halojenler", halojenlerSatirlari},
    {"Soygazlar", "Soygazlar", soygazlarSatirlari},
    {"Hidrojen", "Hidrojen", {}},
}};

constexpr bool anahtarlarFarkli()
{
    for (auto i = katalog.begin(); i != katalog.end(); ++i)
        for (auto j = i + 1; j != katalog.end(); ++j)
            if (i->SinifAdi == j->SinifAdi)
                return false;
    return true;
}
static_assert(anahtarlarFarkli(), "a class name selects at most one entry");

constexpr bool satirSonuYok()
{
    for (const SinifMetni &metin : katalog)
        for (std::string_view satir : metin.Satirlar)
            if (satir.find_first_of("\r\n"sv) != std::string_view::npos)
                return false;
    return true;
}
static_assert(satirSonuYok(), "each line is one paragraph");

} // namespace

std::span<const SinifMetni> sinifMetinleri()
{
    return katalog;
}

const SinifMetni *sinifBul(std::string_view ad)
{
    const auto bulunan = std::find_if(katalog.begin(), katalog.end(),
                                      [ad](const SinifMetni &metin) { return metin.SinifAdi == ad; });
    return bulunan == katalog.end() ? nullptr : &*bulunan;
}
