#pragma once

#include "ui/modalpencere.h"

class QAction;
class QLabel;

// The element card: one element's record, shown modally.
class Tsabitf : public ModalPencere {
    Q_OBJECT

public:
    explicit Tsabitf(QWidget *parent = nullptr);

    // Fills the card with record n of the element table and shows it modally.
    void elementGoster(int atomNo);

    QLabel *Label1;
    QAction *kapat;

private:
    void ToolButton1Click();
};

extern Tsabitf *sabitf;
