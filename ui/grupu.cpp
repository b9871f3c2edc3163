#include "ui/grupu.h"

#include <QAction>

Tgrupf *grupf = nullptr;

Tgrupf::Tgrupf(QWidget *parent)
    : ModalPencere(QSize(471, 368), KucultmeKutusu::Var, parent)
    , kapat(new QAction(this))
{
    setObjectName(QStringLiteral("grupf"));
    setWindowTitle(QStringLiteral("grupf"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &Tgrupf::ToolButton1Click);
    addAction(kapat);
}

void Tgrupf::sinifGoster(const QString &)
{
    ShowModal();
}

void Tgrupf::ToolButton1Click()
{
    close();
}
