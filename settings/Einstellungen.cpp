#include "settings/Einstellungen.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>

#include "core/Tisch.h"

namespace brix {

namespace {

// Wann ein Schlüssel geschrieben wird.
enum class Gruppe {
    Immer,     // Anzeige, Audio, Internet, BockOption, Bilder, Stimmen
    Sitz,      // Name, Männlich, Reizen: nur ohne Tischverbindung
    Regel,     // Spielregeln: nur außerhalb von Internet- und Netzwerkspiel
    NurLesen,  // PartieEnde
    Chat,      // Chatstil: schreibt der Chat selbst (ChatstilSchreiben)
};

// Ob OfflineRegelnLesen den Schlüssel erneut liest.
constexpr bool Offline = true;

QString Schluessel(const char* name, int sitz = 0) {
    QString k = QStringLiteral("Settings/brix") + QString::fromUtf8(name);
    if (sitz > 0) k += QString::number(sitz);
    return k;
}

// Ein gespeicherter Text oder nichts. Ein Wert mit Komma, den QSettings als
// Liste liest, wird wieder zusammengesetzt.
bool TextLesen(QSettings& s, const QString& key, QString& aus) {
    const QVariant v = s.value(key);
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::QStringList) {
        aus = v.toStringList().join(QLatin1Char(','));
        return true;
    }
    if (!v.canConvert<QString>()) return false;
    aus = v.toString();
    return true;
}

bool WahrheitswertAusText(const QString& roh, bool& aus) {
    const QString t = roh.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        aus = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        aus = false;
        return true;
    }
    bool ok = false;
    const qlonglong z = t.toLongLong(&ok, 10);
    if (!ok) return false;
    aus = z != 0;
    return true;
}

bool ZahlAusText(const QString& roh, qint64 min, qint64 max, qint64& aus) {
    bool ok = false;
    const qlonglong z = roh.trimmed().toLongLong(&ok, 10);
    if (!ok || z < min || z > max) return false;
    aus = z;
    return true;
}

// Liest Schlüssel in die Einstellungen; was fehlt oder nicht passt, bekommt die Vorgabe.
struct Leser {
    QSettings& s;
    bool nurOffline = false;

    bool aktiv(bool offline) const { return !nurOffline || offline; }

    void wahr(const char* name, int sitz, bool& wert, bool vorgabe, Gruppe, bool offline) {
        if (!aktiv(offline)) return;
        QString t;
        wert = vorgabe;
        bool b = false;
        // Ein Text, der kein Wahrheitswert ist ("ja"), lässt die Einstellung auf false.
        if (TextLesen(s, Schluessel(name, sitz), t)) wert = WahrheitswertAusText(t, b) && b;
    }
    template <class Z>
    void zahl(const char* name, int sitz, Z& wert, Z vorgabe, qint64 min, qint64 max, Gruppe,
              bool offline) {
        if (!aktiv(offline)) return;
        QString t;
        wert = vorgabe;
        qint64 z = 0;
        if (TextLesen(s, Schluessel(name, sitz), t)) {
            // Keine Zahl: der Anfangswert 0; liegt der außerhalb der Grenzen oder
            // die gelesene Zahl, gilt die Vorgabe.
            bool ok = false;
            const qlonglong roh = t.trimmed().toLongLong(&ok, 10);
            if (!ok && 0 >= min && 0 <= max)
                wert = static_cast<Z>(0);
            else if (ok && ZahlAusText(t, min, max, z))
                wert = static_cast<Z>(z);
            (void)roh;
        }
    }
    void text(const char* name, int sitz, std::string& wert, const std::string& vorgabe, Gruppe,
              bool offline) {
        if (!aktiv(offline)) return;
        QString t;
        wert = TextLesen(s, Schluessel(name, sitz), t) ? t.toStdString() : vorgabe;
    }
};

// Schreibt die Schlüssel der erlaubten Gruppen.
struct Schreiber {
    QSettings& s;
    bool sitze = true;
    bool regeln = true;
    bool chat = false;

