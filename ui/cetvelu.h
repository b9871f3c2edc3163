#pragma once

#include <QWidget>

#include <array>

class CellButton;
class IlkYerlesim;
class QAction;
struct HucreKaydi;

// The main window: the periodic table. Closing it ends the program.
class Tcetvelf : public QWidget {
    Q_OBJECT

public:
    explicit Tcetvelf(QWidget *parent = nullptr);

    static inline const QString tasarimBasligi = QStringLiteral("ZENTORA Ardelio - Periyodik Cetvel ");

    // The cell of atomic number n, 1 <= n <= 114.
    CellButton *hucre(int atomNo) const { return hucreDugmeleri[atomNo - 1]; }

    QAction *kapat;

    void RxSpeedButton1Click(const HucreKaydi &hucre);

protected:
    void FormShow();
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void hucreleriKur();

    std::array<CellButton *, 114> hucreDugmeleri{};
    IlkYerlesim *yerlesim;
};

extern Tcetvelf *cetvelf;
