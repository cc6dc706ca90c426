// SPDX-License-Identifier: MIT
// Pictures of the modern pages on the five screens, light and dark, for docs/:
//   node skrypty/zrzuty_stron.mjs PROGRAM KATALOG_WYJSCIA
// PROGRAM is kadrel-cli, which makes the gallery; skrypty/zrzuty_stron.sh builds it and calls this.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from '../tests/przegladarka/node_modules/playwright-core/index.mjs';
import { zrobGalerie } from '../tests/przegladarka/galeria/drzewo.mjs';
import { EKRANY } from '../tests/przegladarka/galeria/ekrany.mjs';

const [program, wyjscie] = process.argv.slice(2);
const slowo = (nazwa) => nazwa.replace(' bokiem', '_bokiem');
// [page, screens, schemes]: the photo page everywhere, the rest where it shows something new.
const ZRZUTY = [
  ['zdj4.htm', 'zdjecie', EKRANY.map((e) => e.nazwa), ['light', 'dark']],
  ['zdj1.htm', 'pionowe', ['telefon', 'laptop'], ['dark']],
  ['index.html', 'indeks', ['telefon', 'laptop', 'monitor'], ['light', 'dark']],
  ['tatry/index.html', 'album', ['tablet'], ['light']],
  ['tatry/zdj2.htm', 'album_zdjecie', ['telefon'], ['light']],
  ['ani4.htm', 'pokaz', ['laptop', 'telefon bokiem'], ['dark']],
];

const katalog = mkdtempSync(join(tmpdir(), 'kadrel-zrzuty-stron-'));
try {
  const galeria = await zrobGalerie(program, join(katalog, 'zdjecia'), join(katalog, 'cel'), join(katalog, 'dom'));
  const sciezka = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const przegladarka = await chromium.launch({ executablePath: sciezka, args: ['--disable-gpu'] });
  for (const [plik, nazwa, ekrany, schematy] of ZRZUTY) {
    for (const ekran of EKRANY.filter((e) => ekrany.includes(e.nazwa))) {
      for (const schemat of schematy) {
        const k = await przegladarka.newContext({ viewport: { width: ekran.width, height: ekran.height },
          deviceScaleFactor: ekran.gestosc, isMobile: ekran.dotyk, hasTouch: ekran.dotyk, colorScheme: schemat });
        const strona = await k.newPage();
        await strona.goto(pathToFileURL(join(galeria, plik)).href);
        await strona.waitForLoadState('load');
        await strona.evaluate(() => Promise.all([...document.images].map((o) => o.decode().catch(() => null))));
        const cel = join(wyjscie, `nowoczesne_${nazwa}_${slowo(ekran.nazwa)}${schematy.length > 1 ? `_${schemat}` : ''}.jpg`);
        await strona.screenshot({ path: cel, type: 'jpeg', quality: 80, scale: 'css' });
        console.log(cel);
        await k.close();
      }
    }
  }
  await przegladarka.close();
} finally {
  rmSync(katalog, { recursive: true, force: true });
}
