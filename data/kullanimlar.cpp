// SPDX-License-Identifier: GPL-3.0-or-later
// Each element's area of use and the way it is obtained.
//
// Texts are UTF-8, one short line each in plain Turkish, ending in a full
// stop; each fits the element card's value column at its full size.
//
// Uses are what the element mainly serves today, the main use first; what a
// compound serves is said of the compound ("Bileşikleri gübre yapımında.",
// "oksidi", "sülfatı"). Hydrogen goes mostly into ammonia and into refining
// crude oil, and is made from natural gas and by electrolysis of water, not
// mined (the program's first texts named balloons and mines). The way of
// obtaining is how the element is won from nature or made today: for the
// metals won from their compounds, the ore or raw material and the step that
// frees the metal; for the elements that are by-products, what they are
// recovered from; for the elements made one atom at a time in an
// accelerator, the target and the beam of the reaction by which the element
// was made and confirmed. One term for one thing: "elektroliz edilerek",
// "ayrımsal damıtma", "egzoz katalizörü". Where the facts of several elements are the same,
// they share a text: the gases of liquid air, the rare earths freed the same
// way, the platinum metals, selenium and tellurium, the transcurium elements
// bred in a reactor, the two elements studied for cancer treatment, and the
// elements that serve research alone.
//
// Sources:
//  - CRC Handbook of Chemistry and Physics, 97th edition (W. M. Haynes, ed.,
//    CRC Press, 2016), section 4, "The Elements" (C. R. Hammond): each
//    element's paragraph on its sources, production and uses.
//  - N. N. Greenwood and A. Earnshaw, "Chemistry of the Elements", 2nd
//    edition (Butterworth-Heinemann, 1997): occurrence, production and uses
//    in each group's chapter.
//  - J. Emsley, "Nature's Building Blocks", 2nd edition (Oxford University
//    Press, 2011): each element's "Economic element" and "Medical element".
//  - K. A. Gschneidner Jr., "Rare-earth element", Encyclopaedia Britannica:
//    which rare-earth metals are won by electrolysis (La, Ce, Pr, Nd), by
//    calcium from the fluoride (Y, Gd, Tb, Dy, Ho, Er, Lu) or by lanthanum
//    from the oxide (Sm, Eu, Tm, Yb).
//  - U.S. Geological Survey, Minerals Yearbook and "Mineral Resource of the
//    Month" notes: the main uses and sources of the by-product metals
//    (e.g. caesium, rhenium, vanadium, gallium, germanium, indium).
//  - U.S. Geological Survey, Mineral Commodity Summaries (arsenic, bismuth,
//    barite, lead) and "Mineral Resource of the Month: Silver": main uses
//    and the ores the metal comes from.
//  - Encyclopaedia Britannica (student edition), articles "Tin" and
//    "Radium"; The Canadian Encyclopedia, "Platinum"; Euro Chlor, "What is
//    the main use of chlorine?": uses and the way each is won.
//  - Kirk-Othmer Encyclopedia of Chemical Technology, articles "Selenium"
//    and "Tellurium"; British Geological Survey, "Critical Metals Handbook"
//    (2014), "Gallium": by-product metals and what they are recovered from.
//  - Turkish mineral names as the General Directorate of Mineral Research
//    and Exploration writes them (MTA, "Metalik Madenler" pages on
//    strontium, tin and titanium; its and the State Planning Organisation's
//    reports quoted by the Istanbul Mineral and Metals Exporters'
//    Association for boron, antimony, lead and molybdenum): kolemanit,
//    tinkal, selestit, kassiterit, rutil, antimonit, galen, molibdenit.
//  - Oak Ridge National Laboratory, High Flux Isotope Reactor: the
//    transcurium elements bred there from curium targets, and the uses of
//    californium-252 and plutonium-238.
//  - For the radioactive elements up to fermium: U.S. Nuclear Regulatory
//    Commission, "Uranium Recovery (Extraction) Methods"; Pacific Northwest
//    National Laboratory, "Astatine-211"; Stony Brook University, "Production
//    of Francium"; World Nuclear Association, "Plutonium"; "The development
//    and application of a process for the recovery of over 100 g of
//    protactinium-231 from a uranium refinery waste material"; E. Kukleva et
//    al., "Preparation of 227Ac/223Ra by neutron irradiation of 226Ra",
//    Journal of Radioanalytical and Nuclear Chemistry.
//  - U.S. Geological Survey, "Mineral Resource of the Month: Iodine": iodine
//    from Chile's caliche (Şili güherçilesi) and from underground brines;
//    U.S. Bureau of Mines, Minerals Yearbook, "Boron": glass fibre the
//    largest use of borates.
//  - For 101 to 118: the reports of the IUPAC/IUPAP Transfermium Working
//    Group (Pure and Applied Chemistry, 1993) and Joint Working Party (Pure
//    and Applied Chemistry, 2001 to 2016) on the claims of discovery, for the
//    target and beam of each reaction; where two laboratories share the
//    credit (103 to 105), the Berkeley reaction. Nobelium's is Dubna's
//    uranium-238 and neon-22, the work the Transfermium Working Group
//    credited.

