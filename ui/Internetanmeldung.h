// "Im Internet spielen": der Nickname, die Regeln der Lobby und die Anmeldung.
// Der Name wird beim Tippen und beim Druck auf "&Weiter" geprüft; die
// Anmeldung selbst (Verbinden, Anmelden, Foyer) läuft über den Rückruf
// Anmelden, während der Dialog offen bleibt und den Stand zeigt. "&Abbrechen"
// bricht eine laufende Anmeldung ab, sonst schließt es den Dialog.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brix {

class InternetAnmeldedialog : public QDialog {
    Q_OBJECT
public:
    InternetAnmeldedialog(const QString& nickname, bool funSkat, QWidget* eltern = nullptr);

    // Meldet mit dem geprüften Namen an; false mit der Meldung an den Anwender.
    std::function<bool(const QString& nick, bool funSkat, QString& fehler)> Anmelden;
    // Bricht die laufende Anmeldung ab.
    std::function<void()> AnmeldungAbbrechen;

    QString Nickname() const;
    bool FunSkat() const;
    void StatusSetzen(const QString& text);

    QLineEdit* txtNick;
    QRadioButton* optRangliste;
    QRadioButton* optFun;
    QCheckBox* chkTurnier;
    QCheckBox* chkWerten;
    QLabel* lblStatus;
    QPushButton* cmdWeiter;
    QPushButton* cmdAbbrechen;

private:
    void Weiter();
    void Getippt(const QString& text);
    QString vorher_;
    bool laeuft_ = false;
};

}  // namespace brix
