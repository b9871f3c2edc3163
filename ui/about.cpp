#include "ui/about.h"

#include <QAction>

TAboutF *AboutF = nullptr;

TAboutF::TAboutF(QWidget *parent)
    : ModalPencere(QSize(293, 274), KucultmeKutusu::Yok, parent)
    , kapat(new QAction(this))
{
    setObjectName(QStringLiteral("AboutF"));
    setWindowTitle(QStringLiteral("Ardelio - P.Cetvel Hakkında"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &TAboutF::BitBtn1Click);
    addAction(kapat);
}

void TAboutF::BitBtn1Click()
{
    close();
}