    bool erlaubt(Gruppe g) const {
        switch (g) {
            case Gruppe::Immer: return !chat;
            case Gruppe::Sitz: return !chat && sitze;
            case Gruppe::Regel: return !chat && regeln;
            case Gruppe::NurLesen: return false;
            case Gruppe::Chat: return chat;
        }
        return false;
    }
    void wahr(const char* name, int sitz, bool wert, bool, Gruppe g, bool) {
        if (erlaubt(g))
            s.setValue(Schluessel(name, sitz), wert ? QStringLiteral("True") : QStringLiteral("False"));
    }
    template <class Z>
    void zahl(const char* name, int sitz, Z wert, Z, qint64, qint64, Gruppe g, bool) {
        if (erlaubt(g)) s.setValue(Schluessel(name, sitz), QString::number(wert));
    }
    void text(const char* name, int sitz, const std::string& wert, const std::string&, Gruppe g,
              bool) {
        if (erlaubt(g)) s.setValue(Schluessel(name, sitz), QString::fromStdString(wert));
    }
};

constexpr qint64 I16 = std::numeric_limits<qint16>::max();
constexpr qint64 I32min = std::numeric_limits<qint32>::min();
constexpr qint64 I32 = std::numeric_limits<qint32>::max();

// Jede Einstellung mit Schlüssel, Vorgabe, Grenzen und Gruppe. E ist
// Einstellungen oder const Einstellungen.
template <class E, class V>
void AlleBesuchen(E& e, const Einstellungen& d, V& v) {
    using G = Gruppe;
    // Spielregeln
    v.wahr("HandDoppelt", 0, e.HandDoppelt, d.HandDoppelt, G::Regel, Offline);
    v.wahr("KontraRe", 0, e.KontraRe, d.KontraRe, G::Regel, Offline);
    v.wahr("Bockrunden", 0, e.Bockrunden, d.Bockrunden, G::Regel, Offline);
    v.zahl("BockOption", 0, e.BockOption, d.BockOption, 0, 127, G::Immer, Offline);
    v.wahr("ZufallVorhand", 0, e.ZufallVorhand, d.ZufallVorhand, G::Regel, Offline);
    v.zahl("ErsterGeber", 0, e.ErsterGeber, d.ErsterGeber, 1, 3, G::Regel, Offline);
    v.zahl("AbrNRunden", 0, e.AbrNRunden, d.AbrNRunden, 1, HoechsteRunden, G::Regel, !Offline);
    v.wahr("NichtAufgeben", 0, e.NichtAufgeben, d.NichtAufgeben, G::Regel, !Offline);
    v.wahr("Anfängermodus", 0, e.Anfaengermodus, d.Anfaengermodus, G::Regel, Offline);
    v.wahr("Augen", 0, e.Augen, d.Augen, G::Regel, Offline);
    // Anzeige
    v.wahr("Spieltempo", 0, e.Spieltempo, d.Spieltempo, G::Immer, !Offline);
    v.wahr("Mausklick", 0, e.Mausklick, d.Mausklick, G::Regel, Offline);
    v.wahr("LangsamSpielen", 0, e.LangsamSpielen, d.LangsamSpielen, G::Immer, !Offline);
    v.wahr("Animation", 0, e.Animation, d.Animation, G::Immer, !Offline);
    v.wahr("Alpha", 0, e.Alpha, d.Alpha, G::Immer, !Offline);
    v.wahr("hfoBGBRIX", 0, e.hfoBGBRIX, d.hfoBGBRIX, G::Immer, !Offline);
    v.wahr("Linksb", 0, e.Linksb, d.Linksb, G::Immer, !Offline);
    v.wahr("Kompatibel", 0, e.Kompatibel, d.Kompatibel, G::Immer, !Offline);
    v.zahl("Grafik", 0, e.Grafik, d.Grafik, 1, 5, G::Immer, !Offline);
    v.zahl("Kartensatz", 0, e.Kartensatz, d.Kartensatz, I32min, I32, G::Immer, !Offline);
    v.wahr("HerzRot", 0, e.HerzRot, d.HerzRot, G::Immer, !Offline);
    v.zahl("Deckblatt", 0, e.Deckblatt, d.Deckblatt, 1, I32, G::Immer, !Offline);
    v.zahl("BGColor", 0, e.BGColor, d.BGColor, 0, 0xFFFFFF, G::Immer, !Offline);
    v.wahr("Vollbild", 0, e.Vollbild, d.Vollbild, G::Immer, !Offline);
    v.wahr("TastaturBedienung", 0, e.TastaturBedienung, d.TastaturBedienung, G::Immer, !Offline);
    v.zahl("PartieEnde", 0, e.PartieEnde, d.PartieEnde, I32min, I32, G::NurLesen, !Offline);
    v.text("PartiePfad", 0, e.PartiePfad, d.PartiePfad, G::Immer, !Offline);
    // Spieler
    for (int s = 1; s <= 3; ++s) {
        v.text("Name", s, e.Name[s], d.Name[s], G::Sitz, !Offline);
        v.wahr("Männlich", s, e.Maennlich[s], d.Maennlich[s], G::Sitz, !Offline);
        v.wahr("Reizen", s, e.Reizen[s], d.Reizen[s], G::Sitz, Offline);
    }
    v.text("SpPic2", 0, e.SpPic2, d.SpPic2, G::Immer, !Offline);
    v.text("SpPic3", 0, e.SpPic3, d.SpPic3, G::Immer, !Offline);
    // Audio
    v.wahr("Sprachausgabe", 0, e.Sprachausgabe, d.Sprachausgabe, G::Immer, !Offline);
    v.wahr("SpracheSpieler1", 0, e.SpracheSpieler1, d.SpracheSpieler1, G::Immer, !Offline);
    v.wahr("SimpleTexte", 0, e.SimpleTexte, d.SimpleTexte, G::Immer, !Offline);
    v.wahr("Geräusche", 0, e.Geraeusche, d.Geraeusche, G::Immer, !Offline);
    for (int s = 1; s <= 3; ++s) {
        v.text("Wav", s, e.Wav[s], d.Wav[s], G::Immer, !Offline);
        v.zahl("Kanal", s, e.Kanal[s], d.Kanal[s], 1, 3, G::Immer, !Offline);
        // 32 Bit; auch als vorzeichenbehaftete Zahl gespeichert lesbar.
        v.zahl("Volume", s, e.Volume[s], d.Volume[s], I32min, 0xFFFFFFFFLL, G::Immer, !Offline);
    }
    // Internet
    v.wahr("IPerfragen", 0, e.IPerfragen, d.IPerfragen, G::Immer, !Offline);
    v.wahr("AutoAdapter", 0, e.AutoAdapter, d.AutoAdapter, G::Immer, !Offline);
    v.text("FavAdapter", 0, e.FavAdapter, d.FavAdapter, G::Immer, !Offline);
    v.zahl("ServerPort", 0, e.ServerPort, d.ServerPort, 1, 65534, G::Immer, !Offline);
    v.zahl("Zugfrist", 0, e.Zugfrist, d.Zugfrist, 1, 86400, G::Immer, !Offline);
    v.text("ProxyServer", 0, e.ProxyServer, d.ProxyServer, G::Immer, !Offline);
    v.wahr("Win95", 0, e.Win95, d.Win95, G::Immer, !Offline);
    v.wahr("Bilder", 0, e.Bilder, d.Bilder, G::Immer, !Offline);
    v.wahr("NoPicAus", 0, e.NoPicAus, d.NoPicAus, G::Immer, !Offline);
    v.text("AlternativIP", 0, e.AlternativIP, d.AlternativIP, G::Immer, !Offline);
    v.text("IRCServer", 0, e.IRCServer, d.IRCServer, G::Immer, !Offline);
    v.zahl("IRCPort", 0, e.IRCPort, d.IRCPort, 1, 65535, G::Immer, !Offline);
    v.text("IRCFoyer", 0, e.IRCFoyer, d.IRCFoyer, G::Immer, !Offline);
    v.text("IRCTischliste", 0, e.IRCTischliste, d.IRCTischliste, G::Immer, !Offline);
    v.text("IRCTischPraefix", 0, e.IRCTischPraefix, d.IRCTischPraefix, G::Immer, !Offline);
    v.text("IRCPasswort", 0, e.IRCPasswort, d.IRCPasswort, G::Immer, !Offline);
    v.text("IRCAdministratoren", 0, e.IRCAdministratoren, d.IRCAdministratoren, G::Immer, !Offline);
    v.zahl("Chatfarbe", 0, e.Chatfarbe, d.Chatfarbe, 0, 0xFFFFFF, G::Chat, !Offline);
    v.wahr("ChatBold", 0, e.ChatBold, d.ChatBold, G::Chat, !Offline);
    v.wahr("ChatItalic", 0, e.ChatItalic, d.ChatItalic, G::Chat, !Offline);
    v.wahr("EigeneFarbe", 0, e.EigeneFarbe, d.EigeneFarbe, G::Chat, !Offline);
    v.zahl("chatsize", 0, e.ChatSize, d.ChatSize, 8, 12, G::Chat, !Offline);
    v.wahr("Chatbeep", 0, e.Chatbeep, d.Chatbeep, G::Chat, !Offline);
    v.wahr("SysBeep", 0, e.SysBeep, d.SysBeep, G::Chat, !Offline);
    v.wahr("SysMsgs", 0, e.SysMsgs, d.SysMsgs, G::Chat, !Offline);
    v.wahr("SysMSG", 0, e.SysMSG, d.SysMSG, G::Chat, !Offline);
    v.wahr("OnTop", 0, e.OnTop, d.OnTop, G::Chat, !Offline);
    v.wahr("Transparenz", 0, e.Transparenz, d.Transparenz, G::Chat, !Offline);
    v.zahl("ChatLeft", 0, e.ChatLeft, d.ChatLeft, -100000, 100000, G::Chat, !Offline);
    v.zahl("ChatTop", 0, e.ChatTop, d.ChatTop, -100000, 100000, G::Chat, !Offline);
    v.zahl("ChatWidth", 0, e.ChatWidth, d.ChatWidth, 0, 100000, G::Chat, !Offline);
    v.zahl("ChatHeight", 0, e.ChatHeight, d.ChatHeight, 0, 100000, G::Chat, !Offline);
}

