// Das Informationsfenster forminfodiag: Programmname, Version und ein Text.
#pragma once

#include <QDialog>

namespace brix {

struct Versionsangabe {
    int Haupt = 0;
    int Neben = 1;
    int Revision = 0;
};

// "1.05.01" für Version 1.5.1.
// Die Version dieses Builds (aus der Projektversion).
Versionsangabe Bauversion();
QString Programmversion(const Versionsangabe& v);
// 1501 für Version 1.5.1.
int Versionsnummer(const Versionsangabe& v);
// "Brix-Skat Version 1.5 Rev. 01"
QString StartTitel(const Versionsangabe& v);

class Infofenster : public QDialog {
    Q_OBJECT
public:
    Infofenster(const Versionsangabe& v, QWidget* eltern = nullptr);
};

}  // namespace brix
