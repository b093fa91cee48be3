// Der Kommentardialog vor dem Speichern einer Partie ("Brix-Skat
// Spieldokumentation"): die Bitte, Partien mit taktischen Fehlern des
// Computerspielers einzuschicken, und ein mehrzeiliges Feld für den Kommentar
// (höchstens 219 Zeichen). "&Weiter" übernimmt den Kommentar und führt zur
// Dateiwahl, "&Abbrechen" bricht das Speichern ab.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

namespace brix {

class BrixButton;

class Kommentardialog : public QDialog {
    Q_OBJECT

public:
    explicit Kommentardialog(QWidget* eltern = nullptr);

    // Der eingegebene Kommentar (höchstens 219 Zeichen).
    QString Kommentar() const;

    QLabel* labBitte = nullptr;
    QLabel* labKommentar = nullptr;
    QPlainTextEdit* txtKommentar = nullptr;
    BrixButton* cmdWeiter = nullptr;
    BrixButton* cmdAbbrechen = nullptr;

private:
    void Begrenzen();
};

}  // namespace brix
