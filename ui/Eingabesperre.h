// Die Eingabesperre, solange ein Fenster eine Antwort braucht
// (Ergebnisfenster, Meldung, Rückfrage, Information).
//
// Ein modales Qt-Fenster würde auch das Schließen des Tischfensters über den
// Rahmen verschlucken; das Programm muss sich aber jederzeit beenden lassen.
// Deshalb bleiben diese Fenster nicht modal; die Sperre nimmt allen anderen
// Fenstern Maus und Tastatur, solange sie lebt. Sie gehört dem Fenster, das
// die Antwort braucht, und endet mit ihm. Öffnet dieses Fenster selbst eine
// Rückfrage, gilt deren Sperre, bis sie beantwortet ist (nur die jüngste
// Sperre wirkt). Ein aufgeklapptes Popup (die Vorschlagsliste der Dateiwahl,
// ein Kontextmenü) nimmt immer Eingaben an: es hält Maus und Tastatur, bis es
// zugeht, und aufgehen kann es nur aus einem Fenster, das Eingaben annimmt.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>

namespace brix {

class Eingabesperre : public QObject {
public:
    // frei: das Fenster, das die Antwort braucht; es besitzt die Sperre.
    explicit Eingabesperre(QWidget* frei) : QObject(frei), frei_(frei) {
        Stapel().append(this);
        qApp->installEventFilter(this);
    }
    ~Eingabesperre() override {
        Stapel().removeAll(this);
        if (qApp) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::ShortcutOverride: {
                // Nur die jüngste Sperre wirkt, und nur solange ihr Fenster zu sehen ist.
                if (Stapel().isEmpty() || Stapel().last() != this || !frei_->isVisible()) break;
                auto* w = qobject_cast<QWidget*>(o);
                if (w && !Erlaubt(w->window())) return true;
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    // Das Fenster selbst und die Fenster, die es öffnet (Dateiwahl,
    // Druckerdialog, Rückfragen mit ihm als Eltern), dazu ein modaler Dialog,
    // den ein Befehl aus ihm heraus öffnet.
    bool Erlaubt(QWidget* fenster) const {
        if (fenster == frei_ || fenster == QApplication::activeModalWidget()) return true;
        // Ein Popup hat keinen Eltern (die Vorschlagsliste des Dateinamens),
        // bekommt aber alle Eingaben, solange es offen ist; ohne sie ginge es
        // nie wieder zu, und das ganze Programm stünde.
        if (fenster == QApplication::activePopupWidget()) return true;
        for (QWidget* e = fenster->parentWidget(); e; e = e->window()->parentWidget())
            if (e->window() == frei_) return true;
        return false;
    }

    static QList<Eingabesperre*>& Stapel() {
        static QList<Eingabesperre*> s;
        return s;
    }
    QWidget* frei_;
};

}  // namespace brix
