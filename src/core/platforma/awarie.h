// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace kadrel {

// The file operations of the platform layer, as a test names them to make one fail; and the
// start of a worker thread (the "path" is its number), which a process limit can refuse.
enum class OperacjaPliku { Utworz, Zapisz, ZmienNazwe, UtworzKatalog, UtworzWatek, UstawPrawa };

// Tests make the platform's file operations fail as a full disk, a read-only folder or a vanished
// path would: a non-zero errno returned for an operation and path makes that operation fail with
// it. Set before a run starts and cleared after it ends; nothing is injected by default.
using Awaria = std::function<int(OperacjaPliku operacja, const QString& sciezka)>;
void UstawAwarie(Awaria awaria);
int WstrzyknietaAwaria(OperacjaPliku operacja, const QString& sciezka);

} // namespace kadrel
