/*
 * Builds the reconnect dialog and hooks it to the connection's Wiederanmeldung callback. An empty
 * text hides the dialog. Any other text creates the dialog on first use, sets the label, resizes
 * it and brings it to the front.
 */
#include "ui/Wiederanmeldung.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "net/Tischverbindung.h"

namespace brix {

Wiederanmeldefenster::Wiederanmeldefenster(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("formWiederanmeldung"));
    setWindowTitle(QStringLiteral("Wiederanmeldung..."));
    // Anwendungsmodal, aber ohne eigene Ereignisschleife: das Spiel läuft weiter,
    // nur die Eingaben an Tisch und Dialogen ruhen.
    setWindowModality(Qt::ApplicationModal);
    labText = new QLabel(this);
    labText->setObjectName(QStringLiteral("labText"));
    labText->setMinimumWidth(320);
    labText->setWordWrap(true);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdAbbrechen);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(labText);
    ganz->addLayout(knoepfe);
    // Min and max size follow the layout, so adjustSize can shrink the window again when the text
    // gets shorter.
    ganz->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

void WiederanmeldungVerbinden(QWidget* eltern, Tischverbindung& netz) {
    // Every copy of the callback shares this one slot. QPointer turns null if the window is
    // deleted, so the next text builds a new one.
    auto fenster = std::make_shared<QPointer<Wiederanmeldefenster>>();
    netz.Wiederanmeldung = [eltern, &netz, fenster](const std::string& text) {
        if (text.empty()) {
            if (*fenster) (*fenster)->hide();
            return;
        }
        if (!*fenster) {
            *fenster = new Wiederanmeldefenster(eltern);
            // The window is the connection's context object, so the click handler is dropped
            // together with the window.
            QObject::connect((*fenster)->cmdAbbrechen, &QPushButton::clicked, *fenster, [&netz, fenster] {
                netz.WiederanmeldungAbbrechen();
            });
        }
        (*fenster)->labText->setText(QString::fromStdString(text));
        (*fenster)->adjustSize();
        (*fenster)->show();
        (*fenster)->raise();
    };
}

}  // namespace brix