// "Messenger" steht ohne "brix" im Speicher.
const QString MessengerSchluessel = QStringLiteral("Settings/Messenger");

void MessengerLesen(QSettings& s, Einstellungen& e, const Einstellungen& d) {
    QString t;
    bool b = false;
    e.Messenger = TextLesen(s, MessengerSchluessel, t) ? (WahrheitswertAusText(t, b) && b) : d.Messenger;
}

// Namen: bereinigt (SpielernameBereinigen); leer ergibt die Vorgabe.
void NamenBereinigen(Einstellungen& e, const Einstellungen& d) {
    for (int s = 1; s <= 3; ++s) {
        const std::string n = SpielernameBereinigen(e.Name[s]);
        e.Name[s] = n.empty() ? d.Name[s] : n;
        if (e.Wav[s].empty()) e.Wav[s] = d.Wav[s];
    }
}

// Ein Stimmordner einer anderen Installation wandert unter den Programmordner.
void StimmordnerVerlegen(Einstellungen& e, const std::string& programmordner) {
    for (int s = 1; s <= 3; ++s) {
        std::string w = e.Wav[s];
        if (w.rfind(programmordner, 0) == 0) continue;
        for (char& c : w)
            if (c == '\\') c = '/';
        const auto pos = w.find("/stimmen/");
        if (pos == std::string::npos) continue;
        e.Wav[s] = programmordner + w.substr(pos);
    }
}

}  // namespace

