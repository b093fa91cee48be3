// Die Tischverbindung auf Qt Network: der Gastgeber hört auf dem Datenport P
// und dem Chatport P + 1 und nimmt bis zu zwei Gäste an (Plätze 2 und 3); ein
// Gast verbindet sich mit beiden Ports. Alles läuft auf dem einen Faden über
// die Ereignisschleife; wo der Ablauf wartet, wartet er mit der Wartehilfe.
//
// Der Gastgeber ist die Instanz, die entscheidet: jede Karte, jedes Gebot,
// jede Skat- und Spielansage eines Gastes wird geprüft (am Zug, in der Hand,
// bedient, gültiger Reizwert ...). Was nicht passt, wird abgelehnt und nicht
// angewandt; nach wiederholten Verstößen übernimmt der Computerspieler den Platz.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Tisch.h"
#include "kontext/Anbindungen.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Tischnachrichten.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace brix {

class Spielablauf;

// So viele abgelehnte Züge verträgt ein Gast; danach spielt der Computer für ihn.
inline constexpr int HoechsteVerstoesse = 3;
// Namen am Tisch haben höchstens so viele Zeichen.
inline constexpr int NameLaengeNetz = 15;
// Keep-alive: ein Ping nach 30 Sekunden Stille, nach zwei unbeantworteten ist die Verbindung tot.
// Lebenszeichen ist nur eine vollständige, gültige Zeile, keine einzelnen Bytes.
inline constexpr std::int64_t PingAbstand = 30000;
// So lange hat eine neue Verbindung Zeit, sich ganz anzumelden ("MITSPIELEN" und
// "NAME"); erst dann hält sie einen Platz. Während der Gastgeber über die Annahme
// entscheidet, läuft die Frist nicht.
inline constexpr std::int64_t AnmeldeFrist = 10000;
// Vorgabe der Zugfrist eines entfernten Sitzes (Einstellung "brixZugfrist", Sekunden).
inline constexpr std::int64_t ZugfristVorgabe = 180000;
// In den letzten so vielen Millisekunden der Zugfrist sehen die anderen einen Countdown.
inline constexpr std::int64_t ZugfristCountdown = 30000;
// Die Antwort an einen Gast, der keinen Platz mehr bekommt.
inline constexpr const char* TischVollText = "Der Tisch ist schon voll besetzt.";

// Die gebuchte Zeile eines Spiels in der Sitzfolge des Gastgebers, damit alle
// Programme am Tisch dieselben Zeilen schreiben ("Spiel N: Name Spiel Wert | ...").
std::string GebuchteZeile(const Tisch& t, int eigener);

// Die Regeln, die am Tisch gelten (der Gastgeber beim Start, ein Gast mit "GEBER").
void OnlineRegelnAnwenden(Tisch& t, bool funSkat);

class Tischverbindung final : public QObject, public Tischanbindung, public Fernsitze {
    Q_OBJECT
public:
    // protokoll nimmt Zeilen für das Protokoll des Programms (Ablehnungen, Verbindungen).
    Tischverbindung(Tisch& t, Wartehilfe& w, Zufall& z, std::function<void(const std::string&)> protokoll);
    ~Tischverbindung() override;

    // Stirbt der Gastgeber, übernimmt der Ersatzserver den Tisch und der andere Gast
    // meldet sich dort wieder an. Ausgeschaltet (brix-skat-cli tisch --ohne-ersatzserver)
    // spielt jedes verbliebene Programm die Serie allein mit Computerspielern zu Ende.
    bool ErsatzserverUebernahme = true;

    // Gastgeber: so lange darf ein entfernter Sitz für einen Zug (oder eine
    // Bereitmeldung) brauchen, auf den der Tisch wartet; danach gilt er als verloren
    // und der Computer übernimmt ihn. 0: ohne Frist.
    std::int64_t ZugfristMs = ZugfristVorgabe;
    // Der Countdown der Zugfrist für die Statuszeile: sitz (lokal) hat noch sekunden
    // Sekunden, dann übernimmt der Computer; text ist die Meldung ("Name: noch 12 s"),
    // leer, wenn der Countdown vorbei ist.
    std::function<void(int sitz, int sekunden, const std::string& text)> Zugfrist;

