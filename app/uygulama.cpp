#include "app/uygulama.h"

#include "ui/about.h"
#include "ui/cetvelu.h"
#include "ui/gorunum.h"
#include "ui/grupu.h"
#include "ui/sabitu.h"

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace {

constexpr int ipucuGecikmesi = 500;  // ms from the pointer coming to rest
constexpr int ipucuSuresi = 2500;    // ms a tip stays up

class UygulamaStili : public QProxyStyle {
public:
    UygulamaStili()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return ipucuGecikmesi;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Shows every widget's tool tip for the same fixed time.
class IpucuSuresi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() != QEvent::ToolTip || !nesne->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(nesne);
        if (widget->toolTip().isEmpty())
            return false;
        const auto *yardim = static_cast<QHelpEvent *>(olay);
        QToolTip::showText(yardim->globalPos(), widget->toolTip(), widget, QRect(), ipucuSuresi);
        return true;
    }
};

// MAINICON at 32 × 32, and the same glassware drawn at the other sizes a
// title bar, a task bar or a window switcher asks for.
QIcon programSimgesi()
{
    QIcon simge(QStringLiteral(":/assets/MAINICON.png"));
    for (int boy : {16, 22, 24, 48, 64, 128, 256})
        simge.addFile(QStringLiteral(":/assets/simge/%1x%1.png").arg(boy), QSize(boy, boy));
    return simge;
}

// Qt's own texts (a text area's context menu, for one) in Turkish, from the
// translation built into the program, whatever the system's language. The
// program's own numbers are written by the element table, not by QLocale, so
// they keep their decimal point.
void qtMetinleriniTurkceYap(QApplication &uygulama)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto *ceviri = new QTranslator(&uygulama);
    if (ceviri->load(QStringLiteral(":/ceviriler/qtbase_tr.qm")))
        QApplication::installTranslator(ceviri);
}

} // namespace

void uygulamayiHazirla(QApplication &uygulama)
{
    auto *stil = new UygulamaStili;
    QApplication::setStyle(stil);
    QApplication::setPalette(stil->standardPalette());
    yaziTipleriniEsle();
    QApplication::setFont(yaziTipi(msSansSerif, 11));
    QApplication::setWindowIcon(programSimgesi());
    uygulama.installEventFilter(new IpucuSuresi(&uygulama));
    qtMetinleriniTurkceYap(uygulama);
}

void pencereleriOlustur()
{
    cetvelf = new Tcetvelf;
    sabitf = new Tsabitf(cetvelf);
    grupf = new Tgrupf(sabitf->ImageList1, cetvelf);
    AboutF = new TAboutF(cetvelf);
}

void pencereleriYokEt()
{
    delete cetvelf; // owns the other three
    cetvelf = nullptr;
    sabitf = nullptr;
    grupf = nullptr;
    AboutF = nullptr;
}