std::string SpielernameBereinigen(const std::string& name) {
    // Zeichen, nicht UTF-16-Einheiten: ein Zeichen außerhalb der Grundebene wird nie zerteilt.
    QString n;
    int zeichen = 0;
    for (const char32_t c : QString::fromStdString(name).toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control) continue;
        if (zeichen++ == NameLaenge) break;
        n += QString::fromUcs4(&c, 1);
    }
    // Erst kürzen, dann trimmen: sonst bliebe ein Leerzeichen an der Schnittstelle stehen.
    return n.trimmed().toStdString();
}

Einstellungen Einstellungen::Vorgaben(const Startumgebung& u) {
    Einstellungen e;
    e.PartiePfad = u.Programmordner;
    const char* namen[] = {"Spieler1", "Computer1", "Computer2"};
    const bool maennlich[] = {true, false, true};
    const char* stimmen[] = {"/stimmen/maennlich2", "/stimmen/weiblich", "/stimmen/maennlich"};
    const int kanal[] = {3, 1, 2};
    for (int s = 1; s <= 3; ++s) {
        e.Name[s] = namen[s - 1];
        e.Maennlich[s] = maennlich[s - 1];
        e.Reizen[s] = true;
        e.Mutig[s] = true;
        e.Wav[s] = u.Programmordner + stimmen[s - 1];
        e.Kanal[s] = kanal[s - 1];
        e.Volume[s] = u.Lautstaerke;
    }
    return e;
}

