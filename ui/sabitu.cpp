#include "ui/sabitu.h"

#include <QAction>
#include <QLabel>

Tsabitf *sabitf = nullptr;

Tsabitf::Tsabitf(QWidget *parent)
    : ModalPencere(QSize(641, 329), KucultmeKutusu::Var, parent)
    , Label1(new QLabel(this))
    , kapat(new QAction(this))
{
    setObjectName(QStringLiteral("sabitf"));
    setWindowTitle(QStringLiteral("sabitf"));
    kapat->setShortcut(Qt::Key_Escape);
    connect(kapat, &QAction::triggered, this, &Tsabitf::ToolButton1Click);
    addAction(kapat);
}

void Tsabitf::elementGoster(int atomNo)
{
    Label1->setText(QString::number(atomNo));
    ShowModal();
}

void Tsabitf::ToolButton1Click()
{
    close();
}
