// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kadrel {

struct Wynik {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

// kadrel-cli as a child process whose home, record and lock live in the test's own folder dom.
QProcessEnvironment Srodowisko(const QString& dom);
Wynik Uruchom(const QStringList& argumenty, const QString& dom, const QString& program = QStringLiteral(KADREL_CLI));
// kadrel-cli started in the folder katalogRoboczy; przygotuj runs in the child before the program,
// to change what it inherits (its standard output). With SIGPIPE ignored as some shells and
// services leave it: set by a shell's trap, since QProcess of Qt 6.6 and later gives the child
// SIGPIPE's default back after przygotuj has run.
enum class Sigpipe { Domyslny, Zignorowany };
Wynik UruchomW(const QString& katalogRoboczy, const QStringList& argumenty, const QString& dom,
               const std::function<void()>& przygotuj = {}, Sigpipe sigpipe = Sigpipe::Domyslny);
std::unique_ptr<QProcess> Rozpocznij(const QStringList& argumenty, const QString& dom);

} // namespace kadrel