    // Für "AUFGABE", "GESCHENKT", "AUFGELEGT", "RESTWEG" entfernter Sitze.
    Spielablauf* Ablauf = nullptr;
    std::string Programmversion;  // Vorgabe: die Version dieses Baus

    // Gastgeber: hört auf port (Daten) und port + 1 (Chat); false mit Fehlertext.
    bool Eroeffnen(std::uint16_t port, std::string& fehler);
    // Gastgeber: wartet, bis anzahl Gäste angemeldet sind (false: Programmende).
    bool AufGaesteWarten(int anzahl);
    int AngemeldeteGaeste() const;

    // Gast: verbindet Daten- und Chatport und meldet sich an; wartet höchstens
    // fristMs auf die Verbindung und dann auf die Annahme. false mit Fehlertext.
    bool Mitspielen(const QString& adresse, std::uint16_t port, std::int64_t fristMs, std::string& fehler);

    // Trennt alle Verbindungen; die Plätze 2 und 3 werden Computersitze.
    void AlleVerbindungenTrennen();

    // Tischanbindung
    void Gleichlauf(const std::string& punkt) override;
    void Senden(const std::string& befehl, const std::string& wert) override;
    bool VerteilungEmpfangen() override;
    bool TischAufbauen() override;
    // Kontra, Re oder ein Spielende des verlorenen Gastgebers, die hier warteten, gelten jetzt.
    void Nachholen() override;

    // Fernsitze
    bool SkatAufnehmen(int sitz) override;
    std::array<int, 2> Gedrueckt(int sitz) override;
    TaufeAntwort Ansage(int sitz) override;

    // --- Anbindung an die Fenster (Annahme, Chat, Abmelden) ---
    // Gastgeber: fragt, ob ein Spieler mitspielen darf. Ohne Rückruf wird jeder
    // angenommen; mit Rückruf wartet seine Anmeldung auf MitspielerEntscheiden.
    std::function<void(int platz, const std::string& name)> NeuerMitspieler;
    void MitspielerEntscheiden(int platz, bool annehmen);
    // Ignorierliste: "/" und je Name name + "/"; diese Spieler werden ohne Frage abgelehnt.
    std::string Ignorierliste = "/";
    // Jede empfangene Chatzeile (ohne Ping/Pong).
    std::function<void(const std::string&)> ChatEmpfangen;
    // Eine Chatzeile an alle anderen Programme am Tisch.
    void ChatSenden(const std::string& zeile);
    // Gastgeber: meldet einen Gast ab (Chatzeile an ihn, dann wie eine verlorene Verbindung).
    void SpielerAbmelden(int platz);
    // Angenommene, verbundene Gäste (Gastgeber) bzw. die Verbindung zum Gastgeber (Gast).
    bool HatVerbindungen() const;
    // Gastgeber: auf diesem Platz (2, 3) sitzt ein angemeldeter, verbundener Mensch.
    bool MenschAufPlatz(int platz) const;
    // Am Tisch (Gastgeber oder Gast): auf diesem Platz (2, 3) sitzt ein Mensch.
    bool MenschAmTisch(int platz) const;
    // Den Tisch verlassen: alle Verbindungen trennen, nicht mehr hören, offline weiter.
    void TischSchliessen();

    // Eine empfangene Datenzeile (ohne "\r\n") wie von platz (Gastgeber: 2, 3;
    // Gast: 1) behandeln, ohne Leitung: der Empfang ohne Socket (etwa für einen
    // Fuzzer). false: die Zeile kam zu früh und bliebe beim Empfang stehen.
    bool ZeileBehandeln(int platz, std::string_view zeile);

