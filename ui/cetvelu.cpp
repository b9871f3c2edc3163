#include "ui/cetvelu.h"

#include "app/surum.h"
#include "ui/controls/cellbutton.h"
#include "ui/hucreler.h"
#include "ui/pencere.h"
#include "ui/sabitu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

Tcetvelf *cetvelf = nullptr;

namespace {
constexpr QSize istemciBoyu(769, 479);
}

Tcetvelf::Tcetvelf(QWidget *parent)
    : QWidget(parent)
    , kapat(new QAction(this))
    , yerlesim(new IlkYerlesim(this))
{
    setObjectName(QStringLiteral("cetvelf"));
    setWindowTitle(tasarimBasligi);
    sabitCerceveUygula(this, istemciBoyu, KucultmeKutusu::Var);
    setAttribute(Qt::WA_OpaquePaintEvent);

    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &QWidget::close);
    addAction(kapat);

    hucreleriKur();
}

void Tcetvelf::hucreleriKur()
{
    for (const HucreKaydi &kayit : hucreler) {
        auto *dugme = new CellButton(QString::number(kayit.AtomNo),
                                     QString::fromUtf8(kayit.Sembol.data(), kayit.Sembol.size()),
                                     QColor::fromRgb(kategoriRengi(kayit.Kategori)), this);
        dugme->setObjectName(QStringLiteral("RxSpeedButton%1").arg(kayit.AtomNo));
        dugme->setGeometry(hucreSol(kayit.Sutun), hucreUst(kayit.Satir), hucreBoyu, hucreBoyu);
        dugme->setToolTip(QString::fromUtf8(kayit.Ipucu.data(), kayit.Ipucu.size()));
        connect(dugme, &CellButton::clicked, this, [this, &kayit] { RxSpeedButton1Click(kayit); });
        hucreDugmeleri[kayit.AtomNo - 1] = dugme;
    }
}

void Tcetvelf::RxSpeedButton1Click(const HucreKaydi &hucre)
{
    sabitf->elementGoster(hucre.AtomNo);
}

void Tcetvelf::FormShow()
{
    setWindowTitle(tasarimBasligi + QLatin1String(surum));
}

void Tcetvelf::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        FormShow();
        yerlesim->gosterilirken();
    }
    QWidget::showEvent(event);
}

void Tcetvelf::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    for (const HucreKaydi &kayit : hucreler) {
        const QRect karo(hucreSol(kayit.Sutun) - hucreKenari, hucreUst(kayit.Satir) - hucreKenari,
                         hucreAdimi, hucreAdimi);
        painter.fillRect(karo, QColor::fromRgb(halRengi(kayit.Hal)));
    }
}

void Tcetvelf::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        QApplication::quit();
}
