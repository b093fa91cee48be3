/*
 * Plays one game in the table window by itself and saves a PNG of each screen it reaches. A 100 ms
 * timer calls Schritt, which checks what is showing in a fixed order: start window, message box,
 * bidding, skat question, discarding, announcement, result, own turn, then a waiting trick. Only
 * the first match acts in a step. Each screen is photographed under a name, and a click is queued
 * so its effects are handled by the next step. Foto and DialogFoto share gemacht_, so each name is
 * saved at most once. When the image named by halt_ is saved, clicks stop and the timer stops.
 */
#include "app/gui/Bildschirmfotos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "settings/Einstellungen.h"
#include "ui/Bockdialog.h"
#include "ui/BrixButton.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kommentardialog.h"
#include "ui/Optionsdialog.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Spieldialoge.h"
#include "ui/Startfenster.h"
#include "ui/Tischansicht.h"

namespace brix {

// The main window is the QObject parent, so this object is destroyed with the window.
Bildschirmfotos::Bildschirmfotos(Tischansicht& ansicht, StartfensterImTisch& start, const QString& ordner)
    : QObject(&ansicht.Fenster()), a_(ansicht), start_(start), ordner_(ordner), uhr_(new QTimer(this)) {
    // mkpath also creates missing parent folders and succeeds if the folder already exists.
    QDir().mkpath(ordner_);
    halt_ = qEnvironmentVariable("BRIX_FOTO_HALT");
    uhr_->setInterval(100);
    connect(uhr_, &QTimer::timeout, this, &Bildschirmfotos::Schritt);
    uhr_->start();
}

// Top-level dialogs are not part of the window's grab, so each visible one whose parent is the
// window is painted onto the image at its offset from the window. For example, a dialog at global
// (300,200) over a window at (100,50) is drawn at (200,150).
void Bildschirmfotos::Foto(const QString& name) {
    if (gemacht_.contains(name)) return;
    gemacht_.insert(name);
    Hauptfenster& f = a_.Fenster();
    // Pending repaints are processed first so the grab shows the current state.
    QApplication::processEvents();
    QPixmap bild = f.grab();
    QPainter p(&bild);
    const QPoint ursprung = f.mapToGlobal(QPoint(0, 0));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &f || !w->isVisible() || w->parentWidget() != &f) continue;
        p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - ursprung, w->grab());
    }
    p.end();
    bild.save(QDir(ordner_).filePath(name + QStringLiteral(".png")));
    // The halt check comes after saving, so the named image itself is still written.
    if (name == halt_) {
        angehalten_ = true;
        uhr_->stop();
    }
}

void Bildschirmfotos::DialogFoto(const QString& name, QWidget& dialog) {
    if (gemacht_.contains(name)) return;
    gemacht_.insert(name);
    QApplication::processEvents();
    // Unlike Foto, this never triggers the halt.
    dialog.grab().save(QDir(ordner_).filePath(name + QStringLiteral(".png")));
}

void Bildschirmfotos::NebendialogeFotografieren() {
    Hauptfenster& f = a_.Fenster();
    Tisch& t = f.TischZustand();
    // Die Optionen mit eigenem, wegwerfbarem Speicher: "&OK" fällt hier nie,
    // die Einstellungen des Anwenders bleiben unberührt.
    {
        // The temporary folder and its ini file are removed when this block ends.
        QTemporaryDir ordner;
        QSettings speicher(ordner.filePath(QStringLiteral("optionen.ini")), QSettings::IniFormat);
        const Startumgebung umgebung;
        Einstellungen e = Einstellungen::Vorgaben(umgebung);
        Optionsdialog o(e, speicher, t, umgebung, &f.Motive(), 1, &f);
        o.show();
        // Each tab is selected in turn. A tab "&Regeln" at index 1 would give
        // "8-optionen-2-regeln".
        for (int i = 0; i < o.tabSeiten->count(); ++i) {
            o.tabSeiten->setCurrentIndex(i);
            QString seite = o.tabSeiten->tabText(i);
            seite.remove(QLatin1Char('&'));
            DialogFoto(QStringLiteral("8-optionen-%1-").arg(i + 1) + seite.toLower(), o);
        }
        // Rejecting closes the dialog without applying anything.
        o.reject();
    }
    {
        Kommentardialog k(&f);
        k.show();
        DialogFoto(QStringLiteral("9-kommentar"), k);
        k.hide();
    }
    {
        Bockdialog b(&f, 79, false);
        b.show();
        DialogFoto(QStringLiteral("9-bockregeln"), b);
        b.hide();
    }
}

