// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of each window as the help window lists them, also for the ear:
// Ctrl is written "Kontrol", as a voice says it (a voice spells "Ctrl"); a
// key that works in every window (F1) is written in each.
#include "data/yardimmetinleri.h"

namespace {

// clang-format off
constexpr std::string_view cetvelTuslari[] = {
    "Ok tuşları: imleci tabloda hücreden hücreye, grup ve periyot başlıklarına, Kapat düğmesine ve logoya götürür.",
    "Enter ya da Boşluk: imlecin üzerindekini açar: bir elementin kartını, bir grubun sınıfını ya da logodan program "
    "hakkındaki pencereyi.",
    "Bir atom numarası, sembol ya da Türkçe ad yazmak (26, Fe ya da demir gibi): imleci o elemente götürür; adın "
    "başı da yeter.",
    "Tab ve Shift ile Tab: hücreler, grup başlıkları, periyot başlıkları, logo ve Kapat düğmesi arasında geçer.",
    "Alt ile P: imlecin bulunduğu periyodu baştan sona okur. Alt ile G: imlecin bulunduğu grubu okur.",
    "Alt ile R: karoların neyi gösterdiğini seçtirir: hâlleri ya da atom yarıçapı, iyonlaşma enerjisi gibi bir "
    "özelliği. Alt ile N: seçilen özelliğin neden öyle değiştiğini anlatan pencereyi açar.",
    "Alt ile S: hâllerin gösterildiği sıcaklığı seçtirir. Alt ile Y: bulunuş yılı görünümünde yılı seçtirir.",
    "Esc: programı kapatır.",
    "F1: bu yardımı açar.",
};

constexpr std::string_view kartTuslari[] = {
    "Tab ve Shift ile Tab: kartın değerlerini sırayla okur, sonra Kapat, Ayrıntı ve Atom düğmelerine gelir.",
    "Aşağı ok ve Yukarı ok: değerden değere geçer. Home: elementin adına, End: son değere gider.",
    "Boşluk: kartın tamamını okur.",
    "Enter: üzerinde bulunulan düğmeye basar.",
    "F5: elementin sınıfını anlatan pencereyi açar.",
    "F6: atomun elektronlarını çizen pencereyi açar.",
    "Esc: kartı kapatır.",
    "F1: bu yardımı açar.",
};

constexpr std::string_view sinifTuslari[] = {
    "Kontrol ile Aşağı ok: sonraki paragrafı okur. Kontrol ile Yukarı ok: önceki paragrafı okur.",
    "Aşağı ok ve Yukarı ok: metni satır satır okur.",
    "Tab: Kapat düğmesine gelir.",
    "Esc: pencereyi kapatır.",
    "F1: bu yardımı açar.",
};

constexpr std::string_view hakkindaTuslari[] = {
    "Tab: iki adrese ve Tamam düğmesine sırayla gelir. Enter: üzerinde bulunulan adresi açar ya da düğmeye basar.",
    "Kontrol, Alt ve T: programı yapanların adlarını gösterir. Shift ile Esc: bilgilere geri döner.",
    "Esc: pencereyi kapatır.",
    "F1: bu yardımı açar.",
};

constexpr std::string_view elektronTuslari[] = {
    "Tab ve Shift ile Tab: katmanların, orbitallerin ve Lewis simgesinin resimlerine ve altlarındaki yazılara sırayla "
    "gelir; her resim ne gösterdiğini söyler.",
    "Esc: pencereyi kapatır ve karta döner.",
    "F1: bu yardımı açar.",
};

constexpr std::string_view egilimTuslari[] = {
    "Kontrol ile Aşağı ok: sonraki paragrafı okur. Kontrol ile Yukarı ok: önceki paragrafı okur.",
    "Tab: grafiğe gelir; grafik tepe ve çukur noktalarını söyler. Sonra Kapat düğmesine gelir.",
    "Esc: pencereyi kapatır.",
    "F1: bu yardımı açar.",
};

constexpr YardimMetni yardimlar[] = {
    {"Ana pencere", cetvelTuslari},
    {"Element kartı", kartTuslari},
    {"Sınıf penceresi", sinifTuslari},
    {"Program hakkında", hakkindaTuslari},
    {"Elektronlar penceresi", elektronTuslari},
    {"Özellik açıklaması", egilimTuslari},
};
// clang-format on

} // namespace

const YardimMetni &konuYardimi(YardimKonusu konu)
{
    return yardimlar[static_cast<int>(konu)];
}
