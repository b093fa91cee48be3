// Nur ein laufendes Brix-Skat je Benutzer: eine Sperrdatei im
// Laufzeitordner des Benutzers. Eine verwaiste Sperre (Prozess beendet)
// wird übernommen.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace brix {

class Einzelinstanz {
public:
    // name: Dateiname der Sperre; ordner leer: Laufzeitordner des Benutzers.
    explicit Einzelinstanz(const QString& name = QStringLiteral("brix-skat.lock"),
                           const QString& ordner = {});
    ~Einzelinstanz();
    // true, wenn diese Instanz die einzige ist (die Sperre gehört ihr).
    bool Erste();

private:
    std::unique_ptr<QLockFile> sperre_;
    bool erste_ = false;
    bool geprueft_ = false;
};

}  // namespace brix