void Bildschirmfotos::Schritt() {
    // processEvents inside Foto can let the timer fire again during a step; this flag drops such
    // nested calls.
    if (beschaeftigt_) return;
    beschaeftigt_ = true;
    Hauptfenster& f = a_.Fenster();
    Tisch& t = f.TischZustand();
    // The counter is static, so it is shared by all instances. It logs every 20th step, which is
    // about every 2 s.
    static int n = 0;
    if (qEnvironmentVariableIsSet("BRIX_FOTO_LOG") && ++n % 20 == 0)
        qInfo("Phase %d Stich %d AmSpiel %d KarteLaeuft %d Spielende %d stichWartet %d", t.Phase, t.Spiel.Stich,
              t.AmSpiel, t.KarteLaeuft, t.Spielende, a_.WartetAufStichklick());
    // Jeder Klick läuft erst nach diesem Schritt: was er auslöst (weitere
    // Karten, Meldungen), beantwortet der nächste Schritt.
    auto klick = [this](QAbstractButton* b) {
        if (b && b->isVisible() && b->isEnabled() && !angehalten_)
            QTimer::singleShot(0, b, [b] {
                if (b->isVisible() && b->isEnabled()) b->click();
            });
    };
    // Ein voller Stich auf dem Tisch (drei Karten, der Gewinner hervorgehoben).
    if (t.Phase == 4 && t.Spiel.Stich >= 2 && f.Stichkarte(1)->isVisible() && f.Stichkarte(2)->isVisible() &&
        f.Stichkarte(3)->isVisible())
        Foto(QStringLiteral("6-stich-voll"));
    // Only the first matching branch acts in a step; the later ones wait for the next tick.
    if (Startfensterdialog* s = start_.Offen(); s && s->isVisible()) {
        Foto(QStringLiteral("1-startfenster"));
        s->StartoptionWaehlen(1);
    } else if (QMessageBox* m = a_.OffeneMeldung(); m && m->isVisible()) {
        Foto(QStringLiteral("meldung"));
        // Yes is preferred, then Ok. Other boxes stay open.
        if (QAbstractButton* b = m->button(QMessageBox::Yes))
            klick(b);
        else if (QAbstractButton* ok = m->button(QMessageBox::Ok))
            klick(ok);
    } else if (Reizdialog* r = a_.Reizfenster(); r->isVisible() && !r->Beantwortet()) {
        Foto(QStringLiteral("2-reizen"));
        r->RatZeigen();
        Foto(QStringLiteral("2-reizen-rat"));
        // The first word of the button text is read as the bid. "27" bids and "33" passes. Text
        // that is not a number gives 0 and so bids.
        const bool weiter = r->cmdReizen->isVisible() && r->cmdReizen->isEnabled() &&
                            r->cmdReizen->text().section(QLatin1Char(' '), 0, 0).toInt() <= 30;
        klick(weiter ? r->cmdReizen : r->cmdAbbrechen);
    } else if (Skatfrage* s = a_.Skatfenster(); s->isVisible() && !s->Beantwortet()) {
        Foto(QStringLiteral("3-skatfrage"));
        // Checked here because Foto's own guard would not stop Vorschlagen from running on every
        // step.
        if (s->cmdVorschlag->isVisible() && s->cmdVorschlag->isEnabled() && !gemacht_.contains(QStringLiteral("3-skatfrage-rat"))) {
            s->Vorschlagen();
            Foto(QStringLiteral("3-skatfrage-rat"));
        }
        klick(s->cmdAnsehen);
    } else if (Drueckdialog* d = a_.Drueckfenster(); d->isVisible() && d->Aktiv()) {
        Foto(QStringLiteral("4-druecken"));
        if (d->cmdVorschlag->isVisible() && d->cmdVorschlag->isEnabled()) d->Vorschlagen();
        // If the suggestion did not leave two cards chosen, slots are clicked from 12 downward
        // until GewaehltZahl reports two.
        if (d->GewaehltZahl() < 2) {
            for (int slot = 12; slot >= 1 && d->GewaehltZahl() < 2; --slot) d->KarteGeklickt(slot);
        }
        Foto(QStringLiteral("4-druecken-gewaehlt"));
        klick(d->cmdDruecken);
    } else if (Ansagedialog* s = a_.Ansagefenster(); s->isVisible() && !s->Beantwortet()) {
        s->Tipp();
        Foto(QStringLiteral("5-ansage"));
        // A disabled announce button gets Grand chosen, so the following click can go through.
        if (!s->cmdAnsagen->isEnabled()) s->SymbolWaehlen(Grand);
        klick(s->cmdAnsagen);
    } else if (Ergebnisfenster* e = a_.OffenesErgebnis(); e && e->isVisible()) {
        Foto(QStringLiteral("7-ergebnis"));
        // Jeder Reiter des Ergebnisfensters ein Bild.
        for (int i = 1; i < e->Reiter->count(); ++i) {
            e->Reiter->setCurrentIndex(i);
            QString reiter = e->Reiter->tabText(i);
            reiter.remove(QLatin1Char('&'));
            Foto(QStringLiteral("7-ergebnis-%1-").arg(i) + reiter.toLower());
        }
        // The timer is stopped before the side dialogs, so no step runs while they are shown. When
        // halted, the window stays open.
        uhr_->stop();
        if (!angehalten_) NebendialogeFotografieren();
        if (!angehalten_) f.close();
    } else if (t.Phase == 4 && !t.Spielende && t.AmSpiel == 1 && !t.KarteLaeuft && !t.Automatik) {
        if (t.Spiel.Stich >= 3) Foto(QStringLiteral("6-stich"));
        for (int slot = 1; slot <= 10 && !angehalten_; ++slot) {
            // Slots 1 to 10 of player 1 are searched for the first card code in 1..32 that is
            // still in hand and allowed. At most one card is played per step.
            const int c = t.Spieler[1].Blatt[slot];
            if (c >= 1 && c <= 32 && t.Karten[c].Zustand == ZustandHand && KarteErlaubt(t, 1, c)) {
                Kartenbild* k = f.Handkarte(slot);
                QTimer::singleShot(0, k, [k] { emit k->Klick(); });
                break;
            }
        }
    } else if (t.Phase == 4 && a_.WartetAufStichklick()) {
        // The waiting trick is cleared by a table click, as a user would do.
        f.TischGeklickt();
    }
    beschaeftigt_ = false;
}

}  // namespace brix
