// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kadrel {

// Lines 1 to 15 of every page with the default colours and no background, dated 11 December
// 2009: the part the three kinds of page share. A slideshow page passes its refresh line.
inline QStringList OczekiwanaGlowa(const QString& tytul, const QString& odswiezanie = {})
{
    QStringList linie{
        R"(<HTML>)",
        R"(<!-- Data wykonania strony: 11 grudnia 2009r. -->)",
        R"(<!-- Generator Kadrel 4.2 -->)",
        R"(<HEAD>)",
        R"(  <META HTTP-EQUIV="Content-Language" CONTENT="pl">)",
        R"(  <META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1250">)",
    };
    if (!odswiezanie.isEmpty())
        linie << odswiezanie;
    linie << QStringLiteral("  <TITLE>") + tytul + QStringLiteral("</TITLE>")
          << R"(  <STYLE TYPE="text/css">)"
          << R"(  <!--)"
          << R"(    .odnosnik { color: #FF0000; text-decoration: none; })"
          << R"(    .odnosnik:hover { color: #FFFF00; text-decoration: none; })"
          << R"(  //-->)"
          << R"(  </STYLE>)"
          << R"(</HEAD>)"
          << R"(<BODY BGCOLOR="#C0C0C0">)";
    return linie;
}

} // namespace kadrel
