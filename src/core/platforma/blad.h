// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace kadrel {

// The one error type of the core: it carries the text the user is shown.
class Blad : public std::exception {
public:
    explicit Blad(QString komunikat);

    const QString& Komunikat() const noexcept { return komunikat_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString komunikat_;
    QByteArray utf8_;
};

} // namespace kadrel