    // Zahl der abgelehnten Nachrichten (für Tests und das Protokoll).
    int Abgelehnt() const { return abgelehnt_; }
    // Der eigene Sitz in der Zählung des Gastgebers (Gastgeber: 1).
    int EigenerSitz() const { return eigener_; }
    // Der eigene Sitz in der Zählung des Gastgebers, der einen an den Tisch nahm
    // (Gastgeber: 1). Sie bleibt nach einer Übernahme durch den Ersatzserver, so
    // dass die Spalten des Spielzettels ihren Platz behalten.
    int SitzBeimEintritt() const { return sitzBeimEintritt_; }
    // Gast: der lokale Sitz des Ersatzservers (0: keiner) und ob er es selbst ist.
    int ErsatzServer() const { return ersatzServer_; }
    bool BinErsatzServer() const { return binErsatzServer_; }
    // Gastgeber: der Tisch spielt mit Kontra/Re und Bock (vor dem Eröffnen setzen).
    void FunSkatSetzen(bool an) { funSkat_ = an; }
    // Gast: der Gastgeber hat eine andere Programmversion; die Verbindung ist
    // getrennt, text ist die Meldung für den Anwender.
    std::function<void(const std::string& text)> Versionsfehler;
    // So viele Mitspieler haben gemeldet, dass sie das laufende Spiel beendet haben ("TSPBEREIT").
    int BereitZahl() const { return bereitZahl_; }
    // Nach dem Verlust des Gastgebers: der Text des Fensters "Wiederanmeldung..."
    // (leer: das Fenster schließt). WiederanmeldungAbbrechen gibt das Warten auf.
    std::function<void(const std::string& text)> Wiederanmeldung;
    void WiederanmeldungAbbrechen() { wiederanmeldungAbbruch_ = true; }
    // Am Tisch hat sich etwas geändert, das die Fenster zeigen: eröffnet,
    // betreten, verlassen, geschlossen, ein Mitspieler an- oder abgemeldet oder
    // verloren, eine Nachricht behandelt. Die Fenster frischen damit ihre
    // Tischanzeigen auf (ohne Zeitgeber).
    std::function<void()> TischGeaendert;
    // Teilt der lokale Sitz seine Adresse mit einem anderen Sitz ("BRIXMYIP")?
    bool GleichesNetz(int sitz) const { return sitz >= 1 && sitz <= 3 && gleichesNetz_[static_cast<std::size_t>(sitz)]; }
    // Gastgeber: jeder Platz eines Menschen oder Neuzugangs, dessen Datenverbindung
    // nicht mehr steht, gilt als verloren (der Computer übernimmt ihn), auch wenn
    // weder das Schließen noch der Keep-alive es schon gemeldet hat. Liefert, wie
    // viele Plätze es waren.
    int GetrennteGaestePruefen();
    // Gastgeber: die Adressen der Sitze erneut vergleichen und allen sagen ("BRIXMYIP").
    void AdressenErneutMelden();

private:
    struct Platz {
        QTcpSocket* Daten = nullptr;
        QTcpSocket* Chat = nullptr;
        Zeilenpuffer DatenPuffer, ChatPuffer;
        bool Neuzugang = false;
        bool Angenommen = false;  // Gastgeber: hat "MITSPIELEN" geschickt und wurde angenommen
        bool Angemeldet = false;  // Gastgeber: hat seinen Namen genannt
        std::string Name;         // Gastgeber: der Name, unter dem er mitspielen wird
        bool Bereit = false, BereitReizen = false, BereitSkattausch = false;
        int Verstoesse = 0;
        std::int64_t PingFrist = 0;
        int PingVerpasst = 0;
        bool PingAktiv = false;
        bool Wiederangemeldet = false;  // nach dem Verlust des Gastgebers wieder da
        // Wieder angemeldet: so weit war er im unterbrochenen Spiel ("NACHTRAGENDE", siehe
        // Stufe()); -1: unbekannt oder ein anderes Spiel.
        int Stufe = -1;
        int Entscheidung = 0;  // Annahme: 0 offen, 1 ja, -1 nein
        bool FrageOffen = false;
        std::int64_t Seit = 0;          // Gastgeber: seit wann die Datenverbindung steht
        std::int64_t AnmeldenBis = 0;   // Gastgeber: bis dahin muss die Anmeldung vollständig sein
        std::int64_t WartetSeit = 0;    // Gastgeber: seit wann der Tisch auf diesen Platz wartet (0: nicht)
        int Countdown = 0;              // Gastgeber: zuletzt gezeigte Sekunden der Zugfrist (0: keiner)
    };
    enum class Ausgang { Erledigt, Spaeter };

