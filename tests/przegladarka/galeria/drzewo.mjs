// SPDX-License-Identifier: MIT
// The tree of photos the modern pages are tried on: albums three levels deep, descriptions in
// Windows-1250, EXIF data, a portrait, a panorama and a name with & and #; and the gallery
// kadrel-cli makes of it with the modern pages, at the default settings of the images.
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const NAZWA = 'Lato 2024';

// [path, width, height]: sizes of real cameras' photos, so every width of the pages is made.
export const ZDJECIA = [
  ['Zachód słońca.jpg', 3600, 2400],
  ['latarnia.jpg', 2000, 3000],
  ['Panorama Tatr.jpg', 6000, 1500],
  ['molo & plaża #1.jpg', 2400, 1600],
  ['Tatry/szczyt.jpg', 3000, 2000],
  ['Tatry/dolina.jpg', 1800, 2400],
  ['Tatry/Dzień 1/świt.jpg', 2400, 1600],
  ['Morze/fale.jpg', 2400, 1600],
];

export const OPISY = {
  '': { 'zachód słońca.jpg': 'Zachód słońca nad Bałtykiem — „złota godzina” w Łebie',
    'latarnia.jpg': 'Latarnia w Rozewiu o zmierzchu' },
  Tatry: { 'szczyt.jpg': 'Widok ze szczytu Kasprowego Wierchu' },
};

const CP1250 = { 'ą': 0xb9, 'ć': 0xe6, 'ę': 0xea, 'ł': 0xb3, 'ń': 0xf1, 'ó': 0xf3, 'ś': 0x9c, 'ź': 0x9f, 'ż': 0xbf,
  'Ą': 0xa5, 'Ć': 0xc6, 'Ę': 0xca, 'Ł': 0xa3, 'Ń': 0xd1, 'Ó': 0xd3, 'Ś': 0x8c, 'Ź': 0x8f, 'Ż': 0xaf,
  '—': 0x97, '„': 0x84, '”': 0x94 };

function cp1250(tekst) {
  return Buffer.from([...tekst].map((z) => (z.charCodeAt(0) < 0x80 ? z.charCodeAt(0) : CP1250[z])));
}

// A photo-like picture: a fractal landscape of colour with a little grain, so its JPEG weighs
// about what a camera's photo of that size does.
function zdjecie(plik, szerokosc, wysokosc, ziarno) {
  return new Promise((gotowe, blad) => {
    import('node:child_process').then(({ execFile }) => execFile('convert', ['-size', `${szerokosc}x${wysokosc}`,
      '-seed', String(ziarno), 'plasma:fractal', '-blur', '0x2', '-attenuate', '0.35', '+noise', 'Gaussian',
      '-quality', '92', plik], (e) => (e ? blad(e) : gotowe())));
  });
}

// Makes the tree under zrodla and the gallery under cel with kadrel-cli (program), its home
// and record in dom; returns the gallery's folder.
export async function zrobGalerie(program, zrodla, cel, dom) {
  await Promise.all(ZDJECIA.map(([sciezka, w, h], i) => {
    mkdirSync(join(zrodla, sciezka, '..'), { recursive: true });
    return zdjecie(join(zrodla, sciezka), w, h, i + 1);
  }));
  for (const [folder, opisy] of Object.entries(OPISY)) {
    const linie = Object.entries(opisy).map(([nazwa, opis]) => `${nazwa}#${opis}\r\n`).join('');
    writeFileSync(join(zrodla, folder, 'opisy.txt'), cp1250(linie));
  }
  execFileSync('exiftool', ['-q', '-overwrite_original', '-DateTimeOriginal=2024:07:12 20:41:05', '-Make=Canon',
    '-Model=Canon EOS R6', '-FNumber=8', '-ExposureTime=0.004', '-ISO=200', '-FocalLength=35',
    ...ZDJECIA.slice(0, 5).map(([s]) => join(zrodla, s))]);
  mkdirSync(dom, { recursive: true });
  return execFileSync(program, ['--strony-nowoczesne', '--podkatalogi-jako-albumy', '--dane-zdjecia', '--cel', cel,
    '--ustaw', `NazwaGalerii=${NAZWA}`, '--ustaw', 'PodtytulGalerii=Zdjęcia z lata 2024', '--ustaw', 'PokazOpisZdjecia=T',
    zrodla], { encoding: 'utf8', env: { ...process.env, HOME: dom, XDG_CACHE_HOME: join(dom, 'cache') } }).trim();
}
