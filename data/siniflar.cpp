// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/siniflar.h"

#include <algorithm>
#include <array>

namespace {

using namespace std::string_view_literals;

// The class texts. Where a class stands, its states at room temperature,
// charges, trends and uses follow these references:
//  - N. N. Greenwood and A. Earnshaw, "Chemistry of the Elements", 2nd edition
//    (Butterworth-Heinemann, 1997): the chapters on hydrogen, groups 1, 2 and
//    13 to 18, the lanthanides and the actinides; the first noble-gas
//    compound (N. Bartlett, xenon, 1962), the fluorides of xenon and krypton
//    and the oxides of xenon; the charges of the ions.
//  - CRC Handbook of Chemistry and Physics, 97th edition (W. M. Haynes, ed.,
//    CRC Press, 2016): section 4, "The Elements", for states at room
//    temperature, gallium's melting point (29.76 degC), the natural occurrence
//    of Th, U, Pa and Ac, and uses; section 14, the abundance of the elements
//    in the Earth's crust (aluminium the commonest metal, cerium about as
//    common as copper).
//  - IUPAC's announcement of the names of elements 113, 115, 117 and 118
//    (2016) and the reports of the IUPAC/IUPAP Joint Working Party: only a
//    few atoms of 104 to 118 have been made, and the chemistry of 113 to 118
//    is predicted, not measured.
//  - Boron: the Turkish Ministry of Energy and Natural Resources, which puts
//    73.2 % of the world's boron reserves in Turkey.
//  - Formulas and ions with subscript and superscript digits (H₂O, Fe²⁺);
//    "yükseltgenme basamağı" where a number is not the charge of an ion;
//    "katman" for an electron shell.
//  - Spelling: TDK Yazım Kılavuzu and Güncel Türkçe Sözlük ("astatin",
//    "yarı iletken"). Groups are written as the table's headers write them
//    ("1A", "3B", "8B"), never in Roman numerals.

constexpr std::string_view hidrojenSatirlari[] = {
    "Hidrojen (H) periyodik tablonun ilk elementidir. 1. periyotta, 1A grubunun başında yer alır; ama alkali "
    "metallerden biri değil, bir ametaldir.",
    "Atomunda bir proton ve bir elektron bulunur; en yaygın izotopunun çekirdeğinde nötron yoktur. Bilinen en hafif "
    "elementtir.",
    "Evrende en çok bulunan elementtir: Güneş ve öteki yıldızlar büyük ölçüde hidrojenden oluşur ve enerjilerini "
    "hidrojen çekirdeklerinin birleşmesinden (füzyon) elde eder.",
    "Oda sıcaklığında renksiz, kokusuz, iki atomlu (H₂) bir gazdır. Havayla karışımı kolayca tutuşur ve patlayabilir.",
    "Yeryüzünde serbest hâlde çok az bulunur; en çok su (H₂O) ve canlıların yapısındaki bileşikler hâlinde yer alır.",
    "Ametallerle elektronlarını ortaklaşa kullanarak su, amonyak (NH₃) ve metan (CH₄) gibi bileşikler oluşturur. "
    "Bileşiklerinde yükseltgenme basamağı çoğunlukla +1'dir; aktif metallerle oluşturduğu hidrürlerde (örneğin NaH) "
    "ise -1 yüklü hidrür iyonu (H⁻) hâlindedir.",
    "Amonyak ve gübre üretiminde, sıvı yağlardan margarin elde edilmesinde ve roket yakıtı olarak kullanılır. Yakıt "
    "pillerinde oksijenle birleşerek elektrik üretir; bu sırada yalnızca su açığa çıkar.",
};

constexpr std::string_view alkaliMetallerSatirlari[] = {
    "1A grubunda yer alan Li, Na, K, Rb, Cs ve Fr elementleri alkali metalleri oluşturur. Bunlardan doğada en çok "
    "bulunanları, bileşikleri hâlinde yer alan sodyum ve potasyumdur.",
    "Alkali Metallerin Genel Özellikleri",
    "1-Alkali metaller değerlik katmanlarında bulunan tek elektronu kolayca vererek +1 yüklü iyonlar oluştururlar; bu "
    "nedenle kuvvetli indirgendirler.",
    "2-Birkaç istisna dışında bileşikleri iyoniktir.",
    "3-Metalik özellikleri gereği parlaktırlar; ancak diğer metallerden farklı olarak bıçakla kesilebilecek kadar "
    "yumuşaktırlar.",
    "4-Aleve tutulduklarında çeşitli renkler oluştururlar; Li, Na ve K tuzlarının çözeltilerine ayrı ayrı batırılıp "
    "aleve tutulan platin tel, alevi sırasıyla kırmızı, sarı ve mor renge boyar.",
    "5-Isı ve elektriği çok iyi iletirler.",
    "6-Bulundukları periyotta iyonlaşma enerjileri en küçük, atom yarıçapları en büyük olan elementlerdir; +1 yüklü "
    "iyonları da periyotlarının en büyük katyonlarıdır.",
    "7-Diğer metallerin aksine, yoğunlukları ve erime noktaları oldukça düşüktür. Lityum, sodyum ve potasyumun "
    "yoğunluğu suyunkinden küçüktür; sezyum ise sıcak günlerde sıvı hâlde bulunabilir.",
    "Alkali metaller su ile reaksiyona girip, hidrojen gazı verirler. Grupta aşağıya doğru inildikçe bu tepkime daha "
    "şiddetli gerçekleşir.",
};

constexpr std::string_view toprakAlkaliMetallerSatirlari[] = {
    "2A grubunda, alkali metallerin hemen sağında yer alan berilyum (Be), magnezyum (Mg), kalsiyum (Ca), stronsiyum "
    "(Sr), baryum (Ba) ve radyum (Ra) elementlerine toprak alkali metaller denir.",
    "Değerlik katmanlarında iki elektron bulunur. Bu iki elektronu vererek +2 yüklü iyonlar oluştururlar; "
    "bileşiklerinde yükseltgenme basamakları hep +2'dir.",
    "Hepsi oda sıcaklığında katı, parlak, gümüş beyazı renkte metallerdir; ısı ve elektriği iyi iletirler. Erime "
    "noktaları ve yoğunlukları, aynı periyottaki alkali metalinkinden yüksektir.",
    "Alkali metaller kadar olmasa da etkin metallerdir; bu yüzden doğada serbest hâlde değil, bileşikleri hâlinde "
    "bulunurlar.",
    "Berilyum dışındakiler su ile tepkimeye girip hidrojen gazı verir ve bazik bir çözelti oluşturur. Grupta aşağıya "
    "doğru inildikçe tepkimeye girme istekleri artar.",
    "Kalsiyum kemiklerin ve dişlerin yapısında bulunur; kireç taşı ve mermer, kalsiyum karbonattan (CaCO₃) oluşur. "
    "Kireç taşından elde edilen sönmemiş kireç (CaO) çimento yapımında kullanılır.",
    "Magnezyum hafif alaşımlarda kullanılır; havada parlak beyaz bir ışıkla yandığı için havai fişeklere de katılır. "
    "Stronsiyum tuzları alevi kırmızıya boyar.",
    "Radyum radyoaktif bir elementtir ve doğada çok az bulunur.",
};

constexpr std::string_view gecisElementleriSatirlari[] = {
    "Periyodik tabloda, 2A ve 3A grupları arasında kalan elementler geçiş metalleri (geçiş elementleri) olarak "
    "adlandırılır.",
    "Her periyotta on tane olmak üzere 4., 5. ve 6. periyotlarda yer alan elementler asıl geçiş elementlerini "
    "oluşturur; tablonun altındaki on dörder elementlik iki sıra ise iç geçiş metalleridir (lantanitler ve "
    "aktinitler).",
    "Periyodik tablodaki B(alt)gruplarının sıralanışı incelenecek olursa, soldan sağa doğru 3B, 4B, 5B, 6B, 7B ve yan "
    "yana üç sütunu kaplayan 8B gruplarından sonra sıranın 1B ve 2B gruplarıyla sona erdiği görülür.",
    "Grup numaraları, genellikle o gruptaki metallerin alabileceği en yüksek yükseltgenme basamağına eşittir.",
    "8B grubunda, yatay benzerlikler dikey benzerliklerden daha belirgindir; örneğin Fe, Co ve Ni arasındaki "
    "benzerlik, Ni, Pd ve Pt arasındaki benzerlikten daha fazladır.",
    "Geçiş metallerinin erime noktaları oldukça yüksektir. Birçoğu, saf ya da alaşım hâlinde yapı malzemesi olarak "
    "kullanılabilecek kadar serttir.",
    "Çoğu, bileşiklerinde farklı yükseltgenme basamakları alabilir: demir Fe²⁺ ve Fe³⁺, bakır Cu⁺ ve Cu²⁺ iyonları "
    "oluşturur. Cıva ise oda sıcaklığında sıvıdır.",
    "7. periyottaki 104 ile 112 arasındaki elementler de geçiş elementleridir. Bunlar doğada bulunmaz; parçacık "
    "hızlandırıcılarında yalnızca çok az sayıda atom olarak yapılabilmiştir ve çekirdekleri kısa sürede bozunur.",
};

constexpr std::string_view lantanitlerSatirlari[] = {
    "Lantan (La) ile başlayıp lutesyum (Lu) ile biten 15 elemente lantanitler denir. Lantan, 6. periyotta 3B grubunun "
    "yerinde; ondan sonraki 14 element ise tablonun altındaki Lantanitler sırasında gösterilir.",
    "Nadir toprak elementleri olarak da anılırlar, ama adlarının aksine nadir değildirler: en çok bulunanı olan seryum "
    "(Ce), yer kabuğunda bakır kadar yaygındır.",
    "Doğada birbirleriyle karışık olarak, monazit ve bastnazit gibi minerallerin yapısında bulunurlar. Kararlı "
    "izotopu olmayan tek lantanit prometyum (Pm) elementidir; bu yüzden doğada hemen hiç bulunmaz.",
    "Hepsi parlak, gümüş beyazı renkte, oldukça yumuşak metallerdir; havada yüzeyleri kolayca oksitlenir.",
    "Bileşiklerinde çoğunlukla +3 yüklü iyonlar hâlinde bulunurlar. Kimyasal özellikleri birbirine çok benzediği için "
    "birbirlerinden "
    "ayrılmaları zordur.",
    "Neodim (Nd) içeren mıknatıslar çok güçlüdür; kulaklıklarda, hoparlörlerde ve elektrik motorlarında kullanılır. "
    "Evropiyum (Eu) gibi bazı lantanitlerin bileşikleri ekranlarda ve tasarruflu lambalarda renkli ışık verir; çakmak "
    "taşı, seryum "
    "ve öteki lantanitlerin demirle alaşımıdır.",
};

constexpr std::string_view aktinitlerSatirlari[] = {
    "Aktinyum (Ac) ile başlayıp lavrensiyum (Lr) ile biten 15 elemente aktinitler denir. Aktinyum, 7. periyotta 3B "
    "grubunun yerinde; ondan sonraki 14 element ise tablonun altındaki Aktinitler sırasında gösterilir.",
    "Aktinitlerin hepsi radyoaktiftir: çekirdekleri kendiliğinden bozunarak ışıma yapar.",
    "Toryum (Th) ve uranyum (U) doğada kayaçların ve minerallerin yapısında bulunur; aktinyum ve protaktinyum da "
    "uranyum ve toryum minerallerinde çok az miktarda oluşur.",
    "Uranyumdan sonraki elementler (93 ve sonrası) doğada bulunmaz ya da çok az bulunur; bunlar nükleer reaktörlerde "
    "ve parçacık hızlandırıcılarında yapay olarak elde edilir.",
    "Hepsi metaldir. Kimyasal özellikleri lantanitlere benzer; ama daha çok farklı yükseltgenme basamağı "
    "alabilirler: uranyumunki bileşiklerinde +3 ile +6 arasındadır.",
    "Uranyum ve plütonyum nükleer santrallerde yakıt olarak kullanılır. Duman dedektörlerinin bir türünde çok az "
    "miktarda amerikyum (Am) bulunur.",
};

constexpr std::string_view digerMetallerSatirlari[] = {
    "Diğer metaller, tabloda geçiş elementlerinin sağında, yarımetallerin solunda ve altında yer alır: 3A grubunda "
    "alüminyum (Al), galyum (Ga), indiyum (In) ve talyum (Tl); 4A grubunda kalay (Sn) ve kurşun (Pb); 5A grubunda "
    "bizmut (Bi).",
    "Parlaktırlar, ısı ve elektriği iletirler; ancak geçiş metallerinden daha yumuşaktırlar ve erime noktaları "
    "genellikle daha düşüktür. Galyum yaklaşık 30 °C'de erir; avuç içinde tutulunca eriyip sıvı olur.",
    "Bileşiklerinde alüminyumun yükseltgenme basamağı +3, kalay ve kurşununki +2 ya da +4'tür.",
    "Alüminyum yer kabuğunda en çok bulunan metaldir. Hafiftir ve yüzeyini koruyan ince bir oksit tabakası oluşturur; "
    "içecek kutularında, folyoda, uçaklarda ve pencere doğramalarında kullanılır.",
    "Kalay teneke kutuların kaplanmasında ve lehimde, kurşun otomobil akülerinde ve röntgen ışınlarından korunmada "
    "kullanılır. Kurşun ve bileşikleri zehirlidir.",
    "113 nihonyum (Nh), 114 flerovyum (Fl) ve 115 moskovyum (Mc) da bu sınıfta gösterilir. Bunların yalnızca birkaç "
    "atomu yapılmıştır; kimyasal özellikleri henüz ölçülmemiş, tahmin edilmektedir.",
};

constexpr std::string_view yarimetallerSatirlari[] = {
    "Yarımetaller, tabloda metallerle ametallerin arasında, bordan polonyuma çapraz inen bir şerit üzerinde yer alır: "
    "bor (B), silisyum (Si), germanyum (Ge), arsenik (As), antimon (Sb), tellür (Te) ve polonyum (Po).",
    "Özellikleri metallerle ametaller arasındadır. Hepsi oda sıcaklığında katıdır; çoğu metal gibi parlak görünür, ama "
    "kırılgandırlar ve dövülerek işlenemezler.",
    "Elektriği metallerden az, ametallerden çok iletirler. Bor, silisyum, germanyum ve tellür yarı iletkendir: "
    "iletkenlikleri ısıtılınca ya da içlerine çok az başka element katılınca artar. Arsenik, antimon ve polonyum ise "
    "elektriği metaller gibi iletir.",
    "Kimyasal tepkimelerde çoğunlukla ametal gibi davranırlar; ametallerle kovalent bağlı bileşikler oluştururlar.",
    "Silisyum, bilgisayar yongalarının (çip) ve güneş pillerinin temel maddesidir. Kum ve cam büyük ölçüde silisyum "
    "dioksitten (SiO₂) oluşur.",
    "Bor mineralleri cam, seramik ve deterjan yapımında kullanılır; dünyadaki bor rezervlerinin yaklaşık dörtte üçü "
    "Türkiye'dedir.",
    "Arsenik ve bileşikleri zehirlidir; polonyum radyoaktiftir.",
    "116 livermoryum (Lv) da bu sınıfta gösterilir. Yalnızca birkaç atomu yapılmıştır; kimyasal özellikleri henüz "
    "ölçülmemiş, tahmin edilmektedir.",
};

constexpr std::string_view ametallerSatirlari[] = {
    "Bu sınıfta tablonun sağ üst bölümündeki karbon (C), azot (N), oksijen (O), fosfor (P), kükürt (S) ve selenyum "
    "(Se) bulunur; bunlar 4A, 5A ve 6A gruplarındadır. Hidrojen ve halojenler de ametaldir, ama ayrı sınıflarda "
    "anlatılır; soygazlar ise kendi başlarına bir sınıftır.",
    "Metallerin tersine yüzeyleri mattır; katı olanları kırılgandır, tel ve levha hâline getirilemez. Isı ve elektriği "
    "iyi iletmezler (karbonun bir biçimi olan grafit elektriği iletir).",
    "Oda sıcaklığında azot ve oksijen iki atomlu (N₂, O₂) gazlardır; karbon, fosfor, kükürt ve selenyum ise katıdır.",
    "Metallerle tepkimede elektron alarak negatif yüklü iyonlar oluştururlar: oksijen ve kükürt -2, azot ve fosfor -3 "
    "yüklü iyonlar verir.",
    "Birbirleriyle elektronlarını ortaklaşa kullanarak su (H₂O), karbon dioksit (CO₂) ve amonyak (NH₃) gibi kovalent "
    "bağlı bileşikler oluştururlar. Oksitlerinin sudaki çözeltileri genellikle asidiktir.",
    "Havanın yaklaşık beşte dördü azot, beşte biri oksijendir; canlılar solunumda oksijen kullanır.",
    "Karbon bütün canlıların yapısında bulunur; elmas ve grafit karbonun iki ayrı biçimidir. Azot ve fosfor "
    "bileşikleri gübrelerde, kükürt sülfürik asit yapımında kullanılır.",
};

constexpr std::string_view halojenlerSatirlari[] = {
    "Periyodik tablonun 7A grubunda yer alan flor, klor, brom, iyot ve astatin elementlerine halojenler denir.",
    "Astatin oldukça az bulunan doğal radyoaktif bir elementtir. Halojenler doğada serbest hâlde değil, halojenür ve "
    "oksihalojenür içeren minerallerin yapısında bulunur.",
    "Hepimizin çok yakından tanıdığımız NaCl (yemek tuzu) bu minerallerin en iyi bilinenidir.",
    "Halojenler iki atomlu moleküller (F₂, Cl₂, Br₂, I₂) hâlinde bulunur. Oda sıcaklığında flor ve klor gaz, brom "
    "sıvı, iyot ise katıdır.",
    "Değerlik katmanlarında yedi elektron bulunur. Metallerle tepkimede bir elektron alarak -1 yüklü halojenür "
    "iyonları oluştururlar; yemek tuzundaki klorür iyonu da bunlardandır.",
    "Çok etkin ametallerdir; grupta aşağıya doğru inildikçe tepkimeye girme istekleri azalır. Flor, bilinen en etkin "
    "ametaldir.",
    "Diş macunlarına diş çürümesine karşı florür katılır; içme suyu ve yüzme havuzları klorla mikroplardan "
    "arındırılır; iyot tentürü yaraların temizlenmesinde kullanılır.",
    "7A grubundaki 117 tenesin (Ts) yalnızca birkaç atom olarak yapılmıştır; kimyasal özellikleri henüz ölçülmemiş, "
    "tahmin edilmektedir.",
};

constexpr std::string_view soygazlarSatirlari[] = {
    "Bu gruba ait olan elementler çok kararlıdır ve güçlükle tepkimeye girer. İlk soygaz bileşiği 1962'de ksenonla "
    "elde "
    "edildi; bugün ksenon ve kriptonun flor ile, ksenonun oksijen ile oluşturduğu birkaç bileşik bilinmektedir.",
    "Soygazlar tablonun en sağındaki 8A grubunda yer alır: helyum (He), neon (Ne), argon (Ar), kripton (Kr), ksenon "
    "(Xe) ve radon (Rn).",
    "Son katmanları tam doludur (helyumda 2, ötekilerde 8 elektron). Bu yüzden atomları birbirine bağlanmadan tek "
    "başına durur; hepsi oda sıcaklığında renksiz, kokusuz birer gazdır.",
    "Helyum havadan hafif olduğu ve yanmadığı için balonlarda kullanılır; sıvı helyum, MR cihazlarının mıknatıslarını "
    "soğutur.",
    "Neon, reklam tabelalarının kırmızımsı turuncu ışık veren tüplerinde kullanılır. Argon, kaynak yapılırken sıcak "
    "metali havadan korur ve akkor ampullerin içini doldurur.",
    "Radon radyoaktif bir gazdır; uranyum içeren kayaçlarda oluşur ve kapalı yerlerde birikince sağlığa zarar verir.",
    "8A grubundaki 118 oganesson (Og) yalnızca birkaç atom olarak yapılmıştır; özellikleri henüz ölçülmemiş, tahmin "
    "edilmektedir.",
};

constexpr std::array<SinifMetni, sinifSayisi> katalog{{
    {"Hidrojen", "Hidrojen", hidrojenSatirlari},
    {"Alkali Metaller", "Alkali Metaller", alkaliMetallerSatirlari},
    {"Toprak Alkali Metaller", "Toprak Alkali Metaller", toprakAlkaliMetallerSatirlari},
    {"Geçiş Elementleri", "Geçiş Elementleri", gecisElementleriSatirlari},
    {"Lantanitler", "Lantanitler", lantanitlerSatirlari},
    {"Aktinitler", "Aktinitler", aktinitlerSatirlari},
    {"Diğer Metaller", "Diğer Metaller", digerMetallerSatirlari},
    {"Yarımetaller", "Yarımetaller", yarimetallerSatirlari},
    {"Ametaller", "Ametaller", ametallerSatirlari},
    {"Halojenler", "Halojenler", halojenlerSatirlari},
    {"Soygazlar", "Soygazlar", soygazlarSatirlari},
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