#include "data/kullanimlar.h"

namespace {

// clang-format off
constexpr KullanimKaydi tablo[kullanimSayisi] = {
    /*   1 */ {"Amonyak yapımında ve petrol arıtımında.", "Doğal gazdan ve su elektroliz edilerek."},
    /*   2 */ {"MR cihazlarını soğutmada ve balonlarda.", "Doğal gaz soğutulup ayrıştırılarak."},
    /*   3 */ {"Bileşikleri şarjlı pillerde ve camda.", "Erimiş lityum klorür elektroliz edilerek."},
    /*   4 */ {"Bakır alaşımlarında ve röntgen tüplerinde.", "Florürü magnezyumla indirgenerek."},
    /*   5 */ {"Bileşikleri cam elyafında ve fırın camında.", "Kolemanit ve tinkal cevherlerinden."},
    /*   6 */ {"Çelik yapımında ve kurşun kalemlerde.", "Kömür ve grafit yataklarından."},
    /*   7 */ {"Amonyak ve gübre yapımında.", "Sıvı hava ayrımsal damıtılarak."},
    /*   8 */ {"Çelik yapımında ve hastanelerde.", "Sıvı hava ayrımsal damıtılarak."},
    /*   9 */ {"Bileşikleri teflonda ve diş macunlarında.", "Hidrojen florür elektroliz edilerek."},
    /*  10 */ {"Işıklı reklam tabelalarında.", "Sıvı havadan, yan ürün olarak."},
    /*  11 */ {"Sokak lambalarında, nükleer reaktörlerde.", "Erimiş sodyum klorür elektroliz edilerek."},
    /*  12 */ {"Hafif alaşımlarda ve havai fişeklerde.", "Dolomit ferrosilisyumla indirgenerek."},
    /*  13 */ {"Uçak, içecek kutusu ve folyo yapımında.", "Boksit arıtılıp elektroliz edilerek."},
    /*  14 */ {"Bilgisayar yongalarında, güneş pillerinde.", "Kuvars kumu karbonla indirgenerek."},
    /*  15 */ {"Fosforik asit ve kibrit yapımında.", "Fosfat kayası, kok ve kumla ısıtılarak."},
    /*  16 */ {"Sülfürik asit ve lastik yapımında.", "Petrol ve doğal gazın arıtılmasından."},
    /*  17 */ {"PVC yapımında ve suyun arıtılmasında.", "Tuzlu su elektroliz edilerek."},
    /*  18 */ {"Ampullerde ve gazaltı kaynağında.", "Sıvı hava ayrımsal damıtılarak."},
    /*  19 */ {"Bileşikleri gübre yapımında.", "Potasyum klorür sodyumla indirgenerek."},
    /*  20 */ {"Bileşikleri çimento, kireç ve alçıda.", "Kireç alüminyumla indirgenerek."},
    /*  21 */ {"Hafif alüminyum alaşımlarında.", "Uranyum ve titanyum üretim artıklarından."},
    /*  22 */ {"Uçak ve protezlerde; oksidi beyaz boyada.", "Rutil klorlanıp magnezyumla indirgenerek."},
    /*  23 */ {"Sert ve dayanıklı çelik yapımında.", "Demir cevheri cüruflarından ayrılarak."},
    /*  24 */ {"Paslanmaz çelikte ve krom kaplamada.", "Kromit cevheri kokla indirgenerek."},
    /*  25 */ {"Çelik yapımında; oksidi pillerde.", "Demir cevheriyle kokla indirgenerek."},
    /*  26 */ {"Çelik ve dökme demir yapımında.", "Cevheri yüksek fırında kokla indirgenerek."},
    /*  27 */ {"Bileşikleri pillerde, metali mıknatısta.", "Bakır ve nikel cevherlerinden."},
    /*  28 */ {"Paslanmaz çelikte ve madeni paralarda.", "Sülfürlü cevheri eritilip arıtılarak."},
    /*  29 */ {"Elektrik kablolarında ve borularda.", "Cevheri eritilip elektrolizle arıtılarak."},
    /*  30 */ {"Demiri paslanmaktan korumada.", "Cevheri asitte çözülüp elektroliz edilerek."},
    /*  31 */ {"Bileşikleri LED ve yarı iletkenlerde.", "Boksit işlenirken yan ürün olarak."},
    /*  32 */ {"Kızılötesi merceklerde; oksidi fiberde.", "Çinko artıklarından ve kömür külünden."},
    /*  33 */ {"Bileşikleri ahşap koruyucu ve yongalarda.", "Bakır ve kurşun üretiminin tozlarından."},
    /*  34 */ {"Cam yapımında ve boyalarda.", "Bakır arıtımının anot çamurundan."},
    /*  35 */ {"Bileşikleri alev geciktiricilerde.", "Tuzlu sulardan klorla açığa çıkarılarak."},
    /*  36 */ {"Özel ampullerde ve floresan lambalarda.", "Sıvı havadan, yan ürün olarak."},
    /*  37 */ {"Fotosellerde ve atom saatlerinde.", "Lepidolit cevherinden, yan ürün olarak."},
    /*  38 */ {"Tuzları havai fişeklerde kırmızı verir.", "Selestit cevherinden."},
    /*  39 */ {"Bileşikleri beyaz LED'lerde, lazerlerde.", "Florürü kalsiyumla indirgenerek."},
    /*  40 */ {"Nükleer yakıt kılıflarında ve seramikte.", "Klorürü magnezyumla indirgenerek."},
    /*  41 */ {"Süperiletken mıknatıslarda ve çelikte.", "Piroklor alüminyumla indirgenerek."},
    /*  42 */ {"Çelik alaşımlarında ve katalizörlerde.", "Molibdenit kavrulup indirgenerek."},
    /*  43 */ {"Tıpta görüntülemede.", "Uranyumun reaktörde bölünmesinden."},
    /*  44 */ {"Sabit disklerde ve elektrik kontaklarında.", "Platin arıtımının artıklarından."},
    /*  45 */ {"Egzoz katalizörlerinde ve kaplamada.", "Platin arıtımının artıklarından."},
    /*  46 */ {"Egzoz katalizörlerinde ve diş dolgusunda.", "Platin ve nikel cevherlerinden."},
    /*  47 */ {"Takılarda, aynalarda ve güneş pillerinde.", "Çoğu kurşun, çinko, bakır cevherinden."},
    /*  48 */ {"Şarjlı pillerde; bileşikleri boyada.", "Çinko arıtımının yan ürünü olarak."},
    /*  49 */ {"Bileşiği dokunmatik ekranlarda.", "Çinko arıtımının artıklarından."},
    /*  50 */ {"Lehimde ve teneke kaplamada.", "Kassiterit cevheri kömürle indirgenerek."},
    /*  51 */ {"Oksidi alev geciktiricide; akülerde.", "Antimonit kavrulup indirgenerek."},
    /*  52 */ {"Bileşiği güneş pillerinde; çelikte.", "Bakır arıtımının anot çamurundan."},
    /*  53 */ {"Yara antiseptiğinde; bileşiği iyotlu tuzda.", "Şili güherçilesinden ve tuzlu sulardan."},
    /*  54 */ {"Araç farlarında ve anestezide.", "Sıvı havadan, yan ürün olarak."},
    /*  55 */ {"Bileşiği sondajda; atom saatlerinde.", "Lityum yataklarındaki cevherinden."},
    /*  56 */ {"Sülfatı mide röntgeninde ve sondajda.", "Barit cevherinden."},
    /*  57 */ {"Pillerde; oksidi kamera merceklerinde.", "Nadir toprak cevherlerinden, elektrolizle."},
    /*  58 */ {"Oksidi cam parlatmada; çakmak taşında.", "Nadir toprak cevherlerinden, elektrolizle."},
    /*  59 */ {"Mıknatıslarda ve kaynak gözlüklerinde.", "Nadir toprak cevherlerinden, elektrolizle."},
    /*  60 */ {"Neodim mıknatıslarda ve lazerlerde.", "Nadir toprak cevherlerinden, elektrolizle."},
    /*  61 */ {"Işıklı boyalarda ve atom pillerinde.", "Uranyum bölünme ürünlerinden ayrılarak."},
    /*  62 */ {"Samaryum-kobalt mıknatıslarda.", "Oksidi lantanla indirgenerek."},
    /*  63 */ {"Bileşikleri ekranlarda ve banknotlarda.", "Oksidi lantanla indirgenerek."},
    /*  64 */ {"MR kontrast maddelerinde, reaktörlerde.", "Florürü kalsiyumla indirgenerek."},
    /*  65 */ {"Mıknatıslarda; bileşikleri ekranlarda.", "Florürü kalsiyumla indirgenerek."},
    /*  66 */ {"Elektrikli araç mıknatıslarında.", "Florürü kalsiyumla indirgenerek."},
    /*  67 */ {"Tıbbi lazerlerde ve mıknatıslarda.", "Florürü kalsiyumla indirgenerek."},
    /*  68 */ {"Fiber optik yükselteçlerde ve lazerlerde.", "Florürü kalsiyumla indirgenerek."},
    /*  69 */ {"Taşınabilir röntgen cihazlarında.", "Oksidi lantanla indirgenerek."},
    /*  70 */ {"Lazerlerde ve atom saati araştırmalarında.", "Oksidi lantanla indirgenerek."},
    /*  71 */ {"PET tarayıcılarında ve katalizörlerde.", "Florürü kalsiyumla indirgenerek."},
    /*  72 */ {"Nükleer reaktör denetim çubuklarında.", "Zirkonyum arıtılırken yan ürün olarak."},
    /*  73 */ {"Telefon ve bilgisayar kondansatörlerinde.", "Florürlü tuzu sodyumla indirgenerek."},
    /*  74 */ {"Ampul tellerinde ve sert metallerde.", "Tungsten oksit hidrojenle indirgenerek."},
    /*  75 */ {"Jet motorlarında, petrol arıtımında.", "Molibdenit kavurma tozlarından."},
    /*  76 */ {"Dolma kalem uçlarında, sert alaşımlarda.", "Platin arıtımının artıklarından."},
    /*  77 */ {"Buji uçlarında ve eritme potalarında.", "Platin arıtımının artıklarından."},
    /*  78 */ {"Egzoz katalizörlerinde ve takılarda.", "Platin cevherlerinden ve nikel arıtımından."},
    /*  79 */ {"Takılarda ve elektronikte.", "Cevherden siyanürle çözülerek."},
    /*  80 */ {"Floresan lambalarda ve diş dolgularında.", "Cıva sülfür cevheri kavrularak."},
    /*  81 */ {"Kalp taramasında ve kızılötesi camda.", "Çinko ve kurşun arıtımının tozlarından."},
    /*  82 */ {"Akülerde ve radyasyon kalkanlarında.", "Galen cevheri kavrulup indirgenerek."},
    /*  83 */ {"Kurşunsuz lehimde; bileşikleri ilaçlarda.", "Kurşun arıtımının yan ürünü olarak."},
    /*  84 */ {"Statik elektrik gidericilerde.", "Reaktörde bizmut nötronla ışınlanarak."},
    /*  85 */ {"Kanser tedavisi araştırmalarında.", "Bizmuta alfa parçacığı çarptırılarak."},
    /*  86 */ {"Deprem araştırmalarında.", "Radyumun bozunmasından."},
    /*  87 */ {"Yalnızca bilimsel araştırmalarda.", "Altına oksijen çarptırılarak."},
    /*  88 */ {"Kemiğe yayılmış prostat kanserinde.", "Uranyum cevherlerinden ayrılarak."},
    /*  89 */ {"Kanser tedavisi araştırmalarında.", "Reaktörde radyum nötronla ışınlanarak."},
    /*  90 */ {"Kaynak elektrotlarında, gaz lambalarında.", "Monazit kumundan."},
    /*  91 */ {"Yalnızca bilimsel araştırmalarda.", "Uranyum arıtımının artıklarından."},
    /*  92 */ {"Nükleer santrallerde yakıt olarak.", "Uranyum cevheri asitle çözülerek."},
    /*  93 */ {"Plütonyum-238 üretiminde.", "Kullanılmış nükleer yakıttan ayrılarak."},
    /*  94 */ {"Nükleer yakıt ve uzay pillerinde.", "Reaktörde uranyum nötronla ışınlanarak."},
    /*  95 */ {"Duman dedektörlerinde.", "Plütonyumun bozunmasından."},
    /*  96 */ {"Uzay araçlarında kaya çözümlemede.", "Reaktörde plütonyum nötronla ışınlanarak."},
    /*  97 */ {"Yalnızca bilimsel araştırmalarda.", "Reaktörde küriyum nötronla ışınlanarak."},
    /*  98 */ {"Nötron kaynaklarında ve maden aramada.", "Reaktörde küriyum nötronla ışınlanarak."},
    /*  99 */ {"Yalnızca bilimsel araştırmalarda.", "Reaktörde küriyum nötronla ışınlanarak."},
    /* 100 */ {"Yalnızca bilimsel araştırmalarda.", "Reaktörde küriyum nötronla ışınlanarak."},
    /* 101 */ {"Yalnızca bilimsel araştırmalarda.", "Aynştaynyuma alfa parçacığı çarptırılarak."},
    /* 102 */ {"Yalnızca bilimsel araştırmalarda.", "Uranyuma neon çarptırılarak."},
    /* 103 */ {"Yalnızca bilimsel araştırmalarda.", "Kaliforniyuma bor çarptırılarak."},
    /* 104 */ {"Yalnızca bilimsel araştırmalarda.", "Kaliforniyuma karbon çarptırılarak."},
    /* 105 */ {"Yalnızca bilimsel araştırmalarda.", "Kaliforniyuma azot çarptırılarak."},
    /* 106 */ {"Yalnızca bilimsel araştırmalarda.", "Kaliforniyuma oksijen çarptırılarak."},
    /* 107 */ {"Yalnızca bilimsel araştırmalarda.", "Bizmuta krom çarptırılarak."},
    /* 108 */ {"Yalnızca bilimsel araştırmalarda.", "Kurşuna demir çarptırılarak."},
    /* 109 */ {"Yalnızca bilimsel araştırmalarda.", "Bizmuta demir çarptırılarak."},
    /* 110 */ {"Yalnızca bilimsel araştırmalarda.", "Kurşuna nikel çarptırılarak."},
    /* 111 */ {"Yalnızca bilimsel araştırmalarda.", "Bizmuta nikel çarptırılarak."},
    /* 112 */ {"Yalnızca bilimsel araştırmalarda.", "Kurşuna çinko çarptırılarak."},
    /* 113 */ {"Yalnızca bilimsel araştırmalarda.", "Bizmuta çinko çarptırılarak."},
    /* 114 */ {"Yalnızca bilimsel araştırmalarda.", "Plütonyuma kalsiyum çarptırılarak."},
    /* 115 */ {"Yalnızca bilimsel araştırmalarda.", "Amerikyuma kalsiyum çarptırılarak."},
    /* 116 */ {"Yalnızca bilimsel araştırmalarda.", "Küriyuma kalsiyum çarptırılarak."},
    /* 117 */ {"Yalnızca bilimsel araştırmalarda.", "Berkelyuma kalsiyum çarptırılarak."},
    /* 118 */ {"Yalnızca bilimsel araştırmalarda.", "Kaliforniyuma kalsiyum çarptırılarak."},
};
// clang-format on

} // namespace

KullanimKaydi kullanimKaydi(int atomNo)
{
    if (atomNo < 1 || atomNo > kullanimSayisi)
        return {};
    return tablo[atomNo - 1];
}