    bool Gastgeber() const { return t_.Rolle == 1; }
    bool DatenVerbunden(int platz) const;
    void Verbinden(QTcpSocket* s, int platz, bool daten);
    void NeueDatenverbindung();
    void NeueChatverbindung();
    void DatenLesen(int platz);
    void ChatLesen(int platz);
    void Abarbeiten(int platz);
    Ausgang BeimGastgeber(int platz, const Nachricht& n);
    Ausgang BeimGast(const Nachricht& n);
    Ausgang KarteVomGast(int platz, const std::string& p);
    Ausgang ReizVomGast(int platz, const Nachricht& n);
    Ausgang AnsageVomGast(int platz, const Nachricht& n);
    Ausgang KontraReVomGast(int platz, const Nachricht& n);
    void Ablehnen(int platz, const std::string& grund);
    void AnPlatz(int platz, const std::string& befehl, const std::string& p);
    void AnAlle(const std::string& befehl, const std::string& p, int ausser, bool mitNeuzugang);
    void ChatAn(int platz, const std::string& zeile);
    void VerbindungVerloren(int platz);
    void PlatzFreigeben(int platz);
    // Verlassene Plätze heißen ab dem nächsten Spiel "Computer1"/"Computer2".
    void ComputernamenSetzen();
    // Gastgeber: sagt allen Gästen, wer Ersatzserver ist (Sitzziffer und Adresse).
    void ErsatzMelden();
    void KeepAlive();
    // Gastgeber: Anmeldefrist und Zugfrist der Plätze prüfen (mit dem Keep-alive).
    void FristenPruefen(std::int64_t jetzt);
    // Gastgeber: wartet der Ablauf gerade auf einen Zug oder eine Bereitmeldung von platz?
    bool WartetAufPlatz(int platz) const;
    void CountdownZeigen(int sitz, int sekunden);
    // Gastgeber: eine Verbindung ohne freien Platz bekommt "TISCHVOLL" und wird getrennt.
    void TischVollMelden(QTcpSocket* s);
    // Gast: die Anmeldung ist vollständig (der Gastgeber hat "NAME" mit den Namen beantwortet).
    bool angemeldet_ = false;
    bool namenDa_ = false;  // Gast: die Namen der anderen sind da, "BRIXMYIP" steht noch aus
    // Gast: vor dem ersten Spiel angemeldete Mitspieler (lokaler Sitz), die noch nicht
    // mitspielen; stirbt der Gastgeber, gehören sie zur Übernahme wie Mitspieler.
    std::array<bool, 4> mitspielerAngemeldet_{};
    // Gastgeber: worauf der Ablauf gerade wartet (Bereitmeldungen, Entscheidungen eines Alleinspielers).
    bool Platz::*wartetBereit_ = nullptr;
    int wartetEntscheidung_ = 0;
    void SignaleZuruecksetzen();
    int Lokal(int gastgeberSitz) const { return LokalerSitz(gastgeberSitz, eigener_); }
    int AufLeitung(int lokal) const { return GastgeberSitz(lokal, eigener_); }
    void Protokoll(const std::string& zeile) const {
        if (protokoll_) protokoll_(zeile);
    }
    void Geaendert() {
        if (TischGeaendert) TischGeaendert();
    }

