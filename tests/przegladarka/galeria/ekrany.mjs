// SPDX-License-Identifier: MIT
// The screens the modern pages are tried and pictured on.
export const EKRANY = [
  { nazwa: 'telefon', width: 390, height: 844, gestosc: 3, dotyk: true },
  { nazwa: 'telefon bokiem', width: 844, height: 390, gestosc: 3, dotyk: true },
  { nazwa: 'tablet', width: 820, height: 1180, gestosc: 2, dotyk: true },
  { nazwa: 'laptop', width: 1440, height: 900, gestosc: 2, dotyk: false },
  { nazwa: 'monitor', width: 2560, height: 1440, gestosc: 1, dotyk: false },
];
