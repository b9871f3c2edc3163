// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the benchmark: a bare Qt Widgets window of the main
// window's size with 114 plain push buttons on the same cell pitch.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int genislik = 769;
constexpr int yukseklik = 479;
constexpr int dugmeSayisi = 114;
constexpr int sutunSayisi = 18;
constexpr int dugmeBoyu = 35;
constexpr int adim = 39;
constexpr int sol = 63;
constexpr int ust = 77;

} // namespace

int main(int argc, char *argv[])
{
    QApplication uygulama(argc, argv);
    QWidget pencere;
    pencere.setWindowTitle(QStringLiteral("bench_bare_window"));
    pencere.setFixedSize(genislik, yukseklik);
    for (int i = 0; i < dugmeSayisi; ++i) {
        auto *dugme = new QPushButton(QString::number(i + 1), &pencere);
        dugme->setGeometry(sol + adim * (i % sutunSayisi), ust + adim * (i / sutunSayisi), dugmeBoyu, dugmeBoyu);
    }
    pencere.show();
    return QApplication::exec();
}
