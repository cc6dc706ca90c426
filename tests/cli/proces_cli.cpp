// SPDX-License-Identifier: MIT
#include "proces_cli.h"

namespace kadrel {

// Starts kadrel-cli, or another program that wraps it, as a child process with its home and cache
// moved into a test's folder. Uruchom and UruchomW wait for the end and return the exit code and
// both streams through Zaczekaj, while Rozpocznij hands over the running process for the test to
// steer.
QProcessEnvironment Srodowisko(const QString& dom)
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("HOME"), dom);
    srodowisko.insert(QStringLiteral("XDG_CACHE_HOME"), dom + QStringLiteral("/pamiec"));
    return srodowisko;
}

namespace {

Wynik Zaczekaj(QProcess& proces)
{
    // After 60 seconds the result is the default one with code -1; the caller's QProcess then
    // kills the child as it is destroyed.
    if (!proces.waitForFinished(60000))
        return {};
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromUtf8(proces.readAllStandardOutput()), QString::fromUtf8(proces.readAllStandardError())};
}

} // namespace

Wynik Uruchom(const QStringList& argumenty, const QString& dom, const QString& program)
{
    QProcess proces;
    proces.setProcessEnvironment(Srodowisko(dom));
    proces.start(program, argumenty);
    return Zaczekaj(proces);
}

Wynik UruchomW(const QString& katalogRoboczy, const QStringList& argumenty, const QString& dom,
               const std::function<void()>& przygotuj, Sigpipe sigpipe)
{
    QProcess proces;
    proces.setProcessEnvironment(Srodowisko(dom));
    proces.setWorkingDirectory(katalogRoboczy);
    if (przygotuj)
        proces.setChildProcessModifier(przygotuj);
    // An ignored signal stays ignored across exec, so the trap reaches the program. The shell
    // takes the program as $0 and passes the rest on unchanged through "$@".
    if (sigpipe == Sigpipe::Zignorowany)
        proces.start(QStringLiteral("/bin/sh"),
                     QStringList{QStringLiteral("-c"), QStringLiteral("trap '' PIPE; exec \"$0\" \"$@\""), QStringLiteral(KADREL_CLI)}
                         + argumenty);
    else
        proces.start(QStringLiteral(KADREL_CLI), argumenty);
    return Zaczekaj(proces);
}

std::unique_ptr<QProcess> Rozpocznij(const QStringList& argumenty, const QString& dom)
{
    auto proces = std::make_unique<QProcess>();
    proces->setProcessEnvironment(Srodowisko(dom));
    proces->start(QStringLiteral(KADREL_CLI), argumenty);
    return proces;
}

} // namespace kadrel
