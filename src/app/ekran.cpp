// SPDX-License-Identifier: MIT
#include "app/ekran.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kadrel {

namespace {

// What Qt says while it connects to the display; shown only once it has connected.
std::vector<QString> zatrzymane;

// Can be called from inside the QApplication constructor, through ZatrzymajKomunikat. _Exit leaves
// at once, without running exit handlers or static destructors over a half-built application, and
// the messages held back are dropped.
[[noreturn]] void BrakEkranu()
{
    std::fputs((KomunikatBrakuEkranu() + u'\n').toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

// A fatal message must not return from here, because Qt aborts the process after its handler does.
// The others are kept in order, with their category in front unless it is the default one: "x"
// from qt.qpa.xcb becomes "qt.qpa.xcb: x".
void ZatrzymajKomunikat(QtMsgType rodzaj, const QMessageLogContext& kontekst, const QString& tekst)
{
    if (rodzaj == QtFatalMsg)
        BrakEkranu();
    const QString kategoria = QString::fromLatin1(kontekst.category ? kontekst.category : "default");
    zatrzymane.push_back(kategoria == QLatin1String("default") ? tekst : kategoria + QStringLiteral(": ") + tekst);
}

// Tells only that a display is named, not that it answers: a DISPLAY that leads nowhere passes
// here and ends later in ZatrzymajKomunikat. QT_QPA_PLATFORM counts too, so a platform without a
// screen, such as offscreen, can be chosen. An empty variable counts as unset.
bool JestEkran()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

QString KomunikatBrakuEkranu()
{
    return QStringLiteral("kadrel: program potrzebuje pulpitu graficznego (ekranu), a nie można się z żadnym połączyć "
                          "(zmienne DISPLAY i WAYLAND_DISPLAY).\n"
                          "Bez okien galerię tworzy polecenie kadrel-cli, np.: kadrel-cli --cel ~/galerie ~/Zdjęcia\n"
                          "(opis opcji: kadrel-cli --help albo man kadrel-cli).");
}

// argc is taken by reference because QApplication keeps that reference: the caller's variable must
// live as long as the application.
std::unique_ptr<QApplication> AplikacjaNaEkranie(int& argc, char** argv)
{
    if (!JestEkran())
        BrakEkranu();
    const QtMessageHandler poprzedni = qInstallMessageHandler(ZatrzymajKomunikat);
    auto aplikacja = std::make_unique<QApplication>(argc, argv);
    // Put back before the held messages are printed, so whatever Qt says from now on goes its
    // usual way. If the constructor ends in a fatal message, this line is never reached.
    qInstallMessageHandler(poprzedni);
    for (const QString& tekst : std::exchange(zatrzymane, {}))
        std::fputs((tekst + u'\n').toLocal8Bit().constData(), stderr);
    return aplikacja;
}

} // namespace kadrel
