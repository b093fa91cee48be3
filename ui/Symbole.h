// Die kleinen Bilder des Tischfensters, mit QPainter gezeichnet: Knöpfe der
// Symbolleiste und des Menüs, die Spielstufe (Hand, Schneider, Schwarz, ouvert).
#pragma once

#include <QPixmap>

namespace brix {

enum class Symbol {
    Menue, TonAn, TonAus, Optionen, Spielliste, LetzterStich, Vorschlag, Autoplay, Stop,
    NeuePartie, Laden, Speichern, Rangliste, Homepage, Forum, Info, Beenden,
};

QPixmap SymbolMalen(Symbol s, int kante);

enum class Stufe { Keine, Hand, Schneider, Schwarz, Ouvert, OuvertHand };

QPixmap StufeMalen(Stufe s);

// Das Kontra-Bild (24 x 24).
QPixmap KontraMalen();

// Die Marke "gleiches Netzwerk": zwei verbundene Bildschirme auf gelbem Grund (kante x kante).
QPixmap GleichesNetzMalen(int kante);

}  // namespace brix
