/*
 * Holds a lock file in a writable folder so that a second running copy can tell it is not the
 * first.
 */
#include "ui/Einzelinstanz.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace brix {

Einzelinstanz::Einzelinstanz(const QString& name, const QString& ordner) {
    QString o = ordner;
    if (o.isEmpty()) o = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (o.isEmpty()) o = QDir::tempPath();
    QDir().mkpath(o);
    sperre_ = std::make_unique<QLockFile>(QDir(o).filePath(name));
    sperre_->setStaleLockTime(0);  // nur der tote Prozess macht eine Sperre verwaist
}

Einzelinstanz::~Einzelinstanz() = default;

bool Einzelinstanz::Erste() {
    if (!geprueft_) {
        geprueft_ = true;
        // The lock is tried once without waiting; later calls return the cached result, and the
        // lock stays held while the object lives.
        erste_ = sperre_->tryLock(0);
    }
    return erste_;
}

}  // namespace brix
