// Die Spiele der Serie als Datei mit Protokollzeilen des Skatservers: der
// Befehl "Spiele e&xportieren" fragt mit dem Dateidialog nach dem Ziel und
// schreibt die Zeilen in eine vorläufige Datei, die erst fertig geschrieben an
// ihren Platz umbenannt wird; ein Fehler kommt als Meldung.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QWidget;

namespace brix {

// Schreibt die Zeilen (je mit Zeilenende) nach pfad; leer bei Erfolg, sonst der
// Text der Meldung. Eine bestehende Datei bleibt bei einem Fehler unverändert.
QString ProtokolleSchreiben(const QString& pfad, const std::vector<std::string>& zeilen);

// Verbindet den Befehl: Dateidialog (ohne eigene Ereignisschleife), Schreiben,
// Meldung bei einem Fehler oder wenn die Serie noch kein Spiel hat.
void ProtokollBefehlVerbinden(QAction* befehl, QWidget* eltern,
                              std::function<std::vector<std::string>()> zeilen);

}  // namespace brix