    Tisch& t_;
    Wartehilfe& w_;
    Zufall& z_;
    std::function<void(const std::string&)> protokoll_;
    QTcpServer* datenServer_ = nullptr;
    QTcpServer* chatServer_ = nullptr;
    QTimer* nachholen_ = nullptr;   // zurückgestellte Züge erneut prüfen
    QTimer* keepAlive_ = nullptr;
    std::array<Platz, 4> plaetze_{};  // Gastgeber: 2, 3; Gast: 1 = der Gastgeber
    int eigener_ = 1;                  // eigener Gastgeber-Sitz (Gast: 2 oder 3)
    int sitzBeimEintritt_ = 1;         // derselbe bei der Annahme am Tisch
    int abgelehnt_ = 0;
    bool funSkat_ = false;
    // Ersatzserver: beim Gastgeber der Platz, beim Gast der lokale Sitz (0: keiner).
    int ersatz_ = 0;
    int ersatzServer_ = 0;
    std::string ersatzServerIP_;
    bool binErsatzServer_ = false;

    // Gast: was vom Gastgeber kam.
    bool angenommen_ = false, abgewiesen_ = false;
    std::string meldung_;  // warum die Anmeldung scheiterte
    bool signalServerBereit_ = false, signalReizbeginn_ = false, signalServerBereitReizen_ = false,
         signalServerBereitSkattausch_ = false, signalGeber_ = false;
    std::optional<Verteilung> verteilung_;
    int vorhand_ = 0, geber_ = 0, lfdSpiel_ = 0;
    std::string erstergeber_;

    // Entscheidungen eines entfernten Alleinspielers (beide Rollen).
    bool signalSkatEntscheidung_ = false, signalSkat_ = false, signalAnsage_ = false;
    bool skatAufnehmen_ = false;
    std::array<int, 2> skat_{};
    TaufeAntwort ansage_{};

