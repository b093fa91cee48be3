/*
 * Connects the game flow's display interface to the table window. Display calls go straight to the
 * Hauptfenster. Each dialog call shows a dialog, then waits in the shared Wartehilfe while events
 * keep running, until the dialog is answered or Programmende is set. Clicks come back the other
 * way: to the push dialog while it is active, to the stichKlick_ flag while a finished trick
 * waits, and otherwise to the Spielablauf given to AblaufSetzen. StartfensterImTisch disables the
 * window's commands while the start dialog is open and restores their previous states after the
 * choice.
 */
#include "ui/Tischansicht.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>

#include "core/Tisch.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "records/Spielliste.h"
#include "ui/BrixButton.h"
#include "ui/Eingabesperre.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Hauptfenster.h"
#include "ui/Infofenster.h"
#include "ui/Kartenbild.h"
#include "ui/Tonausgabe.h"

namespace brix {

namespace {
// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The four game dialogs are created once here and reused for every call. The object is a QObject
// child of the window, so Qt deletes it with the window.
Tischansicht::Tischansicht(Hauptfenster& f, Wartehilfe& w)
    : QObject(&f), f_(f), t_(f.TischZustand()), w_(w) {
    reiz_ = new Reizdialog(f);
    skat_ = new Skatfrage(f);
    drueck_ = new Drueckdialog(f);
    ansage_ = new Ansagedialog(f);
    ansage_->Melden = [this](const std::string& text) {
        Meldung(text, "Brix-Skat", Meldungsart::Information);
    };
    // The push and announce dialogs share one callback, which shows an information box through
    // Meldung.
    drueck_->Melden = ansage_->Melden;
    f.WartehilfeSetzen(&w);
    f.AbbruchSetzen([this] { return t_.Programmende; });
    connect(&f, &Hauptfenster::KarteGeklickt, this, &Tischansicht::KarteGeklickt);
    // A click on the empty table only counts while a collected-trick wait is pending; otherwise it
    // is dropped.
    connect(&f, &Hauptfenster::TischGeklickt, this, [this] {
        if (stichWartet_) stichKlick_ = true;
    });
}

Tischansicht::~Tischansicht() = default;

// With a null flow nothing is connected and ablauf_ stays null, so KarteGeklickt then ignores
// plain card clicks.
void Tischansicht::AblaufSetzen(Spielablauf* ablauf) {
    ablauf_ = ablauf;
    if (!ablauf) return;
    connect(f_.mnuTipp, &QAction::triggered, this, [this] { ablauf_->TippKlick(); });
    // The suggestion shortcut follows the Tipp menu's enabled state. While the menu is disabled it
    // beeps instead, and the beep is counted in piepser_.
    connect(&f_, &Hauptfenster::KarteVorschlagen, this, [this] {
        if (!f_.mnuTipp->isEnabled()) {
            Piepen();
            return;
        }
        ablauf_->TippKlick();
    });
    connect(f_.mnuAutomatik, &QAction::triggered, this, [this] {
        ablauf_->AutomatikUmschalten();
        f_.IconLetzterStichAktuallisieren();
    });
    connect(f_.mnuNeuePartie, &QAction::triggered, this, [this] { ablauf_->NeuePartieMenue(); });
    connect(f_.cmdAufgeben, &QAbstractButton::clicked, this, [this] { ablauf_->AufgebenKlick(); });
    connect(f_.cmdAufdecken, &QAbstractButton::clicked, this, [this] { ablauf_->AufdeckenKlick(); });
    connect(f_.cmdRest, &QAbstractButton::clicked, this, [this] { ablauf_->RestKlick(); });
    connect(f_.cmdKontra, &QAbstractButton::clicked, this, [this] { ablauf_->KontraKlick(); });
    connect(f_.cmdRe, &QAbstractButton::clicked, this, [this] { ablauf_->ReKlick(); });
}

// The order of the checks matters. The push dialog comes first, so cards can be picked for
// pushing. A pending trick comes second, so the click that releases a trick is never also played
// as a card.
void Tischansicht::KarteGeklickt(int slot) {
    if (drueck_->Aktiv()) {
        drueck_->KarteGeklickt(slot);
        return;
    }
    // Ein fertiger Stich wartet auf den Klick: der Klick gibt ihn nur frei.
    if (stichWartet_) {
        stichKlick_ = true;
        return;
    }
    if (ablauf_) ablauf_->KarteKlick(slot);
}

// Waiting also stops when Programmende is set, and the result is then false. Callers treat false
// as an abort and return a default answer.
bool Tischansicht::Warten(const std::function<bool()>& fertig) {
    return w_.WartenBis([&] { return fertig() || t_.Programmende; }) && !t_.Programmende;
}

// --- Tisch und Karten ---

void Tischansicht::TischLeeren() {
    f_.TischAbraeumen();
    f_.AugenEntfernen();
    // Both trick flags are cleared so that a wait left over from an aborted game cannot swallow
    // the next card click.
    stichWartet_ = stichKlick_ = false;
}

void Tischansicht::Fenstertitel(const std::string& text) { f_.setWindowTitle(Q(text)); }

void Tischansicht::Statuszeile(int nr, const std::string& text) { f_.StatusTextSetzen(nr, Q(text)); }

void Tischansicht::KartenAnzeigen(int sitz, bool mitSkat, bool aufgedeckt) {
    // Seats outside 1..3 are ignored.
    if (sitz < 1 || sitz > 3) return;
    if (sitz == 1) {
        // Ein Vorschlag (Tipp) hebt nur die vorgeschlagene Karte.
        bool tipp = false;
        // Slot values outside 1..32, such as an empty slot, are skipped, so they never index
        // t_.Karten. Only a card still in hand counts as a suggestion.
        for (int p = 1; p <= 12; ++p) {
            const int c = t_.Spieler[1].Blatt[p];
            tipp = tipp || (c >= 1 && c <= 32 && t_.Karten[c].Tipp && t_.Karten[c].Zustand == ZustandHand);
        }
        // Phase 4 with a suggestion only rearranges with the suggested card lifted and skips the
        // redisplay. Example: slot 5 holds card 17, which has Tipp set and ZustandHand, during
        // Phase 4, so VorschlagBeimAnordnen runs and the method returns.
        if (tipp && t_.Phase == 4) {
            f_.VorschlagBeimAnordnen();
            f_.KartenAnordnen(mitSkat, true);
            return;
        }
        f_.KartenAnordnen(mitSkat, true);
        f_.KartenAnzeigen(1, mitSkat, false, aufgedeckt);
        f_.NamenAugenTrumpfAnordnen();
        return;
    }
    // The opponents' seats are arranged without the skat.
    f_.KartenAnordnen(false, false);
    f_.KartenAnzeigen(sitz, false, false, aufgedeckt);
}

void Tischansicht::KartenSpieler1Sortieren(int spielart) {
    // Spielart values outside 1..10 leave the hand unsorted.
    if (spielart < 1 || spielart > 10) return;
    f_.KartenSpieler1Sortieren(spielart);
    f_.NamenAugenTrumpfAnordnen();
}

void Tischansicht::KartenAnspielbarMachen(bool mitSkat, bool freigeben) {
    // The window's second flag has the opposite sense of freigeben, so it is passed negated.
    f_.KartenAnspielbarMachen(mitSkat, !freigeben);
}

void Tischansicht::SkatkartenZeigen(bool sichtbar, bool aufgedeckt) {
    if (sichtbar)
        f_.SkatkartenZeigen(aufgedeckt);
    else
        f_.SkatkartenVerbergen();
}

void Tischansicht::KarteZumStich(int sitz, int stich, int position, int handplatz) {
    // Position 1 starts a new trick, so the cards of the previous one are cleared from the table
    // first.
    if (position == 1) f_.StichLeeren();
    f_.KarteZumStich(sitz, stich, position, handplatz);
}

void Tischansicht::StichZeigen(int gewinner) {
    f_.StichZeigen(gewinner);
    // stichKlick_ is cleared before the wait starts so that a click made before the trick appeared
    // cannot release it.
    stichKlick_ = false;
    stichWartet_ = true;
}

void Tischansicht::StichEinsammeln(int gewinner) {
    stichWartet_ = false;
    stichKlick_ = false;
    f_.StichEinsammeln(gewinner);
}

// Seat and text are ignored, because the window's AugenAnzeigen takes no arguments.
void Tischansicht::AugenAnzeigen(int, const std::string&) { f_.AugenAnzeigen(); }

void Tischansicht::NamenAktuallisieren() { f_.NamenAktuallisieren(); }

void Tischansicht::AmSpielHervorheben(int) { f_.AmSpielHervorheben(); }

void Tischansicht::LabPassenAktuallisieren(int sitz, const std::string& text) {
    f_.LabPassenAktuallisieren(sitz, true, Q(text));
}

void Tischansicht::LabPassenAnzeigen(bool entfernen) { f_.LabPassenAnzeigen(entfernen); }

void Tischansicht::TrumpfAnzeigeAktuallisieren() {
    f_.NamenAugenTrumpfAnordnen();
    f_.TrumpfAnzeigeAktuallisieren();
}

void Tischansicht::BockAnzeigen(const std::string& text) { f_.BockTextSetzen(Q(text)); }

void Tischansicht::KontraZeigen(int sitz) { f_.KontraZeigen(sitz); }

// The declarer's seat is ignored; the window is only told to show Re.
void Tischansicht::ReZeigen(int) { f_.ReZeigen(true); }

// An empty text keeps the button's current caption. The tooltip is always replaced, so an empty
// tip clears it. Visible buttons are raised so that cards or labels lying over them do not hide
// them.
void Tischansicht::KnopfSetzen(Knopf k, bool sichtbar, bool aktiv, const std::string& text,
                               const std::string& tipp) {
    BrixButton* b = nullptr;
    switch (k) {
        case Knopf::Aufgeben: b = f_.cmdAufgeben; break;
        case Knopf::Auflegen: b = f_.cmdAufdecken; break;
        case Knopf::Rest: b = f_.cmdRest; break;
        case Knopf::Kontra: b = f_.cmdKontra; break;
        case Knopf::Re: b = f_.cmdRe; break;
    }
    if (!b) return;
    if (!text.empty()) b->setText(Q(text));
    b->setToolTip(Q(tipp));
    b->setEnabled(aktiv);
    b->setVisible(sichtbar);
    if (sichtbar) b->raise();
}

void Tischansicht::MenueSetzen(Menue m, bool sichtbar, bool aktiv, const std::string& text) {
    QAction* a = nullptr;
    switch (m) {
        case Menue::Tipp: a = f_.mnuTipp; break;
        case Menue::PartieLaden: a = f_.mnuLaden; break;
        case Menue::PartieSpeichern: a = f_.mnuSpeichern; break;
        case Menue::LetzterStich: a = f_.mnuLetzterStich; break;
        case Menue::Automatik: a = f_.mnuAutomatik; break;
        case Menue::NeuePartie: a = f_.mnuNeuePartie; break;
        case Menue::Einstellungen: a = f_.mnuEinstellungen; break;
        // These two menu entries have no action in this window, so calls for them change nothing.
        case Menue::Strecken:
        case Menue::LetztePartieWiederherstellen: break;
    }
    if (!a) return;
    if (!text.empty()) a->setText(Q(text));
    a->setVisible(sichtbar);
    a->setEnabled(aktiv);
    // The last-trick icon is refreshed after every menu change, not only for LetzterStich.
    f_.IconLetzterStichAktuallisieren();
}

void Tischansicht::Piepen() {
    ++piepser_;
    QApplication::beep();
}

// --- Sprechblasen und Töne ---

void Tischansicht::Sprechblase(int sitz, const std::string& text, bool andereVerbergen) {
    // Only the opponents have speech bubbles. With andereVerbergen, seat 2 hides bubble 3 and seat
    // 3 hides bubble 2.
    if (sitz < 2 || sitz > 3) return;
    if (andereVerbergen) f_.SprechblaseVerbergen(sitz == 2 ? 3 : 2);
    f_.SprechblaseZeigen(sitz, Q(text));
}

void Tischansicht::SprechblaseVerbergen(int sitz) {
    if (sitz >= 2 && sitz <= 3) f_.SprechblaseVerbergen(sitz);
}

void Tischansicht::TonausgabeSetzen(Tonausgabe* ton) {
    ton_ = ton;
    if (ton_ != nullptr) ton_->Melden = [this](const std::string& text) { Statuszeile(2, text); };
}

bool Tischansicht::Abspielen(const std::string& schluessel, int sitz, bool asynchron, bool geraeusch) {
    // Without a sound output, or once the program is ending, nothing plays and false is returned.
    if (ton_ == nullptr || t_.Programmende) return false;
    return ton_->Abspielen(schluessel, sitz, asynchron, geraeusch, w_);
}

// --- Meldungen ---

int Tischansicht::MeldungZeigen(const std::string& text, const std::string& titel, Meldungsart art,
                                bool frage) {
    // At program end no box is shown and No is returned, so Frage yields false.
    if (t_.Programmende) return QMessageBox::No;
    QMessageBox::Icon icon = frage ? QMessageBox::Question
                                   : art == Meldungsart::Fehler  ? QMessageBox::Critical
                                     : art == Meldungsart::Warnung ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    // An empty title becomes "Brix-Skat". Questions get Yes/No buttons; other messages get only
    // OK.
    auto* box = new QMessageBox(icon, Q(titel.empty() ? std::string("Brix-Skat") : titel), Q(text),
                                frage ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, &f_);
    // The box must not delete itself on close, because the answer is read and the box is removed
    // only after the wait ends.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    // Die Knöpfe auf Deutsch, unabhängig von einer Übersetzung der Bibliothek.
    if (QAbstractButton* b = box->button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ja"));
    if (QAbstractButton* b = box->button(QMessageBox::No)) b->setText(QStringLiteral("&Nein"));
    // Nicht modal (das Tischfenster bleibt schließbar); die Sperre nimmt den
    // anderen Fenstern die Eingaben, bis die Meldung beantwortet ist.
    box->setWindowModality(Qt::NonModal);
    new Eingabesperre(box);
    // This default is returned if the wait ends without the finished signal, for example at
    // program end.
    int antwort = frage ? QMessageBox::No : QMessageBox::Ok;
    bool fertig = false;
    // The lambda captures locals by reference. This is allowed only because box->disconnect() runs
    // before the function returns, and that order must be kept.
    connect(box, &QMessageBox::finished, box, [&](int r) {
        antwort = r;
        fertig = true;
    });
    // While the wait runs, OffeneMeldung exposes the box; the QPointer becomes null if the box is
    // deleted.
    meldung_ = box;
    box->show();
    // Sonstiger places the box in the middle of the table window.
    f_.DialogPlatzieren(box, layout::Dialogart::Sonstiger);
    if (DialogGeoeffnet) DialogGeoeffnet(box);
    Warten([&] { return fertig; });
    meldung_ = nullptr;
    box->disconnect();
    box->hide();
    box->deleteLater();
    return antwort;
}

void Tischansicht::Meldung(const std::string& text, const std::string& titel, Meldungsart art) {
    MeldungZeigen(text, titel, art, false);
}

bool Tischansicht::Frage(const std::string& text, const std::string& titel) {
    // Only Yes counts as consent; No, or closing the box, gives false.
    return MeldungZeigen(text, titel, Meldungsart::Information, true) == QMessageBox::Yes;
}

// --- Dialoge ---

ReizDialogAntwort Tischansicht::ReizDialog(const ReizDialogDaten& d) {
    reiz_->Zeigen(d);
    if (DialogGeoeffnet) DialogGeoeffnet(reiz_);
    // On abort, a default-constructed answer is returned instead of the dialog's state.
    if (!Warten([this] { return reiz_->Beantwortet(); })) return ReizDialogAntwort{};
    return reiz_->Antwort();
}

void Tischansicht::ReizDialogSchliessen() { reiz_->Schliessen(); }

bool Tischansicht::SkatAufnehmenFragen(const std::string& text) {
    skat_->Zeigen(text);
    if (DialogGeoeffnet) DialogGeoeffnet(skat_);
    if (!Warten([this] { return skat_->Beantwortet(); })) return false;
    return skat_->Aufnehmen();
}

DrueckAntwort Tischansicht::ZweiKartenDruecken(const DrueckDaten& d) {
    drueck_->Zeigen(d);
    if (DialogGeoeffnet) DialogGeoeffnet(drueck_);
    // The result of the wait is not checked here: the dialog's answer is always read, and the
    // new-game menu is enabled again.
    Warten([this] { return drueck_->Beantwortet(); });
    f_.mnuNeuePartie->setEnabled(true);
    return drueck_->Antwort();
}

TaufeAntwort Tischansicht::TrumpfBestimmen(const TaufeDaten& d) {
    ansage_->Zeigen(d);
    if (DialogGeoeffnet) DialogGeoeffnet(ansage_);
    if (!Warten([this] { return ansage_->Beantwortet(); })) return TaufeAntwort{};
    return ansage_->Antwort();
}

AufgabeAntwort Tischansicht::AufgabeBestaetigen(const AufgabeDialogTexte& d) {
    // The give-up dialog is created anew for each call. Its answer is copied before it is hidden
    // and handed to deleteLater.
    auto* dlg = new Aufgabedialog(f_, d);
    dlg->show();
    if (DialogGeoeffnet) DialogGeoeffnet(dlg);
    Warten([dlg] { return dlg->Beantwortet(); });
    const AufgabeAntwort a = dlg->Antwort();
    dlg->hide();
    dlg->deleteLater();
    return a;
}

Ergebniswahl Tischansicht::Ergebnisfenster(const std::string& kopf, const std::string& aufschluesselung,
                                           const std::string& protokoll) {
    // At program end no window is shown and Beenden is returned.
    if (t_.Programmende) return Ergebniswahl::Beenden;
    // Passing true as the window's second flag corresponds to freigeben false, so neither hand nor
    // skat can be played while the result shows.
    f_.KartenAnspielbarMachen(true, true);
    // Der Ablauf reicht das Protokoll des Tisches herein.
    auto* dlg = new brix::Ergebnisfenster(f_, kopf, aufschluesselung, protokoll, PartieZuEnde(t_));
    // Confirming quit runs a nested Frage, which has its own wait inside this one.
    dlg->BeendenBestaetigen = [this] {
        return Frage("Soll Brix-Skat jetzt beendet werden?", "Brix-Skat");
    };
    dlg->StatistikLeerenSetzen(StatistikLeeren, [this] { return Frage("Statistik wirklich löschen?", "Brix-Skat"); });
    dlg->TischVerlassen = TischVerlassen;
    ergebnis_ = dlg;
    dlg->show();
    f_.DialogPlatzieren(dlg, layout::Dialogart::Sonstiger);
    if (DialogGeoeffnet) DialogGeoeffnet(dlg);
    const bool ok = Warten([dlg] { return dlg->Entschieden(); });
    // An aborted wait counts as the choice Beenden.
    const Ergebniswahl w = ok ? dlg->Wahl() : Ergebniswahl::Beenden;
    ergebnis_ = nullptr;
    dlg->hide();
    dlg->deleteLater();
    return w;
}

// Makes the hand playable (second flag false means freigeben true) and returns at once with an
// empty move. The card itself arrives later through KarteKlick.
Anwenderzug Tischansicht::AnwenderAmZug() {
    f_.KartenAnspielbarMachen(false, false);
    return Anwenderzug{};
}

// The flow polls this flag while a trick waits; it becomes true through a card click or a table
// click.
bool Tischansicht::StichKlickErfolgt() { return stichKlick_; }

// --- Startfenster ---

int StartfensterImTisch::Zeigen() {
    Tisch& t = f_.TischZustand();
    // At program end the dialog is not shown and mode 0 is returned.
    if (t.Programmende) return 0;
    auto* start = new Startfensterdialog(&f_);
    offen_ = start;
    if (Einrichten) Einrichten(*start);
    // All three seats count as computer seats while the start window is open.
    for (int s = 1; s <= 3; ++s) t.IstComputer[s] = true;
    f_.setWindowTitle(Titel);
    f_.GegnerBereicheZeigen(false);
    for (int s = 2; s <= 3; ++s) f_.MessengerVerbergen(s);
    // Der Tisch eines abgebrochenen Spiels verschwindet, und solange das
    // Startfenster offen ist, ruhen die Befehle des Tischfensters.
    f_.TischAbraeumen();
    f_.AugenEntfernen();
    f_.LabPassenAnzeigen(true);
    for (int p = 1; p <= 12; ++p) {
        f_.Handkarte(p)->hide();
        f_.Tastaturknopf(p)->hide();
    }
    const QList<QAction*> befehle = {f_.mnuNeuePartie, f_.mnuLaden,      f_.mnuSpeichern,
                                     f_.mnuEinstellungen, f_.mnuSpielstand, f_.mnuLetzterStich,
                                     f_.mnuTipp,          f_.mnuAutomatik,  f_.mnuRangliste};
    // vorher holds each action's previous enabled state at the same index as befehle, and the two
    // lists are restored pairwise afterwards.
    QList<bool> vorher;
    for (QAction* a : befehle) {
        vorher.append(a->isEnabled());
        a->setEnabled(false);
    }
    f_.Menueknopf()->setEnabled(false);
    f_.IconLetzterStichAktuallisieren();
    start->show();
    f_.DialogPlatzieren(start, layout::Dialogart::Sonstiger);
    // Beim ersten Zeigen einblenden; dauert das länger als 0,7 Sekunden,
    // bleibt das Einblenden fortan aus.
    if (erstesMal_ && f_.Einblenden(start, false) > 700) f_.Optionen().Alpha = false;
    erstesMal_ = false;
    w_.WartenBis([start, &t] { return !start->Offen() || t.Programmende; });
    int modus = t.Programmende ? 0 : start->Spielmodus();
    // A negative mode from the dialog is treated as 0.
    if (modus < 0) modus = 0;
    offen_ = nullptr;
    start->hide();
    start->deleteLater();
    for (int i = 0; i < befehle.size(); ++i) befehle[i]->setEnabled(vorher[i]);
    f_.Menueknopf()->setEnabled(true);
    f_.IconLetzterStichAktuallisieren();
    f_.setWindowTitle(QStringLiteral("Brix-Skat"));
    f_.GegnerBereicheZeigen(true);
    // Das lokale Netz gilt nur, wenn der Tisch steht; das Internet nur nach der
    // Anmeldung (das prüft der Ablauf, der das Foyer kennt). Eine geladene Partie
    // wird offline fortgesetzt.
    if (modus == 4 && t.Rolle == 0) modus = 1;
    if ((modus == 1 || modus == 2) && OfflineGewaehlt) OfflineGewaehlt();
    return modus;
}

}  // namespace brix