Einstellungen EinstellungenLesen(QSettings& s, const Startumgebung& u) {
    const Einstellungen d = Einstellungen::Vorgaben(u);
    Einstellungen e = d;
    Leser l{s};
    AlleBesuchen(e, d, l);
    MessengerLesen(s, e, d);
    NamenBereinigen(e, d);

    e.HandVerlorenDoppelt = true;  // erst die Offline-Regeln oder der Dialog ändern es
    for (int i = 1; i <= 3; ++i) e.Mutig[i] = true;
    if (!u.Soundgeraet) {
        e.Sprachausgabe = false;
        e.Geraeusche = false;
        e.SpracheSpieler1 = false;
    }
    e.BGColor = Einstellungen{}.BGColor;
    StimmordnerVerlegen(e, u.Programmordner);
    return e;
}

void OfflineRegelnLesen(QSettings& s, Einstellungen& e) {
    const Einstellungen d = Einstellungen::Vorgaben();
    Leser l{s, true};
    AlleBesuchen(e, d, l);
    e.HandVerlorenDoppelt = !e.HandDoppelt;
    for (int i = 1; i <= 3; ++i) e.Mutig[i] = e.Reizen[i];
}

void EinstellungenSchreiben(QSettings& s, const Einstellungen& e, int rolle, int spielmodus) {
    Einstellungen w = e;
    w.HandDoppelt = !e.HandVerlorenDoppelt;
    for (int i = 1; i <= 3; ++i) {
        // Als 15 Zeichen breites Feld, mit Leerzeichen aufgefüllt.
        QString n = QString::fromStdString(SpielernameBereinigen(w.Name[i]));
        w.Name[i] = n.leftJustified(NameLaenge, QLatin1Char(' ')).toStdString();
    }
    Schreiber sch{s, rolle == 0, spielmodus != 3 && spielmodus != 4};
    AlleBesuchen(static_cast<const Einstellungen&>(w), e, sch);
    s.setValue(MessengerSchluessel, e.Messenger ? QStringLiteral("True") : QStringLiteral("False"));
}

void ChatstilSchreiben(QSettings& s, const Einstellungen& e) {
    Schreiber sch{s};
    sch.chat = true;
    AlleBesuchen(e, e, sch);
}

std::unique_ptr<QSettings> EinstellungsspeicherOeffnen() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brix-Skat"),
                         QStringLiteral("Brix-Skat"));
}

void EinstellungenAufTisch(const Einstellungen& e, Tisch& t) {
    t.HandVerlorenDoppelt = e.HandVerlorenDoppelt;
    t.KontraReErlaubt = e.KontraRe;
    t.Bockrunden = e.Bockrunden;
    t.BockOption = e.BockOption;
    NamenSetzen(t, e.Kartensatz);
    for (int s = 1; s <= 3; ++s) {
        t.Spieler[s].Name = e.Name[s];
        t.Spieler[s].Maennlich = e.Maennlich[s];
    }
    t.Partie.Runden = e.AbrNRunden;
    t.Partie.Punktgrenze = e.PartieEnde;
    t.Partie.ZufallGeber = e.ZufallVorhand;
    t.Partie.ErsterGeber = e.ErsterGeber;
}

}  // namespace brix