    // Verlust des Gastgebers: der Ersatzserver öffnet den Tisch auf dem Port des
    // Tisches, der andere Gast meldet sich dort wieder an.
    std::uint16_t port_ = 0;       // Datenport des Tisches (Chat: port_ + 1)
    int wiederanmeldung_ = 0;      // Ersatzserver: Platz, dessen Wiederanmeldung erwartet wird
    bool wiederDa_ = false;        // "~BINWIEDERDA~" ist angekommen
    bool positionenDa_ = false;    // Gast: "POSITIONEN" vom neuen Gastgeber
    std::string wartetAuf_;        // Gast: die Bereitmeldung, auf deren Antwort der Ablauf wartet
    bool durchReizen_ = false, durchSkattausch_ = false;
    bool wiederanmeldungAbbruch_ = false;  // dieses Spiel schon so weit
    bool verteilt_ = false;  // die Karten dieses Spiels sind hier (gegeben oder empfangen)
    // So weit ist dieses Programm im laufenden Spiel: 0 ohne Karten, 1 gegeben,
    // 2 nach dem Zeichen zum Reizen, 3 nach dem Zeichen zu Skat und Ansage.
    int Stufe() const { return durchSkattausch_ ? 3 : durchReizen_ ? 2 : verteilt_ ? 1 : 0; }
    // Die Karten des laufenden Spiels, wie sie gegeben wurden, als Zeilen
    // ("VERTEILUNG", "VORHANDSTICH1", "ERSTERGEBER", "LFDSPIEL", "GEBER") in der Sitzzählung auf der Leitung.
    std::vector<std::pair<std::string, std::string>> VerteilungZeilen(bool wieGegeben);
    // Gastgeber nach einer Übernahme: die Zeichen zum Reizen bzw. zu Skat und Ansage an
    // alle, die noch nicht so weit sind, nachdem alle bereit sind.
    void ZeichenGeben(bool Platz::*bereit, int stufe, const std::string& befehl);
    bool inWiederherstellung_ = false;  // Gast: verbindet sich gerade mit dem Ersatzserver
    bool Hoeren(std::uint16_t port, std::string& fehler);
    bool AufErsatzServerWarten(int andere);
    bool MitErsatzServerVerbinden();
    // Ein gemerkter Zug: Spielnummer, Befehl und Wert wie auf der Leitung (eigene
    // Züge ohne Sitzziffer).
    struct GemerkterZug {
        int Spiel = 0;
        std::string Befehl, Wert;
        int Sitz = 0;  // beim Nachholen: der lokale Sitz, der den Zug machte
    };
    // Die eigenen Züge dieses und des letzten Spiels, damit nach einer Wiederanmeldung
    // nachgeschickt werden kann, was mit dem alten Gastgeber unterging.
    std::vector<GemerkterZug> eigeneZuege_;
    void ZugSenden(const std::string& befehl, const std::string& wert);
    // Die eigenen Züge des Spiels, in dem das andere Programm steht (nachtragSpiel_).
    void EigeneZuegeNachsenden();
    int nachtragSpiel_ = 0;  // Spielnummer aus dem "NACHTRAGENDE" des anderen Programms
    // Was dieses Programm vom verlorenen Sitz (lokal) und von der Ansage des
    // laufenden Spiels weiß, als "NACHTRAG", zuletzt "NACHTRAGENDE".
    void NachtragSenden(int verloren);
    // Ein "NACHTRAG" oder "NACHTRAGENDE" vom anderen Programm (Gastgeber: platz; Gast: 1).
    void NachtragAnwenden(int platz, const std::string& w);
    int verloren_ = 0;          // lokaler Sitz des verlorenen Gastgebers (0: keiner)
    // Gast: Aufgabe, Auflegen, Rest und Schenken des laufenden Spiels, wie sie vom
    // Gastgeber kamen; stirbt er, gibt "NACHTRAG" sie an das andere Programm weiter.
    std::vector<GemerkterZug> gehoerteAbkuerzungen_;
    // Kontra, Re oder ein Spielende, die hier zu früh ankamen (vom verlorenen Sitz, oder
    // während der Wiederanmeldung): sie gelten, sobald dieses Programm so weit ist (Nachholen).
    std::vector<GemerkterZug> nachzuholen_;
    // Kontra, Re, Aufgabe, Auflegen, Rest oder Schenken von z.Sitz (Wert wie auf der
    // Leitung): gilt gleich, wenn dieses Programm so weit ist, sonst wird er gemerkt.
    void ZugNachholen(const GemerkterZug& z);
    // Aufgeben, Auflegen, den Rest abgeben und Schenken gelten an derselben Stelle des
    // Spiels wie beim Absender: wenn sitz am Zug ist, Auflegen und Rest als Ausspieler
    // eines leeren Stichs. Ein Programm, das noch nicht so weit ist, wartet damit,
    // sonst rechneten die Programme die Computersitze danach verschieden.
    bool AbkuerzungJetzt(const std::string& befehl, int sitz) const;
    // Aufgeben, Auflegen (sitz legt auf), den Rest abgeben oder Schenken im Ablauf.
    void AbkuerzungAnwenden(const std::string& befehl, int sitz);
    bool nachtragEnde_ = false;  // "NACHTRAGENDE" ist angekommen
    // Gast: die nachgeschickten Züge des neuen Gastgebers sind alle da (ein "NACHTRAG"
    // mit "ZUEGEENDE"); erst dann geht das Spiel weiter, damit keiner davon in ein neues Spiel gerät.
    bool zuegeEnde_ = false;
    // Wartet, bis die Bedingung gilt, höchstens ms Millisekunden.
    bool WartenHoechstens(std::int64_t ms, const std::function<bool()>& bedingung);

    int bereitZahl_ = 0;
    std::array<bool, 4> gleichesNetz_{};
    bool signalSpieltWeiter_ = false;
    // Gastgeber: vergleicht die Adressen der Sitze und sagt es allen ("BRIXMYIP").
    void AdressenMelden();
};

}  // namespace brix
