#pragma once

#include "ui/modalpencere.h"

class QAction;

// The class information window: a class's title and explanatory lines.
class Tgrupf : public ModalPencere {
    Q_OBJECT

public:
    explicit Tgrupf(QWidget *parent = nullptr);

    QAction *kapat;

private:
    void ToolButton1Click();
};

extern Tgrupf *grupf;
